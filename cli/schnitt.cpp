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
    Aufruf aufruf(Verwendung, 2, 2,
                  {KoordOption(k), GenauigkeitOption(p), AOption(a), GroesseOption(groesse)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    Term f, g;
    if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
    if (const int rc = LiesTerm(aufruf.Position(1), g)) return rc;

    Fehlerausgabe status;
    KeinAbbruch nie;
    GibAus(Schnittzeile(Schnittpunkte(*f, *g, k, p, a, status, nie)));
    return 0;
}

const Befehl schnitt("schnitt", Verwendung, Schnitt);

} // namespace
} // namespace kurvilo::cli
