/*
 * Merges the poles found in the window with the lines found at the two infinities; element 0 of
 * the end pair belongs to minus infinity, element 1 to plus infinity.
 */
#include "asymptoten.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

std::array<Grenzverhalten, 2> BeideEnden(const Knoten& f, const Koordinaten& k, double a) {
    // Magnitudes, so a reversed window yields the same r.
    const double r = std::max(std::fabs(k.xlinks), std::fabs(k.xrechts));
    return {VerhaltenImUnendlichen(f, a, -1, r), VerhaltenImUnendlichen(f, a, 1, r)};
}

Asymptoten AsymptotenAus(const Definitionsluecken& luecken,
                         const std::array<Grenzverhalten, 2>& unendlich) {
    Asymptoten as;
    // What passes is a pole.
    for (const Sonderstelle& s : luecken.stellen)
        if (s.art != Stellenart::Luecke && s.art != Stellenart::Unstetig) as.senkrecht.push_back(s.x);
    as.links = unendlich[0].asymptote;
    as.rechts = unendlich[1].asymptote;
    return as;
}

Asymptoten FindeAsymptoten(const Knoten& f, const Koordinaten& k, int p, double a) {
    return AsymptotenAus(FindeLuecken(f, k, p, a), BeideEnden(f, k, a));
}

} // namespace kurvilo
