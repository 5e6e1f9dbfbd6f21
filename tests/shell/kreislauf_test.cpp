// The program driven round and round as a user does: function dialog, graph,
// wheel zoom and the view menu's items, copy graph, discussion, copy f(x),
// table, and the file menu's New, Save and Open. What one round leaves behind
// must not pile up: the live heap after some hundred rounds is that after a
// few.
#include "shell/befehle.h"
#include "shell/dateibefehle.h"
#include "shell/hauptfenster.h"
#include "tests/gemeinsam/hauptfenster.h"
#include "tests/gemeinsam/rueckfragen.h"
#include "tests/gemeinsam/sanitizer.h"

#include "platform/dialog.h"
#include "plot/graphansicht.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <algorithm>
#include <functional>
#include <memory>

namespace kurvilo {
namespace {

constexpr bool EigenerHeap = test::MitSanitizer;

// The live heap of every thread's arena, not the main one alone (the graph's
// workers allocate in their own): what the program took from the system less
// what lies free in the arenas.
std::size_t LebenderHeap() {
    malloc_trim(0);
    char* text = nullptr;
    std::size_t laenge = 0;
    FILE* f = open_memstream(&text, &laenge);
    malloc_info(0, f);
    std::fclose(f);
    const std::string xml(text, laenge);
    std::free(text);
    // The totals over all arenas follow the last </heap>.
    const std::string gesamt = xml.substr(xml.rfind("</heap>"));
    const auto wert = [&](const std::string& art) -> std::size_t {
        const auto i = gesamt.find(art);
        if (i == std::string::npos) return 0;
        const auto g = gesamt.find("size=\"", i) + 6;
        return std::stoull(gesamt.substr(g));
    };
    return wert("<system type=\"current\"") - wert("<total type=\"fast\"") -
           wert("<total type=\"rest\"") + wert("<total type=\"mmap\"");
}

class Kreislauf : public ::testing::Test {
protected:
    Kreislauf() {
        test::OhneZuletzt();
        fenster = std::make_unique<Hauptfenster>();
        fenster->Status().SetzePiep([] {});
        // Wide enough that the graph's curves are traced on worker threads.
        fenster->resize(1000, 800);
        fenster->show();
        Warte();
    }
    static void Warte() {
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
    }
    // A command whose modal dialog is ended with OK, after vorher has filled it.
    void MitDialog(int befehl, std::function<void(Dialog&)> vorher = {}) {
        test::BeiModalemDialog([vorher] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            if (vorher) vorher(*d);
            // Painted as on a screen: the style draws its controls, and keeps
            // what it drew in its pixmap cache.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            d->repaint();
            d->Element<QPushButton>(1)->click();
        });
        fenster->Befehl(befehl, 0);
        Warte();
    }
    void MitDateidialog(Befehlsnummer b, const QString& datei) {
        // The dialog may take a few turns of its loop to come up.
        QTimer warte;
        QObject::connect(&warte, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            warte.stop();
            d->selectFile(datei);
            static_cast<QDialog*>(d)->accept();
        });
        warte.start(5);
        Befehl(b);
    }
    void Befehl(Befehlsnummer b) {
        fenster->Befehl(Nummer(b), 0);
        Warte();
    }
    void WarteAufGraph() {
        QElapsedTimer uhr;
        uhr.start();
        auto* graph = dynamic_cast<Graphansicht*>(fenster->Ansicht());
        ASSERT_TRUE(graph);
        while (graph->Veraltet() && uhr.elapsed() < 5000)
            QApplication::processEvents();
    }
    // One wheel step in, at the view's middle.
    void Rad(int delta) {
        QWidget* graph = fenster->Ansicht();
        const QPointF mitte(graph->width() / 2.0, graph->height() / 2.0);
        QWheelEvent rad(mitte, graph->mapToGlobal(mitte), {}, {0, delta}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(graph, &rad);
        WarteAufGraph();
    }
    void Runde() {
        MitDialog(101, [](Dialog& d) {
            // Typed key by key: every key updates the preview.
            QComboBox* term = d.Element<QComboBox>(101);
            term->lineEdit()->selectAll();
            QTest::keyClicks(term->lineEdit(), "a*x^3+x");
        });
        MitDialog(201);
        WarteAufGraph();
        Rad(QWheelEvent::DefaultDeltasPerStep);
        Rad(-QWheelEvent::DefaultDeltasPerStep);
        for (const Befehlsnummer b : {Befehlsnummer::ZoomZurueck, Befehlsnummer::ZoomVor,
                                      Befehlsnummer::FarbigeKurven, Befehlsnummer::Legende,
                                      Befehlsnummer::Asymptoten, Befehlsnummer::Ortskurven,
                                      Befehlsnummer::FarbigeKurven, Befehlsnummer::Legende,
                                      Befehlsnummer::Asymptoten, Befehlsnummer::Ortskurven}) {
            Befehl(b);
            WarteAufGraph();
        }
        fenster->Befehl(301, 0);
        fenster->Befehl(202, 0);
        Warte();
        fenster->Befehl(302, 0);
        fenster->Befehl(203, 0);
        Warte();
        // The session goes to a file and comes back; New in between. The
        // file dialogs are Qt's, as the user has them.
        QFile::remove(ordner.filePath("runde.kurv"));
        MitDateidialog(Befehlsnummer::SpeichernUnter, ordner.filePath("runde.kurv"));
        Befehl(Befehlsnummer::Neu);
        MitDateidialog(Befehlsnummer::Oeffnen, ordner.filePath("runde.kurv"));
    }

    QTemporaryDir ordner;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Kreislauf, HunderteRundenLassenDenHeapNichtWachsen) {
    if (EigenerHeap) GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
    // The first rounds fill caches that are filled once (fonts, glyphs, the
    // style's pictures of the controls, the clipboard's first contents).
    for (int i = 0; i < 30; ++i)
        Runde();
    // The round reached the file menu's end.
    ASSERT_EQ(fenster->Datei().Datei(), ordner.filePath("runde.kurv"));
    // Growth per round over a stretch of rounds. A cache that fills once more
    // (a glyph first drawn, a pixmap evicted and made again) shows in one
    // stretch only; what a round keeps shows in every stretch.
    constexpr int Runden = 200;
    const auto Zuwachs = [this] {
        const std::size_t vorher = LebenderHeap();
        for (int i = 0; i < Runden; ++i)
            Runde();
        return (double(LebenderHeap()) - double(vorher)) / Runden;
    };
    double jeRunde = Zuwachs();
    if (jeRunde >= 2048.0) jeRunde = std::min(jeRunde, Zuwachs());
    // A round that kept what it made grew by about 100 KB; one that stored the
    // style's pictures of every dialog anew grew by some 35 KB, and one whose
    // buttons brought fresh icons by some 5 KB.
    EXPECT_LT(jeRunde, 2048.0) << "bytes per round";
}

} // namespace
} // namespace kurvilo
