// kurvlo-cli diskussion: the 15 report lines as the discussion view shows them,
// and with --vollstaendig the 50 lines of the whole discussion.
#include "lauf.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kurvilo::test {
namespace {

// Lays out the first 15 lines. The caller's strings go in unchanged, including their blanks,
// because the output is compared character by character. The text ends with a single newline,
// which lets Abschnitte be appended directly: seven sections of five lines each bring it to 50.
std::string Bericht(const std::string& kopf, const std::string& nullstellen,
                    const std::string& extrema, const std::string& wendestellen) {
    return kopf + "\n\nNullstellen | f(x)=0\n\n" + nullstellen +
           "\n\n\nExtrema | f´(x)=0 , f´´(x)<>0\n\n" + extrema +
           "\n\n\nWendestellen | f´´(x)=0 , f´´´(x)<>0\n\n" + wendestellen + "\n";
}

// Left open after the bracket: each caller adds the bounds, the closing bracket and, for a family,
// the value of a.
const std::string Kopf = "Funktionsdiskussion von f(x) im Bereich ] ";

// The seven sections after the search, each two empty lines, heading, empty
// line and result.
std::string Abschnitte(const std::array<std::string, 7>& z) {
    // Heading i belongs to result z[i], so the order here fixes the order in which callers list
    // their results. The headings, the array size and the loop bound must change together.
    const char* kopf[] = {
        "Symmetrie",
        "Schnittpunkt mit der y-Achse | x=0",
        "Definitionslücken und Polstellen | f(x) n.def.",
        "Verhalten im Unendlichen | x -> -unendlich ; x -> +unendlich",
        "Asymptoten",
        "Monotonie | f´(x)>0 steigend , f´(x)<0 fallend",
        "Krümmung | f´´(x)>0 links , f´´(x)<0 rechts",
    };
    std::string t;
    // The text before ends with a newline, so the two at the front produce two empty lines. The
    // conversion to std::string is needed because two character pointers cannot be added.
    for (int i = 0; i < 7; ++i)
        t += "\n\n" + std::string(kopf[i]) + "\n\n" + z[i] + "\n";
    return t;
}

// The expected reports are named locals declared ahead of the table, so the buffers behind c_str()
// stay alive until PruefeFaelle has returned.
TEST(CliDiskussion, BerichtUndMeldungen) {
    // A section starts as one blank and every hit adds its text and another blank, which is why a
    // section without hits is " " and not empty. Here f´´ is 2 everywhere, so there is no
    // inflection point.
    const std::string parabel = Bericht(Kopf + "-10 ; 10 [", " N(-1|0) N(1|0) ", " T(0|-1) ", " ");
    // Zeros at 0 and ±sqrt(3), shown with three decimals as 1.732. f´=3x^2-3 gives the extrema at
    // ±1 with the values 2 and -2, f´´=6x the inflection point at 0.
    const std::string kubisch = Bericht(Kopf + "-10 ; 10 [", " N(-1.732|0) N(0|0) N(1.732|0) ",
                                        " H(-1|2) T(1|-2) ", " W(0|0) ");
    // Scanned from the right, entries are put in front: the blank ends the line.
    const std::string schar = Bericht(Kopf + "-5 ; 5 [ ; a = 0.5", "N(0|0)  ", "T(0|0)  ", " ");
    // Without --a the member is a=-2, so the parabola opens downwards and 0 is a maximum; the same
    // term at a=0.5 has a minimum there.
    const std::string ersteSchar =
        Bericht(Kopf + "-10 ; 10 [ ; a = -2", " N(0|0) ", " H(0|0) ", " ");
    // Every x is a zero: the run is listed at the range's first point.
    const std::string null = Bericht(Kopf + "-10 ; 10 [", " N(-10|0) ", " ", " ");
    // Steep at 4 and 3: halved on to the resolution of a double.
    const std::string steil =
        Bericht(Kopf + "-10 ; 10 [", " N(0|0) N(4|0) ", " T(3|-27) ", " W(0|0) W(2|-16) ");
    // With the derivatives kurvlo-cli computes itself.
    const std::string vollstaendig =
        kubisch + Abschnitte({" punktsymmetrisch zum Ursprung ", " Sy(0|0) ", " keine ",
                              " f(x) -> -unendlich ; f(x) -> +unendlich ", " keine ",
                              " steigend(-10;-1) fallend(-1;1) steigend(1;10) ",
                              " rechts(-10;0) links(0;10) "});
    // The function is x+1/x, so f´=1-1/x^2 puts the extrema at ±1 and y=x is the slanted
    // asymptote. The pole at 0 splits the falling part into two intervals that are not joined. The
    // curvature changes sign there too, but f has no point at 0, so no inflection point is listed.
    const std::string hyperbel =
        Bericht(Kopf + "-10 ; 10 [", " ", " H(-1|-2) T(1|2) ", " ") +
        Abschnitte({" punktsymmetrisch zum Ursprung ", " keiner: f(0) n.def. ", " Pol(0|VZW) ",
                    " f(x) -> -unendlich ; f(x) -> +unendlich ", " x=0 y=x ",
                    " steigend(-10;-1) fallend(-1;0) fallend(0;1) steigend(1;10) ",
                    " rechts(-10;0) links(0;10) "});
    // A pole of a negative power is no zero.
    const std::string pol = Bericht(Kopf + "-10 ; 10 [", " ", " ", " ");
    // The progress goes to the error output as well, so "Fertig" is only a part of what appears
    // there. The --koord values are left, right, top, bottom and the two tick distances; 5 and -5
    // are accepted as a reversed range, yet the heading shows them ascending. In the steep quartic
    // f´=4x^2(x-3) keeps its sign at 0, so only 3 is an extremum, with 81-108=-27.
    const CliFall faelle[] = {
        {"the whole discussion", {"diskussion", "x^3-3x", "--vollstaendig"}, 0,
         vollstaendig.c_str(), "Fertig"},
        {"the whole discussion, flag first", {"diskussion", "--vollstaendig", "(x^2+1)/x"}, 0,
         hyperbel.c_str(), "Fertig"},
        {"x^(-1) has no zero at its pole",
         {"diskussion", "x^(-1)", "--genauigkeit", "1"},
         0,
         pol.c_str(),
         "Fertig"},
        {"x^(-2) has no zero at its pole",
         {"diskussion", "x^(-2)", "--genauigkeit", "1"},
         0,
         pol.c_str(),
         "Fertig"},
        {"parabola at the finest precision",
         {"diskussion", "x^2-1", "--genauigkeit", "1"},
         0,
         parabel.c_str(),
         "Fertig"},
        {"cubic at the default precision", {"diskussion", "x^3-3x"}, 0, kubisch.c_str(), "Fertig"},
        {"reversed range with a family",
         {"diskussion", "a*x^2", "--koord", "5", "-5", "10", "-10", "1", "1", "--a", "1/2"},
         0,
         schar.c_str(),
         "Fertig"},
        {"a family starts at the first a",
         {"diskussion", "a*x^2"},
         0,
         ersteSchar.c_str(),
         "Fertig"},
        {"zero function", {"diskussion", "0"}, 0, null.c_str(), "Fertig"},
        {"steep quartic", {"diskussion", "x^4-4x^3"}, 0, steil.c_str(), "Fertig"},
        {"no term", {"diskussion"}, 2, "", "Aufruf"},
        {"rejected term", {"diskussion", "sin("}, 1, "", "Funktionsterm fehlerhaft"},
        {"precision below 1", {"diskussion", "x", "--genauigkeit", "0"}, 2, "", "1 bis 20"},
        {"precision not whole", {"diskussion", "x", "--genauigkeit", "2.5"}, 2, "", "1 bis 20"},
        {"empty x range",
         {"diskussion", "x", "--koord", "1", "1", "1", "-1", "1", "1"},
         2,
         "",
         "´x´links und ´x´rechts müssen weiter auseinander liegen"},
        // The coordinate dialog's checks, as for the other views.
        {"x ends closer than the number text shows",
         {"diskussion", "x", "--koord", "1", "1.0000001", "1", "-1", "1", "1"},
         2,
         "",
         "´x´links und ´x´rechts müssen weiter auseinander liegen"},
        {"negative tick distance",
         {"diskussion", "x", "--koord", "-10", "10", "10", "-10", "-1", "1"},
         2,
         "",
         "nur positive Zahlen zulässig"},
        {"too many ticks",
         {"diskussion", "x", "--koord", "-10", "10", "10", "-10", "0.1", "1"},
         2,
         "",
         "max. 40 Skalenstriche"},
        {"too few coordinates", {"diskussion", "x", "--koord", "1", "2"}, 2, "", "--koord"},
        {"missing a", {"diskussion", "a*x", "--a"}, 2, "", "--a"},
        {"unknown option", {"diskussion", "x", "--farbe", "rot"}, 2, "", "--farbe"},
    };
    // A term that cannot be parsed ends with code 1, a call or option that is refused with code 2.
    // The tick limit counts over the whole range: 20 units at a distance of 0.1 would need about
    // 200 marks.
    PruefeFaelle(faelle);
}

TEST(CliDiskussion, FortschrittAufDieFehlerausgabe) {
    const Lauf lauf = StarteCli({"diskussion", "sin(x)", "--genauigkeit", "1"});
    ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler;
    // rfind with position 0 can match only at the start, so this checks a prefix without searching
    // the rest.
    EXPECT_EQ(
        lauf.fehler.rfind("Diskutiere Funktion: x = -10\nDiskutiere Funktion: x = -9.609\n", 0), 0u)
        << lauf.fehler;
    // "Fertig\n" has seven characters, and cutting them from the end requires it to be the last
    // line.
    EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - 7), "Fertig\n");
    // Progress must stay out of the report, or redirected output would contain it.
    EXPECT_EQ(lauf.ausgabe.find("Diskutiere"), std::string::npos);
}

// --exakt leaves the report as it is and adds its section after one empty
// line; every line is there even when empty.
TEST(CliDiskussion, ExakteWerte) {
    // For 1/(x^2-1) the value at 0 is -1, a maximum between the poles at -1 and 1. The leading
    // newline gives the empty line, as the report already ends its last line. Headings without
    // values have no blank behind the colon.
    const std::string teil =
        "\nExakte Werte\n\n"
        "Nullstellen:\nExtrema: H(0|-1)\nWendestellen:\ny-Achse: Sy(0|-1)\n"
        "Lücken und Pole: Pol(-1|VZW) Pol(1|VZW)\nAsymptoten: x=-1 x=1 y=0\n";
    for (const bool vollstaendig : {false, true}) {
        SCOPED_TRACE(vollstaendig);
        std::vector<std::string> args = {"diskussion", "1/(x^2-1)"};
        if (vollstaendig) args.push_back("--vollstaendig");
        const Lauf bericht = StarteCli(args);
        // Added only after the plain run, so the two calls differ in this one option and the
        // outputs may differ only by teil.
        args.push_back("--exakt");
        const Lauf exakt = StarteCli(args);
        ASSERT_EQ(exakt.exitCode, 0) << exakt.fehler;
        EXPECT_EQ(exakt.ausgabe, bericht.ausgabe + teil);
    }
    // --rechenweg alone brings the steps but not the section of exact values, so the two options
    // are independent.
    const Lauf weg = StarteCli({"diskussion", "x^3-3x", "--rechenweg"});
    ASSERT_EQ(weg.exitCode, 0) << weg.fehler;
    EXPECT_NE(weg.ausgabe.find("\nRechenweg\n\nNullstellen\nf(x)=0\n"), std::string::npos) << weg.ausgabe;
    EXPECT_NE(weg.ausgabe.find("\nf´´(-1)=-6<0 ⇒ H(-1|2)\n"), std::string::npos) << weg.ausgabe;
    EXPECT_EQ(weg.ausgabe.find("Exakte Werte"), std::string::npos);
}

// With --g the intersections get their exact line after the inflection points
// and their step after the others; without --exakt the report stays as it is.
TEST(CliDiskussion, ExakteSchnittpunkte) {
    // The plain run has --g too, so whatever the second run adds comes from --exakt and
    // --rechenweg alone. x^2=x+2 leads to (x-2)*(x+1)=0 and so to the points at -1 and 2.
    const Lauf bericht = StarteCli({"diskussion", "x^2", "--g", "x+2"});
    const Lauf exakt = StarteCli({"diskussion", "x^2", "--g", "x+2", "--exakt", "--rechenweg"});
    ASSERT_EQ(exakt.exitCode, 0) << exakt.fehler;
    ASSERT_EQ(exakt.ausgabe.rfind(bericht.ausgabe, 0), 0u) << exakt.ausgabe;
    EXPECT_NE(exakt.ausgabe.find("\nWendestellen:\nSchnittpunkte von f und g: S(-1|1) S(2|4)\n"
                                 "y-Achse: Sy(0|0)\n"),
              std::string::npos)
        << exakt.ausgabe;
    const std::string weg = "\n\nSchnittpunkte von f und g\nf(x)=g(x)\n(x-2)*(x+1)=0\n"
                            "x1=-1 ; x2=2\nf(-1)=1 ⇒ S(-1|1)\nf(2)=4 ⇒ S(2|4)\n";
    // Compared with the end of the output, so the intersection step has to be the last one and
    // nothing may follow it.
    EXPECT_EQ(exakt.ausgabe.substr(exakt.ausgabe.size() - weg.size()), weg);
}

} // namespace
} // namespace kurvilo::test
