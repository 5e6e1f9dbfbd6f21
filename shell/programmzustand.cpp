/*
 * Supplies the starting values of the program state and keeps the list of used terms in order.
 */
#include "programmzustand.h"

#include "term/parser.h"

#include <algorithm>

namespace kurvilo {

const Standardwerte& Standardwerte::Werte() {
    static const Standardwerte werte = [] {
        Standardwerte w;
        w.funktionsdaten.f = ParseTerm(w.funktionsdaten.termtext);
        return w;
    }();
    return werte;
}

// Erasing first keeps the list free of duplicates: with a, b, c in it, c gives c, a, b, and a new
// d gives d, a, b, c.
void Termverlauf::NachVorne(const std::string& termtext) {
    std::erase(eintraege_, termtext);
    eintraege_.insert(eintraege_.begin(), termtext);
}

Programmzustand::Programmzustand(Statusausgabe& statuszeile)
    : funktionsdaten(Standardwerte::Werte().funktionsdaten),
      koordinaten(Standardwerte::Werte().koordinaten), optionen(Standardwerte::Werte().optionen),
      integralgrenzen(Standardwerte::Werte().integralgrenzen), statuszeile(statuszeile) {}

} // namespace kurvilo
