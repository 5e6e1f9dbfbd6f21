/*
 * Runs the term commands of the command line program and compares exit code, output and error
 * text. Most tests are tables of CliFall rows handed to PruefeFaelle; the unknown command starts
 * the program directly through StarteCli. Across the tables 0 means success, 1 a rejected function
 * term and 2 a wrong call or an unusable value. A new command should keep that split.
 */
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

// A rejected term still prints its text as the check left it, next to the message: "sin x" comes
// back as "SINX " with a blank. Even the empty term prints its newline.
TEST(CliTerm, Pruefe) {
    const CliFall faelle[] = {
        {"canonical form", {"pruefe", "2x^2 - sin(pi x)"}, 0, "2*x^2-SIN(PI*x)\n", ""},
        {"a term beginning with '-'", {"pruefe", "-x"}, 0, "-x\n", ""},
        {"rejected, text as left", {"pruefe", "sin x"}, 1, "SINX \n", "Funktionsterm fehlerhaft"},
        {"empty term", {"pruefe", ""}, 1, "\n", "Funktionsterm fehlerhaft"},
        {"umlaut in and out as UTF-8", {"pruefe", "ä"}, 1, "ä \n", "Funktionsterm fehlerhaft"},
    };
    PruefeFaelle(faelle);
}

TEST(CliTerm, NormiereUndBaum) {
    // normiere prints the internal short form, where sin is E( and a unary minus becomes 0-x. baum
    // prints the grouping instead: x^2^x gives x^(2^x), so powers bind from the right.
    const CliFall faelle[] = {
        {"pi and whole power as UTF-8", {"normiere", "2x^2 - sin(pi x)"}, 0, "2*x°2-E(¶*x)\n", ""},
        {"unary minus", {"normiere", "-x"}, 0, "0-x\n", ""},
        {"rejected", {"normiere", "x+"}, 1, "", "Funktionsterm fehlerhaft"},
        {"worked example", {"baum", "2x^2 - sin(pi x)"}, 0, "(2*(x^2))-sin(pi*x)\n", ""},
        {"power of a power", {"baum", "x^2^x"}, 0, "x^(2^x)\n", ""},
        {"negative number in parentheses", {"baum", "x^(-2)"}, 0, "x^(0-2)\n", ""},
        {"constants", {"baum", "e^(pi a)"}, 0, "e^(pi*a)\n", ""},
        {"function names in lower case", {"baum", "ARCSINH(x)/x"}, 0, "arcsinh(x)/x\n", ""},
    };
    PruefeFaelle(faelle);
}

TEST(CliTerm, Wert) {
    // Arguments are the term, x and an optional a: "a x^2" with 3 and 2 gives 2*9 = 18. Values are
    // terms themselves, so 2E5 is 2*e*5 = 27.18 and not 200000. After "--" even --roh counts as a
    // value, and fails as one. The lengths 256 and 64 are the first ones beyond the limits.
    const CliFall faelle[] = {
        {"number text", {"wert", "sin(x)", "pi/2"}, 0, "1\n", ""},
        {"a defaults to 0", {"wert", "x + a", "2"}, 0, "2\n", ""},
        {"with a", {"wert", "a x^2", "3", "2"}, 0, "18\n", ""},
        {"term and value beginning with '-'", {"wert", "-x", "-2"}, 0, "2\n", ""},
        {"undefined", {"wert", "1/x", "0"}, 0, "n.def.\n", ""},
        {"zero to a negative power as 1/0", {"wert", "x^(-1)", "0"}, 0, "n.def.\n", ""},
        {"raw digits", {"wert", "x/3", "1", "--roh"}, 0, "0.33333333333333331\n", ""},
        {"raw undefined", {"wert", "--roh", "ln(x)", "-1"}, 0, "n.def.\n", ""},
        {"'--' ends the options", {"wert", "--", "-x", "--roh"}, 2, "", "´x´ ist kein konstanter"},
        {"value as a constant term", {"wert", "x", "2pi"}, 0, "6.2831853072\n", ""},
        {"E is Euler's number in values", {"wert", "x", "2E5"}, 0, "27.182818285\n", ""},
        {"value in x", {"wert", "x", "x+1"}, 2, "", "´x´ ist kein konstanter Term"},
        {"value that is no term", {"wert", "x", "1,x"}, 2, "", "´x´ ist kein konstanter Term"},
        {"decimal commas", {"wert", "0,5x^2", "1,5"}, 0, "1.125\n", ""},
        {"undefined value", {"wert", "x", "1/0"}, 2, "", "´x´: undefinierte Konstante"},
        {"bad a", {"wert", "x", "1", "a"}, 2, "", "´a´ ist kein konstanter Term"},
        {"missing value", {"wert", "x"}, 2, "", "zu wenige Argumente"},
        {"too many values", {"wert", "x", "1", "2", "3"}, 2, "", "zu viele Argumente"},
        {"unknown option", {"wert", "x", "1", "--genau"}, 2, "", "unbekannte Option '--genau'"},
        {"rejected term", {"wert", "sin x", "1"}, 1, "", "Funktionsterm fehlerhaft"},
        {"term longer than 255",
         {"wert", std::string(256, '1'), "1"},
         2,
         "",
         "Term länger als 255 Zeichen"},
        {"value longer than 63",
         {"wert", "x", std::string(64, '1')},
         2,
         "",
         "Wert länger als 63 Zeichen"},
    };
    PruefeFaelle(faelle);
}

TEST(CliTerm, Zahlen) {
    // zahl rounds 2/3 to eleven digits but writes 10^15 in full. runde prints the raw double,
    // hence the tail of 1.2350000000000001; that result also shows the step is no grid, as 1.235
    // is no multiple of 0.02.
    const CliFall faelle[] = {
        {"zahl", {"zahl", "2/3"}, 0, "0.66666666667\n", ""},
        {"zahl of a negative", {"zahl", "-1/4"}, 0, "-0.25\n", ""},
        {"zahl never uses an exponent", {"zahl", "1000000000000000"}, 0, "1000000000000000\n", ""},
        {"dezimalstellen", {"dezimalstellen", "1/3"}, 0, "11\n", ""},
        {"dezimalstellen of a whole number", {"dezimalstellen", "100"}, 0, "0\n", ""},
        {"runde", {"runde", "1.23456", "0.02"}, 0, "1.2350000000000001\n", ""},
        {"runde to hundreds", {"runde", "1234", "100"}, 0, "1200\n", ""},
        {"runde with step 0", {"runde", "1", "0"}, 2, "", "Schrittweite"},
        {"zahl without value", {"zahl"}, 2, "", "zu wenige Argumente"},
    };
    PruefeFaelle(faelle);
}

TEST(CliTerm, UnbekannterBefehl) {
    const Lauf lauf = StarteCli({"frobniziere"});
    EXPECT_EQ(lauf.exitCode, 2);
    EXPECT_NE(lauf.fehler.find("unbekannter Befehl 'frobniziere'"), std::string::npos);
    // A call without any command counts as a wrong call as well.
    EXPECT_EQ(StarteCli({}).exitCode, 2);
}

} // namespace
} // namespace kurvilo::test
