// Auswerten/N, Programm/N (the compiled form), muparser/N and nativ/N evaluate
// term N at the same points, one x a call, so the four can be paired. Every
// term is checked against its native form first, the compiled form against
// Auswerten bit for bit.
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/termprogramm.h"

#include "bench/laufzeiten.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <unistd.h>

namespace {

using kurvilo::Auswerten;

// One function in three notations. The parser under test takes implied products such as 2x^2,
// while the muparser strings write each * and use _pi and _e for the constants. Each nativ lambda
// captures nothing, so it converts to the plain function pointer, and each takes a even where it
// ignores it, as only "a x^2 + x sin(a x)" uses it.
struct Testterm {
    const char* kurvilo;
    const char* muparser;
    double (*nativ)(double x, double a);
};

// The index in this table is the N of the benchmark names and of the printed worst term, so
// reordering entries changes which term a figure belongs to.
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
// Index 0 gives 0.01 and index 999 gives 0.01 + 999 * 9.99 / 999 = 10, a step of about 0.01. x = 0
// is left out, so tan(x)/x never divides by zero.
const std::array<double, AnzahlPunkte> Punkte = [] {
    std::array<double, AnzahlPunkte> p{};
    for (int i = 0; i < AnzahlPunkte; ++i)
        p[i] = 0.01 + i * (10.0 - 0.01) / (AnzahlPunkte - 1);
    return p;
}();
constexpr double A = 1.5;

// Parsing happens before the timed loop, so only the tree evaluation is measured. The tree is
// dereferenced without a null test, which relies on main having run TermeStimmen first.
void BenchAuswerten(benchmark::State& state, int n) {
    const kurvilo::Term t = kurvilo::ParseTerm(Terme[n].kurvilo);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Auswerten(*t, Punkte[i], A));
        // Wraps from 999 back to 0 with a comparison instead of a division. The four benchmarks
        // step alike, so this overhead is the same in each figure.
        i = i + 1 == AnzahlPunkte ? 0 : i + 1;
    }
}

void BenchProgramm(benchmark::State& state, int n) {
    const kurvilo::Term t = kurvilo::ParseTerm(Terme[n].kurvilo);
    // The compiled form is built once outside the loop; its construction cost is not part of the
    // Programm figures.
    const kurvilo::Termprogramm p(*t);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.Auswerten(Punkte[i], A));
        i = i + 1 == AnzahlPunkte ? 0 : i + 1;
    }
}

void BenchMuparser(benchmark::State& state, int n) {
    mu::Parser p;
    double x = 0;
    double a = A;
    // muparser keeps the addresses of x and a, so assigning x in the loop is enough for the next
    // Eval to see the new point without setting the expression again.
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
        // Makes the compiler treat x as unknown, so the native call can't be computed ahead of
        // time from the constant table of points.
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
        // Has to come before the tree is dereferenced below. A term that doesn't parse ends the
        // whole check at once.
        if (!t) return false;
        const kurvilo::Termprogramm programm(*t);
        for (const double punkt : Punkte) {
            x = punkt;
            const double soll = Terme[n].nativ(punkt, A);
            // The tolerance is relative above magnitude 1 and absolute below it. For x^2-1 at x =
            // 10 the value 99 allows about 9.9e-8, while near x = 1, where the value is close to
            // 0, it stays at 1e-9.
            const double grenze = 1e-9 * std::max(1.0, std::fabs(soll));
            const double eigen = Auswerten(*t, punkt, A);
            // Comparing bit patterns is stricter than ==, since it also tells -0 from +0.
            if (std::fabs(eigen - soll) > grenze || std::fabs(p.Eval() - soll) > grenze ||
                std::bit_cast<std::uint64_t>(programm.Auswerten(punkt, A)) !=
                    std::bit_cast<std::uint64_t>(eigen)) {
                std::fprintf(stderr, "Term %d (%s) weicht bei x = %g ab\n", n, Terme[n].kurvilo,
                             punkt);
                gut = false;
                // Leaves only the loop over the points: one message per term, and the remaining
                // terms are still checked.
                break;
            }
        }
    }
    return gut;
}

// The console table, then the figures the goal is stated in: the means over
// the set and the worst term, as Auswerten against muparser. With repetitions
// the medians count.
class Zusammenfassung : public Laufzeiten {
public:
    // The library calls this after the last run, when ReportRuns has filled zeiten_. The lookup
    // keys must match the names registered in main. A term lacking any of its four times, for
    // instance through a filter, is left out of sums and worst cases alike.
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Order of the sums: Auswerten, muparser, nativ, Programm.
        double summe[4] = {0, 0, 0, 0};
        double schlechtestes = 0, schlechtestesProgramm = 0;
        int schlechtester = -1, schlechtesterProgramm = -1;
        int anzahl = 0;
        for (int n = 0; n < AnzahlTerme; ++n) {
            const std::string nr = "/" + std::to_string(n);
            const auto eigen = zeiten_.find("Auswerten" + nr);
            const auto mu = zeiten_.find("muparser" + nr);
            const auto nativ = zeiten_.find("nativ" + nr);
            const auto programm = zeiten_.find("Programm" + nr);
            if (eigen == zeiten_.end() || mu == zeiten_.end() || nativ == zeiten_.end() ||
                programm == zeiten_.end())
                continue;
            summe[0] += eigen->second;
            summe[1] += mu->second;
            summe[2] += nativ->second;
            summe[3] += programm->second;
            ++anzahl;
            if (eigen->second / mu->second > schlechtestes) {
                schlechtestes = eigen->second / mu->second;
                schlechtester = n;
            }
            if (programm->second / nativ->second > schlechtestesProgramm) {
                schlechtestesProgramm = programm->second / nativ->second;
                schlechtesterProgramm = n;
            }
        }
        // Without a complete term the means below would divide by zero.
        if (anzahl == 0) return;
        std::printf(
            "\nMittel über %d Terme: Auswerten %.1f ns, Programm %.1f ns, muparser %.1f ns, "
            "nativ %.1f ns\n",
            anzahl, summe[0] / anzahl, summe[3] / anzahl, summe[1] / anzahl, summe[2] / anzahl);
        // The mean is a ratio of sums, so slow terms weigh more: times of 10 against 10 and 90
        // against 45 give 100 / 55 = 1.82, not the 1.5 that averaging the two ratios would give.
        std::printf("Programm/nativ: Mittel %.2f (Ziel höchstens 1.5), schlechtester Term %d: %.2f "
                    "(Ziel höchstens 2.5)\n",
                    summe[3] / summe[2], schlechtesterProgramm, schlechtestesProgramm);
        std::printf("Auswerten/muparser: Mittel %.2f (Ziel höchstens 0.8), schlechtester Term %d: "
                    "%.2f (Ziel höchstens 1.5)\n",
                    summe[0] / summe[1], schlechtester, schlechtestes);
    }
};

} // namespace

int main(int argc, char** argv) {
    // Runs before anything is registered, so a deviation ends the program with exit code 1 and no
    // figures.
    if (!TermeStimmen()) return 1;
    for (int n = 0; n < AnzahlTerme; ++n) {
        const std::string nr = std::to_string(n);
        // No time unit is set, so the times stay in the default nanoseconds that the summary
        // prints.
        benchmark::RegisterBenchmark(("Auswerten/" + nr).c_str(), BenchAuswerten, n);
        benchmark::RegisterBenchmark(("Programm/" + nr).c_str(), BenchProgramm, n);
        benchmark::RegisterBenchmark(("muparser/" + nr).c_str(), BenchMuparser, n);
        benchmark::RegisterBenchmark(("nativ/" + nr).c_str(), BenchNativ, n);
    }
    benchmark::Initialize(&argc, argv);
    Zusammenfassung bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
