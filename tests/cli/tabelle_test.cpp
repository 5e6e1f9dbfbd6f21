// kurvlo-cli tabelle: the rows of the value table as the table window draws them.
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

// Exit code 1 is kept for a term the parser rejects; a missing argument or a bad option value
// gives 2. The error rows expect empty output, so no partial table may come out before the
// message.
TEST(CliTabelle, ZeilenUndMeldungen) {
    // Columns are x, f, f' and f''. With ln(x) at 0.02 that is -3.912, 1/0.02 = 50 and -1/0.02^2 =
    // -2500. --koord takes x left, x right, y top, y bottom, then the two tick distances, so -10
    // to 10 at 0.1 would need 200 ticks and is refused.
    const CliFall faelle[] = {
        {"family with its a; 100 x 100 pixels round to three decimals",
         {"tabelle", "a*x", "--a", "2", "--koord", "0", "1", "2", "0", "1", "1", "--groesse", "100",
          "100"},
         0,
         "0\t0\t2\t0\n0.1\t0.2\t2\t0\n0.2\t0.4\t2\t0\n0.3\t0.6\t2\t0\n0.4\t0.8\t2\t0\n"
         "0.5\t1\t2\t0\n0.6\t1.2\t2\t0\n0.7\t1.4\t2\t0\n0.8\t1.6\t2\t0\n0.9\t1."
         "8\t2\t0\n1\t2\t2\t0\n",
         ""},
        {"reversed range runs downwards",
         {"tabelle", "x", "--koord", "1", "0", "1", "0", "1", "1"},
         0,
         "1\t1\t1\t0\n0.9\t0.9\t1\t0\n0.8\t0.8\t1\t0\n0.7\t0.7\t1\t0\n0.6\t0.6\t1\t0\n"
         "0.5\t0.5\t1\t0\n0.4\t0.4\t1\t0\n0.3\t0.3\t1\t0\n0.2\t0.2\t1\t0\n0.1\t0.1\t1\t0\n"
         "0\t0\t1\t0\n",
         ""},
        {"undefined cells, constant terms as bounds",
         {"tabelle", "ln(x)", "--koord", "0", "0.2", "1", "-1", "2/10", "1"},
         0,
         "0\tn.def.\tn.def.\tn.def.\n0.02\t-3.912\t50\t-2500\n0.04\t-3.219\t25\t-625\n"
         "0.06\t-2.813\t16.667\t-277.778\n0.08\t-2.526\t12.5\t-156.25\n0.1\t-2.303\t10\t-100\n"
         "0.12\t-2.12\t8.333\t-69.444\n0.14\t-1.966\t7.143\t-51.02\n0.16\t-1.833\t6.25\t-39.063\n"
         "0.18\t-1.715\t5.556\t-30.864\n0.2\t-1.609\t5\t-25\n",
         ""},
        {"no term", {"tabelle"}, 2, "", "Aufruf"},
        {"rejected term", {"tabelle", "sin("}, 1, "", "Funktionsterm fehlerhaft"},
        {"x range too narrow",
         {"tabelle", "x", "--koord", "1", "1", "1", "-1", "1", "1"},
         2,
         "",
         "weiter auseinander"},
        {"too many ticks",
         {"tabelle", "x", "--koord", "-10", "10", "10", "-10", "0.1", "1"},
         2,
         "",
         "max. 40 Skalenstriche"},
        {"tick distance 0 as in the coordinate dialog",
         {"tabelle", "x", "--koord", "-10", "10", "10", "-10", "1", "0"},
         2,
         "",
         "max. 40 Skalenstriche"},
        {"y end outside the plane",
         {"tabelle", "x", "--koord", "-10", "10", "1000000", "-10", "1", "1"},
         2,
         "",
         "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen"},
        {"a term in x is no constant", {"tabelle", "x", "--a", "x"}, 2, "", "--a"},
        {"size must be positive", {"tabelle", "x", "--groesse", "0", "400"}, 2, "", "--groesse"},
        {"missing size value", {"tabelle", "x", "--groesse", "600"}, 2, "", "--groesse"},
    };
    PruefeFaelle(faelle);
}

TEST(CliTabelle, VorgabenGebenHundertundeineZeile) {
    const Lauf lauf = StarteCli({"tabelle", "sin(x)"});
    // Stops here on failure and shows the error text, since counting rows of a failed run would
    // mislead.
    ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler;
    std::size_t zeilen = 0;
    // Counts line ends, so the last row must end in a newline too.
    for (char c : lauf.ausgabe)
        zeilen += c == '\n';
    EXPECT_EQ(zeilen, 101u);
    // Only the first row, cut before its newline. The decimals follow the range: sin(-10) = 0.544
    // shows as 0.54 here, while the narrow ranges above keep three.
    EXPECT_EQ(lauf.ausgabe.substr(0, lauf.ausgabe.find('\n')), "-10\t0.54\t-0.84\t-0.54");
}

} // namespace
} // namespace kurvilo::test
