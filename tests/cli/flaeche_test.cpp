// kurvlo-cli flaeche: the area tool's and the integral command's status text,
// compared with areas known exactly and with the graph view's own text.
#include "lauf.h"

#include "model/zustand.h"
#include "platform/dienste.h"
#include "plot/graphfenster.h"
#include "term/ableitung.h"
#include "term/parser.h"
#include "term/zeichensatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace kurvilo::test {
namespace {

// With --bei the area reaches from the point to the nearest zero on either side, or to the
// window's end where there is none: x^5 at 0.3 runs from 0 to 10 and gives 10^6/6. With --von and
// --bis the bounds are taken as given. The text shows the area and not the signed integral, so x
// from -10 to 10 yields 100.
TEST(CliFlaeche, TexteUndMeldungen) {
    // An area that cannot be computed is still code 0, with the message on the normal output. The
    // decimals depend on the column width, the x range divided by the pixel width, so 4/3 appears
    // as 1.33, 1.333 or 1.3333. For a*x^2-1 the default a=-2 gives 4000/3+20=1353.333, while a=4
    // has zeros at ±0.5 and gives 1-1/3=0.667.
    const CliFall faelle[] = {
        {"zeros of x^2-1 around 0: 4/3",
         {"flaeche", "x^2-1", "--bei", "0"},
         0,
         "Fläche [ -1 ; 1 ] :  1.333\n",
         "Berechne Fläche"},
        {"cos from -1 to 1: 2 sin 1",
         {"flaeche", "cos(x)", "--von", "-1", "--bis", "1"},
         0,
         "Fläche [ -1 ; 1 ] :  1.683\n",
         "Berechne Fläche"},
        {"|x| from -1 to 2: 2.5",
         {"flaeche", "abs(x)", "--von", "-1", "--bis", "2"},
         0,
         "Fläche [ -1 ; 2 ] :  2.5\n",
         "Berechne Fläche"},
        {"no zeros near X: the window's ends",
         {"flaeche", "x^2+1", "--bei", "3"},
         0,
         "Fläche [ -10 ; 10 ] :  686.667\n",
         "Berechne Fläche"},
        {"pole between the zeros",
         {"flaeche", "1/x", "--bei", "1"},
         0,
         "Fläche konnte nicht berechnet werden.\n",
         "Berechne Fläche"},
        // Newton leaves the bracket of 20 columns; halving finds -4 and 4.5.
        {"wide steps at precision 20",
         {"flaeche", "(0.5*x^2-0.25*x-9)*e^(-0.5*x^2)", "--bei", "1.811", "--genauigkeit", "20"},
         0,
         "Fläche [ -4 ; 4.5 ] :  21.306\n",
         "Berechne Fläche"},
        {"flat f´ at the zero 0",
         {"flaeche", "x^5", "--bei", "0.3"},
         0,
         "Fläche [ 0 ; 10 ] :  166666.667\n",
         "Berechne Fläche"},
        // The family's first value is -2: -2x^2-1 has no zeros.
        {"a family starts at its first a",
         {"flaeche", "a*x^2-1", "--bei", "0"},
         0,
         "Fläche [ -10 ; 10 ] :  1353.333\n",
         "Berechne Fläche"},
        {"a chosen member",
         {"flaeche", "a*x^2-1", "--bei", "0", "--a", "4"},
         0,
         "Fläche [ -0.5 ; 0.5 ] :  0.667\n",
         "Berechne Fläche"},
        // Rounded to a tenth of a column: 1/10 or 1/3000 of a world unit.
        {"narrow window rounds coarsely",
         {"flaeche", "x^2-1", "--bei", "0", "--groesse", "20", "20"},
         0,
         "Fläche [ -1 ; 1 ] :  1.33\n",
         "Berechne Fläche"},
        {"wide window rounds finely",
         {"flaeche", "x^2-1", "--bei", "0", "--groesse", "6000", "400"},
         0,
         "Fläche [ -1 ; 1 ] :  1.3333\n",
         "Berechne Fläche"},
        {"the other window's x range",
         {"flaeche", "x^2-1", "--bei", "0.5", "--koord", "0", "5", "5", "-5", "1", "1"},
         0,
         "Fläche [ 0 ; 1 ] :  0.6667\n",
         "Berechne Fläche"},

        // The integral dialog's checks, with its one message.
        {"equal bounds",
         {"flaeche", "x", "--von", "1", "--bis", "1"},
         2,
         "",
         "Integralgrenzen fehlerhaft!"},
        {"bounds reversed",
         {"flaeche", "x", "--von", "1", "--bis", "-1"},
         2,
         "",
         "Integralgrenzen fehlerhaft!"},
        {"bound outside the window",
         {"flaeche", "x", "--von", "-10.5", "--bis", "1"},
         2,
         "",
         "Integralgrenzen fehlerhaft!"},
        {"bound no constant term",
         {"flaeche", "x", "--von", "0", "--bis", "2*x"},
         2,
         "",
         "Integralgrenzen fehlerhaft!"},
        {"both window ends pass",
         {"flaeche", "x", "--von", "-10", "--bis", "10"},
         0,
         "Fläche [ -10 ; 10 ] :  100\n",
         "Berechne Fläche"},
        {"reversed window: the range in ascending order",
         {"flaeche", "x", "--von", "-5", "--bis", "5", "--koord", "5", "-5", "5", "-5", "1", "1"},
         0,
         "Fläche [ -5 ; 5 ] :  25\n",
         "Berechne Fläche"},

        // Calls the other subcommands refuse as well.
        {"neither point nor bounds", {"flaeche", "x"}, 2, "", "Aufruf: kurvlo-cli flaeche"},
        {"point and bounds",
         {"flaeche", "x", "--bei", "1", "--von", "0", "--bis", "2"},
         2,
         "",
         "Aufruf: kurvlo-cli flaeche"},
        {"one bound only", {"flaeche", "x", "--von", "0"}, 2, "", "Aufruf: kurvlo-cli flaeche"},
        {"no term", {"flaeche", "--bei", "0"}, 2, "", "Aufruf: kurvlo-cli flaeche"},
        {"point outside the window", {"flaeche", "x", "--bei", "11"}, 2, "", "--bei"},
        {"point no constant", {"flaeche", "x", "--bei", "x"}, 2, "", "kein konstanter Term"},
        {"rejected term", {"flaeche", "sin(", "--bei", "0"}, 1, "", "Funktionsterm fehlerhaft"},
        {"window refused",
         {"flaeche", "x", "--bei", "0", "--koord", "1", "1", "1", "-1", "1", "1"},
         2,
         "",
         "´x´links und ´x´rechts müssen weiter auseinander liegen"},
        {"precision out of range",
         {"flaeche", "x", "--bei", "0", "--genauigkeit", "21"},
         2,
         "",
         "1 bis 20"},
        {"size zero", {"flaeche", "x", "--bei", "0", "--groesse", "0", "400"}, 2, "", "--groesse"},
        {"unknown option", {"flaeche", "x", "--bei", "0", "--farbe"}, 2, "", "--farbe"},
    };
    // Exactly one of the two forms must be used: --bei alone, or --von together with --bis. Bad
    // bounds share one message whatever the reason, but a bad --bei is answered with the option's
    // name or the constant-term message. Bounds have to ascend even in a reversed window.
    PruefeFaelle(faelle);
}

// --roh: lower bound, upper bound, area and signed integral with every digit.
TEST(CliFlaeche, RohMitAllenStellen) {
    // inhalt counts parts below the axis as positive, integral keeps their sign. For x^3 from -2
    // to 2 that is 4+4=8 against 0.
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        double untere, obere, inhalt, integral;
    } faelle[] = {
        {"x^2-1 around 0", {"flaeche", "x^2-1", "--bei", "0", "--roh"}, -1, 1, 4.0 / 3, -4.0 / 3},
        {"cos from -1 to 1",
         {"flaeche", "cos(x)", "--von", "-1", "--bis", "1", "--roh"},
         -1,
         1,
         2 * std::sin(1.0),
         2 * std::sin(1.0)},
        {"bounds as terms",
         {"flaeche", "sin(x)", "--von", "0", "--bis", "pi", "--roh"},
         0,
         std::acos(-1.0),
         2,
         2},
        // The area and the integral part where f changes sign.
        {"e^x+x from -1 to 1",
         {"flaeche", "e^x+x", "--von", "-1", "--bis", "1", "--roh"},
         -1,
         1,
         2.6302,
         std::exp(1.0) - std::exp(-1.0)},
        {"an odd function's integral is 0",
         {"flaeche", "x^3", "--von", "-2", "--bis", "2", "--roh"},
         -2,
         2,
         8,
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf lauf = StarteCli(f.argumente);
        ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler;
        std::istringstream zeile(lauf.ausgabe);
        // integral starts at 1 so that the 0 expected for x^3 has to come from the output. The
        // stream check after the reads makes sure that all four numbers were there.
        double u = 0, o = 0, inhalt = 0, integral = 1;
        zeile >> u >> o >> inhalt >> integral;
        ASSERT_TRUE(zeile) << lauf.ausgabe;
        EXPECT_NEAR(u, f.untere, 1E-9);
        EXPECT_NEAR(o, f.obere, 1E-9);
        // 2.6302 is known to four decimals only, so it gets a wider tolerance than the closed
        // forms. The comparison picks out that row by its literal, so a change to the value in the
        // table must be made here as well.
        EXPECT_NEAR(inhalt, f.inhalt, f.inhalt == 2.6302 ? 1E-4 : 1E-9);
        EXPECT_NEAR(integral, f.integral, 1E-9);
        EXPECT_EQ(lauf.ausgabe.back(), '\n');
        // 17 significant digits where the value is not short.
        EXPECT_GE(lauf.ausgabe.size(), 20u) << lauf.ausgabe;
    }
    // Kept out of the table because "n.def." cannot be read as a number. The window's end 10
    // remains as the upper bound, while the lower bound, the area and the integral have no value.
    const Lauf pol = StarteCli({"flaeche", "1/x", "--bei", "1", "--roh"});
    EXPECT_EQ(pol.ausgabe, "n.def. 10 n.def. n.def.\n");
}

// Records the status line of a graph view.
struct Statusprotokoll final : Statusausgabe {
    // Both overrides write here and only the last text survives, so an error message would replace
    // the status and show up in the comparison. The assignment copies the characters, which leaves
    // the text usable after the call.
    std::string letzte;
    void ZeigeStatus(std::string_view t) override { letzte = t; }
    void ZeigeFehler(std::string_view t) override { letzte = t; }
};

// The graph view's text for a click at X or for typed bounds, on a client
// area of breite × hoehe.
std::string Fenstertext(const std::string& term, double A, double B, const Koordinaten& k, double p,
                        int breite, int hoehe, double a) {
    // Each derivative is built from the term before it, so f, f1 and f2 must be filled in this
    // order.
    Funktionsdaten d;
    d.termtext = term;
    d.f = ParseTerm(term);
    d.f1 = Ableiten(*d.f);
    d.f2 = Ableiten(*d.f1);
    Optionen o;
    o.Zeichengenauigkeit = p;
    // Declared before the view that is given them, these objects are destroyed after it.
    Statusprotokoll status;
    KeinAbbruch nie;
    KeineUmgebung umgebung;
    Graphfenster g(d, k, o, status, nie, umgebung);
    // Size and a have to be set before Flaeche, since the column width decides the rounding and a
    // selects the member. Equal A and B stand for a click at that x.
    g.GroesseGeaendert(breite, hoehe);
    g.SetzeA(a);
    g.Flaeche(A, B);
    // The view's text is in Windows-1252 and the command line writes UTF-8 with a newline, so both
    // differences are evened out here.
    return Cp1252NachUtf8(status.letzte) + "\n";
}

// No areas are written down here: the test only demands that both ways give the same text.
TEST(CliFlaeche, WieDasGraphfenster) {
    struct Fall {
        const char* term;
        double A, B, p;
        int breite, hoehe;
        double a;
        Koordinaten k;
    };
    // Only the x ends differ from the defaults; the bounds -1.5 and 2.5 lie inside -2 to 3.
    Koordinaten schmal;
    schmal.xlinks = -2;
    schmal.xrechts = 3;
    // Some rows are chosen for trouble: tan(x) at 1 has a pole between its zeros 0 and pi, and
    // sqrt(x) from -1 begins where f is undefined.
    const Fall faelle[] = {
        {"sin(x)", 1, 1, 6, 600, 400, -2, {}},         {"sin(x)", 1, 1, 1, 777, 300, -2, {}},
        {"x^3-2*x", -1, -1, 20, 600, 400, -2, {}},     {"a*x^2-1", 0.2, 0.2, 6, 500, 500, 3, {}},
        {"e^x-2", -1.5, 2.5, 6, 600, 400, -2, schmal}, {"tan(x)", 1, 1, 6, 600, 400, -2, {}},
        {"sqrt(x)", -1, 2, 6, 600, 400, -2, {}},
    };
    // Seventeen significant digits bring a double back unchanged from its text, so both sides
    // compute with the same numbers. The stream's default of six digits could shift a bound.
    const auto zahl = [](double v) {
        std::ostringstream s;
        s.precision(17);
        s << v;
        return s.str();
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> args = {"flaeche", f.term};
        // An exact comparison is enough, as a click row holds the same literal twice.
        if (f.A == f.B) {
            args.insert(args.end(), {"--bei", zahl(f.A)});
        } else {
            args.insert(args.end(), {"--von", zahl(f.A), "--bis", zahl(f.B)});
        }
        // Every setting is passed explicitly, so the result does not depend on the command line
        // and the view having the same defaults. The six --koord values must keep this order.
        args.insert(args.end(), {"--genauigkeit", zahl(f.p), "--groesse", std::to_string(f.breite),
                                 std::to_string(f.hoehe), "--a", zahl(f.a), "--koord",
                                 zahl(f.k.xlinks), zahl(f.k.xrechts), zahl(f.k.yoben),
                                 zahl(f.k.yunten), zahl(f.k.xskal), zahl(f.k.yskal)});
        SCOPED_TRACE(std::string(f.term) + " " + zahl(f.A) + " " + zahl(f.B));
        const Lauf lauf = StarteCli(args);
        ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, Fenstertext(f.term, f.A, f.B, f.k, f.p, f.breite, f.hoehe, f.a));
    }
}

} // namespace
} // namespace kurvilo::test
