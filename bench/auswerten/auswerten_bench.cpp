// Auswerten/N, muparser/N and nativ/N evaluate term N at the same points, so
// the three can be paired. Every term is checked against its native form first.
#include "term/auswerten.h"
#include "term/parser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

using kurvilo::Auswerten;

struct Testterm {
    const char* kurvilo;
    const char* muparser;
    double (*nativ)(double x, double a);
};

const Testterm Terme[] = {
    {"sin(x)", "sin(x)", [](double x, double) { return std::sin(x); }},
    {"x^2-1", "x^2-1", [](double x, double) { return x * x - 1; }},
    {"2x^2-sin(pi x)", "2*x^2-sin(_pi*x)",
     [](double x, double) { return 2 * x * x - std::sin(std::numbers::pi * x); }},
    {"x/(x+1)", "x/(x+1)", [](double x, double) { return x / (x + 1); }},
    {"sin(x)^2", "sin(x)^2",
     [](double x, double) {
         const double s = std::sin(x);
         return s * s;
     }},
    {"ln(x^2+1)", "ln(x^2+1)", [](double x, double) { return std::log(x * x + 1); }},
    {"e^x", "_e^x", [](double x, double) { return std::exp(x); }},
    {"sqrt(x)", "sqrt(x)", [](double x, double) { return std::sqrt(x); }},
    {"tan(x)/x", "tan(x)/x", [](double x, double) { return std::tan(x) / x; }},
    {"a x^2 + x sin(a x)", "a*x^2+x*sin(a*x)",
     [](double x, double a) { return a * x * x + x * std::sin(a * x); }},
    {"x^3-3x", "x^3-3*x", [](double x, double) { return x * x * x - 3 * x; }},
    {"cosh(x)/(1+x^4)", "cosh(x)/(1+x^4)",
     [](double x, double) { return std::cosh(x) / (1 + x * x * x * x); }},
};
constexpr int AnzahlTerme = sizeof Terme / sizeof Terme[0];

// Points of a traced curve: x from 0.01 to 10 (sqrt and ln need no domain
// checks to fail here), a = 1.5.
constexpr int AnzahlPunkte = 1000;
const std::array<double, AnzahlPunkte> Punkte = [] {
    std::array<double, AnzahlPunkte> p{};
    for (int i = 0; i < AnzahlPunkte; ++i) p[i] = 0.01 + i * (10.0 - 0.01) / (AnzahlPunkte - 1);
    return p;
}();
constexpr double A = 1.5;

void BenchAuswerten(benchmark::State& state, int n) {
    const kurvilo::Term t = kurvilo::ParseTerm(Terme[n].kurvilo);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Auswerten(*t, Punkte[i], A));
        i = i + 1 == AnzahlPunkte ? 0 : i + 1;
    }
}

void BenchMuparser(benchmark::State& state, int n) {
    mu::Parser p;
    double x = 0;
    double a = A;
    p.DefineVar("x", &x);
    p.DefineVar("a", &a);
    p.SetExpr(Terme[n].muparser);
    std::size_t i = 0;
    for (auto _ : state) {
        x = Punkte[i];
        benchmark::DoNotOptimize(p.Eval());
        i = i + 1 == AnzahlPunkte ? 0 : i + 1;
    }
}

void BenchNativ(benchmark::State& state, int n) {
    double (*const f)(double, double) = Terme[n].nativ;
    std::size_t i = 0;
    for (auto _ : state) {
        double x = Punkte[i];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(f(x, A));
        i = i + 1 == AnzahlPunkte ? 0 : i + 1;
    }
}

// All three forms must compute the same function, or the figures mean nothing.
bool TermeStimmen() {
    bool gut = true;
    for (int n = 0; n < AnzahlTerme; ++n) {
        const kurvilo::Term t = kurvilo::ParseTerm(Terme[n].kurvilo);
        mu::Parser p;
        double x = 0;
        double a = A;
        p.DefineVar("x", &x);
        p.DefineVar("a", &a);
        p.SetExpr(Terme[n].muparser);
        for (const double punkt : Punkte) {
            x = punkt;
            const double soll = Terme[n].nativ(punkt, A);
            const double grenze = 1e-9 * std::max(1.0, std::fabs(soll));
            if (!t || std::fabs(Auswerten(*t, punkt, A) - soll) > grenze ||
                std::fabs(p.Eval() - soll) > grenze) {
                std::fprintf(stderr, "Term %d (%s) weicht bei x = %g ab\n", n, Terme[n].kurvilo,
                             punkt);
                gut = false;
                break;
            }
        }
    }
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    if (!TermeStimmen()) return 1;
    for (int n = 0; n < AnzahlTerme; ++n) {
        const std::string nr = std::to_string(n);
        benchmark::RegisterBenchmark(("Auswerten/" + nr).c_str(), BenchAuswerten, n);
        benchmark::RegisterBenchmark(("muparser/" + nr).c_str(), BenchMuparser, n);
        benchmark::RegisterBenchmark(("nativ/" + nr).c_str(), BenchNativ, n);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
