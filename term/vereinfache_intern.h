// The rule groups and helpers of the simplifier, the derivative and the display
// order, and the work bound they share. Internal to the term engine and its tests.
#pragma once

#include "knoten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kurvilo {

// --- Work bound --------------------------------------------------------------
// The rules have no limit of their own, and a derivative that copies subtrees
// can grow a short term to millions of nodes. Inside an Arbeitsgrenze every
// recursive step costs one unit, and a step past the budget or deeper in the
// stack than MaxStapel marks the work as exhausted; from then on every rule
// returns at once, leaving valid trees behind, and the caller discards the result.
struct Arbeitsstand {
    long rest = std::numeric_limits<long>::max();
    const char* stapelgrenze = nullptr; // the lowest frame address allowed
    bool aktiv = false;
    bool erschoepft = false;
};

// --- Engine context ----------------------------------------------------------
// All the term engine keeps between calls, in one place. The engine runs on one
// thread, so one record serves all; nothing else in it is global.
struct Termkontext {
    // The work bound of the running derivative, copy or ordering.
    Arbeitsstand arbeit;
    // The simplifier skips walks over trees it knows to be unchanged by them
    // (FasseZusammen, VereinfacheOben); true makes it walk every time, for tests
    // that compare both.
    bool wortgetreu = false;
    // The derivative's formula texts, parsed the first time each is asked for
    // and copied from then on.
    struct Vorlage {
        std::string text;
        Term baum;
    };
    std::vector<Vorlage> vorlagen;
    // While a derivative is taken: the simplified copy of each node of the
    // term, the first time it is asked for (nullptr until then). The rules
    // copy the same parts again and again, and a copy depends on nothing but
    // the part; the term stays unchanged meanwhile.
    std::unordered_map<const Knoten*, Term>* kopien = nullptr;
    // While a derivative is taken: the simplified copies that the distributive
    // law and the expansion of powers make of parts built on the way, by the
    // part's content. Such a part is copied once for every term it multiplies,
    // and each copy would pass the simplifier anew; a copy depends on nothing
    // but the content.
    struct Inhaltskopie {
        Term quelle;
        Term ergebnis;
    };
    struct Inhaltskopien {
        std::unordered_multimap<std::uint64_t, Inhaltskopie> eintraege;
        long knoten = 0; // nodes held, kept below a bound
    };
    Inhaltskopien* inhaltskopien = nullptr;
    // The simplification steps begun so far, and the fixed cores of a sum's
    // terms as its collection left them: the distributive law hands those of
    // the distributed left part on to the collection of the whole sum, which
    // follows at once, instead of having them walked again.
    unsigned long schritte = 0;
    struct Kern {
        Knoten* kern;
        bool mitKoeffizient;
        long atome;
        std::uint64_t sorten;
        std::uint64_t schluessel; // 0 when not known
    };
    struct Kerne {
        const Knoten* wurzel = nullptr; // the sum's root
        unsigned long schritt = 0;      // schritte when they were noted
        std::vector<Kern> kerne;
    };
    Kerne letzteSammlung; // the latest collection's
    Kerne verteilt;       // for the next collection, that of the distributed sum
};
extern Termkontext kontext;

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
    explicit Arbeitsgrenze(long einheiten = StandardArbeit) : vorher_(kontext.arbeit) {
        const char* grenze = Stapelmarke() - MaxStapel;
        if (vorher_.aktiv) {
            einheiten = std::min(einheiten, vorher_.rest);
            grenze = std::max(grenze, vorher_.stapelgrenze);
        }
        kontext.arbeit.aktiv = true;
        kontext.arbeit.erschoepft = vorher_.aktiv && vorher_.erschoepft;
        kontext.arbeit.rest = einheiten;
        kontext.arbeit.stapelgrenze = grenze;
        start_ = einheiten;
    }
    ~Arbeitsgrenze() {
        const long verbraucht = start_ - kontext.arbeit.rest;
        kontext.arbeit = vorher_;
        if (kontext.arbeit.aktiv && (kontext.arbeit.rest -= verbraucht) < 0)
            kontext.arbeit.erschoepft = true;
    }
    Arbeitsgrenze(const Arbeitsgrenze&) = delete;
    Arbeitsgrenze& operator=(const Arbeitsgrenze&) = delete;

    bool Erschoepft() const { return kontext.arbeit.erschoepft; }
    long Verbraucht() const { return start_ - kontext.arbeit.rest; }

private:
    Arbeitsstand vorher_;
    long start_ = 0;
};

inline bool Erschoepft() {
    return kontext.arbeit.erschoepft;
}

void Erschoepfe();

// One step of a recursive rule: costs a unit; past the budget or the stack
// limit the work is exhausted.
class Schritt {
public:
    Schritt() {
        if (--kontext.arbeit.rest < 0 || Stapelmarke() < kontext.arbeit.stapelgrenze) Erschoepfe();
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;
    explicit operator bool() const { return !kontext.arbeit.erschoepft; }
};

// --- Helpers of all three --------------------------------------------------

// A new operator node over two subtrees.
inline Term Paar(Knotenart art, Term links, Term rechts) {
    Term k = NeuerKnoten(art);
    k->Links = std::move(links);
    k->Rechts = std::move(rechts);
    return k;
}

inline bool IstZahl(const Knoten* k) {
    return k && k->Art == Knotenart::Zahl;
}
inline bool IstZahl(const Knoten* k, double wert) {
    return IstZahl(k) && k->Wert == wert;
}
inline bool IstZahl(const Term& k) {
    return IstZahl(k.get());
}
inline bool IstZahl(const Term& k, double wert) {
    return IstZahl(k.get(), wert);
}
inline bool IstNull(const Term& k) {
    return IstZahl(k, 0);
}

// --- Simplifier --------------------------------------------------------------

// Vereinfache for a node whose children are results of Vereinfache (or
// leaves): the same tree, without the walks that find nothing below the root.
void VereinfacheOben(Term& s);
// KopiereUndVereinfache(t), each copied node simplified with VereinfacheOben.
Term KopiereVereinfacht(const Knoten* t);
// The same, taken from kontext.inhaltskopien when a part of the same content
// was copied before.
Term KopiereVereinfachtNachInhalt(const Knoten* t);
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
// Smooths c's value (Glaette) in place, then true when it is a whole number.
bool GlaetteUndIstGanz(Knoten* c);
bool KleinerExponent(const Knoten* t);
bool IstFunktion(const Knoten* t, std::string_view name);
bool EnthaeltE(const Knoten* t);

// --- Derivative --------------------------------------------------------------
// The term of a formula text in x with copies of t in place of x.
Term Einsetzen(std::string_view text, const Knoten& t);
// The forms of one term a´·b of the product rule. The two shortened ones serve
// the quotient u/w^c, whose common factor w^(c-1) is cancelled.
enum class Produktvariante {
    Voll,             // a´ · b
    BasisStattPotenz, // b = w^c stands as w: a´ · w
    OhnePotenzfaktor, // a = w^c: a´ taken as w´ · c, without w^(c-1)
};
Term Produktglied(const Knoten& a, const Knoten& b, Produktvariante variante);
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
