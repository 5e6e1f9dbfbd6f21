// kurvlo-cli flaeche: the area between the zeros around a point, as the area
// tool computes it for a click there, or the integral of |f| between two
// bounds, as the integral dialog has it computed; printed as the area tool's
// status line shows it (the window adds the signed integral for the dialog's
// bounds; this line stays as scripts read it). --roh gives the bounds, the area
// and the signed integral.
#include "argumente.h"
#include "befehl.h"

#include "plot/flaeche.h"
#include "plot/graphfenster.h"
#include "plot/zwischenflaeche.h"
#include "term/auswerten.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <cmath>

namespace kurvilo::cli {
namespace {

constexpr std::string_view Verwendung =
    "flaeche TERM (--bei X | --von A --bis B) [--koord XL XR YO YU XS YS] [--a A] "
    "[--genauigkeit P] [--groesse B H] [--g TERM] [--roh]";

// The progress of the computation goes to standard error; the last text is
// the result, which the window leaves in its status line.
class Ergebnisausgabe final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view text) override { Merke(text); }
    void ZeigeFehler(std::string_view text) override { Merke(text); }
    const std::string& Letzte() const { return letzte_; }

private:
    void Merke(std::string_view text) {
        if (!letzte_.empty()) fehler_.ZeigeStatus(letzte_);
        letzte_ = text;
    }
    Fehlerausgabe fehler_;
    std::string letzte_;
};

std::string RohOderUndefiniert(double v) {
    return v == undefiniert ? "n.def." : Roh(v);
}

int Flaeche(const Argumente& args) {
    Funktionsdaten daten;
    Koordinaten k;
    Optionen o;
    int p = static_cast<int>(o.Zeichengenauigkeit);
    double a = daten.avon; // the graph's tools start with the first value of the family
    Groesse groesse{600, 400};
    std::optional<double> bei;
    std::optional<std::string> von, bis;
    bool roh = false;
    std::optional<std::string> term;
    std::optional<std::string> gTerm;

    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        const std::size_t rest = args.size() - n - 1;
        if (arg == "--bei") {
            double x = 0;
            if (rest < 1) return Fehler("--bei braucht eine Zahl");
            if (const int rc = LiesKonstante(args[++n], "--bei", x)) return rc;
            bei = x;
        } else if (arg == "--von" || arg == "--bis") {
            // Read as the dialog's fields: a text that is no constant term
            // fails the bounds' check with the dialog's message.
            if (rest < 1) return Fehler(arg + " braucht eine Zahl");
            (arg == "--von" ? von : bis) = Utf8NachCp1252(args[++n]);
        } else if (arg == "--koord") {
            if (const int rc = LiesKoordOption(args, n, k)) return rc;
        } else if (arg == "--a") {
            if (const int rc = LiesAOption(args, n, a)) return rc;
        } else if (arg == "--genauigkeit") {
            if (const int rc = LiesGenauigkeitOption(args, n, p)) return rc;
        } else if (arg == "--groesse") {
            if (const int rc = LiesGroesseOption(args, n, groesse)) return rc;
        } else if (arg == "--roh") {
            roh = true;
        } else if (arg == "--g") {
            if (const int rc = LiesGOption(args, n, gTerm)) return rc;
        } else if (const int rc = LiesTermangabe(arg, term)) {
            return rc;
        }
    }
    const bool grenzen = von || bis;
    if (!term || bei.has_value() == grenzen || von.has_value() != bis.has_value())
        return Fehler("Aufruf: kurvlo-cli " + std::string(Verwendung));
    if (const int rc = Melde(PruefeKoordinaten(k))) return rc;

    double A = 0, B = 0;
    if (grenzen) {
        A = Feldwert(*von);
        B = Feldwert(*bis);
        if (const int rc = Melde(PruefeIntegralgrenzen(A, B, k))) return rc;
    } else {
        // A click lies inside the plot; from far outside the zero search would
        // step through a range without end.
        if (*bei < Min(k.xlinks, k.xrechts) || *bei > Max(k.xlinks, k.xrechts))
            return Fehler("--bei: X liegt nicht im x-Bereich des Koordinatensystems");
        A = B = *bei;
    }
    if (const int rc = LiesFunktion(*term, daten)) return rc;
    if (const int rc = LiesG(gTerm, daten)) return rc;
    const Zusatzfunktion* fg = FunktionG(daten);

    o.Zeichengenauigkeit = p;
    Ergebnisausgabe status;
    KeinAbbruch nie;
    KeineUmgebung fenster;
    Graphfenster g(daten, k, o, status, nie, fenster);
    g.GroesseGeaendert(groesse.breite, groesse.hoehe);
    g.SetzeA(a);
    if (fg && roh) {
        // The bounds, the total and each part between neighbouring intersections.
        const Zwischenflaeche e =
            BerechneZwischenflaeche(*daten.f, *fg->baum, k, p, a, A, B, status, nie);
        std::string zeile = RohOderUndefiniert(e.untere) + " " + RohOderUndefiniert(e.obere) +
                            " " + RohOderUndefiniert(e.Inhalt);
        for (double t : e.teile)
            zeile += " " + Roh(t);
        GibAus(zeile);
    } else if (fg) {
        g.FlaecheZwischen(A, B);
        GibAus(status.Letzte());
    } else if (roh) {
        const Flaechenergebnis e = BerechneFlaeche(g.Kurve(0), g.Kurve(1), g.Raster(), A, B);
        GibAus(RohOderUndefiniert(e.untere) + " " + RohOderUndefiniert(e.obere) + " " +
               RohOderUndefiniert(e.Inhalt) + " " + RohOderUndefiniert(e.Integral));
    } else {
        g.Flaeche(A, B);
        GibAus(status.Letzte());
    }
    return 0;
}

const Befehl flaeche("flaeche", Verwendung, Flaeche);

} // namespace
} // namespace kurvilo::cli
