// The rule groups and helpers of the simplifier, the derivative and the display
// order, and the work bound they share. Internal to the term engine and its tests.
#pragma once

#include "knoten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace kurvilo {

// --- Work bound --------------------------------------------------------------
// The rules have no limit of their own, and a derivative that copies subtrees
// can grow a short term to millions of nodes. Inside an Arbeitsgrenze every
// recursive step costs one unit, and a step past the budget or deeper in the
// stack than MaxStapel marks the work as exhausted; from then on every rule
// returns at once, leaving valid trees behind, and the caller discards the result.
// The term engine runs on one thread, so one record serves all.
struct Arbeitsstand {
    long rest = std::numeric_limits<long>::max();
    const char* stapelgrenze = nullptr; // the lowest frame address allowed
    bool aktiv = false;
    bool erschoepft = false;
};
extern Arbeitsstand arbeit;

// Units for one derivative or one simplified copy: a few tenths of a second.
inline constexpr long StandardArbeit = 40'000'000;
// Stack for the nested steps of the rules, well below the 8 MB of a thread,
// also with the sanitizers' larger frames.
inline constexpr std::size_t MaxStapel = 2'000'000;

inline const char* Stapelmarke() {
    return static_cast<const char*>(__builtin_frame_address(0));
}

// A bound inside another grants at most what remains of the outer one, and
// what it uses counts for the outer one as well.
class Arbeitsgrenze {
public:
    explicit Arbeitsgrenze(long einheiten = StandardArbeit) : vorher_(arbeit) {
        const char* grenze = Stapelmarke() - MaxStapel;
        if (vorher_.aktiv) {
            einheiten = std::min(einheiten, vorher_.rest);
            grenze = std::max(grenze, vorher_.stapelgrenze);
        }
        arbeit.aktiv = true;
        arbeit.erschoepft = vorher_.aktiv && vorher_.erschoepft;
        arbeit.rest = einheiten;
        arbeit.stapelgrenze = grenze;
        start_ = einheiten;
    }
    ~Arbeitsgrenze() {
        const long verbraucht = start_ - arbeit.rest;
        arbeit = vorher_;
        if (arbeit.aktiv && (arbeit.rest -= verbraucht) < 0) arbeit.erschoepft = true;
    }
    Arbeitsgrenze(const Arbeitsgrenze&) = delete;
    Arbeitsgrenze& operator=(const Arbeitsgrenze&) = delete;

    bool Erschoepft() const { return arbeit.erschoepft; }
    long Verbraucht() const { return start_ - arbeit.rest; }

private:
    Arbeitsstand vorher_;
    long start_ = 0;
};

inline bool Erschoepft() {
    return arbeit.erschoepft;
}

void Erschoepfe();

// One step of a recursive rule: costs a unit; past the budget or the stack
// limit the work is exhausted.
class Schritt {
public:
    Schritt() {
        if (--arbeit.rest < 0 || Stapelmarke() < arbeit.stapelgrenze) Erschoepfe();
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;
    explicit operator bool() const { return !arbeit.erschoepft; }
};

// --- Simplifier --------------------------------------------------------------
// The simplifier skips walks over trees it knows to be unchanged by them
// (FasseZusammen, VereinfacheOben); true makes it walk every time, for tests
// that compare both.
extern bool Wortgetreu;

// Vereinfache for a node whose children are results of Vereinfache (or
// leaves): the same tree, without the walks that find nothing below the root.
void VereinfacheOben(Term& s);
// KopiereTerm(t, true), each copied node simplified with VereinfacheOben.
Term KopiereVereinfacht(const Knoten* t);
void NormiereVorzeichen(Term& s);
void Bereinige(Term& s);
void Nullregeln(Term& s);
void EntferneEinsen(Term& s, bool imProdukt);
void VereinfacheSumme(Term& s);
void FasseZusammen(Term& s);
void MitFaktor(Term& s);
bool Gleichartig(const Term& s1, const Term& s2, bool zahlenVergleichen);
bool GleicherTerm(const Knoten* t1, const Knoten* t2);
void VereinfacheProdukt(Term& s);
bool VerschmelzeFaktoren(Term& s);
void VereinfachePotenz(Term& s);
void Verteile(Term& s);
Term Produktkette(const Knoten& t, int n);
void VereinfacheFunktion(Term& s);
void TauscheKinder(Term& s);
double Glaette(double r);
std::int32_t ggT(std::int32_t a, std::int32_t b);
bool IstGanz(Knoten* c);
bool KleinerExponent(const Knoten* t);
bool IstFunktion(const Knoten* t, std::string_view name);
bool EnthaeltE(const Knoten* t);

// --- Derivative --------------------------------------------------------------
// The term of a formula text in x with copies of t in place of x.
Term Einsetzen(std::string_view text, const Knoten& t);
// One term of the product rule; variante 0, 1 or 2.
Term Produktglied(const Knoten& a, const Knoten& b, int variante);
// The raw derivative, simplified while it is built.
Term Ableitung(const Knoten& t);

// --- Display order -----------------------------------------------------------
void KoeffizientNachVorn(Knoten* t, Knoten* c);
Term SortiereSumme(Term& s);
// The slot of the term of the lowest degree, or nullptr.
Term* NiedrigstesGlied(Term& s);
double Grad(Term& s);
Term Abtrennen(Term& s, const Knoten* t);

} // namespace kurvilo
