// The discussion search: zeros, extrema and inflection points of f in the x
// range, found by one scan watching f, f´ and f´´ for changes of sign.
#pragma once

#include "platform/dienste.h"
#include "term/knoten.h"
#include "model/zustand.h"

#include <array>
#include <string>
#include <string_view>

namespace kurvilo {

// The limit past which a result line takes "..." and its function is no longer searched.
inline constexpr std::size_t MaxZeilenLaenge = 240;

struct Diskussionsergebnis {
    // L[0] zeros, L[1] extrema, L[2] inflection points; each begins with one blank.
    std::array<std::string, 3> L{" ", " ", " "};
    bool abgebrochen = false;
};

// The terms searched: f, f´, f´´. A missing derivative (nullptr) is not searched,
// and a missing f´´ leaves every extremum of undetermined kind.
using Diskussionsterme = std::array<const Knoten*, 3>;

// The scan step is p/1024 of the x range (p whole, 1..20); the scan runs from
// one step before xlinks to xrechts and reports only points inside the range.
// Progress goes to status every 20 steps; each function checked polls abbruch once.
Diskussionsergebnis Diskutiere(const Diskussionsterme& F, const Koordinaten& k, int p, double a,
                               Statusausgabe& status, Abbruchabfrage& abbruch);

// Adds entry e to line l, at the end or (for a scan from right to left) at the
// front; an entry already in the line is not added again. True when the line
// is full: then "..." is added instead of e.
bool Hinzufuegen(std::string& l, std::string_view e, bool amEnde);

// The options' precision as the scan's p: rounded, kept within 1..20.
int Suchgenauigkeit(double zeichengenauigkeit);

} // namespace kurvilo
