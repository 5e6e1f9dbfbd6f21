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

int Tabelle(const Argumente& eingabe) {
    Argumente args = eingabe;
    std::optional<Sitzung> sitzung;
    if (const int rc = NimmSitzung(args, sitzung)) return rc;
    Funktionsdaten daten;
    Koordinaten k = sitzung ? sitzung->koordinaten : Koordinaten{};
    // Without a session a starts at 0. The value is only a default, as --a is read afterwards and
    // overwrites it.
    double a = sitzung ? SitzungsA(*sitzung) : 0;
    Groesse groesse{600, 400};
    std::optional<std::string> gTerm = SitzungsG(sitzung);
    // A session makes the positional term optional. That is what allows the dereference of
    // *sitzung when no position is present.
    Aufruf aufruf(Verwendung, sitzung ? 0 : 1, 1,
                  {KoordOption(k), AOption(a), GroesseOption(groesse), GOption(gTerm)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    const std::string term =
        aufruf.Positionen().empty() ? SitzungsTerm(*sitzung) : aufruf.Position(0);
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(term, daten)) return rc;
    if (const int rc = LiesG(gTerm, daten)) return rc;

    const Wertetabelle tabelle(daten, k, a);
    Tabellenzeile zeile;
    // The table itself decides where it ends: Zeile returns false once there is no row i for this
    // size. The row buffer is reused from one round to the next.
    for (int i = 0; tabelle.Zeile(i, groesse, zeile); ++i) {
        // Tabs stand between cells and not before the first, so three cells give two tabs and no
        // empty leading column.
        for (std::size_t j = 0; j < zeile.size(); ++j)
            std::cout << (j ? "\t" : "") << zeile[j];
        std::cout << '\n';
    }
    return 0;
}

const Befehl tabelle("tabelle", Verwendung, Tabelle);

} // namespace
} // namespace kurvilo::cli
