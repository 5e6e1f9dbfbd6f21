// f´ and f´´ of the same terms by Ableiten and by GiNaC's diff followed by
// normal(). The second derivative starts from the first in both, as the program
// takes it: Ableiten of the ordered f´, GiNaC's diff of the normalised f´.
// Every GiNaC result is checked against Auswerten of ours at a few points first.
// Beside the listed results: the anchor terms and families of growing size
// (n = 4, 8, 16, 32), whose times give the growth exponent in n.
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include "bench/laufzeiten.h"

#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Both spellings must denote the same function, because Pruefe compares their derivatives by
// value. They differ where the parsers do: ours reads e^x and ln(...), GiNaC exp(x) and log(...).
struct Testterm {
    const char* kurvilo;
    const char* ginac;
};

// The terms of the derivative's listed results.
const Testterm Terme[] = {
    {"5", "5"},
    {"x", "x"},
    {"x^3-2*x", "x^3-2*x"},
    {"a*x^2", "a*x^2"},
    {"1/x", "1/x"},
    {"x/(x+1)", "x/(x+1)"},
    {"x^2/(x+1)^2", "x^2/(x+1)^2"},
    {"e^x", "exp(x)"},
    {"sin(x)^2", "sin(x)^2"},
    {"ln(x^2+1)", "log(x^2+1)"},
    {"sqrt(x)", "sqrt(x)"},
    {"abs(x)", "abs(x)"},
    // GiNaC leaves the derivative of csgn unevaluated; x/abs(x) is the same function here.
    {"sign(x)", "x/abs(x)"},
    {"x/2", "x/2"},
    // anchor terms
    {"(x+1)^5", "(x+1)^5"},
    {"x^x", "x^x"},
    {"tan(x)/x", "tan(x)/x"},
    // continued fractions of depth 3, 4 and 5
    {"1/(1+1/(1+x))", "1/(1+1/(1+x))"},
    {"1/(1+1/(1+1/(1+x)))", "1/(1+1/(1+1/(1+x)))"},
    {"1/(1+1/(1+1/(1+1/(1+x))))", "1/(1+1/(1+1/(1+1/(1+x))))"},
};

// Families of growing size n: a sum or product of n members, or n nested sines.
// Their trees are joined from the members' trees, since the longer members pass
// the 255 characters of a typed term.
struct Familie {
    const char* name;
    std::string (*glied)(int k); // the k-th member, k = 1..n, in both syntaxes
    char verbindung;             // '+' or '*'; 0 for the nesting
};

std::string Zahl(int k) {
    return std::to_string(k);
}

const Familie Familien[] = {
    {"Summe", [](int k) { return "sin(" + Zahl(k) + "*x)"; }, '+'},
    {"Polynom", [](int k) { return Zahl(k) + "*x^" + Zahl(k); }, '+'},
    {"Produkt", [](int k) { return "(x+" + Zahl(k) + ")"; }, '*'},
    {"Sinusprodukt", [](int k) { return "sin(x+" + Zahl(k) + ")"; }, '*'},
    {"Schachtelung", nullptr, 0},
};
constexpr int Groessen[] = {4, 8, 16, 32};

struct Mitglied {
    std::string text; // GiNaC's
    kurvilo::Term baum;
};

Mitglied Bilde(const Familie& f, int n) {
    Mitglied m;
    if (!f.verbindung) {
        m.text = "x";
        for (int k = 0; k < n; ++k)
            m.text = "sin(" + m.text + ")";
        m.baum = kurvilo::ParseTerm(m.text);
        return m;
    }
    for (int k = 1; k <= n; ++k) {
        const std::string glied = f.glied(k);
        m.text += (k > 1 ? std::string(1, f.verbindung) : "") + glied;
        kurvilo::Term t = kurvilo::ParseTerm(glied);
        if (!m.baum) {
            m.baum = std::move(t);
            continue;
        }
        kurvilo::Term k2 = kurvilo::NeuerKnoten(f.verbindung == '+' ? kurvilo::Knotenart::Plus
                                                                     : kurvilo::Knotenart::Mal);
        k2->Links = std::move(m.baum);
        k2->Rechts = std::move(t);
        m.baum = std::move(k2);
    }
    return m;
}

// Declared real, so that GiNaC may use real rules for abs and the like. Lies, Wert and
// GinacAbleitung share these two objects.
GiNaC::realsymbol gx("x");
GiNaC::realsymbol ga("a");

// The table binds the names to the global symbols. GiNaC tells symbols apart by identity, not by
// name: a fresh "x" would be a constant to diff(gx), and subs in Wert would leave it standing.
GiNaC::ex Lies(const char* text) {
    GiNaC::symtab tabelle;
    tabelle["x"] = gx;
    tabelle["a"] = ga;
    GiNaC::parser leser(tabelle);
    return leser(text);
}

// NAN stands for anything that does not reduce to a real number, and Pruefe skips such points. The
// 0.7 for a must match the one Pruefe gives Auswerten.
double Wert(const GiNaC::ex& e, double x) {
    const GiNaC::ex w = GiNaC::evalf(e.subs(GiNaC::lst{gx == x, ga == 0.7}));
    if (!GiNaC::is_a<GiNaC::numeric>(w)) return NAN;
    const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(w);
    return n.is_real() ? n.to_double() : NAN;
}

// The first difference ends the process, so no figures appear for terms that disagree. The bound
// is absolute near zero and relative for large values: 1E-9 at b = 0, about 1E-6 at b = 1000.
void Pruefe(const Testterm& t, const kurvilo::Knoten& unser, const GiNaC::ex& ihr, int ordnung) {
    for (const double x : {0.4, 1.3, 2.7}) {
        const double a = kurvilo::Auswerten(unser, x, 0.7);
        const double b = Wert(ihr, x);
        if (a >= kurvilo::undefiniert || std::isnan(b)) continue;
        if (std::fabs(a - b) > 1E-9 * (1 + std::fabs(b))) {
            std::fprintf(stderr, "%s: derivative %d differs at x = %g: %.12g, GiNaC %.12g\n",
                         t.kurvilo, ordnung, x, a, b);
            std::exit(1);
        }
    }
}

// f´ and f´´ as the program takes them.
void AbleitenBeide(benchmark::State& state, const kurvilo::Knoten* f) {
    for (auto _ : state) {
        kurvilo::Term d1 = kurvilo::Ableiten(*f);
        kurvilo::Term d2 = d1 ? kurvilo::Ableiten(*d1) : nullptr;
        benchmark::DoNotOptimize(d2.get());
    }
}

void GinacBeide(benchmark::State& state, GiNaC::ex f) {
    for (auto _ : state) {
        GiNaC::ex d1 = f.diff(gx).normal();
        GiNaC::ex d2 = d1.diff(gx).normal();
        benchmark::DoNotOptimize(d2);
    }
}

// Only borrows f, which main keeps alive. The result is destroyed within the iteration, so freeing
// the tree is part of the time.
void AbleitenErste(benchmark::State& state, const kurvilo::Knoten* f) {
    for (auto _ : state) {
        kurvilo::Term d = kurvilo::Ableiten(*f);
        benchmark::DoNotOptimize(d.get());
    }
}

void AbleitenZweite(benchmark::State& state, const kurvilo::Knoten* f1) {
    for (auto _ : state) {
        kurvilo::Term d = kurvilo::Ableiten(*f1);
        benchmark::DoNotOptimize(d.get());
    }
}

// The normal() belongs to the measured work. For the second derivative f is the already normalised
// first one.
void GinacAbleitung(benchmark::State& state, GiNaC::ex f) {
    for (auto _ : state) {
        GiNaC::ex d = f.diff(gx).normal();
        benchmark::DoNotOptimize(d);
    }
}

// After the runs: each family's growth exponent, the slope of log time over
// log n fitted through its sizes, for both; and each term's ratio to GiNaC.
class Wachstum : public Laufzeiten {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Testterm& t : Terme)
            for (const char* stufe : {"f1/", "f2/"}) {
                const double eigen = Zeit(std::string(stufe) + "Ableiten/" + t.kurvilo);
                const double ginac = Zeit(std::string(stufe) + "GiNaC/" + t.kurvilo);
                if (eigen > 0 && ginac > 0)
                    std::printf("%s%s: Ableiten/GiNaC %.2f\n", stufe, t.kurvilo, eigen / ginac);
            }
        for (const Familie& f : Familien) {
            const double eigen = Exponent("f1f2/Ableiten/", f.name);
            const double ginac = Exponent("f1f2/GiNaC/", f.name);
            std::printf("%s: Exponent Ableiten %.2f, GiNaC %.2f (Ziel höchstens %.2f)\n", f.name,
                        eigen, ginac, ginac + 0.2);
        }
    }

private:
    double Zeit(const std::string& name) const {
        const auto it = zeiten_.find(name);
        return it == zeiten_.end() ? 0 : it->second;
    }
    // Least squares over the sizes that ran; NaN with fewer than two.
    double Exponent(const std::string& vorsatz, const char* familie) const {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        int m = 0;
        for (const int n : Groessen) {
            const double t = Zeit(vorsatz + familie + "/" + std::to_string(n));
            if (t <= 0) continue;
            const double x = std::log(n), y = std::log(t);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
            ++m;
        }
        if (m < 2) return NAN;
        return (m * sxy - sx * sy) / (m * sxx - sx * sx);
    }
};

} // namespace

int main(int argc, char** argv) {
    static std::vector<kurvilo::Term> baeume;
    for (const Testterm& t : Terme) {
        kurvilo::Term f = kurvilo::ParseTerm(t.kurvilo);
        if (!f) {
            std::fprintf(stderr, "%s: rejected\n", t.kurvilo);
            return 1;
        }
        kurvilo::Term f1 = kurvilo::Ableiten(*f);
        kurvilo::Term f2 = f1 ? kurvilo::Ableiten(*f1) : nullptr;
        const GiNaC::ex g = Lies(t.ginac);
        if (!f2) {
            std::fprintf(stderr, "%s: past the work bound\n", t.kurvilo);
            benchmark::RegisterBenchmark((std::string("f1/GiNaC/") + t.kurvilo).c_str(),
                                         GinacAbleitung, g)
                ->Unit(benchmark::kMicrosecond);
            continue;
        }
        const GiNaC::ex g1 = g.diff(gx).normal();
        const GiNaC::ex g2 = g1.diff(gx).normal();
        Pruefe(t, *f1, g1, 1);
        Pruefe(t, *f2, g2, 2);

        const std::string name = t.kurvilo;
        benchmark::RegisterBenchmark(("f1/Ableiten/" + name).c_str(), AbleitenErste, f.get())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f1/GiNaC/" + name).c_str(), GinacAbleitung, g)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f2/Ableiten/" + name).c_str(), AbleitenZweite, f1.get())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("f2/GiNaC/" + name).c_str(), GinacAbleitung, g1)
            ->Unit(benchmark::kMicrosecond);
        baeume.push_back(std::move(f));
        baeume.push_back(std::move(f1));
        baeume.push_back(std::move(f2));
    }
    for (const Familie& familie : Familien) {
        for (const int n : Groessen) {
            Mitglied m = Bilde(familie, n);
            kurvilo::Term f1 = kurvilo::Ableiten(*m.baum);
            kurvilo::Term f2 = f1 ? kurvilo::Ableiten(*f1) : nullptr;
            const std::string name = std::string(familie.name) + "/" + std::to_string(n);
            const GiNaC::ex g = Lies(m.text.c_str());
            if (f2) {
                const GiNaC::ex g1 = g.diff(gx);
                Pruefe({name.c_str(), ""}, *f1, g1, 1);
                Pruefe({name.c_str(), ""}, *f2, g1.diff(gx), 2);
                benchmark::RegisterBenchmark(("f1f2/Ableiten/" + name).c_str(), AbleitenBeide,
                                             m.baum.get())
                    ->Unit(benchmark::kMicrosecond);
            } else {
                std::fprintf(stderr, "%s: past the work bound\n", name.c_str());
            }
            benchmark::RegisterBenchmark(("f1f2/GiNaC/" + name).c_str(), GinacBeide, g)
                ->Unit(benchmark::kMicrosecond);
            baeume.push_back(std::move(m.baum));
            baeume.push_back(std::move(f1));
            baeume.push_back(std::move(f2));
        }
    }
    benchmark::Initialize(&argc, argv);
    Wachstum bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
