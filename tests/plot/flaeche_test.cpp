#include "hilfen.h"
#include "term/auswerten.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kurvilo::test {
namespace {

const std::string NichtBerechnet = "Fl\xE4"
                                   "che konnte nicht berechnet werden.";

TEST(Flaeche, TexteFuerBeideWege) {
    struct Fall {
        const char *name, *f, *f1;
        double A, B;
        std::string text;
    } faelle[] = {
        {"Nullstellen von x^2-1", "x^2-1", "2*x", 0.1, 0.1,
         "Fl\xE4"
         "che [ -1 ; 1 ] :  1.333"},
        {"x^2+1 ohne Vorzeichenwechsel", "x^2+1", "2*x", 0, 0,
         "Fl\xE4"
         "che [ -10 ; 10 ] :  686.667"},
        {"Betrag von x", "x", "1", -1, 1,
         "Fl\xE4"
         "che [ -1 ; 1 ] :  1"},
        // Newton fails on the flat zero 0; halving the bracket finds it.
        {"flacher Nullpunkt von x^5", "x^5", "5*x^4", 0.3, 0.3,
         "Fl\xE4"
         "che [ 0 ; 10 ] :  166666.667"},
        {"f = 0", "0", "0", 2, 2, NichtBerechnet},
        {"f = 0 zwischen Grenzen", "0", "0", -1, 1, NichtBerechnet},
        {"ln undefiniert an der Grenze", "ln(x)", "1/x", -1, 1, NichtBerechnet},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s(f.f, f.f1);
        s.Oeffne().Flaeche(f.A, f.B);
        const std::vector<std::string> erwartet = {"Berechne Fl\xE4"
                                                   "che",
                                                   f.text};
        EXPECT_EQ(s.status.texte(), erwartet);
        EXPECT_EQ(s.fenster.ausstehend, 1); // a pending paint runs before the result
    }
}

// The integral dialog's text adds the signed integral, rounded as the area is.
TEST(Flaeche, IntegralNebenDerFlaeche) {
    struct Fall {
        const char *name, *f, *f1;
        double A, B;
        std::string text;
    } faelle[] = {
        // The area counts the part below the axis positively, the integral negatively.
        {"e^x+x", "e^x+x", "e^x+1", -1, 1,
         "Fl\xE4"
         "che [ -1 ; 1 ] :  2.6302   Integral:  2.3504"},
        {"x: Fläche 1, Integral 0", "x", "1", -1, 1,
         "Fl\xE4"
         "che [ -1 ; 1 ] :  1   Integral:  0"},
        {"ganz unter der Achse", "x^2-4", "2*x", -1, 1,
         "Fl\xE4"
         "che [ -1 ; 1 ] :  7.3333   Integral:  -7.3333"},
        {"nicht berechnet", "ln(x)", "1/x", -1, 1, NichtBerechnet},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s(f.f, f.f1);
        s.Oeffne(640, 341).Flaeche(f.A, f.B, true);
        EXPECT_EQ(s.status.letzte(), f.text);
    }
}

// What the area tool and the dialog computed is hatched in grey from the x
// axis to the curve, every other column between the bounds, on the window's
// surface outside a paint, so that the next paint removes it.
TEST(Flaeche, SchattiertBisZumNaechstenZeichnen) {
    Aufbau s("x^2-1", "2*x");
    auto& g = s.Oeffne();
    g.Flaeche(0.1, 0.1);
    const auto& linien = s.fenster.bildschirm->strecken;
    ASSERT_GE(linien.size(), 15u);
    for (const Strecke& l : linien) {
        SCOPED_TRACE(::testing::PrintToString(l));
        EXPECT_EQ(l.farbe, Hellgrau);
        EXPECT_EQ(l.op, Rasterop::Kopieren);
        EXPECT_EQ(l.x1, l.x2);
        EXPECT_EQ(l.x1 % 2, 0);
        EXPECT_GE(l.x1, 180); // the zeros -1 and 1
        EXPECT_LE(l.x1, 220);
        const double x = l.x1 / 20.0 - 10;
        EXPECT_EQ(l.y1, 151); // below the axis row 150, down to the curve
        EXPECT_EQ(l.y2, std::lround((10 - (x * x - 1)) * 15));
    }
    // A second area first has the picture drawn afresh, so that only it is
    // shaded; after a paint no new paint is needed.
    EXPECT_EQ(s.fenster.neuZeichnen, 0);
    g.Flaeche(-1, 1, true);
    EXPECT_EQ(s.fenster.neuZeichnen, 1);
    EXPECT_EQ(s.fenster.ausstehend, 2);
    g.BildVerworfen();
    g.Flaeche(-1, 1, true);
    EXPECT_EQ(s.fenster.neuZeichnen, 1);

    // Nothing where no area was computed.
    Aufbau nichts("0", "0");
    nichts.Oeffne().Flaeche(-1, 1, true);
    EXPECT_TRUE(nichts.fenster.bildschirm->strecken.empty());
}

// The free functions on plain callbacks: the zeros of x^2 - 1 around 0.1 on
// the default window (0.05 per column, steps of 6 columns).
TEST(Flaeche, NullstellenUndRomberg) {
    const Kurvenwert f = [](double x) { return x * x - 1; };
    const Kurvenwert f1 = [](double x) { return 2 * x; };
    const Flaechenraster r;
    const auto e = NullstellenFlaeche(f, f1, r, 0.1);
    EXPECT_NEAR(e.untere, -1, 1E-6);
    EXPECT_NEAR(e.obere, 1, 1E-6);
    EXPECT_NEAR(e.Inhalt, 4.0 / 3, 1E-9);
    EXPECT_NEAR(Romberg(f, 0, 2), 2, 1E-9); // |x^2-1| over 0..2: 2/3 + 4/3
    // Stepping to the right edge finds no sign change.
    EXPECT_EQ(Nullstelle(f, f1, r, 2, true), 10);
}

// A term's values as the window passes them, for a hand-written derivative.
Kurvenwert Werte(const char* term) {
    return [t = std::shared_ptr<const Knoten>(T(term))](double x) { return Auswerten(*t, x, 0); };
}

// Where Newton gives up inside a bracket, halving finds the zero; a bracket
// around a pole or a jump holds none.
TEST(Flaeche, NullstellenWoNewtonAufgibt) {
    const double w = std::sqrt(std::numbers::pi / 2);
    const auto stamm = [w](double x) { // of (0.5x^2-0.25x-9)e^(-x^2/2)
        const double e = std::exp(-x * x / 2), g = w * std::erf(x / std::sqrt(2.0));
        return 0.5 * (g - x * e) + 0.25 * e - 9 * g;
    };
    struct Fall {
        const char *name, *f, *f1;
        double Zeichengenauigkeit, X;
        double untere, obere, Inhalt; // undefiniert: not computable
    } faelle[] = {
        // Newton steps leave the wide brackets of 20 columns.
        {"Newton leaves the bracket", "(0.5*x^2-0.25*x-9)*e^(-0.5*x^2)",
         "(-0.5*x^3+0.25*x^2+10*x-0.25)*e^(-0.5*x^2)", 20, 1.811, -4, 4.5, stamm(-4) - stamm(4.5)},
        {"flat f´ at the zero", "x^5", "5*x^4", 6, 0.3, 0, 10, 1E6 / 6},
        {"f´ 0 everywhere", "x^3", "0", 6, 1, 0, 10, 2500},
        {"Newton at home", "x^2-1", "2*x", 6, 0.1, -1, 1, 4.0 / 3},
        {"pole between the sides", "1/x", "-1/x^2", 6, 1, undefiniert, 10, undefiniert},
        {"jump between the sides", "x/abs(x)", "0", 6, 1, undefiniert, 10, undefiniert},
        {"odd pole off the grid", "1/(x-0.3)^3", "-3/(x-0.3)^4", 20, 1.7, undefiniert, 10,
         undefiniert},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Flaechenraster r;
        r.Zeichengenauigkeit = fall.Zeichengenauigkeit;
        const auto e = NullstellenFlaeche(Werte(fall.f), Werte(fall.f1), r, fall.X);
        const auto gleich = [](double ist, double soll, double genau) {
            if (soll == undefiniert)
                EXPECT_EQ(ist, undefiniert);
            else
                EXPECT_NEAR(ist, soll, genau);
        };
        // The zeros to the accuracy of the Newton steps, 0.00001 of a column.
        gleich(e.untere, fall.untere, 5E-7);
        gleich(e.obere, fall.obere, 5E-7);
        gleich(e.Inhalt, fall.Inhalt, std::fabs(fall.Inhalt) * 1E-6);
    }
}

// The window hands the tools' a and its own grid to the free functions.
TEST(Flaeche, ScharparameterUndRasterDesFensters) {
    Aufbau s("x^2-a", "2*x");
    auto& g = s.Oeffne();
    g.SetzeA(4);
    const auto e = NullstellenFlaeche(g.Kurve(0), g.Kurve(1), g.Raster(), 0.1);
    EXPECT_NEAR(e.untere, -2, 1E-6);
    EXPECT_NEAR(e.obere, 2, 1E-6);
    EXPECT_NEAR(e.Inhalt, 32.0 / 3, 1E-9);
    const Flaechenraster r = g.Raster();
    EXPECT_EQ(r.xProPixel, 0.05);
    EXPECT_EQ(r.PixelProY, 15);
}

} // namespace
} // namespace kurvilo::test
