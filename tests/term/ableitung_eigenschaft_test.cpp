// The symbolic derivative against the central difference quotient, for random
// terms over x, a, numbers, the operators and all 22 functions.
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/vereinfache.h"
#include "term/vereinfache_intern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace kurvilo {
namespace {

// One fixed value for the parameter a in every evaluation, so that f and its derivatives belong to
// the same curve.
constexpr double a = 0.7;

// Generates term texts by recursion. All choices draw from zufall_, so the same seed repeats the
// sequence in the next run, and a failing term can be found again.
class Zufallsterm {
public:
    explicit Zufallsterm(unsigned saat) : zufall_(saat) {}

    std::string Neu(int tiefe) {
        // Depth 0 must give a leaf, which ends the recursion; above it a leaf comes in 3 of 10
        // cases, so the terms vary in size.
        if (tiefe == 0 || Wahl(10) < 3) return Blatt();
        const int art = Wahl(10);
        // Out of ten draws, 0 to 3 give a function, 4 and 5 a power, and 6 to 9 an operator.
        if (art < 4) {
            const std::string name(Funktionstabelle[Wahl(AnzahlFunktionen)].Name);
            return name + "(" + Neu(tiefe - 1) + ")";
        }
        if (art < 6) {
            static const char* const exponenten[] = {"2", "3", "0.5", "(-1)", "(-2)", "1.5"};
            // One exponent in three is a random term itself, which also brings x into exponents;
            // the others come from the fixed list.
            const std::string exponent = Wahl(3) == 0 ? Neu(tiefe - 1) : exponenten[Wahl(6)];
            return "(" + Neu(tiefe - 1) + ")^" + exponent;
        }
        static const char operatoren[] = {'+', '-', '*', '/'};
        // The outer brackets keep the grouping when this text becomes an operand of a larger term.
        return "(" + Neu(tiefe - 1) + operatoren[Wahl(4)] + Neu(tiefe - 1) + ")";
    }

private:
    // The distribution includes both of its ends, hence n - 1; the result is a valid index for a
    // table of n entries.
    int Wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

    std::string Blatt() {
        // x fills four of the eleven places, so that few terms are constant. Wahl in the return
        // line must be given the number of entries.
        static const char* const blaetter[] = {"x", "x",   "x",   "x", "a", "2",
                                               "3", "0.5", "1.5", "e", "pi"};
        return blaetter[Wahl(11)];
    }

    std::mt19937 zufall_;
};

// Counts the points really compared, since skipped points would otherwise let the test pass
// unnoticed.
struct Bilanz {
    int verglichen = 0;
};

// f´ at x against the difference quotient of f, where both are defined and the
// quotient is well conditioned: two step widths must agree.
void VergleicheMitDifferenzen(const Knoten& f, const Knoten& d, const std::string& name,
                              Bilanz& bilanz) {
    for (const double x : {-2.3, -0.7, -0.2, 0.35, 0.9, 1.6, 3.1}) {
        // The step grows with |x| but never falls below 1E-4: at x = 3.1 it is 3.1E-4, at x = 0.35
        // it is 1E-4.
        const double h = 1E-4 * std::max(1.0, std::fabs(x));
        double werte[5];
        bool definiert = true;
        for (int i = 0; i < 5; ++i) {
            // The five points run from x - h to x + h in steps of h / 2, and x itself is the
            // middle one.
            werte[i] = Auswerten(f, x + (i - 2) * h / 2, a);
            definiert = definiert && werte[i] < undefiniert && std::fabs(werte[i]) < 1E6;
        }
        const double ableitung = Auswerten(d, x, a);
        if (!definiert || ableitung >= undefiniert) continue;
        const double grob = (werte[4] - werte[0]) / (2 * h);
        const double fein = (werte[3] - werte[1]) / h;
        // grob spans 2h and fein spans h. Where they disagree, as near a pole or a kink, the
        // quotient says little about the slope, and the point is skipped.
        if (std::fabs(grob - fein) > 1E-4 * (1 + std::fabs(fein))) continue;
        ++bilanz.verglichen;
        EXPECT_NEAR(ableitung, fein, 1E-3 * (1 + std::fabs(fein)))
            << name << " at x = " << x << "\n  f  = " << InfixText(&f)
            << "\n  f´ = " << InfixText(&d);
    }
}

TEST(AbleitungEigenschaft, StimmtMitDemDifferenzenquotientenUeberein) {
    Zufallsterm erzeuger(20261222);
    Bilanz erste;
    Bilanz zweite;
    int ausgewertet = 0;
    int begrenzt = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string text = erzeuger.Neu(4);
        SCOPED_TRACE(text);
        const Term f = ParseTerm(text);
        ASSERT_TRUE(f) << text;
        const Term vorher = KopiereTerm(f.get());

        const Term f1 = Ableiten(*f);
        EXPECT_TRUE(GleicherTerm(f.get(), vorher.get())) << "Ableiten changed its argument";
        // The second tree is a temporary that lives until the end of the full expression, so its
        // raw pointer is still valid during the comparison.
        EXPECT_TRUE(GleicherTerm(f1.get(), Ableiten(*f).get())) << "two calls, two trees";
        // A few products of powers grow past the work bound in f´´.
        const Term f2 = f1 ? Ableiten(*f1) : nullptr;
        // f2 is also empty when f1 is, so both may be dereferenced below this check.
        if (!f2) {
            ++begrenzt;
            continue;
        }

        const int vorherVerglichen = erste.verglichen;
        VergleicheMitDifferenzen(*f, *f1, "f´", erste);
        VergleicheMitDifferenzen(*f1, *f2, "f´´", zweite);
        // Counts a term once, however many of its seven points were compared, while verglichen
        // counts points.
        if (erste.verglichen > vorherVerglichen) ++ausgewertet;
    }
    EXPECT_LE(begrenzt, 4);
    // Guards against a generator whose terms are nowhere defined.
    EXPECT_GT(ausgewertet, 200);
    EXPECT_GT(zweite.verglichen, 600);
}

// The simplifier's shortcuts over trees that its walks would leave unchanged
// must give the trees of the walks.
TEST(AbleitungEigenschaft, AbkuerzungGibtDieselbenBaeume) {
    Zufallsterm erzeuger(7);
    for (int i = 0; i < 300; ++i) {
        const std::string text = erzeuger.Neu(4);
        SCOPED_TRACE(text);
        const Term f = ParseTerm(text);
        ASSERT_TRUE(f);
        std::string ergebnis[2];
        for (const bool wortgetreu : {false, true}) {
            // Each pass does the same work under the other setting, and the flag serves as the
            // index: ergebnis[0] is with the shortcuts, ergebnis[1] without.
            kontext.wortgetreu = wortgetreu;
            const Term f1 = Ableiten(*f);
            const Term f2 = f1 ? Ableiten(*f1) : nullptr;
            const Term v = VereinfachteKopie(*f);
            ergebnis[wortgetreu] =
                InfixText(v.get()) + "\n" + InfixText(f1.get()) + "\n" + InfixText(f2.get());
        }
        // The last pass leaves the flag set, and kontext outlives this test, so later
        // simplifications would inherit it.
        kontext.wortgetreu = false;
        EXPECT_EQ(ergebnis[0], ergebnis[1]);
    }
}

} // namespace
} // namespace kurvilo
