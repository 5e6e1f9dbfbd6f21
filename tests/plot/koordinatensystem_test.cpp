#include "hilfen.h"

#include <algorithm>
#include <set>

namespace kurvilo::test {
namespace {

// Strecke compares the end points in drawing order and ignores the raster operation, so a line
// drawn the other way round is not found.
bool Hat(const Protokoll& p, Strecke s) {
    return std::find(p.strecken.begin(), p.strecken.end(), s) != p.strecken.end();
}

// The alignment tells the axes apart: x labels are MitteOben, y labels RechtsOben. The order of
// drawing is kept.
std::vector<std::string> Texte(const Protokoll& p, Ausrichtung a) {
    std::vector<std::string> t;
    for (const auto& b : p.texte)
        if (b.ausrichtung == a) t.push_back(b.text);
    return t;
}

TEST(RundePixel, SaettigtUndRundetVonNullWeg) {
    struct Fall {
        double v;
        int einseitig, beidseitig;
    } faelle[] = {{2.5, 3, 3},           {-2.5, -3, -3},          {32766.4, 32766, 32766},
                  {32767, 32767, 32767}, {-40000, 32767, -32767}, {1E25, 32767, 32767}};
    // Halves round away from zero. Out of range, RundePixel gives 32767 even for -40000, while
    // RundePixelBeidseitig keeps the sign and gives -32767.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.v);
        EXPECT_EQ(RundePixel(f.v), f.einseitig);
        EXPECT_EQ(RundePixelBeidseitig(f.v), f.beidseitig);
    }
}

TEST(Koordinatensystem, StandardAuf400x300) {
    Aufbau s("sin(x)");
    auto& g = s.Oeffne();
    EXPECT_DOUBLE_EQ(g.XProPixel(), 0.05);
    EXPECT_DOUBLE_EQ(g.PixelProY(), 15);
    Aufnahme r;
    g.ZeichneKoordinatensystem(r.dc);
    const Protokoll p = r.protokoll();

    // Axes with their asymmetric arrowheads.
    for (Strecke s :
         {Strecke{0, 150, 400, 150}, Strecke{394, 146, 400, 150}, Strecke{400, 150, 393, 155},
          Strecke{200, 0, 200, 300}, Strecke{196, 6, 200, 0}, Strecke{200, 0, 205, 7}})
        EXPECT_TRUE(Hat(p, s)) << s;

    // x ticks -10..10: the one for 12 lies past column 400 and is skipped, the
    // one for 10 falls on column 400 itself.
    for (int v = -10; v <= 10; v += 2)
        EXPECT_TRUE(Hat(p, {(v + 10) * 20, 148, (v + 10) * 20, 152}));
    EXPECT_FALSE(Hat(p, {440, 148, 440, 152}));
    const std::vector<std::string> xTexte = {"-10", "-8", "-6", "-4", "-2",
                                             "2",   "4",  "6",  "8",  "10"};
    EXPECT_EQ(Texte(p, Ausrichtung::MitteOben), xTexte);
    // "-10" at column 0 is moved inside by half its width.
    EXPECT_EQ(p.texte.front().x, 3 * Schrift::Fest().festeBreite / 2);
    EXPECT_EQ(p.texte.front().y, 155);

    // y ticks: those above the top are not skipped.
    for (int v = -10; v <= 12; v += 2)
        EXPECT_TRUE(Hat(p, {202, (10 - v) * 15, 198, (10 - v) * 15}));
    const auto yTexte = Texte(p, Ausrichtung::RechtsOben);
    EXPECT_EQ(yTexte.size(), 11u);
    EXPECT_EQ(std::count(yTexte.begin(), yTexte.end(), "0"), 0);
    const auto& y12 = p.texte.back();
    EXPECT_EQ(y12.text, "12");
    EXPECT_EQ(y12.x, 198);
    EXPECT_EQ(y12.y, -38);

    // One dot at every half tick: 23 rows (down to 12 above the top) of 21 columns.
    EXPECT_EQ(p.punkte.size(), 23u * 21u);
    std::set<std::pair<int, int>> punkte(p.punkte.begin(), p.punkte.end());
    EXPECT_TRUE(punkte.count({0, 300}));
    EXPECT_TRUE(punkte.count({400, -30}));
    EXPECT_TRUE(punkte.count({220, 135}));
}

// The ranges are given as left, right, top, bottom, then the tick steps in x and y. A zero exactly
// on the border, as with yunten 0, does not count as inside, so that axis is not drawn.
TEST(Koordinatensystem, AchsenNurWennNullEchtInnen) {
    struct Fall {
        const char* name;
        Koordinaten k;
        bool xAchse, yAchse;
    } faelle[] = {
        {"yunten 0", {-10, 10, 5, 0, 2, 2}, false, true},
        {"xlinks 1", {1, 5, 10, -10, 2, 2}, true, false},
        {"beide aussen", {1, 5, 5, 1, 1, 1}, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("x");
        s.K = f.k;
        auto& g = s.Oeffne();
        Aufnahme r;
        g.ZeichneKoordinatensystem(r.dc);
        const Protokoll p = r.protokoll();
        // Only an axis spans the whole client; ticks and arrow strokes are too short to be counted
        // here.
        const auto waagrecht = std::count_if(p.strecken.begin(), p.strecken.end(), [](auto s) {
            return s.x1 == 0 && s.x2 == 400 && s.y1 == s.y2;
        });
        const auto senkrecht = std::count_if(p.strecken.begin(), p.strecken.end(), [](auto s) {
            return s.y1 == 0 && s.y2 == 300 && s.x1 == s.x2;
        });
        EXPECT_EQ(waagrecht, f.xAchse ? 1 : 0);
        EXPECT_EQ(senkrecht, f.yAchse ? 1 : 0);
        // Ticks lose their labels together with their axis, whereas the grid dots stay.
        EXPECT_EQ(Texte(p, Ausrichtung::MitteOben).empty(), !f.xAchse);
        EXPECT_EQ(Texte(p, Ausrichtung::RechtsOben).empty(), !f.yAchse);
        EXPECT_FALSE(p.punkte.empty());
    }
}

// A label whose tick lies in the window is whole in it: the outermost ones
// are moved inside, the others stay by their ticks; a label of a tick beyond
// the edge stays where it is.
TEST(Koordinatensystem, RandbeschriftungenLiegenGanzImFenster) {
    struct Fall {
        const char* name;
        Koordinaten k;
        std::vector<std::string> aussen; // labels of ticks outside the window
    } faelle[] = {
        {"Vorgaben", Koordinaten{}, {"12"}},
        {"y-Achse am linken Rand", {-0.2, 10, 10, -10, 2, 2}, {"12"}},
        {"x-Achse am unteren Rand", {-10, 10, 10, -0.3, 2, 1}, {"11"}},
        {"Achsen umgekehrt", {10, -10, -10, 10, 2, 2}, {"12"}},
    };
    const int zb = Schrift::Fest().festeBreite, zh = Schrift::Fest().festeHoehe;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s("x");
        s.K = f.k;
        Aufnahme r;
        s.Oeffne().ZeichneSkalen(r.dc);
        const Protokoll p = r.protokoll();
        ASSERT_FALSE(p.texte.empty());
        for (const auto& t : p.texte) {
            SCOPED_TRACE(t.text);
            const int w = static_cast<int>(t.text.size()) * zb;
            const int links = t.ausrichtung == Ausrichtung::MitteOben ? t.x - w / 2 : t.x - w;
            const bool innen = links >= 0 && links + w <= 400 && t.y >= 0 && t.y + zh <= 300;
            const bool draussen =
                std::find(f.aussen.begin(), f.aussen.end(), t.text) != f.aussen.end();
            EXPECT_EQ(innen, !draussen) << t.x << "," << t.y;
        }
    }
    // Only what would be cut moves: "-8" stays centred on its tick at column 40.
    Aufbau s("x");
    Aufnahme r;
    s.Oeffne().ZeichneSkalen(r.dc);
    EXPECT_EQ(r.protokoll().texte.at(1).text, "-8");
    EXPECT_EQ(r.protokoll().texte.at(1).x, 40);
}

// Four wheel notches in on x^3-3x: the labels are whole numbers, and a pan
// and the way back to the dialog's window keep readable ones.
TEST(Koordinatensystem, SkalenNachDemRad) {
    Aufbau s("x^3-3x");
    auto& g = s.Oeffne(640, 341);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(g.Zoome(400, 170, 1.25, 1.25));
    const auto beschriftung = [&g] {
        Aufnahme r;
        g.ZeichneSkalen(r.dc);
        return Texte(r.protokoll(), Ausrichtung::MitteOben);
    };
    EXPECT_EQ(beschriftung(), (std::vector<std::string>{"-2", "-1", "1", "2", "3", "4", "5"}));
    ASSERT_TRUE(g.Verschiebe(-100, 0));
    EXPECT_EQ(beschriftung(), (std::vector<std::string>{"-3", "-2", "-1", "1", "2", "3", "4"}));
    ASSERT_TRUE(g.UrspruenglicherAusschnitt());
    EXPECT_EQ(g.Koord().xskal, 2);
    EXPECT_EQ(beschriftung().front(), "-10");
}

TEST(Koordinatensystem, DezimalenFolgenDemTeilstrichabstand) {
    Aufbau s("x");
    s.K = {-3, 3, 10, -10, 0.5, 2};
    Aufnahme r;
    s.Oeffne().ZeichneSkalen(r.dc);
    const auto t = Texte(r.protokoll(), Ausrichtung::MitteOben);
    EXPECT_NE(std::find(t.begin(), t.end(), "-1.5"), t.end());
    // A step of 0.5 gives every label one decimal, whole numbers included.
    EXPECT_NE(std::find(t.begin(), t.end(), "2.0"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "0.0"), t.end());
    // -3 to 3 in steps of 0.5 makes 13 ticks, both borders included; without the 0 there are 12
    // labels.
    EXPECT_EQ(t.size(), 12u);
}

// The arrow marks the growing direction: with 10 on the left and at the bottom, the tips move to
// (0, 150) and (200, 300). The strokes are mirrored with their unequal lengths, 6 by 4 and 7 by 5
// pixels.
TEST(Koordinatensystem, UmgekehrteBereicheDrehenDiePfeile) {
    Aufbau s("x");
    s.K = {10, -10, -10, 10, 2, 2};
    Aufnahme r;
    s.Oeffne().ZeichneAchsen(r.dc);
    const Protokoll p = r.protokoll();
    for (Strecke st : {Strecke{6, 146, 0, 150}, Strecke{0, 150, 7, 155},
                       Strecke{196, 294, 200, 300}, Strecke{200, 300, 205, 293}})
        EXPECT_TRUE(Hat(p, st)) << st;
}

} // namespace
} // namespace kurvilo::test
