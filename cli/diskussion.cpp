// kurvlo-cli diskussion: the curve discussion's report, as the discussion view shows it.
#include "argumente.h"
#include "befehl.h"

#include "analyse/exaktewerte.h"
#include "discussion/bericht.h"
#include "term/zeichensatz.h"

#include <cmath>
#include <iostream>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "diskussion TERM [--koord XL XR YO YU XS YS] [--genauigkeit P] [--a A] [--vollstaendig] "
    "[--exakt] [--rechenweg] [--g TERM] [--sitzung DATEI.kurv]";

// The exact section and the way to the result after the report, UTF-8. The
// report is out before the engine is asked, so nothing waits for it.
void ExakterTeil(const Funktionsdaten& daten, const Koordinaten& k, int p, double a, const Bericht& b,
                 bool exakt, bool rechenweg) {
    std::optional<Kurvenanalyse> analyse = b.analyse;
    if (!analyse) analyse = AnalysiereKurve(daten, k, p, a, b.ergebnis);
    // The report's analysis is preferred, then a fresh one, then an empty one, so *analyse below
    // has a value in each case.
    if (!analyse) analyse.emplace();
    std::cout.flush();
    std::optional<Punktliste> schnitt;
    if (b.schnitt) schnitt = Schnittzeilenpunkte(*b.schnitt);
    // Points into schnitt, which has to live until the last use of s; null stands for a report
    // without intersections.
    const Punktliste* s = schnitt ? &*schnitt : nullptr;
    // The bool parameter exakt does not get in the way: before "::" the lookup ignores variables
    // and finds the namespace.
    exakt::Rechner* r = exakt::GiacRechner();
    ExakteWerte w;
    Rechenweg weg;
    if (r) {
        w = BerechneExakt(*r, daten, k, a, b.ergebnis, *analyse, exakt::Standardbudget, {},
                          rechenweg ? &weg : nullptr, s);
        // Running out of time is a note, not a failure: w is still printed below with what it
        // holds.
        if (w.ende == exakt::Ende::Budget)
            std::cerr << "Exakte Werte: Zeit \u00fcberschritten" << '\n';
    } else {
        // weg stays empty on this path, so --rechenweg prints its heading alone.
        w = DezimaleWerte(b.ergebnis, *analyse, k, s);
        std::cerr << Cp1252NachUtf8(exakt::Ladefehler()) << '\n';
    }
    if (exakt) {
        std::cout << "\nExakte Werte\n\n";
        for (const std::string& z : Exaktzeilentexte(w)) std::cout << z << '\n';
    }
    if (rechenweg) {
        std::cout << "\nRechenweg\n\n";
        for (const std::string& z : weg) std::cout << z << '\n';
    }
}

int Diskussion(const Argumente& eingabe) {
    Argumente args = eingabe;
    std::optional<Sitzung> sitzung;
    // Has to come first: it removes --sitzung from args, which the parser below would report as
    // unknown, and supplies the defaults.
    if (const int rc = NimmSitzung(args, sitzung)) return rc;
    Funktionsdaten daten;
    // k, p, a and gTerm are filled before the options are read, because those write into the same
    // variables and so override the session.
    Koordinaten k = sitzung ? sitzung->koordinaten : Koordinaten{};
    int p = Suchgenauigkeit(sitzung ? sitzung->optionen.Zeichengenauigkeit
                                    : Optionen{}.Zeichengenauigkeit);
    double a = sitzung ? SitzungsA(*sitzung) : daten.avon; // the view starts with ´a´von
    std::optional<std::string> gTerm = SitzungsG(sitzung);
    // With a session the term may be left out, so no positional is required; a given one replaces
    // the session's term, while its g stays unless --g is given.
    Aufruf aufruf(Verwendung, sitzung ? 0 : 1, 1,
                  {KoordOption(k), GenauigkeitOption(p), {"--vollstaendig"}, {"--exakt"},
                   {"--rechenweg"}, AOption(a), GOption(gTerm)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    // *sitzung has a value here: without a session, Lies has insisted on one positional.
    const std::string term =
        aufruf.Positionen().empty() ? SitzungsTerm(*sitzung) : aufruf.Position(0);
    const bool vollstaendig = aufruf.Hat("--vollstaendig");
    const bool exakt = aufruf.Hat("--exakt");
    const bool rechenweg = aufruf.Hat("--rechenweg");
    // Waits until the options are read, so it covers the session's ranges as well as those of
    // --koord.
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;
    if (const int rc = LiesFunktion(term, daten)) return rc;
    if (const int rc = LiesG(gTerm, daten)) return rc;

    Fehlerausgabe status;
    KeinAbbruch nie;
    const Bericht b = BaueBericht(daten, k, p, a, status, nie, vollstaendig);
    // An entry without text becomes a blank line.
    for (const auto& zeile : b.zeilen)
        GibAus(zeile ? *zeile : std::string());
    // Either option needs the computation, since the way is collected while the exact values are
    // found.
    if (exakt || rechenweg) ExakterTeil(daten, k, p, a, b, exakt, rechenweg);
    return 0;
}

const Befehl diskussion("diskussion", Verwendung, Diskussion);

} // namespace
} // namespace kurvilo::cli
