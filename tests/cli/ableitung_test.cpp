/*
 * Runs the vereinfache and ableitung subcommands as child processes and compares exit code,
 * standard output and standard error with fixed tables, which PruefeFaelle walks through. Exit
 * code 1 stands for a term that is rejected or past the work bound, 2 for a wrong number of
 * arguments.
 */
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

TEST(CliAbleitung, Vereinfache) {
    // The output is compared character by character, so these cases also pin the brackets and the
    // order of the summands.
    const CliFall faelle[] = {
        {"powers of sums multiplied out", {"vereinfache", "(x+1)^2"}, 0, "((x^2)+(2*x))+1\n", ""},
        {"no subtraction left", {"vereinfache", "2-x"}, 0, "2+((-1)*x)\n", ""},
        {"quotients of numbers reduced", {"vereinfache", "(4x)/(6a)"}, 0, "(2*x)/(3*a)\n", ""},
        {"square root as a power", {"vereinfache", "sqrt(x)"}, 0, "x^0.5\n", ""},
        {"rejected", {"vereinfache", "sin x"}, 1, "", "Funktionsterm fehlerhaft"},
        {"missing term", {"vereinfache"}, 2, "", "zu wenige Argumente"},
        {"past the work bound",
         {"vereinfache", "(((((x+1)^4+1)^4+1)^4+1)^4+1)^4"},
         1,
         "",
         "Term zu umfangreich"},
    };
    PruefeFaelle(faelle);
}

TEST(CliAbleitung, Ableitung) {
    // A success prints two lines, the first and then the second derivative: x^3-2x gives 3x^2-2
    // and 6x. The constant 5 still prints both, each as 0.
    const CliFall faelle[] = {
        {"polynomial", {"ableitung", "x^3-2x"}, 0, "(3*(x^2))-2\n6*x\n", ""},
        {"quotient rule", {"ableitung", "x/(x+1)"}, 0, "1/((x+1)^2)\n0-(2/((x+1)^3))\n", ""},
        {"square root back as sqrt",
         {"ableitung", "sqrt(x)"},
         0,
         "0.5/sqrt(x)\n0-(0.25/(x^1.5))\n",
         ""},
        {"constant", {"ableitung", "5"}, 0, "0\n0\n", ""},
        {"family parameter as a constant", {"ableitung", "a x^2"}, 0, "(2*x)*a\n2*a\n", ""},
        {"rejected", {"ableitung", "x^-2"}, 1, "", "Funktionsterm fehlerhaft"},
        {"too many terms", {"ableitung", "x", "x"}, 2, "", "zu viele Argumente"},
        {"tower past the work bound",
         {"ableitung", "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x"},
         1,
         "",
         "Ableitung zu umfangreich"},
    };
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
