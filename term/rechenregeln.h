// The arithmetic of the term engine, once: each operation with its guards, as
// both the evaluator of trees and the compiled form of a term compute it. An
// undefined operand gives the undefined value; products and quotients beyond
// about 1E22 and huge whole powers give it too; a tiny result is computed.
#pragma once

#include "knoten.h"
#include "werte.h"

#include <cmath>

namespace kurvilo {

// b^p where a double can hold it (defined in auswerten.cpp with the rare paths below).
double Potenz(double b, double p);

} // namespace kurvilo

namespace kurvilo::regel {

inline constexpr double U = undefiniert;

// The rare paths out of line, so that the callers stay small.
double GrossesProdukt(double l, double r, double p);
double GrosserQuotient(double l, double r, double q);
bool GanzPotenzZuGross(double l, double r);

inline bool Undefiniert(double l, double r) {
    return l >= U || r >= U;
}

inline double Summe(double l, double r) {
    if (Undefiniert(l, r)) [[unlikely]]
        return U;
    return l + r;
}

inline double Differenz(double l, double r) {
    if (Undefiniert(l, r)) [[unlikely]]
        return U;
    return l - r;
}

// The range guard of a product p = l * r and of a quotient q = l / r of defined
// operands: below 1E20 the exponents sum to at most 21, so they need not be computed.
inline double ImProduktbereich(double l, double r, double p) {
    if (std::fabs(p) < 1E20) [[likely]]
        return p;
    return GrossesProdukt(l, r, p);
}

inline double ImQuotientbereich(double l, double r, double q) {
    if (std::fabs(q) < 1E20) [[likely]]
        return q;
    return GrosserQuotient(l, r, q);
}

inline double Produkt(double l, double r) {
    if (Undefiniert(l, r)) [[unlikely]]
        return U;
    return ImProduktbereich(l, r, l * r);
}

inline double Quotient(double l, double r) {
    // Ordinary operands, the bulk of all: defined, r not 0, and the quotient
    // within range without waiting for it (the exponents differ by at most 20).
    const double betrag = std::fabs(r);
    if (std::fabs(l) < 1E10 && betrag > 1E-10 && betrag < U) [[likely]]
        return l / r;
    if (Undefiniert(l, r) || r == 0) [[unlikely]]
        return U;
    return ImQuotientbereich(l, r, l / r);
}

// The general power l^r: Potenz, for defined operands.
inline double AllgemeinePotenz(double l, double r) {
    if (Undefiniert(l, r)) [[unlikely]]
        return U;
    return Potenz(l, r);
}

// The whole-number power: n factors l, n = r truncated (0 factors give 1).
inline double GanzPotenz(double l, double r) {
    if (Undefiniert(l, r)) [[unlikely]]
        return U;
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

// The same operations with a defined constant k as one operand, as the compiled
// form takes them: only the other operand's guard is left to apply.
inline double SummeK(double v, double k) {
    if (v >= U) [[unlikely]]
        return U;
    return v + k;
}

inline double KMinus(double k, double v) {
    if (v >= U) [[unlikely]]
        return U;
    return k - v;
}

inline double MinusK(double v, double k) {
    if (v >= U) [[unlikely]]
        return U;
    return v - k;
}

// A bound for a step with a constant: below it in magnitude the other operand
// is defined and the result within range, so that one compare stands for both
// guards; at or above it, or for a NaN, the full rule decides. Rounding is
// covered by the margin of 1E-15.
inline double Schranke(double g) {
    return g < U ? g : g >= U ? U : 0;
}
inline double Produktschranke(double k) {
    return Schranke(1E20 / std::fabs(k) * (1 - 1E-15));
}
inline double Quotientschranke(double k) {
    return Schranke(1E20 * std::fabs(k) * (1 - 1E-15));
}
inline double Potenzschranke(double lnb) {
    return Schranke(Exponentialgrenze / std::fabs(lnb) * (1 - 1E-15));
}

// v * k, g its Produktschranke.
inline double ProduktK(double v, double k, double g) {
    if (std::fabs(v) < g) [[likely]]
        return v * k;
    if (v >= U) return U;
    return ImProduktbereich(v, k, v * k);
}

// v / k, k not 0, g its Quotientschranke.
inline double QuotientK(double v, double k, double g) {
    if (std::fabs(v) < g) [[likely]]
        return v / k;
    if (v >= U) return U;
    return ImQuotientbereich(v, k, v / k);
}

// b^p for a constant base b > 0, given ln b and its Potenzschranke g:
// Potenz's path for a positive base.
inline double PotenzMitLog(double p, double lnb, double g) {
    if (std::fabs(p) < g) [[likely]]
        return std::exp(p * lnb);
    if (p >= U) return U;
    const double t = p * lnb;
    if (!(t < Exponentialgrenze)) return U;
    return std::exp(t);
}

// v^k for a whole exponent k in [n, n + 1), n = 2, 3 or 4: GanzPotenz's products
// of ordinary values, multiplied up from the left (below 1000 v is defined).
template <int n> inline double KleinePotenz(double v, double k) {
    if (std::fabs(v) < 1000) [[likely]] {
        double p = v * v;
        for (int i = 2; i < n; ++i)
            p *= v;
        return p;
    }
    return GanzPotenz(v, k);
}

inline double Funktionswert(Elementarfunktion f, double arg) {
    if (arg >= U) [[unlikely]]
        return U;
    return f(arg);
}

// The operation of an operator tag; Knotenart::Plus … GanzHoch only.
using Zweistellig = double (*)(double, double);
constexpr Zweistellig Operation(Knotenart art) {
    switch (art) {
    case Knotenart::Plus: return Summe;
    case Knotenart::Minus: return Differenz;
    case Knotenart::Mal: return Produkt;
    case Knotenart::Durch: return Quotient;
    case Knotenart::Hoch: return AllgemeinePotenz;
    case Knotenart::GanzHoch: return GanzPotenz;
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi:
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::Funktion: break;
    }
    return nullptr;
}

} // namespace kurvilo::regel
