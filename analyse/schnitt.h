// The intersections of f and g: the zeros of d = f - g, found by the
// discussion search's own rules, with y = f(x) rounded as every point of the
// discussion is. Window-free, for the discussion view, the area between the
// two curves and kurvlo-cli alike.
#pragma once

#include "analyse/suche.h"
#include "model/zustand.h"
#include "platform/dienste.h"
#include "term/knoten.h"

namespace kurvilo {

struct Schnittergebnis {
    // Ascending in x, art Nullstelle; y = f(x), rounded to the y resolution.
    Punktliste punkte;
    bool rueckwaerts = false; // as the search's result
    bool gMitA = false;       // g has a: the points depend on it even where f does not
    bool abgebrochen = false;
};

// d = f - g as a tree of its own; undefined wherever f or g is.
Term Differenzterm(const Knoten& f, const Knoten& g);

// d = f - g is 0 at x: exactly or within its rounding noise (f and g the
// same function computed two ways), a part in the subnormal range with the
// coarser rounding there. False where d is undefined.
bool GleichBisAufRauschen(const Knoten& d, double x, double a);

// f = g at every point of the scan over k with precision p where both are
// defined, and that at two points at least: the curves coincide on their
// common domain in the window.
bool UeberallGleich(const Knoten& d, const Koordinaten& k, int p, double a);

// The scan of d over the window with precision p for one value of a. A point
// where f or g is undefined is none; f = g on the whole range has none, and a
// stretch where f = g is one run of zeros of d, listed at its first point.
Schnittergebnis Schnittpunkte(const Knoten& f, const Knoten& g, const Koordinaten& k, int p,
                              double a, Statusausgabe& status, Abbruchabfrage& abbruch);

} // namespace kurvilo
