/*
 * Derives each derivative from the tree before it and words the gap by the first one that is
 * empty.
 */
#include "ableitungen.h"

#include "term/ableitung.h"

namespace kurvilo {

void BerechneAbleitungen(Funktionsdaten& d) {
    // Without f, no derivative of an earlier term may survive.
    d.f1.reset();
    d.f2.reset();
    if (d.f) d.f1 = Ableiten(*d.f);
    if (d.f1) d.f2 = Ableiten(*d.f1);
}

std::string Ableitungshinweis(const Funktionsdaten& d) {
    if (!d.f1) return "Ableitung zu umfangreich: f\xB4 und f\xB4\xB4 nicht berechnet";
    if (!d.f2) return "Ableitung zu umfangreich: f\xB4\xB4 nicht berechnet";
    return "";
}

} // namespace kurvilo
