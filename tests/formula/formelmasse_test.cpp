// Placement of a formula in the scrolled view.
#include "formula/formelmasse.h"

#include "aufzeichnung.h"

#include <gtest/gtest.h>

namespace kurvilo {
namespace {

using namespace test;

// 1/(1/(...1/x)): a tower of n quotients, 2n + 1 lines with the bar of the
// outer one as its baseline line.
Term Turm(int n) {
    // Here the nesting goes into the denominator, so the outer bar stays on the second line
    // however large n gets; n = 0 gives a plain x.
    Term t = Var(Knotenart::X);
    for (int i = 0; i < n; ++i)
        t = Op(Knotenart::Durch, Zahl(1), std::move(t));
    return t;
}

TEST(Formelmasse, AusZeilenUndBreiten) {
    Aufzeichnung mess = NeueAufzeichnung();
    struct Fall {
        const char* name;
        Term term;
        int grad;
        Formelmasse masse;
    };
    // Widths count characters: "f(x)= " takes 6 and each stroke one more. x^2 adds 2, giving 8;
    // 1/x of degree 1 adds 3 to 7, as the quotient has one character of margin on either side. The
    // baseline is the top of its line, H once a line stands above it.
    Fall faelle[] = {
        {"leer: der Name allein auf einer Zeile", nullptr, 0, {H, 6 * W, 0, H}},
        {"x mit zwei Strichen", Var(Knotenart::X), 2, {H, 9 * W, 0, H}},
        {"x^2", Op(Knotenart::GanzHoch, Var(Knotenart::X), Zahl(2)), 0, {H, 8 * W, H, 2 * H}},
        {"1/x", Turm(1), 1, {H, 10 * W, H, 3 * H}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Formelmasse m = MissFormel(f.term.get(), f.grad, mess);
        EXPECT_EQ(m.Zeilenhoehe, f.masse.Zeilenhoehe);
        EXPECT_EQ(m.Gesamtbreite, f.masse.Gesamtbreite);
        EXPECT_EQ(m.Grundlinie, f.masse.Grundlinie);
        EXPECT_EQ(m.Gesamthoehe, f.masse.Gesamthoehe);
    }
}

TEST(Formelansicht, PlatzierungNachFenstergroesse) {
    struct Fall {
        const char* name;
        int gesamtbreite, grundlinie, gesamthoehe;
        int cw, ch;
        Bildlauf lauf;
        Ursprung ursprung;
    };
    // The expected ranges follow (size - window) / step + 1, with steps of 80 across and H down,
    // and division truncating toward zero. A width of 300 in 379 gives -79 / 80 + 1 = 1, in 380 it
    // gives -80 / 80 + 1 = 0. A range above 0 starts the formula at its edge; otherwise it is
    // centred, across with 10 pixels taken off the window first.
    const Fall faelle[] = {
        {"leer: der Name etwa in der Mitte",
         6 * W,
         0,
         H,
         324,
         82,
         {-2, -3, 0, 0},
         {(324 - 10 - 6 * W) / 2, (82 - H) / 2}},
        {"um weniger als 80 schmaler: Bereich 1, von x 0 an",
         300,
         0,
         H,
         379,
         82,
         {1, -3, 0, 0},
         {0, (82 - H) / 2}},
        {"um 80 schmaler: zentriert",
         300,
         0,
         H,
         380,
         82,
         {0, -3, 0, 0},
         {(380 - 10 - 300) / 2, 33}},
        {"breit: Bereich in Schritten zu 80",
         1000,
         0,
         H,
         324,
         82,
         {(1000 - 324) / 80 + 1, -3, 0, 0},
         {0, (82 - H) / 2}},
        // The top in view, not the baseline: the raised parts stay visible.
        {"hoch: oben geoeffnet",
         100,
         20 * H,
         41 * H,
         324,
         82,
         {-1, (41 * H - 82) / H + 1, 0, 0},
         {(324 - 10 - 100) / 2, 20 * H}},
        {"hoch, Grundlinie oben: nicht ueber den Anfang hinaus",
         100,
         H,
         30 * H,
         324,
         82,
         {-1, (30 * H - 82) / H + 1, 0, 0},
         {(324 - 10 - 100) / 2, H}},
        {"passt: auf ganze Zeilen zentriert",
         100,
         H,
         3 * H,
         324,
         82,
         {-1, -1, 0, 0},
         {(324 - 10 - 100) / 2, H + (82 - 3 * H) / 2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Filled by position: line height, width, baseline, total height. The values need not
        // belong to a real term, since placement works from the measures alone.
        const Formelmasse m{H, f.gesamtbreite, f.grundlinie, f.gesamthoehe};
        const Bildlauf b = Anfangsbildlauf(m, f.cw, f.ch);
        EXPECT_EQ(b.xBereich, f.lauf.xBereich);
        EXPECT_EQ(b.yBereich, f.lauf.yBereich);
        EXPECT_EQ(b.xPos, f.lauf.xPos);
        EXPECT_EQ(b.yPos, f.lauf.yPos);
        // The origin is derived from the scroll state just returned, so a wrong range shows up
        // here as a wrong position too.
        const Ursprung u = Formelursprung(m, b, f.cw, f.ch);
        EXPECT_EQ(u.x, f.ursprung.x);
        EXPECT_EQ(u.y, f.ursprung.y);
    }
}

TEST(Formelansicht, ZentrierungAufGanzeZeilenGekuerzt) {
    Aufzeichnung flaeche = NeueAufzeichnung();
    const Term t = Turm(1);
    const Formelmasse m = MissFormel(t.get(), 0, flaeche);
    const Bildlauf b = Anfangsbildlauf(m, 324, 82);
    ZeichneAnsicht(t.get(), 0, m, b, 324, 82, 0, 324, flaeche);
    // y0 = H + (82 - 3H) / 2 = 33 for H = 16: the baseline line is line 2.
    const int x0 = (324 - 10 - m.Gesamtbreite) / 2;
    EXPECT_EQ(Texte(flaeche).front(), (Text{x0, 2 * H, "f(x)= "}));
    // The denominator comes last, one line below the bar. Its x is 6 characters of name plus 1 of
    // margin; with a total width of 9 * 8 = 72, x0 is 121 and the x stands at 177.
    EXPECT_EQ(Texte(flaeche).back(), (Text{x0 + 7 * W, 3 * H, "x"}));
}

TEST(Formelansicht, GerolltZeichnetNurDieSichtbarenSpalten) {
    Aufzeichnung flaeche = NeueAufzeichnung();
    const Term t = Summe(60); // 237 characters, far wider than the view
    const Formelmasse m = MissFormel(t.get(), 0, flaeche);
    Bildlauf b = Anfangsbildlauf(m, 324, 82);
    ASSERT_GT(b.xBereich, 3);
    // The opening position is 0, so the scrolled state is set by hand. The assertion before it
    // keeps 3 inside the range.
    b.xPos = 3;
    ZeichneAnsicht(t.get(), 0, m, b, 324, 82, 0, 324, flaeche);
    const std::vector<Text> texte = Texte(flaeche);
    ASSERT_FALSE(texte.empty());
    for (const Text& text : texte) {
        SCOPED_TRACE(text.s);
        // Three steps of 80 put the left edge of the view at 240 in the recorded coordinates. A
        // text cut by either edge still counts as visible, so only its nearer end is checked.
        EXPECT_GE(text.x + W * static_cast<int>(text.s.size()), 240);
        EXPECT_LE(text.x, 240 + 324);
    }
    // A summand with its plus sign is 4 characters or 32 pixels wide, so 324 / 32 = 10 fit, and 2
    // more allow for those cut at the edges. With two texts for each, the limit is 24, far below
    // what all 60 summands would leave.
    EXPECT_LE(texte.size(), 2u * (324 / (4 * W) + 2));
}

} // namespace
} // namespace kurvilo
