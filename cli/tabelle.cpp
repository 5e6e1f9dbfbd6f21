// kurvlo-cli tabelle: the value table's rows, as the table window draws them.
#include "argumente.h"
#include "befehl.h"

#include "table/wertetabelle.h"
#include "term/ableitung.h"
#include "term/zahltext.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace kurvilo::cli {
namespace {

bool LiesGanzzahl(const std::string& text, int& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc() && p == ende;
}

bool WeitGenug(double a, double b) {
    const double d = std::fabs(a - b);
    return !(d <= 1E-6 || d < 1E-5 * Max(std::fabs(a), std::fabs(b)));
}

// The checks of the coordinate dialog, so that the batch table covers the same
// windows as the program (at most 40 ticks keep it to about 400 rows).
std::string KoordinatenFehler(const Koordinaten& k) {
    if (k.xskal < 0 || k.yskal < 0) return "nur positive Zahlen zulässig";
    if (!WeitGenug(k.xlinks, k.xrechts))
        return "´x´links und ´x´rechts müssen weiter auseinander liegen";
    if (!WeitGenug(k.yoben, k.yunten))
        return "´y´oben und ´y´unten müssen weiter auseinander liegen";
    for (double v : {k.xlinks, k.xrechts, k.yoben, k.yunten})
        if (std::fabs(v) >= 1000000)
            return "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen";
    if (!(std::fabs(k.xlinks - k.xrechts) / k.xskal <= 40) ||
        !(std::fabs(k.yoben - k.yunten) / k.yskal <= 40))
        return "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche "
               "entstehen";
    return {};
}

int Tabelle(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    double a = 0;
    Groesse groesse{600, 400};
    std::string term;
    bool termGegeben = false;

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        const std::size_t rest = args.size() - n - 1;
        if (arg == "--koord") {
            if (rest < 6) return Fehler("--koord braucht sechs Zahlen: XL XR YO YU XS YS");
            double* ziel[] = {&k.xlinks, &k.xrechts, &k.yoben, &k.yunten, &k.xskal, &k.yskal};
            for (double* z : ziel)
                if (const int rc = LiesKonstante(args[++n], "--koord", *z)) return rc;
        } else if (arg == "--a") {
            if (rest < 1) return Fehler("--a braucht eine Zahl");
            if (const int rc = LiesKonstante(args[++n], "--a", a)) return rc;
        } else if (arg == "--groesse") {
            if (rest < 2 || !LiesGanzzahl(args[n + 1], groesse.breite) ||
                !LiesGanzzahl(args[n + 2], groesse.hoehe) || groesse.breite < 1 ||
                groesse.hoehe < 1 || groesse.breite > 32767 || groesse.hoehe > 32767)
                return Fehler("--groesse braucht Breite und Höhe in Pixeln (1 bis 32767)");
            n += 2;
        } else if (!termGegeben && !(arg.size() > 1 && arg.starts_with("--"))) {
            term = arg;
            termGegeben = true;
        } else {
            return Fehler("unbekannte Angabe '" + arg + "'");
        }
    }
    if (!termGegeben)
        return Fehler(
            "Aufruf: kurvlo-cli tabelle TERM [--koord XL XR YO YU XS YS] [--a A] [--groesse B H]");
    if (const std::string f = KoordinatenFehler(k); !f.empty()) return Fehler(f);

    Term f;
    if (const int rc = LiesTerm(term, f)) return rc;
    Term f1 = Ableiten(*f);
    Term f2 = f1 ? Ableiten(*f1) : nullptr;
    if (!f1 || !f2)
        std::cerr << (f1 ? "2." : "1.") << "Ableitung zu umfangreich, nicht berechnet\n";
    daten.f = std::move(f);
    daten.f1 = std::move(f1);
    daten.f2 = std::move(f2);

    const Wertetabelle tabelle(daten, k, a);
    Tabellenzeile zeile;
    for (int i = 0; tabelle.Zeile(i, groesse, zeile); ++i)
        std::cout << zeile[0] << '\t' << zeile[1] << '\t' << zeile[2] << '\t' << zeile[3] << '\n';
    return 0;
}

const Befehl tabelle("tabelle", "tabelle TERM [--koord XL XR YO YU XS YS] [--a A] [--groesse B H]",
                     Tabelle);

} // namespace
} // namespace kurvilo::cli
