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
    std::optional<std::string> gTerm;
    // Read as the dialog's fields: a text that is no constant term fails the
    // bounds' check with the dialog's message.
    const auto grenze = [](std::string_view name, std::optional<std::string>& ziel) {
        return Optionsangabe{name, 1,
                             [&ziel](std::span<const std::string> w) {
                                 ziel = Utf8NachCp1252(w[0]);
                                 return 0;
                             },
                             std::string(name) + " braucht eine Zahl"};
    };
    Aufruf aufruf(Verwendung, 1, 1,
                  {{"--bei", 1,
                    [&bei](std::span<const std::string> w) {
                        double x = 0;
                        if (const int rc = LiesKonstante(w[0], "--bei", x)) return rc;
                        bei = x;
                        return 0;
                    },
                    "--bei braucht eine Zahl"},
                   grenze("--von", von), grenze("--bis", bis), KoordOption(k), AOption(a),
                   GenauigkeitOption(p), GroesseOption(groesse), {"--roh"}, GOption(gTerm)},
                  Aufruf::Pruefung::Sofort);
    if (const int rc = aufruf.Lies(args)) return rc;
    const bool roh = aufruf.Hat("--roh");
    const bool grenzen = von || bis;
    if (bei.has_value() == grenzen || von.has_value() != bis.has_value()) return aufruf.Falsch();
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
    if (const int rc = LiesFunktion(aufruf.Position(0), daten)) return rc;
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
