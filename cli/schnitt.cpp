// kurvlo-cli schnitt: the intersections of f and g, as the discussion view
// lists them, as its entries line.
#include "argumente.h"
#include "befehl.h"

#include "analyse/schnitt.h"
#include "analyse/suche.h"
#include "discussion/bericht.h"

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "schnitt F G [--koord XL XR YO YU XS YS] [--genauigkeit P] [--a A] [--groesse B H]";

int Schnitt(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    int p = Suchgenauigkeit(Optionen{}.Zeichengenauigkeit);
    double a = daten.avon; // the view starts with ´a´von
    // The search steps in parts of the x range, whatever the picture's size;
    // the size is taken as the area's call takes it.
    Groesse groesse{600, 400};
    std::vector<std::string> terme;

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        if (arg == "--koord") {
            if (const int rc = LiesKoordOption(args, n, k)) return rc;
        } else if (arg == "--genauigkeit") {
            if (const int rc = LiesGenauigkeitOption(args, n, p)) return rc;
        } else if (arg == "--a") {
            if (const int rc = LiesAOption(args, n, a)) return rc;
        } else if (arg == "--groesse") {
            if (const int rc = LiesGroesseOption(args, n, groesse)) return rc;
        } else if (terme.size() < 2 && !(arg.size() > 1 && arg.starts_with("--"))) {
            terme.push_back(arg);
        } else {
            return Fehler("unbekannte Angabe '" + arg + "'");
        }
    }
    if (terme.size() != 2) return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    Term f, g;
    if (const int rc = LiesTerm(terme[0], f)) return rc;
    if (const int rc = LiesTerm(terme[1], g)) return rc;

    Fehlerausgabe status;
    KeinAbbruch nie;
    GibAus(Schnittzeile(Schnittpunkte(*f, *g, k, p, a, status, nie)));
    return 0;
}

const Befehl schnitt("schnitt", Verwendung, Schnitt);

} // namespace
} // namespace kurvilo::cli
