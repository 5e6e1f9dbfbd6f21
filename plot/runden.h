// Round and Trunc of the old 16- and 32-bit integer arithmetic: Round halves
// away from zero, Trunc toward zero. Values beyond the range saturate instead
// of overflowing; NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>

namespace kurvilo::runden {

inline double Saettige(double v, double lo, double hi) {
    if (!(v == v)) return 0;
    return v < lo ? lo : (v > hi ? hi : v);
}

inline int Runde16(double v) {
    return static_cast<int>(Saettige(std::round(v), -32768, 32767));
}
inline int Trunc16(double v) {
    return static_cast<int>(Saettige(std::trunc(v), -32768, 32767));
}
inline std::int32_t Runde32(double v) {
    return static_cast<std::int32_t>(Saettige(std::round(v), -2147483648.0, 2147483647.0));
}
inline std::int32_t Trunc32(double v) {
    return static_cast<std::int32_t>(Saettige(std::trunc(v), -2147483648.0, 2147483647.0));
}

inline int Sgn(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace kurvilo::runden

namespace kurvilo {

// Pixel positions: |v| >= 32767 gives 32767, else v rounded half away from zero.
inline int RundePixel(double v) {
    if (!(std::fabs(v) < 32767)) return 32767;
    return runden::Runde16(v);
}
// The same, but keeping the sign: used for the tangent's end points.
inline int RundePixelBeidseitig(double v) {
    if (v > 32767) return 32767;
    if (v < -32767) return -32767;
    return runden::Runde16(v);
}

} // namespace kurvilo
