#include "discussion/bericht.h"
#include "discussion/exaktbild.h"
#include "platform/aufzeichnung.h"

#include "tests/analyse/hilfen.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <algorithm>

namespace kurvilo {
namespace {

using test::Funktion;

// Runs the search to its end, since KeinAbbruch is passed as the cancel query. The status object
// lives only for this call, so tests that need the status texts cannot use this helper. p is the
// precision, and a larger p means coarser steps.
Bericht Baue(const Funktionsdaten& d, const Koordinaten& k, double a, int p = 1) {
    test::Statusprotokoll status;
    KeinAbbruch nie;
    return BaueBericht(d, k, p, a, status, nie);
}

TEST(Berichtskopf, BereichAufsteigendUndDerScharparameter) {
    struct Fall {
        const char* name;
        const char* f;
        double xl, xr, a;
        std::string kopf;
    };
    const std::string anfang = "Funktionsdiskussion von f(x) im Bereich ] ";
    const Fall faelle[] = {
        {"default range", "sin(x)", -10, 10, 0, anfang + "-10 ; 10 ["},
        {"reversed range", "x^2", 5, -5, 0, anfang + "-5 ; 5 ["},
        {"family", "a*x^2", -10, 10, -0.75, anfang + "-10 ; 10 [ ; a = -0.75"},
        {"family, first value", "a*x^2", -10, 10, -2, anfang + "-10 ; 10 [ ; a = -2"},
        // 42 + 20 + 3 + 19 + 2 = 86 characters: cut to 80, and the a part is cut away.
        {"long numbers", "a*x", -1E18, 1E18, 1,
         (anfang + "-1000000000000000000 ; 1000000000000000000 [").substr(0, 80)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Koordinaten k;
        k.xlinks = fall.xl;
        k.xrechts = fall.xr;
        const auto f = test::T(fall.f);
        const std::string kopf = Berichtskopf(f.get(), k, fall.a);
        EXPECT_EQ(kopf, fall.kopf);
    }
}

TEST(BaueBericht, FuenfzehnZeilenMitUeberschriftenUndErgebnissen) {
    const Bericht b = Baue(Funktion("x^2-1", "2*x", "2"), {}, 0);
    const char* erwartet[Berichtszeilen] = {
        "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [",
        nullptr,
        "Nullstellen | f(x)=0",
        nullptr,
        " N(-1|0) N(1|0) ",
        nullptr,
        nullptr,
        "Extrema | f\xB4(x)=0 , f\xB4\xB4(x)<>0",
        nullptr,
        " T(0|-1) ",
        nullptr,
        nullptr,
        "Wendestellen | f\xB4\xB4(x)=0 , f\xB4\xB4\xB4(x)<>0",
        nullptr,
        " ",
    };
    for (int z = 0; z < Berichtszeilen; ++z) {
        SCOPED_TRACE(z);
        if (erwartet[z]) {
            ASSERT_TRUE(b.zeilen[z]);
            EXPECT_EQ(*b.zeilen[z], erwartet[z]);
        } else {
            EXPECT_FALSE(b.zeilen[z]);
        }
    }
    EXPECT_EQ(b.breite, 16); // the zeros; the longer headings do not count
}

TEST(BaueBericht, DerScharparameterErreichtUeberschriftUndSuche) {
    const Funktionsdaten d = Funktion("a*x^2-1", "2*a*x", "2*a");
    const Bericht unten = Baue(d, {}, -2);
    EXPECT_EQ(*unten.zeilen[0], "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = -2");
    EXPECT_EQ(*unten.zeilen[4], " ");
    EXPECT_EQ(*unten.zeilen[9], " H(0|-1) ");
    const Bericht oben = Baue(d, {}, 4);
    EXPECT_EQ(*oben.zeilen[0], "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = 4");
    EXPECT_EQ(*oben.zeilen[4], " N(-0.5|0) N(0.5|0) ");
    EXPECT_EQ(*oben.zeilen[9], " T(0|-1) ");
}

TEST(BaueBericht, UeberschriftenUndAufbauDerFuenfzigZeilen) {
    test::Statusprotokoll status;
    KeinAbbruch nie;
    const Funktionsdaten d = Funktion("x^2-1", "2*x", "2");
    const Bericht kurz = BaueBericht(d, {}, 6, 0, status, nie);
    const Bericht voll = BaueBericht(d, {}, 6, 0, status, nie, true);
    ASSERT_EQ(kurz.zeilen.size(), 15u);
    ASSERT_EQ(voll.zeilen.size(), 50u);
    for (int z = 0; z < 15; ++z)
        EXPECT_EQ(voll.zeilen[z], kurz.zeilen[z]) << z;
    const char* ueberschriften[] = {
        "Symmetrie",
        "Schnittpunkt mit der y-Achse | x=0",
        "Definitionsl\xFC" "cken und Polstellen | f(x) n.def.",
        "Verhalten im Unendlichen | x -> -unendlich ; x -> +unendlich",
        "Asymptoten",
        "Monotonie | f\xB4(x)>0 steigend , f\xB4(x)<0 fallend",
        "Kr\xFCmmung | f\xB4\xB4(x)>0 links , f\xB4\xB4(x)<0 rechts",
    };
    for (int i = 0; i < 7; ++i) {
        const int kopf = 17 + 5 * i;
        SCOPED_TRACE(kopf);
        EXPECT_FALSE(voll.zeilen[kopf - 2]);
        EXPECT_FALSE(voll.zeilen[kopf - 1]);
        ASSERT_TRUE(voll.zeilen[kopf]);
        EXPECT_EQ(*voll.zeilen[kopf], ueberschriften[i]);
        EXPECT_FALSE(voll.zeilen[kopf + 1]);
        ASSERT_TRUE(voll.zeilen[kopf + 2]);
        EXPECT_EQ(voll.zeilen[kopf + 2]->front(), ' ');
    }
    // The report scrolls over all 50 lines.
    EXPECT_EQ(Scrollbereich(0, 800, 10 * 16, Textmasse{16, 8}, 50).vertikal, 40);
}

// With g its section follows the search's, in their layout, and the sections
// of the complete discussion move down by its five lines.
TEST(BaueBericht, DieSchnittpunkteVonFUndGNachDerSuche) {
    test::Statusprotokoll status;
    KeinAbbruch nie;
    Funktionsdaten d = Funktion("x^3", "3*x^2", "6*x");
    SetzeG(d, "x", ParseTerm("x"));
    const Bericht kurz = BaueBericht(d, {}, 6, 0, status, nie);
    const Bericht voll = BaueBericht(d, {}, 6, 0, status, nie, true);
    ASSERT_EQ(kurz.zeilen.size(), 20u);
    ASSERT_EQ(voll.zeilen.size(), 55u);
    EXPECT_FALSE(kurz.zeilen[15] || kurz.zeilen[16] || kurz.zeilen[18]);
    EXPECT_EQ(*kurz.zeilen[17], "Schnittpunkte von f und g | f(x)=g(x)");
    EXPECT_EQ(*kurz.zeilen[19], " S(-1|-1) S(0|0) S(1|1) ");
    for (int z = 0; z < 20; ++z)
        EXPECT_EQ(voll.zeilen[z], kurz.zeilen[z]) << z;
    EXPECT_EQ(*voll.zeilen[22], "Symmetrie");
    EXPECT_EQ(*voll.zeilen[24], " punktsymmetrisch zum Ursprung ");
    const std::string csv = BerichtAlsCsv(voll);
    EXPECT_NE(csv.find("Schnittpunkte von f und g;Schnittpunkt;-1;-1;\n"
                       "Schnittpunkte von f und g;Schnittpunkt;0;0;\n"
                       "Schnittpunkte von f und g;Schnittpunkt;1;1;\nSymmetrie;"),
              std::string::npos)
        << csv;
    // g = a x of the family member a = 1: the heading names a, although f has none.
    Funktionsdaten schar = Funktion("x^2", "2*x", "2");
    SetzeG(schar, "a*x", ParseTerm("a*x"));
    const Bericht b = BaueBericht(schar, {}, 6, 1, status, nie);
    EXPECT_EQ(*b.zeilen[0], "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = 1");
    EXPECT_EQ(*b.zeilen[19], " S(0|0) S(1|1) ");
}

TEST(BaueBericht, EineAbgebrocheneSucheBautNichtsDanach) {
    test::Statusprotokoll status;
    test::EscapeNach escape(30);
    const Bericht b = BaueBericht(Funktion("x^3-3x", "3x^2-3", "6x"), {}, 6, 0, status, escape, true);
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_EQ(b.zeilen.size(), 15u);
    EXPECT_FALSE(b.analyse);
}

// Points no search would find: the lines and the CSV show what the fields hold.
TEST(BerichtAus, ZeilenUndCsvLesenDieselbenFelder) {
    Diskussionsergebnis e;
    e.listen[0].punkte = {{Punktart::Nullstelle, -1, 0, 0}, {Punktart::Nullstelle, 2.5, 0, 1}};
    e.listen[1].punkte = {{Punktart::Hochpunkt, 0.5, 3, 1}, {Punktart::Extremum, 1, undefiniert, 1}};
    e.listen[2].punkte = {{Punktart::Wendestelle, 2, -1.25, 2}, {Punktart::Tiefpunkt, 3, 7, 2}};
    e.listen[2].abgeschnitten = true;
    struct Fall {
        const char* name;
        bool rueckwaerts;
        double hoch;
        std::array<const char*, 3> zeilen;
        const char* csv;
        const char* waehlbar; // line:first character:entry=list.index, for the view's choice
    };
    const Fall faelle[] = {
        {"left to right", false, 3,
         {" N(-1|0) N(2.5|0) ", " H(0.5|3) E(1|y) ", " W(2|-1.25) T(3|7) ..."},
         "Nullstellen;Nullstelle;-1;0;\nNullstellen;Nullstelle;2,5;0;\n"
         "Extrema;Hochpunkt;0,5;3;\nExtrema;Extremum;1;;\n"
         "Wendestellen;Wendestelle;2;-1,25;\nWendestellen;Tiefpunkt;3;7;\nWendestellen;...;;;\n",
         "9:1:H(0.5|3)=1.0 9:10:E(1|y)=1.1 14:1:W(2|-1.25)=2.0 14:12:T(3|7)=2.1 "},
        // Cut on the left: the dots lead the line and the rows alike.
        {"right to left, another maximum", true, -4,
         {"N(-1|0) N(2.5|0)  ", "H(0.5|-4) E(1|y)  ", "...W(2|-1.25) T(3|7)  "},
         "Nullstellen;Nullstelle;-1;0;\nNullstellen;Nullstelle;2,5;0;\n"
         "Extrema;Hochpunkt;0,5;-4;\nExtrema;Extremum;1;;\n"
         "Wendestellen;...;;;\nWendestellen;Wendestelle;2;-1,25;\nWendestellen;Tiefpunkt;3;7;\n",
         "9:0:H(0.5|-4)=1.0 9:10:E(1|y)=1.1 14:3:W(2|-1.25)=2.0 14:14:T(3|7)=2.1 "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Diskussionsergebnis f = e;
        f.rueckwaerts = fall.rueckwaerts;
        f.listen[1].punkte[0].y = fall.hoch;
        const Bericht b = BerichtAus(nullptr, {}, 0, f, false, std::nullopt);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(b.zeilen[4 + 5 * i]);
            EXPECT_EQ(*b.zeilen[4 + 5 * i], fall.zeilen[i]) << i;
        }
        // The heading (quoted for its ';') and the column names come first.
        EXPECT_EQ(BerichtAlsCsv(b), "\"Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [\"\n"
                                    "Abschnitt;Art;x;y;bis\n" +
                                        std::string(fall.csv));
        std::string waehlbar;
        for (const Berichtspunkt& p : Waehlbare(b)) {
            waehlbar += std::to_string(p.zeile) + ":" + std::to_string(p.anfang) + ":" +
                        b.zeilen[p.zeile]->substr(p.anfang, p.laenge) + "=" + std::to_string(p.liste) +
                        "." + std::to_string(p.index) + " ";
        }
        EXPECT_EQ(waehlbar, fall.waehlbar);
    }
}

// The whole discussion for a spreadsheet: every section, each entry with the
// numbers its line shows, "keine" where the line says so.
TEST(BerichtAlsCsv, JederAbschnittMitSeinenEintraegen) {
    test::Statusprotokoll status;
    KeinAbbruch nie;
    const Bericht b = BaueBericht(Funktion("(x^2+1)/x", "1-1/x^2", "2/x^3"), {}, 6, 0, status, nie,
                                  true);
    ASSERT_EQ(b.zeilen.size(), 50u);
    EXPECT_EQ(*b.zeilen[19], " punktsymmetrisch zum Ursprung ");
    EXPECT_EQ(*b.zeilen[39], " x=0 y=x ");
    EXPECT_EQ(BerichtAlsCsv(b),
              "\"Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [\"\n"
              "Abschnitt;Art;x;y;bis\n"
              "Extrema;Hochpunkt;-1;-2;\n"
              "Extrema;Tiefpunkt;1;2;\n"
              "Symmetrie;punktsymmetrisch zum Ursprung;;;\n"
              "Schnittpunkt mit der y-Achse;keiner: f(0) n.def.;0;;\n"
              "Definitionsl\xFC" "cken und Polstellen;Pol mit VZW;0;;\n"
              "Verhalten im Unendlichen;f(x) -> -unendlich;-unendlich;;\n"
              "Verhalten im Unendlichen;f(x) -> +unendlich;+unendlich;;\n"
              "Asymptoten;senkrecht;0;;\n"
              "Asymptoten;schr\xE4g;;;\n"
              "Monotonie;steigend;-10;;-1\n"
              "Monotonie;fallend;-1;;0\n"
              "Monotonie;fallend;0;;1\n"
              "Monotonie;steigend;1;;10\n"
              "Kr\xFCmmung;rechts;-10;;0\n"
              "Kr\xFCmmung;links;0;;10\n");
    // Without a pole: the empty sections read "keine" in the lines and the rows.
    const Bericht k = BaueBericht(Funktion("x^3-3x", "3x^2-3", "6x"), {}, 6, 0, status, nie, true);
    EXPECT_EQ(*k.zeilen[29], " keine ");
    EXPECT_EQ(*k.zeilen[39], " keine ");
    const std::string csv = BerichtAlsCsv(k);
    EXPECT_NE(csv.find("\nDefinitionsl\xFC" "cken und Polstellen;keine;;;\n"), std::string::npos);
    EXPECT_NE(csv.find("\nAsymptoten;keine;;;\n"), std::string::npos);
    // The search's lines keep their blank when empty.
    EXPECT_EQ(*k.zeilen[4], " N(-1.732|0) N(0|0) N(1.732|0) ");
    EXPECT_EQ(*BaueBericht(Funktion("1/x", "-1/x^2", "2/x^3"), {}, 6, 0, status, nie, true).zeilen[4],
              " ");
}

TEST(Scrollbereich, ZehnZeichenQuerUndEineZeileAbwaerts) {
    // Average width 8: a step across is 80 pixels.
    const Textmasse masse{16, 8};
    struct Fall {
        const char* name;
        int zeile; // the widest line in pixels
        int w, h;
        int horizontal, vertikal;
    };
    const Fall faelle[] = {
        // 1944 - 200 = 1744 pixels beyond the window: 21 steps leave 64 of them unseen.
        {"narrow and low", 243 * 8, 200, 80, 22, 15 - 5},
        {"a pixel beyond the window", 201, 200, 80, 1, 10},
        {"beyond by exactly one step", 280, 200, 80, 1, 10},
        {"wide enough", 243 * 8, 243 * 8, 80, 0, 10},
        {"wider than the line", 243 * 8, 400 * 8, 15 * 16, (243 - 400) * 8 / 80, 0},
        {"higher than the report", 200, 200, 400, 0, -10},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Berichtsbereich r = Scrollbereich(fall.zeile, fall.w, fall.h, masse);
        EXPECT_EQ(r.horizontal, fall.horizontal);
        EXPECT_EQ(r.vertikal, fall.vertikal);
        if (fall.zeile > fall.w) {
            // Scrolled fully right, the line's end is in view, one step less it is not.
            EXPECT_GE(r.horizontal * 80 + fall.w, fall.zeile);
            EXPECT_LT((r.horizontal - 1) * 80 + fall.w, fall.zeile);
        }
    }
}

// Records TextOut calls; every character 8 x 16 pixels.
struct Textprotokoll final : Zeichenflaeche {
    struct Text {
        int x, y;
        std::string s;
        // EXPECT_EQ needs this comparison to check a recorded call as a whole, place and text
        // together.
        friend bool operator==(const Text&, const Text&) = default;
    };
    std::vector<Text> texte;
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int, int, int, int) override {}
    // The view may point into text that is gone after the call, so the record keeps a copy of its
    // own.
    void TextOut(int x, int y, std::string_view s) override {
        texte.push_back({x, y, std::string(s)});
    }
    void SetTextAlign(Ausrichtung) override {}
    Groesse GetTextExtent(std::string_view s) override { return {8 * int(s.size()), 16}; }
    Textmasse GetTextMetrics() override { return {16, 8}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift& s) override { return s; }
    Pinsel SelectBrush(const Pinsel& p) override { return p; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

// Digits wider than the other characters, as in most proportional fonts.
struct BreiteZiffern final : Zeichenflaeche {
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void SetTextAlign(Ausrichtung) override {}
    // Digits count 10 pixels and other characters 6, so the width depends on what a line says and
    // not only on its length.
    Groesse GetTextExtent(std::string_view s) override {
        int w = 0;
        for (const char c : s)
            w += c >= '0' && c <= '9' ? 10 : 6;
        return {w, 16};
    }
    // The average of 7 lies below the width of a digit. A line full of numbers is therefore wider
    // than its length times the average.
    Textmasse GetTextMetrics() override { return {16, 7}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift& s) override { return s; }
    Pinsel SelectBrush(const Pinsel& p) override { return p; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

TEST(Zeilenbreite, DieBreitesteZeileWieGemessenMitUeberschriften) {
    BreiteZiffern mess;
    Bericht b;
    // Fewer characters, but wider: the digits decide.
    b.zeilen[4] = " N(-31.4|0) N(-28.3|0) ";
    b.zeilen[9] = " Keine Extrema gefunden ";
    EXPECT_EQ(Zeilenbreite(b, mess), 15 * 6 + 8 * 10);
    // A heading wider than every result line must be reachable too.
    b.zeilen[0] = std::string(40, 'x');
    EXPECT_EQ(Zeilenbreite(b, mess), 240);
    EXPECT_EQ(Zeilenbreite(Bericht{}, mess), 0);

    // The zeros of sin(x) on -100..100, measured so: scrolled fully right, the
    // end of the line is in a window 30 average characters wide.
    Koordinaten k;
    k.xlinks = -100;
    k.xrechts = 100;
    const Bericht sinus = Baue(Funktion("sin(x)", "cos(x)", "-sin(x)"), k, 0, 6);
    const int zeile = Zeilenbreite(sinus, mess);
    const Textmasse masse = mess.GetTextMetrics();
    const Berichtsbereich r = Scrollbereich(zeile, 30 * 7, 400, masse);
    EXPECT_GE(r.horizontal * 10 * 7 + 30 * 7, zeile);
    EXPECT_GT(zeile, sinus.breite * 7) << "the line is wider than its characters at average width";
}

TEST(ZeichneBericht, NurDieZeilenImZuZeichnendenBereichAnIhrerGerolltenStelle) {
    const Bericht b = Baue(Funktion("x^2-1", "2*x", "2"), {}, 0);
    const Textmasse masse{16, 8};
    using Text = Textprotokoll::Text;
    {
        SCOPED_TRACE("whole window, not scrolled");
        Textprotokoll t;
        ZeichneBericht(t, b, masse, 0, 0, 0, 15 * 16 - 1);
        ASSERT_EQ(t.texte.size(), 7u);
        EXPECT_EQ(t.texte[0], (Text{0, 0, *b.zeilen[0]}));
        EXPECT_EQ(t.texte[2], (Text{0, 4 * 16, " N(-1|0) N(1|0) "}));
        EXPECT_EQ(t.texte[6], (Text{0, 14 * 16, " "}));
    }
    {
        SCOPED_TRACE("rows 40..70 of a window scrolled by 1 unit across and 2 lines down");
        Textprotokoll t;
        ZeichneBericht(t, b, masse, 1, 2, 40, 70);
        // Window rows 40..70 are lines 2..4 of the window, lines 4..6 of the report.
        ASSERT_EQ(t.texte.size(), 1u);
        EXPECT_EQ(t.texte[0], (Text{-80, 4 * 16 - 32, " N(-1|0) N(1|0) "}));
    }
    {
        SCOPED_TRACE("below the last line");
        Textprotokoll t;
        ZeichneBericht(t, b, masse, 0, 10, 100, 300);
        EXPECT_TRUE(t.texte.empty());
    }
}

// The exact section on the report's grid: a fraction takes its row three
// lines (numerator, bar, denominator) with the texts on the bar's line, a
// refused value is written behind "~".
TEST(Exaktbild, ZeilenDesAbschnitts) {
    Exaktanzeige a;
    a.werte.emplace();
    a.werte->zeilen[0] = {{Eintragsform::Punkt, "N", {{"sqrt(3)/3", true}, {"0", true}}, ""},
                          {Eintragsform::Punkt, "N", {{"1.5", false}, {"0", true}}, ""}};
    EXPECT_EQ(Exakthoehe(a), 3 + 3 + 5);
    // Where a text stands in the drawing of the section.
    const auto steht = [](const Exaktanzeige& anzeige, const std::string& text, int y) {
        Aufzeichnung bild(Schrift::Fest(8, 16));
        ZeichneExakt(bild, bild, anzeige, 16, 0, 0);
        for (const Textsatz& t : bild.Texte())
            if (t.text == text) return t.y == y;
        return false;
    };
    EXPECT_TRUE(steht(a, "Exakte Werte", 16));
    EXPECT_TRUE(steht(a, "Nullstellen:", 4 * 16));
    EXPECT_TRUE(steht(a, "~1.5", 4 * 16));
    EXPECT_TRUE(steht(a, "Extrema:", 6 * 16));
    EXPECT_TRUE(steht(a, "Asymptoten:", 10 * 16));
    Aufzeichnung bild(Schrift::Fest(8, 16));
    ZeichneExakt(bild, bild, a, 16, 0, 0);
    EXPECT_FALSE(bild.Linien().empty()); // the bar and the root sign
    EXPECT_EQ(ExaktAlsText(a).substr(0, 48), "\nExakte Werte\n\nNullstellen: N(sqrt(3)/3|0) N(\u2248");

    // With g the intersections follow the inflection points, as in the report.
    a.werte->schnitt = {{Eintragsform::Punkt, "S", {{"pi/4", true}, {"sqrt(2)/2", true}}, ""}};
    EXPECT_EQ(Exakthoehe(a), 3 + 3 + 2 + 3 + 3);
    EXPECT_TRUE(steht(a, "Wendestellen:", 7 * 16));
    EXPECT_TRUE(steht(a, "Schnittpunkte von f und g:", 9 * 16));
    EXPECT_TRUE(steht(a, "y-Achse:", 11 * 16));
    // No entry (f(0) undefined): it says so, as the report's section does.
    EXPECT_TRUE(steht(a, " keiner: f(0) n.def.", 11 * 16));
    EXPECT_TRUE(steht(a, "Asymptoten:", 13 * 16));
    EXPECT_NE(ExaktAlsText(a).find("\nWendestellen:\nSchnittpunkte von f und g: S(pi/4|sqrt(2)/2)\n"
                                      "y-Achse: keiner: f(0) n.def.\n"),
              std::string::npos);

    // A negative exact value's sign stands glued to it, as in its text;
    // the brackets of -(1+sqrt(2)) stay. The formulas of f keep "- 1".
    a.werte->zeilen[1] = {{Eintragsform::Punkt, "H", {{"-1", true}, {"-(1+sqrt(2))", true}}, ""}};
    a.werte->zeilen[4].clear();
    Aufzeichnung negativ(Schrift::Fest(8, 16));
    ZeichneExakt(negativ, negativ, a, 16, 0, 0);
    std::vector<std::pair<int, std::string>> extrema; // x and text on the line of the extrema
    for (const Textsatz& t : negativ.Texte())
        if (t.y == 6 * 16) extrema.push_back({t.x, t.text});
    const int z = 8; // the width of a character
    ASSERT_GE(extrema.size(), 10u);
    std::sort(extrema.begin(), extrema.end()); // brackets are drawn before what they hold
    extrema.resize(10); // up to the sum's sign
    EXPECT_EQ(extrema, (std::vector<std::pair<int, std::string>>{
                           {0, "Extrema:"}, {8 * z, " "}, {9 * z, "H("}, {11 * z, "-"}, {12 * z, "1"},
                           {13 * z, "|"}, {14 * z, "-"}, {15 * z, "("}, {16 * z, "1"}, {17 * z, " + "}}));
    EXPECT_NE(ExaktAlsText(a).find("\nExtrema: H(-1|-(1+sqrt(2)))\n"), std::string::npos);

    // While the engine works only the message shows, after an empty line.
    const Exaktanzeige warten{std::nullopt, {}, "Exakte Werte werden berechnet ..."};
    EXPECT_EQ(Exakthoehe(warten), 2);
}

} // namespace
} // namespace kurvilo
