// kurvlo-cli schar: the six lines of a family, and the refusals.
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

TEST(CliSchar, ZeilenUndFehler) {
    const CliFall faelle[] = {
        // Members 2, 3, 4 with their zeros ±sqrt(a) outside the x range: the
        // check asks only for what the search sees; the minima (0|-a) lie on x=0.
        {"Bereich und Glieder", {"schar", "x^2-a", "--koord", "-1", "1", "1", "-1", "1", "1", "--schar", "2", "4", "1"}, 0,
         "Nullstellen: N(sqrt(a)|0) f\u00fcr a>=0 ; N(-sqrt(a)|0) f\u00fcr a>=0\n"
         "Extrema: T(0|-a)\n"
         "Wendestellen:\n"
         "Ortskurve der Hochpunkte: keine\n"
         "Ortskurve der Tiefpunkte: x=0\n"
         "Ortskurve der Wendepunkte: keine\n",
         ""},
        {"ohne a", {"schar", "x^2"}, 2, "", "Der Term enth\u00e4lt keinen Scharparameter a."},
        {"Schar unvollstaendig", {"schar", "a*x", "--schar", "1", "2"}, 2, "", "--schar braucht VON BIS SCHRITT"},
        {"Schar verkehrt", {"schar", "a*x", "--schar", "1", "0", "1"}, 2, "", "kleiner als"},
        {"ohne Term", {"schar"}, 2, "", "Aufruf: kurvlo-cli schar TERM"},
    };
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
