#include "term/infix.h"
#include "term/parser.h"
#include "term/vereinfache.h"
#include "term/vereinfache_intern.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvilo {
namespace {

// The simplified tree of a typed term, then ordered.
std::string Geordnet(const std::string& text) {
    const Term t = ParseTerm(text);
    if (!t) return "abgelehnt";
    Term k = KopiereUndVereinfache(t.get());
    Ordne(k, true);
    return InfixText(k.get());
}

TEST(Ordne, Anzeigeform) {
    struct Fall {
        const char* term;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"x-2", "x-2"},
        {"3+x^2", "(x^2)+3"},
        {"3*x^2-2", "(3*(x^2))-2"},
        {"-2*x^3", "0-(2*(x^3))"},
        {"x^(-3)", "x^(0-3)"},
        // the number moves to the front, so the sum sees the coefficient -2
        {"x*(-2)", "0-(2*x)"},
        // equal degrees keep their order
        {"x*a+x", "(x*a)+x"},
        {"x+x*a", "x+(x*a)"},
        {"2*x^(-2)", "2/(x^2)"},
        {"(2*x)/(x^2+1)", "(2*x)/((x^2)+1)"},
        {"1/(1+x)", "1/(x+1)"},
        {"sin(1+x)", "sin(x+1)"},
        {"x^2*(-3)+x*2-5", "((0-(3*(x^2)))+(2*x))-5"},
        // factors 1 stay; only Ableiten removes them afterwards
        {"1-x+x^3", "((x^3)-(1*x))+1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        EXPECT_EQ(Geordnet(f.term), f.erwartet);
    }
}

TEST(Ordne, Grad) {
    struct Fall {
        const char* term;
        double grad;
    };
    const Fall faelle[] = {{"x", 1},     {"x^3", 3}, {"2*x^2*x", 3},   {"sin(x)", 0},
                           {"x^2+1", 0}, {"x/2", 0}, {"a*x^2.5", 2.5}, {"x^(-2)", -2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        Term t = KopiereUndVereinfache(ParseTerm(f.term).get());
        EXPECT_EQ(Grad(t), f.grad);
    }
    // In a product the negative power becomes a quotient; the degree counts its magnitude.
    Term t = KopiereUndVereinfache(ParseTerm("3*x^(-2)").get());
    EXPECT_EQ(Grad(t), 2);
    EXPECT_EQ(InfixText(t.get()), "3/(x^2)");
}

TEST(Ordne, KoeffizientNachVorn) {
    Term t = ParseTerm("(x*sin(x))*4");
    t->Rechts->Wert = -4;
    KoeffizientNachVorn(t.get(), Zahlfaktor(t.get()));
    EXPECT_EQ(InfixText(t.get()), "((-4)*sin(x))*x");
    KoeffizientNachVorn(t.get(), nullptr);
    EXPECT_EQ(InfixText(t.get()), "((-4)*sin(x))*x");
}

TEST(Ordne, SortiereSummeVerschiebtDieGlieder) {
    Term t = KopiereUndVereinfache(ParseTerm("1+x^2+x+x^3").get());
    const Knoten* kubik = t->Rechts.get();
    Term kette = SortiereSumme(t);
    EXPECT_EQ(InfixText(kette.get()), "(((x^3)+(x^2))+x)+1");
    // the terms are moved, not copied
    EXPECT_EQ(kette->Links->Links->Links.get(), kubik);
    EXPECT_EQ(SortiereSumme(t), nullptr);
}

} // namespace
} // namespace kurvilo
