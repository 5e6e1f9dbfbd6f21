// The program's text form of numbers, written from exact decimal digits.
#pragma once

#include <array>
#include <string>

namespace kurvilo {

// v rounded half up to 11 significant digits on its exact decimal digits:
// value = ziffern[0].ziffern[1..10] * 10^exponent. 0 gives all '0' and exponent 0.
struct Elfstellig {
    bool negativ = false;
    std::array<char, 11> ziffern{};
    int exponent = 0;
};
Elfstellig RundeElfstellig(double v);

// Fixed form: optional '-', integer digits, d decimals (d <= 11), digits past the
// 11th significant one as '0', padded left with blanks to width w.
std::string FestForm(double v, int w, int d);
// Scientific form of width w (w - 7 decimals, 1..10; width 0 gives one decimal).
std::string WissForm(double v, int w);

int Dezimalstellen(double v);
// At most 20 characters: the fixed form, or m*10^k where that is longer.
inline constexpr std::size_t MaxZahlTextLaenge = 20;
std::string ZahlText(double v);
double RundeAufSchritt(double v, double s);

inline double Min(double a, double b) {
    return a < b ? a : b;
}
inline double Max(double a, double b) {
    return a > b ? a : b;
}

} // namespace kurvilo
