// The Giac engine through the program's own interface: translation both ways,
// the kinds of answer, the budget and cancelling.
#include "exakt/lader.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace kurvilo::exakt {
namespace {

Rechner& Giac() {
    Rechner* r = GiacRechner();
    if (!r) ADD_FAILURE() << Ladefehler();
    return *r;
}

Term T(const char* text) {
    Term t = ParseTerm(text);
    EXPECT_TRUE(t) << text;
    return t;
}

// Every function of the table, e, pi and decimals go to Giac and come back as
// a term the parser takes, with the same values.
TEST(Uebersetzung, JedeFunktionHinUndZurueck) {
    const char* terme[] = {
        "abs(x-1)",    "lb(x)",        "lg(x)",       "ln(x)",        "sin(x)",     "cos(x)",
        "tan(x)",      "cot(x)",       "arcsin(x/4)", "arccos(x/4)",  "arctan(x)",  "arccot(x)",
        "sinh(x)",     "cosh(x)",      "tanh(x)",     "coth(x)",      "arcsinh(x)", "arccosh(x)",
        "arctanh(x/4)", "arccoth(x)",  "sqrt(x)",     "sign(x-1)",    "e^x+pi",     "0.1*x^2-2.5",
        "x^(1/3)",     "(x^2+1)/(x-1)", "2^x",
    };
    const double stellen[] = {-3.5, -0.7, 0.3, 1.5, 2.25, 3.75};
    for (const char* text : terme) {
        SCOPED_TRACE(text);
        const Term f = T(text);
        const Antwort a = Giac().Vereinfache(*f);
        ASSERT_EQ(a.status, Status::Ok);
        ASSERT_EQ(a.terme.size(), 1u);
        SCOPED_TRACE(a.terme[0]);
        const Term zurueck = T(a.terme[0].c_str());
        ASSERT_TRUE(zurueck);
        int verglichen = 0;
        for (const double x : stellen) {
            const double soll = Auswerten(*f, x, 0);
            const double ist = Auswerten(*zurueck, x, 0);
            if (soll == undefiniert || ist == undefiniert) continue;
            EXPECT_NEAR(ist, soll, 1E-9 * std::max(1.0, std::fabs(soll))) << "x = " << x;
            ++verglichen;
        }
        EXPECT_GT(verglichen, 0);
    }
}

// Decimals are the fractions they stand for, not their binary values; the
// answers read as a student writes them.
TEST(Uebersetzung, ExakteSchreibweise) {
    struct Fall {
        const char* term;
        const char* soll;
    } faelle[] = {
        {"0.1+0.2", "3/10"},      {"0.25*x", "x/4"},   {"e^(-1)", "1/e"},
        {"pi*0.25", "pi/4"},      {"ln(2)*0.5", "ln(2)/2"}, {"-2/3", "-2/3"},
        {"sqrt(12)", "2*sqrt(3)"}, {"e^(2x)", "e^(2*x)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const Antwort a = Giac().Vereinfache(*T(f.term));
        ASSERT_EQ(a.status, Status::Ok);
        EXPECT_EQ(a.terme.at(0), f.soll);
    }
}

std::vector<double> Werte(const Antwort& a) {
    std::vector<double> w;
    for (const std::string& t : a.terme) w.push_back(Auswerten(*ParseTerm(t), 0, 0));
    std::sort(w.begin(), w.end());
    return w;
}

TEST(Loese, Loesungsarten) {
    const double w3 = std::sqrt(3.0), pi = 3.14159265358979;
    struct Fall {
        const char* name;
        const char* f;
        Status status;
        std::vector<double> x;
    } faelle[] = {
        {"rational und Wurzeln", "x^3-3x", Status::Ok, {-w3, 0, w3}},
        {"quadratische Wurzel", "x^2-2x-1", Status::Ok, {1 - std::sqrt(2.0), 1 + std::sqrt(2.0)}},
        {"periodisch im Bereich", "sin(x)", Status::Ok, {-3 * pi, -2 * pi, -pi, 0, pi, 2 * pi, 3 * pi}},
        {"Exponentialfaktor", "(x^2-1)*e^x", Status::Ok, {-1, 1}},
        {"Logarithmus", "ln(x)-1", Status::Ok, {std::exp(1.0)}},
        {"keine Loesung", "x^2+1", Status::Ok, {}},
        {"nur numerisch", "x^5-5x^3+1", Status::KeineForm, {}},
        {"Wurzelobjekt", "x^3-2x-5", Status::KeineForm, {}},
        {"Funktion ohne Namen im Programm", "x*e^(-x)-0.1", Status::KeineForm, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Antwort a = Giac().Loese({T(f.f).get(), nullptr}, Variable::X, Bereich{-10, 10});
        ASSERT_EQ(a.status, f.status);
        const std::vector<double> x = Werte(a);
        ASSERT_EQ(x.size(), f.x.size());
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], f.x[i], 1E-9);
    }
}

TEST(Loese, NachA) {
    const Antwort a = Giac().Loese({T("a^2").get(), T("4").get()}, Variable::A, std::nullopt);
    ASSERT_EQ(a.status, Status::Ok);
    EXPECT_EQ(Werte(a), (std::vector<double>{-2, 2}));
}

TEST(Grenzwert, StellenUndUnendlich) {
    Rechner& r = Giac();
    Grenzantwort g = r.Grenzwert(*T("(2x^2+1)/(3x^2-1)"), Variable::X, std::nullopt, 1);
    EXPECT_EQ(g.art, Grenze::Wert);
    EXPECT_EQ(g.wert, "2/3");
    g = r.Grenzwert(*T("1/x"), Variable::X, "0", 1);
    EXPECT_EQ(g.art, Grenze::PlusUnendlich);
    g = r.Grenzwert(*T("1/x"), Variable::X, "0", -1);
    EXPECT_EQ(g.art, Grenze::MinusUnendlich);
    g = r.Grenzwert(*T("(x^2-1)/(x-1)"), Variable::X, "1", 0);
    EXPECT_EQ(g.wert, "2");
    g = r.Grenzwert(*T("sin(x)"), Variable::X, std::nullopt, 1);
    EXPECT_EQ(g.status, Status::Ok);
    EXPECT_EQ(g.art, Grenze::Keine);
}

TEST(Rechner, FaktorEinsetzenLinearElimination) {
    Rechner& r = Giac();
    EXPECT_EQ(r.Faktorisiere(*T("3x^2-3")).terme.at(0), "3*(x-1)*(x+1)");
    EXPECT_EQ(r.Einsetzen(*T("x^3-3x"), Variable::X, "-1").terme.at(0), "2");
    EXPECT_EQ(r.Einsetzen(*T("x*e^(-x)"), Variable::X, "1").terme.at(0), "1/e");
    // Radicals in radicals, which Giac's simplify answers by a root object.
    EXPECT_EQ(r.Einsetzen(*T("13800x^22+12240x^14-2520x^6"), Variable::X, "((2*sqrt(166)-17)/25)^(1/8)")
                  .terme.at(0),
              "-768*(((2*sqrt(166)-17)/25)^(1/4))^3*(17*sqrt(166)-332)/25");

    // u + v = 3, a*u - v = 1.
    const Term eins = T("1"), minus = T("-1"), a = T("a"), drei = T("3");
    const Antwort l = r.LoeseLinear({{eins.get(), eins.get()}, {a.get(), minus.get()}},
                                    {drei.get(), eins.get()});
    ASSERT_EQ(l.status, Status::Ok);
    ASSERT_EQ(l.terme.size(), 2u);
    EXPECT_NEAR(Auswerten(*ParseTerm(l.terme[0]), 0, 1), 2, 1E-12);
    EXPECT_NEAR(Auswerten(*ParseTerm(l.terme[1]), 0, 1), 1, 1E-12);
    // Dependent rows: no single solution.
    EXPECT_EQ(r.LoeseLinear({{eins.get(), eins.get()}, {eins.get(), eins.get()}}, {drei.get(), drei.get()})
                  .status,
              Status::KeineForm);

    // The low points (a | -a^2) of x^2 - 2ax lie on y = -x^2.
    const Antwort o = r.Eliminiere(*T("a"), *T("-a^2"));
    ASSERT_EQ(o.status, Status::Ok);
    EXPECT_EQ(o.terme, std::vector<std::string>{"-x^2"});
}

// Integers past 15 digits are not exact in the program, and Giac writes them
// as 1e+20, which the program would read as 1*e*20.
TEST(Uebersetzung, GrosseZahlHatKeineForm) {
    EXPECT_EQ(Giac().Vereinfache(*T("10^20")).status, Status::KeineForm);
    EXPECT_EQ(Giac().Vereinfache(*T("10^14")).terme.at(0), "100000000000000");
}

// Terms whose exact form would be huge never reach Giac, which would work on
// them for minutes and gigabytes without looking at a stop (91^401998 took
// 54 s and 2.3 GB); big but ordinary ones keep their exact answer. The size
// is judged from the term, so one that cancels down (2^40000/2^39999) is
// refused as well: what shows that Giac was not asked.
TEST(Uebersetzung, RiesigeFormGehtNichtZumRechner) {
    Rechner& r = Giac();
    const char* riesig[] = {
        "91^401998",      "x^2+50x+91^401998", "2^3^4^5",         "(x+1)^100000",
        "0.5^100000",     "(2x+3)^4^5^6",      "sin(x)+e^(10^7)", "1/(x-7^99999)",
        "(x^2+1)^(10^5/3)", "10^300^10",         "2^40000/2^39999",
    };
    for (const char* text : riesig) {
        SCOPED_TRACE(text);
        const Term t = T(text);
        EXPECT_EQ(r.Vereinfache(*t).status, Status::KeineForm);
        EXPECT_EQ(r.Faktorisiere(*t).status, Status::KeineForm);
        EXPECT_EQ(r.Loese({t.get(), nullptr}, Variable::X, std::nullopt).status, Status::KeineForm);
        EXPECT_EQ(r.Numerisch(text, 30).status, Status::KeineForm);
    }
    // A small term with a value put in that makes it huge.
    EXPECT_EQ(r.Einsetzen(*T("x^9000+1"), Variable::X, "91").status, Status::KeineForm);
    EXPECT_EQ(r.Einsetzen(*T("x^6000-x^6000+x"), Variable::X, "7^5").status, Status::KeineForm);

    struct Fall {
        const char* term;
        const char* soll;
    } gross[] = {
        {"2^100/2^98", "4"},
        {"3^1000/3^999+x", "x+3"},
        {"(1/2)^3000*2^3001", "2"},
        {"(x+1)^10/(x+1)^9", "x+1"},
        {"1^1000000", "1"},
    };
    for (const Fall& f : gross) {
        SCOPED_TRACE(f.term);
        const Antwort a = r.Vereinfache(*T(f.term));
        ASSERT_EQ(a.status, Status::Ok);
        EXPECT_EQ(a.terme.at(0), f.soll);
    }
    EXPECT_EQ(r.Faktorisiere(*T("x^2+2x+1")).terme.at(0), "(x+1)^2");
    const Antwort zehn = r.Faktorisiere(*T("(x+1)^10"));
    ASSERT_EQ(zehn.status, Status::Ok);
    EXPECT_EQ(zehn.terme.at(0), "(x+1)^10");
    const Antwort l = r.Loese({T("(x+1)^10").get(), T("1024").get()}, Variable::X, std::nullopt);
    ASSERT_EQ(l.status, Status::Ok);
    EXPECT_EQ(l.terme, (std::vector<std::string>{"-3", "1"}));
    const Antwort e = r.Einsetzen(*T("x^1000/2^998"), Variable::X, "2");
    ASSERT_EQ(e.status, Status::Ok);
    EXPECT_EQ(e.terme.at(0), "4");
}

// The reduced form of the augmented matrix, entries exact: a pivot 1 per
// independent row, a zero row where a row depends on others, a row 0 | 1
// where they contradict each other.
TEST(Rechner, Stufenform) {
    Rechner& r = Giac();
    const Term eins = T("1"), zwei = T("2"), wurzel = T("sqrt(2)"), null = T("0"), drei = T("3");
    struct Fall {
        const char* name;
        std::vector<std::vector<const Knoten*>> matrix;
        std::vector<const Knoten*> rechts;
        std::vector<std::string> soll;
    } faelle[] = {
        // x + sqrt(2) y = 3, 2x = 2: x = 1, y = 2/sqrt(2).
        {"surd", {{eins.get(), wurzel.get()}, {zwei.get(), null.get()}}, {drei.get(), zwei.get()},
         {"1", "0", "1", "0", "1", "sqrt(2)"}},
        {"dependent", {{eins.get(), eins.get()}, {zwei.get(), zwei.get()}}, {eins.get(), zwei.get()},
         {"1", "1", "1", "0", "0", "0"}},
        {"contradictory", {{eins.get(), eins.get()}, {zwei.get(), zwei.get()}}, {eins.get(), eins.get()},
         {"1", "1", "0", "0", "0", "1"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Antwort a = r.Stufenform(f.matrix, f.rechts);
        ASSERT_EQ(a.status, Status::Ok);
        EXPECT_EQ(a.terme, f.soll);
    }
}

TEST(Rechner, DreissigStellen) {
    const Antwort a = Giac().Numerisch("sqrt(2)", 30);
    ASSERT_EQ(a.status, Status::Ok);
    EXPECT_EQ(a.terme.at(0).substr(0, 28), "1.41421356237309504880168872");
}

// Work that would run forever ends at the budget and at Escape, with
// Unterbrochen answers and nothing written to the console.
TEST(Budget, EndeUndEscape) {
    Rechner& r = Giac();
    const Term f = T("x^3-3x");
    const auto endlos = [&] {
        while (r.Loese({f.get(), nullptr}, Variable::X, Bereich{-10, 10}).status != Status::Unterbrochen) {
        }
    };
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(MitBudget(r, std::chrono::milliseconds(50), {}, endlos), Ende::Budget);
    std::stop_source escape;
    std::thread taste([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        escape.request_stop();
    });
    EXPECT_EQ(MitBudget(r, std::chrono::hours(1), escape.get_token(), endlos), Ende::Abgebrochen);
    taste.join();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Afterwards the engine answers again.
    EXPECT_EQ(MitBudget(r, Standardbudget, {}, [&] { EXPECT_EQ(r.Vereinfache(*f).status, Status::Ok); }),
              Ende::Fertig);
}

// Runs on two threads at once: stopping one (while its call is in the engine
// or waiting for it) leaves every answer of the other exact, before, during
// and after the stop.
TEST(Budget, FremderHaltLaesstLaufGanz) {
    Rechner& r = Giac();
    const Term f = T("x^3-3x"), lang = T("sin(x)");
    std::stop_source escapeB;
    std::atomic<bool> bVorbei{false};
    std::atomic<int> bAntworten{0};
    std::thread b([&] {
        EXPECT_EQ(MitBudget(r, std::chrono::hours(1), escapeB.get_token(), [&] {
            while (r.Loese({lang.get(), nullptr}, Variable::X, Bereich{-600, 600}).status != Status::Unterbrochen)
                ++bAntworten;
        }), Ende::Abgebrochen);
        bVorbei = true;
    });
    // B's loop is going before A begins.
    while (bAntworten == 0) std::this_thread::yield();
    std::vector<Antwort> antworten;
    const Ende a = MitBudget(r, std::chrono::hours(1), {}, [&] {
        for (int danach = 0; danach < 3; danach += bVorbei) {
            antworten.push_back(r.Loese({f.get(), nullptr}, Variable::X, std::nullopt));
            if (antworten.size() == 3) escapeB.request_stop();
        }
    });
    b.join();
    EXPECT_EQ(a, Ende::Fertig);
    for (const Antwort& w : antworten) {
        EXPECT_EQ(w.status, Status::Ok);
        EXPECT_EQ(w.terme, antworten.front().terme);
    }
}

// A run whose budget runs out while another run's long call holds the engine
// gives up at once, without waiting for that call; the long call is not cut.
TEST(Budget, WartenderLaufGibtAuf) {
    Rechner& r = Giac();
    const Term f = T("x^3-3x");
    std::atomic<bool> aBegonnen{false}, aFertig{false};
    Antwort langeAntwort;
    std::thread a([&] {
        EXPECT_EQ(MitBudget(r, std::chrono::hours(1), {}, [&] {
            aBegonnen = true;
            langeAntwort = r.Numerisch("pi", 1000000); // a second or so, the same every time
            aFertig = true;
        }), Ende::Fertig);
    });
    while (!aBegonnen) std::this_thread::yield();
    EXPECT_EQ(MitBudget(r, std::chrono::milliseconds(50), {}, [&] {
        while (r.Vereinfache(*f).status != Status::Unterbrochen) {
        }
    }), Ende::Budget);
    EXPECT_FALSE(aFertig);
    a.join();
    EXPECT_EQ(langeAntwort.status, Status::Ok);
}

// A call cut off anywhere in its work leaves the engine as it was: Giac's
// solve switches to complex numbers for parts of its work, and the next
// factorisation is still the real one.
TEST(Budget, AbgeschnitteneRechnungVerstelltNichts) {
    Rechner& r = Giac();
    const Term f = T("ln(sin(x)+2)^3/(x^4+1)");
    const Term f1 = T("(3*cos(x)*ln(sin(x)+2)^2*(x^4+1)/(sin(x)+2)-4*x^3*ln(sin(x)+2)^3)/(x^4+1)^2");
    for (int ms = 1; ms <= 60; ms += 2) {
        MitBudget(r, std::chrono::milliseconds(ms), {}, [&] { r.Loese({f1.get(), nullptr}, Variable::X, Bereich{-10, 10}); });
        Antwort a;
        MitBudget(r, std::chrono::hours(1), {}, [&] { a = r.Faktorisiere(*f); });
        ASSERT_EQ(a.status, Status::Ok) << ms;
        EXPECT_EQ(a.terme.at(0), "ln(sin(x)+2)^3/((x^2-sqrt(2)*x+1)*(x^2+sqrt(2)*x+1))") << ms;
    }
}

// Giac isolates the real roots of a large polynomial in threads of its own; a
// stop that reached them there threw where nothing catches it and ended the
// whole process (a fuzzer's term). Cut off anywhere in that search, the
// process lives on and the engine answers again.
TEST(Budget, StoppInDerWurzelsucheBeendetNichts) {
    Rechner& r = Giac();
    const Term f = T("1/(002)-(-x11110x^000110x^0001/(x283691^6-0.011)11311111111*111113111111111131111111111"
                     "/(x283691^6-0.011)11311111111*111113111111111131111111111111)");
    for (int ms : {5, 20, 50, 100, 200, 300, 500})
        MitBudget(r, std::chrono::milliseconds(ms), {},
                  [&] { r.Loese({f.get(), nullptr}, Variable::X, Bereich{-10, 10}); });
    EXPECT_EQ(MitBudget(r, Standardbudget, {}, [&] { EXPECT_EQ(r.Vereinfache(*T("x+x")).status, Status::Ok); }),
              Ende::Fertig);
}

} // namespace
} // namespace kurvilo::exakt
