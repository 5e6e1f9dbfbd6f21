// The second function g in the graph: traced after f, dashed in black and
// solid in its colour, named in the legend, reached by the keys and the
// values tool.
#include "hilfen.h"

#include "plot/kurvenstil.h"

#include <algorithm>
#include <cmath>

namespace kurvilo::test {
namespace {

using T_ = Verfolgungstaste;

TEST(FunktionG, NachFGestricheltUndInDerLegende) {
    Aufbau s("x^2");
    SetzeG(s.F, "x+2", T("x+2"));
    auto& g = s.Oeffne();
    EXPECT_EQ(g.GezeichneteKurven().size(), 2u);
    Aufnahme a;
    g.ZeichneKurven(a.dc, 0, 400);
    // f's trace, then g's in dashes of 6 pixels with gaps of 4.
    const auto texte = s.status.texte();
    const auto f = std::find(texte.begin(), texte.end(), "Zeichne Funktionsgraph");
    const auto gz = std::find(texte.begin(), texte.end(), "Zeichne Funktion g");
    ASSERT_TRUE(f != texte.end() && gz != texte.end());
    EXPECT_LT(f, gz);
    const Protokoll p = a.protokoll();
    // g = x + 2 runs across the window with slope -15/20 rows per column:
    // every piece of it is at most a dash long.
    int stuecke = 0;
    for (const Strecke& l : p.strecken) {
        const double laenge = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (std::abs((l.y2 - l.y1) * 4 + (l.x2 - l.x1) * 3) <= 4 && laenge > 0) {
            ++stuecke;
            EXPECT_LE(laenge, Strich + 1.5);
        }
    }
    EXPECT_GT(stuecke, 30);

    Darstellung d;
    d.legende = true;
    g.SetzeDarstellung(d);
    const auto legende = g.Legende();
    ASSERT_EQ(legende.size(), 2u);
    EXPECT_EQ(legende[1].text, "g");
    EXPECT_TRUE(legende[1].gestrichelt);
    d.farbigeKurven = true;
    g.SetzeDarstellung(d);
    EXPECT_FALSE(g.Legende()[1].gestrichelt) << "in colour g is told apart by its colour";
    EXPECT_EQ(g.Legende()[1].stift.farbe, Kurvenfarben[KurveG]);
}

TEST(FunktionG, TastenUndWertewerkzeugErreichenG) {
    Aufbau s("x^2", "2*x");
    SetzeG(s.F, "x+2", T("x+2"));
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Werte);
    EXPECT_TRUE(g.Verfolge(T_::Rechts, false));
    EXPECT_EQ(s.status.letzte(), "x = 0 ; f(x) = 0");
    EXPECT_TRUE(g.Verfolge(T_::Hoch, false));
    EXPECT_EQ(s.status.letzte(), "x = 0 ; g(x) = 2");
    g.SetzeWerkzeug(Werkzeug::Tangente);
    EXPECT_TRUE(g.Verfolge(T_::Hoch, false));
    EXPECT_TRUE(g.Verfolge(T_::Hoch, false));
    EXPECT_EQ(s.status.letzte(), "Tangente ( x = 0 ) : y = 1 * x  + 2");
    // A click with the values tool shows g beside f.
    g.SetzeWerkzeug(Werkzeug::Werte);
    g.LinksGedrueckt({240, 10, false});
    EXPECT_EQ(s.status.letzte(), "x = 2 ; f(x) = 4 ; g(x) = 4");
}

// With g the area tool takes the intersections around the click as bounds and
// shades between the two curves.
TEST(FunktionG, FlaechenwerkzeugZwischenDenSchnittpunkten) {
    Aufbau s("x^2", "2*x");
    SetzeG(s.F, "x+2", T("x+2"));
    auto& g = s.Oeffne();
    g.SetzeWerkzeug(Werkzeug::Flaeche);
    g.LinksGedrueckt({200, 10, false}); // x = 0
    EXPECT_EQ(s.status.letzte(), "Fl\xE4"
                                 "che zwischen f und g [ -1 ; 2 ] :  4.5");
    // The hatching of column 200 runs from g's row (2) towards f's (0).
    bool spalte = false;
    for (const Strecke& l : s.fenster.bildschirm->strecken)
        spalte = spalte || (l.x1 == 200 && l.x2 == 200 && std::min(l.y1, l.y2) > 110 &&
                            std::max(l.y1, l.y2) <= 150);
    EXPECT_TRUE(spalte);
}

} // namespace
} // namespace kurvilo::test
