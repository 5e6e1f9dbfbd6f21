// Colours and legend on the recording surface: off, the picture has not one
// record more than it always had; on, every curve has its pen and the legend
// names exactly the curves drawn.
#include "hilfen.h"
#include "plot/kurvenstil.h"

#include <algorithm>
#include <cmath>

namespace kurvilo::test {
namespace {

// Term a*x for a = -2 .. 2 in steps of 1 (five members), f and f´ drawn.
struct Schar {
    Aufbau s{"a*x", "a"};
    Graphfenster& g;
    explicit Schar(double aWerkzeug = 0, double astep = 1) : g(Vorbereitet(s, astep)) {
        g.SetzeA(aWerkzeug);
    }
    static Graphfenster& Vorbereitet(Aufbau& s, double astep) {
        s.F.avon = -2;
        s.F.abis = 2;
        s.F.astep = astep;
        s.O.plotteF1 = 1;
        return s.Oeffne();
    }
};

std::vector<Stift> Stifte(const Aufzeichnung& a) {
    std::vector<Stift> v;
    for (const Satz& s : a.Saetze())
        if (const auto* p = std::get_if<satz::SelectPen>(&s)) v.push_back(p->stift);
    return v;
}

double Helligkeit(Farbe f) {
    return 0.299 * f.r + 0.587 * f.g + 0.114 * f.b;
}

TEST(Darstellung, AusGibtDieAltenSaetze) {
    Schar ohne;
    Schar mitAus;
    mitAus.g.SetzeDarstellung(Darstellung{});
    const Aufzeichnung a = Graphbild(ohne.g, Schrift::Fest());
    const Aufzeichnung b = Graphbild(mitAus.g, Schrift::Fest());
    EXPECT_EQ(a.AlsText(), b.AlsText());
    EXPECT_TRUE(Stifte(a).empty());
    EXPECT_TRUE(a.Rechtecke().empty());
}

TEST(Darstellung, FarbigeKurvenJeGliedEinStift) {
    Schar s(0); // a = 0 is the middle member
    s.g.SetzeDarstellung({true, false, false});
    const Aufzeichnung bild = Graphbild(s.g, Schrift::Fest());
    const std::vector<Stift> stifte = Stifte(bild);
    // One pen per curve and the default pen again after it.
    ASSERT_EQ(stifte.size(), 20u);
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("a = " + std::to_string(k - 2) + ", Kurve " + std::to_string(i));
            const std::size_t n = 4 * k + 2 * i;
            EXPECT_EQ(stifte[n], Kurvenstift(i, k, 5, 2));
            EXPECT_EQ(stifte[n + 1], StandardStift);
        }
    // The lines of the curves carry their pens; axes and ticks stay black.
    int farbige = 0;
    for (const auto& l : bild.Linien())
        farbige += l.stift.farbe != Schwarz;
    EXPECT_GT(farbige, 400);
    EXPECT_EQ(bild.Linien().front().stift, StandardStift);
}

TEST(Darstellung, FarbenUndAbstufungen) {
    // Apart in greyscale: the lightness of f, f´, f´´ differs clearly.
    EXPECT_GT(Helligkeit(Kurvenfarben[1]) - Helligkeit(Kurvenfarben[0]), 40);
    EXPECT_GT(Helligkeit(Kurvenfarben[2]) - Helligkeit(Kurvenfarben[1]), 40);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Kurvenstift(i, 0, 1, 0), (Stift{1, Kurvenfarben[i], false})); // no family
        EXPECT_EQ(Kurvenstift(i, 3, 7, 3), (Stift{2, Kurvenfarben[i], false})); // the chosen a
        // Paler with the distance from the chosen member, the same on both sides.
        double vorher = Helligkeit(Kurvenfarben[i]);
        for (int d = 1; d <= 3; ++d) {
            const Stift links = Kurvenstift(i, 3 - d, 7, 3), rechts = Kurvenstift(i, 3 + d, 7, 3);
            EXPECT_EQ(links, rechts);
            EXPECT_EQ(links.breite, 1);
            EXPECT_GT(Helligkeit(links.farbe), vorher);
            EXPECT_LT(Helligkeit(links.farbe), 245); // still visible on white
            vorher = Helligkeit(links.farbe);
        }
    }
}

TEST(Darstellung, LegendeNenntJedeGezeichneteKurve) {
    struct Fall {
        const char* name;
        bool farbig;
        double astep, a;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"fünf Glieder, schwarz",
         false,
         1,
         0,
         {"f  a = -2", "f\xB4  a = -2", "f  a = -1", "f\xB4  a = -1", "f  a = 0", "f\xB4  a = 0",
          "f  a = 1", "f\xB4  a = 1", "f  a = 2", "f\xB4  a = 2"}},
        {"33 Glieder: das gewählte und der Bereich",
         true,
         0.125,
         0.5,
         {"f  a = 0.5", "f  a = -2 \x85 2", "f\xB4  a = 0.5", "f\xB4  a = -2 \x85 2"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schar s(f.a, f.astep);
        s.g.SetzeDarstellung({f.farbig, true, false});
        const Aufzeichnung bild = Graphbild(s.g, Schrift::Fest());
        const auto texte = bild.Texte();
        // The legend comes last, after the tick labels.
        ASSERT_GE(texte.size(), f.zeilen.size());
        const std::size_t erste = texte.size() - f.zeilen.size();
        int breitest = 0;
        for (const auto& z : f.zeilen)
            breitest = std::max(breitest, int(z.size()) * 8);
        const int w = 5 + 24 + 5 + breitest + 5;
        const auto rechtecke = bild.Rechtecke();
        ASSERT_EQ(rechtecke.size(), 1u);
        EXPECT_EQ(rechtecke[0].r, 400 - 8);
        EXPECT_EQ(rechtecke[0].l, 400 - 8 - w);
        EXPECT_EQ(rechtecke[0].t, 8);
        EXPECT_EQ(rechtecke[0].b, 8 + 5 + 16 * int(f.zeilen.size()) + 5);
        EXPECT_EQ(rechtecke[0].pinsel, WeisserPinsel);
        EXPECT_EQ(rechtecke[0].stift, StandardStift);

        const auto& linien = bild.Linien();
        const std::size_t ersteProbe = linien.size() - f.zeilen.size();
        for (std::size_t n = 0; n < f.zeilen.size(); ++n) {
            SCOPED_TRACE(f.zeilen[n]);
            const auto& t = texte[erste + n];
            EXPECT_EQ(t.text, f.zeilen[n]);
            EXPECT_EQ(t.x, 400 - 8 - w + 5 + 24 + 5);
            EXPECT_EQ(t.y, 8 + 5 + 16 * int(n));
            EXPECT_EQ(t.hintergrund, Hintergrund::Transparent);
            // The piece of line in the pen of its curve, at the row's middle.
            const auto& l = linien[ersteProbe + n];
            EXPECT_EQ(l.von, (Punkt{400 - 8 - w + 5, t.y + 8}));
            EXPECT_EQ(l.bis, (Punkt{400 - 8 - w + 5 + 24, t.y + 8}));
            EXPECT_EQ(l.stift.farbe == Schwarz, !f.farbig);
        }
        if (f.farbig) {
            EXPECT_EQ(linien[ersteProbe].stift, Kurvenstift(0, 20, 33, 20)); // a = 0.5 strongest
            EXPECT_EQ(linien[ersteProbe].stift.breite, 2);
            EXPECT_EQ(linien[ersteProbe + 3].stift.breite, 1);
        }
    }
}

TEST(Darstellung, LegendeOhneScharOhneA) {
    Aufbau s("x^2", "2*x");
    s.O.plotteF2 = 1;
    s.F.f2 = T("2");
    auto& g = s.Oeffne();
    g.SetzeDarstellung({true, true, false});
    const auto texte = Graphbild(g, Schrift::Fest()).Texte();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[texte.size() - 2].text, "f");
    EXPECT_EQ(texte.back().text, "f\xB4\xB4");
}

// Asymptotes dashed across the window: the vertical ones at the poles, the
// line of each side once when both sides have the same, and a line of one
// side only on that half of the window.
TEST(Darstellung, AsymptotenGestrichelt) {
    struct Fall {
        const char* name;
        const char* f;
        std::vector<int> spalten; // vertical asymptotes
        int zeilen;               // lines across: 0, 1 or 2
        int ab = 0, bis = 400;    // the columns the lines across cover
    } faelle[] = {
        {"zwei Pole und y = 0", "1/(x^2-1)", {180, 220}, 1},
        {"schräg, beide Seiten gleich", "(x^2+1)/x", {200}, 1},
        {"keine", "x^3-3x", {}, 0},
        {"nur für x -> -unendlich", "e^x+x", {}, 1, 0, 200},
        {"nur für x -> +unendlich", "x*e^(-x)", {}, 1, 200, 400},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau s(f.f);
        auto& g = s.Oeffne();
        Aufnahme ohne;
        g.Zeichnen(ohne.dc, {0, 0, 400, 300});
        g.SetzeDarstellung({false, false, true});
        Aufnahme mit;
        g.Zeichnen(mit.dc, {0, 0, 400, 300});
        const auto alle = mit.dc.Linien();
        const std::size_t n = ohne.dc.Linien().size();
        ASSERT_GE(alle.size(), n);
        int senkrecht = 0, quer = 0;
        int links = 400, rechts = 0;
        std::vector<int> gefunden;
        for (std::size_t i = n; i < alle.size(); ++i) {
            const auto& l = alle[i];
            const double laenge = std::hypot(l.bis.x - l.von.x, l.bis.y - l.von.y);
            EXPECT_LE(laenge, 7); // dashes, not one line
            if (l.von.x == l.bis.x) {
                ++senkrecht;
                if (gefunden.empty() || gefunden.back() != l.von.x) gefunden.push_back(l.von.x);
            } else {
                ++quer;
                links = std::min({links, l.von.x, l.bis.x});
                rechts = std::max({rechts, l.von.x, l.bis.x});
            }
        }
        EXPECT_EQ(gefunden, f.spalten);
        // 300 rows in dashes of 6 and gaps of 4.
        EXPECT_EQ(senkrecht, 30 * int(f.spalten.size()));
        if (f.zeilen == 0) EXPECT_EQ(quer, 0);
        if (f.zeilen == 1) EXPECT_GE(quer, f.bis - f.ab == 400 ? 30 : 15);
        EXPECT_LE(quer, 50);
        if (quer > 0) {
            EXPECT_GE(links, f.ab - 1);
            EXPECT_LE(links, f.ab + 10);
            EXPECT_LE(rechts, f.bis + 1);
            EXPECT_GE(rechts, f.bis - 10);
        }
    }
}

} // namespace
} // namespace kurvilo::test

namespace kurvilo::test {
namespace {

// The tangent dialog's lines across the whole window, solid: one record each,
// from edge to edge, on the line's points; a vertical one in its column.
TEST(Darstellung, GeradenUeberDasGanzeFenster) {
    Aufbau s("x^2");
    auto& g = s.Oeffne();
    Aufnahme ohne;
    g.Zeichnen(ohne.dc, {0, 0, 400, 300});
    Darstellung d;
    d.geraden = {{false, 0.5, 1}, {true, 0, 2}};
    g.SetzeDarstellung(d);
    Aufnahme mit;
    g.Zeichnen(mit.dc, {0, 0, 400, 300});
    const auto alle = mit.dc.Linien();
    const std::size_t n = ohne.dc.Linien().size();
    ASSERT_EQ(alle.size(), n + 2);
    const Koordinaten& k = s.K;
    const auto x = [&](int c) { return k.xlinks + (k.xrechts - k.xlinks) * c / 400.0; };
    const auto y = [&](int z) { return k.yoben - (k.yoben - k.yunten) * z / 300.0; };
    const auto& schraeg = alle[n];
    for (const auto& p : {schraeg.von, schraeg.bis})
        EXPECT_NEAR(y(p.y), 0.5 * x(p.x) + 1, 0.05) << p.x << " " << p.y;
    EXPECT_GT(std::hypot(schraeg.bis.x - schraeg.von.x, schraeg.bis.y - schraeg.von.y), 200);
    const auto& senkrecht = alle[n + 1];
    EXPECT_EQ(senkrecht.von.x, senkrecht.bis.x);
    EXPECT_NEAR(x(senkrecht.von.x), 2, 0.05);
    EXPECT_EQ(std::abs(senkrecht.bis.y - senkrecht.von.y), 300);
}

} // namespace
} // namespace kurvilo::test
