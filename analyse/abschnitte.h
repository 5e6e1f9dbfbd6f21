// The pieces of the window where f´ or f´´ keeps its sign: monotony and
// curvature. Window-free.
#pragma once

#include "analyse/luecken.h"
#include "term/knoten.h"

#include <vector>

namespace kurvilo {

enum class Verlaufsart { Steigend, Fallend, Konstant };
struct Abschnitt {
    Verlaufsart art;
    double von, bis;
};
// The sign of g (f´ or f´´) on the pieces of [xmin, xmax] between the
// breaks (ascending), with the intervals where f is undefined left out;
// several points of each piece are checked, and a piece whose samples change
// sign is split where they do. The breaks may be off by unschaerfe (they are
// rounded), so no sample comes closer to them than that; samples lie that far
// apart, so that no stretch of another sign wider than it is missed.
std::vector<Abschnitt> Vorzeichenabschnitte(const Knoten& g, double a, double xmin, double xmax,
                                            const std::vector<double>& trennstellen,
                                            const std::vector<Luecke>& ohne, double unschaerfe);

} // namespace kurvilo
