// A full paint of a 1920 x 1080 graph of a*sin(x)/x + x^2/(a+3) with f, f´ and
// f´´ for a = -2 .. 2 in steps of 0.125 (33 members, 99 curves) at precision 1,
// onto an image. Counters: the evaluations one paint makes, the paint's time
// per evaluation, Auswerten's own time per call on the same trees and points
// in the same run, and the ratio of the two (the goal is at most 1.5).
// Beside it: the same graph at 3840 x 2160 (device pixel ratio 2 over the
// same client), with its time against the full-HD paint of this run (the
// goal is at most 2.2), and one wheel step on the full-HD graph: a zoom
// around a point and the paint of the new window (the goal is one 60 Hz
// frame, 16.7 ms).
// Last, the steps of kurvlo-cli graph for the family's f alone as a 1920 x 1080
// PNG: the recording, the image drawn from it, and the PNG file as written and
// as Qt writes it by default, with the file's size; the goal is a file at most
// 1.3 times the default's, written in at most a fifth of the whole command's
// time (bench_schar's schar_33_1920x1080_png).
#include "platform/bildexport.h"
#include "platform/malflaeche.h"
#include "plot/graphbild.h"
#include "plot/graphfenster.h"
#include "plot/malfeinbild.h"
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace kurvilo;

class Still final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

struct Graph {
    Funktionsdaten F;
    Optionen O;
    Graph() {
        F.f = GeteilterTerm(ParseTerm("a*sin(x)/x + x^2/(a+3)"));
        if (!F.f) {
            std::fprintf(stderr, "Term nicht gelesen\n");
            std::exit(1);
        }
        F.f1 = GeteilterTerm(Ableiten(*F.f));
        if (F.f1) F.f2 = GeteilterTerm(Ableiten(*F.f1));
        if (!F.f2) {
            std::fprintf(stderr, "Ableitungen fehlen\n");
            std::exit(1);
        }
        F.avon = -2;
        F.abis = 2;
        F.astep = 0.125;
        O.plotteF = O.plotteF1 = O.plotteF2 = 1;
        O.Zeichengenauigkeit = 1;
    }
};

// Auswerten on the three trees at the sample points of the paint, ns per call.
double AuswertenNs(const Graph& g) {
    const Knoten* terme[] = {g.F.f.get(), g.F.f1.get(), g.F.f2.get()};
    volatile double summe = 0;
    long aufrufe = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 33; ++k) {
        const double a = -2 + k * 0.125;
        for (const Knoten* t : terme)
            for (int c = -1; c <= 1920; ++c) {
                summe = summe + Auswerten(*t, -10 + c * (20.0 / 1920), a);
                ++aufrufe;
            }
    }
    const auto dauer = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(dauer).count() / aufrufe;
}

// The full-HD paint's time of this run, for the 4K case's ratio.
double vollHdMs = 0;

// The family's graph window at full HD, with the services it reports to.
struct Aufbau {
    const Graph g;
    Still status;
    KeinAbbruch nie;
    KeineUmgebung fenster;
    Graphfenster plot{g.F, Koordinaten{}, g.O, status, nie, fenster};
    explicit Aufbau(int feinheit = 1) {
        if (feinheit > 1) plot.SetzeFeinheit(feinheit);
        plot.GroesseGeaendert(1920, 1080);
    }
};

// Paints as often as the benchmark asks; the time of one paint in ns, and the
// evaluations of one paint as the counter "Auswertungen".
template <class Malen>
double NsJeBild(benchmark::State& state, const Graphfenster& plot, Malen malen) {
    const long vorher = plot.Auswertungen();
    long paints = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        malen();
        ++paints;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        paints;
    state.counters["Auswertungen"] = double(plot.Auswertungen() - vorher) / paints;
    return ns;
}

void Messe(benchmark::State& state, Zeichenflaeche& dc, bool vollHd = false) {
    Aufbau auf;
    const double paintNs = NsJeBild(state, auf.plot, [&] { auf.plot.Zeichnen(dc, {0, 0, 1920, 1080}); });
    const double auswertungen = state.counters["Auswertungen"];
    const double ns = AuswertenNs(auf.g);
    state.counters["ns_je_Auswertung"] = paintNs / auswertungen;
    state.counters["Auswerten_ns"] = ns;
    state.counters["Verhaeltnis"] = paintNs / auswertungen / ns;
    if (vollHd) vollHdMs = paintNs / 1e6;
}

void Zeichnen(benchmark::State& state) {
    QImage bild(1920, 1080, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Malflaeche dc(bild);
    Messe(state, dc, true);
}
BENCHMARK(Zeichnen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void Zeichnen4K(benchmark::State& state) {
    Aufbau auf(2);
    QImage bild(3840, 2160, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Malfeinbild fein(bild, 2);
    const double ms = NsJeBild(state, auf.plot, [&] { auf.plot.Zeichnen(fein, {0, 0, 1920, 1080}); }) / 1e6;
    if (vollHdMs > 0) state.counters["gegen_FullHD"] = ms / vollHdMs;
}
BENCHMARK(Zeichnen4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One notch of the wheel, in and out in turn around the same point, and the
// paint of the new window.
void Radschritt(benchmark::State& state) {
    Aufbau auf;
    Graphfenster& plot = auf.plot;
    QImage bild(1920, 1080, QImage::Format_RGB32);
    Malflaeche dc(bild);
    bool hinein = true;
    for (auto _ : state) {
        const double f = hinein ? Zoomfaktor : 1 / Zoomfaktor;
        if (!plot.Zoome(700, 400, f, f)) state.SkipWithError("Zoom abgelehnt");
        hinein = !hinein;
        bild.fill(Qt::white);
        plot.Zeichnen(dc, {0, 0, 1920, 1080});
    }
}
BENCHMARK(Radschritt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same paint onto a surface that draws nothing: what tracing alone costs.
void NurRechnen(benchmark::State& state) {
    KeineUmgebung keine;
    const auto dc = keine.Fensterflaeche();
    Messe(state, *dc);
}
BENCHMARK(NurRechnen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The family's f alone, as kurvlo-cli graph draws it by default.
struct Pngaufbau {
    Graph g;
    Still status;
    KeinAbbruch nie;
    KeineUmgebung fenster;
    std::unique_ptr<Graphfenster> plot;
    Pngaufbau() {
        g.O.plotteF1 = g.O.plotteF2 = 0;
        plot = std::make_unique<Graphfenster>(g.F, Koordinaten{}, g.O, status, nie, fenster);
        plot->GroesseGeaendert(1920, 1080);
    }
};

void PngAufnahme(benchmark::State& state) {
    Pngaufbau auf;
    for (auto _ : state) {
        Aufzeichnung bild = Graphbild(*auf.plot);
        benchmark::DoNotOptimize(bild);
    }
}
BENCHMARK(PngAufnahme)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void PngBild(benchmark::State& state) {
    Pngaufbau auf;
    const Aufzeichnung bild = Graphbild(*auf.plot);
    for (auto _ : state) {
        QImage b = AlsBild(bild);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(PngBild)->Unit(benchmark::kMillisecond)->MinTime(1.0);

std::string QtsPng(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten.toStdString();
}

// Argument 1: PngDatei, 0: Qt's default.
void PngSchreiben(benchmark::State& state) {
    Pngaufbau auf;
    const QImage bild = AlsBild(Graphbild(*auf.plot));
    const bool neu = state.range(0) == 1;
    std::string datei;
    for (auto _ : state) {
        datei = neu ? PngDatei(bild) : QtsPng(bild);
        benchmark::DoNotOptimize(datei.data());
    }
    state.counters["kB"] = double(datei.size()) / 1000;
    state.counters["gegen_Qt"] = double(datei.size()) / double(QtsPng(bild).size());
    const QImage gelesen = QImage::fromData(QByteArray::fromStdString(datei), "PNG");
    if (gelesen.convertToFormat(bild.format()) != bild) state.SkipWithError("andere Bildpunkte");
}
BENCHMARK(PngSchreiben)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
