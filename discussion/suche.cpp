#include "suche.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {
namespace {

constexpr std::size_t MaxEintragLaenge = 40;
constexpr std::size_t MaxStatusLaenge = 55;
constexpr int Statustakt = 20;

// Zero counts as not positive and the undefined value as positive.
bool Positiv(double w) {
    return w > 0;
}

std::string Gekuerzt(std::string text, std::size_t laenge) {
    if (text.size() > laenge) text.resize(laenge);
    return text;
}

struct Suche {
    const Diskussionsterme& F;
    double a;
    double dx, dy, h, tol;
    double von, bis; // the x range in ascending order
    Diskussionsergebnis ergebnis;
    std::array<bool, 3> voll{};

    double Wert(int i, double x) const { return F[i] ? Auswerten(*F[i], x, a) : undefiniert; }

    // Halves [xl, xl + h] sixteen times, keeping the side whose sign matches the
    // left end; accepted only when the value there is small, which drops poles.
    bool Verfeinere(int i, double xl, double vl, double& gefunden) const {
        double d = h;
        for (int n = 0; n < 16; ++n) {
            d /= 2;
            const double w = Wert(i, xl + d);
            if (Positiv(w) == Positiv(vl)) {
                xl += d;
                vl = w;
            }
        }
        if (!(std::fabs(vl) < tol) || !ImBereich(xl)) return false;
        gefunden = RundeAufSchritt(xl, dx);
        return true;
    }

    // The first interval begins one step before the range: what lies there
    // belongs to no range the report names.
    bool ImBereich(double x) const { return x >= von && x <= bis; }

    void Eintragen(int i, double xs) {
        const double y = i == 0 ? 0.0 : Wert(0, xs);
        char buchstabe = 'N';
        if (i == 1) {
            const double c = Wert(2, xs);
            buchstabe = c == undefiniert ? 'E' : c < 0 ? 'H' : 'T';
        } else if (i == 2) {
            buchstabe = 'W';
        }
        const bool yDefiniert = y != undefiniert;
        const double ys = yDefiniert ? RundeAufSchritt(y, dy) : undefiniert;
        std::string eintrag = std::string(1, buchstabe) + "(" + ZahlText(xs) + "|" +
                              (yDefiniert ? ZahlText(ys) + ") " : std::string("y) "));
        eintrag = Gekuerzt(std::move(eintrag), MaxEintragLaenge);
        const bool amEnde = h > 0;
        voll[i] = Hinzufuegen(ergebnis.L[i], eintrag, amEnde);
        // An extremum on the x axis is a zero that f touches without crossing.
        if (i == 1 && yDefiniert && ys == 0 && !voll[0])
            voll[0] = Hinzufuegen(ergebnis.L[0], "N" + eintrag.substr(1), amEnde);
    }
};

} // namespace

bool Hinzufuegen(std::string& l, std::string_view e, bool amEnde) {
    const bool voll = l.size() + e.size() > MaxZeilenLaenge;
    if (l.find(e) != std::string::npos) return voll;
    const std::string_view neu = voll ? std::string_view("...") : e;
    if (amEnde)
        l.append(neu);
    else
        l.insert(0, neu);
    return voll;
}

int Suchgenauigkeit(double zeichengenauigkeit) {
    if (!(zeichengenauigkeit >= 1)) return 1;
    if (zeichengenauigkeit >= 20) return 20;
    return static_cast<int>(std::lround(zeichengenauigkeit));
}

Diskussionsergebnis Diskutiere(const Diskussionsterme& F, const Koordinaten& k, int p, double a,
                               Statusausgabe& status, Abbruchabfrage& abbruch) {
    Suche s{F, a, 0, 0, 0, 0, Min(k.xlinks, k.xrechts), Max(k.xlinks, k.xrechts), {}, {}};
    s.dx = (k.xrechts - k.xlinks) / 1024;
    s.dy = (k.yoben - k.yunten) / 1024;
    s.h = Suchgenauigkeit(p) * s.dx;
    s.tol = std::fabs(s.dy) / 1000;
    // An empty range would never end the scan and a flat one has no step to
    // round to; the dialogs rule both out, the batch interface may not.
    if (!(std::isfinite(s.h) && s.h != 0 && std::isfinite(s.dy) && s.dy != 0)) {
        status.ZeigeStatus("Fertig");
        return s.ergebnis;
    }
    for (int i = 0; i < 3; ++i)
        s.voll[i] = F[i] == nullptr;

    // A scan point where f is exactly 0 is a zero of f. For f´ and f´´ such a
    // point is judged by the values around the run of zeros: a touch (3x^2 of
    // x^3 at 0) is no change of sign, a crossing is a point found at the start
    // of the run.
    std::array<double, 3> v{};
    std::array<bool, 3> inNullen{};
    std::array<bool, 3> vorNullenPositiv{};
    std::array<bool, 3> vorNullenBekannt{};
    std::array<double, 3> nullstart{};
    double x = k.xlinks - s.h;
    for (int i = 0; i < 3; ++i) {
        v[i] = s.Wert(i, x);
        inNullen[i] = v[i] == 0;
        nullstart[i] = x;
    }

    int zaehler = Statustakt - 1;
    for (;;) {
        x += s.h;
        if (++zaehler == Statustakt) {
            status.ZeigeStatus(Gekuerzt(
                "Diskutiere Funktion: x = " + ZahlText(RundeAufSchritt(x, s.dx)), MaxStatusLaenge));
            zaehler = 0;
        }
        for (int i = 0; i < 3; ++i) {
            if (s.voll[i]) continue;
            const double w = s.Wert(i, x);
            if (w == 0) {
                if (!inNullen[i]) {
                    inNullen[i] = true;
                    vorNullenPositiv[i] = Positiv(v[i]);
                    vorNullenBekannt[i] = true;
                    nullstart[i] = x;
                    if (i == 0 && s.ImBereich(x)) s.Eintragen(0, RundeAufSchritt(x, s.dx));
                }
            } else if (inNullen[i]) {
                inNullen[i] = false;
                if (i > 0 && vorNullenBekannt[i] && vorNullenPositiv[i] != Positiv(w) &&
                    s.ImBereich(nullstart[i]))
                    s.Eintragen(i, RundeAufSchritt(nullstart[i], s.dx));
            } else {
                double gefunden = 0;
                if (Positiv(w) != Positiv(v[i]) && s.Verfeinere(i, x - s.h, v[i], gefunden))
                    s.Eintragen(i, gefunden);
            }
            v[i] = w;
            if (abbruch.EscapeGedrueckt()) s.ergebnis.abgebrochen = true;
        }
        if (s.ergebnis.abgebrochen) break;
        if (s.voll[0] && s.voll[1] && s.voll[2]) break;
        // The last interval reaches xrechts, so that a point just before it is
        // not lost; the tolerance keeps rounding from adding a step past it.
        const double rest = (k.xrechts - x) / s.h;
        if (rest < 1E-9) break;
    }
    if (s.ergebnis.abgebrochen)
        status.ZeigeFehler("Abgebrochen!");
    else
        status.ZeigeStatus("Fertig");
    return s.ergebnis;
}

} // namespace kurvilo
