#include "hilfen.h"
#include "term/auswerten.h"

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
    // f´ is 0 at the zero of x^3: the Newton step is refused.
    EXPECT_EQ(
        Nullstelle([](double x) { return x * x * x; }, [](double) { return 0.0; }, r, 1, false),
        undefiniert);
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
