#include "luecken.h"

#include "analyse/halbieren.h"
#include "term/auswerten.h"
#include "term/rauschen.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kurvilo {
namespace {

using enum Knotenart;
using analyse::Halbiere;

// ---- zeros of a subterm, for the candidates of gaps and poles ---------------

// A subterm whose zeros (of g - c, or of sin/cos of g) may make f undefined.
struct Ziel {
    const Knoten* g;
    double c;
    Randart art; // Wert: the zeros of g - c; or those of sin(g) / cos(g)
    bool nenner; // a denominator: f is undefined at its zeros
};

void SammleZiele(const Knoten* t, double a, std::vector<Ziel>& ziele) {
    if (!t) return;
    SammleZiele(t->Links.get(), a, ziele);
    SammleZiele(t->Rechts.get(), a, ziele);
    if (!EnthaeltX(t->Links.get()) && !EnthaeltX(t->Rechts.get())) return;
    switch (t->Art) {
    case Durch:
        if (EnthaeltX(t->Rechts.get())) ziele.push_back({t->Rechts.get(), 0, Randart::Wert, true});
        break;
    case Hoch:
        // 0^p is 0 for every p but 0, so x^(-1) keeps a pole at 0 in its values
        // around it; a base below 0 is undefined for a broken exponent.
        if (EnthaeltX(t->Links.get())) {
            const bool positiv = !EnthaeltX(t->Rechts.get()) && Auswerten(*t->Rechts, 0, a) > 0;
            if (!positiv) ziele.push_back({t->Links.get(), 0, Randart::Wert, true});
        }
        break;
    case Funktion: {
        for (const Randstelle& r : Eintrag(t->Code).Raender)
            if (r.Art != Randart::Keine) ziele.push_back({t->Links.get(), r.Wert, r.Art, r.Pol});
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
    switch (z.art) {
    case Randart::NullstellenSin: return std::sin(w);
    case Randart::NullstellenCos: return std::cos(w);
    case Randart::Wert:
    case Randart::Keine: break;
    }
    return w - z.c;
}

// The grid of the scans: the search's step, and at least 64 intervals.
struct Raster {
    double von, bis;
    int n;
    double Stelle(int i) const { return i == n ? bis : von + (bis - von) * i / n; }
};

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
Seite SeiteAus(const Knoten& f, double a, double x0, int s, double breite, bool ohneRauschen) {
    std::vector<double> v;
    bool abgerissen = false, spaeterDefiniert = false;
    for (int k = 3; k <= 9; ++k) {
        const double x = x0 + s * breite * std::pow(10.0, -k);
        const double w = Auswerten(f, x, a);
        if (w == undefiniert)
            abgerissen = true;
        else if (abgerissen)
            spaeterDefiniert = true;
        else if (ohneRauschen && Rundungsgroesse(f, x, a) * std::numeric_limits<double>::epsilon() >
                                     1E-6 * std::fabs(w))
            break;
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

// Where the values settle on nothing, closer in the parts of f may cancel to
// noise ((1-cos(x))/x^2 at 0): the values before that decide.
Seite SeiteVon(const Knoten& f, double a, double x0, int s, double breite) {
    const Seite e = SeiteAus(f, a, x0, s, breite, false);
    if (e.art != Seite::Unklar) return e;
    const Seite ohne = SeiteAus(f, a, x0, s, breite, true);
    return ohne.art == Seite::Grenze ? ohne : e;
}

struct Kandidat {
    double x;
    bool nenner;
    bool genau = false; // the denominator vanishes there to rounding, not only nearly
};

} // namespace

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
        // Where f only exceeds the evaluator's range (e^(x^2) beyond 7.55), it is
        // defined: values near the undefined value on every side that has one.
        const auto jenseits = [&](double l, double r) {
            const auto randwert = [&](double x) {
                const double w = Auswerten(f, x, a);
                return w != undefiniert && std::fabs(w) > 1E20;
            };
            const bool links = i == 0, rechts = j == raster.n;
            return !(links && rechts) && (links || randwert(l - 1E-9 * breite)) &&
                   (rechts || randwert(r + 1E-9 * breite));
        };
        if (j == i && !breit) {
            kandidaten.push_back({raster.Stelle(i), false});
        } else if (j == i) {
            if (!jenseits(l1, r1)) d.intervalle.push_back({l1, r1});
        } else {
            const double l = i == 0 ? von : grenze(i - 1);
            const double r = j == raster.n ? bis : grenze(j);
            if (!jenseits(l, r)) d.intervalle.push_back({l, r});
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

} // namespace kurvilo
