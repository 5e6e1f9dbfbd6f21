// Tracing with the keys: the marker steps by pixel columns and ticks, moves
// between the drawn curves, and the status line shows what a click at the
// marker's column shows.
#include "hilfen.h"

namespace kurvilo::test {
namespace {

using T_ = Verfolgungstaste;

struct Druck {
    T_ taste;
    bool umschalt = false;
};

// Column c of the default 400-wide window is world x = c / 20 - 10.
TEST(Tastatur, WieEinKlickAnDerSpalte) {
    struct Fall {
        const char* name;
        Werkzeug werkzeug;
        std::vector<Druck> tasten;
        int spalte;
        std::string text;
    } faelle[] = {
        {"Start in der Mitte", Werkzeug::Werte, {{T_::Rechts}}, 200, "x = 0 ; f(x) = 0"},
        {"ein Pixel je Taste", Werkzeug::Werte, {{T_::Rechts}, {T_::Rechts}, {T_::Rechts}}, 202,
         "x = 0.1 ; f(x) = 0.01"},
        {"Umschalt: zum nächsten Teilstrich",
         Werkzeug::Werte,
         {{T_::Rechts}, {T_::Rechts}, {T_::Rechts, true}},
         240,
         "x = 2 ; f(x) = 4"},
        {"Umschalt links vom Teilstrich aus",
         Werkzeug::Werte,
         {{T_::Links}, {T_::Links}, {T_::Links, true}},
         160,
         "x = -2 ; f(x) = 4"},
        {"am linken Rand bleibt er stehen",
         Werkzeug::Werte,
         std::vector<Druck>(260, Druck{T_::Links}),
         0,
         "x = -10 ; f(x) = 100"},
        {"Tangente", Werkzeug::Tangente, {{T_::Rechts}, {T_::Rechts, true}}, 240,
         "Tangente ( x = 2 ) : y = 4 * x  - 4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("x^2", "2*x");
        auto& g = s.Oeffne();
        g.SetzeWerkzeug(f.werkzeug);
        for (const Druck& d : f.tasten)
            EXPECT_TRUE(g.Verfolge(d.taste, d.umschalt));
        EXPECT_EQ(s.status.letzte(), f.text);
        // The click at the marker's column says the same.
        Aufbau k("x^2", "2*x");
        auto& h = k.Oeffne();
        h.SetzeWerkzeug(f.werkzeug);
        h.LinksGedrueckt({f.spalte, 10, false});
        EXPECT_EQ(k.status.letzte(), f.text);
    }
}

TEST(Tastatur, HochUndRunterDurchDieGezeichnetenKurven) {
    Aufbau s("a*x^2", "2*a*x");
    s.F.avon = -2;
    s.F.abis = 2;
    s.F.astep = 2; // members -2, 0, 2
    s.O.plotteF1 = 1;
    auto& g = s.Oeffne();
    g.SetzeA(0);
    const std::vector<std::pair<T_, std::string>> schritte = {
        {T_::Rechts, "x = 0.05 ; f(x) = 0 (a = 0)"}, // the first key starts at x = 0
        {T_::Hoch, "x = 0.05 ; f\xB4(x) = 0 (a = 0)"},
        {T_::Hoch, "x = 0.05 ; f(x) = 0.01 (a = 2)"},
        {T_::Hoch, "x = 0.05 ; f\xB4(x) = 0.2 (a = 2)"},
        {T_::Hoch, "x = 0.05 ; f(x) = -0.01 (a = -2)"}, // round again
        {T_::Runter, "x = 0.05 ; f\xB4(x) = 0.2 (a = 2)"},
    };
    // The first key only shows the start.
    g.Verfolge(T_::Rechts, false);
    EXPECT_EQ(s.status.letzte(), "x = 0 ; f(x) = 0 (a = 0)");
    for (const auto& [taste, text] : schritte) {
        g.Verfolge(taste, false);
        EXPECT_EQ(s.status.letzte(), text);
    }
}

TEST(Tastatur, MarkeUndTangenteDurchInversion) {
    Aufbau s("x^2", "2*x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Tangente);
    Protokoll& p = *s.fenster.bildschirm;
    g.Verfolge(T_::Rechts, false); // x = 0: marker at row 150, tangent y = 0
    ASSERT_EQ(p.rechtecke.size(), 1u);
    EXPECT_EQ(p.rechtecke[0], (Rechteck16{197, 147, 204, 154}));
    ASSERT_EQ(p.strecken.size(), 1u);
    EXPECT_EQ(p.strecken[0], (Strecke{0, 150, 400, 150}));
    EXPECT_EQ(p.strecken[0].op, Rasterop::NichtXor);

    g.Verfolge(T_::Rechts, true); // to x = 2: the old figure goes first
    ASSERT_EQ(p.rechtecke.size(), 3u);
    EXPECT_EQ(p.rechtecke[1], p.rechtecke[0]);
    EXPECT_EQ(p.rechtecke[2], (Rechteck16{237, 87, 244, 94})); // (10 - 4) * 15
    ASSERT_EQ(p.strecken.size(), 3u);
    EXPECT_EQ(p.strecken[1], p.strecken[0]);

    // A repaint drops the figure from the picture; afterwards it is drawn again,
    // and the status line, which said "Fertig" after the curves, names it again.
    const std::string text = s.status.letzte();
    g.BildVerworfen();
    s.status.ZeigeStatus("Fertig");
    g.BildFertig();
    ASSERT_EQ(p.rechtecke.size(), 4u);
    EXPECT_EQ(p.rechtecke[3], p.rechtecke[2]);
    EXPECT_EQ(s.status.letzte(), text);

    // After a zoom the picture is new: the marker is placed for the new window.
    g.BildVerworfen();
    ASSERT_TRUE(g.Zoome(200, 150, 2, 2)); // -5 .. 5: (2, 4) at column 280, row 30
    g.BildFertig();
    ASSERT_EQ(p.rechtecke.size(), 5u);
    EXPECT_EQ(p.rechtecke[4], (Rechteck16{277, 27, 284, 34}));
    g.ZoomZurueck();
    g.BildVerworfen();
    g.BildFertig();
    ASSERT_EQ(p.rechtecke.size(), 6u);
    EXPECT_EQ(p.rechtecke[5], p.rechtecke[2]);

    // A mouse press ends the tracing and removes the figure once.
    g.LinksGedrueckt({100, 10, false});
    ASSERT_GE(p.rechtecke.size(), 7u);
    EXPECT_EQ(p.rechtecke[6], p.rechtecke[2]);
    EXPECT_FALSE(g.Verfolgung().Aktiv());
}

TEST(Tastatur, NichtMitDemFlaechenwerkzeug) {
    Aufbau s("x^2", "2*x");
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Flaeche);
    const auto zeilen = s.status.zeilen.size();
    EXPECT_FALSE(g.Verfolge(T_::Rechts, false));
    EXPECT_EQ(s.status.zeilen.size(), zeilen);
    EXPECT_TRUE(s.fenster.bildschirm->rechtecke.empty());
}

TEST(Tastatur, TangenteAnFStrichStrichMitDerDrittenAbleitung) {
    Aufbau s("x^4", "4*x^3");
    s.F.f2 = T("12*x^2");
    s.O.plotteF = 0;
    s.O.plotteF2 = 1;
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Tangente);
    g.Verfolge(T_::Rechts, false);
    g.Verfolge(T_::Rechts, true); // x = 2: f´´ = 48, f´´´ = 24 x = 48
    EXPECT_EQ(s.status.letzte(), "Tangente ( x = 2 ) : y = 48 * x  - 48");
}

} // namespace
} // namespace kurvilo::test
