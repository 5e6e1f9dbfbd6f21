// The tangent of a family as terms in a, and an x0 that depends on a.
#include "analyse/tangente.h"

#include "tests/analyse/hilfen.h"

namespace kurvilo {
namespace {

using test::T;

struct Scharfall {
    const char* name;
    const char* f;
    const char* f1;
    const char* x0;
    std::vector<std::string> zeilen; // tangent, normal
};

// Each derived by hand: y0(a) = f(x0), m(a) = f´(x0), b = y0 - m*x0; the normal
// -1/m and y0 + x0/m, x = x0 where m(a) = 0.
TEST(Tangentenschar, TermeInA) {
    const Scharfall faelle[] = {
        // y0 = 1-a, m = 2-a, b = -1.
        {"constant x0", "x^2-a*x", "2*x-a", "1",
         {"Tangente: y=(-a+2)*x-1",
          "Normale: y=1/(a-2)*x+(-a^2+3*a-3)/(a-2) f\u00fcr a<>2 ; x=1 f\u00fcr a=2"}},
        // The inflection point of x^3-a*x^2 moves with a: x0 = a/3, y0 = -2a^3/27,
        // m = -a^2/3, b = -2a^3/27 + a^3/9 = a^3/27; the normal's b = -2a^3/27 - 1/a.
        {"x0 in a", "x^3-a*x^2", "3*x^2-2*a*x", "a/3",
         {"Tangente: y=-a^2/3*x+a^3/27",
          "Normale: y=3/a^2*x+(-2*a^4-27)/(27*a) f\u00fcr a<>0 ; x=a/3 f\u00fcr a=0"}},
        // f´(0) = 0 for every a: a horizontal tangent y = a, the normal x = 0.
        {"horizontal for every a", "x^2+a", "2*x", "0", {"Tangente: y=a", "Normale: x=0"}},
    };
    exakt::Rechner* r = exakt::GiacRechner();
    ASSERT_TRUE(r) << exakt::Ladefehler();
    for (const Scharfall& c : faelle) {
        SCOPED_TRACE(c.name);
        const Tangentenschar s = BerechneTangentenschar(*r, *T(c.f), *T(c.f1), c.x0, exakt::Standardbudget);
        ASSERT_TRUE(s.geschlossen);
        EXPECT_EQ(Tangentenscharzeilen(s, c.x0, true, true), c.zeilen);
        EXPECT_EQ(Tangentenscharzeilen(s, c.x0, true, false), std::vector<std::string>{c.zeilen[0]});
    }
    // Outside the engine's closed forms, or undefined at every member: no terms.
    EXPECT_FALSE(BerechneTangentenschar(*r, *T("ln(x-a)"), *T("1/(x-a)"), "a", exakt::Standardbudget)
                     .geschlossen);
    EXPECT_TRUE(Tangentenscharzeilen({}, "1", true, true).empty());
}

// An x0 with a is taken at the current a: x0 = a/3 at a = 3 is 1, f(1) = -2,
// f´(1) = -3, b = 1.
TEST(Tangentenschar, X0InAZumAktuellenA) {
    const Tangentenergebnis t =
        BerechneTangente(*T("x^3-a*x^2"), *T("3*x^2-2*a*x"), "a/3", "3", exakt::GiacRechner());
    ASSERT_TRUE(t.definiert);
    EXPECT_EQ(Tangentenzeilen(t), (std::vector<std::string>{"Tangente: y=-3*x+1",
                                                           "Normale: y=1/3*x-7/3", "Steigung: -3"}));
    EXPECT_EQ(t.x0.text, "1");
}

} // namespace
} // namespace kurvilo
