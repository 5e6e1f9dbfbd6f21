// The family of curves a term with a describes: its members, as the tracing
// draws them and the button bar's a box lists them, and the reading of a box
// entry.
#pragma once

#include "model/zustand.h"

#include <string>
#include <string_view>
#include <vector>

namespace kurvilo {

// At most this many members are drawn and listed.
inline constexpr int MaxScharglieder = 32768;

// The members a = avon + k·astep for k = 0, 1, … while the next is not above
// abis, at most MaxScharglieder of them; avon alone for a term without a (or
// no term). a is computed afresh from k, so no error accumulates.
int Scharglieder(const Funktionsdaten& d);
// The same count for any avon, abis, astep, whether the term has a or not.
int Scharglieder(double avon, double abis, double astep);
inline double Scharwert(const Funktionsdaten& d, int k) {
    return d.avon + k * d.astep;
}

// The entries of the a box: the members' number texts, or "kein ´a´" alone
// for a term without a (the box is then disabled).
std::vector<std::string> AEintraege(const Funktionsdaten& d);

// The value of an a box entry: the whole text read as a decimal number after
// leading blanks; 0 for "kein ´a´" or an empty selection. Cutting a long
// number text short would change its value, not only its precision.
double AusAEintrag(std::string_view eintrag);

} // namespace kurvilo
