#include "suche.h"

#include "term/auswerten.h"
#include "term/rauschen.h"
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
    // The lines as the report writes them, for their length and their entries.
    std::array<std::string, 3> zeilen{" ", " ", " "};
    std::array<bool, 3> voll{};
    double schritt = 0; // the scan point ending the current step [schritt - h, schritt]
    Nullregel regel = Nullregel::Genau;

    double Wert(int i, double x) const { return F[i] ? Auswerten(*F[i], x, a) : undefiniert; }

    // The value at a scan point, which decides changes of sign and runs of
    // zeros. By Nullregel::BisAufRauschen noise of f or f´ is 0 there where it
    // is small on the window's scale or the cancellation of a difference's two
    // sides (f and g far off the window); not the noise the slope makes of the
    // last doubles before a pole (tan(x)), which is neither. Parts in the
    // subnormal range carry its coarser rounding; where it leaves f too few
    // digits to be told from 0 on the window's scale (ln(e^x) - x far left),
    // f has no scan value: neither a crossing nor a run of zeros starts there.
    // f´´ carries the noise of its own cancellations, which its rules already
    // weigh. Halving takes the values as they are: a steep crossing's noise
    // may pass tol.
    double Scanwert(int i, double x) const {
        const double w = Wert(i, x);
        if (w == 0 || i >= 2 || regel != Nullregel::BisAufRauschen) return w;
        if (i == 0 && w != undefiniert) {
            const double unterlauf = Unterlaufrauschen(*F[0], x, a);
            if (unterlauf > tol && std::fabs(w) <= unterlauf) return undefiniert;
        }
        return Nullwert(i, x, w) ? 0 : w;
    }

    bool Nullwert(int i, double x, double w) const {
        const Knoten& t = *F[i];
        if (!IstRauschen(w, t, x, a, Unterlauf::Beachten)) return false;
        if (std::fabs(w) < tol) return true;
        if (t.Art != Knotenart::Minus) return false;
        const double l = Auswerten(*t.Links, x, a), r = Auswerten(*t.Rechts, x, a);
        return std::fabs(w) <= Max(std::fabs(l), std::fabs(r)) / 2;
    }

    // w = F[i](x) is rounding noise: its parts cancel to nothing.
    bool Rauschen(int i, double x, double w) const {
        return F[i] && IstRauschen(w, *F[i], x, a);
    }

    // F[0] .. F[i-1] take the same value on both sides of x, within tol: where
    // f jumps (abs(x)+sign(x) at 0), a change of sign of f´ makes no extremum.
    bool Stetig(int i, double x) const {
        const double d = std::fabs(dx) * 1E-9;
        for (int j = 0; j < i; ++j) {
            const double l = Wert(j, x - d), r = Wert(j, x + d);
            if (l == undefiniert || r == undefiniert || !(std::fabs(l - r) < tol)) return false;
        }
        return true;
    }

    // Between noise and noise, or noise and an undefined point, there is no
    // change of sign (f´ of x/abs(x) on either side of 0).
    bool NurRauschen(int i, double xl, double vl, double xr, double vr) const {
        const bool l = vl == undefiniert || Rauschen(i, xl, vl);
        const bool r = vr == undefiniert || Rauschen(i, xr, vr);
        return l && r && (vl != undefiniert || vr != undefiniert);
    }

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
    // The bracket is [xl, xl + laenge] in scan order; gefunden is not rounded.
    bool Verfeinere(int i, double xl, double vl, double vr, double laenge, bool weiter,
                    double& gefunden) const {
        Klammer k{xl, vl, laenge, vr};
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
        gefunden = k.xl;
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
        gefunden = xRand;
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

    // A change of sign of F[i] (i > 0) that halving does not bring below tol is
    // a pole or a jump of F[i]. Where f and, for f´´, f´ are continuous across
    // it (the same value within tol on both sides, defined at the point) it is
    // a corner of f (abs(x), an extremum) or of f´ (x*abs(x), an inflection point).
    void Knick(int i, double xl, double vl, double vr) {
        Klammer k{xl, vl, h, vr};
        for (int n = 0; n < 16 + WeitereHalbierungen && Teilbar(k); ++n)
            Halbiere(i, k, Positiv);
        // A root that only the range turned away is no jump.
        if (std::fabs(k.vl) < tol && std::fabs(k.vr) < tol) return;
        const double xa = k.xl, xb = k.xl + k.d, xj = xa + k.d / 2;
        // A pole of f inside the step may hide a crossing beside it (x^2+1/cos(x)).
        Zwischennullstellen(xa, Wert(0, xa), xb, Wert(0, xb));
        // The sign of F[i] just beside the jump decides, not the undefined
        // value at it (sqrt(x^2) has f´ = x/sqrt(x^2)).
        const double abstand = std::fabs(dx) / 1000;
        const double wl = Wert(i, xj - abstand), wr = Wert(i, xj + abstand);
        if (wl == undefiniert || wr == undefiniert || wl == 0 || wr == 0 || (wl > 0) == (wr > 0))
            return;
        if (Rauschen(i, xj - abstand, wl) || Rauschen(i, xj + abstand, wr)) return;
        // f itself must not jump either: (x^2-1)*sign(x) has a continuous f´.
        if (!Stetig(i, xj) || !ImBereich(xj)) return;
        for (int j = 0; j < i; ++j)
            if (Wert(j, RundeAufSchritt(xj, dx)) == undefiniert) return;
        Eintragen(i, xj, wl > 0, true, true);
    }

    // Where f inside the current step takes the other sign than at both of
    // its scan points (at xa and xb, in scan order), it crosses the axis twice
    // within the step: (x-0.9)(x-0.95) between 0.9 and 0.95. Each crossing is
    // halved between the scan point and the inner point. True when one is found.
    bool Zwischennullstellen(double xa, double fa, double xb, double fb) {
        if (voll[0]) return false;
        const double xl = schritt - h, xr = schritt;
        const double fl = Scanwert(0, xl), fr = Scanwert(0, xr);
        if (fl == undefiniert || fr == undefiniert || fl == 0 || fr == 0 || (fl > 0) != (fr > 0))
            return false;
        const auto anders = [&](double w) { return w != undefiniert && w != 0 && (w > 0) != (fl > 0); };
        bool gefunden = false;
        double x0 = 0;
        if (anders(fa) && Verfeinere(0, xl, fl, fa, xa - xl, true, x0)) {
            Eintragen(0, x0);
            gefunden = true;
        }
        if (anders(fb) && !voll[0] && Verfeinere(0, xb, fb, fr, xr - xb, true, x0)) {
            Eintragen(0, x0);
            gefunden = true;
        }
        return gefunden;
    }

    // xf is the point as found; the report shows it rounded to the x resolution,
    // with f taken at xf itself. linksPositiv: the function was positive on the
    // side of smaller x, which tells a flat maximum from a flat minimum where
    // f´´ is 0 as well, and the kind of a corner. imSchritt: xf lies inside the
    // current step, not on a scan point.
    void Eintragen(int i, double xf, bool linksPositiv = false, bool knick = false,
                   bool imSchritt = false) {
        const double xs = RundeAufSchritt(xf, dx);
        // Every point lies on the curve: none where f is undefined at the x the
        // report names (x*ln(x) at 0, the gap of sin(x)/x, f´ of ln(x^2-1) in ]-1; 1[).
        const double fs = Wert(0, xs);
        if (fs == undefiniert) return;
        // Nor at a gap the doubles step over (sin(2x)/sin(x) at 3*pi).
        if (NennerNullNahe(*F[0], xf, std::fabs(dx) / 16, a)) return;
        double y = i == 0 ? 0.0 : Wert(0, xf);
        if (y == undefiniert) y = fs;
        Punktart art = Punktart::Nullstelle;
        if (i == 1 && knick) {
            art = linksPositiv ? Punktart::Hochpunkt : Punktart::Tiefpunkt;
        } else if (i == 1) {
            const double c = Wert(2, xs);
            art = c == undefiniert ? Punktart::Extremum
                  : c < 0          ? Punktart::Hochpunkt
                  : c > 0          ? Punktart::Tiefpunkt
                  : linksPositiv   ? Punktart::Hochpunkt
                                   : Punktart::Tiefpunkt;
        } else if (i == 2) {
            art = Punktart::Wendestelle;
        }
        const double ys = RundeAufSchritt(y, dy);
        voll[i] = Aufnehmen(i, {art, xs, ys, i});
        if (i != 1) return;
        // An extremum beyond the axis between scan points on this side of it
        // has two crossings instead of a touch.
        if (imSchritt && Zwischennullstellen(xf, y, xf, y)) return;
        // An extremum on the x axis is a zero that f touches without crossing;
        // a corner is one where f itself is below tol there. A minimum with f
        // below 0 beside it in the step is no touch, only close to the axis
        // between two crossings ((x-0.5)^2-0.0004); likewise a maximum.
        if (imSchritt && art != Punktart::Extremum) {
            const double fl = Scanwert(0, schritt - h), fr = Scanwert(0, schritt);
            const auto jenseits = [&](double w) {
                return w != undefiniert && (art == Punktart::Tiefpunkt ? w < 0 : w > 0);
            };
            if (jenseits(fl) || jenseits(fr)) return;
        }
        const bool aufAchse = knick ? std::fabs(y) < tol : ys == 0;
        if (aufAchse && !voll[0]) voll[0] = Aufnehmen(0, {Punktart::Nullstelle, xs, ys, i});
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
                               Punktform form, Statusausgabe& status, Abbruchabfrage& abbruch,
                               Nullregel regel) {
    Suche s{F, a, form, 0, 0, 0, 0, Min(k.xlinks, k.xrechts), Max(k.xlinks, k.xrechts), {}, {}};
    s.regel = regel;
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
    std::array<double, 3> vorNullenWert{};
    std::array<double, 3> nullstart{};
    double x = k.xlinks - s.h;
    for (int i = 0; i < 3; ++i) {
        v[i] = s.Scanwert(i, x);
        inNullen[i] = v[i] == 0;
        nullstart[i] = x;
    }
    bool nullenGelistet = false; // the current run of zeros of f has its entry

    int zaehler = Statustakt - 1;
    for (;;) {
        x += s.h;
        s.schritt = x;
        if (++zaehler == Statustakt) {
            status.ZeigeStatus(Gekuerzt(
                "Diskutiere Funktion: x = " + ZahlText(RundeAufSchritt(x, s.dx)), MaxStatusLaenge));
            zaehler = 0;
        }
        for (int i = 0; i < 3; ++i) {
            if (s.voll[i]) continue;
            const double w = s.Scanwert(i, x);
            // In scan order v[i] comes first; the entry wants the side of smaller x.
            const auto linksPositiv = [&](bool vorher, bool nachher) {
                return s.h > 0 ? vorher : nachher;
            };
            if (w == 0) {
                if (!inNullen[i]) {
                    inNullen[i] = true;
                    vorNullenPositiv[i] = Positiv(v[i]);
                    vorNullenBekannt[i] = true;
                    vorNullenWert[i] = v[i];
                    nullstart[i] = x;
                }
                // A run of zeros is listed once, at its first point inside the
                // range, also when it began before the range.
                if (i == 0 && !nullenGelistet && s.ImBereich(x)) {
                    s.Eintragen(0, x);
                    nullenGelistet = true;
                }
            } else if (inNullen[i]) {
                inNullen[i] = false;
                if (i == 0) nullenGelistet = false;
                const bool rauschen = s.NurRauschen(i, nullstart[i] - s.h, vorNullenWert[i], x, w);
                // f´ = 0 on a whole stretch (abs(x)+abs(x-2) on ]0; 2[) makes f
                // constant there, not an extremum at the stretch's first point.
                const bool strecke = std::fabs(x - nullstart[i]) > 1.5 * std::fabs(s.h);
                if (i > 0 && vorNullenBekannt[i] && vorNullenPositiv[i] != Positiv(w) &&
                    !rauschen && !strecke && s.ImBereich(nullstart[i]) &&
                    s.Stetig(i, nullstart[i]))
                    s.Eintragen(i, nullstart[i], linksPositiv(vorNullenPositiv[i], Positiv(w)));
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
                           !(i > 0 && s.NurRauschen(i, x - s.h, v[i], x, w))) {
                    if (s.Verfeinere(i, x - s.h, v[i], w, s.h, !luecke, gefunden))
                        s.Eintragen(i, gefunden, linksPositiv(Positiv(v[i]), Positiv(w)), false,
                                    true);
                    else if (i > 0)
                        s.Knick(i, x - s.h, v[i], w);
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
