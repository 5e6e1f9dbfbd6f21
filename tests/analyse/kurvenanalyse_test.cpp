#include "analyse/kurvenanalyse.h"
#include "discussion/bericht.h"

#include "hilfen.h"
#include "term/auswerten.h"

#include <cmath>

namespace kurvilo {
namespace {

using test::Funktion;

std::optional<Kurvenanalyse> Analyse(const Funktionsdaten& d, double a, const Koordinaten& k,
                                     Diskussionsergebnis& e, int p = 6) {
    test::Statusprotokoll status;
    KeinAbbruch nie;
    e = Diskutiere({d.f.get(), d.f1.get(), d.f2.get()}, k, p, a, Punkteintrag, status, nie);
    return AnalysiereKurve(d, k, p, a, e);
}

// The seven sections after the search as written, -10..10 x -10..10, p = 6.
std::array<std::string, 7> Abschnitte(const Funktionsdaten& d, double a = 0,
                                      const Koordinaten& k = {}, int p = 6) {
    Diskussionsergebnis e;
    const std::optional<Kurvenanalyse> an = Analyse(d, a, k, e, p);
    if (!an) {
        ADD_FAILURE() << "no analysis";
        return {};
    }
    return Abschnittszeilen(*an, e, k);
}

// Expected entries derived by hand. Positions are rounded to the step dx =
// 20/1024 (three decimals), values to dy = 20/1024. Extrema of sin(x)/x solve
// tan x = x (4.4934, 7.7253), its inflection points (2 - x^2) sin x = 2x cos x
// (2.0816, 5.9404, 9.2058).
TEST(Kurvenanalyse, AbschnitteDerSchulfaelle) {
    struct Fall {
        const char* name;
        const char* f;
        const char* f1;
        const char* f2;
        double a;
        std::array<const char*, 7> zeilen;
    };
    const char* punkt = " punktsymmetrisch zum Ursprung ";
    const char* achse = " achsensymmetrisch zur y-Achse ";
    const char* keine = " keine Symmetrie zur y-Achse oder zum Ursprung ";
    const Fall faelle[] = {
        {"cubic", "x^3-3x", "3x^2-3", "6x", 0,
         {punkt, " Sy(0|0) ", " keine ", " f(x) -> -unendlich ; f(x) -> +unendlich ", " keine ",
          " steigend(-10;-1) fallend(-1;1) steigend(1;10) ", " rechts(-10;0) links(0;10) "}},
        {"two poles with change of sign", "1/(x^2-1)", "-2x/(x^2-1)^2", "(6x^2+2)/(x^2-1)^3", 0,
         {achse, " Sy(0|-1) ", " Pol(-1|VZW) Pol(1|VZW) ", " f(x) -> 0 ; f(x) -> 0 ",
          " x=-1 x=1 y=0 ", " steigend(-10;-1) steigend(-1;0) fallend(0;1) fallend(1;10) ",
          " links(-10;-1) rechts(-1;1) links(1;10) "}},
        {"oblique asymptote", "(x^2+1)/x", "1-1/x^2", "2/x^3", 0,
         {punkt, " keiner: f(0) n.def. ", " Pol(0|VZW) ",
          " f(x) -> -unendlich ; f(x) -> +unendlich ", " x=0 y=x ",
          " steigend(-10;-1) fallend(-1;0) fallend(0;1) steigend(1;10) ",
          " rechts(-10;0) links(0;10) "}},
        // x + 1 with a hole: polynomial division leaves the line itself.
        {"removable gap", "(x^2-1)/(x-1)", "(2x*(x-1)-(x^2-1))/(x-1)^2", "0", 0,
         {keine, " Sy(0|1) ", " L\xFC" "cke(1|2) ", " f(x) -> -unendlich ; f(x) -> +unendlich ",
          " y=x+1 ", " steigend(-10;1) steigend(1;10) ", " keine(-10;1) keine(1;10) "}},
        {"gap of sin(x)/x", "sin(x)/x", "(x*cos(x)-sin(x))/x^2",
         "((2-x^2)*sin(x)-2x*cos(x))/x^3", 0,
         {achse, " keiner: f(0) n.def. ", " L\xFC" "cke(0|1) ", " f(x) -> 0 ; f(x) -> 0 ", " y=0 ",
          " steigend(-10;-7.725) fallend(-7.725;-4.493) steigend(-4.493;0) fallend(0;4.493) "
          "steigend(4.493;7.725) fallend(7.725;10) ",
          " links(-10;-9.206) rechts(-9.206;-5.94) links(-5.94;-2.082) rechts(-2.082;0) "
          "rechts(0;2.082) links(2.082;5.94) rechts(5.94;9.206) links(9.206;10) "}},
        {"exponential", "e^x", "e^x", "e^x", 0,
         {keine, " Sy(0|1) ", " keine ", " f(x) -> 0 ; f(x) -> +unendlich ", " y=0 (x -> -unendlich) ",
          " steigend(-10;10) ", " links(-10;10) "}},
        {"logarithm", "ln(x)", "1/x", "-1/x^2", 0,
         {keine, " keiner: f(0) n.def. ", " n.def.(-10;0) Pol(0|einseitig) ",
          " f(x) n.def. ; f(x) -> +unendlich ", " x=0 ", " steigend(0;10) ", " rechts(0;10) "}},
        {"sine", "sin(x)", "cos(x)", "-sin(x)", 0,
         {punkt, " Sy(0|0) ", " keine ", " f(x) unbestimmt ; f(x) unbestimmt ", " keine ",
          " fallend(-10;-7.854) steigend(-7.854;-4.712) fallend(-4.712;-1.571) "
          "steigend(-1.571;1.571) fallend(1.571;4.712) steigend(4.712;7.854) fallend(7.854;10) ",
          " rechts(-10;-9.425) links(-9.425;-6.283) rechts(-6.283;-3.142) links(-3.142;0) "
          "rechts(0;3.142) links(3.142;6.283) rechts(6.283;9.425) links(9.425;10) "}},
        {"pole without change of sign", "1/x^2", "-2/x^3", "6/x^4", 0,
         {achse, " keiner: f(0) n.def. ", " Pol(0|ohne VZW) ", " f(x) -> 0 ; f(x) -> 0 ",
          " x=0 y=0 ", " steigend(-10;0) fallend(0;10) ", " links(-10;0) links(0;10) "}},
        {"family at a = -2", "a*x^2+x", "2a*x+1", "2a", -2,
         {keine, " Sy(0|0) ", " keine ", " f(x) -> -unendlich ; f(x) -> -unendlich ", " keine ",
          " steigend(-10;0.25) fallend(0.25;10) ", " rechts(-10;10) "}},
        // f = x: the line is its own asymptote, f´´ = 0 everywhere.
        {"family at a = 0", "a*x^2+x", "2a*x+1", "2a", 0,
         {punkt, " Sy(0|0) ", " keine ", " f(x) -> -unendlich ; f(x) -> +unendlich ", " y=x ",
          " steigend(-10;10) ", " keine(-10;10) "}},
        // A saddle: f´ = 0 at 0 but positive on both sides, so no split.
        {"saddle", "x^3", "3x^2", "6x", 0,
         {punkt, " Sy(0|0) ", " keine ", " f(x) -> -unendlich ; f(x) -> +unendlich ", " keine ",
          " steigend(-10;10) ", " rechts(-10;0) links(0;10) "}},
        // f´´ = 0 only at the flat minimum: curved left throughout.
        {"flat minimum", "x^4", "4x^3", "12x^2", 0,
         {achse, " Sy(0|0) ", " keine ", " f(x) -> +unendlich ; f(x) -> +unendlich ", " keine ",
          " fallend(-10;0) steigend(0;10) ", " links(-10;10) "}},
        // A steep but finite peak: no pole, although the grid sees 10000.
        {"steep peak", "1/(x^2+0.0001)", "-2x/(x^2+0.0001)^2", "(6x^2-0.0002)/(x^2+0.0001)^3", 0,
         {achse, " Sy(0|10000) ", " keine ", " f(x) -> 0 ; f(x) -> 0 ", " y=0 ",
          " steigend(-10;0) fallend(0;10) ",
          " links(-10;-0.006) rechts(-0.006;0.006) links(0.006;10) "}},
        // Both sides of a root: -x and x, each with its own line.
        {"root of a square", "sqrt(x^2+2x)", "(x+1)/sqrt(x^2+2x)", "-1/sqrt(x^2+2x)^3", 0,
         {keine, " Sy(0|0) ", " n.def.(-2;0) ", " f(x) -> +unendlich ; f(x) -> +unendlich ",
          " y=-x-1 (x -> -unendlich) y=x+1 (x -> +unendlich) ", " fallend(-10;-2) steigend(0;10) ", " rechts(-10;-2) rechts(0;10) "}},
        {"arctan", "arctan(x)", "1/(1+x^2)", "-2x/(1+x^2)^2", 0,
         {punkt, " Sy(0|0) ", " keine ", " f(x) -> -1.5707963268 ; f(x) -> 1.5707963268 ",
          " y=-1.5707963268 (x -> -unendlich) y=1.5707963268 (x -> +unendlich) ", " steigend(-10;10) ", " links(-10;0) rechts(0;10) "}},
        // A jump: undefined at 0 with different limits on its sides.
        {"jump", "abs(x)/x", "0", "0", 0,
         {punkt, " keiner: f(0) n.def. ", " n.def.(0;0) ", " f(x) -> -1 ; f(x) -> 1 ",
          " y=-1 (x -> -unendlich) y=1 (x -> +unendlich) ", " konstant(-10;0) konstant(0;10) ", " keine(-10;0) keine(0;10) "}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto z = Abschnitte(Funktion(fall.f, fall.f1, fall.f2), fall.a);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(z[i], fall.zeilen[i]) << "section " << i;
    }
}

// Gaps, poles and asymptotes where the grid alone would mislead.
TEST(Kurvenanalyse, StueckeEndenAnSpruengenEckenUndFlachenStrecken) {
    // The sign of f´ and f´´ on every stretch of the window: a jump of f ends a
    // piece, a corner of f or a jump of f´ splits one, f´ = 0 (or its noise)
    // on a stretch is konstant. Both directions of the window, every precision.
    struct Fall {
        const char *name, *f, *f1, *f2;
        double a;
        const char *monotonie, *kruemmung;
    };
    const Fall faelle[] = {
        {"jump of f", "(x^2-1)*sign(x)", "2*x*sign(x)", "2*sign(x)", 0,
         " steigend(-10;0) steigend(0;10) ", " rechts(-10;0) links(0;10) "},
        {"rechts between the corners", "abs(x^2-2x)", "((2*x)-2)*sign((x^2)-(2*x))",
         "2*sign((x^2)-(2*x))", 0, " fallend(-10;0) steigend(0;1) fallend(1;2) steigend(2;10) ",
         " links(-10;0) rechts(0;2) links(2;10) "},
        {"three corners", "abs(x^3-x)", "((3*(x^2))-1)*sign((x^3)-x)", "(6*x)*sign((x^3)-x)", 0,
         " fallend(-10;-1) steigend(-1;-0.577) fallend(-0.577;0) steigend(0;0.577) "
         "fallend(0.577;1) steigend(1;10) ",
         " links(-10;-1) rechts(-1;1) links(1;10) "},
        {"flat between the corners", "abs(x)+abs(x-2)", "sign(x)+sign(x-2)", "0", 0,
         " fallend(-10;0) konstant(0;2) steigend(2;10) ", " keine(-10;10) "},
        {"f´ is noise", "x/abs(x)", "(0-((sign(x)*(abs(x)^(0-2)))*x))+(abs(x)^(0-1))",
         "(((2*(sign(x)^2))*(abs(x)^(0-3)))*x)-((2*(abs(x)^(0-2)))*sign(x))", 0,
         " konstant(-10;0) konstant(0;10) ", " keine(-10;0) keine(0;10) "},
        {"beyond the number range", "e^(x^2)", "2*x*e^(x^2)", "(2+4*x^2)*e^(x^2)", 0,
         " fallend(-10;0) steigend(0;10) ", " links(-10;10) "},
        // f´ underflows to 0 far left: no konstant stretch. f´´ = 0 at -(2/3)^(1/3).
        {"underflow", "e^(x^3)", "3*x^2*e^(x^3)", "(6*x+9*x^4)*e^(x^3)", 0, " steigend(-10;10) ",
         " links(-10;-0.874) rechts(-0.874;0) links(0;10) "},
        {"family member a = 4", "abs(x^2-a)", "(2*x)*sign((x^2)-a)", "2*sign((x^2)-a)", 4,
         " fallend(-10;-2) steigend(-2;0) fallend(0;2) steigend(2;10) ",
         " links(-10;-2) rechts(-2;2) links(2;10) "},
    };
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Funktionsdaten d = Funktion(fall.f, fall.f1, fall.f2);
        for (int p : {1, 6, 20}) {
            SCOPED_TRACE(p);
            for (const Koordinaten& k : {Koordinaten{}, umgekehrt}) {
                const auto z = Abschnitte(d, fall.a, k, p);
                EXPECT_EQ(z[5], fall.monotonie);
                EXPECT_EQ(z[6], fall.kruemmung);
            }
        }
    }
}

TEST(Kurvenanalyse, LueckeSichKuerzenderTeileUndDasSpiegelbildEinerLuecke) {
    // Near 0 the parts of 1-cos(x) cancel to noise: the limit 1/2 comes from
    // the values before that. f(-1) = 1 is defined where f(1) is not.
    struct Fall {
        const char *name, *f, *f1, *f2, *symmetrie, *luecken;
    };
    const Fall faelle[] = {
        {"(1-cos(x))/x^2", "(1-cos(x))/x^2", "(x*sin(x)-2*(1-cos(x)))/x^3",
         "((x^2-6)*cos(x)-4*x*sin(x)+6)/x^4", " achsensymmetrisch zur y-Achse ",
         " L\xFC" "cke(0|0.5) "},
        {"x^2*(x-1)/(x-1)", "x^2*(x-1)/(x-1)", "2*x*(x-1)/(x-1)", "2*(x-1)/(x-1)",
         " keine Symmetrie zur y-Achse oder zum Ursprung ", " L\xFC" "cke(1|1) "},
        // f(8) = 6.2E27 is only beyond the evaluator's range, not undefined.
        {"beyond the number range", "e^(x^2)", "2*x*e^(x^2)", "(2+4*x^2)*e^(x^2)",
         " achsensymmetrisch zur y-Achse ", " keine "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto z = Abschnitte(Funktion(fall.f, fall.f1, fall.f2));
        EXPECT_EQ(z[0], fall.symmetrie);
        EXPECT_EQ(z[2], fall.luecken);
    }
}

TEST(Kurvenanalyse, LueckenUndPoleAusDemTerm) {
    struct Fall {
        const char* name;
        const char* f;
        const char* luecken;
        const char* asymptoten;
    };
    const Fall faelle[] = {
        // The grid sees 1E10 at 0; the denominator only comes close to 0.
        {"finite spike", "1/(x^2+0.0000000001)", " keine ", " y=0 "},
        // The guard against overflow leaves a tiny undefined run around the pole.
        {"pole with an undefined run", "e^x/x^5", " Pol(0|VZW) ", " x=0 y=0 (x -> -unendlich) "},
        // The zero of 3x-1 lies between two doubles, where f has the value 1.
        {"gap between doubles", "(3x-1)/(3x-1)", " L\xFC" "cke(0.333|1) ", " y=1 "},
        {"ends of an undefined interval", "arccoth(x)",
         " Pol(-1|einseitig) n.def.(-1;1) Pol(1|einseitig) ", " x=-1 x=1 y=0 "},
        {"logarithm of a square", "ln(x^2)", " Pol(0|ohne VZW) ", " x=0 "},
        {"root and denominator", "sqrt(x^2-4)/(x-3)", " n.def.(-2;2) Pol(3|VZW) ",
         " x=3 y=-1 (x -> -unendlich) y=1 (x -> +unendlich) "},
        {"damped oscillation", "x*sin(1/x)", " L\xFC" "cke(0|0) ", " y=1 "},
        {"no limit at all", "sin(1/x)", " n.def.(0;0) ", " y=0 "},
        {"two horizontal lines", "1/(1-e^x)", " Pol(0|VZW) ", " x=0 y=1 (x -> -unendlich) y=0 (x -> +unendlich) "},
        {"sum of two poles", "1/x+1/(x-2)", " Pol(0|VZW) Pol(2|VZW) ", " x=0 x=2 y=0 "},
        // The guard against overflow starts 1/56 right of the pole, inside the
        // first decade of distances: one value only before it.
        {"pole on one side, limit 0 on the other", "e^(1/x)", " Pol(0|einseitig) ", " x=0 y=1 "},
        {"shifted one-sided pole", "e^(-1/(x-1))", " Pol(1|einseitig) ", " x=1 y=1 "},
        // Undefined on a run narrower than a grid step.
        {"narrow undefined run", "sqrt(x^2-0.0001)", " n.def.(-0.01;0.01) ", " y=-x (x -> -unendlich) y=x (x -> +unendlich) "},
        {"narrow run between poles", "ln(x^2-0.0001)",
         " Pol(-0.01|einseitig) n.def.(-0.01;0.01) Pol(0.01|einseitig) ", " x=-0.01 x=0.01 "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto z = Abschnitte(Funktion(fall.f, "0", "0"));
        EXPECT_EQ(z[2], fall.luecken);
        EXPECT_EQ(z[4], fall.asymptoten);
    }
}

// Oblique lines where f is no quotient of polynomials, derived by series:
// x e^(1/x) = x + 1 + 1/(2x) + ..., x arctan(x) = pi/2 |x| - 1 + ...
TEST(Kurvenanalyse, SchraegeGeradenJenseitsVonQuotienten) {
    const std::pair<const char*, const char*> faelle[] = {
        {"x*e^(1/x)", " x=0 y=x+1 "},
        {"(x^2+1)*e^(1/x)/x", " x=0 y=x+1 "},
        {"x*arctan(x)", " y=-1.5707963268*x-1 (x -> -unendlich) y=1.5707963268*x-1 (x -> +unendlich) "},
        {"x*arctan(x)-x", " y=-2.5707963268*x-1 (x -> -unendlich) y=0.57079632679*x-1 (x -> +unendlich) "},
        // A rest that fades while it oscillates leaves no intercept.
        {"x+sin(x)/x", " y=x "},
        {"x+cos(x)/x", " x=0 y=x "},
        {"x-sqrt(x^2-2x)", " y=2*x-1 (x -> -unendlich) y=1 (x -> +unendlich) "},
    };
    for (const auto& [f, asymptoten] : faelle) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Abschnitte(Funktion(f, "0", "0"))[4], asymptoten);
    }
}

TEST(Kurvenanalyse, FehlendeAbleitungUndKeinFenster) {
    Funktionsdaten d = Funktion("x^3-3x", "3x^2-3", "6x");
    d.f2.reset();
    Diskussionsergebnis e;
    std::optional<Kurvenanalyse> an = Analyse(d, 0, {}, e);
    ASSERT_TRUE(an);
    EXPECT_TRUE(an->monotonie);
    EXPECT_FALSE(an->kruemmung);
    auto z = Abschnittszeilen(*an, e, {});
    EXPECT_EQ(z[5], " steigend(-10;-1) fallend(-1;1) steigend(1;10) ");
    EXPECT_EQ(z[6], " n.def. (Ableitung zu umfangreich) ");
    d.f1.reset();
    an = Analyse(d, 0, {}, e);
    ASSERT_TRUE(an);
    EXPECT_FALSE(an->monotonie);
    EXPECT_EQ(Abschnittszeilen(*an, e, {})[5], " n.def. (Ableitung zu umfangreich) ");

    // No f, or a window without height: nothing to analyse.
    EXPECT_FALSE(AnalysiereKurve(Funktionsdaten{}, {}, 6, 0, e));
    Koordinaten flach;
    flach.yoben = flach.yunten;
    EXPECT_FALSE(AnalysiereKurve(Funktion("x", "1", "0"), flach, 6, 0, e));
}

TEST(Kurvenanalyse, LangeZeilenWerdenGekuerztWieDieSucheSieKuerzt) {
    // tan on a wide window: more poles than 240 characters hold.
    Koordinaten k;
    k.xlinks = -100;
    k.xrechts = 100;
    const auto z = Abschnitte(Funktion("tan(x)", "1/cos(x)^2", "2sin(x)/cos(x)^3"), 0, k);
    EXPECT_LE(z[2].size(), MaxZeilenLaenge + 3);
    EXPECT_EQ(z[2].substr(z[2].size() - 3), "...");
    EXPECT_EQ(z[2].rfind(" Pol(-98.96|VZW) Pol(-95.82|VZW) ", 0), 0u);
}

// The asymptotes as the graph draws them: vertical positions and each side's line.
TEST(FindeAsymptoten, SenkrechteStellenUndDieGeradeJederSeite) {
    struct Fall {
        const char* name;
        const char* f;
        std::vector<double> senkrecht;
        std::optional<Gerade> links, rechts;
    };
    const Fall faelle[] = {
        {"two poles", "1/(x^2-1)", {-1, 1}, Gerade{0, 0}, Gerade{0, 0}},
        {"oblique", "(x^2+1)/x", {0}, Gerade{1, 0}, Gerade{1, 0}},
        {"one side", "e^x", {}, Gerade{0, 0}, std::nullopt},
        {"two lines", "sqrt(x^2+2x)", {}, Gerade{-1, -1}, Gerade{1, 1}},
        {"none", "x^3-3x", {}, std::nullopt, std::nullopt},
        {"gap is no pole", "sin(x)/x", {}, Gerade{0, 0}, Gerade{0, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Asymptoten as = FindeAsymptoten(*test::T(fall.f), {}, 6, 0);
        ASSERT_EQ(as.senkrecht.size(), fall.senkrecht.size());
        for (std::size_t i = 0; i < as.senkrecht.size(); ++i)
            EXPECT_NEAR(as.senkrecht[i], fall.senkrecht[i], 1E-9);
        EXPECT_EQ(as.links, fall.links);
        EXPECT_EQ(as.rechts, fall.rechts);
    }
}

TEST(VerhaltenImUnendlichen, RegelnJenseitsVonQuotientenAusPolynomen) {
    struct Fall {
        const char* name;
        const char* f;
        int seite;
        Grenzart art;
        double c;
    };
    const Fall faelle[] = {
        {"exponential beats power", "x^5*e^(-x)", 1, Grenzart::Wert, 0},
        {"and loses on the other side", "x^5*e^(-x)", -1, Grenzart::MinusUnendlich, 0},
        {"power beats logarithm", "ln(x)/x", 1, Grenzart::Wert, 0},
        {"logarithm grows", "ln(x)", 1, Grenzart::PlusUnendlich, 0},
        {"root of a negative", "sqrt(x)", -1, Grenzart::NichtDefiniert, 0},
        {"damped oscillation", "sin(x)/x", 1, Grenzart::Wert, 0},
        {"growing oscillation", "x*sin(x)", 1, Grenzart::Unbestimmt, 0},
        {"tanh", "3tanh(x)+1", -1, Grenzart::Wert, -2},
        {"beyond every exponential", "e^(x^2)-e^x", 1, Grenzart::PlusUnendlich, 0},
        {"hyperbolic sine", "sinh(x)", -1, Grenzart::MinusUnendlich, 0},
        {"arccot", "arccot(x)", -1, Grenzart::Wert, 2 * PiHalbe},
        {"constant of x^0", "x^0", 1, Grenzart::Wert, 1},
        // Leading terms that cancel: far out only rounding noise is left.
        {"root minus its line", "sqrt(x^2+1)-x", 1, Grenzart::Wert, 0},
        {"line plus its root", "x+sqrt(x^2+1)", -1, Grenzart::Wert, 0},
        {"root minus its line, limit 2", "sqrt(x^2+4x)-x", 1, Grenzart::Wert, 2},
        {"difference of roots", "sqrt(x+1)-sqrt(x)", 1, Grenzart::Wert, 0},
        // Poles however far out: no limit, whatever grows beside them.
        {"tan(x)-x", "tan(x)-x", -1, Grenzart::Unbestimmt, 0},
        {"x+tan(x)", "x+tan(x)", 1, Grenzart::Unbestimmt, 0},
        {"1/sin(x)+x", "1/sin(x)+x", 1, Grenzart::Unbestimmt, 0},
        {"x^2+1/cos(x)", "x^2+1/cos(x)", -1, Grenzart::Unbestimmt, 0},
        {"a pole far out is no recurring pole", "e^(-x)/(x-1000)", 1, Grenzart::Wert, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Grenzverhalten g = VerhaltenImUnendlichen(*test::T(fall.f), 0, fall.seite, 10);
        EXPECT_EQ(g.art, fall.art);
        if (fall.art == Grenzart::Wert) {
            EXPECT_NEAR(g.c, fall.c, 1E-9);
        }
    }
}

TEST(Symmetrie, ErstBaeumeDannWerteFuerDasAktuelleA) {
    struct Fall {
        const char* name;
        const char* f;
        double a;
        Symmetrie s;
    };
    const Fall faelle[] = {
        {"even by its tree", "cos(x)+x^2", 0, Symmetrie::Achse},
        {"odd by values", "x^3/(x^2+1)", 0, Symmetrie::Punkt},
        // Undefined at -x but not at x: no mirror image.
        {"domain not symmetric", "sqrt(x)*0", 0, Symmetrie::Keine},
        {"family, even only for a = 0", "x^2+a*x", 0, Symmetrie::Achse},
        {"family, a = 1", "x^2+a*x", 1, Symmetrie::Keine},
        {"odd far out only", "x+0.000001*x^2", 0, Symmetrie::Keine},
        {"constant", "3", 0, Symmetrie::Achse},
        {"zero family member", "a*x", 0, Symmetrie::Achse},
        {"whole power 0 of a one-sided base", "sqrt(x)^0", 0, Symmetrie::Keine},
        {"even inside a logarithm", "ln(x^2)", 0, Symmetrie::Achse},
        {"odd function of an odd term", "sinh(x^3)/cos(x)", 0, Symmetrie::Punkt},
        {"shifted", "x^3+1", 0, Symmetrie::Keine},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BestimmeSymmetrie(*test::T(fall.f), {}, fall.a), fall.s);
    }
}

TEST(Rauschfrei, KurzeDezimalenGewinnenKeineAndereStelleGehtVerloren) {
    EXPECT_EQ(Rauschfrei(0.49999999997), 0.5);
    EXPECT_EQ(Rauschfrei(-3.0000000002), -3);
    EXPECT_EQ(Rauschfrei(1.0 / 3), 1.0 / 3);
    EXPECT_EQ(Rauschfrei(PiHalbe), PiHalbe);
    EXPECT_EQ(Rauschfrei(4E-10), 0);
    EXPECT_DOUBLE_EQ(Rauschfrei(4E-10, 1E-3), 4E-10);
}

} // namespace
} // namespace kurvilo
