#include "symmetrie.h"

#include "term/auswerten.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurvilo {
namespace {

using enum Knotenart;


// How a subterm s(x) relates to s(-x): Null is the constant 0 (both even and
// odd), Gerade s(-x) = s(x), Ungerade s(-x) = -s(x), Offen not settled here.
// These rules compare the trees of f(-x) and f(x) without building them; a
// term they settle has the same domain at x and -x as well.
enum class Paritaet { Null, Gerade, Ungerade, Offen };

Paritaet Produktparitaet(Paritaet p, Paritaet q) {
    // 0 * sqrt(x) is undefined for x < 0: the other factor must be settled too.
    if (p == Paritaet::Offen || q == Paritaet::Offen) return Paritaet::Offen;
    if (p == Paritaet::Null || q == Paritaet::Null) return Paritaet::Null;
    return p == q ? Paritaet::Gerade : Paritaet::Ungerade;
}

Paritaet ParitaetVon(const Knoten& t, double a) {
    if (!EnthaeltX(&t)) {
        const double c = Auswerten(t, 0, a);
        return c == 0 ? Paritaet::Null : Paritaet::Gerade;
    }
    switch (t.Art) {
    case X: return Paritaet::Ungerade;
    case Plus:
    case Minus: {
        const Paritaet l = ParitaetVon(*t.Links, a), r = ParitaetVon(*t.Rechts, a);
        if (l == Paritaet::Null) return r;
        if (r == Paritaet::Null) return l;
        return l == r ? l : Paritaet::Offen;
    }
    case Mal:
    case Durch: {
        const Paritaet l = ParitaetVon(*t.Links, a), r = ParitaetVon(*t.Rechts, a);
        // 0/g keeps the zeros of g, where it is undefined, and g may be any.
        if (t.Art == Durch && r == Paritaet::Null) return Paritaet::Offen;
        if (t.Art == Durch && l == Paritaet::Null) return r == Paritaet::Offen ? r : Paritaet::Gerade;
        return Produktparitaet(l, r);
    }
    case GanzHoch:
    case Hoch: {
        if (EnthaeltX(t.Rechts.get())) return Paritaet::Offen;
        const double n = Auswerten(*t.Rechts, 0, a);
        const Paritaet b = ParitaetVon(*t.Links, a);
        // The whole power 0 is 1 wherever its base is defined.
        if (t.Art == GanzHoch && n <= 0) return b == Paritaet::Offen ? b : Paritaet::Gerade;
        if (b == Paritaet::Gerade) return Paritaet::Gerade;
        if (b != Paritaet::Ungerade || n != std::trunc(n) || n == 0) return Paritaet::Offen;
        return std::fmod(std::fabs(n), 2) == 1 ? Paritaet::Ungerade : Paritaet::Gerade;
    }
    case Funktion: {
        const Paritaet u = ParitaetVon(*t.Links, a);
        if (u == Paritaet::Gerade) return Paritaet::Gerade;
        if (u != Paritaet::Ungerade) return Paritaet::Offen;
        switch (Eintrag(t.Code).Paritaet) {
        case Funktionsparitaet::Gerade: return Paritaet::Gerade;
        case Funktionsparitaet::Ungerade: return Paritaet::Ungerade;
        case Funktionsparitaet::Keine: return Paritaet::Offen;
        }
        return Paritaet::Offen;
    }
    case Zahl:
    case A:
    case E:
    case Pi: break;
    }
    return Paritaet::Offen;
}

} // namespace

// Symmetry for the current a. The tree settles it where the parity rules
// above reach the root (x odd, constants even, sums and products by their
// parts, odd and even functions of them); such a term is also defined at -x
// exactly where it is at x. Otherwise values decide, at 32 points spread over
// [0, 4 R] (R the window's larger end, so the window and beyond): f(x) and
// f(-x) undefined at the same points, and else equal (axis) or opposite
// (origin) within 1E-9 of their size plus 1E-12 of the largest |f| seen, at
// three points at least. Axis is tried first, so f = 0 counts as symmetric
// to the axis.
Symmetrie BestimmeSymmetrie(const Knoten& f, const Koordinaten& k, double a) {
    switch (ParitaetVon(f, a)) {
    case Paritaet::Null:
    case Paritaet::Gerade: return Symmetrie::Achse;
    case Paritaet::Ungerade: return Symmetrie::Punkt;
    case Paritaet::Offen: break;
    }
    const double r = std::max({std::fabs(k.xlinks), std::fabs(k.xrechts), 1.0});
    constexpr int N = 32;
    std::array<double, N> plus{}, minus{};
    double groesste = 0;
    for (int j = 0; j < N; ++j) {
        const double x = 4 * r * (j + 0.31) / N;
        plus[j] = Auswerten(f, x, a);
        minus[j] = Auswerten(f, -x, a);
        if ((plus[j] == undefiniert) != (minus[j] == undefiniert)) return Symmetrie::Keine;
        for (double w : {plus[j], minus[j]})
            if (w != undefiniert) groesste = std::max(groesste, std::fabs(w));
    }
    const auto passt = [&](double vz) {
        int beide = 0;
        for (int j = 0; j < N; ++j) {
            if (plus[j] == undefiniert) continue;
            ++beide;
            const double tol =
                1E-9 * std::max(std::fabs(plus[j]), std::fabs(minus[j])) + 1E-12 * groesste;
            if (std::fabs(minus[j] - vz * plus[j]) > tol) return false;
        }
        return beide >= 3;
    };
    if (passt(1)) return Symmetrie::Achse;
    if (passt(-1)) return Symmetrie::Punkt;
    return Symmetrie::Keine;
}

} // namespace kurvilo
