// The graph view in the main window: commands 201 (options, then the graph),
// 0 (tool), 1 (new a), 401 (integral) and 301 (the picture on the clipboard).
#include "shell/hauptfenster.h"

#include "platform/dialog.h"
#include "platform/zwischenablage.h"
#include "discussion/diskussionsansicht.h"
#include "plot/graphansicht.h"
#include "shell/funktionsdlg.h"
#include "shell/koordinatendlg.h"
#include "table/tabellenansicht.h"
#include "term/infix.h"
#include "term/zeichensatz.h"
#include "tests/gemeinsam/hauptfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kurvilo {
namespace {

class Graphbefehle : public ::testing::Test {
protected:
    // The recorder is set before the window is shown, and whatever showing it writes is cleared at
    // the end. The first text a test finds therefore comes from its own commands.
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

    // Runs a command whose modal dialog is ended with OK (1) or Escape. Under
    // load a first answer can reach the dialog and leave it open (seen in the
    // sanitizer build with many tests in parallel), so the answer is repeated
    // while a dialog is open, until the command returns.
    void MitDialog(int befehl, bool ok) {
        QTimer antwort;
        QObject::connect(&antwort, &QTimer::timeout, [ok] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (ok)
                d->Element<QPushButton>(1)->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        antwort.start(50);
        fenster->Befehl(befehl, 0);
        antwort.stop();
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

// OK in the function or coordinate dialog rebuilds the open view with what
// was entered, so that it and its tools never work on what is no longer
// shown; Cancel leaves it, and without a view none is opened.
TEST_F(Graphbefehle, OffeneAnsichtNachOkNeu) {
    const auto eingabe = [this](int befehl, bool ok, const char* text) {
        test::BeiModalemDialog([=] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            if (auto* f = dynamic_cast<Funktionsdialog*>(d))
                f->TermFeld().setEditText(QString::fromUtf8(text));
            if (auto* k = dynamic_cast<Koordinatendialog*>(d)) k->Feld(0).setText(text);
            if (ok)
                d->Element<QPushButton>(1)->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        fenster->Befehl(befehl, 0);
    };
    // What the open view shows: its term and its left edge.
    const auto gezeigt = [this]() -> std::pair<std::string, double> {
        if (auto* g = Graph()) return {InfixText(g->Rechnung().Funktion().f.get()),
                                       g->Rechnung().Koord().xlinks};
        if (auto* d = fenster->Diskussion()) return {InfixText(d->Formel(0).Term()), 0};
        if (auto* t = fenster->Tabelle()) {
            Tabellenzeile z;
            t->Tabelle().Zeile(0, {600, 400}, z);
            return {z[1], std::stod(z[0])}; // f at the left edge, and that edge
        }
        return {};
    };
    struct Fall {
        const char* name;
        Modus modus;
        std::pair<std::string, double> nachF, nachK;
    } faelle[] = {
        {"Graph", Modus::Graph, {"x^2", -10}, {"x^2", -4}},
        {"Diskussion", Modus::Diskussion, {"x^2", 0}, {"x^2", 0}},
        {"Wertetabelle", Modus::Tabelle, {"100", -10}, {"16", -4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::SetzeFunktion(*fenster, "sin(x)");
        fenster->Zustand().koordinaten = Koordinaten{};
        fenster->OeffneAnsicht(f.modus);
        Warte();
        QPointer<QWidget> vorher = fenster->Ansicht();
        eingabe(101, false, "x^3");
        EXPECT_EQ(fenster->Ansicht(), vorher.data()) << "Cancel keeps the view";
        eingabe(101, true, "x^2");
        Warte();
        EXPECT_TRUE(vorher.isNull());
        EXPECT_EQ(fenster->AktuellerModus(), f.modus);
        EXPECT_EQ(gezeigt(), f.nachF);
        eingabe(102, true, "-4");
        Warte();
        EXPECT_EQ(gezeigt(), f.nachK);
    }
    fenster->SchliesseAnsicht();
    eingabe(101, true, "x");
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    EXPECT_EQ(fenster->Ansicht(), nullptr);
}

TEST_F(Graphbefehle, OptionenAbgebrochenOeffnetNichts) {
    MitDialog(201, false);
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    // The title proves that the dialog did open, so the missing view is due to Escape.
    EXPECT_EQ(texte.front(), "Plot-Optionen");
}

TEST_F(Graphbefehle, StandardgraphEndetMitFertig) {
    Oeffne();
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Graph);
    EXPECT_TRUE(fenster->Menuepunkt(301)->isEnabled());
    // The dialog's title comes first and the end of the tracing last. The text in between is
    // searched for without a fixed place, as others may stand around it.
    EXPECT_EQ(texte.front(), "Plot-Optionen");
    EXPECT_EQ(texte.back(), "Fertig");
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Zeichne Funktionsgraph"), texte.end());
    // Below the button bar, above the status line.
    EXPECT_EQ(Graph()->geometry(), QRect(0, 40, fenster->Ansicht()->parentWidget()->width(),
                                         fenster->Ansicht()->parentWidget()->height() - 60));
}

TEST_F(Graphbefehle, WerkzeugUndScharparameter) {
    // The a in the term makes a family. Its list starts at -2 and goes in steps of 1.25, so entry
    // 2 is -2 + 2 * 1.25 = 0.5.
    test::SetzeFunktion(*fenster, "a*x");
    Oeffne();
    // With command 0 the second argument is the number of the tool, here 108 for the tangent.
    fenster->Befehl(0, 108);
    EXPECT_EQ(Graph()->Rechnung().Maus().AktivesWerkzeug(), Werkzeug::Tangente);
    EXPECT_EQ(Graph()->Rechnung().A(), -2);
    // The two calls belong together: the first picks the entry in the list, the second takes the
    // picked value to the open graph.
    fenster->Leiste().WaehleA(2);
    fenster->Befehl(1, 0);
    EXPECT_EQ(Graph()->Rechnung().A(), 0.5);
}

TEST_F(Graphbefehle, IntegralMitDenGrenzenDesDialogs) {
    Oeffne();
    MitDialog(401, true);
    ASSERT_FALSE(texte.empty());
    // The area of sin over [-1;1], and its signed integral, which is 0.
    EXPECT_EQ(texte.back(), "Fläche [ -1 ; 1 ] :  0.9194   Integral:  0");
    const auto n = texte.size();
    MitDialog(401, false);
    // Cancel computes nothing; only the title comes back with the focus.
    EXPECT_EQ(std::vector<std::string>(texte.begin() + n, texte.end()),
              std::vector<std::string>{"Kurvilo V2.8"});
}

// Under a window manager the main window gets the focus back only after the
// dialog's command has run; the area it computed must stay in the status line.
TEST_F(Graphbefehle, IntegralBleibtWennDerFokusSpaeterZurueckkommt) {
    Oeffne();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    for (const bool maus : {false, true}) {
        SCOPED_TRACE(maus ? "OK clicked" : "Return");
        test::BeiModalemDialog([maus] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            if (maus) {
                QWidget* ok = d->Element(1);
                QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {},
                                  ok->mapTo(d, ok->rect().center()));
            } else {
                QTest::keyClick(d->windowHandle(), Qt::Key_Return);
            }
        });
        fenster->Befehl(401, 0);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
        EXPECT_EQ(Cp1252NachUtf8(fenster->Status().Text()).rfind("Fläche [ -1 ; 1 ] :  0.919", 0),
                  0u)
            << Cp1252NachUtf8(fenster->Status().Text());
    }
}

// OK in the tangent dialog leaves its equations in the status line over the
// graph's new paint, as the area stays; a family's lines follow the a box.
TEST_F(Graphbefehle, TangenteBleibtInDerStatuszeileUndFolgtDemA) {
    test::SetzeFunktion(*fenster, "x^3-a*x^2");
    Aufgabeneingaben& e = fenster->Zustand().aufgaben;
    e.tangenteX0 = "a/3";
    e.tangente = 1;
    e.normale = 0;
    // Before any view: at the a the first view starts at, a = -2, the
    // inflection point (-2/3|16/27), slope -4/3.
    MitDialog(212, true);
    EXPECT_EQ(fenster->Status().Text(), "Tangente: y=-4/3*x-8/27   Steigung: -4/3");
    Oeffne();
    MitDialog(212, true);
    Warte();
    EXPECT_EQ(fenster->Status().Text(), "Tangente: y=-4/3*x-8/27   Steigung: -4/3");
    const auto gerade = [this] {
        const std::vector<Zusatzgerade>& g = Graph()->Rechnung().Ansicht().geraden;
        EXPECT_EQ(g, fenster->Zustand().darstellung.geraden) << "the graph draws the state's lines";
        return g.size() == 1 ? g[0] : Zusatzgerade{true, -1, -1};
    };
    EXPECT_NEAR(gerade().m, -4.0 / 3, 1e-12);
    EXPECT_NEAR(gerade().b, -8.0 / 27, 1e-12);
    // a = 0.5: (1/6|-1/108), slope -1/12, as the discussion view gives it.
    fenster->Leiste().WaehleA(2);
    emit fenster->Leiste().AListe().activated(2);
    Warte();
    EXPECT_FALSE(gerade().senkrecht);
    EXPECT_NEAR(gerade().m, -1.0 / 12, 1e-12);
    EXPECT_NEAR(gerade().b, 1.0 / 216, 1e-12);
    // OK in the function dialog with the same term keeps the tangent, at the
    // a the box then shows (its first value, 1, for the range from 1 to 3).
    fenster->Zustand().funktionsdaten.avon = 1;
    fenster->Zustand().funktionsdaten.abis = 3;
    fenster->Zustand().funktionsdaten.astep = 1;
    MitDialog(101, true);
    Warte();
    ASSERT_TRUE(fenster->Zustand().darstellung.tangentenwahl);
    ASSERT_EQ(fenster->AktuellesA(), 1);
    // a = 1: (1/3|-2/27), slope -1/3.
    EXPECT_NEAR(gerade().m, -1.0 / 3, 1e-12);
    EXPECT_NEAR(gerade().b, 1.0 / 27, 1e-12);
    // A new term takes it away.
    test::BeiModalemDialog([] {
        auto* d = dynamic_cast<Funktionsdialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->TermFeld().setEditText(QStringLiteral("x^2"));
        d->Element<QPushButton>(1)->click();
    });
    fenster->Befehl(101, 0);
    Warte();
    EXPECT_FALSE(fenster->Zustand().darstellung.tangentenwahl);
    EXPECT_TRUE(Graph()->Rechnung().Ansicht().geraden.empty());
}

TEST_F(Graphbefehle, BildOhneTangenteInDerZwischenablage) {
    Oeffne();
    // The tangent tool is chosen and then used by a press, so there is a tangent on the screen
    // that the copied picture must leave out.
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
    // Without any lines the loop below would pass without having checked anything.
    ASSERT_FALSE(bild->Linien().empty());
    // The copying raster operation on each line is the sign by which this test tells that the
    // tangent is not among them.
    for (const auto& l : bild->Linien())
        EXPECT_EQ(l.op, Rasterop::Kopieren);
    EXPECT_EQ(texte.back(), "Fertig");
}

TEST_F(Graphbefehle, RadZoomtUmDenZeiger) {
    struct Fall {
        const char* name;
        Qt::KeyboardModifiers tasten;
        int winkel;
        bool x, y; // which axes change
    } faelle[] = {
        {"hinein", Qt::NoModifier, 120, true, true},
        {"hinaus in zwei Hälften einer Raste", Qt::NoModifier, -60, true, true},
        {"Strg: nur x", Qt::ControlModifier, 120, true, false},
        {"Umschalt: nur y", Qt::ShiftModifier, -120, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne();
        const Koordinaten alt = Graph()->Rechnung().Koord();
        const QPointF p(Graph()->width() / 4, Graph()->height() / 3);
        // One notch is 120. An angle of -60 is sent 120 / 60 = 2 times, and the two halves
        // together must zoom exactly as far as one full notch.
        for (int n = 0; n < 120 / std::abs(f.winkel); ++n) {
            QWheelEvent rad(p, Graph()->mapToGlobal(p), {}, {0, f.winkel}, Qt::NoButton, f.tasten,
                            Qt::NoScrollPhase, false);
            QApplication::sendEvent(Graph(), &rad);
        }
        const Koordinaten& neu = Graph()->Rechnung().Koord();
        // The width is divided by this factor. If Zoomfaktor were 2, a width of 20 would become 10
        // inwards and, with 1 / 2, 40 outwards.
        const double faktor = f.winkel > 0 ? Zoomfaktor : 1 / Zoomfaktor;
        if (f.x)
            EXPECT_NEAR(neu.xrechts - neu.xlinks, (alt.xrechts - alt.xlinks) / faktor, 0.1);
        else
            EXPECT_EQ(neu.xlinks, alt.xlinks);
        if (f.y)
            EXPECT_NEAR(neu.yoben - neu.yunten, (alt.yoben - alt.yunten) / faktor, 0.1);
        else
            EXPECT_EQ(neu.yoben, alt.yoben);
        EXPECT_TRUE(Graph()->Veraltet()); // traced again
        Warte();
        EXPECT_EQ(texte.back(), "Fertig");
    }
}

TEST_F(Graphbefehle, TastenUndMenueFuehrenZurueckUndVor) {
    Oeffne();
    const Koordinaten start = Graph()->Rechnung().Koord();
    QTest::keyClick(Graph(), Qt::Key_Left, Qt::ControlModifier); // a tenth to the left
    const Koordinaten links = Graph()->Rechnung().Koord();
    EXPECT_LT(links.xlinks, start.xlinks);
    // Moving keeps the width; a change here would mean that the key had zoomed as well.
    EXPECT_NEAR(links.xrechts - links.xlinks, start.xrechts - start.xlinks, 1E-9);
    EXPECT_EQ(links.yoben, start.yoben);
    QTest::keyClick(Graph(), Qt::Key_Up, Qt::ControlModifier);
    const Koordinaten oben = Graph()->Rechnung().Koord();
    EXPECT_GT(oben.yoben, start.yoben);

    // Middle drag: what was under the pointer stays under it.
    const QPoint von(100, 100), bis(140, 70);
    QTest::mousePress(Graph(), Qt::MiddleButton, {}, von);
    // The event names no button as its cause but the middle one as held, which makes the move a
    // drag.
    QMouseEvent zug(QEvent::MouseMove, QPointF(bis), QPointF(Graph()->mapToGlobal(bis)),
                    Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(Graph(), &zug);
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, oben.xlinks); // only the image moves meanwhile
    QTest::mouseRelease(Graph(), Qt::MiddleButton, {}, bis);
    const Koordinaten gezogen = Graph()->Rechnung().Koord();
    const double pixel = (oben.xrechts - oben.xlinks) / Graph()->width();
    // Dragging 40 pixels to the right moves the section 40 pixels to the left. With 20 units on
    // 640 pixels that is 40 * 0.03125 = 1.25.
    EXPECT_NEAR(gezogen.xlinks, oben.xlinks - 40 * pixel, pixel / 2);

    // The steps so far are start, links, oben and gezogen. The keys and commands below walk from
    // gezogen back to links and forward again to the end.
    QTest::keyClick(Graph(), Qt::Key_Backspace);
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, oben.xlinks);
    EXPECT_EQ(Graph()->Rechnung().Koord().yoben, oben.yoben);
    QTest::keyClick(Graph(), Qt::Key_Left, Qt::AltModifier);
    // Compares yoben, because links and oben differ in height and not in xlinks.
    EXPECT_EQ(Graph()->Rechnung().Koord().yoben, links.yoben);
    fenster->Befehl(502, 0); // Zoom vor
    EXPECT_EQ(Graph()->Rechnung().Koord().yoben, oben.yoben);
    QTest::keyClick(Graph(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, gezogen.xlinks);
    // The menu's signal is sent by hand, as its entries are enabled or greyed when it is about to
    // show.
    emit qobject_cast<QMenu*>(fenster->Menuepunkt(501)->parent())->aboutToShow();
    EXPECT_TRUE(fenster->Menuepunkt(501)->isEnabled());
    EXPECT_FALSE(fenster->Menuepunkt(502)->isEnabled());

    QTest::keyClick(Graph(), Qt::Key_Home);
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, start.xlinks);
    EXPECT_EQ(Graph()->Rechnung().Koord().yoben, start.yoben);
    fenster->Befehl(501, 0); // Home was a step too
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, gezogen.xlinks);

    // The application's coordinates stay; a new view starts from them.
    EXPECT_EQ(fenster->Zustand().koordinaten.xlinks, start.xlinks);
    Oeffne();
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, start.xlinks);
    // The steps belong to the view: the new one has none to go back to, while the way to the
    // original section stays open.
    emit qobject_cast<QMenu*>(fenster->Menuepunkt(501)->parent())->aboutToShow();
    EXPECT_FALSE(fenster->Menuepunkt(501)->isEnabled());
    EXPECT_TRUE(fenster->Menuepunkt(503)->isEnabled());

    // The arrows without Ctrl trace along the curve.
    QTest::keyClick(Graph(), Qt::Key_Right);
    EXPECT_TRUE(Graph()->Rechnung().Verfolgung().Aktiv());
    EXPECT_EQ(texte.back().rfind("x = ", 0), 0u) << texte.back();
}

TEST_F(Graphbefehle, ZuWeitHinausMeldetDerKoordinatendialog) {
    // Set before opening, because a view takes its coordinates from here at its start. With x
    // already at 900000, one notch outwards with Ctrl passes the limit of 1000000.
    fenster->Zustand().koordinaten = {-900000, 900000, 10, -10, 100000, 2};
    Oeffne();
    const QPointF p(50, 50);
    QWheelEvent rad(p, Graph()->mapToGlobal(p), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(Graph(), &rad);
    EXPECT_EQ(texte.back(), "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen");
    // A refused zoom changes nothing: the old section stays and no new tracing is due.
    EXPECT_EQ(Graph()->Rechnung().Koord().xlinks, -900000);
    EXPECT_FALSE(Graph()->Veraltet());
}

TEST_F(Graphbefehle, AnsichtspunkteGeltenFuerDenGraphenUndDieNaechsten) {
    Oeffne();
    EXPECT_FALSE(Graph()->Rechnung().Ansicht().farbigeKurven);
    fenster->Befehl(511, 0);
    fenster->Befehl(512, 0);
    fenster->Befehl(515, 0);
    EXPECT_TRUE(fenster->Menuepunkt(511)->isChecked());
    EXPECT_TRUE(fenster->Menuepunkt(515)->isChecked());
    EXPECT_TRUE(fenster->Zustand().darstellung.legende);
    EXPECT_TRUE(Graph()->Rechnung().Ansicht().ortskurven);
    EXPECT_TRUE(Graph()->Rechnung().Ansicht().farbigeKurven);
    EXPECT_TRUE(Graph()->Veraltet());
    Warte();
    fenster->OeffneAnsicht(Modus::Tabelle);
    fenster->OeffneAnsicht(Modus::Graph);
    EXPECT_TRUE(Graph()->Rechnung().Ansicht().legende);
    EXPECT_TRUE(Graph()->Rechnung().Ansicht().ortskurven);
    fenster->Befehl(511, 0);
    EXPECT_FALSE(Graph()->Rechnung().Ansicht().farbigeKurven);
    EXPECT_FALSE(fenster->Menuepunkt(511)->isChecked());
}

} // namespace
} // namespace kurvilo
