// Numeric evaluation of term trees and the elementary functions.
#pragma once

#include "knoten.h"

namespace kurvilo {

// The undefined value: domain errors, division by zero and overflowing
// products give it; every consumer compares with it.
inline constexpr double undefiniert = 1E25;

// exp(57) is about 5.7E24, still below the undefined value.
inline constexpr double Exponentialgrenze = 57;

inline constexpr double PiHalbe = 1.5707963268;
inline constexpr double Ln2 = 0.69314718056;
inline constexpr double Ln10 = 2.30258509299;

// t must not be nil. Allocates nothing.
double Auswerten(const Knoten& t, double x, double a);
double Potenz(double b, double p);

// Decimal exponent after rounding to 11 significant digits (0 for 0), the same
// as the exponent of the scientific number text.
int DezimalExponent(double v);

} // namespace kurvilo
