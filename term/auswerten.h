// Numeric evaluation of term trees and the elementary functions.
#pragma once

#include "knoten.h"
#include "werte.h"

namespace kurvilo {

// t must not be nil. Allocates nothing.
double Auswerten(const Knoten& t, double x, double a);

// Decimal exponent after rounding to 11 significant digits (0 for 0), the same
// as the exponent of the scientific number text.
int DezimalExponent(double v);

} // namespace kurvilo
