/*
 * Checks how function curves turn into line segments, using a recorded drawing instead of pixels.
 * A test sets up a term and its options, opens the window, has the curves drawn into a recorder
 * and compares the logged segments with positions worked out by hand. Some tests also read the
 * status line, for the order in which curves are announced, and the Escape handler, for the moment
 * a trace stops. In the 400 by 300 window x and y run from -10 to 10, so a unit is 20 columns or
 * 15 rows.
 */
#include "hilfen.h"

#include <algorithm>

namespace kurvilo::test {
namespace {

// Needs a prior Oeffne, since it draws through s.g. The recorder is new on every call, so the
// result holds the strokes of this call alone.
std::vector<Strecke> Kurven(Aufbau& s, int links = 0, int rechts = 400) {
    Aufnahme r;
    s.g->ZeichneKurven(r.dc, links, rechts);
    return r.protokoll().strecken;
}

TEST(Kurven, AbtastungAlleSechsSpaltenBisZumRand) {
    Aufbau s("5");
    s.Oeffne();
    const auto strecken = Kurven(s);
    std::vector<int> anfaenge, enden;
    for (const auto& st : strecken) {
        // The constant 5 lies on row (10 - 5) * 15 = 75.
        EXPECT_EQ(st.y1, 75);
        EXPECT_EQ(st.y2, 75);
        anfaenge.push_back(st.x1);
        enden.push_back(st.x2);
    }
    // Segments start at each sample from -6, one step left of the window, up to 396. The ends are
    // the same list shifted by one, except that the last step is cut from 402 to 400, the window's
    // edge.
    std::vector<int> erwartet;
    for (int x = -6; x <= 396; x += 6)
        erwartet.push_back(x);
    EXPECT_EQ(anfaenge, erwartet);
    erwartet.erase(erwartet.begin());
    erwartet.push_back(400);
    EXPECT_EQ(enden, erwartet);
}

TEST(Kurven, TeilweiseNeuzeichnungBeginntEinenSchrittLinks) {
    Aufbau s("5");
    s.Oeffne();
    const auto strecken = Kurven(s, 100, 130);
    ASSERT_FALSE(strecken.empty());
    // One step of 6 before 100, so the segment that crosses into the rectangle from the left is
    // drawn too.
    EXPECT_EQ(strecken.front().x1, 94);
    EXPECT_EQ(strecken.back().x2, 136); // the first sample right of the rectangle
}

TEST(Kurven, ParabelEndetAmOberenRand) {
    Aufbau s("x^2");
    s.Oeffne();
    const auto strecken = Kurven(s);
    int randenden = 0;
    for (const auto& st : strecken) {
        EXPECT_FALSE(st.y1 <= 0 && st.y2 <= 0) << st << " runs along the border";
        // Clipped ends may lie one row above the window. At row -1 the value is 10 + 1/15, so x is
        // about 3.173 and the column 263.5, or 136.5 on the left branch.
        EXPECT_GE(std::min(st.y1, st.y2), -1) << st;
        // The left branch enters through the top edge, the right one leaves through it.
        if (st.y1 <= 0) {
            ++randenden;
            EXPECT_NEAR(st.x1, 136.5, 1) << st;
        }
        if (st.y2 <= 0) {
            ++randenden;
            EXPECT_NEAR(st.x2, 263.5, 1) << st;
        }
    }
    EXPECT_EQ(randenden, 2);
}

TEST(Kurven, PoleWerdenNichtUeberbrueckt) {
    struct Fall {
        const char* term;
        int genauigkeit;
        // Poles between -10 and 10: tan(x) has them at odd multiples of pi/2, and 5*pi/2 = 7.85 is
        // the last one inside, which makes three on either side.
        int pole;
    } faelle[] = {{"tan(x)", 6, 6}, {"1/x", 5, 1}, {"tan(x)", 1, 6}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " s=" + std::to_string(f.genauigkeit));
        Aufbau s(f.term);
        s.O.Zeichengenauigkeit = f.genauigkeit;
        s.Oeffne();
        const auto strecken = Kurven(s);
        int oben = 0, unten = 0;
        for (const auto& st : strecken) {
            const int lo = std::min(st.y1, st.y2), hi = std::max(st.y1, st.y2);
            EXPECT_FALSE(lo <= 10 && hi >= 290) << st << " joins two branches";
            EXPECT_GE(lo, -1);
            EXPECT_LE(hi, 301);
            // At each of these poles one branch runs to the top and one to the bottom, so each
            // edge must be touched at least once per pole. The bool adds 0 or 1.
            oben += st.y2 <= 0 || st.y1 <= 0;
            unten += st.y2 >= 299 || st.y1 >= 299;
        }
        EXPECT_GE(oben, f.pole);
        EXPECT_GE(unten, f.pole);
    }
}

TEST(Kurven, EinsDurchXMitAbtastungBeiNull) {
    Aufbau s("1/x");
    s.O.Zeichengenauigkeit = 5; // samples at every 5th column: column 200 is x = 0
    s.Oeffne();
    const auto strecken = Kurven(s);
    bool linksUnten = false, rechtsOben = false;
    for (const auto& st : strecken) {
        EXPECT_FALSE(st.x1 < 200 && st.x2 > 200) << st;
        // At column 195 x is -0.25 and 1/x is -4, row 210, still well inside the window. The
        // branch must be followed on to the bottom edge near column 198, although the next sample,
        // column 200, has no value.
        linksUnten |= st.x2 < 200 && st.x2 >= 195 && st.y2 >= 299;
        rechtsOben |= st.x1 > 200 && st.x1 <= 205 && st.y1 <= 0;
    }
    EXPECT_TRUE(linksUnten);
    EXPECT_TRUE(rechtsOben);
}

// A sample exactly on a pole of a negative power draws nothing there: 0^p is
// undefined for p < 0, as 1/0 is, and never a point on the axis.
TEST(Kurven, NegativePotenzOhnePunktAmPol) {
    for (const char* term : {"1/x", "x^(-1)", "x^(-2)", "x^(-0.5)"}) {
        SCOPED_TRACE(term);
        Aufbau s(term);
        s.O.Zeichengenauigkeit = 5; // column 200 is a sample and x = 0
        s.Oeffne();
        for (const auto& st : Kurven(s)) {
            // An end in column 200 is accepted only at the top or bottom edge. If 0^p counted as
            // 0, the segment would end on row 150, the x axis, and fail here.
            EXPECT_FALSE(st.x1 == 200 && st.y1 > 0 && st.y1 < 299) << st;
            EXPECT_FALSE(st.x2 == 200 && st.y2 > 0 && st.y2 < 299) << st;
        }
    }
}

TEST(Kurven, WurzelBeginntBeiXGleichNull) {
    Aufbau s("sqrt(x)");
    s.Oeffne();
    const auto strecken = Kurven(s);
    ASSERT_FALSE(strecken.empty());
    // Column 200 is no sample: with steps of 6 the neighbours are 198, where the root is
    // undefined, and 204. The trace has to find the start of the curve between them.
    EXPECT_EQ(strecken.front().x1, 200);
    EXPECT_EQ(strecken.front().y1, 150);
    for (const auto& st : strecken)
        EXPECT_GE(std::min(st.x1, st.x2), 200) << st;
}

TEST(Kurven, ScharMitStatustexten) {
    Aufbau s("sin(a*x)");
    s.O.plotteF1 = 1;
    s.F.f1 = T("a*cos(a*x)");
    s.Oeffne();
    Kurven(s);
    // The members go up from -2 in steps of 1.25, f before its derivative each time. Texts are cut
    // at 30 characters, so -0.75 shows as "-0." after the longer word but fits whole after "1.
    // Ableitung".
    const std::vector<std::string> erwartet = {"Zeichne Funktionsgraph a = -2",
                                               "Zeichne 1. Ableitung a = -2",
                                               "Zeichne Funktionsgraph a = -0.",
                                               "Zeichne 1. Ableitung a = -0.75",
                                               "Zeichne Funktionsgraph a = 0.5",
                                               "Zeichne 1. Ableitung a = 0.5",
                                               "Zeichne Funktionsgraph a = 1.7",
                                               "Zeichne 1. Ableitung a = 1.75",
                                               "Fertig"};
    EXPECT_EQ(s.status.texte(), erwartet);
    EXPECT_EQ(erwartet[4].size(), 30u);
}

// A family with f, f´, f´´ and g, wide enough for the workers to trace it:
// every curve is drawn as its own trace draws it, in the curves' order.
TEST(Kurven, ScharAufHelfernWieEinzeln) {
    // x = 0 and x = a are gaps or poles, while a + 3 stays between 1 and 5, so the traces must
    // break at places that differ from member to member.
    Aufbau s("a*sin(x)/x + x^2/(a+3) + 1/(x-a)");
    s.F.f1 = T("a*cos(x)/x - a*sin(x)/x^2 + 2*x/(a+3) - 1/(x-a)^2");
    s.F.f2 = T("tan(a*x)");
    SetzeG(s.F, "x^2-3", T("x^2-3"));
    s.F.avon = -2;
    s.F.abis = 2;
    s.F.astep = 0.5;
    s.O.plotteF1 = s.O.plotteF2 = 1;
    s.O.Zeichengenauigkeit = 1;
    auto& g = s.Oeffne(1000, 300);
    Darstellung d;
    d.farbigeKurven = true; // g solid, as the single traces below
    g.SetzeDarstellung(d);
    const auto kurven = g.GezeichneteKurven();
    // Nine members from -2 to 2, each with f, f´ and f´´, and g once: 9 * 3 + 1.
    ASSERT_EQ(kurven.size(), 28u);
    Aufnahme parallel;
    g.ZeichneKurven(parallel.dc, 0, 1000);
    // The count keeps running, so it is read before the single traces add theirs. Ending at
    // exactly twice this value shows that tracing ahead costs no extra evaluations.
    const long auswertungen = g.Auswertungen();
    std::vector<int> stellen;
    for (int x = -1; x <= 1000; ++x)
        stellen.push_back(x);
    Aufnahme einzeln;
    for (const Kurvenplatz& c : kurven)
        g.ZeichneKurve(einzeln.dc, c.i, stellen, s.F.avon + c.glied * s.F.astep);
    EXPECT_EQ(parallel.protokoll().strecken, einzeln.protokoll().strecken);
    EXPECT_EQ(g.Auswertungen(), 2 * auswertungen);
}

TEST(Kurven, OhneAEinDurchgangMitAvon) {
    Aufbau s("x");
    s.O.plotteF2 = 1; // f´´ is missing: nothing drawn for it, but it is announced
    s.Oeffne();
    const auto strecken = Kurven(s);
    EXPECT_FALSE(strecken.empty());
    const std::vector<std::string> erwartet = {"Zeichne Funktionsgraph", "Zeichne 2. Ableitung",
                                               "Fertig"};
    EXPECT_EQ(s.status.texte(), erwartet);
}

// Escape stops the trace at once, whether the curves are traced here or
// ahead on worker threads (the wide window).
TEST(Kurven, EscapeBeimZweitenGlied) {
    for (const int breite : {400, 1000}) {
        SCOPED_TRACE(breite);
        Aufbau s("sin(a*x)");
        s.O.plotteF1 = 1;
        s.O.plotteF2 = 1;
        s.O.Zeichengenauigkeit = 1;
        s.F.f1 = T("a*cos(a*x)");
        s.F.f2 = T("-a^2*sin(a*x)");
        // Has to be the text as cut to 30 characters, since that is what reaches the status line.
        EscapeBeiText escape(s.status, "Zeichne Funktionsgraph a = -0.");
        s.Oeffne(breite, 300, &escape);
        Aufnahme r;
        s.g->Zeichnen(r.dc, {0, 0, breite, 300});
        const std::vector<std::string> erwartet = {
            "Zeichne Koordinatensystem",      "Zeichne Funktionsgraph a = -2",
            "Zeichne 1. Ableitung a = -2",    "Zeichne 2. Ableitung a = -2",
            "Zeichne Funktionsgraph a = -0.", "Abgebrochen!"};
        EXPECT_EQ(s.status.texte(), erwartet);
        const auto fehler = std::count_if(s.status.zeilen.begin(), s.status.zeilen.end(),
                                          [](const auto& z) { return z.fehler; });
        EXPECT_EQ(fehler, 1);
        EXPECT_TRUE(s.status.zeilen.back().fehler);
        EXPECT_EQ(escape.abfragenDanach, 0);
        // With one column per step a curve takes breite + 1 steps from -1 to breite, and each asks
        // once. Three curves finish, and the first question of the fourth is answered with the
        // stop: 1204 for 400 columns.
        EXPECT_EQ(escape.abfragen, 3 * (breite + 1) + 1);
    }
}

} // namespace
} // namespace kurvilo::test
