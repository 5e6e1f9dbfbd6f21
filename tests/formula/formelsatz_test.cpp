// Formula layout on the recording surface with the fixed-metric font: every
// character is W wide and H high, so positions are exact.
#include "formula/formelsatz.h"

#include "aufzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kurvilo {
namespace {

using namespace test;

// The terms come from functions without captures, so a row stores a plain function pointer and
// each case builds a fresh term.
struct ZeilenFall {
    const char* name;
    Term (*baue)();
    // Both oben and unten count the baseline line itself, so for a term that is not empty ganz =
    // oben + unten - 1. For 1/x this is 2 + 2 - 1 = 3.
    int oben, unten, ganz;
};

TEST(Zeilen, ZaehltTextzeilen) {
    const ZeilenFall faelle[] = {
        {"leer", [] { return Term{}; }, 0, 0, 0},
        {"x", [] { return Var(Knotenart::X); }, 1, 1, 1},
        {"x^2", [] { return Op(Knotenart::GanzHoch, Var(Knotenart::X), Zahl(2)); }, 2, 1, 2},
        {"1/x", [] { return Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X)); }, 2, 2, 3},
        {"x^(1/x)",
         [] {
             // The exponent stands entirely above the baseline line: its 3 lines plus the line of
             // x make 4, and nothing is added below.
             return Op(Knotenart::Hoch, Var(Knotenart::X),
                       Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X)));
         },
         4, 1, 4},
        {"(1/x)/x",
         [] {
             // The whole numerator of 3 lines sits above the outer bar, which gives 3 + 1 = 4
             // upwards; the denominator gives 1 + 1 = 2 downwards.
             return Op(Knotenart::Durch, Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X)),
                       Var(Knotenart::X));
         },
         4, 2, 5},
        {"1+1/x",
         [] {
             // A sum shares one baseline line, so the taller operand decides in both directions:
             // the larger of 1 and 2 is 2.
             return Op(Knotenart::Plus, Zahl(1), Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X)));
         },
         2, 2, 3},
        {"sin(x^2)", [] { return Fn("SIN", Op(Knotenart::GanzHoch, Var(Knotenart::X), Zahl(2))); },
         2, 1, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Term t = f.baue();
        EXPECT_EQ(Formelsatz::Oben(t.get()), f.oben);
        EXPECT_EQ(Formelsatz::Unten(t.get()), f.unten);
        EXPECT_EQ(Formelsatz::Zeilen(t.get(), true, true), f.ganz);
    }
}

// Brackets depend on the parent, the child and the side. A sum right of a minus needs them because
// a-(x+1) is not a-x+1, but a difference right of a plus does not. In a quotient the bar separates
// the parts, and a function draws its own brackets.
TEST(BrauchtKlammern, NachElternUndSeite) {
    const Term summe = Op(Knotenart::Plus, Var(Knotenart::X), Zahl(1));
    const Term differenz = Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1));
    // A sign is stored as 0 - x. It counts as a case of its own: right of a plus it gets brackets,
    // which an ordinary difference there does not.
    const Term vorzeichen = Op(Knotenart::Minus, Zahl(0), Var(Knotenart::X));
    const Term produkt = Op(Knotenart::Mal, Zahl(2), Var(Knotenart::X));
    const Term bruch = Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X));
    const Term x = Var(Knotenart::X);
    struct Fall {
        const char* name;
        Knotenart eltern;
        const Knoten* kind;
        bool links, klammern;
    };
    const Fall faelle[] = {
        {"leeres Kind", Knotenart::Mal, nullptr, true, false},
        {"Summe als Faktor", Knotenart::Mal, summe.get(), true, true},
        {"Differenz als rechter Faktor", Knotenart::Mal, differenz.get(), false, true},
        {"Produkt als Faktor", Knotenart::Mal, produkt.get(), true, false},
        {"Produkt als Basis", Knotenart::Hoch, produkt.get(), true, true},
        {"Bruch als Basis", Knotenart::GanzHoch, bruch.get(), true, true},
        {"Variable als Basis", Knotenart::GanzHoch, x.get(), true, false},
        {"Vorzeichen rechts der Summe", Knotenart::Plus, vorzeichen.get(), false, true},
        {"Vorzeichen links der Summe", Knotenart::Plus, vorzeichen.get(), true, false},
        {"Differenz rechts der Summe", Knotenart::Plus, differenz.get(), false, false},
        {"Summe rechts der Differenz", Knotenart::Minus, summe.get(), false, true},
        {"Differenz rechts der Differenz", Knotenart::Minus, differenz.get(), false, true},
        {"Summe links der Differenz", Knotenart::Minus, summe.get(), true, false},
        {"Produkt rechts der Differenz", Knotenart::Minus, produkt.get(), false, false},
        {"Summe im Bruch", Knotenart::Durch, summe.get(), true, false},
        {"Summe als Argument", Knotenart::Funktion, summe.get(), true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BrauchtKlammern(f.eltern, f.kind, f.links), f.klammern);
    }
}

// One typeset term: what ZeichneTerm draws from pen 0 on line 5, and where the
// pen ends (which must equal Breite).
struct SatzFall {
    const char* name;
    Term (*baue)();
    // Compared in drawing order, not by position: both brackets come before their content.
    std::vector<Text> texte;
    int ende;
};

// satz keeps pointers to flaeche, so flaeche must be declared first. Leere assigns into the same
// object, which keeps these pointers valid.
class Satz : public ::testing::Test {
protected:
    Aufzeichnung flaeche = NeueAufzeichnung();
    Formelsatz satz = NeuerSatz(flaeche);
};

constexpr int L = 5;

// Checks texts, pen and measured width together for each term. Positions are whole characters from
// pen 0, except after a root sign, which takes 15 pixels.
TEST_F(Satz, ZeichnetAufDemZeilenraster) {
    const SatzFall faelle[] = {
        {"x^2: die 2 eine Zeile hoeher direkt nach x",
         [] { return Op(Knotenart::GanzHoch, Var(Knotenart::X), Zahl(2)); },
         {{0, L * H, "x"}, {W, (L - 1) * H, "2"}},
         2 * W},
        {"(x+1)*(x-1): beide Faktoren in Klammern, dazwischen ein Blank",
         [] {
             // Each factor is 5 characters and two brackets, 7 in all. With the blank between them
             // the second factor starts at 8 and the pen ends at 7 + 1 + 7 = 15.
             return Op(Knotenart::Mal, Op(Knotenart::Plus, Var(Knotenart::X), Zahl(1)),
                       Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1)));
         },
         {{0, L * H, "("},
          {6 * W, L * H, ")"},
          {W, L * H, "x"},
          {2 * W, L * H, " + "},
          {5 * W, L * H, "1"},
          {8 * W, L * H, "("},
          {14 * W, L * H, ")"},
          {9 * W, L * H, "x"},
          {10 * W, L * H, " - "},
          {13 * W, L * H, "1"}},
         15 * W},
        {"x*a: x, ein Blank, a",
         [] { return Op(Knotenart::Mal, Var(Knotenart::X), Var(Knotenart::A)); },
         {{0, L * H, "x"}, {2 * W, L * H, "a"}},
         3 * W},
        {"0-(2*x): Minus, Blank, 2, Blank, x, keine Null",
         [] {
             // The 0 on the left is left out and "- " takes its place, so the product starts at 2
             // * W instead of behind a full " - ".
             return Op(Knotenart::Minus, Zahl(0), Op(Knotenart::Mal, Zahl(2), Var(Knotenart::X)));
         },
         {{0, L * H, "- "}, {2 * W, L * H, "2"}, {4 * W, L * H, "x"}},
         5 * W},
        {"a+(0-x): rechter Operand in Klammern",
         [] {
             // The bracket opens at 4, after "a" and " + ". The signed x fills 5 to 7, the bracket
             // closes at 8 and the pen ends at 9.
             return Op(Knotenart::Plus, Var(Knotenart::A),
                       Op(Knotenart::Minus, Zahl(0), Var(Knotenart::X)));
         },
         {{0, L * H, "a"},
          {W, L * H, " + "},
          {4 * W, L * H, "("},
          {8 * W, L * H, ")"},
          {5 * W, L * H, "- "},
          {7 * W, L * H, "x"}},
         9 * W},
        {"a-(x+1) behaelt die Klammern",
         [] {
             // Dropping these brackets would turn the drawn formula into a-x+1, which is another
             // value.
             return Op(Knotenart::Minus, Var(Knotenart::A),
                       Op(Knotenart::Plus, Var(Knotenart::X), Zahl(1)));
         },
         {{0, L * H, "a"},
          {W, L * H, " - "},
          {4 * W, L * H, "("},
          {10 * W, L * H, ")"},
          {5 * W, L * H, "x"},
          {6 * W, L * H, " + "},
          {9 * W, L * H, "1"}},
         11 * W},
        {"a-x*a ohne Klammern",
         [] {
             // The product binds tighter than the minus, so it stands bare; the blank between x
             // and a is the only sign of the multiplication.
             return Op(Knotenart::Minus, Var(Knotenart::A),
                       Op(Knotenart::Mal, Var(Knotenart::X), Var(Knotenart::A)));
         },
         {{0, L * H, "a"}, {W, L * H, " - "}, {4 * W, L * H, "x"}, {6 * W, L * H, "a"}},
         7 * W},
        {"(a+x)^2: Basis in Klammern, Exponent nie",
         [] {
             // The exponent follows the closing bracket at 7 * W. Without the brackets the 2 would
             // seem to belong to the x alone.
             return Op(Knotenart::GanzHoch,
                       Op(Knotenart::Plus, Var(Knotenart::A), Var(Knotenart::X)), Zahl(2));
         },
         {{0, L * H, "("},
          {6 * W, L * H, ")"},
          {W, L * H, "a"},
          {2 * W, L * H, " + "},
          {5 * W, L * H, "x"},
          {7 * W, (L - 1) * H, "2"}},
         8 * W},
        {"x^(x+1): Exponent ohne Klammern",
         [] {
             // The raised line alone marks the exponent, so its sum needs no brackets; its three
             // texts share line L - 1.
             return Op(Knotenart::Hoch, Var(Knotenart::X),
                       Op(Knotenart::Plus, Var(Knotenart::X), Zahl(1)));
         },
         {{0, L * H, "x"},
          {W, (L - 1) * H, "x"},
          {2 * W, (L - 1) * H, " + "},
          {5 * W, (L - 1) * H, "1"}},
         6 * W},
        {"sin(x)^2: SIN, (x), die 2 erhoeht",
         [] { return Op(Knotenart::GanzHoch, Fn("SIN", Var(Knotenart::X)), Zahl(2)); },
         {{0, L * H, "SIN"},
          {3 * W, L * H, "("},
          {5 * W, L * H, ")"},
          {4 * W, L * H, "x"},
          {6 * W, (L - 1) * H, "2"}},
         7 * W},
        {"abs(1/x): Striche auf den drei Zeilen, Stift hinter dem schliessenden",
         [] { return Fn("ABS", Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X))); },
         {{0, (L - 1) * H, "|"},
          {4 * W, (L - 1) * H, "|"},
          {0, L * H, "|"},
          {4 * W, L * H, "|"},
          {0, (L + 1) * H, "|"},
          {4 * W, (L + 1) * H, "|"},
          {2 * W, (L - 1) * H, "1"},
          {2 * W, (L + 1) * H, "x"}},
         5 * W},
        {"sqrt(x): Wurzelzeichen, dann (x)",
         [] { return Fn("SQRT", Var(Knotenart::X)); },
         {{15, L * H, "("}, {15 + 2 * W, L * H, ")"}, {15 + W, L * H, "x"}},
         15 + 3 * W},
        {"sqrt(1/x): Klammern ueber drei Zeilen",
         [] { return Fn("SQRT", Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X))); },
         {{15, (L - 1) * H, "("},
          {15 + 4 * W, (L - 1) * H, ")"},
          {15, L * H, "("},
          {15 + 4 * W, L * H, ")"},
          {15, (L + 1) * H, "("},
          {15 + 4 * W, (L + 1) * H, ")"},
          {15 + 2 * W, (L - 1) * H, "1"},
          {15 + 2 * W, (L + 1) * H, "x"}},
         15 + 5 * W},
        {"Zahlen im Textformat, Konstanten als ihr Zeichen",
         [] { return Op(Knotenart::Mal, Zahl(-2.5), Var(Knotenart::Pi)); },
         {{0, L * H, "-2.5"}, {5 * W, L * H, "\xB6"}},
         6 * W},
        {"LN(e)",
         [] { return Fn("LN", Var(Knotenart::E)); },
         {{0, L * H, "LN"}, {2 * W, L * H, "("}, {4 * W, L * H, ")"}, {3 * W, L * H, "e"}},
         5 * W},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // satz and flaeche are shared by the cases, so the texts of the previous one have to go
        // first.
        Leere(flaeche);
        const Term t = f.baue();
        EXPECT_EQ(satz.ZeichneTerm(t.get(), 0, L, false), f.ende);
        // Measuring and drawing take separate ways through the term; a difference would put
        // whatever follows the term in the wrong place.
        EXPECT_EQ(satz.Breite(t.get()), f.ende);
        EXPECT_EQ(Texte(flaeche), f.texte);
    }
}

// The wider part is one character and the quotient adds two, so the pen ends at 3 * W. The parts
// are indented by one character.
TEST_F(Satz, BruchstrichDurchDieZeilenmitte) {
    const Term t = Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X));
    EXPECT_EQ(satz.ZeichneTerm(t.get(), 0, L, false), 3 * W);
    EXPECT_EQ(Texte(flaeche), (std::vector<Text>{{W, (L - 1) * H, "1"}, {W, (L + 1) * H, "x"}}));
    // The bar is one "-" longer than the wider part; the quotient is "--" wider.
    const int y = L * H + H / 2;
    EXPECT_EQ(Linien(flaeche), (std::vector<Linie>{{0, y, 2 * W, y, 1}}));
}

// Starts at pen 3, so a position taken from 0 instead of the pen would be noticed.
TEST_F(Satz, BreiterNennerZentriertDenZaehler) {
    const Term t = Op(Knotenart::Durch, Zahl(1), Op(Knotenart::Plus, Var(Knotenart::X), Zahl(12)));
    const int w = 6 * W; // "x + 12"
    EXPECT_EQ(satz.ZeichneTerm(t.get(), 3, L, false), 3 + w + 2 * W);
    // The numerator is centred on the denominator: 3 + 24 - 4 + 8 = 31. The denominator itself
    // starts at 3 + 8 = 11.
    EXPECT_EQ(Texte(flaeche), (std::vector<Text>{{3 + w / 2 - W / 2 + W, (L - 1) * H, "1"},
                                                 {3 + W, (L + 1) * H, "x"},
                                                 {3 + 2 * W, (L + 1) * H, " + "},
                                                 {3 + 5 * W, (L + 1) * H, "12"}}));
}

// The sign keeps the height of one line although its argument covers three; only the brackets grow
// with the argument.
TEST_F(Satz, WurzelzeichenEineZeileHochMitBreitemStift) {
    const Term t = Fn("SQRT", Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X)));
    satz.ZeichneTerm(t.get(), 0, L, false);
    // Lower edge of the baseline line, 96. The sign reaches from there up to 96 - 16 = 80, and its
    // hook starts at 96 - 5 = 91.
    const int u = (L + 1) * H;
    const std::vector<Linie> erwartet = {{2, u - H / 3, 5, u - H / 3, 2},
                                         {5, u - H / 3, 7, u, 2},
                                         {7, u, 10, u - H, 2},
                                         {10, u - H, 13, u - H, 2},
                                         {15 + W, (L)*H + H / 2, 15 + 3 * W, L * H + H / 2, 1}};
    // The last line is the bar of the quotient. It is drawn after the sign and must be back to
    // width 1.
    EXPECT_EQ(Linien(flaeche), erwartet);
    // The wide pen must not stay selected, or later bars on this surface would be drawn too thick.
    EXPECT_EQ(flaeche.Pen(), StandardStift);
}

TEST_F(Satz, FormelMitNamenAufGanzerZeile) {
    struct Fall {
        int grad;
        const char* name;
    };
    // Each degree adds one \xB4 to the name, which moves the term right by one character.
    for (const Fall f : {Fall{0, "f(x)= "}, Fall{1, "f\xB4(x)= "}, Fall{2, "f\xB4\xB4(x)= "}}) {
        SCOPED_TRACE(f.grad);
        Leere(flaeche);
        satz.Ableitungsgrad = f.grad;
        const Term t = Var(Knotenart::X);
        satz.ZeichneFormel(t.get(), 4, 3 * H + H - 1); // y is cut down to its line
        // The length in bytes serves as the number of characters, because each stroke is a single
        // byte: 6, 7 and 8 for the three degrees.
        const int n = static_cast<int>(std::string_view(f.name).size());
        EXPECT_EQ(Texte(flaeche), (std::vector<Text>{{4, 3 * H, f.name}, {4 + n * W, 3 * H, "x"}}));
        EXPECT_EQ(satz.Formelbreite(t.get()), (n + 1) * W);
    }
    EXPECT_EQ(Formelname(2).size(), 8u);
}

// A null term is a valid input: the name is drawn and nothing follows it.
TEST_F(Satz, LeererTermZeichnetNurDenNamen) {
    satz.ZeichneFormel(nullptr, 0, 0);
    EXPECT_EQ(Texte(flaeche), (std::vector<Text>{{0, 0, "f(x)= "}}));
}

TEST_F(Satz, TexteAusserhalbDerSichtEntfallen) {
    const Term t = Op(Knotenart::Plus, Var(Knotenart::X), Var(Knotenart::A)); // x + a
    satz.SichtLinks = W + 1;      // "x" ends at W: hidden; " + " reaches into the range
    satz.SichtRechts = 4 * W - 1; // "a" starts at 4W: hidden
    // Hidden texts still move the pen. If they did not, what follows would shift as soon as
    // something is scrolled out of view.
    EXPECT_EQ(satz.ZeichneTerm(t.get(), 0, 0, false), 5 * W);
    EXPECT_EQ(Texte(flaeche), (std::vector<Text>{{W, 0, " + "}}));
}

// The number is written with its 16 digits and no exponent, in the measure as in the drawing; with
// " + " and "x" that is 20 characters.
TEST_F(Satz, LangeZahlGleichGemessenUndGezeichnet) {
    const Term t = Op(Knotenart::Plus, Zahl(1e15), Var(Knotenart::X));
    EXPECT_EQ(satz.ZeichneTerm(t.get(), 0, 0, false), satz.Breite(t.get()));
    EXPECT_EQ(Texte(flaeche).front().s, "1000000000000000");
}

// With a proportional font " - " is narrower than the gap " + " a difference is
// measured with, and "()" or "SIN()" may measure narrower than their parts; the
// pen must still end where the measure says, or the closing bracket of (x-1)^2
// lands after its exponent and a picture cuts off the end of its formula.
TEST(SatzProportional, StiftEndetBeiDerGemessenenBreite) {
    Aufzeichnung flaeche(Schrift{0, 0, "DejaVu Sans", 13});
    // Set up by hand, because NeuerSatz would enter the fixed line height H; here it comes from
    // the metrics of the font.
    Formelsatz satz;
    satz.Flaeche = &flaeche;
    // Measuring on the surface that is drawn on ensures the same font for both.
    satz.Messflaeche = &flaeche;
    satz.Zeilenhoehe = flaeche.GetTextMetrics().hoehe;
    // If a font with equal character widths is substituted, the checks below would prove nothing,
    // so the test stops here.
    ASSERT_NE(satz.Textbreite(" + "), satz.Textbreite(" - ")) << "font is not proportional";
    const struct {
        const char* name;
        Term (*baue)();
    } faelle[] = {
        {"x-1", [] { return Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1)); }},
        {"(x-1)^2",
         [] {
             // Also looked up by its index 1 after the loop, so it has to stay the second row.
             return Op(Knotenart::GanzHoch, Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1)),
                       Zahl(2));
         }},
        {"a-(x-1)",
         [] {
             // The inner difference lies inside brackets inside another difference, so the
             // narrower " - " occurs on two levels.
             return Op(Knotenart::Minus, Var(Knotenart::A),
                       Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1)));
         }},
        {"abs(x-1)", [] { return Fn("abs", Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1))); }},
        {"-(x+1)",
         [] {
             // Here the sign "- " is drawn instead of " - ", followed by brackets.
             return Op(Knotenart::Minus, Zahl(0), Op(Knotenart::Plus, Var(Knotenart::X), Zahl(1)));
         }},
        {"sin(x)^2+(x-1)^2-x",
         [] {
             // Several sources of a deviation in one line: function brackets, a bracketed
             // difference and a trailing minus. A pen that is off after one part would carry the
             // error into the next.
             Term sin2 = Op(Knotenart::GanzHoch, Fn("sin", Var(Knotenart::X)), Zahl(2));
             Term x1 =
                 Op(Knotenart::GanzHoch, Op(Knotenart::Minus, Var(Knotenart::X), Zahl(1)), Zahl(2));
             return Op(Knotenart::Minus, Op(Knotenart::Plus, std::move(sin2), std::move(x1)),
                       Var(Knotenart::X));
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Leere would bring back the fixed font. Assigning into flaeche keeps the pointers in satz
        // valid.
        flaeche = Aufzeichnung(Schrift{0, 0, "DejaVu Sans", 13});
        const Term t = fall.baue();
        EXPECT_EQ(satz.ZeichneTerm(t.get(), 0, 1, false), satz.Breite(t.get()));
    }

    // A new recording, so that the search below cannot find a bracket or a 2 of the last case.
    flaeche = Aufzeichnung(Schrift{0, 0, "DejaVu Sans", 13});
    const Term potenz = faelle[1].baue();
    satz.ZeichneTerm(potenz.get(), 0, 1, false);
    const std::vector<Text> texte = Texte(flaeche);
    // The term has a single pair of brackets, so the first ")" is the one in front of the
    // exponent.
    const auto zu =
        std::find_if(texte.begin(), texte.end(), [](const Text& t) { return t.s == ")"; });
    const auto zwei =
        std::find_if(texte.begin(), texte.end(), [](const Text& t) { return t.s == "2"; });
    // Both iterators are dereferenced below, so a missing text has to end the test here.
    ASSERT_NE(zu, texte.end());
    ASSERT_NE(zwei, texte.end());
    // The exponent may touch the right edge of the closing bracket but must not start before it.
    EXPECT_GE(zwei->x, zu->x + satz.Textbreite(")"));
}

} // namespace
} // namespace kurvilo
