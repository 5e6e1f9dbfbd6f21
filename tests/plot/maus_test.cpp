/*
 * Plays mouse presses, moves and releases into the graph window and checks what the value,
 * tangent, area and zoom tools leave behind. The window is replaced by a record of pointer moves,
 * mouse captures and repaint requests, the screen by a list of drawn lines and focus rectangles,
 * and messages collect in a status log. A press starts a mode and captures the mouse, moves update
 * it, and the release ends it, so the order of events in a test matters. The third member of an
 * event tells whether Ctrl is held, which snaps the position to tenths of a tick.
 */
#include "hilfen.h"

namespace kurvilo::test {
namespace {

// Column c of the default 400-wide window is world x = c / 20 - 10.

TEST(Werte, StrgAufXGleichZwei) {
    Aufbau s("x^2");
    auto& g = s.Oeffne();
    // Column 241 is x = 2.05; with a tick distance of 2 it snaps to multiples of 0.2, which gives
    // 2. Only the value snaps, the pointer stays in its column.
    g.LinksGedrueckt({241, 50, true});
    EXPECT_EQ(s.status.letzte(), "x = 2 ; f(x) = 4");
    ASSERT_EQ(s.fenster.zeiger.size(), 1u);
    EXPECT_EQ(s.fenster.zeiger[0], std::make_pair(241, 89)); // one row above (10-4)*15
    EXPECT_EQ(s.fenster.gefangen, 1);
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Werkzeug);

    // The pulled pointer brings a move in the same column: nothing happens.
    const auto zeilen = s.status.zeilen.size();
    // Setting the pointer causes a move event itself. If that were evaluated again, each pull
    // would trigger the next.
    g.MausBewegt({241, 89, true});
    EXPECT_EQ(s.status.zeilen.size(), zeilen);
    EXPECT_EQ(s.fenster.zeiger.size(), 1u);

    // The last value stays to be read after the release.
    g.LinksLosgelassen({241, 89, true});
    EXPECT_EQ(s.status.letzte(), "x = 2 ; f(x) = 4");
    EXPECT_EQ(s.fenster.freigegeben, 1);
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Ruhe);
}

TEST(Werte, StrgRastetAufZehntelDesTeilstrichs) {
    Aufbau s("x");
    auto& g = s.Oeffne();
    g.LinksGedrueckt({227, 0, true}); // x = 1.35 snaps to 1.4
    EXPECT_EQ(s.status.letzte(), "x = 1.4 ; f(x) = 1.4");
    // Without Ctrl this column would read 1.35, but a move within the same column is not evaluated
    // anew, so the snapped value stays.
    g.MausBewegt({227, 0, false});
    EXPECT_EQ(s.status.letzte(), "x = 1.4 ; f(x) = 1.4"); // same column: no change
    g.MausBewegt({229, 0, false});
    EXPECT_EQ(s.status.letzte(), "x = 1.45 ; f(x) = 1.45");
}

// f´ and f´´ are shown where they are drawn, each rounded as f(x) is.
TEST(Werte, AbleitungenWoSieGezeichnetSind) {
    struct Fall {
        const char* name;
        int plotteF1, plotteF2;
        const char* text;
    } faelle[] = {
        {"nur f", 0, 0, "x = 2 ; f(x) = 8"},
        {"f und f´", 1, 0, "x = 2 ; f(x) = 8 ; f\xB4(x) = 12"},
        {"f´´ allein dazu", 0, 1, "x = 2 ; f(x) = 8 ; f\xB4\xB4(x) = 12"},
        {"alle drei", 1, 1, "x = 2 ; f(x) = 8 ; f\xB4(x) = 12 ; f\xB4\xB4(x) = 12"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("x^3", "3*x^2");
        s.F.f2 = T("6*x");
        s.O.plotteF1 = f.plotteF1;
        s.O.plotteF2 = f.plotteF2;
        auto& g = s.Oeffne();
        g.LinksGedrueckt({241, 50, true});
        // Column 241 snaps to x = 2, where x^3 is 8 and both 3*x^2 and 6*x are 12.
        EXPECT_EQ(s.status.letzte(), f.text);
        g.LinksLosgelassen({241, 50, true});
        EXPECT_EQ(s.status.letzte(), f.text);
    }
    // Where f´ is undefined it says so.
    Aufbau s("sqrt(x)", "1/(2*sqrt(x))");
    s.O.plotteF1 = 1;
    // At x = 0 the root has a value but its derivative divides by zero, so only that part of the
    // text reads n.def.
    s.Oeffne().LinksGedrueckt({200, 50, true});
    EXPECT_EQ(s.status.letzte(), "x = 0 ; f(x) = 0 ; f\xB4(x) = n.def.");
}

TEST(Werte, UndefiniertLaesstDenZeigerStehen) {
    Aufbau s("ln(x)");
    auto& g = s.Oeffne();
    g.LinksGedrueckt({100, 100, false});
    EXPECT_EQ(s.status.letzte(), "x = -5 ; f(x) = n.def.");
    // Without a value there is no row to pull the pointer to.
    EXPECT_TRUE(s.fenster.zeiger.empty());
}

TEST(Tangente, TexteUndLinien) {
    struct Fall {
        const char* name;
        int spalte;
        bool strg;
        std::string text;
        bool steil;
    } faelle[] = {
        {"x = 1, steil", 221, true, "Tangente ( x = 1 ) : y = 2 * x  - 1", true},
        {"x = 0.25, flach", 205, false, "Tangente ( x = 0.25 ) : y = 0.5 * x  - 0.07", false},
        {"b = 0", 200, false, "Tangente ( x = 0 ) : y = 0 * x  + 0", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("x^2", "2*x");
        auto& g = s.Oeffne();
        g.SetzeWerkzeug(Werkzeug::Tangente);
        g.LinksGedrueckt({f.spalte, 10, f.strg});
        EXPECT_EQ(s.status.letzte(), f.text);
        // A reference to the live list, so the line added by the release shows up in the later
        // size check.
        auto& linien = s.fenster.bildschirm->strecken;
        ASSERT_EQ(linien.size(), 2u); // the invisible reset line, then the tangent
        // A copy, because the third line may make the vector reallocate and a reference into it
        // would dangle.
        const Strecke t = linien[1];
        // Drawing the same line a second time in this mode restores the pixels, so a tangent is
        // removed by repeating it exactly.
        EXPECT_EQ(t.op, Rasterop::NichtXor);
        // A steep tangent is drawn from the top to the bottom edge, a flat one from the left to
        // the right edge. y = 2x - 1 meets y = 10 at x = 5.5 and y = -10 at x = -4.5.
        if (f.steil) {
            EXPECT_EQ(t, (Strecke{310, 0, 110, 300})); // (11/2 + 10) / 0.05 and (-9/2 + 10) / 0.05
        } else {
            EXPECT_EQ(t.x1, 0);
            EXPECT_EQ(t.x2, 400);
        }
        g.LinksLosgelassen({f.spalte, 10, f.strg});
        ASSERT_EQ(linien.size(), 3u);
        EXPECT_EQ(linien[2], t); // drawn again: removed
        EXPECT_EQ(s.status.letzte(), "Kurvilo V2.8");
    }
}

TEST(Tangente, UndefiniertZeichntNichts) {
    Aufbau s("ln(x)", "1/x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Tangente);
    g.LinksGedrueckt({160, 10, false});
    EXPECT_EQ(s.status.letzte(), "Tangente ( x = -2 ) : y = n.def.");
    for (const auto& l : s.fenster.bildschirm->strecken)
        EXPECT_LT(l.y1, 0); // only invisible lines
}

TEST(Tangente, RechteTasteBeendetUndStartetZoom) {
    Aufbau s("x^2", "2*x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Tangente);
    g.LinksGedrueckt({220, 10, false});
    // The right button arrives while the left is still down. The tangent has to be removed before
    // the zoom begins, or it would stay on the screen; the second capture belongs to the zoom.
    g.RechtsGedrueckt({220, 10, false});
    const auto& linien = s.fenster.bildschirm->strecken;
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_EQ(linien[2], linien[1]);
    EXPECT_EQ(s.status.letzte(), "Kurvilo V2.8");
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Zoom);
    EXPECT_EQ(s.fenster.gefangen, 2);
}

TEST(FlaechenWerkzeug, EinDruckEineFlaeche) {
    Aufbau s("x^2-1", "2*x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Flaeche);
    g.LinksGedrueckt({202, 10, false});
    // The area is computed on the press itself, so the mode is back at rest and the move and
    // release that follow must not start another.
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Ruhe);
    g.MausBewegt({204, 10, false});
    g.LinksLosgelassen({204, 10, false});
    // The literals are split after the escapes because c is a hex digit and would otherwise be
    // read as part of \xE4. The area between the zeros -1 and 1 is 4/3.
    const std::vector<std::string> erwartet = {"Berechne Fl\xE4"
                                               "che",
                                               "Fl\xE4"
                                               "che [ -1 ; 1 ] :  1.333"};
    EXPECT_EQ(s.status.texte(), erwartet);
    // Pulled to the point halfway between curve and axis: (10 - (-0.99/2)) * 15 - 1.
    ASSERT_EQ(s.fenster.zeiger.size(), 1u);
    EXPECT_EQ(s.fenster.zeiger[0].second, 156);
}

TEST(Zoom, RechteckMitStrg) {
    Aufbau s("sin(x)");
    auto& g = s.Oeffne();
    g.RechtsGedrueckt({100, 100, true});
    g.MausBewegt({150, 140, true});
    // Both corners snap to multiples of 0.2: column 150 is -2.5 and becomes -2.6, row 140 is 0.667
    // and becomes 0.6. The first corner, -5 and 3.333, becomes -5 and 3.4.
    EXPECT_EQ(s.status.letzte(), "x = -2.6 ; y = 0.6");
    g.RechtsLosgelassen({150, 140, true});
    EXPECT_DOUBLE_EQ(g.Koord().xlinks, -5);
    EXPECT_DOUBLE_EQ(g.Koord().xrechts, -2.6);
    EXPECT_DOUBLE_EQ(g.Koord().yoben, 3.4);
    EXPECT_DOUBLE_EQ(g.Koord().yunten, 0.6);
    // The new ticks are a tenth of the new ranges, 2.4 / 10 and 2.8 / 10.
    EXPECT_DOUBLE_EQ(g.Koord().xskal, 0.24);
    EXPECT_DOUBLE_EQ(g.Koord().yskal, 0.28);
    EXPECT_DOUBLE_EQ(g.XProPixel(), 2.4 / 400);
    EXPECT_EQ(s.fenster.neuZeichnen, 1);
    EXPECT_EQ(s.fenster.freigegeben, 1);
    // The rectangle drawn by inversion: empty start, removed, drawn, removed.
    const auto& fokus = s.fenster.bildschirm->fokus;
    ASSERT_EQ(fokus.size(), 3u);
    // The rectangle on the screen keeps the raw pixels of the pointer; only the world coordinates
    // snap.
    EXPECT_EQ(fokus[1].links, 100);
    EXPECT_EQ(fokus[1].unten, 140);
    EXPECT_EQ(fokus[2].rechts, fokus[1].rechts);
}

TEST(Zoom, KleinesRechteckWirdIgnoriert) {
    Aufbau s("sin(x)");
    auto& g = s.Oeffne();
    g.RechtsGedrueckt({100, 100, false});
    // Only 8 columns wide, though 100 rows high: one narrow side is enough to drop the zoom,
    // without a message.
    g.MausBewegt({108, 200, false});
    const auto zeilen = s.status.zeilen.size();
    g.RechtsLosgelassen({108, 200, false});
    EXPECT_EQ(g.Koord().xlinks, -10);
    EXPECT_EQ(g.Koord().yoben, 10);
    EXPECT_EQ(s.fenster.neuZeichnen, 0);
    EXPECT_EQ(s.status.zeilen.size(), zeilen);
    // The rectangle is still taken off the screen, with the same three drawings as in a zoom that
    // counts.
    EXPECT_EQ(s.fenster.bildschirm->fokus.size(), 3u);
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Ruhe);
}

TEST(Zoom, ZuKleinerBereichWirdAbgelehnt) {
    Aufbau s("sin(x)");
    s.K = {-1E-5, 1E-5, 10, -10, 1E-6, 2};
    auto& g = s.Oeffne();
    g.RechtsGedrueckt({100, 100, false});
    // 15 columns are wide enough not to be ignored as a slip, so the range check is reached: 15 *
    // 5E-8 = 7.5E-7.
    g.MausBewegt({115, 200, false}); // 15 columns of 5E-8: a range below 0.000001
    g.RechtsLosgelassen({115, 200, false});
    // Split after \xDF because the following e is a hex digit.
    EXPECT_EQ(s.status.letzte(), "Zoomrechteck au\xDF"
                                 "erhalb Koordinatenbereich");
    EXPECT_TRUE(s.status.zeilen.back().fehler);
    EXPECT_EQ(g.Koord().xlinks, -1E-5);
    EXPECT_EQ(s.fenster.neuZeichnen, 0);
}

TEST(Maus, UnpassendeTastenAendernNichts) {
    Aufbau s("x");
    auto& g = s.Oeffne();
    // No button was pressed before these events, so there is no mode to end and no capture to give
    // back.
    g.LinksLosgelassen({5, 5, false});
    g.RechtsLosgelassen({5, 5, false});
    g.MausBewegt({5, 5, false});
    EXPECT_EQ(g.Maus().Modus(), Mausmodus::Ruhe);
    EXPECT_TRUE(s.status.zeilen.empty());
    EXPECT_EQ(s.fenster.freigegeben, 0);
}

} // namespace
} // namespace kurvilo::test
