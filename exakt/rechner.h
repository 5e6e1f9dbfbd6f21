// The exact engine's interface: term trees of the program in, terms of the
// program's own syntax out, so that every answer can be typed in again. The
// computer algebra behind it lives in a library of its own that is opened on
// first use (lader.h); nothing here names it. Kept to C++17, because the
// files that implement it must build as C++17.
#pragma once

#include "term/knoten.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::exakt {

enum class Status {
    Ok,
    KeineForm,   // no closed form: a root object, a numeric answer, a function the program lacks
    Fehler,      // the engine refused or failed
    Unterbrochen // the budget ran out or the work was cancelled
};

struct Antwort {
    Status status = Status::Fehler;
    std::vector<std::string> terme; // each accepted by ParseTerm; x and a are the only variables
};

// links = rechts.
struct Gleichung {
    const Knoten* links = nullptr;
    const Knoten* rechts = nullptr; // nullptr stands for 0
};

enum class Variable { X, A };

struct Bereich {
    double von, bis;
};

enum class Grenze { Wert, PlusUnendlich, MinusUnendlich, Keine };
struct Grenzantwort {
    Status status = Status::Fehler;
    Grenze art = Grenze::Keine;
    std::string wert; // for Grenze::Wert
};

// One timed run of exact work (lader.h's MitBudget). A thread's calls belong
// to the run it is bound to; the run's stop ends only its own calls, so that
// runs from several threads never cut one another short.
struct Rechenlauf {
    std::atomic<bool> halt{false};
};

class Rechner {
public:
    virtual ~Rechner() = default;

    // The real solutions in v. With a range, a periodic family of solutions is
    // listed member by member inside [von, bis]; without one, only solutions free
    // of a family parameter count.
    virtual Antwort Loese(const Gleichung& g, Variable v, std::optional<Bereich> bereich) = 0;
    // The limit of f for v -> stelle (a term of the program's syntax) from the
    // side seite (-1 left, +1 right, 0 both); without stelle v -> seite * infinity.
    virtual Grenzantwort Grenzwert(const Knoten& f, Variable v, std::optional<std::string_view> stelle,
                                   int seite) = 0;
    virtual Antwort Vereinfache(const Knoten& t) = 0;
    // The product form, as a student writes it before reading off the solutions.
    virtual Antwort Faktorisiere(const Knoten& t) = 0;
    // t with v replaced by wert (a term of the program's syntax), simplified.
    virtual Antwort Einsetzen(const Knoten& t, Variable v, std::string_view wert) = 0;
    // The curve of the points (x(a) | y(a)) with a eliminated: y as terms in x.
    virtual Antwort Eliminiere(const Knoten& xVonA, const Knoten& yVonA) = 0;
    // The solution of matrix * u = rechts, one term per unknown; KeineForm when
    // the system has none or not exactly one.
    virtual Antwort LoeseLinear(const std::vector<std::vector<const Knoten*>>& matrix,
                                const std::vector<const Knoten*>& rechts) = 0;
    // The value of a term of the program's syntax to stellen significant digits,
    // as decimal text ("1.41421356..."); for checking exact answers.
    virtual Antwort Numerisch(std::string_view term, int stellen) = 0;
    // The reduced row echelon form of the augmented matrix (matrix with rechts
    // as its last column), row by row: rows * (columns + 1) terms. Zero entries
    // are "0", each pivot is "1"; from it the rank, a contradiction and the
    // solution are read off. An engine without it refuses.
    virtual Antwort Stufenform(const std::vector<std::vector<const Knoten*>>& matrix,
                               const std::vector<const Knoten*>& rechts) {
        (void)matrix;
        (void)rechts;
        return {};
    }

    // The calls are made one at a time, whatever the thread. Those of the
    // calling thread from now on belong to lauf (nullptr: to no run; they are
    // never interrupted).
    virtual void Binde(Rechenlauf* lauf) = 0;
    // From any thread, after lauf.halt is set: lauf's call in the engine is
    // interrupted, one of lauf's calls waiting for the engine gives up, and
    // every later one of lauf's calls answers Unterbrochen at once. Other
    // runs' calls are not touched. Returns without waiting for the engine.
    virtual void Unterbrechen(Rechenlauf& lauf) = 0;
};

// The version of this interface; the library and its loader must agree.
inline constexpr int Schnittstellenversion = 3;

} // namespace kurvilo::exakt

// The one symbol the library exports.
extern "C" kurvilo::exakt::Rechner* kurvilo_exakt_rechner(int version);
