// Bericht/N is the complete numeric report of term N (search and sections),
// Exakt/N the exact pass after it (the engine's calls and the cross-check,
// with the report's results given), on -10..10 x -10..10 at p = 6 and a = 1;
// the terms are those of the evaluation benchmark. The engine is loaded and
// each term's pass run once before it is measured: loading is paid once per
// process, and Giac keeps what it learnt about a term.
#include "analyse/exaktewerte.h"
#include "bench/diskussion/daten.h"
#include "discussion/bericht.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace kurvilo;

const char* const Terme[] = {
    "sin(x)",    "x^2-1",   "2x^2-sin(pi x)", "x/(x+1)",            "sin(x)^2", "ln(x^2+1)",
    "e^x",       "sqrt(x)", "tan(x)/x",       "a x^2 + x sin(a x)", "x^3-3x",   "cosh(x)/(1+x^4)",
};
constexpr int AnzahlTerme = sizeof Terme / sizeof Terme[0];
constexpr double A = 1;

using bench::Daten;
using bench::Stumm;

exakt::Rechner& Engine() {
    static exakt::Rechner* r = [] {
        exakt::Rechner* g = exakt::GiacRechner();
        if (!g) {
            std::fprintf(stderr, "%s\n", exakt::Ladefehler().c_str());
            std::exit(1);
        }
        return g;
    }();
    return *r;
}

void Bericht(benchmark::State& state) {
    const Funktionsdaten d = Daten(Terme[state.range(0)]);
    Stumm status;
    KeinAbbruch nie;
    for (auto _ : state)
        benchmark::DoNotOptimize(BaueBericht(d, Koordinaten{}, 6, A, status, nie, true));
    state.SetLabel(Terme[state.range(0)]);
}

void Exakt(benchmark::State& state) {
    const Funktionsdaten d = Daten(Terme[state.range(0)]);
    Stumm status;
    KeinAbbruch nie;
    const kurvilo::Bericht b = BaueBericht(d, Koordinaten{}, 6, A, status, nie, true);
    exakt::Rechner& r = Engine();
    // The first call of a term fills Giac's caches; what a user waits for
    // again and again is the call after it.
    (void)BerechneExakt(r, d, Koordinaten{}, A, b.ergebnis, *b.analyse, exakt::Standardbudget, {});
    int ueberzogen = 0;
    for (auto _ : state) {
        const ExakteWerte w =
            BerechneExakt(r, d, Koordinaten{}, A, b.ergebnis, *b.analyse, exakt::Standardbudget, {});
        ueberzogen += w.ende != exakt::Ende::Fertig;
        benchmark::DoNotOptimize(w);
    }
    state.counters["Budget"] = ueberzogen;
    state.SetLabel(Terme[state.range(0)]);
}

BENCHMARK(Bericht)->DenseRange(0, AnzahlTerme - 1);
BENCHMARK(Exakt)->DenseRange(0, AnzahlTerme - 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
