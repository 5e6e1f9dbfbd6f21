// The area between f and g: bounds, total and parts against integrals worked
// out by hand, and the status line's text.
#include "plot/zwischenflaeche.h"

#include "term/parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kurvilo {
namespace {

class Stumm final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

Zwischenflaeche Berechne(const char* f, const char* g, double A, double B, double a = 0,
                         Koordinaten k = {}) {
    const Term tf = ParseTerm(f), tg = ParseTerm(g);
    Stumm status;
    KeinAbbruch nie;
    return BerechneZwischenflaeche(*tf, *tg, k, 6, a, A, B, status, nie);
}

TEST(Zwischenflaeche, IntegraleVonHand) {
    const double w2 = std::sqrt(2.0);
    struct Fall {
        const char* name;
        const char* f;
        const char* g;
        double A, B, a;
        Koordinaten k;
        double untere, obere; // the bounds to the search's rounding of x
        std::vector<double> teile;
    };
    const Koordinaten standard{};
    const Koordinaten zweiPerioden{0, 4 * M_PI, 2, -2, 1, 1};
    const Fall faelle[] = {
        // 8 - 2x^2 between -2 and 2.
        {"two parabolas, tool", "x^2", "8-x^2", 0, 0, 0, standard, -2, 2, {64.0 / 3}},
        // x^3 - x changes sign at -1, 0, 1: parts of both signs add up.
        {"line and cubic", "x^3", "x", -2, 2, 0, standard, -2, 2, {2.25, 0.25, 0.25, 2.25}},
        {"line and cubic, tool", "x^3", "x", 0.5, 0.5, 0, standard, 0, 1, {0.25}},
        // x^2/2 + 2x - e^x between the roots -1.8414057 and 1.1461932.
        {"e^x and x+2, tool", "e^x", "x+2", 0, 0, 0, standard, -1.841, 1.146, {1.9490909}},
        // sqrt(2) - 1, then 2 sqrt(2) per half period, then sqrt(2) + 1.
        {"sin and cos, two periods", "sin(x)", "cos(x)", 0, 4 * M_PI, 0, zweiPerioden, 0, 4 * M_PI,
         {w2 - 1, 2 * w2, 2 * w2, 2 * w2, w2 + 1}},
        // (x - 1)^2, split once at the point of contact.
        {"tangent touching a parabola", "x^2", "2*x-1", 0, 2, 0, standard, 0, 2, {1.0 / 3, 1.0 / 3}},
        {"f = g everywhere", "x^2", "x*x", -1, 1, 0, standard, -1, 1, {0}},
        // a = 2: 1 - 2x^2 between ±1/sqrt(2).
        {"family member, tool", "a*x^2", "1", 0, 0, 2, standard, -0.707, 0.707, {2 * w2 / 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zwischenflaeche e = Berechne(f.f, f.g, f.A, f.B, f.a, f.k);
        EXPECT_NEAR(e.untere, f.untere, 1E-9);
        EXPECT_NEAR(e.obere, f.obere, 1E-9);
        ASSERT_EQ(e.teile.size(), f.teile.size());
        double summe = 0;
        for (std::size_t i = 0; i < f.teile.size(); ++i) {
            // The bounds are the search's rounded points; d is 0 there, so a part
            // is off by the square of the rounding only.
            EXPECT_NEAR(e.teile[i], f.teile[i], 1E-5) << i;
            summe += e.teile[i];
        }
        EXPECT_DOUBLE_EQ(e.Inhalt, summe);
    }
}

TEST(Zwischenflaeche, PolUndSprungLassenSieUnbestimmt) {
    struct Fall {
        const char* name;
        const char* f;
        const char* g;
        double A, B;
    };
    const Fall faelle[] = {
        {"g with a pole inside", "x", "1/x", -2, 2},
        {"the tool between intersections around a pole", "x", "1/x", 0.5, 0.5},
        // sign is 0 at 0, where it meets x^2: an intersection, and a jump.
        {"jump at an intersection", "x^2", "sign(x)", -1, 1},
        // d changes sign by a jump only: no intersection, but no area either.
        {"jump between intersections", "x^2", "sign(x-0.3)+0.5", -1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zwischenflaeche e = Berechne(f.f, f.g, f.A, f.B);
        EXPECT_EQ(e.Inhalt, undefiniert);
        EXPECT_EQ(Zwischenflaechentext(e, 0.05), "Fl\xE4"
                                                  "che konnte nicht berechnet werden.");
    }
}

TEST(Zwischenflaeche, StatuszeileMitIhrenTeilen) {
    EXPECT_EQ(Zwischenflaechentext(Berechne("x^2", "x+2", -1, 3), 0.05),
              "Fl\xE4"
              "che zwischen f und g [ -1 ; 3 ] :  6.333 = 4.5 + 1.833");
    EXPECT_EQ(Zwischenflaechentext(Berechne("x^2", "x+2", 0, 0), 0.05),
              "Fl\xE4"
              "che zwischen f und g [ -1 ; 2 ] :  4.5");
    // Parts that do not fit in 80 characters give way to "...".
    const std::string lang = Zwischenflaechentext(
        Berechne("sin(x)", "cos(x)", 0, 4 * M_PI, 0, {0, 4 * M_PI, 2, -2, 1, 1}), 4 * M_PI / 600);
    EXPECT_EQ(lang, "Fl\xE4"
                    "che zwischen f und g [ 0 ; 12.5664 ] :  11.3137 = 0.4142 + 2.8284 + ...");
    EXPECT_LE(lang.size(), 80u);
}

} // namespace
} // namespace kurvilo
