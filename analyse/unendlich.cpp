#include "unendlich.h"

#include "analyse/halbieren.h"
#include "term/auswerten.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

namespace kurvilo {
namespace {

using enum Knotenart;

constexpr int MaxGrad = 40;
constexpr double inf = std::numeric_limits<double>::infinity();

// ---- quotients of polynomials -------------------------------------------

// A polynomial's coefficients, index = power; a quotient of two of them.
using Polynom = std::vector<double>;
struct Bruchterm {
    Polynom zaehler, nenner;
};

int Grad(const Polynom& p) {
    double groesste = 0;
    for (double c : p)
        groesste = std::max(groesste, std::fabs(c));
    for (int i = static_cast<int>(p.size()) - 1; i >= 0; --i)
        if (std::fabs(p[i]) > 1E-12 * groesste) return i;
    return -1; // the zero polynomial
}

Polynom Produkt(const Polynom& p, const Polynom& q) {
    Polynom r(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    return r;
}

Polynom Summe(const Polynom& p, const Polynom& q, double vorzeichen) {
    Polynom r(std::max(p.size(), q.size()), 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        r[i] += p[i];
    for (std::size_t j = 0; j < q.size(); ++j)
        r[j] += vorzeichen * q[j];
    return r;
}

bool ZuGross(const Bruchterm& b) {
    return static_cast<int>(b.zaehler.size()) > MaxGrad + 1 ||
           static_cast<int>(b.nenner.size()) > MaxGrad + 1;
}

std::optional<Bruchterm> BruchHoch(Bruchterm b, long n) {
    if (n < 0) {
        std::swap(b.zaehler, b.nenner);
        n = -n;
    }
    Bruchterm r{{1.0}, {1.0}};
    for (long i = 0; i < n; ++i) {
        r.zaehler = Produkt(r.zaehler, b.zaehler);
        r.nenner = Produkt(r.nenner, b.nenner);
        if (ZuGross(r)) return std::nullopt;
    }
    return r;
}

// t as a quotient of polynomials in x for this a, when it is built only of
// numbers, x, a, + - * / and whole powers; functions of constants are numbers.
std::optional<Bruchterm> Bruch(const Knoten& t, double a) {
    if (!EnthaeltX(&t)) {
        const double c = Auswerten(t, 0, a);
        if (c == undefiniert) return std::nullopt;
        return Bruchterm{{c}, {1.0}};
    }
    switch (t.Art) {
    case X: return Bruchterm{{0.0, 1.0}, {1.0}};
    case Plus:
    case Minus:
    case Mal:
    case Durch: {
        auto l = Bruch(*t.Links, a);
        if (!l) return std::nullopt;
        auto r = Bruch(*t.Rechts, a);
        if (!r) return std::nullopt;
        Bruchterm e;
        if (t.Art == Mal) {
            e = {Produkt(l->zaehler, r->zaehler), Produkt(l->nenner, r->nenner)};
        } else if (t.Art == Durch) {
            e = {Produkt(l->zaehler, r->nenner), Produkt(l->nenner, r->zaehler)};
        } else {
            const double vz = t.Art == Plus ? 1.0 : -1.0;
            // The same denominator is common in typed terms and keeps the degrees low.
            if (l->nenner == r->nenner)
                e = {Summe(l->zaehler, r->zaehler, vz), l->nenner};
            else
                e = {Summe(Produkt(l->zaehler, r->nenner), Produkt(r->zaehler, l->nenner), vz),
                     Produkt(l->nenner, r->nenner)};
        }
        if (ZuGross(e)) return std::nullopt;
        return e;
    }
    case GanzHoch:
    case Hoch: {
        if (EnthaeltX(t.Rechts.get())) return std::nullopt;
        const double n = Auswerten(*t.Rechts, 0, a);
        if (n == undefiniert || n != std::trunc(n) || std::fabs(n) > MaxGrad) return std::nullopt;
        auto b = Bruch(*t.Links, a);
        if (!b) return std::nullopt;
        // The whole power multiplies n > 0 factors and is 1 for n <= 0.
        long k = static_cast<long>(n);
        if (t.Art == GanzHoch && k <= 0) k = 0;
        return BruchHoch(std::move(*b), k);
    }
    case Zahl:
    case A:
    case E:
    case Pi:
    case Funktion: return std::nullopt; // constants were handled above
    }
    return std::nullopt;
}

Grenzverhalten BruchImUnendlichen(const Bruchterm& b, int seite) {
    Grenzverhalten g;
    const int dz = Grad(b.zaehler);
    const int dn = Grad(b.nenner);
    if (dn < 0) {
        g.art = Grenzart::NichtDefiniert;
        return g;
    }
    if (dz < 0) {
        g.art = Grenzart::Wert;
        g.asymptote = Gerade{0, 0};
        return g;
    }
    const double fuehrend = b.zaehler[dz] / b.nenner[dn];
    const int d = dz - dn;
    if (d > 0) {
        const double vz = fuehrend * (d % 2 == 1 ? seite : 1);
        g.art = vz > 0 ? Grenzart::PlusUnendlich : Grenzart::MinusUnendlich;
        if (d == 1) {
            // Polynomial division, its first two coefficients: f = m x + b + (remainder)/n.
            const double n1 = dn >= 1 ? b.nenner[dn - 1] : 0.0;
            const double m = fuehrend;
            const double bb = (b.zaehler[dz - 1] - m * n1) / b.nenner[dn];
            g.asymptote = Gerade{Rauschfrei(m), Rauschfrei(bb, std::max(1.0, std::fabs(m)))};
        }
        return g;
    }
    g.art = Grenzart::Wert;
    g.c = d == 0 ? Rauschfrei(fuehrend) : 0.0;
    g.asymptote = Gerade{0, g.c};
    return g;
}

// ---- leading terms --------------------------------------------------------
//
// For t -> +infinity a subterm behaves as c * t^p * e^(q t) * (ln t)^r (a Term),
// or is exactly 0, tends to 0 in an unknown way, stays bounded without a
// limit, oscillates unboundedly, is undefined, or is beyond these rules.
// The side x -> -infinity is t -> +infinity with x = -t. An infinite p or q
// stands for growth beyond every power or every exponential (e^(x^2)).

enum class Art { Term, Null, GegenNull, Beschraenkt, Unbestimmt, NDef, Unbekannt };

struct Verlauf {
    Art art = Art::Unbekannt;
    double c = 0, p = 0, q = 0, r = 0;
    bool genau = true; // c is the exact coefficient, not only its sign
};

Verlauf Nur(Art art) {
    return {art};
}
Verlauf Konstante(double c, bool genau = true) {
    if (c == undefiniert) return Nur(Art::NDef);
    if (c == 0) return genau ? Nur(Art::Null) : Nur(Art::GegenNull);
    return {Art::Term, c, 0, 0, 0, genau};
}

// -1: tends to 0, 0: to the constant c, +1: grows beyond every bound.
int Ordnung(const Verlauf& v) {
    const auto k = std::tie(v.q, v.p, v.r);
    const double null = 0;
    const auto n = std::tie(null, null, null);
    return k < n ? -1 : k > n ? 1 : 0;
}
bool Gleichrangig(const Verlauf& u, const Verlauf& v) {
    return u.q == v.q && u.p == v.p && u.r == v.r;
}

Verlauf Negiert(Verlauf v) {
    v.c = -v.c;
    return v;
}

Verlauf Summe(const Verlauf& u, const Verlauf& v) {
    if (u.art == Art::NDef || v.art == Art::NDef) return Nur(Art::NDef);
    if (u.art == Art::Null) return v;
    if (v.art == Art::Null) return u;
    if (u.art == Art::Unbekannt || v.art == Art::Unbekannt) return Nur(Art::Unbekannt);
    if (u.art == Art::Term && v.art == Art::Term) {
        if (!Gleichrangig(u, v)) {
            const auto ku = std::tie(u.q, u.p, u.r);
            const auto kv = std::tie(v.q, v.p, v.r);
            return ku > kv ? u : v;
        }
        const double c = u.c + v.c;
        const bool aufgehoben = std::fabs(c) <= 1E-12 * (std::fabs(u.c) + std::fabs(v.c));
        // Limits add as they are; growing terms whose coefficient is only a
        // sign (e^(2x+1)) or that cancel leave the sum unknown here.
        if (Ordnung(u) == 0) return aufgehoben ? Nur(Art::GegenNull) : Konstante(c, false);
        if (!u.genau || !v.genau || aufgehoben) return Nur(Art::Unbekannt);
        return {Art::Term, c, u.p, u.q, u.r, true};
    }
    const Verlauf& term = u.art == Art::Term ? u : v;
    const Verlauf& andere = u.art == Art::Term ? v : u;
    if (u.art == Art::Term || v.art == Art::Term) {
        switch (andere.art) {
        case Art::GegenNull: return Ordnung(term) >= 0 ? term : Nur(Art::GegenNull);
        case Art::Beschraenkt: return Ordnung(term) > 0 ? term : Nur(Art::Beschraenkt);
        case Art::Unbestimmt: return Ordnung(term) > 0 ? Nur(Art::Unbekannt) : andere;
        default: return Nur(Art::Unbekannt);
        }
    }
    if (u.art == Art::GegenNull && v.art == Art::GegenNull) return Nur(Art::GegenNull);
    if ((u.art == Art::GegenNull && v.art == Art::Beschraenkt) ||
        (u.art == Art::Beschraenkt && v.art == Art::GegenNull))
        return Nur(Art::Beschraenkt);
    return Nur(Art::Unbekannt);
}

Verlauf Produkt(const Verlauf& u, const Verlauf& v) {
    if (u.art == Art::NDef || v.art == Art::NDef) return Nur(Art::NDef);
    if (u.art == Art::Null || v.art == Art::Null) return Nur(Art::Null);
    if (u.art == Art::Unbekannt || v.art == Art::Unbekannt) return Nur(Art::Unbekannt);
    if (u.art == Art::Term && v.art == Art::Term) {
        Verlauf w{Art::Term, u.c * v.c, u.p + v.p, u.q + v.q, u.r + v.r, u.genau && v.genau};
        // A limit's value is exact even where its rest is unknown (e^(1/x) -> 1,
        // arctan(x) -> pi/2), so it keeps a growing factor's coefficient exact.
        if (Ordnung(w) > 0)
            w.genau = (u.genau || Ordnung(u) == 0) && (v.genau || Ordnung(v) == 0);
        return w;
    }
    if (u.art == Art::Term || v.art == Art::Term) {
        const Verlauf& term = u.art == Art::Term ? u : v;
        const Verlauf& andere = u.art == Art::Term ? v : u;
        const int o = Ordnung(term);
        switch (andere.art) {
        case Art::GegenNull: return o <= 0 ? Nur(Art::GegenNull) : Nur(Art::Unbekannt);
        case Art::Beschraenkt:
            return o < 0 ? Nur(Art::GegenNull) : o == 0 ? andere : Nur(Art::Unbestimmt);
        case Art::Unbestimmt: return o >= 0 ? andere : Nur(Art::Unbekannt);
        default: return Nur(Art::Unbekannt);
        }
    }
    const auto paar = [&](Art x, Art y) {
        return (u.art == x && v.art == y) || (u.art == y && v.art == x);
    };
    if (paar(Art::GegenNull, Art::GegenNull) || paar(Art::GegenNull, Art::Beschraenkt))
        return Nur(Art::GegenNull);
    if (paar(Art::Beschraenkt, Art::Beschraenkt)) return Nur(Art::Beschraenkt);
    return Nur(Art::Unbekannt);
}

Verlauf Kehrwert(const Verlauf& v) {
    switch (v.art) {
    case Art::Term: return {Art::Term, 1 / v.c, -v.p, -v.q, -v.r, v.genau};
    case Art::Null: return Nur(Art::NDef);
    default: return Nur(Art::Unbekannt);
    }
}

Verlauf Quotient(const Verlauf& u, const Verlauf& v) {
    if (v.art == Art::Term) return Produkt(u, Kehrwert(v));
    if (u.art == Art::NDef || v.art == Art::NDef || v.art == Art::Null) return Nur(Art::NDef);
    if (u.art == Art::Null) return Nur(Art::Null);
    return Nur(Art::Unbekannt);
}

// base^v for a constant base > 0 (ln of it given): e^(v * lnb).
Verlauf ExpVon(const Verlauf& v, double lnb) {
    if (v.art == Art::Null || v.art == Art::GegenNull) return Konstante(1, v.art == Art::Null);
    if (v.art == Art::Beschraenkt) return Nur(Art::Beschraenkt);
    if (v.art != Art::Term) return Nur(v.art == Art::NDef ? Art::NDef : Art::Unbekannt);
    const int o = Ordnung(v);
    if (o < 0) return Konstante(1, false);
    if (o == 0) return Konstante(std::exp(v.c * lnb), v.genau);
    const double s = v.c * lnb > 0 ? 1 : -1;
    // e^(c ln t) = t^c; e^(c t) a pure exponential; anything else beyond both.
    if (v.q == 0 && v.p == 0 && v.r == 1) return {Art::Term, 1, v.c * lnb, 0, 0, false};
    if (v.q == 0 && v.p == 0) return {Art::Term, 1, s * inf, 0, 0, false};
    if (v.q == 0 && v.p == 1 && v.r == 0) return {Art::Term, 1, 0, v.c * lnb, 0, false};
    if (v.q == 0 && v.p < 1) return {Art::Term, 1, s * inf, 0, 0, false};
    return {Art::Term, 1, 0, s * inf, 0, false};
}

// ln of a positive Term: q t + p ln t + ..., by its leading part.
Verlauf LnVon(const Verlauf& v, double basis) {
    if (v.art == Art::Null) return Nur(Art::NDef);
    if (v.art != Art::Term) return Nur(v.art == Art::NDef ? Art::NDef : Art::Unbekannt);
    if (v.c < 0) return Nur(Art::NDef);
    if (!std::isfinite(v.p) || !std::isfinite(v.q)) return Nur(Art::Unbekannt);
    if (v.q != 0) return {Art::Term, v.q / basis, 1, 0, 0, false};
    if (v.p != 0) return {Art::Term, v.p / basis, 0, 0, 1, false};
    if (v.r != 0) return Nur(Art::Unbekannt); // ln ln t
    if (v.c == 1) return v.genau ? Nur(Art::Null) : Nur(Art::GegenNull);
    return Konstante(std::log(v.c) / basis, v.genau);
}

// f(u) for a growing u, by the function's row; also a vanishing term where
// the row's rule for small u is WieWachstum.
Verlauf Wachsend(const Funktionseintrag& fn, const Verlauf& u) {
    const Grenzregel& regel = fn.Grenze;
    switch (regel.Gross) {
    case Wachstum::Betrag: return {Art::Term, std::fabs(u.c), u.p, u.q, u.r, u.genau};
    case Wachstum::Vorzeichen: return Konstante(u.c > 0 ? 1.0 : -1.0, true);
    case Wachstum::Logarithmus: return LnVon(u, regel.LnBasis);
    case Wachstum::Wurzel:
        return u.c < 0 ? Nur(Art::NDef)
                       : Verlauf{Art::Term, std::sqrt(u.c), u.p / 2, u.q / 2, u.r / 2, u.genau};
    case Wachstum::Beschraenkt: return Nur(Art::Beschraenkt);
    case Wachstum::Polstellen: return Nur(Art::Unbestimmt);
    case Wachstum::Grenzwert: {
        // The evaluator's own limits (its arctan is std::atan, not PiHalbe),
        // so that f - m x of x*arctan(x) settles; what is left of the stored
        // pi/2 in arccot's limit 0 is rounding.
        const double w = fn.Auswertung(u.c > 0 ? inf : -inf);
        return std::fabs(w) < 1E-9 ? Nur(Art::GegenNull) : Konstante(w, false);
    }
    case Wachstum::Exponentiell: {
        if (u.c < 0 && fn.Paritaet == Funktionsparitaet::Keine) return Nur(Art::NDef);
        Verlauf e = ExpVon(u.c < 0 ? Negiert(u) : u, 1.0);
        e.c = fn.Paritaet == Funktionsparitaet::Ungerade && !(u.c > 0) ? -0.5 : 0.5;
        e.genau = false;
        return e;
    }
    case Wachstum::LnDoppelt: {
        if (u.c < 0 && fn.Paritaet == Funktionsparitaet::Keine) return Nur(Art::NDef);
        Verlauf l = LnVon({Art::Term, 2 * std::fabs(u.c), u.p, u.q, u.r, false}, 1.0);
        if (u.c < 0 && fn.Paritaet == Funktionsparitaet::Ungerade && l.art == Art::Term) l.c = -l.c;
        return l;
    }
    case Wachstum::Kehrwert: return Kehrwert(u);
    case Wachstum::Undefiniert: return Nur(Art::NDef);
    }
    return Nur(Art::Unbekannt);
}

Verlauf Funktionsverlauf(Funktionsart art, const Verlauf& u) {
    const Funktionseintrag& fn = Eintrag(art);
    if (u.art == Art::NDef) return u;
    if (u.art == Art::Unbekannt) return u;
    const bool term = u.art == Art::Term;
    const int o = term ? Ordnung(u) : 0;
    // Tending to a constant: the function's value there, as far as it is defined.
    if (term && o == 0) {
        const double w = fn.Auswertung(u.c);
        return Konstante(w, false);
    }
    if (term && o > 0) return Wachsend(fn, u);
    if (u.art == Art::Beschraenkt || u.art == Art::Unbestimmt) {
        switch (fn.Grenze.Schwankend) {
        case Schwankung::Unbekannt: return Nur(Art::Unbekannt);
        case Schwankung::Beschraenkt: return Nur(Art::Beschraenkt);
        case Schwankung::Stetig: return u.art == Art::Beschraenkt ? u : Nur(Art::Unbekannt);
        case Schwankung::Polstellen: return u.art == Art::Unbestimmt ? u : Nur(Art::Unbekannt);
        }
        return Nur(Art::Unbekannt);
    }
    // u is 0, tends to 0, or is a vanishing term.
    switch (fn.Grenze.Klein) {
    case Nullnaehe::WieWachstum:
        if (term) return Wachsend(fn, u);
        if (u.art == Art::Null) return Konstante(fn.Auswertung(0), true);
        return fn.Grenze.Schwankend == Schwankung::Stetig && fn.Auswertung(0) == 0 ? u
                                                                                  : Nur(Art::Unbekannt);
    case Nullnaehe::WieArgument: return u;
    case Nullnaehe::Kehrwert: return Kehrwert(u);
    case Nullnaehe::Wert: return Konstante(fn.Auswertung(0), u.art == Art::Null);
    case Nullnaehe::GerundeterWert: return Konstante(fn.Auswertung(0), false);
    case Nullnaehe::Undefiniert: return Nur(Art::NDef);
    }
    return Nur(Art::Unbekannt);
}

Verlauf Verlaufsform(const Knoten& t, double a, int seite) {
    if (!EnthaeltX(&t)) return Konstante(Auswerten(t, 0, a));
    switch (t.Art) {
    case X: return {Art::Term, static_cast<double>(seite), 1, 0, 0, true};
    case Plus: return Summe(Verlaufsform(*t.Links, a, seite), Verlaufsform(*t.Rechts, a, seite));
    case Minus:
        return Summe(Verlaufsform(*t.Links, a, seite), Negiert(Verlaufsform(*t.Rechts, a, seite)));
    case Mal: return Produkt(Verlaufsform(*t.Links, a, seite), Verlaufsform(*t.Rechts, a, seite));
    case Durch:
        return Quotient(Verlaufsform(*t.Links, a, seite), Verlaufsform(*t.Rechts, a, seite));
    case GanzHoch:
    case Hoch: {
        const Verlauf b = Verlaufsform(*t.Links, a, seite);
        if (!EnthaeltX(t.Rechts.get())) {
            const double k = Auswerten(*t.Rechts, 0, a);
            if (k == undefiniert) return Nur(Art::NDef);
            const bool ganz = k == std::trunc(k);
            if (t.Art == GanzHoch && k <= 0) return Konstante(1);
            if (b.art == Art::Term) {
                if (b.c < 0 && !ganz) return Nur(Art::NDef);
                const double betrag = std::pow(std::fabs(b.c), k);
                const bool ungerade = ganz && std::fmod(std::fabs(k), 2) == 1;
                return {Art::Term, b.c < 0 && ungerade ? -betrag : betrag, b.p * k, b.q * k,
                        b.r * k, b.genau};
            }
            if (b.art == Art::Null) return k == 0 ? Nur(Art::NDef) : b;
            if (b.art == Art::GegenNull && k > 0) return b;
            if (b.art == Art::Beschraenkt && ganz && k > 0) return b;
            return b.art == Art::NDef ? b : Nur(Art::Unbekannt);
        }
        if (!EnthaeltX(t.Links.get())) {
            const double basis = Auswerten(*t.Links, 0, a);
            if (basis == undefiniert || basis < 0) return Nur(Art::NDef);
            if (basis == 0) return Nur(Art::Null);
            return ExpVon(Verlaufsform(*t.Rechts, a, seite), std::log(basis));
        }
        return Nur(Art::Unbekannt);
    }
    case Funktion: return Funktionsverlauf(t.Code, Verlaufsform(*t.Links, a, seite));
    case Zahl:
    case A:
    case E:
    case Pi: break;
    }
    return Konstante(Auswerten(t, 0, a));
}

// ---- sampling, where the rules above give no answer -----------------------

constexpr int Proben = 120; // three a doubling, from r to about r * 1E12

double Probestelle(double r, int j) {
    return r * std::exp2(j / 3.0) * (1 + 0.0137 * (j % 3));
}

// The limit of values taken at growing |x|; nullopt when they neither settle
// nor grow steadily.
std::optional<Grenzverhalten> Folgengrenze(const std::vector<double>& v, bool abgeschnitten) {
    const int n = static_cast<int>(v.size());
    if (n < 12) return std::nullopt;
    const int drittel = n / 3;
    const double anfangMitte = v[n - 2 * drittel], anfangEnde = v[n - drittel], letzt = v[n - 1];
    double lo = letzt, hi = letzt;
    bool steigt = true, faellt = true;
    for (int j = n - drittel; j < n; ++j) {
        lo = std::min(lo, v[j]);
        hi = std::max(hi, v[j]);
        if (j > n - drittel) {
            steigt = steigt && v[j] >= v[j - 1];
            faellt = faellt && v[j] <= v[j - 1];
        }
    }
    const double zuwachsEnde = letzt - anfangEnde, zuwachsMitte = anfangEnde - anfangMitte;
    Grenzverhalten g;
    if (hi - lo <= 1E-9 * (1 + std::fabs(letzt))) {
        g.art = Grenzart::Wert;
        g.c = Rauschfrei(letzt);
        g.asymptote = Gerade{0, g.c};
        return g;
    }
    // Growth that does not slow down geometrically: powers, logarithms.
    if ((steigt && zuwachsEnde > 0 && zuwachsEnde >= 0.5 * zuwachsMitte && letzt > 0) ||
        (abgeschnitten && steigt && letzt > 1E15)) {
        g.art = Grenzart::PlusUnendlich;
        return g;
    }
    if ((faellt && zuwachsEnde < 0 && zuwachsEnde <= 0.5 * zuwachsMitte && letzt < 0) ||
        (abgeschnitten && faellt && letzt < -1E15)) {
        g.art = Grenzart::MinusUnendlich;
        return g;
    }
    if ((steigt || faellt) && std::fabs(zuwachsEnde) <= 0.5 * std::fabs(zuwachsMitte)) {
        // Settling: the rest of a geometric approach is about the last step.
        g.art = Grenzart::Wert;
        double c = letzt + zuwachsEnde * 0.1;
        // A falling sequence of positive values cannot end below 0, nor a
        // rising one of negative values above (sqrt(x+1)-sqrt(x)).
        if (faellt && letzt > 0) c = std::max(c, 0.0);
        if (steigt && letzt < 0) c = std::min(c, 0.0);
        g.c = Rauschfrei(c, 1);
        if (std::fabs(g.c) < 1E-6) g.c = 0;
        g.asymptote = Gerade{0, g.c};
        return g;
    }
    return std::nullopt;
}

// b of an oblique asymptote y = m x + b where f was found to grow like m x:
// g = f(x) - m x at doublings t, 2t, ... while g still has digits to spare
// (t |m| up to 1E6), each pair extrapolated as 2 g(2t) - g(t), which removes
// a rest like c/t; accepted when the last three estimates agree.
std::optional<double> Achsenabschnitt(const Knoten& f, double a, int seite, double r, double m) {
    std::vector<double> schaetzung, rest;
    for (double t = r; t * std::fabs(m) <= 1E6; t *= 2) {
        const double w = Auswerten(f, seite * t, a);
        if (w == undefiniert) break;
        const double g = w - m * seite * t;
        if (!rest.empty()) schaetzung.push_back(2 * g - rest.back());
        rest.push_back(g);
    }
    const std::size_t n = schaetzung.size();
    if (n < 3) return std::nullopt;
    double b = schaetzung[n - 1], spanne = 0;
    for (std::size_t j = n - 3; j < n; ++j)
        spanne = std::max(spanne, std::fabs(schaetzung[j] - b));
    // A rest that oscillates as it fades (x + sin(x)/x, x + cos(x)/x) defeats
    // the extrapolation: its estimates scatter about 0, or fail to agree while
    // f - m x itself has come within 1E-5 of 0. Then b is 0.
    if (spanne > 1E-6 * (1 + std::fabs(b))) {
        const bool verklungen = std::all_of(rest.end() - 3, rest.end(),
                                            [](double g) { return std::fabs(g) <= 1E-5; });
        if (verklungen) return 0.0;
        return std::nullopt;
    }
    if (std::fabs(b) <= 2 * spanne) return 0.0;
    return Rauschfrei(b, 1E3);
}

Grenzverhalten Abgetastet(const Knoten& f, double a, int seite, double r) {
    std::vector<double> v;
    int undefinierteDanach = 0, definierteDanach = 0;
    bool vorn = true;
    for (int j = 0; j < Proben; ++j) {
        const double w = Auswerten(f, seite * Probestelle(r, j), a);
        if (w == undefiniert) vorn = false;
        if (vorn)
            v.push_back(w);
        else if (w == undefiniert)
            ++undefinierteDanach;
        else
            ++definierteDanach;
    }
    Grenzverhalten g;
    if (v.empty() && definierteDanach == 0) {
        g.art = Grenzart::NichtDefiniert;
        return g;
    }
    if (definierteDanach > 0 && !v.empty() && static_cast<int>(v.size()) < Proben) {
        g.art = Grenzart::Unbestimmt;
        return g;
    }
    if (auto e = Folgengrenze(v, undefinierteDanach > 0)) return *e;
    // Far out a difference that cancels (sqrt(x^2+1)-x) is rounding noise. Up
    // to |x| = 1E4 it still settles: values at doublings, each pair
    // extrapolated as 2 f(2t) - f(t), the limit kept to the digits the last
    // three estimates agree on.
    if (definierteDanach == 0 && v.size() >= 12) {
        std::vector<double> schaetzung;
        double vorige = undefiniert;
        for (double t = r; t <= 1E4; t *= 2) {
            const double w = Auswerten(f, seite * t, a);
            if (w == undefiniert) return g;
            if (vorige != undefiniert) schaetzung.push_back(2 * w - vorige);
            vorige = w;
        }
        const std::size_t n = schaetzung.size();
        if (n >= 3) {
            double c = schaetzung[n - 1], spanne = 1E-12;
            for (std::size_t j = n - 3; j < n; ++j)
                spanne = std::max(spanne, std::fabs(schaetzung[j] - c));
            if (spanne <= 1E-5 * (1 + std::fabs(c))) {
                const double stufe = std::pow(10.0, std::ceil(std::log10(spanne)) + 1);
                g.art = Grenzart::Wert;
                g.c = Rauschfrei(std::round(c / stufe) * stufe + 0.0);
                g.asymptote = Gerade{0, g.c};
            }
        }
    }
    if (v.size() < 12 && definierteDanach == 0) g.art = Grenzart::NichtDefiniert;
    return g;
}


// ---- poles that recur towards infinity --------------------------------------

// The denominators of t (a quotient's, a negative power's base, the cosine of
// tan's argument, the sine of cot's), as functions of x.
void Nenner(const Knoten* t, double a, std::vector<std::function<double(double)>>& nenner) {
    if (!t || !EnthaeltX(t)) return;
    Nenner(t->Links.get(), a, nenner);
    Nenner(t->Rechts.get(), a, nenner);
    const Knoten* u = t->Links.get();
    switch (t->Art) {
    case Durch:
        if (EnthaeltX(t->Rechts.get())) {
            const Knoten* d = t->Rechts.get();
            nenner.push_back([d, a](double x) { return Auswerten(*d, x, a); });
        }
        break;
    case Hoch:
        if (EnthaeltX(u) && !EnthaeltX(t->Rechts.get()) && Auswerten(*t->Rechts, 0, a) < 0)
            nenner.push_back([u, a](double x) { return Auswerten(*u, x, a); });
        break;
    case Funktion:
        // Only the poles at the zeros of sin or cos recur however far out.
        for (const Randstelle& rand : Eintrag(t->Code).Raender) {
            if (rand.Art != Randart::NullstellenSin && rand.Art != Randart::NullstellenCos) continue;
            const bool cosinus = rand.Art == Randart::NullstellenCos;
            nenner.push_back([u, a, cosinus](double x) {
                const double w = Auswerten(*u, x, a);
                return w == undefiniert ? w : cosinus ? std::cos(w) : std::sin(w);
            });
        }
        break;
    case Zahl:
    case X:
    case A:
    case E:
    case Pi:
    case Plus:
    case Minus:
    case Mal:
    case GanzHoch: break;
    }
}

// f has poles however far out one looks (tan(x)-x, 1/sin(x)+x): a denominator
// changes sign again and again on two stretches far apart, and f grows beyond
// all bounds at such a zero. Then f has no limit.
bool PoleKehrenWieder(const Knoten& f, double a, int seite, double r) {
    std::vector<std::function<double(double)>> nenner;
    Nenner(&f, a, nenner);
    for (const auto& d : nenner) {
        bool ueberall = true;
        double pol = 0, nachbar = 0;
        for (double beginn : {64 * r, 4096 * r}) {
            int wechsel = 0;
            double xl = seite * beginn, wl = d(xl);
            const double schritt = 0.37 * std::max(1.0, beginn / 4096);
            for (int j = 1; j <= 256; ++j) {
                const double xr = seite * (beginn + j * schritt), wr = d(xr);
                if (wl != undefiniert && wr != undefiniert && wl != 0 && wr != 0 &&
                    (wl > 0) != (wr > 0) && ++wechsel == 1 && beginn == 64 * r) {
                    const bool links = wl > 0;
                    pol = analyse::Halbiere(xl, xr, [&](double x) {
                        const double w = d(x);
                        return w != undefiniert && w != 0 && (w > 0) == links;
                    });
                    nachbar = xl;
                }
                xl = xr;
                wl = wr;
            }
            ueberall = ueberall && wechsel >= 3;
        }
        if (!ueberall) continue;
        // Close enough that the pole's growth beats f's own size out there.
        const double nah = 1E-12 * std::fabs(pol);
        const double l = Auswerten(f, pol - nah, a), rr = Auswerten(f, pol + nah, a);
        const double fern = Auswerten(f, nachbar, a);
        if (fern == undefiniert) continue;
        const auto gross = [&](double w) { return w != undefiniert && std::fabs(w) > 100 * (1 + std::fabs(fern)); };
        if (gross(l) || gross(rr)) return true;
    }
    return false;
}

} // namespace

double Rauschfrei(double v, double skala) {
    if (!std::isfinite(v)) return v;
    if (std::fabs(v) < 1E-9 * skala) return 0;
    if (v == 0) return 0;
    // A short decimal (up to 8 significant digits) within 1E-9 of v, relative,
    // is what v stands for; other values keep all their digits.
    for (int stellen = 1; stellen <= 8; ++stellen) {
        const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        const int k = stellen - 1 - e; // decimals
        const double r = k > 0 ? std::round(v * std::pow(10.0, k)) / std::pow(10.0, k)
                               : std::round(v / std::pow(10.0, -k)) * std::pow(10.0, -k);
        if (std::fabs(r - v) <= 1E-9 * std::fabs(v)) return r;
    }
    return v;
}

Grenzverhalten VerhaltenImUnendlichen(const Knoten& f, double a, int seite, double r) {
    if (auto b = Bruch(f, a)) return BruchImUnendlichen(*b, seite);
    r = std::max(1.0, std::fabs(r));
    if (PoleKehrenWieder(f, a, seite, r)) return {};
    const Verlauf v = Verlaufsform(f, a, seite);
    Grenzverhalten g;
    switch (v.art) {
    case Art::Null:
    case Art::GegenNull:
        g.art = Grenzart::Wert;
        g.asymptote = Gerade{0, 0};
        return g;
    case Art::Beschraenkt:
    case Art::Unbestimmt: g.art = Grenzart::Unbestimmt; return g;
    case Art::NDef: g.art = Grenzart::NichtDefiniert; return g;
    case Art::Unbekannt: return Abgetastet(f, a, seite, r);
    case Art::Term: break;
    }
    const int o = Ordnung(v);
    if (o < 0) {
        g.art = Grenzart::Wert;
        g.asymptote = Gerade{0, 0};
    } else if (o == 0) {
        g.art = Grenzart::Wert;
        g.c = Rauschfrei(v.c);
        g.asymptote = Gerade{0, g.c};
    } else {
        g.art = v.c > 0 ? Grenzart::PlusUnendlich : Grenzart::MinusUnendlich;
        // Growth like m x: the line is y = m x + b when f - m x settles.
        if (v.q == 0 && v.p == 1 && v.r == 0 && v.genau) {
            const double m = Rauschfrei(v.c * seite);
            if (auto b = Achsenabschnitt(f, a, seite, r, m)) g.asymptote = Gerade{m, *b};
        }
    }
    return g;
}

} // namespace kurvilo
