#include "analyse/suche.h"
#include "discussion/bericht.h"

#include "hilfen.h"
#include "term/auswerten.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <sstream>

namespace kurvilo {

void PrintTo(const Kurvenpunkt& p, std::ostream* aus) {
    *aus << Punkteintrag(p) << "from term " << p.quelle;
}

namespace {

using test::Funktion;
using test::Statusprotokoll;

constexpr double Pi = std::numbers::pi;

struct Lauf {
    Diskussionsergebnis e;
    Statusprotokoll status;
    std::string Zeile(int i) const { return Ergebniszeile(e.listen[i], e.rueckwaerts); }
};

Lauf Suche(const Funktionsdaten& d, Koordinaten k = {}, int p = 1, double a = 0) {
    Lauf lauf;
    KeinAbbruch nie;
    lauf.e = Diskutiere({d.f.get(), d.f1.get(), d.f2.get()}, k, p, a, Punkteintrag, lauf.status, nie);
    return lauf;
}

struct Eintrag {
    char art;
    double x;
    double y;
};

// The points of a list with their report letters.
std::vector<Eintrag> Eintraege(const Punktliste& liste) {
    std::vector<Eintrag> eintraege;
    for (const Kurvenpunkt& p : liste.punkte)
        eintraege.push_back({Punkteintrag(p).front(), p.x, p.y});
    return eintraege;
}

// x* is rounded to three decimals (the step 20/1024 asks for them) after the
// halvings have narrowed the change of sign to far less than that. y is f at
// the point itself, rounded to three decimals too.
constexpr double XGenau = 0.0006;
constexpr double YGenau = 0.0005 + 1E-9;

using Reell = double (*)(double);

void PruefeEintraege(const Punktliste& liste, const std::vector<Eintrag>& erwartet, Reell f) {
    SCOPED_TRACE("line '" + Ergebniszeile(liste, false) + "'");
    const auto ist = Eintraege(liste);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t n = 0; n < ist.size(); ++n) {
        SCOPED_TRACE("entry " + std::to_string(n));
        EXPECT_EQ(ist[n].art, erwartet[n].art);
        EXPECT_NEAR(ist[n].x, erwartet[n].x, XGenau);
        EXPECT_NEAR(ist[n].y, f(erwartet[n].x), YGenau);
        EXPECT_NEAR(ist[n].y, erwartet[n].y, 0.01);
    }
}

// The entries of a line without the blanks around them: a scan from the right
// adds in front, so its line ends rather than begins with the blank.
std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::istringstream ein(zeile);
    for (std::string s; ein >> s;)
        w.push_back(s);
    return w;
}

struct Fall {
    const char* name;
    const char *f, *f1, *f2;
    const char *nullstellen, *extrema, *wendestellen;
};

TEST(Diskutiere, ErgebniszeilenBekannterFunktionen) {
    const Fall faelle[] = {
        {"parabola with two zeros", "x^2-1", "2*x", "2", " N(-1|0) N(1|0) ", " T(0|-1) ", " "},
        {"minimum on the axis is a double zero", "x^2", "2*x", "2", " N(0|0) ", " T(0|0) ", " "},
        {"no zero at the pole", "1/x", "-1/x^2", "2/x^3", " ", " ", " "},
        {"flat minimum counts as T", "x^4", "4*x^3", "12*x^2", " N(0|0) ", " T(0|0) ", " "},
        // f´ and f´´ touch zero on the grid point 0 without changing sign there.
        {"saddle is no extremum", "x^3", "3*x^2", "6*x", " N(0|0) ", " ", " W(0|0) "},
        {"falling saddle", "-x^3", "-3*x^2", "-6*x", " N(0|0) ", " ", " W(0|0) "},
        {"maximum on the axis", "-x^2", "-2*x", "-2", " N(0|0) ", " H(0|0) ", " "},
        {"cubic", "x^3-3*x", "3*x^2-3", "6*x", " N(-1.732|0) N(0|0) N(1.732|0) ",
         " H(-1|2) T(1|-2) ", " W(0|0) "},
        {"quartic with maximum on the axis", "x^4-2*x^2", "4*x^3-4*x", "12*x^2-4",
         " N(-1.414|0) N(0|0) N(1.414|0) ", " T(-1|-1) H(0|0) T(1|-1) ",
         " W(-0.577|-0.556) W(0.577|-0.556) "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Suche(Funktion(fall.f, fall.f1, fall.f2));
        EXPECT_EQ(lauf.Zeile(0), fall.nullstellen);
        EXPECT_EQ(lauf.Zeile(1), fall.extrema);
        EXPECT_EQ(lauf.Zeile(2), fall.wendestellen);
        EXPECT_FALSE(lauf.e.abgebrochen);
    }
}

TEST(Diskutiere, StellenStimmenMitBekanntenWertenUeberein) {
    const double w3 = std::sqrt(3.0);
    struct Positionen {
        const char* name;
        const char *f, *f1, *f2;
        Reell wert;
        std::vector<Eintrag> nullstellen, extrema, wendestellen;
    };
    const Positionen faelle[] = {
        {"sine",
         "sin(x)",
         "cos(x)",
         "-sin(x)",
         [](double x) { return std::sin(x); },
         {{'N', -3 * Pi, 0},
          {'N', -2 * Pi, 0},
          {'N', -Pi, 0},
          {'N', 0, 0},
          {'N', Pi, 0},
          {'N', 2 * Pi, 0},
          {'N', 3 * Pi, 0}},
         {{'T', -2.5 * Pi, -1},
          {'H', -1.5 * Pi, 1},
          {'T', -0.5 * Pi, -1},
          {'H', 0.5 * Pi, 1},
          {'T', 1.5 * Pi, -1},
          {'H', 2.5 * Pi, 1}},
         {{'W', -3 * Pi, 0},
          {'W', -2 * Pi, 0},
          {'W', -Pi, 0},
          {'W', 0, 0},
          {'W', Pi, 0},
          {'W', 2 * Pi, 0},
          {'W', 3 * Pi, 0}}},
        {"cubic",
         "x^3-3*x",
         "3*x^2-3",
         "6*x",
         [](double x) { return x * x * x - 3 * x; },
         {{'N', -w3, 0}, {'N', 0, 0}, {'N', w3, 0}},
         {{'H', -1, 2}, {'T', 1, -2}},
         {{'W', 0, 0}}},
        {"shifted cubic",
         "(x-0.3)^3",
         "3*(x-0.3)^2",
         "6*(x-0.3)",
         [](double x) { return std::pow(x - 0.3, 3); },
         {{'N', 0.3, 0}},
         {},
         {{'W', 0.3, 0}}},
        {"quartic",
         "x^4-2*x^2",
         "4*x^3-4*x",
         "12*x^2-4",
         [](double x) { return x * x * x * x - 2 * x * x; },
         {{'N', -std::sqrt(2.0), 0}, {'N', 0, 0}, {'N', std::sqrt(2.0), 0}},
         {{'T', -1, -1}, {'H', 0, 0}, {'T', 1, -1}},
         {{'W', -1 / w3, -5.0 / 9}, {'W', 1 / w3, -5.0 / 9}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (int p : {1, 6}) {
            SCOPED_TRACE("p = " + std::to_string(p));
            const Lauf lauf = Suche(Funktion(fall.f, fall.f1, fall.f2), {}, p);
            PruefeEintraege(lauf.e.listen[0], fall.nullstellen, [](double) { return 0.0; });
            PruefeEintraege(lauf.e.listen[1], fall.extrema, fall.wert);
            PruefeEintraege(lauf.e.listen[2], fall.wendestellen, fall.wert);
        }
    }
}

// A case whose three lines are known for the default window at every precision
// and in both scan directions.
struct Zeilen {
    const char* name;
    const char *f, *f1, *f2;
    const char *nullstellen, *extrema, *wendestellen;
};

void PruefeInBeideRichtungen(const Zeilen& fall, std::initializer_list<int> genauigkeiten,
                             double a = 0) {
    SCOPED_TRACE(fall.name);
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    const Funktionsdaten d = Funktion(fall.f, fall.f1, fall.f2);
    for (int p : genauigkeiten) {
        SCOPED_TRACE("p = " + std::to_string(p));
        const Lauf vor = Suche(d, {}, p, a);
        EXPECT_EQ(vor.Zeile(0), fall.nullstellen);
        EXPECT_EQ(vor.Zeile(1), fall.extrema);
        EXPECT_EQ(vor.Zeile(2), fall.wendestellen);
        const Lauf rueck = Suche(d, umgekehrt, p, a);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Woerter(rueck.Zeile(i)), Woerter(vor.Zeile(i))) << "line " << i;
    }
}

TEST(Diskutiere, SteileDurchgaengeWerdenGefunden) {
    // After sixteen halvings of p·dx these still stand above tol = 20/1024/1000.
    const Zeilen faelle[] = {
        {"zero and minimum of x^4-4x^3", "x^4-4*x^3", "4*x^3-12*x^2", "12*x^2-24*x",
         " N(0|0) N(4|0) ", " T(3|-27) ", " W(0|0) W(2|-16) "},
        {"inflection points of x^4-5x^2+4", "x^4-5*x^2+4", "4*x^3-10*x", "12*x^2-10",
         " N(-2|0) N(-1|0) N(1|0) N(2|0) ", " T(-1.581|-2.25) H(0|4) T(1.581|-2.25) ",
         " W(-0.913|0.528) W(0.913|0.528) "},
        {"x^5-5x^3", "x^5-5*x^3", "5*x^4-15*x^2", "20*x^3-30*x", " N(-2.236|0) N(0|0) N(2.236|0) ",
         " H(-1.732|10.392) T(1.732|-10.392) ", " W(-1.225|6.43) W(0|0) W(1.225|-6.43) "},
        {"zeros on both ends of the range", "x^2-100", "2*x", "2", " N(-10|0) N(10|0) ",
         " T(0|-100) ", " "},
        {"extremum between two poles", "1/(x^3-x^2)", "-(3*x^2-2*x)/(x^3-x^2)^2",
         "(2*(3*x^2-2*x)^2-(x^3-x^2)*(6*x-2))/(x^3-x^2)^3", " ", " H(0.667|-6.75) ", " "},
        {"slope 10", "10*(x-0.3)", "10", "0", " N(0.3|0) ", " ", " "},
        {"slope 1000", "1000*(x-0.3)", "1000", "0", " N(0.3|0) ", " ", " "},
        {"slope 10^6", "1000000*(x-0.3)", "1000000", "0", " N(0.3|0) ", " ", " "},
        {"f´ with slope 10^6", "500000*(x-0.3)^2", "1000000*(x-0.3)", "1000000", " N(0.3|0) ",
         " T(0.3|0) ", " "},
        {"f´´ with slope 6·10^6", "1000000*(x-0.3)^3", "3000000*(x-0.3)^2", "6000000*(x-0.3)",
         " N(0.3|0) ", " ", " W(0.3|0) "},
        {"two steep zeros", "100*(x-3.3)*(x+2.7)", "200*x-60", "200", " N(-2.7|0) N(3.3|0) ",
         " T(0.3|-900) ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

TEST(Diskutiere, PoleUndSpruengeGebenKeinePunkte) {
    struct Pol {
        const char* name;
        const char *f, *f1, *f2;
        std::vector<double> stellen;
    };
    const Pol faelle[] = {
        // At p = 1 the scan lands on 0 itself, where 1/x is undefined.
        {"odd pole", "1/x", "-1/x^2", "2/x^3", {0}},
        {"odd pole off the grid", "1/(x-0.3)^3", "-3/(x-0.3)^4", "12/(x-0.3)^5", {0.3}},
        {"tangent, large but finite",
         "tan(x)",
         "1/cos(x)^2",
         "2*sin(x)/cos(x)^3",
         {-2.5 * Pi, -1.5 * Pi, -0.5 * Pi, 0.5 * Pi, 1.5 * Pi, 2.5 * Pi}},
        {"jump", "sign(x)", "0", "0", {0}},
        // The halving reaches the double nearest 0.3, where the jump is 0.
        {"jump through 0", "sign(x-0.3)", "0", "0", {0.3}},
        {"even and odd pole",
         "1/(x^3-x^2)",
         "-(3*x^2-2*x)/(x^3-x^2)^2",
         "(2*(3*x^2-2*x)^2-(x^3-x^2)*(6*x-2))/(x^3-x^2)^3",
         {0, 1}},
    };
    for (const Pol& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Funktionsdaten d = Funktion(fall.f, fall.f1, fall.f2);
        for (int p : {6, 20, 1}) {
            SCOPED_TRACE("p = " + std::to_string(p));
            const Lauf lauf = Suche(d, {}, p);
            for (int i = 0; i < 3; ++i) {
                for (const Eintrag& e : Eintraege(lauf.e.listen[i])) {
                    for (double pol : fall.stellen) {
                        // sign(0) = 0 is a zero where the scan lands on it.
                        if (p == 1 && i == 0 && pol == 0 && fall.f == std::string("sign(x)"))
                            continue;
                        EXPECT_GT(std::fabs(e.x - pol), 0.01) << "line " << i << ": " << e.art;
                    }
                }
            }
        }
    }
}

TEST(Diskutiere, FlacheExtremaNehmenIhreArtAusDemVorzeichenwechsel) {
    // f´´ is 0 at a flat extremum; whether f´ fell or rose tells H from T.
    const Zeilen faelle[] = {
        {"flat maximum", "-x^4", "-4*x^3", "-12*x^2", " N(0|0) ", " H(0|0) ", " "},
        {"shifted flat maximum", "-(x-1)^4+2", "-4*(x-1)^3", "-12*(x-1)^2",
         " N(-0.189|0) N(2.189|0) ", " H(1|2) ", " "},
        {"flat minimum", "x^4", "4*x^3", "12*x^2", " N(0|0) ", " T(0|0) ", " "},
        {"shifted flat minimum", "(x-1)^4-1", "4*(x-1)^3", "12*(x-1)^2", " N(0|0) N(2|0) ",
         " T(1|-1) ", " "},
        {"undefined f´´ stays undetermined", "abs(x)^1.5", "1.5*sign(x)*abs(x)^0.5",
         "0.75/abs(x)^0.5", " N(0|0) ", " E(0|0) ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6});
}

TEST(Diskutiere, NullstellenAmRandDesDefinitionsbereichs) {
    const Zeilen faelle[] = {
        {"upper half circle", "sqrt(4-x^2)", "-x/sqrt(4-x^2)", "-4/(4-x^2)^1.5", " N(-2|0) N(2|0) ",
         " H(0|2) ", " "},
        {"lower half circle", "-sqrt(4-x^2)", "x/sqrt(4-x^2)", "4/(4-x^2)^1.5", " N(-2|0) N(2|0) ",
         " T(0|-2) ", " "},
        {"outside a gap", "sqrt(x^2-4)", "x/sqrt(x^2-4)", "-4/(x^2-4)^1.5", " N(-2|0) N(2|0) ", " ",
         " "},
        {"starts on the axis", "sqrt(x)*(x-3)", "1.5*sqrt(x)-1.5/sqrt(x)",
         "0.75/sqrt(x)+0.75/(x*sqrt(x))", " N(0|0) N(3|0) ", " T(1|-2) ", " "},
        // f´ ends on the axis too, at ±2: an edge is no extremum.
        {"edges of f´ on the axis", "(4-x^2)^1.5", "-3*x*(4-x^2)^0.5", "(6*x^2-12)/(4-x^2)^0.5",
         " N(-2|0) N(2|0) ", " H(0|8) ", " W(-1.414|2.828) W(1.414|2.828) "},
        {"edge far from the axis", "ln(x)", "1/x", "-1/x^2", " N(1|0) ", " ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

TEST(Diskutiere, KeinePunkteWoDieKurveNichtExistiert) {
    const Zeilen faelle[] = {
        // 2x/(x^2-1) changes sign at 0, inside ]-1; 1[ where ln(x^2-1) is undefined.
        {"extremum in a gap of the domain", "ln(x^2-1)", "2*x/(x^2-1)", "(-2*x^2-2)/(x^2-1)^2",
         " N(-1.414|0) N(1.414|0) ", " ", " "},
        {"inflection point in a gap of the domain", "arccoth(x)", "1/(1-x^2)", "2*x/(1-x^2)^2", " ",
         " ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

// The derivatives below are written as the symbolic derivative writes them:
// where their parts cancel, the noise they leave is part of the case.

TEST(Diskutiere, EckenSindExtremaUndWendepunkte) {
    // f´ changes sign across a jump while f is continuous: an extremum, and a
    // zero where f is 0 there. f´´ likewise with f´ continuous: an inflection
    // point. Where f´ jumps as well (abs(x^2-4) at ±2) the curvature's change
    // is no inflection point.
    const Zeilen faelle[] = {
        {"abs(x)", "abs(x)", "sign(x)", "0", " N(0|0) ", " T(0|0) ", " "},
        {"abs(x^2-4)", "abs(x^2-4)", "(2*x)*sign((x^2)-4)", "2*sign((x^2)-4)", " N(-2|0) N(2|0) ",
         " T(-2|0) H(0|4) T(2|0) ", " "},
        {"abs(sin(x)): every multiple of pi", "abs(sin(x))", "cos(x)*sign(sin(x))",
         "0-(sin(x)*sign(sin(x)))",
         " N(-9.425|0) N(-6.283|0) N(-3.142|0) N(0|0) N(3.142|0) N(6.283|0) N(9.425|0) ",
         " T(-9.425|0) H(-7.854|1) T(-6.283|0) H(-4.712|1) T(-3.142|0) H(-1.571|1) T(0|0) "
         "H(1.571|1) T(3.142|0) H(4.712|1) T(6.283|0) H(7.854|1) T(9.425|0) ",
         " "},
        {"abs(ln(x))", "abs(ln(x))", "sign(ln(x))/x", "0-((1/(x^2))*sign(ln(x)))", " N(1|0) ",
         " T(1|0) ", " "},
        // f´ is undefined at 0 itself; its sign beside 0 decides.
        {"sqrt(x^2)", "sqrt(x^2)", "x/sqrt(x^2)", "(0-((x^2)*((x^2)^(0-1.5))))+((x^2)^(0-0.5))",
         " N(0|0) ", " T(0|0) ", " "},
        {"upside down", "2-abs(x-1)", "0-sign(x-1)", "0", " N(-1|0) N(3|0) ", " H(1|2) ", " "},
        {"x*abs(x)", "x*abs(x)", "(sign(x)*x)+abs(x)", "2*sign(x)", " N(0|0) ", " ", " W(0|0) "},
        // f´ = 0 on ]0; 2[: f is constant there, with no extremum at any one point.
        {"flat stretch", "abs(x)+abs(x-2)", "sign(x)+sign(x-2)", "0", " ", " ", " "},
        // A jump of f itself is no corner, for f´ nor for f´´.
        {"jump of f", "abs(x)+sign(x)+2", "sign(x)", "0", " ", " ", " "},
        {"jump of f with f´ continuous", "((x-0.3)^2-1)*sign(x-0.3)", "2*(x-0.3)*sign(x-0.3)",
         "2*sign(x-0.3)", " N(-0.7|0) N(1.3|0) ", " ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
    PruefeInBeideRichtungen({"family member a = 4", "abs(x^2-a)", "(2*x)*sign((x^2)-a)",
                             "2*sign((x^2)-a)", " N(-2|0) N(2|0) ", " T(-2|0) H(0|4) T(2|0) ", " "},
                            {1, 6, 20}, 4);
}

TEST(Diskutiere, JederPunktLiegtAufDerKurve) {
    // No entry where f is undefined at the reported x, nor at a gap between
    // two doubles: the complete discussion names those as Lücken.
    const Zeilen faelle[] = {
        {"x*ln(x) starts off the curve", "x*ln(x)", "ln(x)+(x/x)", "1/x", " N(1|0) ",
         " T(0.368|-0.368) ", " "},
        {"zero in the gap", "(x-2)^2/(x-2)", "(((x^2)-(4*x))+4)/((x-2)^2)", "0", " ", " ", " "},
        {"extremum in the gap", "sin(x)/x", "((x*cos(x))-sin(x))/(x^2)",
         "((2-(x^2))*sin(x)-(2*x)*cos(x))/(x^3)",
         " N(-9.425|0) N(-6.283|0) N(-3.142|0) N(3.142|0) N(6.283|0) N(9.425|0) ",
         " H(-7.725|0.128) T(-4.493|-0.217) T(4.493|-0.217) H(7.725|0.128) ",
         " W(-9.206|0.024) W(-5.94|-0.057) W(-2.082|0.419) W(2.082|0.419) W(5.94|-0.057) "
         "W(9.206|0.024) "},
        // 2cos(x) without the multiples of pi, where every extremum would be.
        {"extrema only in gaps", "sin(2x)/sin(x)",
         "((2*cos(2*x))*(sin(x)^(0-1)))-((cos(x)*(sin(x)^(0-2)))*sin(2*x))",
         "((0-((3*sin(2*x))*(sin(x)^(0-1))))-(((4*cos(x))*(sin(x)^(0-2)))*cos(2*x)))+"
         "(((2*(cos(x)^2))*(sin(x)^(0-3)))*sin(2*x))",
         " N(-7.854|0) N(-4.712|0) N(-1.571|0) N(1.571|0) N(4.712|0) N(7.854|0) ", " ",
         " W(-7.854|0) W(-4.712|0) W(-1.571|0) W(1.571|0) W(4.712|0) W(7.854|0) "},
        {"inflection point at the pole", "(x+2)/(x^2+4x+4)",
         "(((0-(x^2))-(4*x))-4)/((((x^2)+(4*x))+4)^2)",
         "((((2*(x^3))+(12*(x^2)))+(24*x))+16)/((((x^2)+(4*x))+4)^3)", " ", " ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

TEST(Diskutiere, RauschenIstKeinVorzeichenwechsel) {
    // f´ and f´´ are exactly 0 here; what the doubles leave of them is noise.
    const Zeilen faelle[] = {
        {"x/abs(x)", "x/abs(x)", "(0-((sign(x)*(abs(x)^(0-2)))*x))+(abs(x)^(0-1))",
         "(((2*(sign(x)^2))*(abs(x)^(0-3)))*x)-((2*(abs(x)^(0-2)))*sign(x))", " ", " ", " "},
        {"e^(ln(x)) is x for x > 0", "e^(ln(x))", "(e^ln(x))/x",
         "(((e^ln(x))/x)/x)-((1/(x^2))*(e^ln(x)))", " ", " ", " "},
        {"sin^2+cos^2", "sin(x)^2+cos(x)^2", "((2*sin(x))*cos(x))-((2*cos(x))*sin(x))",
         "((2*(cos(x)^2))-(2*(sin(x)^2)))-((2*(cos(x)^2))-(2*(sin(x)^2)))", " ", " ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

TEST(Diskutiere, ZweiNullstellenInnerhalbEinesSchritts) {
    // The extremum lies beyond the axis while f at the scan points around it
    // does not: each crossing is halved between the extremum and its neighbour.
    // The minimum of (x-0.5)^2-0.0004 rounds to 0 without being a touch.
    const Zeilen faelle[] = {
        {"0.05 apart", "(x-0.9)*(x-0.95)", "2*x-1.85", "2", " N(0.9|0) N(0.95|0) ",
         " T(0.925|-0.001) ", " "},
        {"0.04 apart", "(x-0.5)^2-0.0004", "2*(x-0.5)", "2", " N(0.48|0) N(0.52|0) ", " T(0.5|0) ",
         " "},
        {"maximum above the axis", "0.0004-(x-0.5)^2", "0-2*(x-0.5)", "-2",
         " N(0.48|0) N(0.52|0) ", " H(0.5|0) ", " "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
    // Beside a pole of f in the step (f´´ changes sign across it): x^2 = -1/cos(x)
    // at ±1.8630, ±4.6665, ±7.8701.
    const Funktionsdaten d = Funktion("x^2+1/cos(x)", "(2*x)+(sin(x)*(cos(x)^(0-2)))",
                                      "(2+(cos(x)^(0-1)))+((2*(sin(x)^2))*(cos(x)^(0-3)))");
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    for (int p : {1, 6, 20}) {
        SCOPED_TRACE(p);
        const char* nullstellen =
            " N(-7.87|0) N(-4.666|0) N(-1.863|0) N(1.863|0) N(4.666|0) N(7.87|0) ";
        EXPECT_EQ(Suche(d, {}, p).Zeile(0), nullstellen);
        EXPECT_EQ(Woerter(Suche(d, umgekehrt, p).Zeile(0)), Woerter(nullstellen));
    }
}

TEST(Diskutiere, DerWertKommtVonDerGefundenenStelle) {
    // f at the rounded x would be off in the last digit: 2sin(3.142)+1 = 0.9998.
    const Zeilen faelle[] = {
        {"2sin(x)+1", "2sin(x)+1", "2*cos(x)", "0-(2*sin(x))",
         " N(-8.901|0) N(-6.807|0) N(-2.618|0) N(-0.524|0) N(3.665|0) N(5.76|0) N(9.948|0) ",
         " T(-7.854|-1) H(-4.712|3) T(-1.571|-1) H(1.571|3) T(4.712|-1) H(7.854|3) ",
         " W(-9.425|1) W(-6.283|1) W(-3.142|1) W(0|1) W(3.142|1) W(6.283|1) W(9.425|1) "},
        {"x+2sin(x) at (k pi|k pi)", "x+2sin(x)", "1+(2*cos(x))", "0-(2*sin(x))", " N(0|0) ",
         " T(-8.378|-10.11) H(-4.189|-2.457) T(-2.094|-3.826) H(2.094|3.826) T(4.189|2.457) "
         "H(8.378|10.11) ",
         " W(-9.425|-9.425) W(-6.283|-6.283) W(-3.142|-3.142) W(0|0) W(3.142|3.142) "
         "W(6.283|6.283) W(9.425|9.425) "},
    };
    for (const Zeilen& fall : faelle)
        PruefeInBeideRichtungen(fall, {1, 6, 20});
}

TEST(Diskutiere, NullenInFolgeAbDemErstenAbtastpunkt) {
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    struct Fall {
        const char* name;
        const char* f;
        Koordinaten k;
        int p;
        double a;
        const char* nullstellen;
    };
    const Fall faelle[] = {
        {"zero everywhere", "0", {}, 6, 0, " N(-10|0) "},
        {"zero everywhere, finest", "0", {}, 1, 0, " N(-10|0) "},
        {"zero everywhere, from the right", "0", umgekehrt, 6, 0, "N(10|0)  "},
        {"a family member that is 0", "a*x^2", {}, 6, 0, " N(-10|0) "},
        // Zero except the undefined x = 0: the run starts again behind the gap.
        {"run broken by a gap",
         "sign(0)*0.5^4/(arcsinh(0.5)*(a/x))",
         {},
         1,
         1,
         " N(-10|0) N(0.02|0) "},
        {"run starting inside the range", "x-abs(x)", {}, 1, 0, " N(0|0) "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Funktionsdaten d = Funktion(fall.f, "0", "0");
        d.f1 = nullptr;
        d.f2 = nullptr;
        EXPECT_EQ(Suche(d, fall.k, fall.p, fall.a).Zeile(0), fall.nullstellen);
    }
}

TEST(Diskutiere, UmgekehrterBereichListetAufsteigend) {
    const char* terme[][3] = {
        {"sin(x)", "cos(x)", "-sin(x)"},
        {"x^3-3*x", "3*x^2-3", "6*x"},
        {"x^2-1", "2*x", "2"},
    };
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    for (const auto& t : terme) {
        SCOPED_TRACE(t[0]);
        const Funktionsdaten d = Funktion(t[0], t[1], t[2]);
        for (int p : {1, 6}) {
            const Lauf vor = Suche(d, {}, p);
            const Lauf rueck = Suche(d, umgekehrt, p);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Woerter(rueck.Zeile(i)), Woerter(vor.Zeile(i)));
        }
    }
}

TEST(Diskutiere, NurPunkteDesBereichsVonEndeZuEnde) {
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    struct Fall {
        const char* name;
        const char *f, *f1, *f2;
        const char* nullstellen;
    };
    const Fall faelle[] = {
        // The first interval starts one step before -10; a zero found there
        // lies outside the range.
        {"zero before the range", "x+10.01", "1", "0", " "},
        {"zero after the range", "x-10.01", "1", "0", " "},
        {"zeros on both ends", "x^2/100-1", "x/50", "1/50", " N(-10|0) N(10|0) "},
        {"zero in the last step", "x-9.99", "1", "0", " N(9.99|0) "},
        {"zero in the first step", "x+9.99", "1", "0", " N(-9.99|0) "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Funktionsdaten d = Funktion(fall.f, fall.f1, fall.f2);
        for (int p : {1, 6, 20}) {
            SCOPED_TRACE(p);
            const Lauf vor = Suche(d, {}, p);
            const Lauf rueck = Suche(d, umgekehrt, p);
            for (const Lauf* lauf : {&vor, &rueck}) {
                for (int i = 0; i < 3; ++i) {
                    for (const Eintrag& e : Eintraege(lauf->e.listen[i])) {
                        EXPECT_GE(e.x, -10);
                        EXPECT_LE(e.x, 10);
                    }
                }
            }
            EXPECT_EQ(vor.Zeile(0), fall.nullstellen);
            EXPECT_EQ(Woerter(rueck.Zeile(0)), Woerter(vor.Zeile(0)));
        }
    }
}

TEST(Diskutiere, UndefinierterWertUndFehlendeAbleitungen) {
    // f is undefined where f´ changes sign: no point of the curve lies there.
    Funktionsdaten d = Funktion("1/x", "x", "1");
    EXPECT_EQ(Suche(d).Zeile(1), " ");
    EXPECT_EQ(Suche(d).Zeile(0), " ");

    // Without f´´ the kind of an extremum is undetermined.
    d = Funktion("x^2-1", "2*x", "2");
    d.f2 = nullptr;
    Lauf lauf = Suche(d);
    EXPECT_EQ(lauf.Zeile(1), " E(0|-1) ");
    EXPECT_EQ(lauf.Zeile(2), " ");

    // Without f´ there are no extrema; the touching zero of x^2 is still found
    // where the scan hits it exactly.
    d = Funktion("x^2", "2*x", "2");
    d.f1 = nullptr;
    lauf = Suche(d);
    EXPECT_EQ(lauf.Zeile(0), " N(0|0) ");
    EXPECT_EQ(lauf.Zeile(1), " ");
}

// The fields behind the lines: kind, position, value and the term that found it.
TEST(Diskutiere, PunkteTragenArtWertUndQuelle) {
    using enum Punktart;
    struct Fall {
        const char* name;
        const char *f, *f1, *f2;
        std::array<std::vector<Kurvenpunkt>, 3> listen;
    };
    const Fall faelle[] = {
        {"cubic", "x^3-3*x", "3*x^2-3", "6*x",
         {{{{Nullstelle, -1.732, 0, 0}, {Nullstelle, 0, 0, 0}, {Nullstelle, 1.732, 0, 0}},
           {{Hochpunkt, -1, 2, 1}, {Tiefpunkt, 1, -2, 1}},
           {{Wendestelle, 0, 0, 2}}}}},
        // Off the scan's grid the minimum on the axis is a zero found by f´
        // (at 0 the scan lands on it and f is exactly 0).
        {"touching zero", "(x-0.3)^2", "2*(x-0.3)", "2",
         {{{{Nullstelle, 0.3, 0, 1}}, {{Tiefpunkt, 0.3, 0, 1}}, {}}}},
        {"zero on the grid", "x^2", "2*x", "2", {{{{Nullstelle, 0, 0, 0}}, {{Tiefpunkt, 0, 0, 1}}, {}}}},
        {"no extremum where f is undefined", "1/x", "x", "1", {{{}, {}, {}}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Suche(Funktion(fall.f, fall.f1, fall.f2));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lauf.e.listen[i].punkte, fall.listen[i]) << "list " << i;
            EXPECT_FALSE(lauf.e.listen[i].abgeschnitten);
        }
        EXPECT_FALSE(lauf.e.rueckwaerts);
    }
    const Lauf kubisch = Suche(Funktion("x^3-3*x", "3*x^2-3", "6*x"));
    EXPECT_EQ(kubisch.e.Punkte(Tiefpunkt), (std::vector<Kurvenpunkt>{{Tiefpunkt, 1, -2, 1}}));
    EXPECT_TRUE(kubisch.e.Punkte(Extremum).empty());
}

TEST(Diskutiere, FortschrittAlleZwanzigSchritte) {
    const Funktionsdaten d = Funktion("sin(x)", "cos(x)", "-sin(x)");
    struct Schritte {
        int p;
        std::size_t meldungen; // the first step and every 20th of 1024/p steps
    };
    for (const Schritte s : {Schritte{1, 52}, Schritte{6, 9}}) {
        SCOPED_TRACE(s.p);
        const Lauf lauf = Suche(d, {}, s.p);
        ASSERT_EQ(lauf.status.zeilen.size(), s.meldungen + 1);
        EXPECT_EQ(lauf.status.zeilen[0].text, "Diskutiere Funktion: x = -10");
        for (std::size_t n = 0; n < s.meldungen; ++n)
            EXPECT_EQ(lauf.status.zeilen[n].text.rfind("Diskutiere Funktion: x = ", 0), 0u);
        EXPECT_EQ(lauf.status.zeilen.back().text, "Fertig");
        EXPECT_FALSE(lauf.status.zeilen.back().fehler);
    }
    const Lauf lauf = Suche(d);
    // -10 + 20 * 20/1024 = -9.609375, rounded to the three decimals of the step.
    EXPECT_EQ(lauf.status.zeilen[1].text, "Diskutiere Funktion: x = -9.609");
}

TEST(Diskutiere, EscapeBeendetDieAbtastungNachDemLaufendenSchritt) {
    const Funktionsdaten d = Funktion("sin(x)", "cos(x)", "-sin(x)");
    // Three polls a step; the 899th is the second of step 300, at x = -4.16.
    test::EscapeNach escape(899);
    Statusprotokoll status;
    const auto e = Diskutiere({d.f.get(), d.f1.get(), d.f2.get()}, {}, 1, 0, Punkteintrag, status, escape);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(escape.abfragen, 900);
    EXPECT_EQ(Ergebniszeile(e.listen[0], false), " N(-9.425|0) N(-6.283|0) ");
    EXPECT_EQ(Ergebniszeile(e.listen[1], false), " T(-7.854|-1) H(-4.712|1) ");
    ASSERT_FALSE(status.zeilen.empty());
    EXPECT_EQ(status.zeilen.back().text, "Abgebrochen!");
    EXPECT_TRUE(status.zeilen.back().fehler);
}

TEST(Diskutiere, VolleZeilenEndenMitPunktenUndBeendenDieSuche) {
    // 64 zeros, extrema and inflection points in the range: every line fills
    // up after about twenty entries.
    const Funktionsdaten d = Funktion("sin(10*x)/100", "cos(10*x)/10", "-sin(10*x)");
    const Lauf lauf = Suche(d);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lauf.e.listen[i].abgeschnitten);
        const std::string l = lauf.Zeile(i);
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l.substr(l.size() - 3), "...");
        EXPECT_LE(l.size(), MaxZeilenLaenge + 3);
        EXPECT_GT(l.size() + 12, MaxZeilenLaenge) << "the line was cut too early";
        const auto liste = Eintraege(lauf.e.listen[i]);
        ASSERT_FALSE(liste.empty());
        for (std::size_t n = 1; n < liste.size(); ++n)
            EXPECT_LT(liste[n - 1].x, liste[n].x);
    }
    EXPECT_NEAR(Eintraege(lauf.e.listen[0]).front().x, -31 * Pi / 10,
                XGenau);
    // With all three lines full the scan ends long before the right end.
    ASSERT_GE(lauf.status.zeilen.size(), 2u);
    const std::string letzte = lauf.status.zeilen[lauf.status.zeilen.size() - 2].text;
    const double x = std::stod(letzte.substr(letzte.find('=') + 1));
    EXPECT_LT(x, 0);

    // A reversed scan keeps the left-most entries and puts "..." in front.
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 10;
    umgekehrt.xrechts = -10;
    const Lauf rueck = Suche(d, umgekehrt);
    EXPECT_TRUE(rueck.e.rueckwaerts);
    EXPECT_TRUE(rueck.e.listen[0].abgeschnitten);
    EXPECT_EQ(rueck.Zeile(0).substr(0, 3), "...");
    EXPECT_EQ(Suche(Funktion("x^2-1", "2*x", "2"), umgekehrt).Zeile(0), "N(-1|0) N(1|0)  ");
    EXPECT_NEAR(Eintraege(rueck.e.listen[0]).back().x, 31 * Pi / 10, XGenau);
}

TEST(Diskutiere, EntarteteBereicheEndenSofort) {
    const Funktionsdaten d = Funktion("x^2-1", "2*x", "2");
    Koordinaten leer;
    leer.xrechts = leer.xlinks;
    EXPECT_EQ(Suche(d, leer).Zeile(0), " ");
    Koordinaten flach;
    flach.yoben = flach.yunten;
    EXPECT_EQ(Suche(d, flach).Zeile(0), " ");
    // A precision outside 1..20 is brought into it rather than stalling the scan.
    EXPECT_EQ(Suche(d, {}, 0).Zeile(0), " N(-1|0) N(1|0) ");
}

TEST(Hinzufuegen, EintraegeDoppelteUndDieGrenze) {
    const std::string lang = " " + std::string(230, 'x');
    struct Fall {
        const char* name;
        std::string zeile;
        const char* eintrag;
        bool amEnde;
        std::string danach;
        bool voll;
    };
    const Fall faelle[] = {
        {"at the end", " N(1|0) ", "N(2|0) ", true, " N(1|0) N(2|0) ", false},
        {"in front", " N(2|0) ", "N(1|0) ", false, "N(1|0)  N(2|0) ", false},
        {"duplicate", " N(-1|0) N(1|0) ", "N(1|0) ", true, " N(-1|0) N(1|0) ", false},
        {"fits exactly", lang, "N(1|0) 12", true, lang + "N(1|0) 12", false},
        {"one too many", lang, "N(1|0) 123", true, lang + "...", true},
        {"full in front", lang, "N(1|0) 123", false, "..." + lang, true},
        {"full but already there", lang + "N(1|0) ", "N(1|0) ", true, lang + "N(1|0) ", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::string zeile = fall.zeile;
        EXPECT_EQ(Hinzufuegen(zeile, fall.eintrag, fall.amEnde), fall.voll);
        EXPECT_EQ(zeile, fall.danach);
    }
}

} // namespace
} // namespace kurvilo
