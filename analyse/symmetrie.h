// The symmetry of f to the y axis or the origin, for one value of a. Window-free.
#pragma once

#include "model/zustand.h"
#include "term/knoten.h"

namespace kurvilo {

enum class Symmetrie { Achse, Punkt, Keine };

// Mirror image first by the simplified trees, otherwise by values (see the
// rule in the implementation).
Symmetrie BestimmeSymmetrie(const Knoten& f, const Koordinaten& k, double a);

} // namespace kurvilo
