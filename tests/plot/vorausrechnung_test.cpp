#include "plot/vorausrechnung.h"

#include "term/parser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>

namespace kurvilo {
namespace {

// The values computed ahead are exactly those of the tracing's own
// evaluation, for every member and curve, at the sampled whole and half
// columns only; a missing curve gives the undefined row.
TEST(Vorausrechnung, GleichDenEigenenWerten) {
    const Term f = ParseTerm("a*sin(x)/x + x^2/(a+3) + 1/(x-a)");
    const Term g = ParseTerm("tan(a*x)");
    ASSERT_TRUE(f && g);
    const Termprogramm pf(*f), pg(*g);
    const Zeilenraster z{5, -10, 0.05, 20};
    const std::vector<int> stellen = {-3, 0, 3, 6, 9, 11};
    std::vector<Vorausrechnung::Aufgabe> aufgaben;
    for (double a : {-2.0, 0.0, 0.5, 1.0})
        for (int kurve : {0, 1, 2})
            aufgaben.push_back({kurve, a});
    Vorausrechnung v(aufgaben, {&pf, &pg, nullptr}, z, stellen, 3);
    for (int n = 0; n < int(aufgaben.size()); ++n) {
        ASSERT_TRUE(v.Warte(n));
        const Termprogramm* p = aufgaben[n].kurve == 0 ? &pf : aufgaben[n].kurve == 1 ? &pg : nullptr;
        for (int halbe = -8; halbe <= 24; ++halbe) {
            // 2·s for each sample s, and the sums of neighbours (twice their midpoints).
            const bool erwartet = std::set<int>{-6, 0, 6, 12, 18, 22, -3, 3, 9, 15, 20}.count(halbe);
            double y = 0;
            const bool da = v.Wert(n, halbe, y);
            EXPECT_EQ(da, erwartet) << halbe;
            if (da) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(y),
                          std::bit_cast<std::uint64_t>(Zeilenwert(p, z, halbe * 0.5, aufgaben[n].a)))
                    << "Aufgabe " << n << ", halbe Spalte " << halbe;
            }
        }
    }
}

// A family of thousands of members holds the rows of a few curves only, and
// a row is not overwritten before the tracing has moved past it.
TEST(Vorausrechnung, GrosseScharInWenigenPlaetzen) {
    const Term f = ParseTerm("sin(x+a)");
    ASSERT_TRUE(f);
    const Termprogramm p(*f);
    const Zeilenraster z{5, -10, 0.05, 20};
    std::vector<int> stellen;
    for (int s = 0; s <= 400; ++s)
        stellen.push_back(s);
    std::vector<Vorausrechnung::Aufgabe> aufgaben;
    for (int k = 0; k < 5000; ++k)
        aufgaben.push_back({0, double(k)});
    Vorausrechnung v(aufgaben, {&p, nullptr, nullptr}, z, stellen, 4);
    EXPECT_LE(v.Plaetze(), 9u);
    for (int n = 0; n < int(aufgaben.size()); ++n) {
        ASSERT_TRUE(v.Warte(n));
        for (int halbe : {0, 1, 399, 800}) {
            double y = 0;
            ASSERT_TRUE(v.Wert(n, halbe, y));
            ASSERT_EQ(std::bit_cast<std::uint64_t>(y),
                      std::bit_cast<std::uint64_t>(Zeilenwert(&p, z, halbe * 0.5, aufgaben[n].a)))
                << "Aufgabe " << n << ", halbe Spalte " << halbe;
        }
    }
}

TEST(Vorausrechnung, OhneHelferNichts) {
    const Term f = ParseTerm("x^2");
    ASSERT_TRUE(f);
    const Termprogramm p(*f);
    Vorausrechnung v({{0, 1.0}, {0, 2.0}}, {&p, nullptr, nullptr}, {0, 0, 1, 1}, {0, 1, 2}, 0);
    EXPECT_FALSE(v.Warte(0));
}

} // namespace
} // namespace kurvilo
