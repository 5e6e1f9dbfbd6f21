// The graph view in the main window: commands 201 (options, then the graph),
// 0 (tool), 1 (new a), 401 (integral) and 301 (the picture on the clipboard).
#include "shell/hauptfenster.h"

#include "platform/dialog.h"
#include "platform/zwischenablage.h"
#include "plot/graphansicht.h"
#include "term/zeichensatz.h"
#include "tests/gemeinsam/hauptfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kurvilo {
namespace {

class Graphbefehle : public ::testing::Test {
protected:
    Graphbefehle() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->Status().SetzeMitschrift(
            [this](const std::string& t) { texte.push_back(Cp1252NachUtf8(t)); });
        fenster->Status().SetzePiep([] {});
        fenster->resize(640, 480);
        fenster->show();
        QApplication::processEvents();
        texte.clear();
    }

    // Runs a command whose modal dialog is ended with OK (1) or Escape.
    void MitDialog(int befehl, bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            if (ok)
                d->Element<QPushButton>(1)->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        fenster->Befehl(befehl, 0);
    }
    Graphansicht* Graph() const { return dynamic_cast<Graphansicht*>(fenster->Ansicht()); }
    void Warte() {
        QElapsedTimer uhr;
        uhr.start();
        do
            QApplication::processEvents();
        while (Graph() && Graph()->Veraltet() && uhr.elapsed() < 5000);
    }
    void Oeffne() {
        MitDialog(201, true);
        ASSERT_TRUE(Graph());
        Warte();
    }

    std::unique_ptr<Hauptfenster> fenster;
    std::vector<std::string> texte;
};

TEST_F(Graphbefehle, OptionenAbgebrochenOeffnetNichts) {
    MitDialog(201, false);
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    EXPECT_EQ(texte.front(), "Plot-Optionen");
}

TEST_F(Graphbefehle, StandardgraphEndetMitFertig) {
    Oeffne();
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Graph);
    EXPECT_TRUE(fenster->Menuepunkt(301)->isEnabled());
    EXPECT_EQ(texte.front(), "Plot-Optionen");
    EXPECT_EQ(texte.back(), "Fertig");
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Zeichne Funktionsgraph"), texte.end());
    // Below the button bar, above the status line.
    EXPECT_EQ(Graph()->geometry(), QRect(0, 40, fenster->Ansicht()->parentWidget()->width(),
                                         fenster->Ansicht()->parentWidget()->height() - 60));
}

TEST_F(Graphbefehle, WerkzeugUndScharparameter) {
    test::SetzeFunktion(*fenster, "a*x");
    Oeffne();
    fenster->Befehl(0, 108);
    EXPECT_EQ(Graph()->Rechnung().Werkzeug, 108);
    EXPECT_EQ(Graph()->Rechnung().aWerkzeug, -2);
    fenster->Leiste().WaehleA(2);
    fenster->Befehl(1, 0);
    EXPECT_EQ(Graph()->Rechnung().aWerkzeug, 0.5);
}

TEST_F(Graphbefehle, IntegralMitDenGrenzenDesDialogs) {
    Oeffne();
    MitDialog(401, true);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.back().rfind("Fläche [ -1 ; 1 ] :  0.919", 0), 0u) << texte.back();
    const auto n = texte.size();
    MitDialog(401, false);
    EXPECT_EQ(texte.size(), n);
}

TEST_F(Graphbefehle, BildOhneTangenteInDerZwischenablage) {
    Oeffne();
    fenster->Befehl(0, 108);
    const QPoint p(Graph()->width() / 2 + 20, 30);
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), QPointF(Graph()->mapToGlobal(p)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Graph(), &druck);
    ASSERT_EQ(texte.back().rfind("Tangente ( x = ", 0), 0u) << texte.back();

    fenster->Befehl(301, 0);
    const auto bild = AusZwischenablage();
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->MapMode(), Abbildung::Anisotrop);
    EXPECT_EQ(bild->WindowExt(), (Groesse{Graph()->width(), Graph()->height()}));
    ASSERT_FALSE(bild->Linien().empty());
    for (const auto& l : bild->Linien())
        EXPECT_EQ(l.op, Rasterop::Kopieren);
    EXPECT_EQ(texte.back(), "Fertig");
}

} // namespace
} // namespace kurvilo
