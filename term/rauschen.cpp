#include "rauschen.h"

#include "auswerten.h"
#include "rechenregeln.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kurvilo {
namespace {

struct Wertgroesse {
    double w, m;
};

constexpr Wertgroesse Undefiniert{undefiniert, undefiniert};

// The size a result's rounding is measured by: below the normal range a
// double's spacing no longer shrinks with it (a result rounded to 0 too).
double Betrag(double w, Unterlauf u) {
    const double b = std::fabs(w);
    return u == Unterlauf::Beachten ? std::max(b, std::numeric_limits<double>::min()) : b;
}

// One walk: the value by the evaluator's own rules from the children's values,
// and beside it the noise scale.
Wertgroesse Groesse(const Knoten& t, double x, double a, Unterlauf u) {
    switch (t.Art) {
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi: return {t.Wert, std::fabs(t.Wert)};
    case Knotenart::X: return {x, std::fabs(x)};
    case Knotenart::A: return {a, std::fabs(a)};
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::Hoch:
    case Knotenart::GanzHoch: {
        const Wertgroesse l = Groesse(*t.Links, x, a, u), r = Groesse(*t.Rechts, x, a, u);
        double w = undefiniert;
        switch (t.Art) {
        case Knotenart::Plus: w = regel::Summe(l.w, r.w); break;
        case Knotenart::Minus: w = regel::Differenz(l.w, r.w); break;
        case Knotenart::Mal: w = regel::Produkt(l.w, r.w); break;
        case Knotenart::Durch: w = regel::Quotient(l.w, r.w); break;
        case Knotenart::Hoch: w = regel::AllgemeinePotenz(l.w, r.w); break;
        case Knotenart::GanzHoch: w = regel::GanzPotenz(l.w, r.w); break;
        case Knotenart::Zahl:
        case Knotenart::X:
        case Knotenart::A:
        case Knotenart::E:
        case Knotenart::Pi:
        case Knotenart::Funktion: break;
        }
        if (w == undefiniert) return Undefiniert;
        const double betrag = Betrag(w, u);
        switch (t.Art) {
        case Knotenart::Plus:
        case Knotenart::Minus: return {w, l.m + r.m + betrag};
        case Knotenart::Mal: return {w, l.m * std::fabs(r.w) + std::fabs(l.w) * r.m + betrag};
        case Knotenart::Durch:
            return {w, l.m / std::fabs(r.w) + std::fabs(l.w) * r.m / (r.w * r.w) + betrag};
        case Knotenart::Hoch:
        case Knotenart::GanzHoch:
            // b^n: n b^(n-1) db + b^n ln(b) dn.
            if (l.w == 0) return {w, betrag};
            return {w, std::fabs(r.w * w / l.w) * l.m +
                           std::fabs(w * std::log(std::fabs(l.w))) * r.m + betrag};
        case Knotenart::Zahl:
        case Knotenart::X:
        case Knotenart::A:
        case Knotenart::E:
        case Knotenart::Pi:
        case Knotenart::Funktion: break;
        }
        return {w, betrag};
    }
    case Knotenart::Funktion: {
        const Wertgroesse v = Groesse(*t.Links, x, a, u);
        const Elementarfunktion f = Eintrag(t.Code).Auswertung;
        const double w = regel::Funktionswert(f, v.w);
        if (w == undefiniert) return Undefiniert;
        // The function's slope from a central difference; a step or a domain
        // end within it only leaves the argument's noise out.
        const double d = 1E-6 * (std::fabs(v.w) + 1E-6);
        const double links = f(v.w - d), rechts = f(v.w + d);
        // Near a domain end at 0 (ln of a subnormal) a step away from 0 by
        // the argument itself stays inside. The slope may pass the range of
        // doubles there, its product with the argument's noise does not.
        if (u == Unterlauf::Beachten && (links == undefiniert || rechts == undefiniert) && v.w != 0) {
            const double weiter = f(2 * v.w);
            if (weiter != undefiniert)
                return {w, std::fabs(weiter - w) * (v.m / std::fabs(v.w)) + Betrag(w, u)};
        }
        const double steigung =
            links == undefiniert || rechts == undefiniert ? 0 : (rechts - links) / (2 * d);
        return {w, std::fabs(steigung) * v.m + Betrag(w, u)};
    }
    }
    return Undefiniert;
}

} // namespace

double Rundungsgroesse(const Knoten& t, double x, double a, Unterlauf u) {
    return Groesse(t, x, a, u).m;
}

// Every operation rounds once; sixteen times the first-order bound leaves
// room for the evaluator's own library functions.
constexpr double Rauschfaktor = 16 * std::numeric_limits<double>::epsilon();

bool IstRauschen(double w, const Knoten& t, double x, double a, Unterlauf u) {
    if (w == undefiniert) return false;
    const double m = Rundungsgroesse(t, x, a, u);
    return m != undefiniert && std::fabs(w) <= Rauschfaktor * m;
}

double Unterlaufrauschen(const Knoten& t, double x, double a) {
    const double m = Rundungsgroesse(t, x, a), mit = Rundungsgroesse(t, x, a, Unterlauf::Beachten);
    if (m == undefiniert || mit == undefiniert) return undefiniert;
    return std::max(0.0, Rauschfaktor * (mit - m));
}

} // namespace kurvilo

namespace kurvilo {
namespace {

bool NullNahe(const Knoten& d, double x, double e, double a) {
    const double l = Auswerten(d, x - e, a), m = Auswerten(d, x, a), r = Auswerten(d, x + e, a);
    if (l == undefiniert || m == undefiniert || r == undefiniert) return false;
    const auto null = [&](double w, double t) { return w == 0 || IstRauschen(w, d, t, a); };
    if (null(m, x) || null(l, x - e) || null(r, x + e)) return true;
    return (l > 0) != (r > 0) || (l > 0) != (m > 0);
}

} // namespace

bool NennerNullNahe(const Knoten& t, double x, double e, double a) {
    if (!EnthaeltX(&t)) return false;
    if (t.Links && NennerNullNahe(*t.Links, x, e, a)) return true;
    if (t.Rechts && NennerNullNahe(*t.Rechts, x, e, a)) return true;
    switch (t.Art) {
    case Knotenart::Durch: return EnthaeltX(t.Rechts.get()) && NullNahe(*t.Rechts, x, e, a);
    case Knotenart::Hoch:
        return EnthaeltX(t.Links.get()) && !EnthaeltX(t.Rechts.get()) &&
               Auswerten(*t.Rechts, 0, a) < 0 && NullNahe(*t.Links, x, e, a);
    case Knotenart::GanzHoch: // 1 for an exponent below 1
    case Knotenart::Zahl:
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi:
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Funktion: break;
    }
    return false;
}

} // namespace kurvilo
