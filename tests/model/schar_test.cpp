// The family's members as the tracing draws them and the a box lists them,
// the reading of a box entry, and the derivatives a view gets.
#include "model/ableitungen.h"
#include "model/schar.h"

#include "term/parser.h"
#include "term/zeichensatz.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kurvilo {
namespace {

// The defaults give -2, -0.75, 0.5 and 1.75, since the next step, 3, passes abis. No derivative is
// set here.
Funktionsdaten Funktion(const char* term, double avon = -2, double abis = 2, double astep = 1.25) {
    Funktionsdaten d;
    d.termtext = term;
    d.f = ParseTerm(term);
    d.avon = avon;
    d.abis = abis;
    d.astep = astep;
    return d;
}

TEST(Schar, GliederUndEintraege) {
    struct Fall {
        const char* name;
        Funktionsdaten d;
        std::vector<std::string> eintraege;
    };
    // A member is avon + i * astep, kept while it is not above abis. 3 * 0.1 comes out as
    // 0.30000000000000004, so the last member is dropped there, with no tolerance for rounding.
    const Fall faelle[] = {
        {"ohne a: avon allein, kein Eintrag", Funktion("sin(x)"), {"kein ´a´"}},
        {"Vorgaben", Funktion("a*x"), {"-2", "-0.75", "0.5", "1.75"}},
        {"avon gleich abis", Funktion("a*x", 1, 1, 1), {"1"}},
        // -3 + 3 * 0.1 is -2.7 exactly as typed: drawn, so listed too.
        {"letztes Glied genau auf abis",
         Funktion("a*x", -3, -2.7, 0.1),
         {"-3", "-2.9", "-2.8", "-2.7"}},
        {"0 + 3 * 0.1 liegt knapp über 0.3", Funktion("a*x", 0, 0.3, 0.1), {"0", "0.1", "0.2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> texte;
        for (const std::string& e : AEintraege(f.d))
            texte.push_back(Cp1252NachUtf8(e));
        EXPECT_EQ(texte, f.eintraege);
        // The entry for a term without a is a placeholder, but the plain function still counts as
        // one member to draw.
        const bool mitA = f.eintraege[0] != "kein ´a´";
        EXPECT_EQ(Scharglieder(f.d), mitA ? int(f.eintraege.size()) : 1);
    }
    // At most 32768 members, however small the step.
    EXPECT_EQ(Scharglieder(Funktion("a", 0, 1, 1E-9)), MaxScharglieder);
    // Uncapped, this range would list about a thousand million entries.
    EXPECT_EQ(AEintraege(Funktion("a", 0, 1, 1E-9)).size(), std::size_t(MaxScharglieder));
}

TEST(Schar, AusAEintrag) {
    // The literal is split after the accent because the following a is a hex digit and would join
    // the escape. Text without a number reads as 0, and leading blanks are skipped.
    const struct {
        const char* eintrag;
        double wert;
    } faelle[] = {{"-0.75", -0.75},
                  {"  1.75", 1.75},
                  {"kein \xB4"
                   "a\xB4",
                   0},
                  {"", 0},
                  {"1.2345678901E-5", 1.2345678901E-5},
                  {"-123456.78901", -123456.78901}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        EXPECT_EQ(AusAEintrag(f.eintrag), f.wert);
    }
}

TEST(Ableitungen, BerechnetUndBenanntWasFehlt) {
    // The first derivative of fifty nested sines is a product of fifty cosines, which still fits
    // the limit; the second is a sum with a part for each factor, and does not. The nested powers
    // exceed it with the first derivative already.
    std::string sinus = "x";
    for (int i = 0; i < 50; ++i)
        sinus = "sin(" + sinus + ")";
    const struct {
        std::string f;
        bool f1, f2;
        std::string hinweis;
    } faelle[] = {
        {"x^3", true, true, ""},
        {"((((x+1)^4+1)^4+1)^4+1)^4", false, false,
         "Ableitung zu umfangreich: f´ und f´´ nicht berechnet"},
        {sinus, true, false, "Ableitung zu umfangreich: f´´ nicht berechnet"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.f);
        Funktionsdaten d = Funktion(f.f.c_str());
        d.f2 = ParseTerm("1"); // a stale derivative goes
        BerechneAbleitungen(d);
        EXPECT_EQ(d.f1 != nullptr, f.f1);
        EXPECT_EQ(d.f2 != nullptr, f.f2);
        // The hint has to name exactly the derivatives left null, and is empty when both exist.
        EXPECT_EQ(Cp1252NachUtf8(Ableitungshinweis(d)), f.hinweis);
    }
}

} // namespace
} // namespace kurvilo
