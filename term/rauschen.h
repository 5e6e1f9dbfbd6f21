// How much rounding noise a value of a term carries: where its parts cancel
// (x/abs(x) has f´ = 1/abs(x) - x·sign(x)/x^2), the value is noise of the size
// of the parts, not a number with a sign.
#pragma once

#include "knoten.h"

namespace kurvilo {

// How a part's value in the subnormal range counts. Uebergehen: as any other.
// Beachten: with the absolute rounding of that range, where a double keeps
// fewer digits, so that ln(e^x) far left drifts off x by far more than the
// spacing of doubles; for telling two ways of computing one function apart.
enum class Unterlauf { Uebergehen, Beachten };

// The noise scale m of t at x: the computed value is off by about m times the
// spacing of doubles near 1. It propagates the parts' sizes to first order, so
// that a sum carries the sizes of both summands whatever their difference.
// undefiniert where t is.
double Rundungsgroesse(const Knoten& t, double x, double a, Unterlauf u = Unterlauf::Uebergehen);

// w, computed from t at x, is indistinguishable from 0.
bool IstRauschen(double w, const Knoten& t, double x, double a, Unterlauf u = Unterlauf::Uebergehen);

// How far off t's value at x may be by what parts in the subnormal range add
// to its noise alone; 0 where no part is there. undefiniert where t is.
double Unterlaufrauschen(const Knoten& t, double x, double a);

} // namespace kurvilo

namespace kurvilo {

// A denominator of t (a quotient's, or the base of a negative real power) has a
// zero within e of x: there t is undefined in exact arithmetic although the
// doubles nearby may give a value (sin(2x)/sin(x) at 3*pi). A zero is an exact
// 0 or noise, a change of sign, or a touch down to noise.
bool NennerNullNahe(const Knoten& t, double x, double e, double a);

} // namespace kurvilo
