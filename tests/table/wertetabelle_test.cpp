/*
 * Checks the table of values without a window: the text of the rows, which cells are drawn for a
 * given area, the scroll range, the heading and the CSV export. Most tests build a Wertetabelle
 * from a term and the default coordinates, then either ask for single rows through Zeile or draw
 * into a recording and sort its texts by column. A fixed font and client size make the pixel
 * positions exact. Zeile returns false past the last row, which is how loops find the end.
 */
#include "table/wertetabelle.h"

#include "platform/aufzeichnung.h"
#include "term/ableitung.h"
#include "term/parser.h"

#include <gtest/gtest.h>

#include <map>

namespace kurvilo {
namespace {

constexpr int H = 16;               // line height of the fixed-metric font
constexpr Groesse Client{600, 400}; // four columns of 150 pixels
constexpr Bereich Ganz{0, 0, 600, 400};

Funktionsdaten Funktion(const std::string& text, bool ableitungen = true) {
    Funktionsdaten d;
    d.termtext = text;
    Term f = ParseTerm(text);
    EXPECT_TRUE(f) << text;
    if (ableitungen) {
        Term f1 = Ableiten(*f);
        // Ableiten may give nullptr, and then there is nothing to derive a second time.
        Term f2 = f1 ? Ableiten(*f1) : nullptr;
        d.f1 = std::move(f1);
        d.f2 = std::move(f2);
    }
    d.f = std::move(f);
    return d;
}

// The texts drawn per column start, each column top to bottom.
std::map<int, std::vector<Textsatz>> Spalten(const Aufzeichnung& a) {
    std::map<int, std::vector<Textsatz>> spalten;
    for (const Textsatz& t : a.Texte())
        spalten[t.x].push_back(t);
    return spalten;
}

TEST(Wertetabelle, VorgabenGebenHunderteinsZeilenInZehntelnDesTeilstrichs) {
    const Wertetabelle t(Funktion("sin(x)"), Koordinaten{}, 0);
    // The range of 20 in steps of 0.2 gives 100 steps and so 101 rows, numbered 0 to 100.
    EXPECT_DOUBLE_EQ(t.Schrittweite(), 0.2);

    Tabellenzeile z;
    int zeilen = 0;
    while (t.Zeile(zeilen, Client, z))
        ++zeilen;
    EXPECT_EQ(zeilen, 101);
    ASSERT_TRUE(t.Zeile(0, Client, z));
    EXPECT_EQ(z[0], "-10");
    ASSERT_TRUE(t.Zeile(1, Client, z));
    EXPECT_EQ(z[0], "-9.8");
    ASSERT_TRUE(t.Zeile(100, Client, z));
    EXPECT_EQ(z[0], "10");

    Aufzeichnung a(Schrift::Fest());
    // True reports that the whole client area was drawn; the partial areas further down give
    // false.
    EXPECT_TRUE(t.Zeichne(a, Ganz, Client, 0, H));
    auto spalten = Spalten(a);
    ASSERT_EQ(spalten.size(), 4u);
    // Line slots 0 .. 400 div 16 are drawn, one text per column each.
    for (int x : {0, 150, 300, 450}) {
        // 400 / 16 = 25, and slot 25 counts as well although it starts on the lower edge, hence 26
        // texts.
        ASSERT_EQ(spalten[x].size(), 26u) << x;
        for (int i = 0; i < 26; ++i)
            EXPECT_EQ(spalten[x][i].y, i * H);
    }
    EXPECT_EQ(spalten[0][5].text, "-9");
    // sin(-9) = -0.41211848524, rounded to the precision of one pixel (0.05).
    EXPECT_EQ(spalten[150][5].text, "-0.41");
}

TEST(Wertetabelle, UmgekehrterBereichLaeuftAbwaerts) {
    Koordinaten k;
    k.xlinks = 10;
    k.xrechts = -10;
    const Wertetabelle t(Funktion("x"), k, 0);
    // The sign of the step follows the direction of the range, so row 0 is still the left end and
    // the row count stays the same.
    EXPECT_DOUBLE_EQ(t.Schrittweite(), -0.2);
    Tabellenzeile z;
    ASSERT_TRUE(t.Zeile(0, Client, z));
    EXPECT_EQ(z[0], "10");
    ASSERT_TRUE(t.Zeile(1, Client, z));
    EXPECT_EQ(z[0], "9.8");
    ASSERT_TRUE(t.Zeile(100, Client, z));
    EXPECT_EQ(z[0], "-10");
    EXPECT_FALSE(t.Zeile(101, Client, z));
    EXPECT_EQ(t.Ueberschrift(), "Funktionswerte [10, -10]");
}

TEST(Wertetabelle, UndefinierteWerteErscheinenAlsNDef) {
    const Wertetabelle t(Funktion("ln(x)"), Koordinaten{}, 0);
    Tabellenzeile z;
    for (int i = 0; t.Zeile(i, Client, z); ++i) {
        SCOPED_TRACE(z[0]);
        EXPECT_FALSE(z[0].empty());
        // Row 50 is x = -10 + 50 * 0.2 = 0, where ln is still undefined; the first value appears
        // in row 51.
        const bool positiv = i > 50;
        EXPECT_EQ(z[1] == "n.def.", !positiv);
    }
    // Row 55 is x = -10 + 55 * 0.2 = 1, where ln and its derivatives have whole values.
    ASSERT_TRUE(t.Zeile(55, Client, z));
    EXPECT_EQ(z[0], "1");
    EXPECT_EQ(z[1], "0");
    EXPECT_EQ(z[2], "1");  // 1/x
    EXPECT_EQ(z[3], "-1"); // -1/x^2
}

TEST(Wertetabelle, TeilweiseNeuzeichnungZeichnetNurIhreZeilenUndSpalten) {
    const Wertetabelle t(Funktion("x^2"), Koordinaten{}, 0);
    struct Fall {
        const char* name;
        Bereich bereich;
        std::vector<int> spalten; // column starts drawn
        int vonSlot, bisSlot;
    };
    // An area is left, top, right, bottom, and its edges count as inside. Top 32 and bottom 48
    // give slots 32 / 16 = 2 to 48 / 16 = 3, and a right edge of 150 already touches the column
    // that starts there. 390 and 399 both fall into slot 24.
    const Fall faelle[] = {
        {"x column only", {0, 32, 100, 48}, {0}, 2, 3},
        {"f column only", {160, 16, 200, 16}, {150}, 1, 1},
        {"touching the next column's start", {100, 0, 150, 10}, {0, 150}, 0, 0},
        {"last two columns", {310, 390, 599, 399}, {300, 450}, 24, 24},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung a(Schrift::Fest());
        EXPECT_FALSE(t.Zeichne(a, f.bereich, Client, 0, H));
        auto spalten = Spalten(a);
        ASSERT_EQ(spalten.size(), f.spalten.size());
        for (int x : f.spalten) {
            ASSERT_EQ(spalten[x].size(), static_cast<std::size_t>(f.bisSlot - f.vonSlot + 1));
            EXPECT_EQ(spalten[x].front().y, f.vonSlot * H);
        }
    }
}

TEST(Wertetabelle, GerolltesZeichnenEndetMitDerTabelle) {
    const Wertetabelle t(Funktion("x"), Koordinaten{}, 0);
    EXPECT_EQ(t.Scrollbereich(400, H), 77); // Trunc(100 - 25) + 2
    // 2000 / 16 = 125 lines are more than the 101 rows; the formula above would go negative, so
    // the result is held at 0.
    EXPECT_EQ(t.Scrollbereich(2000, H), 0); // every row fits
    Aufzeichnung a(Schrift::Fest());
    t.Zeichne(a, Ganz, Client, 77, H);
    auto spalten = Spalten(a);
    // Only 100 - 77 + 1 = 24 rows are left for 26 slots; the remaining slots stay empty.
    ASSERT_EQ(spalten[0].size(), 24u); // rows 77 .. 100
    // -10 + 77 * 0.2 = 5.4, drawn in the top slot.
    EXPECT_EQ(spalten[0].front().text, "5.4");
    EXPECT_EQ(spalten[0].front().y, 0);
    EXPECT_EQ(spalten[0].back().text, "10");
}

TEST(Wertetabelle, KopfErhaeltDenWertVonANurBeiEinerSchar) {
    Wertetabelle ohne(Funktion("sin(x)"), Koordinaten{}, 0);
    ohne.SetzeA(1.75);
    EXPECT_EQ(ohne.Ueberschrift(), "Funktionswerte [-10, 10]");

    Wertetabelle schar(Funktion("a*x"), Koordinaten{}, -2);
    EXPECT_EQ(schar.Ueberschrift(), "Funktionswerte [-10, 10]; a= -2");
    schar.SetzeA(1.75);
    EXPECT_EQ(schar.Ueberschrift(), "Funktionswerte [-10, 10]; a= 1.75");
    Tabellenzeile z;
    ASSERT_TRUE(schar.Zeile(0, Client, z));
    // 1.75 * -10: the cells follow the new a, not only the heading.
    EXPECT_EQ(z[1], "-17.5");
    // The suffix is cut to 15 characters.
    schar.SetzeA(-123456.78901);
    // "; a= " takes 5 characters and leaves 10 for the number. It is cut, not rounded, which would
    // give .79.
    EXPECT_EQ(schar.Ueberschrift(), "Funktionswerte [-10, 10]; a= -123456.78");
}

TEST(Wertetabelle, FehlendeAbleitungLaesstIhreZellenLeer) {
    // Without derivatives the cells are empty, unlike the "n.def." of a function that exists but
    // has no value at x.
    Funktionsdaten d = Funktion("x^3", false);
    const Wertetabelle t(d, Koordinaten{}, 0);
    Tabellenzeile z;
    ASSERT_TRUE(t.Zeile(0, Client, z));
    EXPECT_EQ(z[1], "-1000");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "");
    Aufzeichnung a(Schrift::Fest());
    t.Zeichne(a, Ganz, Client, 0, H);
    // Empty cells record no text at all, so only the columns of x and f(x) turn up.
    EXPECT_EQ(Spalten(a).size(), 2u);
}

} // namespace
} // namespace kurvilo

namespace kurvilo {
namespace {

// For a spreadsheet: the heading (quoted for its ';'), the column heads, ';'
// between the cells and decimal commas; a family's rows name their a, a term without a has no such column.
TEST(TabelleAlsCsv, KopfSpaltenUndDasA) {
    struct Fall {
        const char* name;
        const char* f;
        const char* csv;
    };
    // In the row x = 0.5 the family gives 0.5 * 0.25 = 0.125, slope 2 * 0.5 * 0.5 = 0.5 and second
    // derivative 1. The heading keeps its decimal point (a= 0.5) while the cells use commas, and
    // without a the heading has no ';' and so no quotes. The accent in the column heads is the
    // single byte B4, not UTF-8.
    const Fall faelle[] = {
        {"Schar", "a*x^2",
         "\"Funktionswerte [0, 1]; a= 0.5\"\n"
         "x-Wert;Funktionswert f(x);1.Ableitung f\xB4(x);2.Ableitung f\xB4\xB4(x);a\n"
         "0;0;0;1;0,5\n"
         "0,5;0,125;0,5;1;0,5\n"
         "1;0,5;1;1;0,5\n"},
        {"ohne a", "x^2-x",
         "Funktionswerte [0, 1]\n"
         "x-Wert;Funktionswert f(x);1.Ableitung f\xB4(x);2.Ableitung f\xB4\xB4(x)\n"
         "0;0;-1;2\n"
         "0,5;-0,25;0;2\n"
         "1;0;1;2\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A step of xskal / 10.
        const Wertetabelle t(Funktion(fall.f), {0, 1, 1, 0, 5, 0.5}, 0.5);
        EXPECT_EQ(TabelleAlsCsv(t, Client), fall.csv);
    }
}

} // namespace
} // namespace kurvilo
