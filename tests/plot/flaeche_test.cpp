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

TEST(Flaeche, NullstellenUndRomberg) {
    Aufbau s("x^2-1", "2*x");
    auto& g = s.Oeffne();
    const auto e = g.NullstellenFlaeche(0.1);
    EXPECT_NEAR(e.untere, -1, 1E-6);
    EXPECT_NEAR(e.obere, 1, 1E-6);
    EXPECT_NEAR(e.Inhalt, 4.0 / 3, 1E-9);
    EXPECT_NEAR(g.Romberg(0, 2), 2, 1E-9); // |x^2-1| over 0..2: 2/3 + 4/3
    // Stepping to the right edge finds no sign change.
    EXPECT_EQ(g.Nullstelle(2, true), 10);
}

TEST(Flaeche, ScharparameterDesWerkzeugs) {
    Aufbau s("x^2-a", "2*x");
    auto& g = s.Oeffne();
    g.SetzeA(4);
    const auto e = g.NullstellenFlaeche(0.1);
    EXPECT_NEAR(e.untere, -2, 1E-6);
    EXPECT_NEAR(e.obere, 2, 1E-6);
    EXPECT_NEAR(e.Inhalt, 32.0 / 3, 1E-9);
}

TEST(Flaeche, FlacheAbleitungScheitert) {
    // f´ is 0 at the zero of x^3: the Newton step is refused.
    Aufbau s("x^3", "0");
    EXPECT_EQ(s.Oeffne().Nullstelle(1, false), undefiniert);
}

} // namespace
} // namespace kurvilo::test
