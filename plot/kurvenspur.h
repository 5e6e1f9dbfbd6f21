// The trace of one curve along its sample columns: lines between samples in
// the picture, exits and entries found by bisection so that lines end on the
// border, and a pole between two samples never bridged by a line. It reads
// nothing of the window but its grid, so that a worker thread can trace a
// curve while the GUI thread draws the one before.
#pragma once

#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "term/auswerten.h"
#include "term/termprogramm.h"

#include <vector>

namespace kurvilo {

// How a term's value becomes a picture row (in pixels from the top).
struct Zeilenraster {
    double yoben, xlinks, xProPixel, pixelProY;
};

// The row of the curve at column px; p may be null (no such curve).
inline double Zeilenwert(const Termprogramm* p, const Zeilenraster& z, double px, double a) {
    // Samples lie on whole columns and the pole search's first midpoints on
    // half ones, the same for every curve: their x parts are kept per half column.
    const double halbe = px * 2;
    const bool raster = halbe > -65536 && halbe < 65536 && halbe == static_cast<int>(halbe);
    const int spalte = raster ? static_cast<int>(halbe) : Termprogramm::KeineSpalte;
    const double w = p ? p->Auswerten(z.xlinks + px * z.xProPixel, a, spalte) : undefiniert;
    return (z.yoben - w) * z.pixelProY;
}

class Kurvenspur {
public:
    // p may be null (no such curve: nothing is drawn); hoehe: the picture's
    // rows, a row y is inside when -1 < y <= hoehe.
    Kurvenspur(const Termprogramm* p, const Zeilenraster& raster, int hoehe, double a)
        : p_(p), raster_(raster), hoehe_(hoehe), a_(a) {}

    // Traces along the columns stellen onto dc, asking abbruch after each
    // piece between two samples; true when it answered yes (the rest is left).
    bool Zeichne(Zeichenflaeche& dc, const std::vector<int>& stellen, Abbruchabfrage& abbruch);
    // The evaluations so far.
    long Auswertungen() const { return auswertungen_; }

private:
    double Zeile(double px);
    bool ImBild(double y) const { return y > -1 && y <= hoehe_; }
    double Teilstueck(Zeichenflaeche& dc, int& x, int xAlt, double yAlt, bool& abwaerts);
    int Randpunkt(double xInnen, double xAussen, double& y);
    bool Polsuche(Zeichenflaeche& dc, double x1, double y1, double x2, double y2, bool abwaerts);

    const Termprogramm* p_;
    Zeilenraster raster_;
    int hoehe_;
    double a_;
    long auswertungen_ = 0;
};

} // namespace kurvilo
