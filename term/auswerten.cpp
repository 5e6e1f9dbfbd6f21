#include "auswerten.h"

#include "dezimalgrenzen.h"
#include "rechenregeln.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurvilo {
namespace {

constexpr double U = undefiniert;

} // namespace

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
    // 0^p is 0 for p > 0 only: 0^0 is undefined, and 0 to a negative power is
    // a division by zero.
    if (b == 0) return p > 0 ? 0 : U;
    const double t = p * std::log(std::fabs(b));
    // Only the huge side is undefined; a tiny power is computed.
    if (!(t < Exponentialgrenze)) return U;
    if (b > 0) return std::exp(t);
    if (std::trunc(p) != p) return U;
    const double r = std::exp(t);
    return std::fmod(p, 2) != 0 && r != 0 ? -r : r;
}

namespace regel {

[[gnu::noinline, gnu::cold]] double GrossesProdukt(double l, double r, double p) {
    return DezimalExponent(l) + DezimalExponent(r) >= 23 ? U : p;
}
[[gnu::noinline, gnu::cold]] double GrosserQuotient(double l, double r, double q) {
    return DezimalExponent(l) - DezimalExponent(r) >= 23 ? U : q;
}
[[gnu::noinline, gnu::cold]] bool GanzPotenzZuGross(double l, double r) {
    const int e1 = DezimalExponent(l);
    return e1 >= 0 && (e1 + 1) * r >= 23;
}

} // namespace regel

namespace {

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
    return regel::Funktionswert(Auswertungen[Index(t.Code)], Kind(*t.Links, x, a));
}
// Every operator: both children, then the operation of the tag.
template <regel::Zweistellig operation> double OperatorW(const Knoten& t, double x, double a) {
    const double l = Kind(*t.Links, x, a);
    return operation(l, Kind(*t.Rechts, x, a));
}

constexpr Knotenauswertung AuswertungDerArt(Knotenart art) {
    switch (art) {
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi: return KonstanteW;
    case Knotenart::X: return XW;
    case Knotenart::A: return AW;
    case Knotenart::Plus: return OperatorW<regel::Summe>;
    case Knotenart::Minus: return OperatorW<regel::Differenz>;
    case Knotenart::Mal: return OperatorW<regel::Produkt>;
    case Knotenart::Durch: return OperatorW<regel::Quotient>;
    case Knotenart::Hoch: return OperatorW<regel::AllgemeinePotenz>;
    case Knotenart::GanzHoch: return OperatorW<regel::GanzPotenz>;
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
