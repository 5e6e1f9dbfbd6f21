// kurvlo-cli schar: the family in a with its points as terms in a and the Ortskurven.
#include "argumente.h"
#include "befehl.h"

#include "analyse/schar.h"
#include "term/knoten.h"
#include "term/zeichensatz.h"

#include <iostream>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "schar TERM [--koord XL XR YO YU XS YS] [--genauigkeit P] [--schar VON BIS SCHRITT]";

int Schar(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    // The default precision is derived from the default drawing accuracy, and --genauigkeit can
    // replace it while the arguments are read.
    int p = Suchgenauigkeit(Optionen{}.Zeichengenauigkeit);
    Aufruf aufruf(Verwendung, 1, 1,
                  {KoordOption(k), GenauigkeitOption(p), ScharOption("--schar", daten)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(aufruf.Position(0), daten)) return rc;
    // Needs daten.f, so it has to follow LiesFunktion. Refusing here avoids starting the
    // computation for a term without a family.
    if (!EnthaeltA(daten.f.get())) return Fehler("Der Term enth\u00e4lt keinen Scharparameter a.");

    Scharergebnis s;
    // A null pointer means the exact engine could not be loaded, and the numerical method steps
    // in. Both branches fill the same s, so the output below does not depend on the method.
    if (exakt::Rechner* r = exakt::GiacRechner()) {
        s = BerechneSchar(*r, daten, k, p, Scharbudget, {});
        // Running out of time is a notice on stderr, not a failure: the lines of the result still
        // go to stdout and the exit code stays 0.
        if (s.ende == exakt::Ende::Budget) std::cerr << "Schar: Zeit \u00fcberschritten" << '\n';
    } else {
        s = NumerischeSchar(daten, k, p);
        std::cerr << Cp1252NachUtf8(exakt::Ladefehler()) << '\n';
    }
    for (const std::string& z : Scharzeilentexte(s)) std::cout << z << '\n';
    return 0;
}

const Befehl schar("schar", Verwendung, Schar);

} // namespace
} // namespace kurvilo::cli
