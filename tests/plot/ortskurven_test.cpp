// The Ortskurven over a family: the lines made of a computed family (terms
// with their range, vertical lines, and without closed form the members'
// points joined member to member), the families derived by hand through the
// real engine, and the picture: dashes on the curve when on, not one record
// more when off; and their rows in the legend.
#include "hilfen.h"
#include "model/ableitungen.h"
#include "plot/kurvenstil.h"
#include "plot/ortskurven.h"
#include "term/auswerten.h"

#include <algorithm>
#include <cmath>

namespace kurvilo::test {
namespace {

Kurvenpunkt P(Punktart art, double x, double y) {
    return {art, x, y, 1};
}

// The values of the lines with a term at x, in ascending order.
std::vector<double> Werte(const Ortskurvenbild& b, double x) {
    std::vector<double> v;
    for (const Ortskurvenlinie& l : b.linien) {
        if (!l.y || !l.Liegt(x)) continue;
        v.push_back(Auswerten(*l.y, x, 0));
    }
    std::sort(v.begin(), v.end());
    return v;
}

const Ortskurvenlinie* Fallbacklinie(const Ortskurvenbild& b, std::size_t i) {
    for (const Ortskurvenlinie& l : b.linien)
        if (!l.punkte.empty() && i-- == 0) return &l;
    return nullptr;
}

using Punkte = std::vector<std::pair<double, double>>;

TEST(Ortskurven, LinienAusDerSchar) {
    Scharergebnis s;
    s.ortskurven[0] = {true, {{"y=-2*x^3", "x<0"}, {"x=sqrt(4)", ""}, {"y=x", "x>=1/2"}}, {}};
    // Closed, yet its term does not read back: the members' points instead.
    s.ortskurven[1] = {true, {{"y=2*(x", "x>=0"}}, {}};
    // Two minima at a=-2 and a=-1, none at 0, one each at 1 and 2; the
    // maxima between them are not minima' points.
    s.zeilen[1].glieder = {
        {-2, {P(Punktart::Tiefpunkt, -1, 1), P(Punktart::Hochpunkt, 0, 5), P(Punktart::Tiefpunkt, 3, 0)}},
        {-1, {P(Punktart::Tiefpunkt, 2.5, 0.1), P(Punktart::Tiefpunkt, -0.8, 0.9)}},
        {0, {P(Punktart::Hochpunkt, 0, 4)}},
        {1, {P(Punktart::Tiefpunkt, 1, 1), P(Punktart::Tiefpunkt, 4, undefiniert)}},
        {2, {P(Punktart::Tiefpunkt, 1.2, 1.1)}},
    };
    // Inflection points at one member only: no line.
    s.zeilen[2].glieder = {{-2, {P(Punktart::Wendestelle, 0, 0)}}, {-1, {}}};
    const Ortskurvenbild b = Ortskurvenlinien(s, Koordinaten{});

    ASSERT_EQ(b.linien.size(), 6u);
    const Ortskurvenlinie& y = b.linien[0];
    ASSERT_TRUE(y.y);
    EXPECT_TRUE(y.Liegt(-1E-9) && !y.Liegt(0) && !y.Liegt(1));
    EXPECT_EQ(Werte(b, -1), std::vector<double>{2});
    EXPECT_EQ(Werte(b, 0.5), std::vector<double>{0.5});
    EXPECT_TRUE(Werte(b, 0.4).empty());
    EXPECT_EQ(b.linien[1].senkrecht, 2);
    EXPECT_FALSE(b.linien[1].y);
    std::vector<Punkte> linien;
    for (std::size_t i = 0; const Ortskurvenlinie* l = Fallbacklinie(b, i); ++i)
        linien.push_back(l->punkte);
    std::sort(linien.begin(), linien.end());
    EXPECT_EQ(linien, (std::vector<Punkte>{{{-1, 1}, {-0.8, 0.9}}, {{1, 1}, {1.2, 1.1}},
                                           {{3, 0}, {2.5, 0.1}}}));
}

Funktionsdaten Schar(const std::string& f) {
    Funktionsdaten d;
    d.termtext = f;
    d.f = T(f);
    BerechneAbleitungen(d);
    return d;
}

// The Ortskurven of the families of the discussion's tests, by hand: at each
// x the values of every locus that lies there (maxima, minima, inflection
// points alike).
TEST(Ortskurven, ScharenVonHand) {
    const double e = std::exp(1.0);
    struct Stelle {
        double x;
        std::vector<double> y;
    };
    struct Fall {
        const char* f;
        std::vector<Stelle> stellen;
    } faelle[] = {
        {"x^3-a*x", {{-1, {2}}, {1, {-2}}}},
        {"x^3-a*x^2", {{-2, {4, 16}}, {2, {-16, -4}}}},
        {"a*x^2+x", {{2, {1}}, {-2, {-1}}}},
        {"(x-a)*e^x", {{0, {-2, -1}}}},
        {"x*e^(a*x)", {{1, {1 / (e * e), 1 / e}}, {-1, {-1 / e, -1 / (e * e)}}}},
        {"a*x^4-x^2", {{1, {-5.0 / 6, -0.5}}, {0, {}}}},
        {"ln(a*x)/x", {{1, {1, 1.5}}, {-2, {-0.75, -0.5}}}},
        // Maxima only for a>0, inflection points only for a<0.
        {"sqrt(a-x)*x", {{2, {2}}, {-4, {-4}}}},
        // The maxima lie right of x=1, the minima left of it.
        {"a*(x-1)^2+x", {{2, {1.5}}, {0.5, {0.75}}, {1, {}}}},
        // No closed form for the extrema; the inflection points have one.
        {"e^x-a*x^2", {{0, {1}}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const Ortskurvenbild b = BerechneOrtskurven(Schar(fall.f), Koordinaten{}, 1, {});
        ASSERT_EQ(b.ende, exakt::Ende::Fertig);
        for (const Stelle& s : fall.stellen) {
            SCOPED_TRACE(s.x);
            const std::vector<double> w = Werte(b, s.x);
            ASSERT_EQ(w.size(), s.y.size());
            for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], s.y[i], 1E-9);
        }
    }
    // The fallback: the minima at a=-2 and a=-0.75 joined; the one at 1.75
    // follows a member without minimum, and the single maximum is no line.
    const Ortskurvenbild b = BerechneOrtskurven(Schar("e^x-a*x^2"), Koordinaten{}, 1, {});
    ASSERT_TRUE(Fallbacklinie(b, 0));
    EXPECT_FALSE(Fallbacklinie(b, 1));
    const Punkte& p = Fallbacklinie(b, 0)->punkte;
    const Punkte soll{{-0.204, 0.899}, {-0.433, 0.789}};
    ASSERT_EQ(p.size(), soll.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].first, soll[i].first, 5E-4);
        EXPECT_NEAR(p[i].second, soll[i].second, 5E-4);
    }
    // The minima T(-ln(a)/a|(ln(a)+1)/a) for a>0 without an Ortskurve in x:
    // the points as terms in a, the same in every window.
    const Ortskurvenbild t = BerechneOrtskurven(Schar("e^(a*x)-x"), Koordinaten{}, 1, {});
    ASSERT_EQ(t.linien.size(), 1u);
    EXPECT_TRUE(t.linien[0].xa && t.linien[0].ya);
    EXPECT_EQ(t.linien[0].art, 1);
    EXPECT_EQ(t.linien[0].bedingung, "a>0");
    EXPECT_FALSE(t.Veraltet({-1, 1, 1, -1, 1, 1}));
    // A term without a has no family.
    EXPECT_TRUE(BerechneOrtskurven(Schar("x^2"), Koordinaten{}, 1, {}).linien.empty());
}

// A stop in the members' search leaves no line through part of the
// members; in another window it ends the search there, with the window taken
// as done, so the next paint does not start it again.
TEST(Ortskurven, HaltInDerGliedersuche) {
    std::stop_source escape;
    escape.request_stop();
    const Funktionsdaten d = Schar("e^x-a*x^2");
    const Ortskurvenbild b = BerechneOrtskurven(d, Koordinaten{}, 1, escape.get_token());
    EXPECT_EQ(b.ende, exakt::Ende::Abgebrochen);
    EXPECT_FALSE(Fallbacklinie(b, 0));

    const Ortskurvenbild ganz = BerechneOrtskurven(d, Koordinaten{}, 1, {});
    ASSERT_TRUE(Fallbacklinie(ganz, 0));
    const Koordinaten weit{-1, 3, 3, -1, 1, 1};
    const Ortskurvenbild dort = OrtskurvenImFenster(ganz, d, weit, 1, escape.get_token());
    EXPECT_EQ(dort.ende, exakt::Ende::Abgebrochen);
    EXPECT_FALSE(Fallbacklinie(dort, 0));
    EXPECT_FALSE(dort.Veraltet(weit));
    EXPECT_TRUE(Fallbacklinie(OrtskurvenImFenster(ganz, d, weit, 1), 0));
}

// x^3-a*x in the window -2..2 x -4..4 (100 pixels per unit across, 37.5 down):
// the maxima's locus y=-2x^3 left of the y axis, and a line through two
// members' points of the minima.
TEST(Ortskurven, GestricheltAufDerKurve) {
    Aufbau s("x^3-a*x");
    BerechneAbleitungen(s.F);
    s.K = {-2, 2, 4, -4, 1, 1};
    Graphfenster& g = s.Oeffne();
    const Aufzeichnung ohne = Graphbild(g, Schrift::Fest());

    Scharergebnis schar;
    schar.ortskurven[0] = {true, {{"y=-2*x^3", "x<0"}}, {}};
    schar.zeilen[1].glieder = {{0, {P(Punktart::Tiefpunkt, 0.5, -1)}},
                               {1, {P(Punktart::Tiefpunkt, 1.5, 2)}}};
    g.SetzeOrtskurven(std::make_shared<const Ortskurvenbild>(Ortskurvenlinien(schar, s.K)));
    EXPECT_EQ(Graphbild(g, Schrift::Fest()).AlsText(), ohne.AlsText());

    Darstellung d;
    d.ortskurven = true;
    g.SetzeDarstellung(d);
    const Aufzeichnung mit = Graphbild(g, Schrift::Fest());
    const auto alle = mit.Linien();
    const std::size_t n = ohne.Linien().size();
    ASSERT_GT(alle.size(), n);
    int aufKurve = 0, aufStrecke = 0;
    for (std::size_t i = n; i < alle.size(); ++i) {
        const auto& l = alle[i];
        SCOPED_TRACE(std::to_string(l.von.x) + "," + std::to_string(l.von.y));
        EXPECT_LE(std::hypot(l.bis.x - l.von.x, l.bis.y - l.von.y), 7); // a dash
        for (const auto& p : {l.von, l.bis}) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 400);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 300);
        }
        if (l.von.x <= 200) {
            // On y=-2x^3 within a pixel and a half of its slope.
            const double x = (l.von.x - 200) / 100.0;
            const double zeile = 150 + 2 * x * x * x * 37.5;
            EXPECT_NEAR(l.von.y, zeile, 1.5 + 6 * x * x * 37.5 / 100);
            ++aufKurve;
        } else {
            // On the line from (250|187.5) to (350|75).
            EXPECT_GE(l.von.x, 250);
            EXPECT_LE(l.bis.x, 350);
            EXPECT_NEAR(l.von.y, 187.5 - (l.von.x - 250) * 1.125, 1.5);
            ++aufStrecke;
        }
    }
    // 150 pixels of the minima's line in dots of 2 and gaps of 3.
    EXPECT_GE(aufStrecke, 29);
    EXPECT_LE(aufStrecke, 31);
    EXPECT_GE(aufKurve, 20);
}

// The legend names each kind of Ortskurve drawn, after the curves and in its
// own dashes; nothing while they are off, nor a closed kind without lines,
// nor a kind through points of another window.
TEST(Ortskurven, InDerLegende) {
    Aufbau s("x^3-a*x^2");
    BerechneAbleitungen(s.F);
    s.K = {-2, 2, 4, -4, 1, 1};
    Graphfenster& g = s.Oeffne();
    Scharergebnis schar;
    schar.ortskurven[0] = {true, {{"y=-x^3/2", "x<0"}}, {}, {}};
    schar.ortskurven[1] = {true, {}, {}, {}};
    schar.zeilen[2].glieder = {{0, {P(Punktart::Wendestelle, 0.5, -1)}},
                               {1, {P(Punktart::Wendestelle, 1.5, 2)}}};
    g.SetzeOrtskurven(std::make_shared<const Ortskurvenbild>(Ortskurvenlinien(schar, s.K)));
    Darstellung d;
    d.legende = true;
    g.SetzeDarstellung(d);
    const std::vector<Legendeneintrag> ohne = g.Legende();
    const std::string bildOhne = Graphbild(g, Schrift::Fest()).AlsText();
    d.ortskurven = true;
    g.SetzeDarstellung(d);
    const std::vector<Legendeneintrag> mit = g.Legende();
    ASSERT_EQ(mit.size(), ohne.size() + 2);
    for (std::size_t i = 0; i < ohne.size(); ++i) EXPECT_EQ(mit[i].text, ohne[i].text);
    const Legendeneintrag &h = mit[ohne.size()], &w = mit[ohne.size() + 1];
    EXPECT_EQ(h.text, "Ortskurve der Hochpunkte");
    EXPECT_EQ(w.text, "Ortskurve der Wendepunkte");
    EXPECT_TRUE(h.gestrichelt && w.gestrichelt);
    EXPECT_EQ(h.stift, w.stift);
    EXPECT_NE(std::pair(h.strich, h.luecke), std::pair(w.strich, w.luecke));
    const auto texte = Graphbild(g, Schrift::Fest()).Texte();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte.back().text, "Ortskurve der Wendepunkte");
    d.ortskurven = false;
    g.SetzeDarstellung(d);
    EXPECT_EQ(Graphbild(g, Schrift::Fest()).AlsText(), bildOhne);

    d.ortskurven = true;
    g.SetzeDarstellung(d);
    ASSERT_TRUE(g.NeuesFenster({-3, 3, 4, -4, 1, 1}));
    const std::vector<Legendeneintrag> woanders = g.Legende();
    ASSERT_EQ(woanders.size(), ohne.size() + 1);
    EXPECT_EQ(woanders.back().text, "Ortskurve der Hochpunkte");
}

// Points with a closed form whose Ortskurve has none: the line (x(a)|y(a))
// over a>0, on the curve within a pixel and a half, beyond the members'
// points both ways; a point that does not move is no line. The vertical
// Ortskurve x=0 of W(0|e^a) only above the x axis.
TEST(Ortskurven, ParameterlinieUeberA) {
    Aufbau s("e^(a*x)-x");
    BerechneAbleitungen(s.F);
    s.K = {-1, 4, 2, -1, 1, 1}; // 80 pixels per unit across, 100 down
    Graphfenster& g = s.Oeffne();
    const Aufzeichnung ohne = Graphbild(g, Schrift::Fest());
    Scharergebnis schar;
    schar.zeilen[1].geschlossen = true;
    schar.zeilen[1].punkte = {{'T', "-ln(a)/a", "(ln(a)+1)/a", "a>0"}, {'H', "0", "1", ""}};
    schar.zeilen[2].geschlossen = true;
    schar.zeilen[2].punkte = {{'W', "0", "e^a", ""}};
    schar.ortskurven[2] = {true, {{"x=0", ""}}, {}, {}};
    const Ortskurvenbild b = Ortskurvenlinien(schar, s.K);
    ASSERT_EQ(b.linien.size(), 2u);
    EXPECT_FALSE(b.durchPunkte[0] || b.durchPunkte[1] || b.durchPunkte[2]);
    g.SetzeOrtskurven(std::make_shared<const Ortskurvenbild>(b));
    Darstellung d;
    d.ortskurven = true;
    g.SetzeDarstellung(d);
    const auto alle = Graphbild(g, Schrift::Fest()).Linien();
    const std::size_t n = ohne.Linien().size();
    ASSERT_GT(alle.size(), n + 50);
    std::vector<std::pair<double, double>> kurve;
    for (double a = 0.2; a <= 2E6; a += a < 5 ? 2E-4 : a * 2E-3) // x from 8 up to 0
        kurve.emplace_back((-std::log(a) / a + 1) * 80, (2 - (std::log(a) + 1) / a) * 100);
    double links = 400, rechts = 0, oben = 300;
    int senkrecht = 0;
    for (std::size_t i = n; i < alle.size(); ++i) {
        if (alle[i].von.x == 80 && alle[i].bis.x == 80) {
            EXPECT_LE(std::max(alle[i].von.y, alle[i].bis.y), 200); // y > 0
            oben = std::min({oben, double(alle[i].von.y), double(alle[i].bis.y)});
            ++senkrecht;
            continue;
        }
        for (const auto& p : {alle[i].von, alle[i].bis}) {
            double naechst = 1E9;
            for (const auto& [x, y] : kurve)
                naechst = std::min(naechst, std::hypot(p.x - x, p.y - y));
            EXPECT_LE(naechst, 1.5) << p.x << "," << p.y;
            links = std::min(links, double(p.x));
            rechts = std::max(rechts, double(p.x));
        }
    }
    // x = -1/e at a = e, and the right edge at a near 0.3.
    EXPECT_NEAR(links, (1 - 1 / std::exp(1.0)) * 80, 2);
    EXPECT_GE(rechts, 398);
    // 200 pixels in dashes of 12 and gaps of 4, up to the top edge.
    EXPECT_GE(senkrecht, 12);
    EXPECT_LE(oben, 1);
}

} // namespace
} // namespace kurvilo::test
