#include "hilfen.h"

#include "plot/kurvenspur.h"
#include "plot/vorausrechnung.h"
#include "term/parser.h"

namespace kurvilo::test {
namespace {

// Counts the polls and answers yes at poll number ja (never when 0).
struct Abfragen final : Abbruchabfrage {
    int ja = 0;
    int anzahl = 0;
    bool EscapeGedrueckt() override { return ++anzahl == ja; }
};

struct Eigene {
    std::vector<Strecke> strecken;
    int abfragen;
    long auswertungen;
};

// The trace of one curve on this thread, without anything computed ahead.
Eigene EigeneSpur(const Termprogramm* p, const Zeilenraster& z, int hoehe, double a,
                  const std::vector<int>& stellen) {
    Spion dc;
    Abfragen abfragen;
    Kurvenspur spur(p, z, hoehe, a);
    spur.Zeichne(dc, stellen, abfragen);
    return {dc.protokoll().strecken, abfragen.anzahl, spur.Auswertungen()};
}

std::vector<int> Stellen(int von, int bis, int schritt) {
    std::vector<int> s;
    for (int x = von; x <= bis; x += schritt)
        s.push_back(x);
    return s;
}

// What the workers trace is what the trace here draws, line for line, with
// the same polls and evaluations: for every member and curve, g included,
// through poles, exits and entries.
TEST(Vorausrechnung, GleichDerEigenenSpur) {
    const Term f = ParseTerm("a*sin(x)/x + x^2/(a+3) + 1/(x-a)");
    const Term g = ParseTerm("tan(a*x)");
    ASSERT_TRUE(f && g);
    const Termprogramm pf(*f), pg(*g);
    const std::array<const Termprogramm*, Kurvenplaetze> programme = {&pf, nullptr, &pf, &pg};
    const Zeilenraster z{5, -10, 0.05, 20};
    const int hoehe = 200;
    for (const int schritt : {1, 3}) {
        SCOPED_TRACE(schritt);
        const std::vector<int> stellen = Stellen(-schritt, 400, schritt);
        std::vector<Vorausrechnung::Aufgabe> aufgaben;
        for (double a : {-2.0, 0.0, 0.5, 1.0})
            for (int kurve : {0, 1, 2, 3})
                aufgaben.push_back({kurve, a});
        Vorausrechnung v(aufgaben, programme, z, hoehe, stellen, 3);
        for (int n = 0; n < int(aufgaben.size()); ++n) {
            SCOPED_TRACE(n);
            const Spuraufnahme* spur = v.Warte(n);
            ASSERT_TRUE(spur);
            Spion dc;
            Abfragen abfragen;
            EXPECT_FALSE(spur->Zeichne(dc, abfragen));
            const Eigene e =
                EigeneSpur(programme[aufgaben[n].kurve], z, hoehe, aufgaben[n].a, stellen);
            EXPECT_EQ(dc.protokoll().strecken, e.strecken);
            EXPECT_EQ(abfragen.anzahl, e.abfragen);
            EXPECT_EQ(spur->Auswertungen(), e.auswertungen);
            if (aufgaben[n].kurve != 1) EXPECT_FALSE(e.strecken.empty());
        }
    }
}

// A family of thousands of members holds the traces of a few curves only,
// and a trace is not overwritten before the drawing has moved past it.
TEST(Vorausrechnung, GrosseScharInWenigenPlaetzen) {
    const Term f = ParseTerm("sin(x+a)");
    ASSERT_TRUE(f);
    const Termprogramm p(*f);
    const Zeilenraster z{1.5, -10, 0.05, 100};
    const std::vector<int> stellen = Stellen(-1, 400, 1);
    std::vector<Vorausrechnung::Aufgabe> aufgaben;
    for (int k = 0; k < 3000; ++k)
        aufgaben.push_back({0, k * 0.01});
    Vorausrechnung v(aufgaben, {&p}, z, 300, stellen, 4);
    EXPECT_LE(v.Plaetze(), 9u);
    for (int n = 0; n < int(aufgaben.size()); ++n) {
        const Spuraufnahme* spur = v.Warte(n);
        ASSERT_TRUE(spur);
        Spion dc;
        Abfragen abfragen;
        spur->Zeichne(dc, abfragen);
        ASSERT_EQ(dc.protokoll().strecken, EigeneSpur(&p, z, 300, aufgaben[n].a, stellen).strecken)
            << "Aufgabe " << n;
    }
}

// Escape while a recorded trace is drawn: nothing after that poll is drawn.
TEST(Vorausrechnung, AbbruchImGezeichnetenTeil) {
    const Term f = ParseTerm("x*a");
    ASSERT_TRUE(f);
    const Termprogramm p(*f);
    const Zeilenraster z{5, -10, 0.05, 20};
    const std::vector<int> stellen = Stellen(-1, 400, 1);
    Vorausrechnung v({{0, 0.1}, {0, 0.2}}, {&p}, z, 200, stellen, 2);
    const Spuraufnahme* spur = v.Warte(0);
    ASSERT_TRUE(spur);
    Spion dc;
    Abfragen abfragen;
    abfragen.ja = 10;
    EXPECT_TRUE(spur->Zeichne(dc, abfragen));
    EXPECT_EQ(abfragen.anzahl, 10);
    ASSERT_EQ(dc.protokoll().strecken.size(), 10u);
    EXPECT_EQ(dc.protokoll().strecken.back().x2, 9);
}

TEST(Vorausrechnung, OhneHelferNichts) {
    const Term f = ParseTerm("x^2");
    ASSERT_TRUE(f);
    const Termprogramm p(*f);
    Vorausrechnung v({{0, 1.0}, {0, 2.0}}, {&p}, {0, 0, 1, 1}, 10, {0, 1, 2}, 0);
    EXPECT_EQ(v.Warte(0), nullptr);
}

} // namespace
} // namespace kurvilo::test
