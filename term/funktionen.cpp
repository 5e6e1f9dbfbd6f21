// The evaluators of the function table's rows, and the lookup by name.
#include "funktionen.h"

#include <cmath>
#include <string>

namespace kurvilo {
namespace {
constexpr double U = undefiniert;
} // namespace

namespace elementar {

// NaN fails both comparisons and gives 0.
double Sign(double x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}
double Abs(double x) {
    return std::fabs(x);
}
double Lb(double x) {
    return x <= 0 ? U : std::log(x) / Ln2;
}
double Lg(double x) {
    return x <= 0 ? U : std::log(x) / Ln10;
}
double Ln(double x) {
    return x <= 0 ? U : std::log(x);
}
double Sin(double x) {
    return std::sin(x);
}
double Cos(double x) {
    return std::cos(x);
}
// sin and cos of one argument: the compiler computes both in one sincos call.
double Tan(double x) {
    const double sinus = std::sin(x);
    const double cosinus = std::cos(x);
    return cosinus == 0 ? U : sinus / cosinus;
}
double Cot(double x) {
    const double sinus = std::sin(x);
    const double cosinus = std::cos(x);
    return sinus == 0 ? U : cosinus / sinus;
}
double Arcsin(double x) {
    const double b = std::fabs(x);
    if (b > 1) return U;
    if (b == 1) return x * PiHalbe;
    // Uses arcsin x = arctan(x / sqrt(1 - x^2)). At |x| = 1 the root would be 0, so those two
    // values are answered beforehand.
    return std::atan(x / std::sqrt(1 - x * x));
}
// The range is tested here as well, because the marker from Arcsin would otherwise be subtracted
// from pi/2 and pass for a number.
double Arccos(double x) {
    return std::fabs(x) > 1 ? U : PiHalbe - Arcsin(x);
}
double Arctan(double x) {
    return std::atan(x);
}
double Arccot(double x) {
    return PiHalbe - std::atan(x);
}
double Sinh(double x) {
    if (std::fabs(x) >= Exponentialgrenze) return U;
    const double e = std::exp(x);
    return (e - 1 / e) * 0.5;
}
double Cosh(double x) {
    if (std::fabs(x) >= Exponentialgrenze) return U;
    const double e = std::exp(x);
    return (e + 1 / e) * 0.5;
}
double Tanh(double x) {
    if (std::fabs(2 * x) < Exponentialgrenze) return 1 - 2 / (std::exp(2 * x) + 1);
    return Sign(x);
}
double Coth(double x) {
    // Beyond the limit Sinh and Cosh both return U, whose quotient would be 1 even for negative x,
    // so the sign supplies the value.
    if (std::fabs(x) >= Exponentialgrenze) return Sign(x);
    const double s = Sinh(x);
    return s == 0 ? U : Cosh(x) / s;
}
double Arcsinh(double x) {
    // Odd function: for negative x, sqrt(x^2 + 1) + x would cancel to 0.
    if (x < 0) return -Arcsinh(-x);
    // Beyond 3E12 the 1 vanishes beside x * x and the root equals x, so the log of 2 * x serves,
    // even where x * x would overflow.
    if (x <= 3E12) return std::log(std::sqrt(x * x + 1) + x);
    return std::log(2 * x);
}
double Arccosh(double x) {
    return x < 1 ? U : std::log(x + std::sqrt(x * x - 1));
}
double Arctanh(double x) {
    return std::fabs(x) >= 1 ? U : 0.5 * std::log((1 + x) / (1 - x));
}
// For x = -2 numerator and denominator are both negative, -1 / -3, and half the log of 1/3 gives
// about -0.549.
double Arccoth(double x) {
    return std::fabs(x) <= 1 ? U : 0.5 * std::log((x + 1) / (x - 1));
}
double Sqrt(double x) {
    return x < 0 ? U : std::sqrt(x);
}

} // namespace elementar

// Only the first 7 characters count, so a longer name beginning with ARCSINH still finds that row.
// An empty name matches none.
std::optional<Funktionsart> FunktionsCode(std::string_view name) {
    std::string gross(name.substr(0, 7));
    for (char& c : gross)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Funktionseintrag& f : Funktionstabelle)
        if (f.Name == gross) return f.Art;
    return std::nullopt;
}

} // namespace kurvilo
