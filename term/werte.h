// The undefined value and the constants of the term engine.
#pragma once

namespace kurvilo {

// The undefined value: domain errors, division by zero and overflowing
// products give it; every consumer compares with it.
inline constexpr double undefiniert = 1E25;

// exp(57) is about 5.7E24, still below the undefined value.
inline constexpr double Exponentialgrenze = 57;

inline constexpr double PiHalbe = 1.5707963268;
inline constexpr double Ln2 = 0.69314718056;
inline constexpr double Ln10 = 2.30258509299;

} // namespace kurvilo
