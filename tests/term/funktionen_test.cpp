// Each row of the function table against its own evaluator: the derivative
// template, the parity, the edges and poles, the jump and the leading
// behaviour must describe the function the row evaluates.
#include "term/auswerten.h"
#include "term/funktionen.h"
#include "term/parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace kurvilo {
namespace {

constexpr double U = undefiniert;

// Sample points spread over [-6, 6], none of them a special place of any row.
std::vector<double> Stellen() {
    std::vector<double> x;
    // Gives 165 points. The one nearest to 0 is about -0.0195, so a step of 1E-6 around a sample
    // never crosses 0.
    for (double v = -6.0137; v < 6; v += 0.0731)
        x.push_back(v);
    return x;
}

bool Nahe(double a, double b, double relativ) {
    // Below magnitude 1 the tolerance is absolute, above it relative: 1E-6 lets 1000 be off by
    // 0.001, but also takes 1E-8 and 0 as equal. Tiny values must be scaled up before they are
    // compared.
    return std::fabs(a - b) <= relativ * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Within d of an edge or pole of the row.
bool NaheEinemRand(const Funktionseintrag& fn, double x, double d) {
    for (const Randstelle& r : fn.Raender) {
        switch (r.Art) {
        case Randart::Keine: break;
        case Randart::Wert:
            if (std::fabs(x - r.Wert) <= d) return true;
            break;
        case Randart::NullstellenSin:
            // remainder gives the signed distance to the nearest multiple of pi, for x = 3.1 about
            // -0.042; the cosine case shifts x by pi/2 first.
            if (std::fabs(std::remainder(x, std::numbers::pi)) <= d) return true;
            break;
        case Randart::NullstellenCos:
            if (std::fabs(std::remainder(x - std::numbers::pi / 2, std::numbers::pi)) <= d) return true;
            break;
        }
    }
    return false;
}

TEST(Funktionstabelle, NamenUndSchreibweisenSindVerschieden) {
    std::set<std::string_view> namen, formen;
    for (const Funktionseintrag& fn : Funktionstabelle) {
        SCOPED_TRACE(std::string(fn.Name));
        EXPECT_TRUE(namen.insert(fn.Name).second);
        EXPECT_TRUE(formen.insert(fn.Rechnerform).second);
        // FunktionsCode cuts its input to seven letters, so a longer name could not be found
        // again.
        EXPECT_LE(fn.Name.size(), 7u);
        EXPECT_EQ(std::count(fn.Rechnerform.begin(), fn.Rechnerform.end(), '#'), 1);
        EXPECT_EQ(FunktionsCode(fn.Name), fn.Art);
        EXPECT_NE(fn.Auswertung, nullptr);
    }
}

TEST(Funktionstabelle, AbleitungsvorlageStimmtMitDemDifferenzenquotientenUeberein) {
    for (const Funktionseintrag& fn : Funktionstabelle) {
        SCOPED_TRACE(std::string(fn.Name));
        // An empty template stands for the derivative 0.
        const Term ableitung = ParseTerm(fn.Ableitung.empty() ? "0" : std::string(fn.Ableitung));
        ASSERT_NE(ableitung, nullptr);
        int geprueft = 0, falsch = 0;
        for (const double x : Stellen()) {
            // The central difference is off by the order of h^2 plus rounding of about 1E-10, well
            // inside the 1E-5 allowed below.
            const double h = 1E-6;
            // Across a jump from -1 to 1 the quotient would be 2 / 2E-6 = 1E6, and close to a pole
            // it loses accuracy.
            if (NaheEinemRand(fn, x, 0.05) || (fn.Sprung && std::fabs(x) < 0.05)) continue;
            const double l = fn.Auswertung(x - h), r = fn.Auswertung(x + h);
            if (l == U || r == U) continue;
            const double d = Auswerten(*ableitung, x, 0);
            ASSERT_NE(d, U) << "x = " << x;
            const double q = (r - l) / (2 * h);
            // falsch counts each miss but only the first is printed: the && reaches the increment
            // just for a miss.
            if (!Nahe(d, q, 1E-5) && falsch++ == 0) ADD_FAILURE() << "x = " << x << ": " << d << ", not " << q;
            ++geprueft;
        }
        // Keeps a row from passing because nearly every point was skipped; a function confined to
        // -1 to 1 still offers about 26.
        EXPECT_GE(geprueft, 20);
        EXPECT_EQ(falsch, 0);
    }
}

TEST(Funktionstabelle, ParitaetStimmtMitDenWertenBeiMinusXUeberein) {
    for (const Funktionseintrag& fn : Funktionstabelle) {
        SCOPED_TRACE(std::string(fn.Name));
        // Both start true and one counterexample clears them, so the checks below catch a wrong
        // claim as well as a missing one. A value on one side only, as with ln at 2 and -2, rules
        // out both.
        bool gerade = true, ungerade = true;
        for (const double x : Stellen()) {
            const double y = fn.Auswertung(x), ym = fn.Auswertung(-x);
            if (y == U && ym == U) continue;
            if (y == U || ym == U) {
                gerade = ungerade = false;
                continue;
            }
            gerade = gerade && Nahe(ym, y, 1E-12);
            ungerade = ungerade && Nahe(ym, -y, 1E-12);
        }
        EXPECT_EQ(gerade, fn.Paritaet == Funktionsparitaet::Gerade);
        EXPECT_EQ(ungerade, fn.Paritaet == Funktionsparitaet::Ungerade);
    }
}

// Every edge bounds the domain or is a pole, the function changes its
// definedness or grows large only at an edge, and the jump is where it jumps.
TEST(Funktionstabelle, RaenderSindStellenWoDieFunktionEndetOderWaechst) {
    const auto groesste = [](const Funktionseintrag& fn, double x, double d) {
        const double l = fn.Auswertung(x - d), r = fn.Auswertung(x + d);
        return l == U || r == U ? U : std::max(std::fabs(l), std::fabs(r));
    };
    for (const Funktionseintrag& fn : Funktionstabelle) {
        SCOPED_TRACE(std::string(fn.Name));
        for (const Randstelle& r : fn.Raender) {
            if (r.Art == Randart::Keine) continue;
            // A periodic edge is tested at one place that stands for the rest: pi for the zeros of
            // sin, pi/2 for those of cos.
            const double stelle = r.Art == Randart::Wert             ? r.Wert
                                  : r.Art == Randart::NullstellenSin ? std::numbers::pi
                                                                     : std::numbers::pi / 2;
            SCOPED_TRACE(stelle);
            const double nah = groesste(fn, stelle, 1E-9), fern = groesste(fn, stelle, 0.1);
            if (r.Pol) {
                // Undefined on one side or not, |f| grows beyond what it is 0.1 away.
                const double l = fn.Auswertung(stelle - 1E-9), rr = fn.Auswertung(stelle + 1E-9);
                // U counts as 0 here, so the marker cannot pass for growth. The margin of 5 is low
                // enough for logarithmic poles: lg(1E-9) is only -9.
                const double w = std::max(l == U ? 0 : std::fabs(l), rr == U ? 0 : std::fabs(rr));
                EXPECT_GT(w, 5 + (fern == U ? 0 : fern));
            } else {
                EXPECT_EQ(nah, U); // defined on one side only
                EXPECT_TRUE(fn.Auswertung(stelle - 1E-9) != U || fn.Auswertung(stelle + 1E-9) != U);
            }
        }
        const std::vector<double> x = Stellen();
        int ohneRand = 0;
        for (std::size_t i = 0; i + 1 < x.size(); ++i) {
            const double a = fn.Auswertung(x[i]), b = fn.Auswertung(x[i + 1]);
            // 0.08 exceeds the sample spacing of 0.0731, so an edge between two neighbours lies
            // within reach of both.
            const bool rand = NaheEinemRand(fn, x[i], 0.08) || NaheEinemRand(fn, x[i + 1], 0.08);
            if (((a == U) != (b == U) || (a != U && std::fabs(a) > 1E3)) && !rand && ohneRand++ == 0)
                ADD_FAILURE() << "no edge near " << x[i];
        }
        EXPECT_EQ(ohneRand, 0);
        if (!NaheEinemRand(fn, 0, 0.1)) {
            const double sprung = std::fabs(fn.Auswertung(1E-12) - fn.Auswertung(-1E-12));
            // sign jumps by 2. As a row without a jump must stay below 1E-9, nothing between that
            // and 0.9 can pass.
            EXPECT_EQ(sprung > 0.9, fn.Sprung);
            if (!fn.Sprung) EXPECT_LT(sprung, 1E-9);
        }
    }
}

// The leading behaviour, read off the evaluator far out and near 0.
void PruefeWachstum(const Funktionseintrag& fn, double t) {
    // Runs with t = 1E8, and again with 1E-8 for rows that behave near 0 as they do far out.
    SCOPED_TRACE(t);
    const Grenzregel& g = fn.Grenze;
    const double f = fn.Auswertung(t), fm = fn.Auswertung(-t);
    const bool ungerade = fn.Paritaet == Funktionsparitaet::Ungerade;
    switch (g.Gross) {
    case Wachstum::Betrag:
        EXPECT_EQ(f, t);
        EXPECT_EQ(fm, t);
        break;
    case Wachstum::Vorzeichen:
        EXPECT_EQ(f, 1);
        EXPECT_EQ(fm, -1);
        break;
    case Wachstum::Logarithmus:
        // Multiplying by ln(b) turns the logarithm to base b into ln: lg(1E8) = 8, and 8 *
        // 2.302585 = 18.42 = ln(1E8).
        EXPECT_TRUE(Nahe(f * g.LnBasis, std::log(t), 1E-10));
        EXPECT_EQ(fm, U);
        break;
    case Wachstum::Wurzel:
        EXPECT_TRUE(Nahe(f * f, t, 1E-12));
        EXPECT_EQ(fm, U);
        break;
    case Wachstum::Beschraenkt: {
        // The start values lie outside -1 to 1, so the first sample within that range replaces
        // both. 64 samples 0.1 apart cover about one period.
        double klein = 2, gross = -2;
        for (int i = 0; i < 64; ++i) {
            const double y = fn.Auswertung(t + i * 0.1);
            klein = std::min(klein, y);
            gross = std::max(gross, y);
        }
        EXPECT_GT(gross - klein, 1);
        EXPECT_LE(std::max(std::fabs(klein), std::fabs(gross)), 1);
        break;
    }
    case Wachstum::Polstellen: {
        double gross = 0;
        // 4000 steps of 0.001 span more than pi and so meet a pole of tan or cot; the nearest
        // sample is at most 0.0005 off, where the magnitude is about 2000.
        for (int i = 0; i < 4000; ++i) {
            const double y = fn.Auswertung(t + i * 0.001);
            gross = std::max(gross, y == U ? U : std::fabs(y));
        }
        EXPECT_GT(gross, 100);
        break;
    }
    case Wachstum::Grenzwert: {
        constexpr double inf = std::numeric_limits<double>::infinity();
        // An infinite argument gives the limit itself; arctan(1E8) is about 1E-8 short of it.
        EXPECT_TRUE(Nahe(f, fn.Auswertung(inf), 1E-6));
        EXPECT_TRUE(Nahe(fm, fn.Auswertung(-inf), 1E-6));
        break;
    }
    case Wachstum::Exponentiell:
        // e^|u| / 2 for the argument 30: t itself would overflow.
        EXPECT_TRUE(Nahe(fn.Auswertung(30), std::exp(30) / 2, 1E-12));
        EXPECT_TRUE(Nahe(fn.Auswertung(-30), (ungerade ? -1 : 1) * std::exp(30) / 2, 1E-12));
        break;
    case Wachstum::LnDoppelt:
        EXPECT_TRUE(Nahe(f, std::log(2 * t), 1E-9));
        // arccosh has no value at -t, while arcsinh, being odd, has -ln(2t) there.
        if (fn.Paritaet == Funktionsparitaet::Keine)
            EXPECT_EQ(fm, U);
        else
            EXPECT_TRUE(Nahe(fm, (ungerade ? -1 : 1) * std::log(2 * t), 1E-9));
        break;
    // The product is compared with 1 because 1/t itself, 1E-8, would pass as equal to 0.
    case Wachstum::Kehrwert: EXPECT_TRUE(Nahe(f * t, 1, 1E-6)); break;
    case Wachstum::Undefiniert:
        EXPECT_EQ(f, U);
        EXPECT_EQ(fm, U);
        break;
    }
}

TEST(Funktionstabelle, FuehrendesVerhaltenStimmtMitDenWertenUeberein) {
    for (const Funktionseintrag& fn : Funktionstabelle) {
        SCOPED_TRACE(std::string(fn.Name));
        const Grenzregel& g = fn.Grenze;
        EXPECT_EQ(g.LnBasis != 0, g.Gross == Wachstum::Logarithmus);
        PruefeWachstum(fn, 1E8);
        const double t = 1E-8, f = fn.Auswertung(t), f0 = fn.Auswertung(0);
        switch (g.Klein) {
        case Nullnaehe::WieWachstum: PruefeWachstum(fn, t); break;
        case Nullnaehe::WieArgument:
            EXPECT_TRUE(Nahe(f / t, 1, 1E-6));
            EXPECT_TRUE(Nahe(fn.Auswertung(-t) / -t, 1, 1E-6));
            break;
        case Nullnaehe::Kehrwert: EXPECT_TRUE(Nahe(f * t, 1, 1E-6)); break;
        case Nullnaehe::Wert:
        case Nullnaehe::GerundeterWert:
            ASSERT_NE(f0, U);
            EXPECT_TRUE(Nahe(f, f0, 1E-7));
            // A whole f(0), like cos(0) = 1, calls for Wert; arccos(0) = 1.5707963268 calls for
            // GerundeterWert.
            EXPECT_EQ(g.Klein == Nullnaehe::Wert, f0 == std::round(f0));
            break;
        case Nullnaehe::Undefiniert:
            EXPECT_EQ(f, U);
            EXPECT_EQ(fn.Auswertung(-t), U);
            break;
        }
        bool ueberallDefiniert = true, stetig = true;
        double gross = 0;
        for (const double x : Stellen()) {
            // Stretches the range to about 6000 on either side to meet large values, while the
            // continuity check below uses the unscaled x.
            const double y = fn.Auswertung(x * 1000);
            if (y == U) {
                ueberallDefiniert = false;
                continue;
            }
            gross = std::max(gross, std::fabs(y));
            stetig = stetig && Nahe(fn.Auswertung(x + 1E-9), fn.Auswertung(x), 1E-6);
        }
        const bool hatHuelle = std::any_of(fn.Raender.begin(), fn.Raender.end(), [](const Randstelle& r) {
            return r.Art == Randart::NullstellenSin || r.Art == Randart::NullstellenCos;
        });
        EXPECT_EQ(g.Schwankend == Schwankung::Polstellen, hatHuelle);
        // 4 leaves room for arccot, which approaches pi for large negative x.
        if (g.Schwankend == Schwankung::Beschraenkt) EXPECT_LE(gross, 4);
        if (g.Schwankend == Schwankung::Stetig) EXPECT_TRUE(ueberallDefiniert && stetig);
    }
}

} // namespace
} // namespace kurvilo
