// A term compiled once per view for the many evaluations of tracing and area:
// a flat list of register operations in which equal subtrees are computed once,
// parts without x are computed once per value of a, and constant parts once.
// Every operation is the evaluator's own, so the results are exactly those of
// Auswerten on the tree.
#pragma once

#include "term/knoten.h"

#include <vector>

namespace kurvilo {

class Termprogramm {
public:
    explicit Termprogramm(const Knoten& t);
    // Not reentrant: the registers and the part computed for the last a are
    // kept between calls, like the evaluator's scratch values.
    double Auswerten(double x, double a) const;

    // Operations per call that depend on x, and all of them, for the benchmark.
    std::size_t LaengeX() const { return xTeil.size(); }

private:
    enum class Op : unsigned char { Funktion, Plus, Minus, Hoch, Mal, Durch, Baum };
    struct Befehl {
        Op op;
        int ziel, links, rechts;
        Elementarfunktion funktion = nullptr;
        Knoten* baum = nullptr; // an operator node over two number leaves, for the evaluator
    };
    struct Schluessel {
        Knotenart art;
        char code;
        int links, rechts;
        double wert;
        bool operator==(const Schluessel&) const = default;
    };
    enum class Abhaengigkeit { Konstant, NurA, MitX };

    int Uebersetze(const Knoten& t);
    int Register(Abhaengigkeit abh, double wert = 0);
    static inline double Rechne(const Befehl& b, const double* r);

    std::vector<Befehl> aTeil, xTeil;
    std::vector<Abhaengigkeit> abhaengigkeit;
    std::vector<std::pair<Schluessel, int>> bekannt;
    std::vector<Term> baeume;
    mutable std::vector<double> reg;
    mutable double letztesA = 0;
    mutable bool aGueltig = false;
    int ergebnis = 0;
    static constexpr int RegX = 0, RegA = 1;
};

} // namespace kurvilo
