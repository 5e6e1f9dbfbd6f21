#include "suche.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {
namespace {

constexpr std::size_t MaxStatusLaenge = 55;
constexpr int Statustakt = 20;
// From p·dx/65536 down to the spacing of doubles near x takes about 45 more
// halvings in any sensible window; the cap keeps a bracket at 0 from halving on
// through the subnormal range.
constexpr int WeitereHalbierungen = 64;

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
    Punktform form;
    double dx, dy, h, tol;
    double von, bis; // the x range in ascending order
    Diskussionsergebnis ergebnis;
    std::array<bool, 3> voll{};
    // The lines as the report writes them, for their length and their entries.
    std::array<std::string, 3> zeilen{" ", " ", " "};

    double Wert(int i, double x) const { return F[i] ? Auswerten(*F[i], x, a) : undefiniert; }

    // A bracket [xl, xl + d] and the values at its ends; each halving keeps the
    // half whose ends still differ in the property watched.
    struct Klammer {
        double xl, vl, d, vr;
    };

    template <class Eigenschaft> void Halbiere(int i, Klammer& k, Eigenschaft e) const {
        k.d /= 2;
        const double w = Wert(i, k.xl + k.d);
        if (e(w) == e(k.vl)) {
            k.xl += k.d;
            k.vl = w;
        } else {
            k.vr = w;
        }
    }

    // As long as a double can still tell the midpoint from both ends.
    static bool Teilbar(const Klammer& k) {
        const double mitte = k.xl + k.d / 2;
        return mitte != k.xl && mitte != k.xl + k.d;
    }

    // Halves a change of sign in [xl, xl + h] sixteen times and accepts it when
    // the value at the left end is small, which drops poles and jumps. A steep
    // crossing is not yet small there: it is halved on to the resolution of a
    // double, where both ends of a root come below tol while a pole grows and
    // a jump keeps one end away (sign(x-0.3) is 0 at the double nearest 0.3).
    // Not so beside a gap (weiter false): there the terms of f´ and f´´ cancel
    // to noise that halving would take for a root.
    bool Verfeinere(int i, double xl, double vl, double vr, bool weiter, double& gefunden) const {
        Klammer k{xl, vl, h, vr};
        for (int n = 0; n < 16; ++n)
            Halbiere(i, k, Positiv);
        if (!(std::fabs(k.vl) < tol)) {
            if (!weiter) return false;
            const auto klein = [&] { return std::fabs(k.vl) < tol && std::fabs(k.vr) < tol; };
            for (int n = 0; n < WeitereHalbierungen && !klein() && Teilbar(k); ++n)
                Halbiere(i, k, Positiv);
            if (!klein()) return false;
        }
        if (!ImBereich(k.xl)) return false;
        gefunden = RundeAufSchritt(k.xl, dx);
        return true;
    }

    // Where f passes between a defined and an undefined value the curve may end
    // on the axis: the edge is halved down as a change of sign is, and it is a
    // zero when f on its defined side is small there.
    bool RandNullstelle(double xl, double vl, double vr, double& gefunden) const {
        Klammer k{xl, vl, h, vr};
        const auto definiert = [](double w) { return w != undefiniert; };
        for (int n = 0; n < 16 + WeitereHalbierungen && Teilbar(k); ++n)
            Halbiere(0, k, definiert);
        const bool linksDefiniert = definiert(k.vl);
        const double xRand = linksDefiniert ? k.xl : k.xl + k.d;
        const double wert = linksDefiniert ? k.vl : k.vr;
        if (!(std::fabs(wert) < tol) || !ImBereich(xRand)) return false;
        gefunden = RundeAufSchritt(xRand, dx);
        return true;
    }

    // An undefined scan point with defined values beyond it (sin(x)/x at 0)
    // is a gap, not the edge of the domain: the curve goes on across it.
    bool Luecke(int i, double xl, bool linksUndefiniert) const {
        const double xu = linksUndefiniert ? xl : xl + h;
        const double aussen = (linksUndefiniert ? -1 : 1) * (h > 0 ? 1 : -1) * std::fabs(dx);
        return Wert(i, xu + aussen) != undefiniert;
    }

    // The first interval begins one step before the range: what lies there
    // belongs to no range the report names.
    bool ImBereich(double x) const { return x >= von && x <= bis; }

    // Adds p to list l unless the line already writes it; true when the line is full.
    bool Aufnehmen(int l, const Kurvenpunkt& p) {
        std::string& zeile = zeilen[l];
        const std::size_t vorher = zeile.size();
        const bool amEnde = h > 0;
        const bool ganz = Hinzufuegen(zeile, form(p), amEnde);
        Punktliste& liste = ergebnis.listen[l];
        if (ganz && zeile.size() != vorher) {
            liste.abgeschnitten = true;
        } else if (zeile.size() != vorher) {
            liste.punkte.insert(amEnde ? liste.punkte.end() : liste.punkte.begin(), p);
        }
        return ganz;
    }

    // linksPositiv: the function was positive on the side of smaller x, which
    // tells a flat maximum from a flat minimum where f´´ is 0 as well.
    void Eintragen(int i, double xs, bool linksPositiv = false) {
        const double y = i == 0 ? 0.0 : Wert(0, xs);
        // f´ and f´´ may be defined where f is not (2x/(x^2-1) of ln(x^2-1) in
        // ]-1; 1[): no point of the curve lies there. A single gap such as
        // sin(x)/x at 0 keeps its entry.
        if (i > 0 && y == undefiniert && Wert(0, xs - dx) == undefiniert &&
            Wert(0, xs + dx) == undefiniert)
            return;
        Punktart art = Punktart::Nullstelle;
        if (i == 1) {
            const double c = Wert(2, xs);
            art = c == undefiniert ? Punktart::Extremum
                  : c < 0          ? Punktart::Hochpunkt
                  : c > 0          ? Punktart::Tiefpunkt
                  : linksPositiv   ? Punktart::Hochpunkt
                                   : Punktart::Tiefpunkt;
        } else if (i == 2) {
            art = Punktart::Wendestelle;
        }
        const bool yDefiniert = y != undefiniert;
        const double ys = yDefiniert ? RundeAufSchritt(y, dy) : undefiniert;
        const Kurvenpunkt punkt{art, xs, ys, i};
        voll[i] = Aufnehmen(i, punkt);
        // An extremum on the x axis is a zero that f touches without crossing.
        if (i == 1 && yDefiniert && ys == 0 && !voll[0])
            voll[0] = Aufnehmen(0, {Punktart::Nullstelle, xs, ys, i});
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

std::vector<Kurvenpunkt> Diskussionsergebnis::Punkte(Punktart art) const {
    std::vector<Kurvenpunkt> auswahl;
    for (const Punktliste& l : listen)
        for (const Kurvenpunkt& p : l.punkte)
            if (p.art == art) auswahl.push_back(p);
    return auswahl;
}

int Suchgenauigkeit(double zeichengenauigkeit) {
    if (!(zeichengenauigkeit >= 1)) return 1;
    if (zeichengenauigkeit >= 20) return 20;
    return static_cast<int>(std::lround(zeichengenauigkeit));
}

Diskussionsergebnis Diskutiere(const Diskussionsterme& F, const Koordinaten& k, int p, double a,
                               Punktform form, Statusausgabe& status, Abbruchabfrage& abbruch) {
    Suche s{F, a, form, 0, 0, 0, 0, Min(k.xlinks, k.xrechts), Max(k.xlinks, k.xrechts), {}, {}};
    s.dx = (k.xrechts - k.xlinks) / 1024;
    s.dy = (k.yoben - k.yunten) / 1024;
    s.h = Suchgenauigkeit(p) * s.dx;
    s.tol = std::fabs(s.dy) / 1000;
    s.ergebnis.rueckwaerts = !(s.h > 0);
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
    bool nullenGelistet = false; // the current run of zeros of f has its entry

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
            // In scan order v[i] comes first; the entry wants the side of smaller x.
            const auto linksPositiv = [&](bool vorher, bool nachher) {
                return s.h > 0 ? vorher : nachher;
            };
            if (w == 0) {
                if (!inNullen[i]) {
                    inNullen[i] = true;
                    vorNullenPositiv[i] = Positiv(v[i]);
                    vorNullenBekannt[i] = true;
                    nullstart[i] = x;
                }
                // A run of zeros is listed once, at its first point inside the
                // range, also when it began before the range.
                if (i == 0 && !nullenGelistet && s.ImBereich(x)) {
                    s.Eintragen(0, RundeAufSchritt(x, s.dx));
                    nullenGelistet = true;
                }
            } else if (inNullen[i]) {
                inNullen[i] = false;
                if (i == 0) nullenGelistet = false;
                if (i > 0 && vorNullenBekannt[i] && vorNullenPositiv[i] != Positiv(w) &&
                    s.ImBereich(nullstart[i]))
                    s.Eintragen(i, RundeAufSchritt(nullstart[i], s.dx),
                                linksPositiv(vorNullenPositiv[i], Positiv(w)));
            } else {
                const bool randOderLuecke = (w == undefiniert) != (v[i] == undefiniert);
                const bool luecke =
                    randOderLuecke && i > 0 && s.Luecke(i, x - s.h, v[i] == undefiniert);
                double gefunden = 0;
                if (randOderLuecke && !luecke) {
                    // The edge of the domain: a zero where f ends on the axis; for
                    // f´ and f´´ no extremum and no inflection point.
                    if (i == 0 && s.RandNullstelle(x - s.h, v[i], w, gefunden))
                        s.Eintragen(0, gefunden);
                } else if (Positiv(w) != Positiv(v[i]) &&
                           s.Verfeinere(i, x - s.h, v[i], w, !luecke, gefunden)) {
                    s.Eintragen(i, gefunden, linksPositiv(Positiv(v[i]), Positiv(w)));
                }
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
