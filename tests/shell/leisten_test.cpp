/*
 * Checks the main window's button bar, its status line and the button pictures at three levels.
 * The two drawing functions paint into a recorder, whose rectangles, lines and texts are then
 * compared with fixed coordinates. The widgets are driven by mouse events sent straight to a
 * button, and the outcome is read from the button's state, the status line's text and the list of
 * commands the bar's callback has collected. The pictures are loaded by name and compared pixel by
 * pixel with their doubled versions.
 */
#include "shell/bilder.h"
#include "shell/buttonzeile.h"
#include "shell/leisten.h"
#include "shell/programmzustand.h"
#include "shell/statuszeile.h"

#include "platform/aufzeichnung.h"
#include "term/zeichensatz.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kurvilo {
namespace {

TEST(Statuszeile, ZeichnetGraueZeileMitWeissemRahmenUndZentriertemText) {
    struct Fall {
        const char* name;
        Groesse client;
        std::string text;
        int x; // (width - 8 per character) div 2
    };
    // The start is worked out by hand from 8 pixels per character: "Fertig" has 6, so (600 - 48) /
    // 2 = 276. The last text is wider than its line and gives -60, so it must stay centred and run
    // out on both sides rather than be moved to the left edge.
    const Fall faelle[] = {
        {"short text", {600, 20}, "Fertig", (600 - 48) / 2},
        {"one blank", {500, 20}, " ", (500 - 8) / 2},
        {"wider than the line", {40, 20}, "Berechne Ableitungen", (40 - 160) / 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung a(Schrift::Fest());
        ZeichneStatuszeile(a, f.client, f.text);
        const auto rechtecke = a.Rechtecke();
        // The count is asserted, not merely expected, because the entries are indexed next.
        ASSERT_EQ(rechtecke.size(), 2u);
        EXPECT_EQ(rechtecke[0].l, 0);
        EXPECT_EQ(rechtecke[0].t, 0);
        EXPECT_EQ(rechtecke[0].r, f.client.breite);
        EXPECT_EQ(rechtecke[0].b, f.client.hoehe);
        EXPECT_EQ(rechtecke[0].pinsel, HellgrauerPinsel);
        EXPECT_EQ(rechtecke[0].stift, StandardStift);
        EXPECT_EQ(rechtecke[1].l, 2);
        EXPECT_EQ(rechtecke[1].t, 2);
        EXPECT_EQ(rechtecke[1].r, f.client.breite - 2);
        EXPECT_EQ(rechtecke[1].b, f.client.hoehe - 2);
        // The inner frame has no fill and so leaves the grey of the first rectangle standing.
        EXPECT_TRUE(rechtecke[1].pinsel.leer);
        EXPECT_EQ(rechtecke[1].stift, WeisserStift);
        const auto texte = a.Texte();
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].text, f.text);
        EXPECT_EQ(texte[0].x, f.x);
        EXPECT_EQ(texte[0].y, 2);
        EXPECT_EQ(texte[0].hintergrund, Hintergrund::Transparent);
    }
}

// The lines at 241 and 243 fall in the gap between the last push button, which ends at 195 + 39 =
// 234, and the list at 249.
TEST(Buttonzeile, ZeichnetZweiSchwarzeLinienVorDemAFeld) {
    Aufzeichnung a(Schrift::Fest());
    ZeichneButtonzeile(a);
    const auto linien = a.Linien();
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].von, (Punkt{241, 0}));
    EXPECT_EQ(linien[0].bis, (Punkt{241, 40}));
    EXPECT_EQ(linien[1].von, (Punkt{243, 0}));
    EXPECT_EQ(linien[1].bis, (Punkt{243, 40}));
    EXPECT_EQ(linien[0].stift, StandardStift);
}

TEST(Statuszeile, FehlerPiepstEinmalUndTexteWerdenGekuerzt) {
    QWidget eltern;
    Statuszeile zeile(&eltern);
    zeile.setGeometry(0, 0, 400, 20);
    eltern.show();
    int piepser = 0;
    // The callback takes the place of the beep, so beeps can be counted.
    zeile.SetzePiep([&] { ++piepser; });
    EXPECT_EQ(zeile.Text(), " ");
    zeile.ZeigeFehler("undefinierte Konstante");
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(zeile.Text(), "undefinierte Konstante");
    zeile.repaint();
    zeile.ZeigeStatus("Fertig");
    EXPECT_EQ(piepser, 1);
    // Hidden, the line cannot draw, but the beep still comes, once.
    eltern.hide();
    zeile.ZeigeFehler("Funktionsterm fehlerhaft");
    EXPECT_EQ(piepser, 2);
    eltern.show();
    // Drawing the error late, once the line is visible again, must not beep a second time.
    zeile.repaint();
    EXPECT_EQ(piepser, 2);
    // A text is cut after 120 characters; the last 10 of these 130 are dropped.
    zeile.ZeigeStatus(std::string(130, 'x'));
    EXPECT_EQ(zeile.Text(), std::string(120, 'x'));
}

// A bar with a status line, recording the commands it sends.
class Leiste : public ::testing::Test {
protected:
    Leiste()
        : status(&eltern),
          zeile(&eltern, status, [this](int n, int p) { befehle.emplace_back(n, p); }) {
        zeile.setGeometry(-1, -1, 602, 40);
        status.setGeometry(0, 380, 600, 20);
        eltern.resize(600, 400);
        eltern.show();
    }

    // The event goes to the given widget even when the point lies outside it, as in a drag with
    // the button held. It is handled before the call returns, so a test can check the result at
    // once. On release the left button no longer counts as held.
    static void Maus(QWidget& w, QEvent::Type art, QPoint p) {
        const Qt::MouseButtons knoepfe =
            art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(art, p, w.mapToGlobal(p), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    void Klick(int nummer) {
        Knopf* k = zeile.KnopfMit(nummer);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(k);
        Maus(*k, QEvent::MouseButtonPress, {10, 10});
        Maus(*k, QEvent::MouseButtonRelease, {10, 10});
    }

    // The order of the members matters: the command list is built before the bar that writes to
    // it, and the bar and status line are destroyed before their parent, which would otherwise
    // delete them as its children.
    QWidget eltern;
    Statuszeile status;
    std::vector<std::pair<int, int>> befehle;
    Buttonzeile zeile;
};

TEST_F(Leiste, DruckknopfSendetNurBeimLoslassenUeberIhm) {
    Knopf& k = *zeile.KnopfMit(103);
    Maus(k, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(k.Gedrueckt());
    EXPECT_EQ(status.Text(), "Funktionsgraph");
    // The button is 39 pixels square, so x = 60 lies beside it and y = 45 further down lies below
    // it. Leaving it lifts the button and brings back the idle text, and coming back presses it
    // again.
    Maus(k, QEvent::MouseMove, {60, 5});
    EXPECT_FALSE(k.Gedrueckt());
    EXPECT_EQ(status.Text(), "Kurvilo V2.8");
    Maus(k, QEvent::MouseMove, {20, 20});
    EXPECT_TRUE(k.Gedrueckt());
    Maus(k, QEvent::MouseMove, {20, 45});
    Maus(k, QEvent::MouseButtonRelease, {20, 45});
    EXPECT_FALSE(k.Gedrueckt());
    EXPECT_TRUE(befehle.empty());

    struct Fall {
        int knopf, befehl;
    };
    // A button's number need not be its command: 103 sends 201. Only the first entry names its
    // type, since the list's type is deduced from it and bare braces give none.
    for (const Fall f :
         {Fall{101, 101}, {102, 102}, {103, 201}, {104, 202}, {110, 203}, {105, 903}}) {
        SCOPED_TRACE(f.knopf);
        befehle.clear();
        Klick(f.knopf);
        ASSERT_EQ(befehle.size(), 1u);
        EXPECT_EQ(befehle[0], std::make_pair(f.befehl, 0));
        EXPECT_EQ(status.Text(), "Kurvilo V2.8");
    }
}

// The tool buttons exist only while the plot tools are on, and one of them stays down. They send
// command 0 with their own number as the second value.
TEST_F(Leiste, WerkzeugknoepfeRastenEin) {
    EXPECT_EQ(zeile.KnopfMit(107), nullptr);
    zeile.PlotwerkzeugeEin();
    ASSERT_TRUE(zeile.KnopfMit(107) && zeile.KnopfMit(108) && zeile.KnopfMit(109));
    EXPECT_TRUE(zeile.KnopfMit(107)->Gedrueckt());
    EXPECT_EQ(status.Text(), "Funktionswerte");
    EXPECT_EQ(zeile.Werkzeug(), 107);

    Klick(108);
    EXPECT_FALSE(zeile.KnopfMit(107)->Gedrueckt());
    EXPECT_TRUE(zeile.KnopfMit(108)->Gedrueckt());
    EXPECT_EQ(status.Text(), "Tangente an Graphen");
    Klick(108);
    EXPECT_TRUE(zeile.KnopfMit(108)->Gedrueckt());
    // The list was not cleared before, so it also shows that switching the tools on sends nothing
    // by itself. A second click on 108 keeps it down but sends again.
    EXPECT_EQ(befehle, (std::vector<std::pair<int, int>>{{0, 108}, {0, 108}}));

    befehle.clear();
    Klick(109);
    Klick(109);
    // Clicking 109 while it is already down sends 401 first and then selects the tool again.
    EXPECT_EQ(befehle, (std::vector<std::pair<int, int>>{{0, 109}, {401, 0}, {0, 109}}));
    EXPECT_FALSE(zeile.KnopfMit(108)->Gedrueckt());
    // The literal is split because the c after the escape would be read as a further hex digit.
    EXPECT_EQ(status.Text(), "Fl\xE4"
                             "che zwischen Nullstellen");

    zeile.PlotwerkzeugeAus();
    EXPECT_EQ(zeile.KnopfMit(107), nullptr);
    EXPECT_EQ(zeile.KnopfMit(109), nullptr);
    // The choice is not kept over switching off: 109 was down, yet 107 is selected again.
    zeile.PlotwerkzeugeEin();
    EXPECT_TRUE(zeile.KnopfMit(107)->Gedrueckt());
    EXPECT_FALSE(zeile.KnopfMit(109)->Gedrueckt());
    EXPECT_EQ(zeile.Werkzeug(), 107);
}

TEST_F(Leiste, KnoepfeSitzenAnIhrenPlaetzenMitIhrenBildern) {
    // Positions in the bar's client area, which begins at the parent's origin
    // since the bar is placed at (-1, -1) with its border.
    const std::pair<int, int> knoepfe[] = {{101, 0},   {102, 39},  {103, 78},
                                           {104, 117}, {110, 156}, {105, 195}};
    for (const auto& [n, x] : knoepfe) {
        SCOPED_TRACE(n);
        Knopf& k = *zeile.KnopfMit(n);
        EXPECT_EQ(k.size(), QSize(39, 39));
        EXPECT_EQ(k.mapTo(&eltern, QPoint(0, 0)), QPoint(x, -1));
        // Both states are rendered and must differ; the button is released afterwards so that it
        // is left as it was found.
        const QImage oben = k.grab().toImage();
        k.SetzeGedrueckt(true);
        const QImage unten = k.grab().toImage();
        k.SetzeGedrueckt(false);
        EXPECT_NE(oben, unten);
    }
    // The list ends at 249 + 117 = 366, five pixels before the first tool button at 371.
    EXPECT_EQ(zeile.AListe().mapTo(&eltern, QPoint(0, 0)), QPoint(249, 10));
    EXPECT_EQ(zeile.AListe().width(), 117);
    zeile.PlotwerkzeugeEin();
    for (const auto& [n, x] : {std::pair{107, 371}, {108, 410}, {109, 449}})
        EXPECT_EQ(zeile.KnopfMit(n)->mapTo(&eltern, QPoint(0, 0)), QPoint(x, -1)) << n;
}

// A button's tooltip is the hint the status line shows while it is held.
TEST_F(Leiste, KnoepfeHabenIhrenHinweisAlsTooltip) {
    // Without the tools, the lookup of 107 to 109 would give null, which is dereferenced below.
    zeile.PlotwerkzeugeEin();
    for (int n : {101, 102, 103, 104, 110, 105, 107, 108, 109}) {
        SCOPED_TRACE(n);
        Knopf& k = *zeile.KnopfMit(n);
        // 107 is already down at this point, so it is released first to make the press a real
        // change of state. The status text is in code page 1252 and is converted before it is
        // compared with the tooltip.
        k.SetzeGedrueckt(false);
        k.SetzeGedrueckt(true);
        EXPECT_FALSE(k.toolTip().isEmpty());
        EXPECT_EQ(k.toolTip().toStdString(), Cp1252NachUtf8(status.Text()));
    }
}

// Every button picture has a twin of twice the size for finer screens: the
// same figure, so its outline and bevel fall on the doubled pixels; its
// slants, curves, letters and the table's entries are drawn anew on the finer
// pixels, so none is the small one enlarged.
TEST(Knopfbilder, DoppelteGroesseFuerFeinereBildschirme) {
    for (const char* name : {"btfx", "btkoord", "btplot", "btdisk", "bttab", "btfunkhelp", "btxy",
                             "bttan", "btint"})
        for (const char* n : {"1", "2"}) {
            const std::string klein = std::string(name) + n;
            SCOPED_TRACE(klein);
            const Bitmap k = LadeBild(klein), g = LadeBild(klein + "_2x");
            ASSERT_EQ(k.Breite(), 40);
            ASSERT_EQ(g.Breite(), 80);
            ASSERT_EQ(g.Hoehe(), 80);
            // Stays true only if each small pixel reappears as a plain 2 by 2 block; a single
            // differing pixel is enough to clear it.
            bool vergroessert = true;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The outline runs through columns and rows 0 and 38, not 39, matching a
                    // button of 39 pixels.
                    const bool rand = x == 0 || y == 0 || x == 38 || y == 38;
                    for (int d = 0; d < 4; ++d) {
                        // d runs through the four pixels of a block: for x = 38, y = 0 and d = 3
                        // this reads (77, 1).
                        const Farbe f = g.Pixel(2 * x + d % 2, 2 * y + d / 2);
                        if (rand) EXPECT_EQ(f, k.Pixel(x, y)) << x << "," << y;
                        vergroessert = vergroessert && f == k.Pixel(x, y);
                    }
                }
            EXPECT_FALSE(vergroessert);
        }
}

} // namespace
} // namespace kurvilo
