// The gaps and poles of f inside the window, and where it is undefined, for
// one value of a. Window-free.
#pragma once

#include "model/zustand.h"
#include "term/knoten.h"

#include <vector>

namespace kurvilo {

// A pole with or without a change of sign, or on one side only (f undefined on
// the other, or finite there); a removable gap; a point where f is undefined
// with different or no limits on its two sides (a jump).
enum class Stellenart { PolMitVZW, PolOhneVZW, PolEinseitig, Luecke, Unstetig };
struct Sonderstelle {
    Stellenart art;
    double x;     // as found, not rounded
    double c = 0; // the limit at a gap
};
struct Luecke {
    double von, bis; // an interval of the window where f is undefined
};
struct Definitionsluecken {
    std::vector<Sonderstelle> stellen; // ascending in x
    std::vector<Luecke> intervalle;    // ascending, disjoint
};

// The poles and gaps inside the window, from the term (zeros of denominators,
// the ends of the domains of its functions) and from a scan of f, and the
// intervals where f is undefined.
Definitionsluecken FindeLuecken(const Knoten& f, const Koordinaten& k, int p, double a);

} // namespace kurvilo
