// The discussion search: zeros, extrema and inflection points of f in the x
// range, found by one scan watching f, f´ and f´´ for changes of sign.
#pragma once

#include "platform/dienste.h"
#include "term/knoten.h"
#include "model/zustand.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo {

// The limit past which a result line takes "..." and its function is no longer searched.
inline constexpr std::size_t MaxZeilenLaenge = 240;

// Hochpunkt and Tiefpunkt by the sign of f´´ (or the change of sign of f where
// f´´ is 0 too); Extremum where f´´ is undefined.
enum class Punktart { Nullstelle, Hochpunkt, Tiefpunkt, Extremum, Wendestelle };

// The letter of a point's entry: N, H, T, E, W.
constexpr char Buchstabe(Punktart art) {
    switch (art) {
    case Punktart::Nullstelle: return 'N';
    case Punktart::Hochpunkt: return 'H';
    case Punktart::Tiefpunkt: return 'T';
    case Punktart::Extremum: return 'E';
    case Punktart::Wendestelle: return 'W';
    }
    return '?';
}

struct Kurvenpunkt {
    Punktart art;
    double x; // rounded to the scan's x resolution
    double y; // f(x) rounded to the y resolution, or undefiniert
    // The term whose change of sign found the point: 0 f, 1 f´, 2 f´´. A zero
    // from f´ is an extremum on the x axis, which f touches without crossing.
    int quelle;
    bool operator==(const Kurvenpunkt&) const = default;
};

struct Punktliste {
    // In the order of the scan, ascending in x (points met in the same step in
    // the order of their terms).
    std::vector<Kurvenpunkt> punkte;
    bool abgeschnitten = false; // the line was full: points past its end are missing
};

struct Diskussionsergebnis {
    // listen[0] zeros, listen[1] extrema, listen[2] inflection points.
    std::array<Punktliste, 3> listen;
    // Scanned from right to left (xlinks > xrechts): a cut list lacks its smallest x.
    bool rueckwaerts = false;
    bool abgebrochen = false;

    // The points of one kind, ascending in x.
    std::vector<Kurvenpunkt> Punkte(Punktart art) const;
};

// The terms searched: f, f´, f´´. A missing derivative (nullptr) is not searched,
// and a missing f´´ leaves every extremum of undetermined kind.
using Diskussionsterme = std::array<const Knoten*, 3>;

// A point as its result line writes it. The search measures the lines by it:
// a function whose line is full is no longer searched, and a point written like
// one already in the line is not listed again.
using Punktform = std::string (*)(const Kurvenpunkt&);

// When a computed value of a term counts as 0. The discussion takes f as
// computed. Intersections search d = f - g, whose two sides may be the same
// function computed two ways (sqrt(x)*sqrt(x) and x): their difference is 0 or
// an ulp of either sign at random, so there a value within its rounding noise
// is 0 (term/rauschen), and f = g on a stretch is a run of zeros.
enum class Nullregel { Genau, BisAufRauschen };

// The scan step is p/1024 of the x range (p whole, 1..20); the scan runs from
// one step before xlinks to xrechts and reports only points inside the range.
// Progress goes to status every 20 steps; each function checked polls abbruch once.
Diskussionsergebnis Diskutiere(const Diskussionsterme& F, const Koordinaten& k, int p, double a,
                               Punktform form, Statusausgabe& status, Abbruchabfrage& abbruch,
                               Nullregel regel = Nullregel::Genau);

// Adds entry e to line l, at the end or (for a scan from right to left) at the
// front; an entry already in the line is not added again. True when the line
// is full: then "..." is added instead of e.
bool Hinzufuegen(std::string& l, std::string_view e, bool amEnde);

// The options' precision as the scan's p: rounded, kept within 1..20.
int Suchgenauigkeit(double zeichengenauigkeit);

} // namespace kurvilo
