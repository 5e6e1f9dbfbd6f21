// kurvlo-cli diskussion: the curve discussion's report, as the discussion view shows it.
#include "argumente.h"
#include "befehl.h"

#include "discussion/bericht.h"
#include "term/ableitung.h"
#include "term/zeichensatz.h"

#include <cmath>
#include <iostream>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "diskussion TERM [--koord XL XR YO YU XS YS] [--genauigkeit P] [--a A]";

// Progress texts go to standard error, one a line.
class Fehlerausgabe final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view text) override { std::cerr << Cp1252NachUtf8(text) << '\n'; }
    void ZeigeFehler(std::string_view text) override { std::cerr << Cp1252NachUtf8(text) << '\n'; }
};

int Diskussion(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    int p = Suchgenauigkeit(Optionen{}.Zeichengenauigkeit);
    double a = daten.avon; // the view starts with the first value of the family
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
        } else if (arg == "--genauigkeit") {
            double g = 0;
            if (rest < 1) return Fehler("--genauigkeit braucht eine ganze Zahl von 1 bis 20");
            if (const int rc = LiesKonstante(args[++n], "--genauigkeit", g)) return rc;
            if (g != std::floor(g) || g < 1 || g > 20)
                return Fehler("--genauigkeit braucht eine ganze Zahl von 1 bis 20");
            p = static_cast<int>(g);
        } else if (arg == "--a") {
            if (rest < 1) return Fehler("--a braucht eine Zahl");
            if (const int rc = LiesKonstante(args[++n], "--a", a)) return rc;
        } else if (!termGegeben && !(arg.size() > 1 && arg.starts_with("--"))) {
            term = arg;
            termGegeben = true;
        } else {
            return Fehler("unbekannte Angabe '" + arg + "'");
        }
    }
    if (!termGegeben) return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    // The search steps through the x range and rounds to the y range: neither may be empty.
    if (k.xlinks == k.xrechts) return Fehler("´x´links und ´x´rechts müssen verschieden sein");
    if (k.yoben == k.yunten) return Fehler("´y´oben und ´y´unten müssen verschieden sein");

    Term f;
    if (const int rc = LiesTerm(term, f)) return rc;
    if (const int rc = LiesTermtext(term, daten.termtext)) return rc;
    Term f1 = Ableiten(*f);
    Term f2 = f1 ? Ableiten(*f1) : nullptr;
    if (!f1 || !f2)
        std::cerr << (f1 ? "2." : "1.") << "Ableitung zu umfangreich, nicht berechnet\n";
    daten.f = std::move(f);
    daten.f1 = std::move(f1);
    daten.f2 = std::move(f2);

    Fehlerausgabe status;
    KeinAbbruch nie;
    const Bericht b = BaueBericht(daten, k, p, a, status, nie);
    for (const auto& zeile : b.zeilen)
        GibAus(zeile ? *zeile : std::string());
    return 0;
}

const Befehl diskussion("diskussion", Verwendung, Diskussion);

} // namespace
} // namespace kurvilo::cli
