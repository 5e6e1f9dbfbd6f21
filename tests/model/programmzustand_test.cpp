// The way between a session and the program state, without a window: what the
// file commands save is what they opened, and the a is kept only where the
// a box means it.
#include "model/programmzustand.h"

#include "vollsitzung.h"

#include "term/parser.h"

#include <gtest/gtest.h>

namespace kurvilo {
namespace {

class Stumm final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

TEST(Programmzustand, EineSitzungKommtUnveraendertZurueck) {
    Stumm status;
    Programmzustand z(status);
    // What the previous session left: g and the derivatives.
    SetzeG(z.funktionsdaten, "x", ParseTerm("x"));
    z.funktionsdaten.f1 = ParseTerm("1");
    z.AbleitungenVeraltet = false;

    const Sitzung s = Voll();
    Uebernimm(z, s);
    EXPECT_TRUE(z.AbleitungenVeraltet);
    EXPECT_FALSE(z.funktionsdaten.f1);
    ASSERT_TRUE(z.funktionsdaten.f);
    const Zusatzfunktion* g = FunktionG(z.funktionsdaten);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->baum);
    EXPECT_EQ(z.funktionsdaten.weitere.size(), 1u);
    EXPECT_EQ(z.termverlauf.Eintraege(), s.verlauf);

    // Once the view is open again its a box shows the session's a.
    z.AbleitungenVeraltet = false;
    EXPECT_EQ(SchreibeSitzung(SitzungAus(z, s.ansicht, *s.a, std::nullopt)), SchreibeSitzung(s));

    // And back to the start: g goes with the session that has none.
    Uebernimm(z, Sitzung{});
    EXPECT_FALSE(FunktionG(z.funktionsdaten));
    EXPECT_EQ(SchreibeSitzung(SitzungAus(z, Modus::Keine, 0, std::nullopt)),
              SchreibeSitzung(Sitzung{}));
}

// Unsaved changes are found by comparing with the start-up state as a session.
TEST(Programmzustand, DerStartIstDieLeereSitzung) {
    Stumm status;
    const Programmzustand z(status);
    EXPECT_EQ(SchreibeSitzung(SitzungAus(z, Modus::Keine, 0.75, 0.75)),
              SchreibeSitzung(Sitzung{}));
}

TEST(Programmzustand, WelchesAInDieSitzungKommt) {
    struct Fall {
        const char* was;
        const char* term;
        Modus ansicht;
        bool veraltet;
        std::optional<double> a;
    };
    // The a box lists 0.5, the a remembered for the next view is 2.
    const Fall faelle[] = {
        {"offene Ansicht", "a*x", Modus::Graph, false, 0.5},
        {"Ableitungen ausstehend: die Liste gehoert zur vorigen Funktion", "a*x",
         Modus::Diskussion, true, std::nullopt},
        {"keine Ansicht: das gemerkte a", "a*x", Modus::Keine, false, 2},
        {"keine Ansicht, Ableitungen ausstehend", "a*x", Modus::Keine, true, 2},
        {"Term ohne a", "x^2", Modus::Tabelle, false, std::nullopt},
        {"Term ohne a, keine Ansicht", "x^2", Modus::Keine, false, std::nullopt},
    };
    for (const Fall& f : faelle) {
        Stumm status;
        Programmzustand z(status);
        z.funktionsdaten.termtext = f.term;
        z.funktionsdaten.f = ParseTerm(f.term);
        z.AbleitungenVeraltet = f.veraltet;
        const Sitzung s = SitzungAus(z, f.ansicht, 0.5, 2.0);
        EXPECT_EQ(s.a, f.a) << f.was;
        EXPECT_EQ(s.ansicht, f.ansicht) << f.was;
    }
}

} // namespace
} // namespace kurvilo
