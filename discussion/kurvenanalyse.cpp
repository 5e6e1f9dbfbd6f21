#include "kurvenanalyse.h"

#include "discussion/suche.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kurvilo {
namespace {

using enum Knotenart;

// ---- symmetry ---------------------------------------------------------------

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
        switch (t.Code) {
        case 'A': // abs
        case 'F': // cos
        case 'N': // cosh
            return Paritaet::Gerade;
        case 'E': // sin, tan, cot, arcsin, arctan, sinh, tanh, coth, arcsinh, arctanh, arccoth, sign
        case 'G':
        case 'H':
        case 'I':
        case 'K':
        case 'M':
        case 'O':
        case 'P':
        case 'Q':
        case 'S':
        case 'T':
        case 'V': return Paritaet::Ungerade;
        default: return Paritaet::Offen; // ln, sqrt, arccos, arccot, arccosh and the like
        }
    }
    case Zahl:
    case A:
    case E:
    case Pi: break;
    }
    return Paritaet::Offen;
}

// ---- zeros of a subterm, for the candidates of gaps and poles ---------------

// A subterm whose zeros (of g - c, or of sin/cos of g) may make f undefined.
struct Ziel {
    const Knoten* g;
    double c;
    char huelle; // 0, or 'E'/'F': the zeros of sin(g) / cos(g)
    bool nenner; // a denominator: f is undefined at its zeros
};

void SammleZiele(const Knoten* t, double a, std::vector<Ziel>& ziele) {
    if (!t) return;
    SammleZiele(t->Links.get(), a, ziele);
    SammleZiele(t->Rechts.get(), a, ziele);
    if (!EnthaeltX(t->Links.get()) && !EnthaeltX(t->Rechts.get())) return;
    switch (t->Art) {
    case Durch:
        if (EnthaeltX(t->Rechts.get())) ziele.push_back({t->Rechts.get(), 0, 0, true});
        break;
    case Hoch:
        // 0^p is 0 for every p but 0, so x^(-1) keeps a pole at 0 in its values
        // around it; a base below 0 is undefined for a broken exponent.
        if (EnthaeltX(t->Links.get())) {
            const bool positiv = !EnthaeltX(t->Rechts.get()) && Auswerten(*t->Rechts, 0, a) > 0;
            if (!positiv) ziele.push_back({t->Links.get(), 0, 0, true});
        }
        break;
    case Funktion: {
        const Knoten* g = t->Links.get();
        switch (t->Code) {
        case 'B':
        case 'C':
        case 'D':
        case 'U':
        case 'P': ziele.push_back({g, 0, 0, t->Code == 'P'}); break;
        case 'I':
        case 'J':
        case 'S':
        case 'T':
            ziele.push_back({g, 1, 0, t->Code == 'S' || t->Code == 'T'});
            ziele.push_back({g, -1, 0, t->Code == 'S' || t->Code == 'T'});
            break;
        case 'R': ziele.push_back({g, 1, 0, false}); break;
        case 'G': ziele.push_back({g, 0, 'F', true}); break;
        case 'H': ziele.push_back({g, 0, 'E', true}); break;
        default: break;
        }
        break;
    }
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

double Zielwert(const Ziel& z, double x, double a) {
    const double w = Auswerten(*z.g, x, a);
    if (w == undefiniert) return undefiniert;
    if (z.huelle == 'E') return std::sin(w);
    if (z.huelle == 'F') return std::cos(w);
    return w - z.c;
}

// The grid of the scans: the search's step, and at least 64 intervals.
struct Raster {
    double von, bis;
    int n;
    double Stelle(int i) const { return i == n ? bis : von + (bis - von) * i / n; }
};

// Where w changes from one side's kind to the other's between l and r.
template <class Eigenschaft> double Halbiere(double l, double r, Eigenschaft linksArtig) {
    for (int i = 0; i < 80 && l != r; ++i) {
        const double m = l + (r - l) / 2;
        if (m == l || m == r) break;
        if (linksArtig(m))
            l = m;
        else
            r = m;
    }
    return l + (r - l) / 2;
}

struct Nullstelle {
    double x;
    bool genau;
};

void NullstellenVon(const Ziel& z, const Raster& raster, double a, std::vector<Nullstelle>& stellen) {
    std::vector<double> w(raster.n + 1);
    double groesste = 0;
    for (int i = 0; i <= raster.n; ++i) {
        w[i] = Zielwert(z, raster.Stelle(i), a);
        if (w[i] != undefiniert) groesste = std::max(groesste, std::fabs(w[i]));
    }
    const double klein = 1E-9 * (groesste + 1);
    const auto genau = [&](double v) { return v == undefiniert || std::fabs(v) <= 1E-13 * (groesste + 1); };
    const auto wert = [&](double x) { return Zielwert(z, x, a); };
    for (int i = 0; i <= raster.n; ++i) {
        if (w[i] == undefiniert) continue;
        if (w[i] == 0) {
            stellen.push_back({raster.Stelle(i), true});
            continue;
        }
        if (i < raster.n && w[i + 1] != undefiniert && w[i + 1] != 0 && (w[i] > 0) != (w[i + 1] > 0)) {
            const bool links = w[i] > 0;
            const double x = Halbiere(raster.Stelle(i), raster.Stelle(i + 1), [&](double t) {
                const double v = wert(t);
                return v != undefiniert && (v > 0) == links;
            });
            const double v = wert(x);
            // A jump changes sign as well; only a small value there is a zero.
            if (v == undefiniert || std::fabs(v) <= klein) stellen.push_back({x, genau(v)});
        }
        // A zero the values only touch (x^2): a minimum of |w| between the neighbours.
        if (i > 0 && i < raster.n && w[i - 1] != undefiniert && w[i + 1] != undefiniert &&
            (w[i - 1] > 0) == (w[i] > 0) && (w[i + 1] > 0) == (w[i] > 0) &&
            std::fabs(w[i]) <= std::fabs(w[i - 1]) && std::fabs(w[i]) <= std::fabs(w[i + 1])) {
            double l = raster.Stelle(i - 1), r = raster.Stelle(i + 1);
            const auto betrag = [&](double t) {
                const double v = wert(t);
                return v == undefiniert ? undefiniert : std::fabs(v);
            };
            for (int k = 0; k < 80; ++k) {
                const double m1 = l + (r - l) * 0.381966, m2 = r - (r - l) * 0.381966;
                if (betrag(m1) <= betrag(m2))
                    r = m2;
                else
                    l = m1;
            }
            const double x = l + (r - l) / 2;
            const double b = betrag(x);
            if (b <= klein) stellen.push_back({x, genau(b)});
        }
    }
}

// ---- one side of a candidate point -------------------------------------------

struct Seite {
    enum Art { Pol, Grenze, NDef, Unklar } art = Unklar;
    double wert = 0; // the limit, or the sign of a pole
};

// A side that turns undefined within a decade of distances after one or two
// values (e^(1/x) at 0, where the evaluator's guard against overflow begins
// at 1/56): the distances between the last value and the start of the guard
// decide; values that keep growing in size with one sign up to there make a
// pole.
bool IstUeberlaufpol(const Knoten& f, double a, double x0, int s, double undefiniertBei,
                     double definiert, double zuletzt) {
    const auto wert = [&](double d) { return Auswerten(f, x0 + s * d, a); };
    const double beginn = Halbiere(undefiniertBei, definiert,
                                   [&](double d) { return wert(d) == undefiniert; });
    double vorher = zuletzt;
    for (int j = 1; j <= 4; ++j) {
        const double w = wert(beginn + (definiert - beginn) * std::ldexp(1.0, -j));
        if (w == undefiniert || (w > 0) != (zuletzt > 0) || w == 0 ||
            !(std::fabs(w) > std::fabs(vorher)))
            return false;
        vorher = w;
    }
    return std::fabs(vorher) > 1E8;
}

// Values at distances of 1E-3 .. 1E-9 of the window's width: a pole grows
// without slowing down (ln grows by the same step each time), a limit is
// approached with steps that shrink.
Seite SeiteVon(const Knoten& f, double a, double x0, int s, double breite) {
    std::vector<double> v;
    bool abgerissen = false, spaeterDefiniert = false;
    for (int k = 3; k <= 9; ++k) {
        const double w = Auswerten(f, x0 + s * breite * std::pow(10.0, -k), a);
        if (w == undefiniert)
            abgerissen = true;
        else if (abgerissen)
            spaeterDefiniert = true;
        else
            v.push_back(w);
    }
    Seite e;
    const std::size_t m = v.size();
    if (abgerissen && !spaeterDefiniert && (m == 1 || m == 2)) {
        const double d = breite * std::pow(10.0, -2.0 - double(m));
        if (IstUeberlaufpol(f, a, x0, s, d / 10, d, v.back())) {
            e.art = Seite::Pol;
            e.wert = v.back() > 0 ? 1 : -1;
            return e;
        }
    }
    if (m == 0 && !spaeterDefiniert) {
        // Undefined from the first distance on: the guard may cover more than
        // a thousandth of the window (x e^(2/x) up to 1/28). Within a grid step
        // further out, the values decide as above.
        for (double d = 2E-3 * breite; d <= breite / 64; d *= 2) {
            const double w = Auswerten(f, x0 + s * d, a);
            if (w == undefiniert) continue;
            if (IstUeberlaufpol(f, a, x0, s, d / 2, d, w)) {
                e.art = Seite::Pol;
                e.wert = w > 0 ? 1 : -1;
                return e;
            }
            break;
        }
    }
    if (m == 0) {
        e.art = spaeterDefiniert ? Seite::Unklar : Seite::NDef;
        return e;
    }
    // Far from x0 another branch may show (tan): only the nearest four count.
    const std::size_t nah = m > 4 ? m - 4 : 0;
    const bool gleichesVorzeichen = std::all_of(v.begin() + nah, v.end(), [&](double w) {
        return (w > 0) == (v.back() > 0) && w != 0;
    });
    bool betragWaechst = true;
    for (std::size_t j = nah + 1; j < m; ++j)
        betragWaechst = betragWaechst && std::fabs(v[j]) > std::fabs(v[j - 1]);
    if (m < 7) {
        // Undefined close to x0 after growing values: the guard against overflow.
        if (!spaeterDefiniert && m >= 2 && gleichesVorzeichen && betragWaechst &&
            std::fabs(v.back()) > 1E8) {
            e.art = Seite::Pol;
            e.wert = v.back() > 0 ? 1 : -1;
            return e;
        }
        if (m < 3) {
            e.art = spaeterDefiniert ? Seite::Unklar : Seite::NDef;
            return e;
        }
    }
    const double d1 = v[m - 1] - v[m - 2], d0 = v[m - 2] - v[m - 3];
    if (std::fabs(d1) <= 1E-9 * (1 + std::fabs(v[m - 1])) || std::fabs(d1) <= 0.5 * std::fabs(d0)) {
        e.art = Seite::Grenze;
        // Steps shrinking by ten: the rest is about a ninth of the last one.
        e.wert = v[m - 1] + d1 / 9;
        return e;
    }
    bool letzteWachsen = m >= 4 && gleichesVorzeichen;
    for (std::size_t j = m - 3; letzteWachsen && j < m; ++j)
        letzteWachsen = std::fabs(v[j]) > std::fabs(v[j - 1]);
    if (letzteWachsen) {
        e.art = Seite::Pol;
        e.wert = v.back() > 0 ? 1 : -1;
    }
    return e;
}

struct Kandidat {
    double x;
    bool nenner;
    bool genau = false; // the denominator vanishes there to rounding, not only nearly
};

std::string Stelle(double x, double dx) {
    return ZahlText(RundeAufSchritt(x, dx));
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

Definitionsluecken FindeLuecken(const Knoten& f, const Koordinaten& k, int p, double a) {
    Definitionsluecken d;
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    const double breite = bis - von;
    if (!(breite > 0) || !std::isfinite(breite)) return d;
    const Raster raster{von, bis, std::max(64, 1024 / std::max(1, p))};

    std::vector<Kandidat> kandidaten;
    std::vector<Ziel> ziele;
    SammleZiele(&f, a, ziele);
    for (const Ziel& z : ziele) {
        std::vector<Nullstelle> stellen;
        NullstellenVon(z, raster, a, stellen);
        for (const Nullstelle& n : stellen)
            kandidaten.push_back({n.x, z.nenner, z.nenner && n.genau});
    }

    // The scan of f: where it turns undefined, and the runs where it stays so.
    std::vector<char> definiert(raster.n + 1);
    for (int i = 0; i <= raster.n; ++i)
        definiert[i] = Auswerten(f, raster.Stelle(i), a) != undefiniert;
    const auto istDefiniert = [&](double x) { return Auswerten(f, x, a) != undefiniert; };
    const auto grenze = [&](int i) {
        const bool links = definiert[i];
        return Halbiere(raster.Stelle(i), raster.Stelle(i + 1),
                        [&](double t) { return istDefiniert(t) == links; });
    };
    for (int i = 0; i <= raster.n;) {
        if (definiert[i]) {
            if (i < raster.n && !definiert[i + 1]) kandidaten.push_back({grenze(i), false});
            ++i;
            continue;
        }
        int j = i;
        while (j < raster.n && !definiert[j + 1])
            ++j;
        // A run between two grid neighbours may still be wider than the
        // report can show as a point (sqrt(x^2-0.0001)); the overflow guard's
        // run beside a pole, where f is huge outside, stays a point.
        const auto riesig = [&](double x) {
            const double w = Auswerten(f, x, a);
            return w != undefiniert && std::fabs(w) > 1E8;
        };
        const double l1 = j > i ? 0 : i == 0 ? von : grenze(i - 1);
        const double r1 = j > i ? 0 : i == raster.n ? bis : grenze(i);
        const bool breit = j == i && r1 - l1 > breite / 2048 && !riesig(l1 - 1E-9 * breite) &&
                           !riesig(r1 + 1E-9 * breite);
        if (j == i && !breit) {
            kandidaten.push_back({raster.Stelle(i), false});
        } else if (j == i) {
            d.intervalle.push_back({l1, r1});
        } else {
            const double l = i == 0 ? von : grenze(i - 1);
            const double r = j == raster.n ? bis : grenze(j);
            d.intervalle.push_back({l, r});
        }
        if (j < raster.n) kandidaten.push_back({grenze(j), false});
        i = j + 1;
    }

    std::sort(kandidaten.begin(), kandidaten.end(),
              [](const Kandidat& u, const Kandidat& v) { return u.x < v.x; });
    const double nah = 1E-7 * breite;
    // Closer than half the x resolution the report cannot tell points apart;
    // a pole's guard against overflow adds the ends of a tiny undefined run
    // around it. A denominator's zero stands for the group.
    const double zusammen = breite / 2048;
    for (std::size_t n = 0; n < kandidaten.size(); ++n) {
        Kandidat kd = kandidaten[n];
        while (n + 1 < kandidaten.size() && kandidaten[n + 1].x - kandidaten[n].x <= zusammen) {
            ++n;
            const Kandidat& k2 = kandidaten[n];
            if (k2.nenner && !kd.nenner) kd = k2;
            kd.genau = kd.genau || k2.genau;
        }
        if (kd.x < von - nah || kd.x > bis + nah) continue;
        const bool innen = std::any_of(d.intervalle.begin(), d.intervalle.end(), [&](const Luecke& l) {
            return kd.x > l.von + nah && kd.x < l.bis - nah;
        });
        if (innen) continue;
        const Seite links = SeiteVon(f, a, kd.x, -1, breite);
        const Seite rechts = SeiteVon(f, a, kd.x, 1, breite);
        Sonderstelle st{Stellenart::Luecke, kd.x};
        const bool polL = links.art == Seite::Pol, polR = rechts.art == Seite::Pol;
        if (polL && polR) {
            st.art = links.wert != rechts.wert ? Stellenart::PolMitVZW : Stellenart::PolOhneVZW;
        } else if (polL || polR) {
            st.art = Stellenart::PolEinseitig;
        } else if (links.art == Seite::Grenze && rechts.art == Seite::Grenze) {
            const double c = (links.wert + rechts.wert) / 2;
            if (std::fabs(links.wert - rechts.wert) > 1E-6 * (1 + std::fabs(c)))
                st.art = Stellenart::Unstetig; // a jump
            // Where f is defined and continuous, the point is none of the above;
            // a denominator's zero may lie between two doubles, where f has a value.
            // A denominator that only comes close to 0 (x^2 + 1E-10) makes no gap.
            if (!kd.genau && istDefiniert(kd.x)) continue;
            st.c = c;
        } else if (links.art == Seite::NDef || rechts.art == Seite::NDef) {
            continue; // the end of an interval where f is undefined
        } else {
            // Defined around x but not at it, with no limit there (sin(1/x)).
            if (istDefiniert(kd.x)) continue;
            st.art = Stellenart::Unstetig;
        }
        d.stellen.push_back(st);
    }
    return d;
}

std::vector<Abschnitt> Vorzeichenabschnitte(const Knoten& g, double a, double xmin, double xmax,
                                            const std::vector<double>& trennstellen,
                                            const std::vector<Luecke>& ohne, double unschaerfe) {
    std::vector<Abschnitt> ergebnis;
    if (!(xmax > xmin)) return ergebnis;
    const double nah = 1E-9 * (xmax - xmin);
    std::vector<double> grenzen{xmin, xmax};
    for (double t : trennstellen)
        if (t > xmin + nah && t < xmax - nah) grenzen.push_back(t);
    for (const Luecke& l : ohne) {
        if (l.von > xmin + nah && l.von < xmax - nah) grenzen.push_back(l.von);
        if (l.bis > xmin + nah && l.bis < xmax - nah) grenzen.push_back(l.bis);
    }
    std::sort(grenzen.begin(), grenzen.end());

    const auto vorzeichen = [&](double x) {
        const double w = Auswerten(g, x, a);
        return w == undefiniert ? 2 : w > 0 ? 1 : w < 0 ? -1 : 0;
    };
    const auto art = [](int vz) {
        return vz > 0 ? Verlaufsart::Steigend : vz < 0 ? Verlaufsart::Fallend : Verlaufsart::Konstant;
    };
    for (std::size_t n = 0; n + 1 < grenzen.size(); ++n) {
        const double l = grenzen[n], r = grenzen[n + 1];
        if (r - l <= nah) continue;
        const double mitte = l + (r - l) / 2;
        const bool ausgelassen = std::any_of(ohne.begin(), ohne.end(), [&](const Luecke& u) {
            return mitte > u.von && mitte < u.bis;
        });
        if (ausgelassen) continue;
        // Several points, so that a saddle (g = 0 at one point) does not decide,
        // and some close to the ends, where a change the search missed hides.
        std::vector<double> proben;
        constexpr int K = 5;
        for (int j = 0; j < K; ++j)
            proben.push_back(l + (r - l) * (j + 0.5) / K);
        for (int j = 1; j <= 3; ++j) {
            const double d = (r - l) * std::pow(8.0, -j - 1);
            if (d < unschaerfe) break;
            proben.push_back(l + d);
            proben.push_back(r - d);
        }
        int positiv = 0, negativ = 0, null = 0;
        for (double x : proben) {
            const int vz = vorzeichen(x);
            positiv += vz == 1;
            negativ += vz == -1;
            null += vz == 0;
        }
        if (positiv + negativ + null == 0) continue;
        if (positiv == 0 || negativ == 0) {
            ergebnis.push_back({art(positiv > 0 ? 1 : negativ > 0 ? -1 : 0), l, r});
            continue;
        }
        // A change of sign the search did not list: split where the samples change.
        constexpr int M = 64;
        for (int j = 0; j <= M; ++j)
            proben.push_back(l + (r - l) * (j + 0.5) / (M + 1));
        std::sort(proben.begin(), proben.end());
        double start = l;
        int bisher = 0;
        double xb = l;
        for (double x : proben) {
            const int vz = vorzeichen(x);
            if (vz != 1 && vz != -1) continue;
            if (bisher != 0 && vz != bisher) {
                const int alt = bisher;
                const double t =
                    Halbiere(xb, x, [&](double u) { return vorzeichen(u) == alt; });
                ergebnis.push_back({art(alt), start, t});
                start = t;
            }
            bisher = vz;
            xb = x;
        }
        ergebnis.push_back({art(bisher), start, r});
    }
    return ergebnis;
}

std::vector<Geschriebene> StellenAusZeile(const std::string& zeile) {
    std::vector<Geschriebene> stellen;
    for (std::size_t auf = zeile.find('('); auf != std::string::npos; auf = zeile.find('(', auf + 1)) {
        const std::size_t strich = zeile.find('|', auf);
        if (strich == std::string::npos) break;
        const std::string text = zeile.substr(auf + 1, strich - auf - 1);
        const Zahlgelesen z = LiesZahl(text);
        if (z.ok) stellen.push_back({z.wert, text});
    }
    return stellen;
}

namespace {

struct Teile {
    Definitionsluecken luecken;
    std::array<Grenzverhalten, 2> unendlich; // -infinity, +infinity
};

Teile Bestimme(const Knoten& f, const Koordinaten& k, int p, double a) {
    Teile t;
    t.luecken = FindeLuecken(f, k, p, a);
    const double r = std::max(std::fabs(k.xlinks), std::fabs(k.xrechts));
    t.unendlich[0] = VerhaltenImUnendlichen(f, a, -1, r);
    t.unendlich[1] = VerhaltenImUnendlichen(f, a, 1, r);
    return t;
}

Asymptoten AsymptotenAus(const Teile& t) {
    Asymptoten as;
    for (const Sonderstelle& s : t.luecken.stellen)
        if (s.art != Stellenart::Luecke && s.art != Stellenart::Unstetig) as.senkrecht.push_back(s.x);
    as.links = t.unendlich[0].asymptote;
    as.rechts = t.unendlich[1].asymptote;
    return as;
}

std::string Grenztext(const Grenzverhalten& g) {
    switch (g.art) {
    case Grenzart::PlusUnendlich: return "f(x) -> +unendlich";
    case Grenzart::MinusUnendlich: return "f(x) -> -unendlich";
    case Grenzart::Wert: return "f(x) -> " + ZahlText(g.c);
    case Grenzart::Unbestimmt: return "f(x) unbestimmt";
    case Grenzart::NichtDefiniert: return "f(x) n.def.";
    }
    return "f(x) unbestimmt";
}

std::string Geradentext(const Gerade& g) {
    if (g.m == 0) return "y=" + ZahlText(g.b);
    std::string t = "y=";
    if (g.m == -1)
        t += "-";
    else if (g.m != 1)
        t += ZahlText(g.m) + "*";
    t += "x";
    if (g.b > 0) t += "+" + ZahlText(g.b);
    if (g.b < 0) t += ZahlText(g.b);
    return t;
}

} // namespace

Asymptoten FindeAsymptoten(const Knoten& f, const Koordinaten& k, int p, double a) {
    return AsymptotenAus(Bestimme(f, k, p, a));
}

Kurvenanalyse AnalysiereKurve(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                              const std::string& extrema, const std::string& wendestellen) {
    Kurvenanalyse e;
    for (std::string& z : e.zeilen)
        z = " ";
    if (!daten.f) return e;
    const Knoten& f = *daten.f;
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    const double dx = (k.xrechts - k.xlinks) / 1024, dy = (k.yoben - k.yunten) / 1024;
    if (!(dx != 0 && dy != 0 && std::isfinite(dx) && std::isfinite(dy))) return e;
    std::array<bool, 7> voll{};
    const auto neu = [&](int zeile, const std::string& eintrag) {
        if (!voll[zeile]) voll[zeile] = Hinzufuegen(e.zeilen[zeile], eintrag + " ", true);
    };
    // The window's own ends are written as the heading writes them. Neighbouring
    // pieces share their ends, and writing a number costs more than finding it.
    std::map<double, std::string> geschrieben;
    const auto ende = [&](double x) -> const std::string& {
        auto [it, neu] = geschrieben.try_emplace(x);
        if (neu) it->second = x == von ? ZahlText(von) : x == bis ? ZahlText(bis) : Stelle(x, dx);
        return it->second;
    };

    switch (BestimmeSymmetrie(f, k, a)) {
    case Symmetrie::Achse: neu(0, "achsensymmetrisch zur y-Achse"); break;
    case Symmetrie::Punkt: neu(0, "punktsymmetrisch zum Ursprung"); break;
    case Symmetrie::Keine: neu(0, "keine Symmetrie zur y-Achse oder zum Ursprung"); break;
    }

    const double y0 = Auswerten(f, 0, a);
    neu(1, y0 == undefiniert ? "keiner: f(0) n.def." : "Sy(0|" + ZahlText(RundeAufSchritt(y0, dy)) + ")");

    const Teile t = Bestimme(f, k, p, a);
    struct Eintrag {
        double schluessel;
        std::string text;
    };
    std::vector<Eintrag> luecken;
    std::vector<double> trenn;
    for (const Sonderstelle& s : t.luecken.stellen) {
        trenn.push_back(s.x);
        const std::string x = Stelle(s.x, dx);
        switch (s.art) {
        case Stellenart::PolMitVZW: luecken.push_back({s.x, "Pol(" + x + "|VZW)"}); break;
        case Stellenart::PolOhneVZW: luecken.push_back({s.x, "Pol(" + x + "|ohne VZW)"}); break;
        case Stellenart::PolEinseitig: luecken.push_back({s.x, "Pol(" + x + "|einseitig)"}); break;
        case Stellenart::Unstetig: luecken.push_back({s.x, "n.def.(" + x + ";" + x + ")"}); break;
        case Stellenart::Luecke:
            luecken.push_back({s.x, "L\xFC" "cke(" + x + "|" + ZahlText(RundeAufSchritt(s.c, dy)) + ")"});
            break;
        }
    }
    for (const Luecke& l : t.luecken.intervalle)
        luecken.push_back({(l.von + l.bis) / 2, "n.def.(" + ende(l.von) + ";" + ende(l.bis) + ")"});
    std::stable_sort(luecken.begin(), luecken.end(),
                     [](const Eintrag& u, const Eintrag& v) { return u.schluessel < v.schluessel; });
    for (const Eintrag& l : luecken)
        neu(2, l.text);

    neu(3, Grenztext(t.unendlich[0]) + " ; " + Grenztext(t.unendlich[1]));

    const Asymptoten as = AsymptotenAus(t);
    for (double x : as.senkrecht)
        neu(4, "x=" + Stelle(x, dx));
    if (as.links) neu(4, Geradentext(*as.links));
    if (as.rechts && !(as.links && *as.links == *as.rechts)) neu(4, Geradentext(*as.rechts));

    const std::string ohneAbleitung = "n.def. (Ableitung zu umfangreich)";
    const std::array<const Knoten*, 2> ableitungen{daten.f1.get(), daten.f2.get()};
    const std::array<const std::string*, 2> punkte{&extrema, &wendestellen};
    for (int i = 0; i < 2; ++i) {
        const int zeile = 5 + i;
        if (!ableitungen[i]) {
            neu(zeile, ohneAbleitung);
            continue;
        }
        std::vector<double> stellen = trenn;
        // The search wrote its points already: they keep the text it gave them.
        for (const Geschriebene& g : StellenAusZeile(*punkte[i])) {
            stellen.push_back(g.x);
            geschrieben.try_emplace(g.x, g.text);
        }
        for (const Abschnitt& s :
             Vorzeichenabschnitte(*ableitungen[i], a, von, bis, stellen, t.luecken.intervalle,
                                  std::fabs(dx))) {
            if (ende(s.von) == ende(s.bis)) continue;
            const char* name = i == 0 ? (s.art == Verlaufsart::Steigend  ? "steigend"
                                         : s.art == Verlaufsart::Fallend ? "fallend"
                                                                          : "konstant")
                                      : (s.art == Verlaufsart::Steigend  ? "links"
                                         : s.art == Verlaufsart::Fallend ? "rechts"
                                                                          : "keine");
            neu(zeile, std::string(name) + "(" + ende(s.von) + ";" + ende(s.bis) + ")");
        }
    }
    return e;
}

} // namespace kurvilo
