// kurvlo-cli schnitt: the intersections of f and g as the entries line of the
// discussion view's section, for pairs whose intersections are known by hand.
#include "lauf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kurvilo::test {
namespace {

TEST(CliSchnitt, SchnittpunkteVonHandBekannt) {
    const CliFall faelle[] = {
        // x^2 = 8 - x^2 at x = ±2.
        {"two parabolas", {"schnitt", "x^2", "8-x^2"}, 0, " S(-2|4) S(2|4) \n", "Fertig"},
        // x^3 = x at -1, 0, 1.
        {"line and cubic", {"schnitt", "x^3", "x"}, 0, " S(-1|-1) S(0|0) S(1|1) \n", "Fertig"},
        // e^x = x + 2 at -1.84141 and 1.14619 (Newton by hand); y = f(x).
        {"e^x and x+2", {"schnitt", "e^x", "x+2"}, 0, " S(-1.841|0.159) S(1.146|3.146) \n", "Fertig"},
        // sin = cos at pi/4 + k pi, two periods.
        {"sin and cos", {"schnitt", "sin(x)", "cos(x)", "--koord", "0", "4*pi", "2", "-2", "1", "1"},
         0, " S(0.785|0.707) S(3.927|-0.707) S(7.069|0.707) S(10.21|-0.707) \n", "Fertig"},
        // The tangent at (1|1) touches once: a double intersection, listed once.
        {"tangent touching a parabola", {"schnitt", "x^2", "2*x-1"}, 0, " S(1|1) \n", "Fertig"},
        {"f = g everywhere", {"schnitt", "x^2", "x*x"}, 0, " \n", "Fertig"},
        // d changes sign at the pole 0 of 1/x: no point there.
        {"g with a pole inside", {"schnitt", "x", "1/x"}, 0, " S(-1|-1) S(1|1) \n", "Fertig"},
        // a = 2: 2x^2 = 1 at ±1/sqrt(2).
        {"family member", {"schnitt", "a*x^2", "1", "--a", "2"}, 0, " S(-0.707|1) S(0.707|1) \n", "Fertig"},
        // The curve of sqrt ends on -x at the edge of its domain.
        {"edge of the domain", {"schnitt", "sqrt(x)", "-x"}, 0, " S(0|0) \n", "Fertig"},
        {"none", {"schnitt", "x^2+1", "x-5"}, 0, " \n", "Fertig"},
        {"one term only", {"schnitt", "x"}, 2, "", "Aufruf: kurvlo-cli schnitt F G"},
        {"three terms", {"schnitt", "x", "1", "2"}, 2, "", "unbekannte Angabe '2'"},
        {"g rejected", {"schnitt", "x", "x+"}, 1, "", "Funktionsterm fehlerhaft"},
        {"window refused", {"schnitt", "x", "1", "--koord", "1", "1", "2", "-2", "1", "1"}, 2, "", "auseinander"},
    };
    PruefeFaelle(faelle);
}

// f and g the same function computed two ways differ by an ulp or not at all
// at random, which once listed a point wherever d = f - g rounded to 0 or
// changed sign. Equal on the common domain: no point and an area of 0; equal on
// a stretch: one point where it begins, as for an exact run (abs(x) and x).
TEST(CliSchnitt, GleichAufZweiWegenGerechnet) {
    const std::pair<const char*, const char*> gleich[] = {
        {"sqrt(x)*sqrt(x)", "x"},      {"x*x", "x^2"},
        {"(x+1)^2", "x^2+2*x+1"},      {"sin(x)^2+cos(x)^2", "1"},
        {"e^(ln(x))", "x"},            {"2*sin(x)*cos(x)", "sin(2*x)"},
        {"cos(x)^2-sin(x)^2", "cos(2*x)"}, {"e^(2*x)", "(e^x)^2"},
        {"1/x", "1/x"},                {"sqrt(4-x^2)", "sqrt(4-x^2)"},
    };
    for (const auto& [f, g] : gleich) {
        SCOPED_TRACE(std::string(f) + " ; " + g);
        for (const char* p : {"1", "6", "20"}) {
            const Lauf l = StarteCli({"schnitt", f, g, "--genauigkeit", p});
            EXPECT_EQ(l.ausgabe, " \n") << p;
        }
        const Lauf fern = StarteCli({"schnitt", f, g, "--koord", "-1000", "1000", "1000", "-1000", "100", "100"});
        EXPECT_EQ(fern.ausgabe, " \n");
        const Lauf flaeche = StarteCli({"flaeche", f, "--g", g, "--von", "1", "--bis", "1.5", "--roh"});
        EXPECT_EQ(flaeche.ausgabe, "1 1.5 0 0\n");
    }
    const CliFall faelle[] = {
        {"equal on a stretch, exactly", {"schnitt", "abs(x)", "x"}, 0, " S(0.078|0.078) \n", "Fertig"},
        {"equal on a stretch, within rounding", {"schnitt", "e^(ln(abs(x)))", "x"}, 0, " S(0.078|0.078) \n",
         "Fertig"},
        {"area of the stretch", {"flaeche", "e^(ln(abs(x)))", "--g", "x", "--bei", "3"}, 0,
         "Fläche zwischen f und g [ 0.078 ; 10 ] :  0\n", "Fertig"},
        // Real intersections stay, also where rounding is large: a crossing
        // within 4E-5 of a pole of tan, where the slope makes noise of d.
        {"touching the axis", {"schnitt", "x^2", "0"}, 0, " S(0|0) \n", "Fertig"},
        {"crossing beside a pole", {"schnitt", "(x+1)^5", "tan(x)", "--genauigkeit", "6"}, 0,
         " S(1.562|110.381) S(4.712|6080.524) S(7.854|54412.363) \n", "Fertig"},
        {"touch of order four", {"schnitt", "x^4-4*x^3+6*x^2-4*x+1", "0"}, 0, " S(1|0) \n", "Fertig"},
    };
    PruefeFaelle(faelle);
}

// Far left e^x is subnormal: its few digits let ln(e^x) drift off x, which
// once listed points scattered over -745 < x < -718. Where the drift leaves d
// nothing to tell from 0 on the window's scale there is no point; equal
// elsewhere counts as equal, and a real crossing there stays.
TEST(CliSchnitt, SubnormaleWerteFernLinks) {
    for (const char* p : {"1", "6"})
        for (const auto& [links, rechts] : {std::pair{"-800", "-700"}, {"-760", "-700"}, {"-1000", "10"}}) {
            SCOPED_TRACE(std::string(links) + " ; " + rechts + " ; " + p);
            const Lauf l = StarteCli({"schnitt", "ln(e^x)", "x", "--koord", links, rechts, "10", "-10", "100", "1",
                                      "--genauigkeit", p});
            EXPECT_EQ(l.ausgabe, " \n");
        }
    const CliFall faelle[] = {
        {"parallel", {"schnitt", "ln(e^x)", "x+1", "--koord", "-800", "10", "10", "-10", "100", "1"}, 0, " \n",
         "Fertig"},
        // 2x + 1480 = 0; y is ln(e^-740) as the doubles give it.
        {"crossing", {"schnitt", "ln(e^x)", "-x-1480", "--koord", "-800", "10", "10", "-10", "100", "1"}, 0,
         " S(-740|-739.997) \n", "Fertig"},
        // Equal for x < 0: one point, where the doubles can first tell.
        {"equal on a stretch", {"schnitt", "ln(e^x)", "(x-abs(x))/2", "--koord", "-800", "10", "10", "-10", "100", "1"},
         0, " S(-728.8|-728.8) \n", "Fertig"},
        {"report", {"diskussion", "x", "--g", "ln(e^x)", "--koord", "-800", "-700", "10", "-10", "10", "1"}, 0,
         "Funktionsdiskussion von f(x) im Bereich ] -800 ; -700 [\n\n"
         "Nullstellen | f(x)=0\n\n \n\n\n"
         "Extrema | f´(x)=0 , f´´(x)<>0\n\n \n\n\n"
         "Wendestellen | f´´(x)=0 , f´´´(x)<>0\n\n \n\n\n"
         "Schnittpunkte von f und g | f(x)=g(x)\n\n \n",
         "Fertig"},
    };
    PruefeFaelle(faelle);
}

// --g: the column g(x) after f´´(x), the section of the intersections, the
// area between f and g; without it every output stays as it was.
TEST(CliG, SpalteAbschnittUndFlaeche) {
    const std::string bericht = "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [\n\n"
                                "Nullstellen | f(x)=0\n\n N(0|0) \n\n\n"
                                "Extrema | f´(x)=0 , f´´(x)<>0\n\n T(0|0) \n\n\n"
                                "Wendestellen | f´´(x)=0 , f´´´(x)<>0\n\n \n\n\n"
                                "Schnittpunkte von f und g | f(x)=g(x)\n\n S(-1|1) S(2|4) \n";
    // x from 0 to 1 in tenths: x, f, f´, f´´ and, with g = x + 1, g(x).
    std::string mitG, ohneG;
    for (int i = 0; i <= 10; ++i) {
        const std::string x = i == 10 ? "1" : "0." + std::to_string(i);
        const std::string g = i == 10 ? "2" : "1." + std::to_string(i);
        ohneG += (i ? x : "0") + "\t" + (i ? x : "0") + "\t1\t0\n";
        mitG += (i ? x : "0") + "\t" + (i ? x : "0") + "\t1\t0\t" + (i ? g : "1") + "\n";
    }
    const CliFall faelle[] = {
        {"table", {"tabelle", "x", "--g", "x+1", "--koord", "0", "1", "1", "-1", "1", "1", "--groesse",
                   "100", "40"},
         0, mitG.c_str(), ""},
        {"report", {"diskussion", "x^2", "--g", "x+2"}, 0, bericht.c_str(), "Fertig"},
        // 4.5 between the intersections, then x^2 - x - 2 from 2 to 3: 11/6.
        {"split integral", {"flaeche", "x^2", "--g", "x+2", "--von", "-1", "--bis", "3"}, 0,
         "Fläche zwischen f und g [ -1 ; 3 ] :  6.333 = 4.5 + 1.833\n", "Fertig"},
        {"tool between the intersections", {"flaeche", "x^3", "--g", "x", "--bei", "0.5"}, 0,
         "Fläche zwischen f und g [ 0 ; 1 ] :  0.25\n", "Fertig"},
        {"pole inside", {"flaeche", "x", "--g", "1/x", "--von", "-2", "--bis", "2"}, 0,
         "Fläche konnte nicht berechnet werden.\n", "Fertig"},
        // 8 - 2x^2 from -2 to 2: 64/3, one part.
        {"raw", {"flaeche", "x^2", "--g", "8-x^2", "--von", "-2", "--bis", "2", "--roh"}, 0,
         "-2 2 21.333333333333332 21.333333333333332\n", "Diskutiere Funktion"},
        {"empty g is none", {"tabelle", "x", "--g", "", "--koord", "0", "1", "1", "-1", "1", "1",
                             "--groesse", "100", "40"},
         0, ohneG.c_str(), ""},
        {"g rejected", {"tabelle", "x", "--g", "x+"}, 1, "", "g: Funktionsterm fehlerhaft"},
        {"g without its term", {"tabelle", "x", "--g"}, 2, "", "--g braucht einen Term"},
    };
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
