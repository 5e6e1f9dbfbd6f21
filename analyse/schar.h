// The family in a: zeros, extrema and inflection points as terms in a, each
// with the condition on a under which it exists and its kind holds, and the
// Ortskurve of each kind of point with a eliminated. Every answer of the
// engine is checked against the numeric search at the members the graph
// draws; what does not pass keeps the members' numeric points. Window-free.
#pragma once

#include "analyse/suche.h"
#include "exakt/lader.h"
#include "model/zustand.h"

#include <array>
#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace kurvilo {

struct Scharpunkt {
    char name = 'N';       // N H T E W
    std::string x, y;      // terms in a of the program's syntax
    std::string bedingung; // "a>0", "a<0", "a<>0", "a>=0", "a<=0", "a=0" or empty for every a
};

// The points of one member as the numeric search found them.
struct Gliedpunkte {
    double a;
    std::vector<Kurvenpunkt> punkte;
};

struct Scharzeile {
    bool geschlossen = false;
    std::vector<Scharpunkt> punkte;   // when geschlossen
    std::vector<Gliedpunkte> glieder; // always: the members' numeric points
};

struct Ortskurve {
    std::string gleichung; // "y=-2*x^3" or "x=1"
    std::string bereich;   // "x<0", "x>0", "x<>0" or empty
};

struct Ortskurvenzeile {
    bool geschlossen = false;
    std::vector<Ortskurve> kurven;
    std::vector<Scharpunkt> fest; // points that do not move with a, e.g. W(0|0)
    std::vector<std::pair<double, double>> punkte; // the members' points, for the fallback
};

// Ortskurven of the maxima, the minima and the inflection points.
inline constexpr int Ortskurvenarten = 3;
extern const std::array<const char*, Ortskurvenarten> Ortskurvennamen; // UTF-8

struct Scharergebnis {
    std::array<Scharzeile, 3> zeilen; // zeros, extrema, inflection points
    std::array<Ortskurvenzeile, Ortskurvenarten> ortskurven;
    exakt::Ende ende = exakt::Ende::Fertig;
    // False where a stop ended the members' search early: the lines hold
    // the members done before it, ende is Abgebrochen.
    bool alleGlieder = true;
};

// Exact work of a family may take more than one discussion's.
inline constexpr std::chrono::milliseconds Scharbudget{6000};

// The members' numeric points only, every line without closed form (what is
// shown when the engine is missing or before it answers). stop is looked at
// before each member: a family may have tens of thousands.
Scharergebnis NumerischeSchar(const Funktionsdaten& daten, const Koordinaten& k, int p,
                              std::stop_token stop = {});

// The family of daten.f over the members avon, avon + astep, … (daten needs
// f1 and f2); the engine runs under the budget on a worker thread, and not
// at all when stop ended the members' search.
Scharergebnis BerechneSchar(exakt::Rechner& r, const Funktionsdaten& daten, const Koordinaten& k,
                            int p, std::chrono::milliseconds budget, std::stop_token stop);

// Whether a point's condition ("a>0", "a<>0", …, empty for every a) holds at a.
bool BedingungGilt(const std::string& bedingung, double a);

// The six lines "Nullstellen: N(0|0) ; N(sqrt(a)|0) für a>0 ; …" and
// "Ortskurve der Hochpunkte: y=-2*x^3 für x<0", UTF-8; a closed line without
// points says " keine"; a point that stays put and lies on none of the
// curves follows them, "y=3/(4*x) für x<>0 ; W(0|0) für a<>0", or alone
// "W(0|0) für alle a"; the lines of a members' search a stop cut short end in " ...".
std::array<std::string, 6> Scharzeilentexte(const Scharergebnis& s);

} // namespace kurvilo
