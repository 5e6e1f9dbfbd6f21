// The program driven round and round as a user does: function dialog, graph,
// copy graph, discussion, copy f(x), table. What one round leaves behind must
// not pile up: the live heap after some hundred rounds is that after a few.
#include "shell/hauptfenster.h"

#include "platform/dialog.h"
#include "plot/graphansicht.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <malloc.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace kurvilo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool EigenerHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool EigenerHeap = true;
#else
constexpr bool EigenerHeap = false;
#endif
#else
constexpr bool EigenerHeap = false;
#endif

std::size_t LebenderHeap() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

class Kreislauf : public ::testing::Test {
protected:
    Kreislauf() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->Status().SetzePiep([] {});
        fenster->resize(640, 480);
        fenster->show();
        Warte();
    }
    static void Warte() {
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
    }
    // A command whose modal dialog is ended with OK, after vorher has filled it.
    void MitDialog(int befehl, std::function<void(Dialog&)> vorher = {}) {
        QTimer::singleShot(0, [vorher] {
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
    void Runde() {
        MitDialog(101, [](Dialog& d) {
            // Typed key by key: every key updates the preview.
            QComboBox* term = d.Element<QComboBox>(101);
            term->lineEdit()->selectAll();
            QTest::keyClicks(term->lineEdit(), "a*x^3+x");
        });
        MitDialog(201);
        QElapsedTimer uhr;
        uhr.start();
        auto* graph = dynamic_cast<Graphansicht*>(fenster->Ansicht());
        ASSERT_TRUE(graph);
        while (graph->Veraltet() && uhr.elapsed() < 5000)
            QApplication::processEvents();
        fenster->Befehl(301, 0);
        fenster->Befehl(202, 0);
        Warte();
        fenster->Befehl(302, 0);
        fenster->Befehl(203, 0);
        Warte();
    }

    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Kreislauf, HunderteRundenLassenDenHeapNichtWachsen) {
    if (EigenerHeap) GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
    // The first rounds fill caches that are filled once (fonts, glyphs, the
    // style's pictures of the controls, the clipboard's first contents).
    for (int i = 0; i < 30; ++i)
        Runde();
    // Growth per round over a stretch of rounds. A cache that fills once more
    // (a glyph first drawn, a pixmap evicted and made again) shows in one
    // stretch only; what a round keeps shows in every stretch.
    constexpr int Runden = 300;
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
