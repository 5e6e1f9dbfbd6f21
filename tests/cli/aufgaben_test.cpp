/*
 * Drives the tangente and steckbrief subcommands through tables of calls, one row for each call. A
 * row names the case and gives the arguments, the exit code, the expected output and a text for
 * the error output; PruefeFaelle takes the whole table. The expected lines are exact terms, so the
 * form of a result matters as well as its value: 2/3 may not turn into 0.667. Exit code 0 stands
 * for a result, 1 for a task without one, 2 for arguments that are refused.
 */
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

// The first three output lines belong to one member of a family, the "Schar:" lines below them to
// every a. Without --a that member is a=-2: x^2-a*x at x0=1 has f(1)=1+2=3 and f´(1)=2+2=4, so the
// tangent's intercept is 3-4=-1 and the normal's is 3+1/4=13/4. Where f´(x0)=0 the normal has no
// slope -1/m and is written as x=x0, as for x^2-4x at 2. A term without a gets no "Schar:" lines
// even if --schar is given.
TEST(CliAufgaben, Tangente) {
    const CliFall faelle[] = {
        // f(1/3)=1/9, f´(1/3)=2/3: b = 1/9-2/9; the normal: -3/2, 1/9+1/2.
        {"rational point",
         {"tangente", "x^2", "1/3"},
         0,
         "Tangente: y=2/3*x-1/9\nNormale: y=-3/2*x+11/18\nSteigung: 2/3\n",
         ""},
        // f(sqrt(3))=3*sqrt(3), f´=9: b=-6*sqrt(3); normal b = 3*sqrt(3)+sqrt(3)/9.
        {"surd point",
         {"tangente", "x^3", "sqrt(3)"},
         0,
         "Tangente: y=9*x-6*sqrt(3)\nNormale: y=-1/9*x+28*sqrt(3)/9\nSteigung: 9\n",
         ""},
        // sin and cos at pi/4 are sqrt(2)/2: b = sqrt(2)/2*(1-pi/4); normal slope -sqrt(2),
        // b = sqrt(2)/2+pi/4*sqrt(2).
        {"pi point",
         {"tangente", "sin(x)", "pi/4"},
         0,
         "Tangente: y=sqrt(2)/2*x+sqrt(2)*(-pi+4)/8\nNormale: y=-sqrt(2)*x+sqrt(2)*(pi+2)/4\n"
         "Steigung: sqrt(2)/2\n",
         ""},
        // 1/(4 ln 2 + 4) is one sum below the line, in one pair of parentheses;
        // the normal's intercept 4 + 2/(4 ln 2 + 4) keeps f(2) apart.
        {"logarithms",
         {"tangente", "x^x", "2"},
         0,
         "Tangente: y=(4*ln(2)+4)*x-8*ln(2)-4\nNormale: y=-1/(4*ln(2)+4)*x+4+1/(2*ln(2)+2)\n"
         "Steigung: 4*ln(2)+4\n",
         ""},
        {"horizontal tangent, vertical normal",
         {"tangente", "x^2-4x", "2"},
         0,
         "Tangente: y=-4\nNormale: x=2\nSteigung: 0\n",
         ""},
        {"family at the chosen a", {"tangente", "a*x^2", "1", "--a", "3"}, 0,
         "Tangente: y=6*x-3\nNormale: y=-1/6*x+19/6\nSteigung: 6\n", ""},
        // f(1)=1-a, f´(1)=2-a: b = 1-a-(2-a) = -1; the normal -1/(2-a), b = 1-a+1/(2-a),
        // which is (a^2-3a+3)/(2-a); vertical where a=2.
        {"family as terms in a",
         {"tangente", "x^2-a*x", "1", "--schar"},
         0,
         "Tangente: y=4*x-1\nNormale: y=-1/4*x+13/4\nSteigung: 4\n"
         "Schar: Tangente: y=(-a+2)*x-1\n"
         "Schar: Normale: y=1/(a-2)*x+(-a^2+3*a-3)/(a-2) f\u00fcr a<>2 ; x=1 f\u00fcr a=2\n",
         ""},
        // The inflection point of x^3-a*x is at 0 for every a: f´(0) = -a.
        {"inflection tangent of a family",
         {"tangente", "x^3-a*x", "0", "--a", "1", "--schar"},
         0,
         "Tangente: y=-x\nNormale: y=x\nSteigung: -1\n"
         "Schar: Tangente: y=-a*x\nSchar: Normale: y=1/a*x f\u00fcr a<>0 ; x=0 f\u00fcr a=0\n",
         ""},
        // x^3-a*x^2 has its inflection point at a/3: at a=3 f(1)=-2, f´(1)=-3; in a the
        // slope -a^2/3 and b = -2a^3/27+a^3/9.
        {"x0 in a with --schar",
         {"tangente", "x^3-a*x^2", "a/3", "--a", "3", "--schar"},
         0,
         "Tangente: y=-3*x+1\nNormale: y=1/3*x-7/3\nSteigung: -3\n"
         "Schar: Tangente: y=-a^2/3*x+a^3/27\n"
         "Schar: Normale: y=3/a^2*x+(-2*a^4-27)/(27*a) f\u00fcr a<>0 ; x=a/3 f\u00fcr a=0\n",
         ""},
        {"x0 in a without --schar", {"tangente", "x^3-a*x^2", "a/3"}, 2, "", "kein konstanter Term"},
        {"without a, --schar adds nothing", {"tangente", "x^2", "1", "--schar"}, 0,
         "Tangente: y=2*x-1\nNormale: y=-1/2*x+3/2\nSteigung: 2\n", ""},
        {"f undefined at x0", {"tangente", "ln(x)", "0"}, 1, "", "Tangente in x0 nicht definiert."},
        {"f´ undefined at x0", {"tangente", "sqrt(x)", "0"}, 1, "", "Tangente in x0 nicht definiert."},
        {"kink", {"tangente", "abs(x-1)", "1"}, 1, "", "Tangente in x0 nicht definiert."},
        {"x0 not constant", {"tangente", "x^2", "x"}, 2, "", "kein konstanter Term"},
        {"missing x0", {"tangente", "x^2"}, 2, "", "zu wenige Argumente"},
    };
    // The failing rows keep two cases apart. Code 1 means that x0 is a number but f or f´ has no
    // value there, as for abs(x-1) at its kink. Code 2 means that x0 is absent or no constant; a/3
    // counts as one only in the row with --schar.
    PruefeFaelle(faelle);
}

// Each condition becomes one or more equations in the coefficients, printed in the order of the
// arguments, then an empty line and f. A point with a property gives two: H(2|1) stands for f(2)=1
// and f´(2)=0. Symmetry sets the other coefficients to 0, so achsensymmetrisch at degree 4 gives
// a3=0 and a1=0. More equations than unknowns are fine if they agree: the x^4 row has six for
// five. H and W enter only as equations, so their kind is checked on the finished f, and a
// mismatch adds a Hinweis while the code stays 0.
TEST(CliAufgaben, Steckbrief) {
    const CliFall faelle[] = {
        // f(2)=1, f´(2)=0, f(0)=0, f´´(1)=0: d=0, b=-3a, c=0, -4a=1.
        {"cubic with H(2|1) through the origin, W at x=1",
         {"steckbrief", "--grad", "3", "H(2|1)", "N(0)", "f\u00b4\u00b4(1)=0"},
         0,
         "8*a3+4*a2+2*a1+a0=1\n12*a3+4*a2+a1=0\na0=0\n6*a3+2*a2=0\n\nf(x)=-1/4*x^3+3/4*x^2\n",
         ""},
        // e=4, 16a+4c+4=0, 32a+4c=0: a=1/4, c=-2; f´´(2)=8 > 0.
        {"symmetric quartic",
         {"steckbrief", "--grad", "4", "achsensymmetrisch", "Sy(0|4)", "T(2|0)"},
         0,
         "a3=0\na1=0\na0=4\n16*a4+8*a3+4*a2+2*a1+a0=0\n32*a4+12*a3+4*a2+a1=0\n\n"
         "f(x)=1/4*x^4-2*x^2+4\n",
         ""},
        // a+c=2, 3a+c=0.
        {"point symmetric cubic, slope in words, f' notation",
         {"steckbrief", "--grad", "3", "punktsymmetrisch", "f(1)=2", "f'(1)=0"},
         0,
         "a2=0\na0=0\na3+a2+a1+a0=2\n3*a3+2*a2+a1=0\n\nf(x)=-x^3+3*x\n",
         ""},
        {"zeros as surds",
         {"steckbrief", "--grad", "2", "N(sqrt(2))", "N(-sqrt(2))", "Sy(0|-2)"},
         0,
         "2*a2+sqrt(2)*a1+a0=0\n2*a2-sqrt(2)*a1+a0=0\na0=-2\n\nf(x)=x^2-2\n",
         ""},
        {"slope condition",
         {"steckbrief", "--grad", "1", "Steigung 1/2 bei x=3", "P(0|1)"},
         0,
         "a1=1/2\na0=1\n\nf(x)=1/2*x+1\n",
         ""},
        {"maximum asked, minimum found",
         {"steckbrief", "--grad", "2", "H(0|0)", "f(1)=1"},
         0,
         "a0=0\na1=0\na2+a1+a0=1\n\nf(x)=x^2\nHinweis: f hat bei x=0 kein Maximum.\n",
         ""},
        {"inflection asked, none there",
         {"steckbrief", "--grad", "4", "W(0|0)", "f(1)=1", "f(-1)=1", "f'(0)=0", "f'(1)=4"},
         0,
         "a0=0\n2*a2=0\na4+a3+a2+a1+a0=1\na4-a3+a2-a1+a0=1\na1=0\n4*a4+3*a3+2*a2+a1=4\n\n"
         "f(x)=x^4\nHinweis: f hat bei x=0 keinen Wendepunkt.\n",
         ""},
        {"one missing",
         {"steckbrief", "--grad", "3", "H(2|1)", "N(0)"},
         1,
         "8*a3+4*a2+2*a1+a0=1\n12*a3+4*a2+a1=0\na0=0\n\n",
         "Die Bedingungen legen die Funktion nicht fest: 1 Bedingung fehlt."},
        {"two missing", {"steckbrief", "--grad", "2", "N(1)"}, 1, "a2+a1+a0=0\n\n",
         "Die Bedingungen legen die Funktion nicht fest: 2 Bedingungen fehlen."},
        {"contradiction",
         {"steckbrief", "--grad", "1", "f(0)=1", "f(1)=2", "f(2)=4"},
         1,
         "a0=1\na1+a0=2\n2*a1+a0=4\n\n",
         "Die Bedingungen widersprechen sich."},
        {"derivative beyond the degree", {"steckbrief", "--grad", "1", "f''(0)=1", "N(0)", "N(1)"}, 1,
         "0=1\na0=0\na1+a0=0\n\n", "Die Bedingungen widersprechen sich."},
        {"not understood", {"steckbrief", "--grad", "2", "Q(1|2)"}, 2, "",
         "Bedingung nicht verstanden: 'Q(1|2)'"},
        {"Sy off the axis", {"steckbrief", "--grad", "2", "Sy(1|2)"}, 2, "", "nicht verstanden"},
        {"degree out of range", {"steckbrief", "--grad", "7", "N(0)"}, 2, "", "--grad braucht"},
    };
    // Code 1 still prints the equations, because they could be set up and only the solution is
    // absent. The number missing is unknowns less equations here: degree 2 has three coefficients,
    // N(1) fixes one relation, two are left. Code 2 stops before any equation is printed.
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
