// Tangents in the natural exact form, the tangent of a family as terms in a,
// and an x0 that depends on a.
#include "analyse/tangente.h"

#include "tests/analyse/hilfen.h"

namespace kurvilo {
namespace {

using test::T;

struct Tangentenfall {
    const char* f;
    const char* f1;
    const char* x0;
    std::vector<std::string> zeilen; // tangent, normal, slope
};

// Exact forms as a student writes them: sin and cos keep their argument (the
// engine's simplification would give quotients in tan(1/2)), the normal's
// intercept f(x0) + x0/f´(x0) stays a sum, its quotient simplified, where
// that is shorter than one fraction. Each by hand: b = f(x0) - f´(x0)*x0.
TEST(Tangente, ExakteFormBehaeltDieFunktionen) {
    const Tangentenfall faelle[] = {
        {"sin(x)", "cos(x)", "1",
         {"Tangente: y=cos(1)*x+sin(1)-cos(1)", "Normale: y=-1/cos(1)*x+sin(1)+1/cos(1)",
          "Steigung: cos(1)"}},
        {"sin(x)", "cos(x)", "-1",
         {"Tangente: y=cos(1)*x-sin(1)+cos(1)", "Normale: y=-1/cos(1)*x-sin(1)-1/cos(1)",
          "Steigung: cos(1)"}},
        {"sin(x)", "cos(x)", "2",
         {"Tangente: y=cos(2)*x+sin(2)-2*cos(2)", "Normale: y=-1/cos(2)*x+sin(2)+2/cos(2)",
          "Steigung: cos(2)"}},
        {"sin(x)", "cos(x)", "pi/4",
         {"Tangente: y=sqrt(2)/2*x+sqrt(2)*(-pi+4)/8", "Normale: y=-sqrt(2)*x+sqrt(2)*(pi+2)/4",
          "Steigung: sqrt(2)/2"}},
        // f(1) = sin(1), f´(1) = 2*sin(1)+cos(1).
        {"x^2*sin(x)", "2*x*sin(x)+x^2*cos(x)", "1",
         {"Tangente: y=(2*sin(1)+cos(1))*x-sin(1)-cos(1)",
          "Normale: y=-1/(2*sin(1)+cos(1))*x+sin(1)+1/(2*sin(1)+cos(1))",
          "Steigung: 2*sin(1)+cos(1)"}},
        // f(1) = e*cos(1), f´(1) = e*(cos(1)-sin(1)).
        {"e^x*cos(x)", "e^x*cos(x)-e^x*sin(x)", "1",
         {"Tangente: y=(cos(1)-sin(1))*e*x+e*sin(1)",
          "Normale: y=-1/(e*(cos(1)-sin(1)))*x+cos(1)*e+1/(e*(cos(1)-sin(1)))",
          "Steigung: (cos(1)-sin(1))*e"}},
        {"sin(x)", "cos(x)", "1/3",
         {"Tangente: y=cos(1/3)*x+(3*sin(1/3)-cos(1/3))/3", "Normale: y=-1/cos(1/3)*x+sin(1/3)+1/(3*cos(1/3))",
          "Steigung: cos(1/3)"}},
        {"ln(x)", "1/x", "2",
         {"Tangente: y=1/2*x+ln(2)-1", "Normale: y=-2*x+ln(2)+4", "Steigung: 1/2"}},
    };
    exakt::Rechner* r = exakt::GiacRechner();
    ASSERT_TRUE(r) << exakt::Ladefehler();
    for (const Tangentenfall& c : faelle) {
        SCOPED_TRACE(std::string(c.f) + " bei " + c.x0);
        const Tangentenergebnis t = BerechneTangente(*T(c.f), *T(c.f1), c.x0, "0", r);
        ASSERT_TRUE(t.definiert);
        EXPECT_EQ(Tangentenzeilen(t), c.zeilen);
    }
}

// The tangent's intercept with the x-axis is exact where the line is: x^3-a*x
// at a = -2 and x0 = 1 has y = 5x-2, which meets the axis at 2/5.
TEST(Tangente, AchsenschnittExakt) {
    const auto ausgabe = [](exakt::Rechner* r) {
        return Tangentenausgabe(BerechneTangente(*T("x^3-a*x"), *T("3*x^2-a"), "1", "-2", r), true, false);
    };
    exakt::Rechner* r = exakt::GiacRechner();
    ASSERT_TRUE(r) << exakt::Ladefehler();
    EXPECT_EQ(ausgabe(r), (std::vector<std::string>{"P(1|3)", "Tangente: y=5*x-2", "  y=5*(x-1)+3",
                                                    "  y\u22485*x-2", "  y-Achse: (0|-2)",
                                                    "  x-Achse: (2/5|0)", "Steigung: 5"}));
    // Without the engine the decimals, marked.
    EXPECT_EQ(ausgabe(nullptr)[5], "  x-Achse: (\u22480.4|0)");
    // An exact slope 0 whose decimal is noise (cos(pi/2)): a horizontal line,
    // no point-slope form and no intercept with the x-axis.
    EXPECT_EQ(Tangentenausgabe(BerechneTangente(*T("sin(x)"), *T("cos(x)"), "pi/2", "0", r), true, true),
              (std::vector<std::string>{"P(pi/2|1)", "Tangente: y=1", "  y=1", "  y\u22481",
                                        "  y-Achse: (0|1)", "Normale: x=pi/2", "Steigung: 0"}));
}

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
        // f´(1) = a*cos(a) is 0 at 0 and at every pi/2+k*pi: exceptions without
        // end, so no normal's line rather than one that names only a = 0.
        {"exceptions in a family", "sin(a*x)", "a*cos(a*x)", "1", {"Tangente: y=a*cos(a)*x+sin(a)-a*cos(a)"}},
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
