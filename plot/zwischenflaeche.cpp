#include "plot/zwischenflaeche.h"

#include "analyse/luecken.h"
#include "analyse/schnitt.h"
#include "analyse/suche.h"
#include "plot/flaeche.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {
namespace {

// A pole or a jump strictly between the bounds; a removable gap is none.
bool Unstetig(const Knoten& t, const Koordinaten& k, int p, double a, double von, double bis) {
    for (const Sonderstelle& s : FindeLuecken(t, k, p, a).stellen)
        if (s.art != Stellenart::Luecke && s.x > von && s.x < bis) return true;
    return false;
}

// A change of sign of d in [l, r] is halved to the resolution of a double,
// as the search halves a steep crossing: both ends of a true crossing come
// below tol, a jump keeps one end away (g = sign(x) meets f = x^2 at 0, where
// sign is 0). Zero counts as not positive.
bool Sprung(const Knoten& d, double a, double l, double vl, double r, double vr, double tol) {
    for (;;) {
        const double m = l + (r - l) / 2;
        if (m == l || m == r) break;
        const double vm = Auswerten(d, m, a);
        if ((vm > 0) == (vl > 0)) {
            l = m;
            vl = vm;
        } else {
            r = m;
            vr = vm;
        }
    }
    return !(std::fabs(vl) < tol && std::fabs(vr) < tol);
}

// Where f = g at every sample of the part, also within rounding noise, its
// area is 0: Romberg would sum the noise, or take an exact 0 for a failure.
double Teil(const Knoten& d, double a, double von, double bis) {
    constexpr int Proben = 64;
    bool gleich = true;
    for (int i = 0; i <= Proben && gleich; ++i)
        gleich = GleichBisAufRauschen(d, von + (bis - von) * i / Proben, a);
    if (gleich) return 0;
    return Romberg([&d, a](double x) { return Auswerten(d, x, a); }, von, bis);
}

} // namespace

Zwischenflaeche BerechneZwischenflaeche(const Knoten& f, const Knoten& g, const Koordinaten& k,
                                        int p, double a, double A, double B, Statusausgabe& status,
                                        Abbruchabfrage& abbruch) {
    Zwischenflaeche e;
    const Term d = Differenzterm(f, g);
    const Schnittergebnis s = Schnittpunkte(f, g, k, p, a, status, abbruch);
    if (s.abgebrochen) return e;
    std::vector<double> stellen;
    for (const Kurvenpunkt& q : s.punkte.punkte)
        stellen.push_back(q.x);
    std::sort(stellen.begin(), stellen.end());
    if (A == B) {
        e.untere = Min(k.xlinks, k.xrechts);
        e.obere = Max(k.xlinks, k.xrechts);
        for (double x : stellen) {
            if (x <= A) e.untere = x;
            if (x > A) {
                e.obere = x;
                break;
            }
        }
    } else {
        e.untere = A;
        e.obere = B;
    }
    std::vector<double> grenzen{e.untere};
    for (double x : stellen)
        if (x > e.untere && x < e.obere) grenzen.push_back(x);
    grenzen.push_back(e.obere);
    if (Unstetig(f, k, p, a, e.untere, e.obere) || Unstetig(g, k, p, a, e.untere, e.obere))
        return e;
    // A jump of d is no intersection, and the search passes it by: the scan
    // between the bounds in the search's steps finds each change of sign.
    const double h = Suchgenauigkeit(p) * std::fabs(k.xrechts - k.xlinks) / 1024;
    const double tol = std::fabs(k.yoben - k.yunten) / 1024 / 1000;
    double x = e.untere, v = Auswerten(*d, x, a);
    while (h > 0 && x < e.obere) {
        const double xn = std::min(x + h, e.obere), vn = Auswerten(*d, xn, a);
        if (v != undefiniert && vn != undefiniert && (v > 0) != (vn > 0) &&
            Sprung(*d, a, x, v, xn, vn, tol))
            return e;
        x = xn;
        v = vn;
    }
    double summe = 0;
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
        const double t = Teil(*d, a, grenzen[i], grenzen[i + 1]);
        if (t == undefiniert) {
            e.teile.clear();
            return e;
        }
        e.teile.push_back(t);
        summe += t;
    }
    e.Inhalt = summe;
    return e;
}

std::string Zwischenflaechentext(const Zwischenflaeche& e, double xProPixel) {
    std::string text;
    if (e.Inhalt == undefiniert) {
        text = "Fl\xE4"
               "che konnte nicht berechnet werden.";
    } else {
        const double g = xProPixel / 10;
        const auto zahl = [g](double v) { return ZahlText(RundeAufSchritt(v, g)); };
        text = "Fl\xE4"
               "che zwischen f und g [ " +
               zahl(e.untere) + " ; " + zahl(e.obere) + " ] :  " + zahl(e.Inhalt);
        // Parts that do not fit make way for "...", never a number cut short.
        constexpr std::size_t Laenge = 80;
        if (e.teile.size() > 1)
            for (std::size_t i = 0; i < e.teile.size(); ++i) {
                const std::string teil = (i ? " + " : " = ") + zahl(e.teile[i]);
                const bool letzter = i + 1 == e.teile.size();
                if (text.size() + teil.size() + (letzter ? 0 : 6) > Laenge) {
                    text += i ? " + ..." : "";
                    break;
                }
                text += teil;
            }
    }
    if (text.size() > 80) text.resize(80);
    return text;
}

} // namespace kurvilo
