// f´ and f´´ of the same terms by Ableiten and by GiNaC's diff followed by
// normal(). The second derivative starts from the first in both, as the program
// takes it: Ableiten of the ordered f´, GiNaC's diff of the normalised f´.
// Every GiNaC result is checked against Auswerten of ours at a few points first.
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Both spellings must denote the same function, because Pruefe compares their derivatives by
// value. They differ where the parsers do: ours reads e^x and ln(...), GiNaC exp(x) and log(...).
struct Testterm {
    const char* kurvilo;
    const char* ginac;
};

// The terms of the derivative's listed results.
const Testterm Terme[] = {
    {"5", "5"},
    {"x", "x"},
    {"x^3-2*x", "x^3-2*x"},
    {"a*x^2", "a*x^2"},
    {"1/x", "1/x"},
    {"x/(x+1)", "x/(x+1)"},
    {"x^2/(x+1)^2", "x^2/(x+1)^2"},
    {"e^x", "exp(x)"},
    {"sin(x)^2", "sin(x)^2"},
    {"ln(x^2+1)", "log(x^2+1)"},
    {"sqrt(x)", "sqrt(x)"},
    {"abs(x)", "abs(x)"},
    // GiNaC leaves the derivative of csgn unevaluated; x/abs(x) is the same function here.
    {"sign(x)", "x/abs(x)"},
    {"x/2", "x/2"},
};

// Declared real, so that GiNaC may use real rules for abs and the like. Lies, Wert and
// GinacAbleitung share these two objects.
GiNaC::realsymbol gx("x");
GiNaC::realsymbol ga("a");

// The table binds the names to the global symbols. GiNaC tells symbols apart by identity, not by
// name: a fresh "x" would be a constant to diff(gx), and subs in Wert would leave it standing.
GiNaC::ex Lies(const char* text) {
    GiNaC::symtab tabelle;
    tabelle["x"] = gx;
    tabelle["a"] = ga;
    GiNaC::parser leser(tabelle);
    return leser(text);
}

// NAN stands for anything that does not reduce to a real number, and Pruefe skips such points. The
// 0.7 for a must match the one Pruefe gives Auswerten.
double Wert(const GiNaC::ex& e, double x) {
    const GiNaC::ex w = GiNaC::evalf(e.subs(GiNaC::lst{gx == x, ga == 0.7}));
    if (!GiNaC::is_a<GiNaC::numeric>(w)) return NAN;
    const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(w);
    return n.is_real() ? n.to_double() : NAN;
}

// The first difference ends the process, so no figures appear for terms that disagree. The bound
// is absolute near zero and relative for large values: 1E-9 at b = 0, about 1E-6 at b = 1000.
void Pruefe(const Testterm& t, const kurvilo::Knoten& unser, const GiNaC::ex& ihr, int ordnung) {
    for (const double x : {0.4, 1.3, 2.7}) {
        const double a = kurvilo::Auswerten(unser, x, 0.7);
        const double b = Wert(ihr, x);
        if (a >= kurvilo::undefiniert || std::isnan(b)) continue;
        if (std::fabs(a - b) > 1E-9 * (1 + std::fabs(b))) {
            std::fprintf(stderr, "%s: derivative %d differs at x = %g: %.12g, GiNaC %.12g\n",
                         t.kurvilo, ordnung, x, a, b);
            std::exit(1);
        }
    }
}

// Only borrows f, which main keeps alive. The result is destroyed within the iteration, so freeing
// the tree is part of the time.
void AbleitenErste(benchmark::State& state, const kurvilo::Knoten* f) {
    for (auto _ : state) {
        kurvilo::Term d = kurvilo::Ableiten(*f);
        benchmark::DoNotOptimize(d.get());
    }
}

void AbleitenZweite(benchmark::State& state, const kurvilo::Knoten* f1) {
    for (auto _ : state) {
        kurvilo::Term d = kurvilo::Ableiten(*f1);
        benchmark::DoNotOptimize(d.get());
    }
}

// The normal() belongs to the measured work. For the second derivative f is the already normalised
// first one.
void GinacAbleitung(benchmark::State& state, GiNaC::ex f) {
    for (auto _ : state) {
        GiNaC::ex d = f.diff(gx).normal();
        benchmark::DoNotOptimize(d);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Owns the trees whose raw pointers the benchmarks hold. They run only after the loop, when f
    // and f1 are long out of scope; moving a Term hands over the same nodes, so the pointers stay
    // valid.
    static std::vector<kurvilo::Term> baeume;
    for (const Testterm& t : Terme) {
        kurvilo::Term f = kurvilo::ParseTerm(t.kurvilo);
        if (!f) {
            std::fprintf(stderr, "%s: rejected\n", t.kurvilo);
            return 1;
        }
        kurvilo::Term f1 = kurvilo::Ableiten(*f);
        // A missing f1 makes f2 null too, so the one test below covers both derivatives.
        kurvilo::Term f2 = f1 ? kurvilo::Ableiten(*f1) : nullptr;
        if (!f2) {
            std::fprintf(stderr, "%s: past the work bound\n", t.kurvilo);
            return 1;
        }
        const GiNaC::ex g = Lies(t.ginac);
        const GiNaC::ex g1 = g.diff(gx).normal();
        const GiNaC::ex g2 = g1.diff(gx).normal();
        Pruefe(t, *f1, g1, 1);
        Pruefe(t, *f2, g2, 2);

        const std::string name = t.kurvilo;
        benchmark::RegisterBenchmark(("f1/Ableiten/" + name).c_str(), AbleitenErste, f.get())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f1/GiNaC/" + name).c_str(), GinacAbleitung, g)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f2/Ableiten/" + name).c_str(), AbleitenZweite, f1.get())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f2/GiNaC/" + name).c_str(), GinacAbleitung, g1)
            ->Unit(benchmark::kMicrosecond);
        baeume.push_back(std::move(f));
        baeume.push_back(std::move(f1));
        baeume.push_back(std::move(f2));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
