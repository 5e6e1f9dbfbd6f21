#include "analyse/schnitt.h"

#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/rauschen.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {

Term Differenzterm(const Knoten& f, const Knoten& g) {
    Term d = NeuerKnoten(Knotenart::Minus);
    d->Links = KopiereTerm(&f);
    d->Rechts = KopiereTerm(&g);
    return d;
}

bool GleichBisAufRauschen(const Knoten& d, double x, double a) {
    const double w = Auswerten(d, x, a);
    return w == 0 || IstRauschen(w, d, x, a, Unterlauf::Beachten);
}

bool UeberallGleich(const Knoten& d, const Koordinaten& k, int p, double a) {
    const double h = Suchgenauigkeit(p) * (k.xrechts - k.xlinks) / 1024;
    if (!(std::isfinite(h) && h != 0)) return false;
    // One common point alone is a meeting, not a stretch (sqrt(x) and sqrt(-x)).
    int gleich = 0;
    for (double x = k.xlinks - h;; x += h) {
        if (Auswerten(d, x, a) != undefiniert) {
            if (!GleichBisAufRauschen(d, x, a)) return false;
            ++gleich;
        }
        if ((k.xrechts - x) / h < 1E-9) return gleich >= 2;
    }
}

namespace {

// The search measures its line by the entries; an intersection's y is f(x),
// not known here, so the entry is measured as the point of d.
std::string Eintrag(const Kurvenpunkt& p) {
    return "S(" + ZahlText(p.x) + "|" + ZahlText(p.y) + ") ";
}

} // namespace

Schnittergebnis Schnittpunkte(const Knoten& f, const Knoten& g, const Koordinaten& k, int p,
                              double a, Statusausgabe& status, Abbruchabfrage& abbruch) {
    Schnittergebnis e;
    e.gMitA = EnthaeltA(&g);
    const Term d = Differenzterm(f, g);
    // A run of zeros over the whole common domain, which the search lists at
    // its first point, is no intersection.
    if (UeberallGleich(*d, k, p, a)) {
        status.ZeigeStatus("Fertig");
        return e;
    }
    // d´ and d´´ find where the curves touch: an extremum of d on the axis is
    // a zero, as for f.
    const Term d1 = Ableiten(*d);
    const Term d2 = d1 ? Ableiten(*d1) : nullptr;
    const Diskussionsergebnis r =
        Diskutiere({d.get(), d1.get(), d2.get()}, k, p, a, Eintrag, status, abbruch,
                   Nullregel::BisAufRauschen);
    e.rueckwaerts = r.rueckwaerts;
    e.abgebrochen = r.abgebrochen;
    e.punkte.abgeschnitten = r.listen[0].abgeschnitten;
    const double dy = (k.yoben - k.yunten) / 1024;
    for (const Kurvenpunkt& s : r.Punkte(Punktart::Nullstelle)) {
        const double y = Auswerten(f, s.x, a);
        if (y == undefiniert || Auswerten(g, s.x, a) == undefiniert) continue;
        e.punkte.punkte.push_back({Punktart::Nullstelle, s.x, RundeAufSchritt(y, dy), s.quelle});
    }
    return e;
}

} // namespace kurvilo
