// The exact values of the discussion: textbook functions with values derived
// by hand through the real engine, and an engine that answers wrongly, late or
// not at all, which the cross-check must refuse.
#include "analyse/exaktewerte.h"
#include "analyse/kurvenanalyse.h"
#include "analyse/suche.h"
#include "analyse/schnitt.h"
#include "discussion/bericht.h"
#include "model/ableitungen.h"
#include "term/auswerten.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

namespace kurvilo {
namespace {

struct Lauf {
    Funktionsdaten daten;
    Koordinaten k;
    double a = 0;
    Diskussionsergebnis e;
    Kurvenanalyse an;
    std::optional<Punktliste> schnitt; // with g, as the report's line shows them
};

Lauf Diskussion(const std::string& f, double a = 0) {
    Lauf l;
    l.daten.termtext = f;
    l.daten.f = test::T(f);
    BerechneAbleitungen(l.daten);
    l.a = a;
    test::Statusprotokoll status;
    KeinAbbruch nie;
    l.e = Diskutiere({l.daten.f.get(), l.daten.f1.get(), l.daten.f2.get()}, l.k, 1, a, Punkteintrag, status, nie);
    l.an = AnalysiereKurve(l.daten, l.k, 1, a, l.e).value();
    return l;
}

// f and g on the window k: the search on f and the intersections on f - g.
Lauf Diskussion(const std::string& f, const std::string& g, double a = 0, Koordinaten k = {}) {
    Lauf l;
    l.daten.termtext = f;
    l.daten.f = test::T(f);
    BerechneAbleitungen(l.daten);
    SetzeG(l.daten, g, test::T(g));
    l.k = k;
    l.a = a;
    test::Statusprotokoll status;
    KeinAbbruch nie;
    l.e = Diskutiere({l.daten.f.get(), l.daten.f1.get(), l.daten.f2.get()}, l.k, 1, a, Punkteintrag,
                     status, nie);
    l.an = AnalysiereKurve(l.daten, l.k, 1, a, l.e).value();
    l.schnitt = Schnittzeilenpunkte(Schnittpunkte(*l.daten.f, *test::T(g), l.k, 1, a, status, nie));
    return l;
}

std::vector<std::string> Exakt(exakt::Rechner& r, const Lauf& l, Rechenweg* weg = nullptr) {
    return Exaktzeilentexte(BerechneExakt(r, l.daten, l.k, l.a, l.e, l.an, exakt::Standardbudget, {},
                                          weg, l.schnitt ? &*l.schnitt : nullptr));
}

// The intersections' line, the fourth with g.
std::string Schnittzeile(exakt::Rechner& r, const Lauf& l, Rechenweg* weg = nullptr) {
    const std::vector<std::string> z = Exakt(r, l, weg);
    return z.size() == Exaktzeilen + 1 ? z[3] : "keine Zeile";
}

exakt::Rechner& Giac() {
    exakt::Rechner* r = exakt::GiacRechner();
    if (!r) ADD_FAILURE() << exakt::Ladefehler();
    return *r;
}

// Each expected line derived by hand; an empty text skips the line.
TEST(ExakteWerte, Lehrbuchfunktionen) {
    struct Fall {
        const char* f;
        double a;
        std::array<const char*, Exaktzeilen> zeilen;
    } faelle[] = {
        {"x^3-3x", 0,
         {"Nullstellen: N(-sqrt(3)|0) N(0|0) N(sqrt(3)|0)", "Extrema: H(-1|2) T(1|-2)", "Wendestellen: W(0|0)",
          "y-Achse: Sy(0|0)", "L\u00fccken und Pole: keine", "Asymptoten: keine"}},
        {"x^3-6x^2+11x-6", 0, {"Nullstellen: N(1|0) N(2|0) N(3|0)", "", "Wendestellen: W(2|0)", "y-Achse: Sy(0|-6)", "", ""}},
        {"x^3-2", 0, {"Nullstellen: N(2^(1/3)|0)", "Extrema:", "Wendestellen: W(0|-2)", "y-Achse: Sy(0|-2)", "", ""}},
        {"1/(x^2-1)", 0,
         {"Nullstellen:", "Extrema: H(0|-1)", "Wendestellen:", "y-Achse: Sy(0|-1)",
          "L\u00fccken und Pole: Pol(-1|VZW) Pol(1|VZW)", "Asymptoten: x=-1 x=1 y=0"}},
        {"(x^2+1)/(x-1)", 0, {"", "", "", "", "L\u00fccken und Pole: Pol(1|VZW)", "Asymptoten: x=1 y=x+1"}},
        {"(x^2-1)/(x-1)", 0, {"Nullstellen: N(-1|0)", "", "", "", "L\u00fccken und Pole: L\u00fccke(1|2)", ""}},
        {"(2x^2+1)/(3x^2-3)", 0, {"", "", "", "y-Achse: Sy(0|-1/3)", "", "Asymptoten: x=-1 x=1 y=2/3"}},
        {"x*e^(-x)", 0, {"Nullstellen: N(0|0)", "Extrema: H(1|1/e)", "Wendestellen: W(2|2/e^2)", "", "", "Asymptoten: y=0"}},
        {"(x^2-1)*e^x", 0, {"Nullstellen: N(-1|0) N(1|0)", "", "", "y-Achse: Sy(0|-1)", "", ""}},
        {"ln(x)/x", 0, {"Nullstellen: N(1|0)", "Extrema: H(e|1/e)", "", "y-Achse: keiner: f(0) n.def.", "", "Asymptoten: x=0 y=0"}},
        // f´ = -(2x-1)/(x^2-x)^2: H at 1/2 with f = 1/(1/4-1/2); poles at 0 and 1, f(0) with them.
        {"1/(x^2-x)", 0, {"Nullstellen:", "Extrema: H(1/2|-4)", "", "y-Achse: keiner: f(0) n.def.",
                          "L\u00fccken und Pole: Pol(0|VZW) Pol(1|VZW)", "Asymptoten: x=0 x=1 y=0"}},
        {"sqrt(4-x^2)", 0, {"Nullstellen: N(-2|0) N(2|0)", "Extrema: H(0|2)", "Wendestellen:", "y-Achse: Sy(0|2)",
                            "L\u00fccken und Pole: n.def.(-10;-2) n.def.(2;10)", ""}},
        {"sin(x)", 0,
         {"Nullstellen: N(-3*pi|0) N(-2*pi|0) N(-pi|0) N(0|0) N(pi|0) N(2*pi|0) N(3*pi|0)",
          "Extrema: T(-5*pi/2|-1) H(-3*pi/2|1) T(-pi/2|-1) H(pi/2|1) T(3*pi/2|-1) H(5*pi/2|1)", "", "", "", ""}},
        {"cos(x)", 0, {"Nullstellen: N(-5*pi/2|0) N(-3*pi/2|0) N(-pi/2|0) N(pi/2|0) N(3*pi/2|0) N(5*pi/2|0)", "", "", "y-Achse: Sy(0|1)", "", ""}},
        // The family member at a = 0.5: 0.5 is the fraction 1/2.
        {"x^3-a*x", 0.5, {"Nullstellen: N(-sqrt(2)/2|0) N(0|0) N(sqrt(2)/2|0)", "", "Wendestellen: W(0|0)", "", "", ""}},
        // f´ is undefined at 0: the y-intercept needs no slope.
        {"sqrt(x)-1", 0, {"Nullstellen: N(1|0)", "", "", "y-Achse: Sy(0|-1)", "", ""}},
        // No closed form: every zero keeps its decimal.
        {"x^5-5x^3+1", 0, {"Nullstellen: N(\u2248-2.255|0) N(\u22480.6|0) N(\u22482.215|0)", "Extrema: H(-sqrt(3)|6*sqrt(3)+1) T(sqrt(3)|-6*sqrt(3)+1)", "", "y-Achse: Sy(0|1)", "", ""}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const auto z = Exakt(Giac(), Diskussion(fall.f, fall.a));
        for (int i = 0; i < Exaktzeilen; ++i)
            if (*fall.zeilen[i]) EXPECT_EQ(z[i], fall.zeilen[i]);
    }
}

// Values whose written form is Giac's choice: every entry exact, with the
// value derived by hand.
TEST(ExakteWerte, WerteVonHand) {
    const double w2 = std::sqrt(2.0), w3 = std::sqrt(3.0);
    struct Fall {
        const char* f;
        int zeile;
        std::vector<double> x, y;
    } faelle[] = {
        {"x^3-6x^2+11x-6", 1, {2 - w3 / 3, 2 + w3 / 3}, {2 * w3 / 9, -2 * w3 / 9}},
        {"(x^2+1)/(x-1)", 1, {1 - w2, 1 + w2}, {2 - 2 * w2, 2 + 2 * w2}},
        {"(x^2-1)*e^x", 1, {-1 - w2, -1 + w2}, {2 * (w2 + 1) * std::exp(-1 - w2), -2 * (w2 - 1) * std::exp(w2 - 1)}},
        {"ln(x)/x", 2, {std::exp(1.5)}, {1.5 * std::exp(-1.5)}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.f);
        const Lauf l = Diskussion(fall.f);
        const ExakteWerte w = BerechneExakt(Giac(), l.daten, l.k, 0, l.e, l.an, exakt::Standardbudget, {});
        const auto& zeile = w.zeilen[fall.zeile];
        ASSERT_EQ(zeile.size(), fall.x.size());
        for (std::size_t n = 0; n < zeile.size(); ++n) {
            ASSERT_TRUE(zeile[n].werte[0].exakt && zeile[n].werte[1].exakt) << Eintragstext(zeile[n]);
            EXPECT_NEAR(Auswerten(*ParseTerm(zeile[n].werte[0].text), 0, 0), fall.x[n], 1E-12);
            EXPECT_NEAR(Auswerten(*ParseTerm(zeile[n].werte[1].text), 0, 0), fall.y[n], 1E-12);
        }
    }
}

TEST(ExakteWerte, Rechenweg) {
    Rechenweg weg;
    Exakt(Giac(), Diskussion("x^3-3x"), &weg);
    const std::vector<std::string> soll = {
        "Nullstellen", "f(x)=0", "x*(x-sqrt(3))*(x+sqrt(3))=0", "x1=-sqrt(3) ; x2=0 ; x3=sqrt(3)", "",
        "Extrema", "f\u00b4(x)=0", "3*(x-1)*(x+1)=0", "x1=-1 ; x2=1",
        "f\u00b4\u00b4(-1)=-6<0 \u21d2 H(-1|2)", "f\u00b4\u00b4(1)=6>0 \u21d2 T(1|-2)", "",
        "Wendestellen", "f\u00b4\u00b4(x)=0", "6*x=0", "x1=0", "f\u00b4\u00b4\u00b4(0)=6\u22600 \u21d2 W(0|0)"};
    EXPECT_EQ(weg, soll);
    // f´´ is 0 at the low point of x^4: the change of sign of f´ decides.
    Exakt(Giac(), Diskussion("x^4"), &weg);
    EXPECT_NE(std::find(weg.begin(), weg.end(), "f\u00b4\u00b4(0)=0 ; f\u00b4 wechselt von - nach + \u21d2 T(0|0)"),
              weg.end());
}

// An engine with answers set by the test.
struct Attrappe final : exakt::Rechner {
    std::function<exakt::Antwort(const Knoten&)> loese;
    std::function<exakt::Antwort(std::string_view)> einsetzen;
    std::atomic<exakt::Rechenlauf*> lauf{nullptr}; // one run at a time

    bool Angehalten() const {
        const exakt::Rechenlauf* l = lauf;
        return l && l->halt;
    }
    exakt::Antwort Loese(const exakt::Gleichung& g, exakt::Variable, std::optional<exakt::Bereich>) override {
        if (Angehalten()) return {exakt::Status::Unterbrochen, {}};
        return loese ? loese(*g.links) : exakt::Antwort{exakt::Status::KeineForm, {}};
    }
    exakt::Grenzantwort Grenzwert(const Knoten&, exakt::Variable, std::optional<std::string_view>, int) override {
        return {};
    }
    exakt::Antwort Vereinfache(const Knoten&) override { return {}; }
    exakt::Antwort Faktorisiere(const Knoten&) override { return {}; }
    exakt::Antwort Einsetzen(const Knoten&, exakt::Variable, std::string_view w) override {
        return einsetzen ? einsetzen(w) : exakt::Antwort{};
    }
    exakt::Antwort Eliminiere(const Knoten&, const Knoten&) override { return {}; }
    exakt::Antwort LoeseLinear(const std::vector<std::vector<const Knoten*>>&,
                               const std::vector<const Knoten*>&) override {
        return {};
    }
    exakt::Antwort Numerisch(std::string_view, int) override { return {}; }
    void Binde(exakt::Rechenlauf* l) override { lauf = l; }
    void Unterbrechen(exakt::Rechenlauf&) override {}
};

// The zeros of x^3-3x as a slipping engine might give them.
TEST(ExakteWerte, AbgleichVerweigert) {
    const Lauf l = Diskussion("x^3-3x");
    const std::string dezimal = "Nullstellen: N(\u2248-1.732|0) N(\u22480|0) N(\u22481.732|0)";
    struct Fall {
        const char* name;
        exakt::Antwort antwort;
        std::string soll;
    } faelle[] = {
        {"eine Loesung zu wenig", {exakt::Status::Ok, {"-sqrt(3)", "sqrt(3)"}}, dezimal},
        {"eine zu viel", {exakt::Status::Ok, {"-sqrt(3)", "0", "sqrt(3)", "1"}}, dezimal},
        {"knapp daneben", {exakt::Status::Ok, {"-sqrt(3)", "0", "1.734"}}, dezimal},
        {"ausserhalb des Fensters zaehlt nicht", {exakt::Status::Ok, {"-sqrt(3)", "0", "sqrt(3)", "11"}},
         "Nullstellen: N(-sqrt(3)|0) N(0|0) N(sqrt(3)|0)"},
        {"keine geschlossene Form", {exakt::Status::KeineForm, {}}, dezimal},
        {"Fehler", {exakt::Status::Fehler, {}}, dezimal},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Attrappe r;
        r.loese = [&](const Knoten&) { return fall.antwort; };
        EXPECT_EQ(Exakt(r, l)[0], fall.soll);
    }
    // Right x, wrong y: the x stays exact, the y keeps its decimal.
    Attrappe r;
    r.loese = [](const Knoten& g) {
        return Auswerten(g, 0, 0) == -3 ? exakt::Antwort{exakt::Status::Ok, {"-1", "1"}} : exakt::Antwort{};
    };
    r.einsetzen = [](std::string_view x) { return exakt::Antwort{exakt::Status::Ok, {x == "-1" ? "2" : "-3"}}; };
    EXPECT_EQ(Exakt(r, l)[1], "Extrema: H(-1|2) T(1|\u2248-2)");
}

// An engine that only returns when interrupted.
TEST(ExakteWerte, BudgetUndEscape) {
    const Lauf l = Diskussion("x^3-3x");
    Attrappe r;
    r.loese = [&](const Knoten&) {
        while (!r.Angehalten()) std::this_thread::yield();
        return exakt::Antwort{exakt::Status::Unterbrochen, {}};
    };
    ExakteWerte w = BerechneExakt(r, l.daten, l.k, 0, l.e, l.an, std::chrono::milliseconds(30), {});
    EXPECT_EQ(w.ende, exakt::Ende::Budget);
    EXPECT_EQ(Exaktzeilentexte(w)[1], "Extrema: H(\u2248-1|\u22482) T(\u22481|\u2248-2)");

    std::stop_source escape;
    std::thread taste([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        escape.request_stop();
    });
    w = BerechneExakt(r, l.daten, l.k, 0, l.e, l.an, std::chrono::hours(1), escape.get_token());
    taste.join();
    EXPECT_EQ(w.ende, exakt::Ende::Abgebrochen);
    EXPECT_EQ(Exaktzeilentexte(w)[0], "Nullstellen: N(\u2248-1.732|0) N(\u22480|0) N(\u22481.732|0)");
    // The analysis' lines are whole before the engine starts: its " keine" stays true.
    EXPECT_EQ(Exaktzeilentexte(w)[4], "L\u00fccken und Pole: keine");
}

// " keine" only where the analysis found none; a search line cut short, or
// one without points, never says it. The y-axis without Sy is f(0) undefined.
TEST(ExakteWerte, KeineOderAbgeschnitten) {
    ExakteWerte w;
    EXPECT_EQ(Exaktzeilentexte(w),
              (std::vector<std::string>{"Nullstellen:", "Extrema:", "Wendestellen:",
                                        "y-Achse: keiner: f(0) n.def.", "L\u00fccken und Pole: keine",
                                        "Asymptoten: keine"}));
    w.abgeschnitten[0] = true;
    w.zeilen[5].push_back({Eintragsform::Gerade, "y", {{"0", true}}, ""});
    const std::vector<std::string> z = Exaktzeilentexte(w);
    EXPECT_EQ(z[0], "Nullstellen: ...");
    EXPECT_EQ(z[5], "Asymptoten: y=0");
    w.rueckwaerts = true;
    EXPECT_EQ(Exaktzeilentexte(w)[0], "Nullstellen: ...");
}

// Intersections derived by hand: f = g solved, each point confirmed by the
// search on f - g; y = f(x).
TEST(ExakteWerte, Schnittpunkte) {
    struct Fall {
        const char *f, *g;
        double a;
        const char* zeile;
    } faelle[] = {
        {"x^2", "x+2", 0, "S(-1|1) S(2|4)"},
        {"x^2-2", "4-x^2", 0, "S(-sqrt(3)|1) S(sqrt(3)|1)"},
        {"x^3", "x", 0, "S(-1|-1) S(0|0) S(1|1)"},
        // The tangent at (1|1) touches: f - g = (x-1)^2, one point.
        {"x^2", "2x-1", 0, "S(1|1)"},
        // pi/4 + k*pi inside -10..10: k = -3 .. 2.
        {"sin(x)", "cos(x)", 0,
         "S(-11*pi/4|-sqrt(2)/2) S(-7*pi/4|sqrt(2)/2) S(-3*pi/4|-sqrt(2)/2) S(pi/4|sqrt(2)/2) "
         "S(5*pi/4|-sqrt(2)/2) S(9*pi/4|sqrt(2)/2)"},
        // No point at the pole.
        {"1/x", "x", 0, "S(-1|-1) S(1|1)"},
        {"x^2", "a*x", 2, "S(0|0) S(2|4)"},
        // x = 1 solves x + 1 = 2, but f is undefined there.
        {"(x^2-1)/(x-1)", "2", 0, ""},
        // The solutions need LambertW: the search's decimals stay.
        {"e^x", "x+2", 0, "S(\u2248-1.841|\u22480.159) S(\u22481.146|\u22483.146)"},
        // f = g computed two ways: no point of the search, and none that Giac
        // could pair with it (rounding once gave dozens, all left with ≈).
        {"sqrt(x)*sqrt(x)", "x", 0, ""},
        {"sin(x)^2+cos(x)^2", "1", 0, ""},
        {"2*sin(x)*cos(x)", "sin(2*x)", 0, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.f) + " ; " + fall.g);
        const std::string soll = std::string("Schnittpunkte von f und g:") + (*fall.zeile ? " " : "") + fall.zeile;
        EXPECT_EQ(Schnittzeile(Giac(), Diskussion(fall.f, fall.g, fall.a)), soll);
    }
    // Giac's written form; the values by hand: x = (1 -+ sqrt(5))/2, y = x + 1.
    const Lauf l = Diskussion("x^2", "x+1");
    const ExakteWerte w =
        BerechneExakt(Giac(), l.daten, l.k, 0, l.e, l.an, exakt::Standardbudget, {}, nullptr, &*l.schnitt);
    ASSERT_TRUE(w.schnitt);
    ASSERT_EQ(w.schnitt->size(), 2u);
    for (int n = 0; n < 2; ++n) {
        const Exakteintrag& s = (*w.schnitt)[n];
        ASSERT_TRUE(s.werte[0].exakt && s.werte[1].exakt) << Eintragstext(s);
        const double x = (1 + (n ? 1 : -1) * std::sqrt(5.0)) / 2;
        EXPECT_NEAR(Auswerten(*ParseTerm(s.werte[0].text), 0, 0), x, 1E-12);
        EXPECT_NEAR(Auswerten(*ParseTerm(s.werte[1].text), 0, 0), x + 1, 1E-12);
    }
    // Without g the six lines stay as they are.
    EXPECT_EQ(Exakt(Giac(), Diskussion("x^2")).size(), std::size_t(Exaktzeilen));
}

TEST(ExakteWerte, SchnittpunkteImRechenweg) {
    Rechenweg weg;
    Schnittzeile(Giac(), Diskussion("x^2", "x+2"), &weg);
    const std::vector<std::string> soll = {"Schnittpunkte von f und g", "f(x)=g(x)", "(x-2)*(x+1)=0",
                                           "x1=-1 ; x2=2", "f(-1)=1 \u21d2 S(-1|1)", "f(2)=4 \u21d2 S(2|4)"};
    ASSERT_GE(weg.size(), soll.size());
    EXPECT_EQ(std::vector<std::string>(weg.end() - soll.size(), weg.end()), soll);
    Schnittzeile(Giac(), Diskussion("x^2", "2x-1"), &weg);
    EXPECT_EQ(weg.back(), "f(1)=1 \u21d2 S(1|1) (Ber\u00fchrpunkt)");
}

// The intersections of x^2 and x+2 as a slipping engine might give them.
TEST(ExakteWerte, SchnittpunkteAbgleichVerweigert) {
    const Lauf l = Diskussion("x^2", "x+2");
    const std::string dezimal = "Schnittpunkte von f und g: S(\u2248-1|\u22481) S(\u22482|\u22484)";
    struct Fall {
        const char* name;
        exakt::Antwort antwort;
        std::string soll;
    } faelle[] = {
        {"eine Loesung zu wenig", {exakt::Status::Ok, {"2"}}, dezimal},
        {"eine zu viel", {exakt::Status::Ok, {"-1", "0", "2"}}, dezimal},
        {"knapp daneben", {exakt::Status::Ok, {"-1", "2.002"}}, dezimal},
        {"keine geschlossene Form", {exakt::Status::KeineForm, {}}, dezimal},
        {"Fehler", {exakt::Status::Fehler, {}}, dezimal},
        {"richtiges x, kein y", {exakt::Status::Ok, {"-1", "2"}},
         "Schnittpunkte von f und g: S(-1|\u22481) S(2|\u22484)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Attrappe r;
        // Only f - g; f, f´ and f´´ get no answer.
        r.loese = [&](const Knoten& g) {
            return g.Art == Knotenart::Minus ? fall.antwort : exakt::Antwort{};
        };
        EXPECT_EQ(Schnittzeile(r, l), fall.soll);
    }
    // A line the report cut keeps its decimals and its dots.
    Lauf voll = Diskussion("sin(x)", "cos(x)", 0, {-200, 200, 10, -10, 20, 2});
    ASSERT_TRUE(voll.schnitt && voll.schnitt->abgeschnitten);
    const std::string z = Schnittzeile(Giac(), voll);
    EXPECT_EQ(z.substr(z.size() - 4), " ...");
    EXPECT_EQ(z.find("pi"), std::string::npos) << z;
}

} // namespace
} // namespace kurvilo
