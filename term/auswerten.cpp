#include "auswerten.h"

#include "dezimalgrenzen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurvilo {
namespace {

constexpr double U = undefiniert;
// exp(57) is about 5.7E24, still below the undefined value.
constexpr double Exponentialgrenze = 57;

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
    return std::atan(x / std::sqrt(1 - x * x));
}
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
    if (std::fabs(x) >= Exponentialgrenze) return Sign(x);
    const double s = Sinh(x);
    return s == 0 ? U : Cosh(x) / s;
}
double Arcsinh(double x) {
    // Odd function: for negative x, sqrt(x^2 + 1) + x would cancel to 0.
    if (x < 0) return -Arcsinh(-x);
    if (x <= 3E12) return std::log(std::sqrt(x * x + 1) + x);
    return std::log(2 * x);
}
double Arccosh(double x) {
    return x < 1 ? U : std::log(x + std::sqrt(x * x - 1));
}
double Arctanh(double x) {
    return std::fabs(x) >= 1 ? U : 0.5 * std::log((1 + x) / (1 - x));
}
double Arccoth(double x) {
    return std::fabs(x) <= 1 ? U : 0.5 * std::log((x + 1) / (x - 1));
}
double Sqrt(double x) {
    return x < 0 ? U : std::sqrt(x);
}

[[gnu::noinline, gnu::cold]] bool GanzPotenzZuGross(double l, double r) {
    const int e1 = DezimalExponent(l);
    return e1 >= 0 && (e1 + 1) * r >= 23;
}

// Whole-number power: n factors L, n = R truncated (0 factors give 1).
inline double GanzPotenz(double l, double r) {
    const double betrag = std::fabs(l);
    // Small powers of ordinary values, the bulk of all: the guard below cannot
    // apply, and the factors are multiplied up from the left as in the loop.
    if (betrag < 1000 && r >= 2 && r < 5.75) [[likely]] {
        const double quadrat = l * l;
        if (r < 3) return quadrat;
        const double kubik = quadrat * l;
        if (r < 4) return kubik;
        const double vierte = kubik * l;
        return r < 5 ? vierte : vierte * l;
    }
    // Below 1000 in magnitude the exponent is at most 3, so (e1 + 1) * R < 23 for
    // every R below 5.75; below 0.9 it is negative and a tiny result is computed.
    if (!((betrag < 1000 && r < 5.75) || betrag < 0.9)) [[unlikely]]
        if (GanzPotenzZuGross(l, r)) return U;
    if (!(r >= 1)) [[unlikely]]
        return 1; // no factors
    // A whole exponent above 6 arises only from a long run of zeros after '^'
    // ('x^0000000000123'); it must not become a loop of that many steps.
    if (r >= 65) [[unlikely]]
        return std::pow(l, std::trunc(r));
    // Multiplied up from the left, as 1 * l * l * ... would be (1 * l is exact);
    // the usual squares and cubes without a loop.
    const int n = static_cast<int>(r);
    const double quadrat = l * l;
    if (n == 2) return quadrat;
    if (n == 3) return quadrat * l;
    double p = l;
    for (int i = n; i > 1; --i)
        p *= l;
    return p;
}

} // namespace

constexpr std::array<Funktionseintrag, AnzahlFunktionen> Funktionstabelle{{
    {"ABS", 'A', Abs},         {"LB", 'B', Lb},           {"LG", 'C', Lg},
    {"LN", 'D', Ln},           {"SIN", 'E', Sin},         {"COS", 'F', Cos},
    {"TAN", 'G', Tan},         {"COT", 'H', Cot},         {"ARCSIN", 'I', Arcsin},
    {"ARCCOS", 'J', Arccos},   {"ARCTAN", 'K', Arctan},   {"ARCCOT", 'L', Arccot},
    {"SINH", 'M', Sinh},       {"COSH", 'N', Cosh},       {"TANH", 'O', Tanh},
    {"COTH", 'P', Coth},       {"ARCSINH", 'Q', Arcsinh}, {"ARCCOSH", 'R', Arccosh},
    {"ARCTANH", 'S', Arctanh}, {"ARCCOTH", 'T', Arccoth}, {"SQRT", 'U', Sqrt},
    {"SIGN", 'V', Sign},
}};

int DezimalExponent(double v) {
    using detail::DezimalGrenzen;
    using detail::GroessterDezimalExponent;
    using detail::KleinsterDezimalExponent;
    if (v == 0 || std::isnan(v)) return 0;
    const double b = std::fabs(v);
    if (std::isinf(b)) return 9999;
    int binaer = 0;
    std::frexp(b, &binaer);
    // log10(b) lies in [(binaer - 1) * log10(2), binaer * log10(2)); the table
    // then settles the rounding to 11 digits.
    int k = static_cast<int>(std::floor((binaer - 1) * 0.30102999566398120));
    k = std::clamp(k, KleinsterDezimalExponent, GroessterDezimalExponent);
    while (k < GroessterDezimalExponent && b >= DezimalGrenzen[k + 1 - KleinsterDezimalExponent])
        ++k;
    while (k > KleinsterDezimalExponent && b < DezimalGrenzen[k - KleinsterDezimalExponent])
        --k;
    return k;
}

double Potenz(double b, double p) {
    if (b == 0) return p == 0 ? U : 0;
    const double t = p * std::log(std::fabs(b));
    // Only the huge side is undefined; a tiny power is computed.
    if (!(t < Exponentialgrenze)) return U;
    if (b > 0) return std::exp(t);
    if (std::trunc(p) != p) return U;
    const double r = std::exp(t);
    return std::fmod(p, 2) != 0 && r != 0 ? -r : r;
}

namespace {

// The rare paths out of line, so that the descent stays small.
[[gnu::noinline, gnu::cold]] double GrossesProdukt(double l, double r, double p) {
    return DezimalExponent(l) + DezimalExponent(r) >= 23 ? U : p;
}
[[gnu::noinline, gnu::cold]] double GrosserQuotient(double l, double r, double q) {
    return DezimalExponent(l) - DezimalExponent(r) >= 23 ? U : q;
}

// The evaluators by code: one load, where the exported table would cost the
// detour through the global offset table and the entry's stride.
constexpr auto Auswertungen = [] {
    std::array<Elementarfunktion, AnzahlFunktionen> f{};
    for (int i = 0; i < AnzahlFunktionen; ++i)
        f[i] = Funktionstabelle[i].Auswertung;
    return f;
}();

using Knotenauswertung = double (*)(const Knoten&, double, double);
extern const std::array<Knotenauswertung, 256> Auswertung;

inline double Wert(const Knoten& t, double x, double a) {
    return Auswertung[static_cast<unsigned char>(t.Art)](t, x, a);
}

// Leaves are half of every tree; taking them here saves a call each. Only
// leaves lack a left child.
inline double Kind(const Knoten& k, double x, double a) {
    if (!k.Links) [[likely]]
        return k.Art == Knotenart::X ? x : k.Art == Knotenart::A ? a : k.Wert;
    return Wert(k, x, a);
}

double KeinKnotenW(const Knoten&, double, double) {
    return U;
}
double KonstanteW(const Knoten& t, double, double) {
    return t.Wert;
}
double XW(const Knoten&, double x, double) {
    return x;
}
double AW(const Knoten&, double, double a) {
    return a;
}
double FunktionW(const Knoten& t, double x, double a) {
    const double arg = Kind(*t.Links, x, a);
    if (arg >= U) [[unlikely]]
        return U;
    return Auswertungen[t.Code - 'A'](arg);
}
double PlusW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U) [[unlikely]]
        return U;
    return l + r;
}
double MinusW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U) [[unlikely]]
        return U;
    return l - r;
}
double MalW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U) [[unlikely]]
        return U;
    // Below 1E20 the exponents sum to at most 21, so they need not be computed.
    const double p = l * r;
    if (std::fabs(p) < 1E20) [[likely]]
        return p;
    return GrossesProdukt(l, r, p);
}
double DurchW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U || r == 0) [[unlikely]]
        return U;
    const double q = l / r;
    if (std::fabs(q) < 1E20) [[likely]]
        return q;
    return GrosserQuotient(l, r, q);
}
double HochW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U) [[unlikely]]
        return U;
    return Potenz(l, r);
}
double GanzHochW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    const double r = Kind(*t.Rechts, x, a);
    if (l >= U || r >= U) [[unlikely]]
        return U;
    return GanzPotenz(l, r);
}

constexpr Knotenauswertung AuswertungDerArt(Knotenart art) {
    switch (art) {
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi: return KonstanteW;
    case Knotenart::X: return XW;
    case Knotenart::A: return AW;
    case Knotenart::Plus: return PlusW;
    case Knotenart::Minus: return MinusW;
    case Knotenart::Mal: return MalW;
    case Knotenart::Durch: return DurchW;
    case Knotenart::Hoch: return HochW;
    case Knotenart::GanzHoch: return GanzHochW;
    case Knotenart::Funktion: return FunktionW;
    }
    return KeinKnotenW; // a byte that is no tag
}

// Indexed by the tag byte: one load and one call reach the case.
constexpr std::array<Knotenauswertung, 256> Auswertung = [] {
    std::array<Knotenauswertung, 256> f{};
    for (int i = 0; i < 256; ++i)
        f[i] = AuswertungDerArt(static_cast<Knotenart>(i));
    return f;
}();

} // namespace

// Internal recursion: the compiler then knows every call in the descent and need
// not assume the exported function could be replaced.
double Auswerten(const Knoten& t, double x, double a) {
    return Wert(t, x, a);
}

} // namespace kurvilo
