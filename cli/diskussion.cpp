// kurvlo-cli diskussion: the curve discussion's report, as the discussion view shows it.
#include "argumente.h"
#include "befehl.h"

#include "discussion/bericht.h"

#include <cmath>

namespace kurvilo::cli {
namespace {

// Registers a subcommand that gathers a term and its view settings, has the report built and
// prints it row by row. A session supplies the defaults, the argument loop overwrites them, and
// coordinates and term are checked only after the loop. A step that fails returns its exit code at
// once, so standard output stays empty unless the report was built.
constexpr std::string_view Verwendung =
    "diskussion TERM [--koord XL XR YO YU XS YS] [--genauigkeit P] [--a A] [--vollstaendig] "
    "[--sitzung DATEI.kurv]";

int Diskussion(const Argumente& aufruf) {
    Argumente args = aufruf;
    std::optional<Sitzung> sitzung;
    if (const int rc = NimmSitzung(args, sitzung)) return rc;
    Funktionsdaten daten;
    Koordinaten k = sitzung ? sitzung->koordinaten : Koordinaten{};
    int p = Suchgenauigkeit(sitzung ? sitzung->optionen.Zeichengenauigkeit
                                    : Optionen{}.Zeichengenauigkeit);
    double a = sitzung ? SitzungsA(*sitzung) : daten.avon; // the view starts with ´a´von
    std::optional<std::string> term;
    bool vollstaendig = false;

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        if (arg == "--koord") {
            if (const int rc = LiesKoordOption(args, n, k)) return rc;
        } else if (arg == "--genauigkeit") {
            if (const int rc = LiesGenauigkeitOption(args, n, p)) return rc;
        } else if (arg == "--vollstaendig") {
            vollstaendig = true;
        } else if (arg == "--a") {
            if (const int rc = LiesAOption(args, n, a)) return rc;
        } else if (const int rc = LiesTermangabe(arg, term)) {
            return rc;
        }
    }
    // A term on the command line wins; the session's is only the fallback.
    if (!term && sitzung) term = SitzungsTerm(*sitzung);
    if (!term) return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    // Checked after the loop, since --koord may have replaced the session's values.
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(*term, daten)) return rc;

    Fehlerausgabe status;
    KeinAbbruch nie;
    const Bericht b = BaueBericht(daten, k, p, a, status, nie, vollstaendig);
    // Unset rows are printed as blank lines, so the output keeps the report's row positions.
    for (const auto& zeile : b.zeilen)
        GibAus(zeile ? *zeile : std::string());
    return 0;
}

const Befehl diskussion("diskussion", Verwendung, Diskussion);

} // namespace
} // namespace kurvilo::cli
