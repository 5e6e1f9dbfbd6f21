// The rest of a curve discussion beside the search: symmetry, the y-intercept,
// gaps and poles, the behaviour at infinity, asymptotes, monotony and
// curvature, for one value of a. Window-free; the report writes them as text.
#pragma once

#include "discussion/unendlich.h"
#include "model/zustand.h"
#include "term/knoten.h"

#include <array>
#include <string>
#include <vector>

namespace kurvilo {

enum class Symmetrie { Achse, Punkt, Keine };

// Mirror image first by the simplified trees, otherwise by values (see the
// rule in the implementation).
Symmetrie BestimmeSymmetrie(const Knoten& f, const Koordinaten& k, double a);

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

// The asymptotes for drawing: the vertical ones at the poles in the window, in
// x order, and the line for each side, where there is one.
struct Asymptoten {
    std::vector<double> senkrecht;
    std::optional<Gerade> links;  // x -> -infinity
    std::optional<Gerade> rechts; // x -> +infinity
};
Asymptoten FindeAsymptoten(const Knoten& f, const Koordinaten& k, int p, double a);

enum class Verlaufsart { Steigend, Fallend, Konstant };
struct Abschnitt {
    Verlaufsart art;
    double von, bis;
};
// The sign of g (f´ or f´´) on the pieces of [xmin, xmax] between the
// breaks (ascending), with the intervals where f is undefined left out;
// several points of each piece are checked, and a piece whose samples change
// sign is split where they do. The breaks may be off by unschaerfe (they are
// rounded), so no sample comes closer to them than that.
std::vector<Abschnitt> Vorzeichenabschnitte(const Knoten& g, double a, double xmin, double xmax,
                                            const std::vector<double>& trennstellen,
                                            const std::vector<Luecke>& ohne, double unschaerfe);

// The x positions of the entries of a result line of the search ("H(1.5|2) "),
// with their text.
struct Geschriebene {
    double x;
    std::string text;
};
std::vector<Geschriebene> StellenAusZeile(const std::string& zeile);

struct Kurvenanalyse {
    // The seven result lines: symmetry, y-intercept, gaps and poles, infinity,
    // asymptotes, monotony, curvature; each begins with one blank.
    std::array<std::string, 7> zeilen;
};

// L1 and L2 are the search's lines of extrema and inflection points.
Kurvenanalyse AnalysiereKurve(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                              const std::string& extrema, const std::string& wendestellen);

} // namespace kurvilo
