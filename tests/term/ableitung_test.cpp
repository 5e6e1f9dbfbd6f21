#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/vereinfache.h"
#include "term/vereinfache_intern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kurvilo {
namespace {

Term Parse(const std::string& text) {
    Term t = ParseTerm(text);
    EXPECT_TRUE(t) << text;
    return t;
}

TEST(Ableiten, ListeDerErstenUndZweitenAbleitungen) {
    struct Fall {
        const char* f;
        const char* f1;
        const char* f2; // nullptr: not listed
    };
    const Fall faelle[] = {
        {"5", "0", "0"},
        {"x", "1", "0"},
        {"x^3-2*x", "(3*(x^2))-2", "6*x"},
        {"a*x^2", "(2*x)*a", "2*a"},
        {"1/x", "0-(1/(x^2))", "2/(x^3)"},
        {"x/(x+1)", "1/((x+1)^2)", "0-(2/((x+1)^3))"},
        // quotient rule with the number exponent: the common factor is cancelled
        {"x^2/(x+1)^2", "(2*x)/((x+1)^3)", nullptr},
        {"e^x", "e^x", "e^x"},
        {"sin(x)^2", "(2*cos(x))*sin(x)", nullptr},
        {"ln(x^2+1)", "(2*x)/((x^2)+1)", nullptr},
        {"sqrt(x)", "0.5/sqrt(x)", nullptr},
        {"abs(x)", "sign(x)", "0"},
        {"sign(x)", "0", "0"},
        // the reciprocal 2^(-1) is folded to a number
        {"x/2", "0.5", "0"},
        // the summary says powers of sums are multiplied out; here they are
        {"(x+1)^3", "((3*(x^2))+(6*x))+3", "(6*x)+6"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const Term f = Parse(fall.f);
        const Term f1 = Ableiten(*f);
        ASSERT_TRUE(f1);
        EXPECT_EQ(InfixText(f1.get()), fall.f1);
        if (!fall.f2) continue;
        const Term f2 = Ableiten(*f1);
        ASSERT_TRUE(f2);
        EXPECT_EQ(InfixText(f2.get()), fall.f2);
    }
}

// Rules that, followed literally, give wrong derivatives. Each row checks f´ or
// f´´ against the derivative known in closed form.
TEST(Ableiten, RichtigeWerteWoDieRegelnFalschRechneten) {
    struct Fall {
        const char* f;
        int ordnung;
        std::function<double(double)> soll;
    };
    const Fall faelle[] = {
        // 1/2 - 1/3 became 0 when denominators counted as coefficients
        {"(1/2-1/3)*x", 1, [](double) { return 1.0 / 6; }},
        {"x/(1/2+1/3)", 1, [](double) { return 1.2; }},
        // (x^2)^0.5 was merged to x
        {"sqrt(x^2)", 1, [](double x) { return x > 0 ? 1.0 : -1.0; }},
        // sqrt(x) and sqrt(x)*sqrt(x) counted as like terms
        {"(1/(3+sqrt(x)))^2", 1,
         [](double x) { return -1 / (std::sqrt(x) * std::pow(3 + std::sqrt(x), 3)); }},
        {"(1+sqrt(x))*sqrt(x)", 1, [](double x) { return 1 + 0.5 / std::sqrt(x); }},
        // ln(x) counted as part of ln(2*x) inside a product
        {"ln(x)*ln(2*x)+ln(2)*ln(2*x)", 2,
         [](double x) { return (2 - 2 * std::log(2 * x)) / (x * x); }},
        // the base x+1 counted as like the base (x+1)+(x+1)/(x+1); f = (x+2)/(2x+3)
        {"1/(1+1/(1+1/(1+x)))", 2, [](double x) { return 4 / std::pow(2 * x + 3, 3); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const Term f = Parse(fall.f);
        Term d = Ableiten(*f);
        ASSERT_TRUE(d);
        if (fall.ordnung == 2) d = Ableiten(*d);
        ASSERT_TRUE(d);
        for (const double x : {0.3, 1.7, 4.0, -0.6, -2.2}) {
            const double soll = fall.soll(x);
            if (!std::isfinite(soll)) continue;
            if (Auswerten(*f, x, 0) >= undefiniert) continue;
            EXPECT_NEAR(Auswerten(*d, x, 0), soll, 1E-9 * (1 + std::fabs(soll)))
                << "x = " << x << ", " << InfixText(d.get());
        }
    }
}

TEST(Einsetzen, SetztVereinfachteKopienEin) {
    const Term zwei_x = Parse("2*x");
    EXPECT_EQ(InfixText(Einsetzen("1/sqrt(1-x^2)", *zwei_x).get()), "1/((1+((-4)*(x^2)))^0.5)");
    EXPECT_EQ(InfixText(Einsetzen("x^(-1)", *Parse("sin(x)")).get()), "sin(x)^(-1)");
    EXPECT_EQ(InfixText(Einsetzen("ln(x)", *Parse("e")).get()), "1");
    EXPECT_EQ(InfixText(Einsetzen("x+1", *Parse("2")).get()), "3");
    EXPECT_EQ(InfixText(zwei_x.get()), "2*x");
}

TEST(Produktglied, Varianten) {
    const Term quadrat = Parse("x^2");
    const Term kubik = Parse("(x+1)^3");
    // 1: the power's base alone, d(x^2)*(x+1)
    EXPECT_EQ(InfixText(Produktglied(*quadrat, *kubik, Produktvariante::BasisStattPotenz).get()),
              "((x^2)*2)+(2*x)");
    // 2: (d(x+1)*3)*x^2
    EXPECT_EQ(InfixText(Produktglied(*kubik, *quadrat, Produktvariante::OhnePotenzfaktor).get()),
              "3*(x^2)");
    // 0: the whole power, multiplied out as far as the rules go
    EXPECT_EQ(InfixText(Produktglied(*quadrat, *kubik, Produktvariante::Voll).get()),
              "((((x^4)*2)+(4*(x^3)))+((x^2)*2))+(((x+1)^2)*(2*x))");
}

TEST(Ableiten, LaesstDasArgumentUnveraendert) {
    for (const char* text : {"x^2/(x+1)^2", "sin(x-a)^3*ln(x)", "x^x", "-x/(2-sqrt(x))"}) {
        SCOPED_TRACE(text);
        const Term f = Parse(text);
        const Term vorher = KopiereTerm(f.get());
        const Term d1 = Ableiten(*f);
        const Term d2 = Ableiten(*f);
        ASSERT_TRUE(d1);
        EXPECT_TRUE(GleicherTerm(f.get(), vorher.get()));
        EXPECT_TRUE(GleicherTerm(d1.get(), d2.get()));
    }
}

// A term of at most 255 characters must not freeze the program: past the work
// bound the derivative is nullptr.
TEST(Ableiten, Arbeitsgrenze) {
    std::string turm = "x";
    while (turm.size() + 2 <= 255)
        turm += "^x";
    std::string sinus = "x";
    for (int i = 0; i < 50; ++i)
        sinus = "sin(" + sinus + ")";
    std::string produkt;
    for (int i = 1; i <= 20; ++i)
        produkt += "(x+" + std::to_string(i) + ")";
    std::string quotient = "x";
    while (quotient.size() + 2 <= 255)
        quotient += "/x";
    std::string klammern = "x";
    for (int i = 0; i < 100; ++i)
        klammern = "(" + klammern + ")";
    std::string schachtelung = "x";
    for (int i = 0; i < 32; ++i)
        schachtelung = "sin(" + schachtelung + ")";

    struct Fall {
        std::string f;
        bool f1, f2; // expected within the bound
    };
    const Fall faelle[] = {
        {turm, false, false},
        {"x^x^x^x^x^x", true, true},
        {"x^x^x^x^x^x^x^x^x^x", true, true},
        {schachtelung, true, true},
        {"1/(1+1/(1+1/(1+x)))", true, true},
        {sinus, true, false},
        {produkt, true, true},
        {quotient, true, true},
        {klammern, true, true},
        {"((((x+1)^4+1)^4+1)^4+1)^4", false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const Term f = Parse(fall.f);
        const Term f1 = Ableiten(*f);
        EXPECT_EQ(f1 != nullptr, fall.f1);
        if (!f1) continue;
        EXPECT_EQ(Ableiten(*f1) != nullptr, fall.f2);
    }
    // The bound leaves no state behind: the next derivative works as usual.
    EXPECT_EQ(InfixText(Ableiten(*Parse("x^3-2*x")).get()), "(3*(x^2))-2");
}

// Deeper trees than any typed term: the rules stop at their depth limit
// instead of running off the stack.
TEST(Ableiten, TiefeGrenze) {
    Term kette = NeuerKnoten(Knotenart::X);
    for (int i = 0; i < 20000; ++i) {
        Term summe = NeuerKnoten(Knotenart::Minus);
        summe->Links = std::move(kette);
        summe->Rechts = NeuerKnoten(Knotenart::X);
        kette = std::move(summe);
    }
    EXPECT_EQ(Ableiten(*kette), nullptr);
    Vereinfache(kette);
    ASSERT_TRUE(kette);
    // Taken apart from the top, so that the test's own clean-up stays flat.
    while (kette) {
        Term rest = std::move(kette->Links);
        kette = std::move(rest);
    }
}

TEST(Ableiten, InnereGrenzeGewaehrtHoechstensDenRest) {
    const Term f = Parse("sin(x)^2/(x+1)");
    {
        const Arbeitsgrenze grenze(1000);
        EXPECT_EQ(Ableiten(*f), nullptr);
    }
    const Arbeitsgrenze grenze;
    EXPECT_TRUE(Ableiten(*f));
    EXPECT_GT(grenze.Verbraucht(), 1000);
    EXPECT_FALSE(grenze.Erschoepft());
}

} // namespace
} // namespace kurvilo
