// kurvlo-cli tabelle: the value table's rows, as the table window draws them.
#include "argumente.h"
#include "befehl.h"

#include "table/wertetabelle.h"

#include <iostream>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "tabelle TERM [--koord XL XR YO YU XS YS] [--a A] [--groesse B H] [--g TERM] "
    "[--sitzung DATEI.kurv]";

int Tabelle(const Argumente& aufruf) {
    Argumente args = aufruf;
    std::optional<Sitzung> sitzung;
    if (const int rc = NimmSitzung(args, sitzung)) return rc;
    Funktionsdaten daten;
    Koordinaten k = sitzung ? sitzung->koordinaten : Koordinaten{};
    double a = sitzung ? SitzungsA(*sitzung) : 0;
    Groesse groesse{600, 400};
    std::optional<std::string> term;
    std::optional<std::string> gTerm = SitzungsG(sitzung);

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        if (arg == "--koord") {
            if (const int rc = LiesKoordOption(args, n, k)) return rc;
        } else if (arg == "--a") {
            if (const int rc = LiesAOption(args, n, a)) return rc;
        } else if (arg == "--groesse") {
            if (const int rc = LiesGroesseOption(args, n, groesse)) return rc;
        } else if (arg == "--g") {
            if (const int rc = LiesGOption(args, n, gTerm)) return rc;
        } else if (const int rc = LiesTermangabe(arg, term)) {
            return rc;
        }
    }
    if (!term && sitzung) term = SitzungsTerm(*sitzung);
    if (!term) return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(*term, daten)) return rc;
    if (const int rc = LiesG(gTerm, daten)) return rc;

    const Wertetabelle tabelle(daten, k, a);
    Tabellenzeile zeile;
    for (int i = 0; tabelle.Zeile(i, groesse, zeile); ++i) {
        for (std::size_t j = 0; j < zeile.size(); ++j)
            std::cout << (j ? "\t" : "") << zeile[j];
        std::cout << '\n';
    }
    return 0;
}

const Befehl tabelle("tabelle", Verwendung, Tabelle);

} // namespace
} // namespace kurvilo::cli
