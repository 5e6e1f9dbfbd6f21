// The area between f and g: the integral of |f - g| between two bounds, split
// at every intersection between them, so that parts of either sign add up.
// Window-free, for the graph's area tool and integral, and kurvlo-cli.
#pragma once

#include "model/zustand.h"
#include "platform/dienste.h"
#include "term/auswerten.h"
#include "term/knoten.h"

#include <string>
#include <vector>

namespace kurvilo {

struct Zwischenflaeche {
    double untere = 0, obere = 0;
    double Inhalt = undefiniert; // the sum of the parts
    std::vector<double> teile;   // between neighbouring bounds, in x order
};

// A < B: the split integral of |f - g| from A to B; A = B: the area between
// the intersections around A (the window's edge where there is none). The
// intersections are the discussion's, over the window k with precision p; a
// pole or a jump of f or g between the bounds leaves the area undefined.
Zwischenflaeche BerechneZwischenflaeche(const Knoten& f, const Knoten& g, const Koordinaten& k,
                                        int p, double a, double A, double B, Statusausgabe& status,
                                        Abbruchabfrage& abbruch);

// "Fläche zwischen f und g [ u ; o ] :  A", and for several parts " = A1 + A2
// ...", rounded to a tenth of a column as the area is; or the note that it
// could not be computed. At most 80 characters, code page 1252.
std::string Zwischenflaechentext(const Zwischenflaeche& e, double xProPixel);

} // namespace kurvilo
