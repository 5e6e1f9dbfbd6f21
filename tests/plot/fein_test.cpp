// A paint on a finer picture (device pixel ratio 2): the coordinate system as
// always in client pixels, the curves traced on the device pixels with pens
// one client pixel wide; the recorded picture stays the one of the client.
#include "hilfen.h"

namespace kurvilo::test {
namespace {

struct Doppelt final : Feinbild {
    Aufzeichnung logisch{Schrift::Fest()}, geraet{Schrift::Fest()};
    double Massstab() const override { return 2; }
    Zeichenflaeche& Logisch() override { return logisch; }
    Zeichenflaeche& Geraet() override { return geraet; }
};

TEST(Fein, KurvenInGeraetepixelnDasUebrigeWieImmer) {
    struct Fall {
        const char* name;
        bool farbig, legende;
    } faelle[] = {{"schwarz", false, false}, {"farbig mit Legende", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("sin(x)");
        s.O.Zeichengenauigkeit = 1;
        auto& g = s.Oeffne();
        g.SetzeDarstellung({f.farbig, f.legende, false});
        g.SetzeFeinheit(2);
        Aufnahme grob;
        g.Zeichnen(grob.dc, {0, 0, 400, 300});

        Doppelt fein;
        g.Zeichnen(fein, {0, 0, 400, 300});
        // Coordinate system (and legend) alike; the curves only on the device surface.
        Aufnahme system;
        g.ZeichneKoordinatensystem(system.dc);
        const auto logisch = fein.logisch.Linien();
        ASSERT_GE(logisch.size(), system.dc.Linien().size());
        for (std::size_t i = 0; i < system.dc.Linien().size(); ++i)
            EXPECT_EQ(logisch[i].bis, system.dc.Linien()[i].bis);
        EXPECT_EQ(fein.logisch.Texte().size(), grob.dc.Texte().size());
        EXPECT_EQ(fein.logisch.Rechtecke().size(), f.legende ? 1u : 0u);

        const auto kurve = fein.geraet.Linien();
        ASSERT_GT(kurve.size(), 700u); // twice the samples of the client's 400 columns
        int rechts = 0, unten = 0;
        for (const auto& l : kurve) {
            EXPECT_EQ(l.stift.breite, 2);
            EXPECT_EQ(l.stift.farbe == Schwarz, !f.farbig);
            rechts = std::max(rechts, l.bis.x);
            unten = std::max(unten, l.bis.y);
        }
        EXPECT_EQ(rechts, 800);
        EXPECT_GT(unten, 300); // sin reaches -1 at row 315 of 600
        // Device column 463 (x = 1.575, near pi/2) lies on the top of the wave: row 270.
        bool spitze = false;
        for (const auto& l : kurve)
            spitze = spitze || (l.bis.x == 463 && l.bis.y == 270);
        EXPECT_TRUE(spitze);

        // Afterwards the window is the client's again: tools and pictures as before.
        EXPECT_EQ(g.Breite(), 400);
        EXPECT_EQ(g.Hoehe(), 300);
        Aufnahme danach;
        g.Zeichnen(danach.dc, {0, 0, 400, 300});
        EXPECT_EQ(danach.dc.AlsText(), grob.dc.AlsText());
        EXPECT_EQ(Graphbild(g, Schrift::Fest()).Linien().size(), grob.dc.Linien().size());
    }
}

} // namespace
} // namespace kurvilo::test
