// The family in a: textbook families with their points, conditions and
// Ortskurven derived by hand, through the real engine; and an engine whose
// answers miss the numeric points, which the members' check must refuse.
#include "analyse/schar.h"
#include "model/ableitungen.h"
#include "model/schar.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace kurvilo {
namespace {

Funktionsdaten Schar(const std::string& f) {
    Funktionsdaten d;
    d.termtext = f;
    d.f = test::T(f);
    BerechneAbleitungen(d);
    return d;
}

exakt::Rechner& Giac() {
    exakt::Rechner* r = exakt::GiacRechner();
    if (!r) ADD_FAILURE() << exakt::Ladefehler();
    return *r;
}

std::array<std::string, 6> Zeilen(exakt::Rechner& r, const std::string& f) {
    return Scharzeilentexte(BerechneSchar(r, Schar(f), Koordinaten{}, 1, Scharbudget, {}));
}

// Each line derived by hand (in the engine's equivalent form); the members
// are the default -2, -0.75, 0.5, 1.75.
TEST(Schar, Lehrbuchscharen) {
    struct Fall {
        const char* f;
        std::array<const char*, 6> zeilen;
    } faelle[] = {
        // Extrema only for a>0; at a=0 x^3 has a saddle. The loci -2x^3
        // come through sqrt(a) as 2*x^2*abs(x) and lose the abs on their side.
        {"x^3-a*x",
         {"Nullstellen: N(0|0) ; N(-sqrt(a)|0) f\u00fcr a>=0 ; N(sqrt(a)|0) f\u00fcr a>=0",
          "Extrema: T(sqrt(3)*sqrt(a)/3|-2*a*sqrt(3)*sqrt(a)/9) f\u00fcr a>0 ; "
          "H(-sqrt(3)*sqrt(a)/3|2*a*sqrt(3)*sqrt(a)/9) f\u00fcr a>0",
          "Wendestellen: W(0|0)", "Ortskurve der Hochpunkte: y=-2*x^3 f\u00fcr x<0",
          "Ortskurve der Tiefpunkte: y=-2*x^3 f\u00fcr x>0", "Ortskurve der Wendepunkte: W(0|0) f\u00fcr alle a"}},
        // x=0 changes its kind with the sign of a; the point that stays put
        // follows the moving points' curve, which does not pass through it.
        {"x^3-a*x^2",
         {"Nullstellen: N(0|0) ; N(a|0)",
          "Extrema: H(0|0) f\u00fcr a>0 ; T(0|0) f\u00fcr a<0 ; H(2*a/3|-4*a^3/27) f\u00fcr a<0 ; "
          "T(2*a/3|-4*a^3/27) f\u00fcr a>0",
          "Wendestellen: W(a/3|-2*a^3/27)",
          "Ortskurve der Hochpunkte: y=-x^3/2 f\u00fcr x<0 ; H(0|0) f\u00fcr a>0",
          "Ortskurve der Tiefpunkte: y=-x^3/2 f\u00fcr x>0 ; T(0|0) f\u00fcr a<0",
          "Ortskurve der Wendepunkte: y=-2*x^3"}},
        {"x/(x^2+a)",
         {"Nullstellen: N(0|0) f\u00fcr a<>0",
          "Extrema: T(-sqrt(a)|-1/(2*sqrt(a))) f\u00fcr a>0 ; H(sqrt(a)|1/(2*sqrt(a))) f\u00fcr a>0",
          "Wendestellen: W(0|0) f\u00fcr a<>0 ; W(-sqrt(3)*sqrt(a)|-sqrt(3)/(4*sqrt(a))) f\u00fcr a>0 ; "
          "W(sqrt(3)*sqrt(a)|sqrt(3)/(4*sqrt(a))) f\u00fcr a>0",
          "Ortskurve der Hochpunkte: y=1/(2*x) f\u00fcr x>0", "Ortskurve der Tiefpunkte: y=1/(2*x) f\u00fcr x<0",
          "Ortskurve der Wendepunkte: y=3/(4*x) f\u00fcr x<>0 ; W(0|0) f\u00fcr a<>0"}},
        // T(0|0) for a<=0 lies on y=-x^4 and is not named again.
        {"x^4-a*x^2",
         {"Nullstellen: N(0|0) ; N(-sqrt(a)|0) f\u00fcr a>=0 ; N(sqrt(a)|0) f\u00fcr a>=0",
          "Extrema: H(0|0) f\u00fcr a>0 ; T(0|0) f\u00fcr a<=0 ; T(-sqrt(2)*sqrt(a)/2|-a^2/4) f\u00fcr a>=0 ; "
          "T(sqrt(2)*sqrt(a)/2|-a^2/4) f\u00fcr a>=0",
          "Wendestellen: W(sqrt(6)*sqrt(a)/6|-5*a^2/36) f\u00fcr a>0 ; W(-sqrt(6)*sqrt(a)/6|-5*a^2/36) f\u00fcr a>0",
          "Ortskurve der Hochpunkte: H(0|0) f\u00fcr a>0", "Ortskurve der Tiefpunkte: y=-x^4",
          "Ortskurve der Wendepunkte: y=-5*x^4 f\u00fcr x<>0"}},
        // W(-a/2|-a^4/16) would reach x=0 at a=0 only, where it is none: the
        // curve leaves x=0 out, and W(0|0) follows it.
        {"x^4+a*x^3",
         {"Nullstellen: N(0|0) ; N(-a|0)", "Extrema: T(0|0) f\u00fcr a=0 ; T(-3*a/4|-27*a^4/256)",
          "Wendestellen: W(0|0) f\u00fcr a<>0 ; W(-a/2|-a^4/16) f\u00fcr a<>0",
          "Ortskurve der Hochpunkte: keine", "Ortskurve der Tiefpunkte: y=-x^4/3",
          "Ortskurve der Wendepunkte: y=-x^4 f\u00fcr x<>0 ; W(0|0) f\u00fcr a<>0"}},
        {"a*x^2+x",
         {"Nullstellen: N(0|0) ; N(-1/a|0) f\u00fcr a<>0",
          "Extrema: H(-1/(2*a)|-1/(4*a)) f\u00fcr a<0 ; T(-1/(2*a)|-1/(4*a)) f\u00fcr a>0",
          "Wendestellen:", "Ortskurve der Hochpunkte: y=x/2 f\u00fcr x>0",
          "Ortskurve der Tiefpunkte: y=x/2 f\u00fcr x<0", "Ortskurve der Wendepunkte: keine"}},
        {"(x-a)*e^x",
         {"Nullstellen: N(a|0)", "Extrema: T(a-1|-e^(a-1))", "Wendestellen: W(a-2|-2*e^(a-2))",
          "Ortskurve der Hochpunkte: keine", "Ortskurve der Tiefpunkte: y=-e^x",
          "Ortskurve der Wendepunkte: y=-2*e^x"}},
        {"x*e^(a*x)",
         {"Nullstellen: N(0|0)",
          "Extrema: H(-1/a|-1/(a*e)) f\u00fcr a<0 ; T(-1/a|-1/(a*e)) f\u00fcr a>0",
          "Wendestellen: W(-2/a|-2/(a*e^2)) f\u00fcr a<>0", "Ortskurve der Hochpunkte: y=x/e f\u00fcr x>0",
          "Ortskurve der Tiefpunkte: y=x/e f\u00fcr x<0", "Ortskurve der Wendepunkte: y=x/e^2 f\u00fcr x<>0"}},
        // The two minima's halves make one locus.
        {"a*x^4-x^2",
         {"Nullstellen: N(0|0) ; N(1/sqrt(a)|0) f\u00fcr a>0 ; N(-1/sqrt(a)|0) f\u00fcr a>0",
          "Extrema: H(0|0) ; T(1/(sqrt(2)*sqrt(a))|-1/(4*a)) f\u00fcr a>0 ; "
          "T(-1/(sqrt(2)*sqrt(a))|-1/(4*a)) f\u00fcr a>0",
          "Wendestellen: W(1/(sqrt(6)*sqrt(a))|-5/(36*a)) f\u00fcr a>0 ; "
          "W(-1/(sqrt(6)*sqrt(a))|-5/(36*a)) f\u00fcr a>0",
          "Ortskurve der Hochpunkte: H(0|0) f\u00fcr alle a", "Ortskurve der Tiefpunkte: y=-x^2/2 f\u00fcr x<>0",
          "Ortskurve der Wendepunkte: y=-5*x^2/6 f\u00fcr x<>0"}},
        {"ln(a*x)/x",
         {"Nullstellen: N(1/a|0) f\u00fcr a<>0", "Extrema: H(e/a|a/e) f\u00fcr a>0 ; T(e/a|a/e) f\u00fcr a<0",
          "Wendestellen: W(e^(3/2)/a|3*a/(2*e^(3/2))) f\u00fcr a<>0",
          "Ortskurve der Hochpunkte: y=1/x f\u00fcr x>0", "Ortskurve der Tiefpunkte: y=1/x f\u00fcr x<0",
          "Ortskurve der Wendepunkte: y=3/(2*x) f\u00fcr x<>0"}},
        // Points only for a>0 (maximum) and a<0 (inflection), where the root is real.
        {"sqrt(a-x)*x",
         {"Nullstellen: N(a|0) ; N(0|0) f\u00fcr a>=0", "Extrema: H(2*a/3|2*a*sqrt(3)*sqrt(a)/9) f\u00fcr a>0",
          "Wendestellen: W(4*a/3|4*a*sqrt(-a)*sqrt(3)/9) f\u00fcr a<0",
          "Ortskurve der Hochpunkte: y=x*sqrt(2)*sqrt(x)/2 f\u00fcr x>0", "Ortskurve der Tiefpunkte: keine",
          "Ortskurve der Wendepunkte: y=x*sqrt(-x)/2 f\u00fcr x<0"}},
        // The extrema's x = 1-1/(2a) never reaches 1: each locus ends there,
        // not at the y axis. The zeros exist only for a<=1/4, which no
        // condition of the sign of a writes.
        {"a*(x-1)^2+x",
         {"Nullstellen: keine geschlossene Form ; a=-2: N(0.5|0) N(2|0) ; a=-0.75: N(0.333|0) N(3|0)",
          "Extrema: H((2*a-1)/(2*a)|(4*a-1)/(4*a)) f\u00fcr a<0 ; T((2*a-1)/(2*a)|(4*a-1)/(4*a)) f\u00fcr a>0",
          "Wendestellen:", "Ortskurve der Hochpunkte: y=(x+1)/2 f\u00fcr x>1",
          "Ortskurve der Tiefpunkte: y=(x+1)/2 f\u00fcr x<1", "Ortskurve der Wendepunkte: keine"}},
        // a*x^4-x^2 moved right by 1: the two minima's halves meet at x=1.
        {"a*(x-1)^4-(x-1)^2",
         {"Nullstellen: N(1|0) ; N((a+sqrt(a))/a|0) f\u00fcr a>0 ; N((a-sqrt(a))/a|0) f\u00fcr a>0",
          "Extrema: H(1|0) ; T((sqrt(2)*sqrt(a)+2*a)/(2*a)|-1/(4*a)) f\u00fcr a>0 ; "
          "T((-sqrt(2)*sqrt(a)+2*a)/(2*a)|-1/(4*a)) f\u00fcr a>0",
          "Wendestellen: W((sqrt(6)*sqrt(a)+6*a)/(6*a)|-5/(36*a)) f\u00fcr a>0 ; "
          "W((-sqrt(6)*sqrt(a)+6*a)/(6*a)|-5/(36*a)) f\u00fcr a>0",
          "Ortskurve der Hochpunkte: H(1|0) f\u00fcr alle a", "Ortskurve der Tiefpunkte: y=(-x^2+2*x-1)/2 f\u00fcr x<>1",
          "Ortskurve der Wendepunkte: y=(-5*x^2+10*x-5)/6 f\u00fcr x<>1"}},
        // e^x = 2*a*x has no closed form: the members' points stay.
        {"e^x-a*x^2",
         {"Nullstellen: keine geschlossene Form ; a=0.5: N(-0.901|0) ; a=1.75: N(-0.569|0)",
          "Extrema: keine geschlossene Form ; a=-2: T(-0.204|0.899) ; a=-0.75: T(-0.433|0.789) ; "
          "a=1.75: H(0.447|1.214) T(1.889|0.368)",
          "Wendestellen: W(ln(2*a)|-a*ln(2*a)^2+2*a) f\u00fcr a>0",
          "Ortskurve der Hochpunkte: keine geschlossene Form ; (0.447|1.214)",
          "Ortskurve der Tiefpunkte: keine geschlossene Form ; (-0.204|0.899) (-0.433|0.789) (1.889|0.368)",
          "Ortskurve der Wendepunkte: y=(-x^2*e^x+2*e^x)/2"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const auto zeilen = Zeilen(Giac(), fall.f);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(zeilen[i], fall.zeilen[i]);
    }
}

// An engine with solutions set by the test; everything else it cannot do.
struct Attrappe final : exakt::Rechner {
    std::function<exakt::Antwort(const Knoten&)> loese;
    exakt::Antwort Loese(const exakt::Gleichung& g, exakt::Variable, std::optional<exakt::Bereich>) override {
        return loese(*g.links);
    }
    exakt::Grenzantwort Grenzwert(const Knoten&, exakt::Variable, std::optional<std::string_view>, int) override {
        return {};
    }
    exakt::Antwort Vereinfache(const Knoten&) override { return {}; }
    exakt::Antwort Faktorisiere(const Knoten&) override { return {}; }
    exakt::Antwort Einsetzen(const Knoten&, exakt::Variable, std::string_view) override {
        return {exakt::Status::Ok, {"0"}};
    }
    exakt::Antwort Eliminiere(const Knoten&, const Knoten&) override { return {}; }
    exakt::Antwort LoeseLinear(const std::vector<std::vector<const Knoten*>>&,
                               const std::vector<const Knoten*>&) override {
        return {};
    }
    exakt::Antwort Numerisch(std::string_view, int) override { return {}; }
    void Binde(exakt::Rechenlauf*) override {}
    void Unterbrechen(exakt::Rechenlauf&) override {}
};

// Escape before the engine answers: no locus is closed, none says " keine".
TEST(Schar, AbgebrochenNichtKeine) {
    std::stop_source escape;
    escape.request_stop();
    const auto zeilen = Scharzeilentexte(
        BerechneSchar(Giac(), Schar("x^3-a*x"), Koordinaten{}, 1, Scharbudget, escape.get_token()));
    for (int o = 3; o < 6; ++o) EXPECT_TRUE(zeilen[o].find("keine geschlossene Form") != std::string::npos) << zeilen[o];
}

// A stop ends the members' search before the next member: with the
// largest family none of its 32768 members is searched, and each line says
// it is cut short. Unstopped, every member is.
TEST(Schar, HaltBeendetDieGliedersuche) {
    Funktionsdaten d = Schar("e^(a*x)-x");
    d.avon = -1;
    d.astep = 1E-4;
    d.abis = 5;
    ASSERT_EQ(Scharglieder(d), MaxScharglieder);
    std::stop_source escape;
    escape.request_stop();
    const Scharergebnis s = NumerischeSchar(d, Koordinaten{}, 1, escape.get_token());
    EXPECT_FALSE(s.alleGlieder);
    EXPECT_EQ(s.ende, exakt::Ende::Abgebrochen);
    for (const Scharzeile& z : s.zeilen) EXPECT_TRUE(z.glieder.empty());
    for (const std::string& z : Scharzeilentexte(s)) EXPECT_TRUE(z.ends_with(" keine geschlossene Form ...")) << z;

    d.abis = -1 + 3 * d.astep;
    const Scharergebnis alle = NumerischeSchar(d, Koordinaten{}, 1, std::stop_source().get_token());
    EXPECT_TRUE(alle.alleGlieder);
    for (const Scharzeile& z : alle.zeilen) EXPECT_EQ(z.glieder.size(), 4u);
}

// The zeros of x^2-a^2 are -a and a; terms that miss a member's zero, add
// one the search does not find or lie beside it are refused.
TEST(Schar, GliederpruefungVerweigert) {
    const std::string numerisch = "Nullstellen: keine geschlossene Form ; a=-2: N(-2|0) N(2|0) ; "
                                  "a=-0.75: N(-0.75|0) N(0.75|0) ; a=0.5: N(-0.5|0) N(0.5|0) ; "
                                  "a=1.75: N(-1.75|0) N(1.75|0)";
    struct Fall {
        const char* name;
        std::vector<std::string> terme;
        std::string soll;
    } faelle[] = {
        {"richtig", {"-a", "a"}, "Nullstellen: N(-a|0) ; N(a|0)"},
        {"eine zu wenig", {"a"}, numerisch},
        {"eine zu viel", {"-a", "a", "2*a"}, numerisch},
        {"daneben", {"-a", "a+1/100"}, numerisch},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Attrappe r;
        r.loese = [&](const Knoten&) { return exakt::Antwort{exakt::Status::Ok, fall.terme}; };
        EXPECT_EQ(Zeilen(r, "x^2-a^2")[0], fall.soll);
    }
}

} // namespace
} // namespace kurvilo
