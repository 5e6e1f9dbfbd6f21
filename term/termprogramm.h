// A term compiled once per view for the many evaluations of tracing and area:
// a flat list of register operations in which equal subtrees are computed once,
// constant parts once, parts without x once per value of a, and parts without a
// once per pixel column: every member of a family is sampled at the same
// columns, so the sines and powers of x are kept per column. Every operation is
// the evaluator's own rule, so the results are exactly those of Auswerten on
// the tree.
#pragma once

#include "knoten.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kurvilo {

class Termprogramm {
public:
    explicit Termprogramm(const Knoten& t);
    // Not reentrant: the registers and the part computed for the last a are
    // kept between calls, like the evaluator's scratch values.
    double Auswerten(double x, double a) const;
    // spalte: the pixel column of x on the grid set by Spalten, or KeineSpalte.
    double Auswerten(double x, double a, int spalte) const {
        if (unsigned(spalte) - unsigned(von) < spaltenzahl) [[unlikely]]
            return AuswertenInSpalte(x, a, spalte);
        return Auswerten(x, a);
    }
    static constexpr int KeineSpalte = -2147483647 - 1;

    // The pixel columns von..bis of the view, whose x part is kept. A column's
    // values are used only for exactly the x they were computed for.
    void Spalten(int von, int bis);

    // Operations computed for a new x, with and without a.
    std::size_t LaengeX() const { return xTeil.size() + xaTeil.size(); }

private:
    enum class Op : unsigned char { Funktion, Plus, Minus, Mal, Durch, Hoch, GanzHoch };
    struct Befehl {
        Op op;
        int ziel, links, rechts;
        Elementarfunktion funktion = nullptr;
    };
    // What is run: the operations with a defined constant operand taken from
    // the step itself (its guard then known to pass), ended by a step Ende
    // whose ziel is the result register.
    // The second row takes its (left) operand from the previous step's result,
    // kept in a machine register, the third row its right one; they are the
    // first row's kinds shifted by Akku and RechtsAkku. The three rows once
    // more, shifted by Schluss, are last steps that return their result, and
    // once more, shifted by Ohne, steps whose result only the next one uses,
    // so that it is not stored.
    // The leaf patterns of cheap terms are one step each, on one operand l and
    // the step's constant k, in the tree's order: l^2-k, l*l-k, l/(l+k) and
    // l^3-k*l (schranke that of k).
    enum class Art : unsigned char {
        Funktion, Plus, Minus, Mal, Durch, Hoch, GanzHoch,
        PlusK, KMinus, MinusK, MalK, KDurch, DurchK, KHoch,
        Quadrat, Kubik, Biquadrat, GanzHochK,
        QuadratMinusK, SelbstMalMinusK, DurchPlusK, KubikMinusMalK, Ende,
        FunktionA, PlusA, MinusA, MalA, DurchA, HochA, GanzHochA,
        PlusKA, KMinusA, MinusKA, MalKA, KDurchA, DurchKA, KHochA,
        QuadratA, KubikA, BiquadratA, GanzHochKA,
        QuadratMinusKA, SelbstMalMinusKA, DurchPlusKA, KubikMinusMalKA, EndeA,
        PlusR, MinusR, MalR, DurchR, HochR, GanzHochR
    };
    static constexpr int Akku = int(Art::FunktionA), RechtsAkku = int(Art::PlusR) - int(Art::Plus),
                         Schluss = int(Art::GanzHochR) + 1, Ohne = 2 * Schluss, Arten = 3 * Schluss;
    struct Schritt {
        union {
            double k;
            Elementarfunktion funktion;
        };
        double schranke; // of k, for products, quotients and powers
        int ziel, links, rechts;
        Art art;
    };
    using Ablauf = std::vector<Schritt>;
    // start: the register whose value a run is given as the previous result;
    // bleibend: the registers read after the run; liefert: the run's value is
    // the term's, and its last step may return it.
    Ablauf Uebertrage(const std::vector<Befehl>& befehle, int start,
                      const std::vector<bool>& bleibend, bool liefert) const;
    static void Verschmelze(Ablauf& ablauf, const std::vector<bool>& bleibend);
    static double Lauf(const Schritt* s, double* r, double akku);
    void SetzeA(double a) const;
    double AuswertenInSpalte(double x, double a, int spalte) const;
    struct Schluessel {
        Knotenart art;
        char code;
        int links, rechts;
        double wert;
        bool operator==(const Schluessel&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& s) const;
    };
    // Bits: 1 depends on a, 2 on x.
    enum Abhaengigkeit : unsigned char { Konstant = 0, NurA = 1, NurX = 2, MitXA = 3 };

    int Uebersetze(const Knoten& t);
    int Register(Abhaengigkeit abh, double wert = 0);
    void WaehleGemerkte();
    [[gnu::always_inline]] static inline double Rechne(const Befehl& b, const double* r);

    std::vector<Befehl> aTeil, xTeil, xaTeil;
    Ablauf aLauf, xLauf, xaLauf;
    Ablauf ganzLauf; // xTeil then xaTeil, for an x without a column

    std::vector<Abhaengigkeit> abhaengigkeit;
    std::unordered_map<Schluessel, int, Streuung> bekannt;
    mutable std::vector<double> reg;
    // The x part per column: the registers kept, and per column its x and their values.
    std::vector<int> xRegister;
    int von = 0;
    unsigned spaltenzahl = 0;
    mutable std::vector<std::uint64_t> xSchluessel;
    mutable std::vector<double> xWerte;
    // The bits of the a whose part the registers hold: equal bits give equal
    // results, a NaN included.
    mutable std::uint64_t aBits = 0;
    int ergebnis = 0;
    static constexpr int RegX = 0, RegA = 1;
};

} // namespace kurvilo
