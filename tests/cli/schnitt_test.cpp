// kurvlo-cli schnitt: the intersections of f and g as the entries line of the
// discussion view's section, for pairs whose intersections are known by hand.
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

TEST(CliSchnitt, IntersectionsKnownByHand) {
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

} // namespace
} // namespace kurvilo::test
