/*
 * Checks the structure of term trees: the function table in step with its letters and names, deep
 * copying and deletion, the search for a, and the first number among the factors. Trees come from
 * ParseTerm and are compared through the text that Struktur makes of them. A Term owns the nodes
 * below it, so raw node pointers taken from a tree hold only while that Term lives.
 */
#include "struktur.h"
#include "term/auswerten.h"
#include "term/knoten.h"
#include "term/parser.h"
#include "term/vereinfache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kurvilo {
namespace {

using test::Struktur;

void SammleKnoten(const Knoten* t, std::vector<const Knoten*>& alle) {
    if (!t) return;
    alle.push_back(t);
    SammleKnoten(t->Links.get(), alle);
    SammleKnoten(t->Rechts.get(), alle);
}

TEST(Funktionstabelle, CodesUndNamenInDerReihenfolgeDerTabelle) {
    const char* namen[] = {"ABS",     "LB",      "LG",     "LN",     "SIN",     "COS",
                           "TAN",     "COT",     "ARCSIN", "ARCCOS", "ARCTAN",  "ARCCOT",
                           "SINH",    "COSH",    "TANH",   "COTH",   "ARCSINH", "ARCCOSH",
                           "ARCTANH", "ARCCOTH", "SQRT",   "SIGN"};
    // namen needs an entry for each function, in table order, since the loop runs to
    // AnzahlFunktionen. The index fixes the letter: SIN has index 4 and thus 'E'.
    for (int i = 0; i < AnzahlFunktionen; ++i) {
        SCOPED_TRACE(namen[i]);
        EXPECT_EQ(Funktionstabelle[i].Name, namen[i]);
        EXPECT_EQ(Buchstabe(Funktionstabelle[i].Art), 'A' + i);
        EXPECT_EQ(FunktionDesBuchstabens(static_cast<char>('A' + i)), Funktionstabelle[i].Art);
        EXPECT_EQ(&Eintrag(Funktionstabelle[i].Art), &Funktionstabelle[i]);
    }
}

TEST(FunktionsCode, BeliebigeGrossUndKleinschreibungUndAufSiebenBuchstabenGekuerzt) {
    EXPECT_EQ(FunktionsCode("sinh"), Funktionsart::Sinh);
    EXPECT_EQ(FunktionsCode("arcsin"), Funktionsart::Arcsin);
    EXPECT_EQ(FunktionsCode("Sin"), Funktionsart::Sin);
    EXPECT_EQ(FunktionsCode("ARCSINH"), Funktionsart::Arcsinh);
    EXPECT_EQ(FunktionsCode("arcsinhus"), Funktionsart::Arcsinh); // cut to "ARCSINH"
    EXPECT_EQ(FunktionsCode("sign"), Funktionsart::Sign);
    EXPECT_EQ(FunktionsCode("exp"), std::nullopt);
    EXPECT_EQ(FunktionDesBuchstabens('W'), std::nullopt);
}

TEST(KopiereTerm, NilBleibtNil) {
    EXPECT_EQ(KopiereTerm(nullptr), nullptr);
    EXPECT_EQ(KopiereUndVereinfache(nullptr), nullptr);
    Term leer;
    LoescheTerm(leer);
    EXPECT_EQ(leer, nullptr);
}

TEST(KopiereTerm, TiefeKopieTeiltKeinenKnotenUndUeberlebtIhreQuelle) {
    Term quelle = ParseTerm("a x^2 + x sin(a x) - pi/e");
    ASSERT_NE(quelle, nullptr);
    const std::string vorher = Struktur(quelle.get());
    Term kopie = KopiereTerm(quelle.get());

    std::vector<const Knoten*> alt, neu;
    SammleKnoten(quelle.get(), alt);
    SammleKnoten(kopie.get(), neu);
    ASSERT_EQ(alt.size(), neu.size());
    for (const Knoten* k : neu)
        EXPECT_EQ(std::find(alt.begin(), alt.end(), k), alt.end());

    // The addresses are compared before this step, as those in alt dangle once the source is
    // deleted. vorher is a string of its own and still serves to check the copy.
    LoescheTerm(quelle);
    EXPECT_EQ(quelle, nullptr);
    EXPECT_EQ(Struktur(kopie.get()), vorher);
    EXPECT_DOUBLE_EQ(Auswerten(*kopie, 2, 3),
                     3 * 4 + 2 * std::sin(6.0) - std::numbers::pi / std::exp(1.0));
}

TEST(EnthaeltA, FindetAAuchNurImArgumentEinerFunktion) {
    EXPECT_FALSE(EnthaeltA(nullptr));
    // The temporary tree lives until the end of the full expression, long enough for the call.
    EXPECT_TRUE(EnthaeltA(ParseTerm("sin(a x)").get()));
    EXPECT_TRUE(EnthaeltA(ParseTerm("x + 2^(3 a)").get()));
    EXPECT_FALSE(EnthaeltA(ParseTerm("x sin(x) + e").get()));
}

TEST(Zahlfaktor, ErsteZahlUnterDenFaktoren) {
    Term t = ParseTerm("2x*3"); // (2*x)*3
    ASSERT_EQ(Struktur(t.get()), "*(*(2,x),3)");
    // The left factor is searched first, so 2 is found before 3. The result points into the tree
    // and is no copy; a divisor, like the 2 in x/2, does not count as a factor.
    EXPECT_EQ(Zahlfaktor(t.get()), t->Links->Links.get());

    Term xmal = ParseTerm("x*3");
    EXPECT_EQ(Zahlfaktor(xmal.get()), xmal->Rechts.get());

    EXPECT_EQ(Zahlfaktor(ParseTerm("x/2").get()), nullptr);
    Term zaehler = ParseTerm("2/x");
    EXPECT_EQ(Zahlfaktor(zaehler.get()), zaehler->Links.get());
    EXPECT_EQ(Zahlfaktor(ParseTerm("x+2").get()), nullptr);
    Term zahl = NeueZahl(7);
    EXPECT_EQ(Zahlfaktor(zahl.get()), zahl.get());
    EXPECT_EQ(Zahlfaktor(nullptr), nullptr);
}

} // namespace
} // namespace kurvilo
