// The behaviour of f for x -> -infinity and x -> +infinity and the horizontal
// or oblique asymptote there, for one value of a. Window-free.
#pragma once

#include "term/knoten.h"

#include <optional>
#include <vector>

namespace kurvilo {

// y = m x + b.
struct Gerade {
    double m = 0;
    double b = 0;
    bool operator==(const Gerade&) const = default;
};

enum class Grenzart {
    PlusUnendlich,
    MinusUnendlich,
    Wert,         // f(x) -> c
    Unbestimmt,   // oscillates or has no limit
    NichtDefiniert // undefined for large |x|
};

struct Grenzverhalten {
    Grenzart art = Grenzart::Unbestimmt;
    double c = 0;                     // the limit, for Grenzart::Wert
    std::optional<Gerade> asymptote;  // horizontal (m = 0) or oblique
};

// seite -1: x -> -infinity, +1: x -> +infinity. r is the scale where sampling
// starts when the term does not settle the question (the window's larger end).
Grenzverhalten VerhaltenImUnendlichen(const Knoten& f, double a, int seite, double r);

// v without the noise below 1E-9 relative: a decimal of at most 8 significant
// digits within that distance, and 0 for magnitudes below 1E-9 * skala.
double Rauschfrei(double v, double skala = 1);

} // namespace kurvilo
