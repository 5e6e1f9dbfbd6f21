// The asymptotes of f: vertical ones at the poles in the window and the line
// of each side at infinity, for one value of a. Window-free.
#pragma once

#include "analyse/luecken.h"
#include "analyse/unendlich.h"
#include "model/zustand.h"
#include "term/knoten.h"

#include <array>
#include <optional>
#include <vector>

namespace kurvilo {

struct Asymptoten {
    std::vector<double> senkrecht; // in x order
    std::optional<Gerade> links;   // x -> -infinity
    std::optional<Gerade> rechts;  // x -> +infinity
};

// The behaviour at -infinity and +infinity, sampled from the window's larger end on.
std::array<Grenzverhalten, 2> BeideEnden(const Knoten& f, const Koordinaten& k, double a);

// The asymptotes from the poles and the behaviour at both ends.
Asymptoten AsymptotenAus(const Definitionsluecken& luecken,
                         const std::array<Grenzverhalten, 2>& unendlich);

// For drawing: the asymptotes of f in the window.
Asymptoten FindeAsymptoten(const Knoten& f, const Koordinaten& k, int p, double a);

} // namespace kurvilo
