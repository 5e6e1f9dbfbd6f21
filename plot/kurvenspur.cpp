/*
 * Traces one curve by walking neighbouring pairs of sample columns. Zeichne hands each pair to
 * Teilstueck together with the row and direction left by the pair before, so the columns must come
 * in order. Teilstueck looks at which ends lie in the picture: with both inside, Polsuche checks
 * for a pole before a plain line is drawn; with one inside, Randpunkt bisects for the border; with
 * none, nothing is drawn.
 */
#include "plot/kurvenspur.h"

#include "plot/runden.h"

namespace kurvilo {

using runden::Runde16;

double Kurvenspur::Zeile(double px) {
    ++auswertungen_;
    return Zeilenwert(p_, raster_, px, a_);
}

bool Kurvenspur::Zeichne(Zeichenflaeche& dc, const std::vector<int>& stellen, Abbruchabfrage& abbruch) {
    if (stellen.empty()) return false;
    int xAlt = stellen[0];
    double yAlt = Zeile(xAlt);
    dc.MoveTo(xAlt, RundePixel(yAlt));
    bool abwaerts = true;
    for (std::size_t j = 1; j < stellen.size(); ++j) {
        // A border point moves the next piece's start, not the sample.
        int xNeu = stellen[j];
        yAlt = Teilstueck(dc, xNeu, xAlt, yAlt, abwaerts);
        xAlt = xNeu;
        if (abbruch.EscapeGedrueckt()) return true;
    }
    return false;
}

double Kurvenspur::Teilstueck(Zeichenflaeche& dc, int& x, int xAlt, double yAlt, bool& abwaerts) {
    double y = Zeile(x);
    const bool innenAlt = ImBild(yAlt);
    const bool innen = ImBild(y);
    if (innenAlt && innen) {
        if (!Polsuche(dc, xAlt, yAlt, x, y, abwaerts)) {
            dc.MoveTo(xAlt, Runde16(yAlt));
            dc.LineTo(x, Runde16(y));
        }
    } else if (innen) {
        // Entering: start the next line on the border point.
        x = Randpunkt(x, xAlt, y);
    } else if (innenAlt) {
        dc.MoveTo(xAlt, Runde16(yAlt));
        double yb = 0;
        const int xb = Randpunkt(xAlt, x, yb);
        dc.LineTo(xb, Runde16(yb));
        // Just below the picture, whichever border was crossed, so the next piece starts as
        // outside and abwaerts becomes true.
        y = hoehe_ + 1;
    }
    abwaerts = y > yAlt;
    return y;
}

// xInnen must lie in the picture and xAussen outside; either may be the left one, as h carries the
// sign. From 10 and 14 the midpoint 12 replaces 10 if its row is inside, else 14. y is the row at
// the last inside point.
int Kurvenspur::Randpunkt(double xInnen, double xAussen, double& y) {
    bool gefunden = false;
    for (int n = 0; n < 30; ++n) {
        const double h = (xAussen - xInnen) / 2;
        const double ym = Zeile(xInnen + h);
        if (ImBild(ym)) {
            xInnen += h;
            y = ym;
            gefunden = true;
        } else {
            xAussen -= h;
        }
    }
    if (!gefunden) y = Zeile(xInnen);
    return Runde16(xInnen);
}

bool Kurvenspur::Polsuche(Zeichenflaeche& dc, double x1, double y1, double x2, double y2,
                          bool abwaerts) {
    double xl = x1, yl = y1, xr = x2, yr = y2;
    double h = 0;
    int zustand = 0;
    // The interval is exhausted long before this bound; it only guards against
    // end rows that are not exactly the values at the ends.
    for (int schritte = 0; zustand == 0; ++schritte) {
        h = (xr - xl) / 2;
        const double ym = Zeile(xl + h);
        if (!ImBild(ym)) {
            zustand = 2;
        } else if (schritte < 1100 &&
                   ((abwaerts && yl > yr && ym > yl) || (!abwaerts && yl < yr && ym < yl))) {
            xl += h;
            yl = ym;
        } else if (schritte < 1100 &&
                   ((abwaerts && yl > yr && ym < yr) || (!abwaerts && yl < yr && ym > yr))) {
            xr -= h;
            yr = ym;
        } else {
            zustand = 1;
        }
    }
    if (zustand != 2) return false;
    // xl and xr have not moved since h was computed, so this is the column found outside.
    const double m = xl + h;
    double y = 0;
    dc.MoveTo(Runde16(x1), Runde16(y1));
    int c = Randpunkt(x1, m, y);
    dc.LineTo(c, Runde16(y));
    dc.MoveTo(Runde16(x2), Runde16(y2));
    c = Randpunkt(x2, m, y);
    dc.LineTo(c, Runde16(y));
    return true;
}

} // namespace kurvilo
