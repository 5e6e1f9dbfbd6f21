#include "term/auswerten.h"
#include "term/rechenregeln.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/vereinfache.h"
#include "term/vereinfache_intern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kurvilo {
namespace {

std::string Vereinfacht(const std::string& text) {
    const Term t = ParseTerm(text);
    if (!t) return "abgelehnt";
    const Term k = KopiereUndVereinfache(t.get());
    return InfixText(k.get());
}

struct Fall {
    const char* term;
    const char* erwartet;
};

void PruefeTabelle(std::initializer_list<Fall> faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        EXPECT_EQ(Vereinfacht(f.term), f.erwartet);
    }
}

TEST(Vereinfache, SammeltGleichartigeGlieder) {
    PruefeTabelle({
        {"x+x", "2*x"},
        {"2*x+3*x", "5*x"},
        {"x^2+3*x-x^2", "3*x"},
        {"2*x+3+x+4", "(3*x)+7"},
        {"x-x", "0"},
        // Coefficients that add up to 1 keep their factor; only EntferneEinsen drops it.
        {"2*x-x", "1*x"},
        // Arguments and bases whose atoms all occur in the other's are no like
        // parts unless they have as many atoms.
        {"sin(x+1)+sin((x+1)+(x+1)/(x+1))", "sin(x+1)+sin((x+1)+((x+1)/(x+1)))"},
        {"(x+1)^a+((x+1)+(x+1)/(x+1))^a", "((x+1)^a)+(((x+1)+((x+1)/(x+1)))^a)"},
    });
}

// Exponents of equal bases are added, and a bare x counts as x^1: x*x^(-1) has exponent 1-1 = 0
// and becomes 1.
TEST(Vereinfache, VerschmilztGleicheBasen) {
    PruefeTabelle({
        {"x*x", "x^2"},
        {"x^2*x^3", "x^5"},
        {"2*x*x", "2*(x^2)"},
        {"x^a*x^a", "x^(2*a)"},
        {"x*x^(-1)", "1"},
        {"e^x*e^x", "e^(2*x)"},
    });
}

// Fractions are reduced by the common divisor of their numbers, as 4/6 by 2 to 2/3. Equal factors
// that are not numbers stay, as in x/x, and so do factors and divisors of 1.
TEST(Vereinfache, RechnetMitZahlen) {
    PruefeTabelle({
        {"2*3", "6"},
        {"2+3", "5"},
        // Potenz(2, 3) is 7.999999999999998; Glaette makes it 8.
        {"2^3", "8"},
        {"2^20", "2^20"},
        {"10^(-5)", "10^(-5)"},
        {"2/4", "1/2"},
        {"4/6", "2/3"},
        {"(4*x)/(6*a)", "(2*x)/(3*a)"},
        {"x/x", "x/x"},
        {"x/1", "x/1"},
        {"1*x", "1*x"},
    });
}

TEST(Vereinfache, MultipliziertSummenAus) {
    PruefeTabelle({
        {"(x+1)^2", "((x^2)+(2*x))+1"},
        {"(x+1)*(x-1)", "(x^2)+(-1)"},
        {"x*(x+1)", "(x^2)+x"},
        {"(x+1)^5", "(x+1)^5"},
        {"(x+1)^2.5", "(x+1)^2.5"},
        // A power made by merging factors is not simplified again, so a square
        // of the sum stays inside the expanded cube.
        {"(x+1)^3", "(((x^3)+(2*(x^2)))+x)+((x+1)^2)"},
    });
}

TEST(Vereinfache, Potenzen) {
    PruefeTabelle({
        {"(2*x)^3", "8*(x^3)"},
        {"(x^2)^3", "x^6"},
        {"(x^0.5)^2", "x"},
        {"(-2*x)^0.5", "((-2)*x)^0.5"},
        // (x^2)^0.5 is |x|: merging the exponents would give x.
        {"(x^2)^0.5", "(x^2)^0.5"},
        {"(x^(-2))^0.5", "(x^(-2))^0.5"},
        {"(x^3)^0.5", "x^1.5"},
        {"(e^x)^0.5", "e^(0.5*x)"},
    });
}

// A difference becomes a sum with a negative number or a factor -1.
TEST(Vereinfache, Vorzeichen) {
    PruefeTabelle({
        {"x-2", "x+(-2)"},
        {"2-x", "2+((-1)*x)"},
        {"x-(-2)", "x+2"},
    });
}

TEST(Vereinfache, NullUndEins) {
    PruefeTabelle({
        {"0*x", "0"},
        {"x*0", "0"},
        {"0/x", "0"},
        {"0^x", "0"},
        {"x^0", "1"},
        {"1^x", "1"},
        {"x^1", "x"},
        {"x+0", "x"},
        {"0+x", "x"},
    });
}

// ln(e*x) is split because ln(e) becomes 1, while ln(x*2) stays whole. Fractions are joined only
// over equal denominators.
TEST(Vereinfache, Funktionen) {
    PruefeTabelle({
        {"sqrt(x)", "x^0.5"},
        {"ln(e)", "1"},
        {"ln(1)", "0"},
        {"ln(x^2)", "ln(x)*2"},
        {"ln(e*x)", "1+ln(x)"},
        {"ln(x/e)", "ln(x)+(-1)"},
        {"ln(x*2)", "ln(x*2)"},
        {"1/x+2/x", "(1+2)/x"},
        {"1/sin(x)+1/tan(x)", "(1/sin(x))+(1/tan(x))"},
    });
}

// Rules that, followed literally, change the value of a term.
TEST(Vereinfache, BehaeltDenWert) {
    struct Wertfall {
        const char* term;
        const char* erwartet;
    };
    const Wertfall faelle[] = {
        // Denominators are no coefficients: 1/2 + 1/3 is not 2/2.
        {"1/2+1/3", "(1/2)+(1/3)"},
        {"1/2-1/3", "(1/2)+((-1)/3)"},
        // ln(x) does not occur in ln(2*x) just because both stand in products.
        {"ln(x)*ln(2*x)+ln(2)*ln(2*x)", "(ln(x)*ln(2*x))+(ln(2)*ln(2*x))"},
        // sqrt(x) and sqrt(x)*sqrt(x) have different numbers of atoms.
        {"(1+sqrt(x))*sqrt(x)", "sqrt(x)+(sqrt(x)*sqrt(x))"},
        {"(x^2)^0.5", "(x^2)^0.5"},
    };
    for (const Wertfall& f : faelle) {
        SCOPED_TRACE(f.term);
        const Term t = ParseTerm(f.term);
        ASSERT_TRUE(t);
        const Term k = KopiereUndVereinfache(t.get());
        EXPECT_EQ(InfixText(k.get()), f.erwartet);
        for (const double x : {-2.5, -0.3, 0.7, 1.9}) {
            const double soll = Auswerten(*t, x, 0.5);
            if (soll >= undefiniert) continue;
            EXPECT_NEAR(Auswerten(*k, x, 0.5), soll, 1E-9 * (1 + std::fabs(soll))) << "x = " << x;
        }
    }
}

TEST(Vereinfache, LaesstKeineSubtraktionUndGanzePotenz) {
    for (const char* text : {"x^2-2*x^3", "(x-1)^2-(x-2)^6", "sin(x-1)^2/(2-x)^3"}) {
        SCOPED_TRACE(text);
        const Term k = KopiereUndVereinfache(ParseTerm(text).get());
        const std::string infix = InfixText(k.get());
        // Negative numbers print in parentheses; a subtraction would be ")-" or "x-".
        EXPECT_EQ(infix.find(")-"), std::string::npos) << infix;
        EXPECT_EQ(infix.find("x-"), std::string::npos) << infix;
        std::vector<const Knoten*> offen{k.get()};
        while (!offen.empty()) {
            const Knoten* n = offen.back();
            offen.pop_back();
            if (!n) continue;
            EXPECT_NE(n->Art, Knotenart::Minus);
            EXPECT_NE(n->Art, Knotenart::GanzHoch);
            offen.push_back(n->Links.get());
            offen.push_back(n->Rechts.get());
        }
    }
}

TEST(Glaette, EntferntRauschenDerLetztenStelle) {
    EXPECT_EQ(Glaette(2.0000000001), 2.0);
    EXPECT_EQ(Glaette(Potenz(2, 3)), 8.0);
    // Smoothing is not symmetric: 1E-10 above 2 is dropped, but 1E-10 below 2 is kept.
    EXPECT_EQ(Glaette(1.9999999999), 1.9999999999);
    EXPECT_EQ(Glaette(3.1415926536), 3.1415926536);
    EXPECT_EQ(Glaette(0.1 + 0.2), 0.3);
    EXPECT_EQ(Glaette(-2.0000000001), -2.0);
    EXPECT_EQ(Glaette(0), 0.0);
    EXPECT_EQ(Glaette(1E25), 1E25);
}

TEST(Zahlhilfen, GgtGanzKleinerExponent) {
    EXPECT_EQ(ggT(12, 18), 6);
    EXPECT_EQ(ggT(7, 5), 1);
    // Zero or a negative argument gives 0, which a caller must not divide by.
    EXPECT_EQ(ggT(0, 5), 0);
    EXPECT_EQ(ggT(-4, 6), 0);

    Term n = NeueZahl(2.0000000001);
    EXPECT_TRUE(GlaetteUndIstGanz(n.get()));
    EXPECT_EQ(n->Wert, 2.0); // the node keeps the smoothed value
    // The call above wrote to the node, so the next case sets a fresh value.
    n->Wert = 2.5;
    EXPECT_FALSE(GlaetteUndIstGanz(n.get()));
    EXPECT_FALSE(GlaetteUndIstGanz(nullptr));

    for (const double v : {0.0, 1.0, 4.0})
        EXPECT_TRUE(KleinerExponent(NeueZahl(v).get())) << v;
    for (const double v : {-1.0, 5.0, 2.5})
        EXPECT_FALSE(KleinerExponent(NeueZahl(v).get())) << v;
    // A node that is not a number is no small exponent either.
    EXPECT_FALSE(KleinerExponent(NeuerKnoten(Knotenart::X).get()));
}

TEST(Vereinfache, GrosseKoeffizientenWerdenNichtGekuerzt) {
    // Beyond 32 bits the coefficients are left as they are instead of overflowing.
    EXPECT_EQ(Vereinfacht("(6000000000*x)/(4000000000*a)"), "(6000000000*x)/(4000000000*a)");
    // The same ratio with small numbers is reduced: the common divisor 20 turns 60 and 40 into 3
    // and 2.
    EXPECT_EQ(Vereinfacht("(60*x)/(40*a)"), "(3*x)/(2*a)");
}

TEST(VereinfachteKopie, BrichtUeberDerArbeitsgrenzeAb) {
    // Each level multiplies out a polynomial of four times the degree.
    const Term t = ParseTerm("(((((x+1)^4+1)^4+1)^4+1)^4+1)^4");
    ASSERT_TRUE(t);
    EXPECT_EQ(VereinfachteKopie(*t), nullptr);

    // A small term must still succeed after the aborted one, so no spent work may carry over
    // between calls.
    const Term klein = VereinfachteKopie(*ParseTerm("(x+1)*(x-1)"));
    ASSERT_TRUE(klein);
    EXPECT_EQ(InfixText(klein.get()), "(x^2)+(-1)");
}

} // namespace
} // namespace kurvilo
