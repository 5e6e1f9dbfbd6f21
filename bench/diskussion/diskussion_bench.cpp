// Suche/N runs the search of term N alone, Bericht/N the whole report (search
// and the sections after it), both on -10..10 x -10..10 at p = 6, so that the
// two can be paired; the ratio is the cost of the sections.
#include "bench/diskussion/daten.h"
#include "discussion/bericht.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kurvilo;

struct Fall {
    const char* term;
    double a;
};

const Fall Faelle[] = {
    {"x^3-3x", 0},    {"1/(x^2-1)", 0}, {"(x^2+1)/x", 0}, {"(x^2-1)/(x-1)", 0},
    {"sin(x)/x", 0},  {"e^x", 0},       {"ln(x)", 0},     {"sin(x)", 0},
    {"1/x^2", 0},     {"a*x^2+x", -2},  {"a*x^2+x", 0},
};
constexpr int AnzahlFaelle = sizeof Faelle / sizeof Faelle[0];

using bench::Daten;
using bench::Stumm;

void Suche(benchmark::State& state) {
    const Fall& fall = Faelle[state.range(0)];
    const Funktionsdaten d = Daten(fall.term);
    Stumm status;
    KeinAbbruch nie;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Diskutiere({d.f.get(), d.f1.get(), d.f2.get()}, Koordinaten{}, 6, fall.a, Punkteintrag,
                       status, nie));
    state.SetLabel(fall.term);
}

void Bericht(benchmark::State& state) {
    const Fall& fall = Faelle[state.range(0)];
    const Funktionsdaten d = Daten(fall.term);
    Stumm status;
    KeinAbbruch nie;
    for (auto _ : state)
        benchmark::DoNotOptimize(BaueBericht(d, Koordinaten{}, 6, fall.a, status, nie, true));
    state.SetLabel(fall.term);
}

BENCHMARK(Suche)->DenseRange(0, AnzahlFaelle - 1);
BENCHMARK(Bericht)->DenseRange(0, AnzahlFaelle - 1);

} // namespace

BENCHMARK_MAIN();
