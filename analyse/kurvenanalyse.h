// The complete curve discussion beside the search: symmetry, the y-intercept,
// gaps and poles, the behaviour at infinity, asymptotes, monotony and
// curvature, for one value of a. Window-free; the report writes them as text.
#pragma once

#include "analyse/abschnitte.h"
#include "analyse/asymptoten.h"
#include "analyse/luecken.h"
#include "analyse/suche.h"
#include "analyse/symmetrie.h"
#include "analyse/unendlich.h"
#include "model/zustand.h"

#include <array>
#include <optional>
#include <vector>

namespace kurvilo {

struct Kurvenanalyse {
    Symmetrie symmetrie = Symmetrie::Keine;
    double y0 = 0; // f(0) rounded to the y resolution, or undefiniert
    Definitionsluecken luecken;
    std::array<Grenzverhalten, 2> unendlich; // x -> -infinity, x -> +infinity
    Asymptoten asymptoten;
    // From f´ and f´´, broken at the gaps and poles and at the search's
    // extrema and inflection points; none where the derivative is missing.
    std::optional<std::vector<Abschnitt>> monotonie, kruemmung;
};

// The sections for the search's result e; none without f or for a window
// without extent.
std::optional<Kurvenanalyse> AnalysiereKurve(const Funktionsdaten& daten, const Koordinaten& k,
                                             int p, double a, const Diskussionsergebnis& e);

} // namespace kurvilo
