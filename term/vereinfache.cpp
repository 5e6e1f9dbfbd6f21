// The simplifier: local rewrite rules on the node in a slot. Vereinfache
// expects simplified children; every rule that rewrites a slot simplifies it
// again, which is the only repetition.
#include "vereinfache.h"
#include "auswerten.h"
#include "parser.h"
#include "rechenregeln.h"
#include "vereinfache_intern.h"
#include "zahltext.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

namespace kurvilo {

Termkontext kontext;

void Erschoepfe() {
    if (kontext.arbeit.aktiv)
        kontext.arbeit.erschoepft = true;
    else
        kontext.arbeit.rest = std::numeric_limits<long>::max();
}

namespace {

using enum Knotenart;

bool HatGanzenWert(double v) {
    return std::isfinite(v) && std::trunc(v) == v;
}

// The slots of the maximal subtrees below s whose tag is not art, left to
// right; s itself when its root has another tag.
void SammleGlieder(Term& s, Knotenart art, std::vector<Term*>& glieder) {
    Schritt schritt;
    if (!schritt) return;
    if (s && s->Art == art) {
        SammleGlieder(s->Links, art, glieder);
        SammleGlieder(s->Rechts, art, glieder);
    } else {
        glieder.push_back(&s);
    }
}

// Negates the right operand of a subtraction: its number factor when it has
// one, otherwise as (-1)*operand.
void Negiere(Term& s) {
    if (Knoten* c = Zahlfaktor(s.get())) {
        if (c->Wert != 0) c->Wert = -c->Wert;
    } else {
        s = Paar(Mal, NeueZahl(-1), std::move(s));
    }
}

void NormiereVorzeichenIn(Term& s, bool rechtsVonMinus) {
    Schritt schritt;
    if (!schritt || !s) return;
    if (s->Art == GanzHoch) s->Art = Hoch;
    NormiereVorzeichenIn(s->Links, false);
    const bool minus = s->Art == Minus;
    NormiereVorzeichenIn(s->Rechts, minus);
    if (minus) s->Art = Plus;
    if (rechtsVonMinus) Negiere(s);
}

// --- Gleichartig ---------------------------------------------------------------

// No node carries this tag: the mark at the start of a comparison.
constexpr auto keinOperator = static_cast<Knotenart>(0);

struct Vergleich {
    bool zahlen; // numbers compared by value
    // The coefficients of the two terms: with numbers not compared, only they
    // may differ.
    const Knoten* koeffizient1;
    const Knoten* koeffizient2;
};

bool Atome(const Knoten* a, const Knoten* b, Knotenart op, const Vergleich& v);
long AnzahlAtome(const Knoten* t);

// A function argument, base or exponent as a term of its own: with numbers and
// a fresh mark, so that ln(x) does not count as part of ln(2*x) inside a
// product; and of as many atoms, or the base x+1 would be alike to the base
// (x+1)+(x+1)/(x+1), whose atoms all occur in it.
bool GleicheTeile(const Knoten* a, const Knoten* b) {
    const Vergleich mitZahlen{true, nullptr, nullptr};
    return Atome(a, b, keinOperator, mitZahlen) && AnzahlAtome(a) == AnzahlAtome(b);
}

bool Vorkommen(const Knoten* a, const Knoten* b, Knotenart op, const Vergleich& v) {
    Schritt schritt;
    if (!schritt || !a || !b) return false;
    if (b->Art == op)
        return Vorkommen(a, b->Links.get(), op, v) || Vorkommen(a, b->Rechts.get(), op, v);
    if (a->Art != b->Art) return false;
    switch (a->Art) {
    case Zahl:
        if (a->Wert == b->Wert) return true;
        return !v.zahlen && ((a == v.koeffizient1 && b == v.koeffizient2) ||
                             (a == v.koeffizient2 && b == v.koeffizient1));
    case Funktion:
        return a->Code == b->Code && GleicheTeile(a->Links.get(), b->Links.get());
    case Hoch:
        return GleicheTeile(a->Links.get(), b->Links.get()) &&
               GleicheTeile(a->Rechts.get(), b->Rechts.get());
    case X:
    case A:
    case E:
    case Pi:
    case Plus:
    case Minus:
    case Mal:
    case Durch:
    case GanzHoch: return true;
    }
    return false;
}

bool Atome(const Knoten* a, const Knoten* b, Knotenart op, const Vergleich& v) {
    Schritt schritt;
    if (!schritt || !a) return false;
    if (a->Art == Mal || a->Art == Plus || a->Art == Durch)
        return Atome(a->Links.get(), b, a->Art, v) && Atome(a->Rechts.get(), b, a->Art, v);
    return Vorkommen(a, b, op, v);
}

// The leaves reached below the sum, product and quotient nodes.
long AnzahlAtome(const Knoten* t) {
    Schritt schritt;
    if (!schritt || !t) return 0;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch)
        return AnzahlAtome(t->Links.get()) + AnzahlAtome(t->Rechts.get());
    return 1;
}

// --- VerschmelzeFaktoren -------------------------------------------------------

struct Faktor {
    Term* slot;
    Term* basis;    // the factor itself when it is no power
    Term* exponent; // nullptr when it is no power
};

// Bereinige's rules for the node itself, once its children are processed.
void BereinigeKnoten(Term& s) {
    if (!s) return;
    switch (s->Art) {
    case Zahl:
    case A:
    case E:
    case X:
    case Pi:
    case Funktion: return;
    case Plus:
    case Minus:
    case Mal:
    case Durch:
    case Hoch:
    case GanzHoch: break;
    }
    if (!s->Links || !s->Rechts) {
        Term rest = s->Links ? std::move(s->Links) : std::move(s->Rechts);
        s = std::move(rest);
        return;
    }
    if (s->Art != Hoch) return;
    if (IstZahl(s->Rechts) && (s->Rechts->Wert == 0 || s->Rechts->Wert == 1)) {
        if (s->Rechts->Wert == 0)
            s = NeueZahl(1);
        else
            s = std::move(s->Links);
        return;
    }
    if (IstZahl(s->Links, 1) || IstZahl(s->Links, 0)) s = std::move(s->Links);
}

// The zero rules act at the root only.
void NullregelnWurzel(Term& s) {
    if (!s) return;
    const Knotenart art = s->Art;
    if (((art == Mal || art == Durch || art == Hoch) && IstZahl(s->Links, 0)) ||
        (art == Mal && IstZahl(s->Rechts, 0))) {
        s = NeueZahl(0);
    } else if (art == Plus && IstZahl(s->Links, 0)) {
        s = std::move(s->Rechts);
    } else if (art == Plus && IstZahl(s->Rechts, 0)) {
        s = std::move(s->Links);
    }
}

// The steps of Vereinfache. With kinderFertig both children are results of
// Vereinfache, which hold no subtraction, no whole-number power and nothing
// for Bereinige: the sign normalisation and the first zero rules then have
// work only at the root, and the walks below it are left out.
void VereinfacheSchritte(Term& s, bool kinderFertig) {
    Schritt schritt;
    if (!schritt || !s) return;
    ++kontext.schritte;
    const Knotenart art = s->Art;
    const bool rechtsNeu = art == Minus || art == Hoch || art == GanzHoch;
    if (kinderFertig) {
        if (s->Art == GanzHoch) s->Art = Hoch;
        if (s->Art == Minus) {
            if (s->Rechts) Negiere(s->Rechts);
            s->Art = Plus;
        }
        if (rechtsNeu) VereinfacheSchritte(s->Rechts, true);
        BereinigeKnoten(s);
        NullregelnWurzel(s);
    } else {
        NormiereVorzeichen(s);
        if (rechtsNeu && s) Vereinfache(s->Rechts);
        Nullregeln(s);
    }
    if (!s) return;
    // Only the collection of a sum leaves empty slots and factors 1 below the
    // root; every other rule ends with a simplified tree or changes nothing.
    const bool summe = s->Art == Plus;
    switch (s->Art) {
    case Plus: VereinfacheSumme(s); break;
    case Mal:
    case Durch: VereinfacheProdukt(s); break;
    case Hoch: VereinfachePotenz(s); break;
    case Funktion: VereinfacheFunktion(s); break;
    case Zahl:
    case X:
    case A:
    case E:
    case Pi:
    case Minus:
    case GanzHoch: break;
    }
    // VereinfacheSumme ends with Nullregeln itself.
    if (summe) return;
    if (kontext.wortgetreu)
        Nullregeln(s);
    else
        NullregelnWurzel(s);
}

// --- FasseZusammen ----------------------------------------------------------------
// Every pair of terms passes MitFaktor and, when not alike, EntferneEinsen, so a
// sum of n terms walks each term 4n times. After the first walks most terms
// are a fixed point of both passes apart from the factor 1 that MitFaktor puts
// in front; such a core is noted, and the passes over it are done without the
// walks, with the same trees as a result.

struct Glied {
    Term* slot;
    const Knoten* kern = nullptr; // the fixed core, nullptr while unknown
    bool kernMitKoeffizient = false;
    long kernAtome = 0;
    std::uint64_t kernSorten = 0; // Sorten of the core
    std::uint64_t kernSchluessel = 0; // Schluessel of the core, in long sums only
    bool mitSchluessel = false;
    std::uint64_t ruhendSorten = 0; // the Sorten of the term at rest
    // 1*core stands for core without the factor 1, the form EntferneEinsen
    // leaves: the next MitFaktor would put the 1 back, so it is taken out only
    // when the collection ends.
    bool einsWeg = false;
};

// The kinds of the atoms below the sum, product and quotient nodes, one of 64
// bits for each kind: terms that Gleichartig finds alike have the same kinds,
// since every atom of one must meet an atom of the same kind in the other.
// The kind of an atom is what Vorkommen demands of its match: the tag; for a
// function its code and the number of atoms of its argument; for a power the
// same of base and exponent, and a number or leaf there as itself. Beside it,
// for each atom of a function's argument (or a power's base or exponent) the
// pair of the function and that atom's own kind: an argument's atoms all occur
// in the matching argument, so both terms have the same such pairs.
std::uint64_t Mische(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h | 1; // never 0
}

std::uint64_t Bit(std::uint64_t h) {
    return std::uint64_t(1) << (Mische(h) >> 58);
}

std::uint64_t Zahlsorte(const Knoten* t) {
    return std::bit_cast<std::uint64_t>(t->Wert == 0 ? 0.0 : t->Wert);
}

// The kind of an atom without its parts: numbers by their value.
std::uint64_t Blattsorte(const Knoten* t) {
    const std::uint64_t art = static_cast<std::uint64_t>(t->Art) << 56;
    if (t->Art == Zahl) return art ^ Zahlsorte(t);
    if (t->Art == Funktion) return art ^ static_cast<std::uint64_t>(Index(t->Code));
    return art;
}

// The kind of a function's argument, a power's base or exponent, as
// GleicheTeile demands of its match: the number of atoms, and a single atom as
// Vorkommen demands it.
// Beyond a few atoms only the number counts, and that only up to a bound:
// equal numbers stay equal, and a large part is not walked again and again.
constexpr long TeilatomeEinzeln = 16;

// AnzahlAtome(t), but at most bis.
long AtomeBis(const Knoten* t, long bis) {
    if (!t || bis <= 0) return 0;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch) {
        const long links = AtomeBis(t->Links.get(), bis);
        return links + AtomeBis(t->Rechts.get(), bis - links);
    }
    return 1;
}

std::uint64_t Teilsorte(const Knoten* t) {
    Schritt schritt;
    if (!schritt || !t) return 0;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch)
        return static_cast<std::uint64_t>(AtomeBis(t, TeilatomeEinzeln + 1)) * 0x9E3779B97F4A7C15u;
    std::uint64_t h = Blattsorte(t);
    if (t->Art == Funktion) h ^= Mische(Teilsorte(t->Links.get()));
    if (t->Art == Hoch) h ^= Mische(Teilsorte(t->Links.get())) ^ Mische(Teilsorte(t->Rechts.get()) + 1);
    return h;
}

// The pairs of the atoms of a part with the function or power it belongs to.
std::uint64_t TeilatomeIn(const Knoten* t, std::uint64_t zu) {
    if (!t) return 0;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch)
        return TeilatomeIn(t->Links.get(), zu) | TeilatomeIn(t->Rechts.get(), zu);
    return Bit(zu * 0x9E3779B97F4A7C15u ^ Blattsorte(t));
}

std::uint64_t Teilatome(const Knoten* t, std::uint64_t zu) {
    return AtomeBis(t, TeilatomeEinzeln + 1) <= TeilatomeEinzeln ? TeilatomeIn(t, zu) : 0;
}

std::uint64_t Sorten(const Knoten* t) {
    if (!t) return 0;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch)
        return Sorten(t->Links.get()) | Sorten(t->Rechts.get());
    const std::uint64_t art = static_cast<std::uint64_t>(t->Art) << 56;
    if (t->Art == Funktion) {
        const std::uint64_t zu = art ^ static_cast<std::uint64_t>(Index(t->Code));
        return Bit(zu ^ Teilsorte(t->Links.get())) | Teilatome(t->Links.get(), zu);
    }
    if (t->Art == Hoch)
        return Bit(art ^ Teilsorte(t->Links.get()) ^ Mische(Teilsorte(t->Rechts.get()))) |
               Teilatome(t->Links.get(), art) | Teilatome(t->Rechts.get(), art + 1);
    return Bit(art);
}

// --- Schluessel ---
// A hash of a term that Gleichartig finds alike to another only when both have
// the same one; 0 where no such hash is known. An atom matches another of the
// same tag, number, function and parts, so the terms' sets of atoms other than
// numbers (the coefficients may differ) are the same. A part (argument, base,
// exponent) matches another whose atoms include all of its own and that has as
// many: with atoms that differ pairwise in both, their sets of atoms are the
// same; a part with two equal atoms has no hash.

std::uint64_t TeilSchluessel(const Knoten* t);

// The hashes of a term's atoms; a term of more atoms has no Schluessel.
struct Atomliste {
    std::array<std::uint64_t, 32> h;
    std::size_t n = 0;
    bool Dazu(std::uint64_t a) {
        if (n == h.size()) return false;
        h[n++] = a;
        return true;
    }
};

// The atoms' hashes below the sum, product and quotient nodes; false when a
// slot is empty or an atom has no hash.
bool AtomSchluessel(const Knoten* t, Atomliste& h, bool zahlen) {
    if (!t) return false;
    if (t->Art == Mal || t->Art == Plus || t->Art == Durch)
        return AtomSchluessel(t->Links.get(), h, zahlen) &&
               AtomSchluessel(t->Rechts.get(), h, zahlen);
    const auto art = static_cast<std::uint64_t>(t->Art);
    switch (t->Art) {
    case Zahl: {
        if (!zahlen) return true;
        return h.Dazu(Mische(Zahlsorte(t) ^ 0x5a));
    }
    case Funktion: {
        const std::uint64_t teil = TeilSchluessel(t->Links.get());
        return teil && h.Dazu(Mische(teil * 31 + static_cast<std::uint64_t>(Index(t->Code)) * 7 + art));
    }
    case Hoch: {
        const std::uint64_t basis = TeilSchluessel(t->Links.get());
        const std::uint64_t exponent = basis ? TeilSchluessel(t->Rechts.get()) : 0;
        return exponent && h.Dazu(Mische(Mische(basis + art) ^ exponent));
    }
    case X:
    case A:
    case E:
    case Pi:
    case Minus:
    case Mal:
    case Plus:
    case Durch:
    case GanzHoch: return h.Dazu(Mische(art));
    }
    return false;
}

std::uint64_t TeilSchluessel(const Knoten* t) {
    Atomliste h;
    if (!AtomSchluessel(t, h, true)) return 0;
    std::sort(h.h.begin(), h.h.begin() + h.n);
    if (std::adjacent_find(h.h.begin(), h.h.begin() + h.n) != h.h.begin() + h.n) return 0;
    std::uint64_t summe = h.n;
    for (std::size_t i = 0; i < h.n; ++i)
        summe += h.h[i];
    return Mische(summe);
}

std::uint64_t Schluessel(const Knoten* t) {
    Atomliste h;
    if (!AtomSchluessel(t, h, false)) return 0;
    std::sort(h.h.begin(), h.h.begin() + h.n);
    const auto ende = std::unique(h.h.begin(), h.h.begin() + h.n);
    std::uint64_t summe = 0x9e37;
    for (auto i = h.h.begin(); i != ende; ++i)
        summe = Mische(summe ^ *i);
    return summe;
}

// Whether Bereinige and EntferneEinsen would leave the subtree unchanged.
bool FixpunktIn(const Knoten* k, bool imProdukt) {
    Schritt schritt;
    if (!schritt || !k) return false;
    switch (k->Art) {
    case Zahl: return !(imProdukt && k->Wert == 1);
    case X:
    case A:
    case E:
    case Pi: return true;
    case Funktion: return k->Links && !k->Rechts && FixpunktIn(k->Links.get(), false);
    case Hoch: {
        if (!k->Links || !k->Rechts) return false;
        const Knoten& b = *k->Links;
        const Knoten& e = *k->Rechts;
        if (e.Art == Zahl && (e.Wert == 0 || e.Wert == 1 || e.Wert == 0.5)) return false;
        if (b.Art == Zahl && (b.Wert == 0 || b.Wert == 1)) return false;
        return FixpunktIn(&b, false) && FixpunktIn(&e, false);
    }
    case Plus:
    case Mal:
    case Durch: {
        if (!k->Links || !k->Rechts) return false;
        const bool mal = k->Art == Mal;
        return FixpunktIn(k->Links.get(), mal) && FixpunktIn(k->Rechts.get(), mal);
    }
    case Minus:
    case GanzHoch: return false;
    }
    return false;
}

bool IstFixerKern(const Knoten* t) {
    if (!t || t->Art == Zahl || t->Art == Plus) return false;
    const bool nullLinks = IstZahl(t->Links.get(), 0);
    const bool nullRechts = IstZahl(t->Rechts.get(), 0);
    // the zero rules at the root
    if ((t->Art == Mal || t->Art == Durch || t->Art == Hoch) && nullLinks) return false;
    if (t->Art == Mal && nullRechts) return false;
    return FixpunktIn(t, true);
}

// With bekannt, what was found of the same core before.
void SetzeKern(Glied& g, Knoten* t, const Termkontext::Kern* bekannt = nullptr) {
    g.kern = t;
    if (bekannt) {
        g.kernMitKoeffizient = bekannt->mitKoeffizient;
        g.kernAtome = bekannt->atome;
        g.kernSorten = bekannt->sorten;
    } else {
        g.kernMitKoeffizient = Zahlfaktor(t) != nullptr;
        g.kernAtome = AnzahlAtome(t);
        g.kernSorten = Sorten(t);
    }
    if (!g.mitSchluessel) return;
    g.kernSchluessel = bekannt && bekannt->schluessel ? bekannt->schluessel : Schluessel(t);
    // the Sorten of 1*core, as SortenVon gives them
    static const std::uint64_t zahl = Sorten(NeueZahl(1).get());
    g.ruhendSorten = g.kernMitKoeffizient ? g.kernSorten : g.kernSorten | zahl;
}

void BestimmeKern(Glied& g) {
    g.kern = nullptr;
    Knoten* c = g.slot->get();
    if (!c) return;
    Knoten* t = c;
    if (c->Art == Mal && c->Rechts && (!c->Links || IstZahl(c->Links.get(), 1)))
        t = c->Rechts.get();
    if (IstFixerKern(t)) SetzeKern(g, t);
}

// MitFaktor and BestimmeKern for a term that is a fixed core itself, with one
// walk: Nullregeln leaves such a term unchanged. False, and nothing done, for
// any other term.
bool MitFaktorAmKern(Glied& g) {
    Knoten* c = g.slot->get();
    if (!IstFixerKern(c)) return false;
    // A fixed core has no factor 1 below a product, so it is its own core
    // also behind the factor 1 put in front.
    if (!Zahlfaktor(c)) *g.slot = Paar(Mal, NeueZahl(1), std::move(*g.slot));
    SetzeKern(g, c);
    return true;
}

enum class Form { Unbekannt, Kern, MitEins, OhneEins };

inline Form FormVon(const Glied& g) {
    const Knoten* c = g.slot->get();
    if (!g.kern || !c || kontext.wortgetreu) return Form::Unbekannt;
    if (c == g.kern) return Form::Kern;
    if (c->Art == Mal && c->Rechts.get() == g.kern) {
        if (!c->Links) return Form::OhneEins;
        if (IstZahl(c->Links.get(), 1)) return Form::MitEins;
    }
    return Form::Unbekannt;
}

void MitFaktor(Glied& g) {
    if (g.einsWeg) {
        g.einsWeg = false;
        return;
    }
    switch (FormVon(g)) {
    case Form::Kern:
        if (!g.kernMitKoeffizient) *g.slot = Paar(Mal, NeueZahl(1), std::move(*g.slot));
        return;
    case Form::MitEins: return;
    case Form::OhneEins: {
        // Bereinige lets the core take the place of the emptied product.
        Term kern = std::move((*g.slot)->Rechts);
        *g.slot = std::move(kern);
        if (!g.kernMitKoeffizient) *g.slot = Paar(Mal, NeueZahl(1), std::move(*g.slot));
        return;
    }
    case Form::Unbekannt:
        if (!kontext.wortgetreu && MitFaktorAmKern(g)) return;
        MitFaktor(*g.slot);
        BestimmeKern(g);
        return;
    }
}

void EntferneEinsen(Glied& g) {
    switch (FormVon(g)) {
    case Form::Kern:
    case Form::OhneEins: return;
    case Form::MitEins:
        if (g.kernMitKoeffizient)
            (*g.slot)->Links.reset();
        else
            g.einsWeg = true;
        return;
    case Form::Unbekannt:
        EntferneEinsen(*g.slot, false);
        BestimmeKern(g);
        return;
    }
}

long Atomzahl(const Glied& g) {
    switch (FormVon(g)) {
    case Form::Kern:
    case Form::OhneEins: return g.kernAtome;
    case Form::MitEins: return g.kernAtome + 1;
    case Form::Unbekannt: break;
    }
    return AnzahlAtome(g.slot->get());
}

bool GleichartigMitAtomen(const Term& s1, const Term& s2, bool zahlenVergleichen, long atome1,
                          long atome2) {
    // Like terms are built of the same number of atoms: without this test
    // sqrt(x) would be alike to sqrt(x)*sqrt(x).
    if (atome1 != atome2) return false;
    const Vergleich v{zahlenVergleichen, Zahlfaktor(s1.get()), Zahlfaktor(s2.get())};
    return Atome(s1.get(), s2.get(), keinOperator, v) && Atome(s2.get(), s1.get(), keinOperator, v);
}

// The factor 1 that einsWeg stands for, taken out.
void NimmEinsWeg(Glied& g) {
    if (!g.einsWeg) return;
    g.einsWeg = false;
    (*g.slot)->Links.reset();
}

// The cores the distributive law handed on, when they are for this sum: no
// step has begun between its last part and this collection, and the cores
// are the left part's terms as its own collection left them.
void UebernimmKerne(const Term& s, std::vector<Glied>& glieder) {
    Termkontext::Kerne uebergabe = std::move(kontext.verteilt);
    kontext.verteilt = {};
    if (kontext.wortgetreu || uebergabe.wurzel != s.get() ||
        uebergabe.schritt + 1 != kontext.schritte)
        return;
    std::size_t k = 0;
    for (Glied& g : glieder) {
        // The left part's terms come first, in their order.
        if (k == uebergabe.kerne.size()) break;
        const Termkontext::Kern& kern = uebergabe.kerne[k];
        if (g.slot->get() != kern.kern) continue;
        SetzeKern(g, kern.kern, &kern);
        ++k;
    }
}

// Bereinige over the sum whose terms are the glieder, in the same order; a
// term in a known form has a fixed core, below which Bereinige finds nothing.
void BereinigeGeruest(Term& s, const std::vector<Glied>& glieder, std::size_t& naechstes) {
    Schritt schritt;
    if (!schritt) return;
    if (naechstes < glieder.size() && &s == glieder[naechstes].slot) {
        if (FormVon(glieder[naechstes++]) != Form::Unbekannt)
            BereinigeKnoten(s);
        else
            Bereinige(s);
        return;
    }
    if (!s) return;
    if (s->Art != Plus) {
        Bereinige(s);
        return;
    }
    BereinigeGeruest(s->Links, glieder, naechstes);
    BereinigeGeruest(s->Rechts, glieder, naechstes);
    BereinigeKnoten(s);
}

// The kinds of a term in a known form; 0 when the form is unknown.
std::uint64_t SortenVon(const Glied& g) {
    switch (FormVon(g)) {
    case Form::Kern:
    case Form::OhneEins: return g.kernSorten;
    case Form::MitEins: return g.kernSorten | Sorten((*g.slot)->Links.get());
    case Form::Unbekannt: break;
    }
    return 0;
}

// The Schluessel of a term in a known form; 0 when the form is unknown.
std::uint64_t SchluesselVon(const Glied& g) {
    if (!g.kernSchluessel) return 0;
    switch (FormVon(g)) {
    case Form::Kern:
    case Form::MitEins: return g.kernSchluessel;
    case Form::OhneEins:
    case Form::Unbekannt: break;
    }
    return 0;
}

bool Gleichartig(const Glied& p, const Glied& q) {
    if (!*p.slot || !*q.slot || p.slot->get() == q.slot->get()) return false;
    const std::uint64_t sp = SortenVon(p), sq = SortenVon(q);
    if (sp && sq && sp != sq) return false;
    const std::uint64_t kp = SchluesselVon(p), kq = SchluesselVon(q);
    if (kp && kq && kp != kq) return false;
    return GleichartigMitAtomen(*p.slot, *q.slot, false, Atomzahl(p), Atomzahl(q));
}

} // namespace

// --- Entry ---------------------------------------------------------------------

void Vereinfache(Term& s) {
    if (!kontext.arbeit.aktiv) {
        Arbeitsgrenze grenze;
        VereinfacheSchritte(s, false);
        return;
    }
    VereinfacheSchritte(s, false);
}

Term KopiereUndVereinfache(const Knoten* t) {
    if (!t) return nullptr;
    Term k = NeuerKnoten(t->Art);
    k->Wert = t->Wert;
    k->Code = t->Code;
    k->Links = KopiereUndVereinfache(t->Links.get());
    k->Rechts = KopiereUndVereinfache(t->Rechts.get());
    Vereinfache(k);
    return k;
}

void VereinfacheOben(Term& s) {
    VereinfacheSchritte(s, !kontext.wortgetreu);
}

namespace {

// KopiereTerm under the work bound, a unit for each node; with vereinfachen
// each copied node simplified after its children, as KopiereVereinfacht.
Term KopiereGezaehlt(const Knoten* t, bool vereinfachen) {
    Schritt schritt;
    if (!t) return nullptr;
    Term k = NeuerKnoten(t->Art);
    k->Wert = t->Wert;
    k->Code = t->Code;
    if (!schritt) return k;
    for (auto [von, nach] : {std::pair{t->Links.get(), &k->Links}, {t->Rechts.get(), &k->Rechts}})
        *nach = vereinfachen ? KopiereVereinfacht(von) : KopiereGezaehlt(von, false);
    if (vereinfachen) VereinfacheOben(k);
    return k;
}

} // namespace

Term KopiereVereinfacht(const Knoten* t) {
    if (kontext.wortgetreu) return KopiereUndVereinfache(t);
    if (kontext.kopien && t) {
        const auto gemerkt = kontext.kopien->find(t);
        if (gemerkt != kontext.kopien->end()) {
            if (!gemerkt->second) gemerkt->second = KopiereGezaehlt(t, true);
            return KopiereGezaehlt(gemerkt->second.get(), false);
        }
    }
    return KopiereGezaehlt(t, true);
}

namespace {

// A hash of the content, counting its nodes.
std::uint64_t Inhaltswert(const Knoten* t, long& knoten) {
    Schritt schritt;
    if (!schritt || !t) return 0x9E3779B97F4A7C15u;
    ++knoten;
    std::uint64_t h = static_cast<unsigned char>(t->Art) * 0x100000001B3u;
    h ^= std::bit_cast<std::uint64_t>(t->Wert) + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(t->Code) << 17;
    h = (h ^ Inhaltswert(t->Links.get(), knoten)) * 0xFF51AFD7ED558CCDu;
    h = (h ^ (Inhaltswert(t->Rechts.get(), knoten) >> 1)) * 0xC4CEB9FE1A85EC53u;
    return h ^ (h >> 29);
}

// Equal content: the same tags, functions and number bits everywhere.
bool GleicherInhalt(const Knoten* a, const Knoten* b) {
    Schritt schritt;
    if (!schritt) return false;
    if (!a || !b) return !a && !b;
    return a->Art == b->Art && a->Code == b->Code &&
           std::bit_cast<std::uint64_t>(a->Wert) == std::bit_cast<std::uint64_t>(b->Wert) &&
           GleicherInhalt(a->Links.get(), b->Links.get()) &&
           GleicherInhalt(a->Rechts.get(), b->Rechts.get());
}

// Nodes the copies of one derivative may hold: their memory stays small beside
// the trees the work bound allows.
constexpr long MaxInhaltsknoten = 2'000'000;

} // namespace

Term KopiereVereinfachtNachInhalt(const Knoten* t) {
    Termkontext::Inhaltskopien* speicher = kontext.inhaltskopien;
    if (!speicher || !t || kontext.wortgetreu) return KopiereVereinfacht(t);
    long knoten = 0;
    const std::uint64_t wert = Inhaltswert(t, knoten);
    auto [von, bis] = speicher->eintraege.equal_range(wert);
    for (; von != bis; ++von)
        if (GleicherInhalt(von->second.quelle.get(), t))
            return KopiereGezaehlt(von->second.ergebnis.get(), false);
    Term kopie = KopiereVereinfacht(t);
    if (Erschoepft() || speicher->knoten + 2 * knoten > MaxInhaltsknoten) return kopie;
    Term quelle = KopiereGezaehlt(t, false);
    Term ergebnis = KopiereGezaehlt(kopie.get(), false);
    speicher->knoten += 2 * knoten;
    speicher->eintraege.emplace(wert, Termkontext::Inhaltskopie{std::move(quelle), std::move(ergebnis)});
    return kopie;
}

Term VereinfachteKopie(const Knoten& t) {
    Arbeitsgrenze grenze;
    Term kopie = KopiereVereinfacht(&t);
    if (grenze.Erschoepft()) return nullptr;
    return kopie;
}

// --- Whole-tree passes -----------------------------------------------------------

void NormiereVorzeichen(Term& s) {
    NormiereVorzeichenIn(s, false);
}

void Bereinige(Term& s) {
    Schritt schritt;
    if (!schritt || !s) return;
    switch (s->Art) {
    case Zahl:
    case A:
    case E:
    case X:
    case Pi: return;
    case Plus:
    case Minus:
    case Mal:
    case Durch:
    case Hoch:
    case GanzHoch:
    case Funktion: break;
    }
    Bereinige(s->Links);
    Bereinige(s->Rechts);
    BereinigeKnoten(s);
}

void Nullregeln(Term& s) {
    Bereinige(s);
    NullregelnWurzel(s);
}

void EntferneEinsen(Term& s, bool imProdukt) {
    Schritt schritt;
    if (!schritt || !s) return;
    const bool mal = s->Art == Mal;
    EntferneEinsen(s->Links, mal);
    EntferneEinsen(s->Rechts, mal);
    if (imProdukt && IstZahl(s, 1)) {
        s.reset();
        return;
    }
    if (s->Art == Hoch && s->Links && IstZahl(s->Rechts, 0.5)) {
        s->Art = Funktion;
        s->Code = Funktionsart::Sqrt;
        s->Wert = 0;
        s->Rechts.reset();
    }
}

// --- Sums ------------------------------------------------------------------------

void VereinfacheSumme(Term& s) {
    if (!s->Links || !s->Rechts) {
        Nullregeln(s);
        return;
    }
    Knoten& l = *s->Links;
    Knoten& r = *s->Rechts;
    if (l.Art == Durch && r.Art == Durch && GleicherTerm(l.Rechts.get(), r.Rechts.get())) {
        Term zaehler = Paar(Plus, std::move(l.Links), std::move(r.Links));
        Term nenner = std::move(r.Rechts);
        s = Paar(Durch, std::move(zaehler), std::move(nenner));
    }
    FasseZusammen(s);
}

namespace {

// One pair of the collection; false when the collection stops there.
inline bool Paarschritt(Glied& p, Glied& q) {
    Schritt schritt;
    if (!schritt) return false;
    if (!*p.slot || !*q.slot) return true;
    MitFaktor(p);
    MitFaktor(q);
    if (Gleichartig(p, q)) {
        Knoten* cp = Zahlfaktor(p.slot->get());
        Knoten* cq = Zahlfaktor(q.slot->get());
        if (!cp || !cq) return false;
        const double summe = cq->Wert + cp->Wert;
        cp->Wert = summe;
        q.slot->reset();
        if (summe == 0) *p.slot = NeueZahl(0);
        p.kern = nullptr; // a coefficient 1 would now go in EntferneEinsen
    } else {
        EntferneEinsen(p);
        EntferneEinsen(q);
    }
    return true;
}

// A term in the form that MitFaktor and EntferneEinsen leave it in: a pair
// with it changes nothing unless the two terms are alike.
bool Ruhend(const Glied& g) {
    const Form form = FormVon(g);
    return g.kernMitKoeffizient ? form == Form::Kern : form == Form::MitEins && g.einsWeg;
}

// The terms of a long sum by what their pairs may do: the resting terms by
// their Schluessel, the others (and those without a Schluessel) in one group,
// each group in the sum's order. A resting term meets only its own group and
// the others; the pairs left out are those that change nothing.
class Faecher {
public:
    explicit Faecher(std::size_t n) : fach_(n, 0), drin_(n, true) {
        for (std::size_t i = 0; i < n; ++i)
            offen_.insert(offen_.end(), i);
    }

    // Files term i anew after a pair changed it.
    void Setze(std::size_t i, const Glied& g) {
        const bool drin = *g.slot != nullptr;
        const std::uint64_t fach = drin && Ruhend(g) ? SchluesselVon(g) : 0;
        if (drin == drin_[i] && fach == fach_[i]) return;
        if (drin_[i]) Gruppe(fach_[i]).erase(i);
        drin_[i] = drin;
        fach_[i] = fach;
        if (drin) Gruppe(fach).insert(i);
    }

    // The first term from j on that a resting term with this Schluessel must meet.
    std::size_t Naechster(std::size_t j, std::uint64_t schluessel) {
        const auto o = offen_.lower_bound(j);
        std::size_t k = o == offen_.end() ? fach_.size() : *o;
        const auto g = faecher_.find(schluessel);
        if (g != faecher_.end()) {
            const auto f = g->second.lower_bound(j);
            if (f != g->second.end()) k = std::min(k, *f);
        }
        return k;
    }

private:
    std::set<std::size_t>& Gruppe(std::uint64_t fach) {
        return fach ? faecher_[fach] : offen_;
    }
    std::vector<std::uint64_t> fach_;
    std::vector<bool> drin_;
    std::set<std::size_t> offen_;
    std::unordered_map<std::uint64_t, std::set<std::size_t>> faecher_;
};

// From this many terms on, the terms get a Schluessel; from SehrLangeSumme on,
// the pairs are chosen by Faecher instead of a test of each.
constexpr std::size_t LangeSumme = 8;
constexpr std::size_t SehrLangeSumme = 64;

} // namespace

void FasseZusammen(Term& s) {
    std::vector<Term*> slots;
    SammleGlieder(s, Plus, slots);
    std::vector<Glied> glieder;
    glieder.reserve(slots.size());
    const bool lang = slots.size() >= LangeSumme && !kontext.wortgetreu;
    for (Term* slot : slots) {
        glieder.push_back({slot});
        glieder.back().mitSchluessel = lang;
    }
    // The collection leaves empty slots and factors 1 behind: Nullregeln over
    // the sum at the end, which skips the fixed cores after a full pass.
    struct Abschluss {
        Term& s;
        std::vector<Glied>& glieder;
        bool vollstaendig = false;
        ~Abschluss() {
            for (Glied& g : glieder)
                NimmEinsWeg(g);
            Termkontext::Kerne& bericht = kontext.letzteSammlung;
            bericht.wurzel = nullptr;
            bericht.kerne.clear();
            if (!vollstaendig || kontext.wortgetreu) {
                Nullregeln(s);
                return;
            }
            // Noted before the walk, which frees the sum nodes that hold the
            // slots; a core takes the place of its emptied product.
            for (const Glied& g : glieder) {
                const Form form = FormVon(g);
                if (form == Form::Kern || form == Form::OhneEins)
                    bericht.kerne.push_back({form == Form::Kern ? g.slot->get()
                                                                : (*g.slot)->Rechts.get(),
                                             g.kernMitKoeffizient, g.kernAtome, g.kernSorten,
                                             g.kernSchluessel});
            }
            std::size_t naechstes = 0;
            BereinigeGeruest(s, glieder, naechstes);
            NullregelnWurzel(s);
            bericht.wurzel = s.get();
            bericht.schritt = kontext.schritte;
        }
    } abschluss{s, glieder};
    UebernimmKerne(s, glieder);
    const std::size_t n = glieder.size();
    if (!lang) {
        for (Glied& p : glieder)
            for (Glied& q : glieder)
                if (!Paarschritt(p, q)) return;
        abschluss.vollstaendig = true;
        return;
    }
    if (n < SehrLangeSumme) {
        // Two resting terms of other kinds or Schluessel cannot be alike: their
        // pair changes nothing. Each term's state, renewed after each of its pairs.
        struct Stand {
            bool ruhend;
            std::uint64_t sorten, schluessel;
        };
        const auto stand = [](const Glied& g) {
            return Stand{Ruhend(g), g.ruhendSorten, g.kernSchluessel};
        };
        std::vector<Stand> staende;
        staende.reserve(n);
        for (const Glied& g : glieder)
            staende.push_back(stand(g));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                const Stand& p = staende[i];
                const Stand& q = staende[j];
                if (p.ruhend && q.ruhend &&
                    (p.sorten != q.sorten ||
                     (p.schluessel && q.schluessel && p.schluessel != q.schluessel)))
                    continue;
                if (!Paarschritt(glieder[i], glieder[j])) return;
                staende[i] = stand(glieder[i]);
                staende[j] = stand(glieder[j]);
            }
        abschluss.vollstaendig = true;
        return;
    }
    Faecher faecher(n);
    for (std::size_t i = 0; i < n; ++i) {
        Glied& p = glieder[i];
        for (std::size_t j = 0; j < n && *p.slot; ++j) {
            if (Ruhend(p))
                if (const std::uint64_t schluessel = SchluesselVon(p)) {
                    j = faecher.Naechster(j, schluessel);
                    if (j >= n) break;
                }
            if (!Paarschritt(p, glieder[j])) return;
            faecher.Setze(i, p);
            faecher.Setze(j, glieder[j]);
        }
    }
    abschluss.vollstaendig = true;
}

void MitFaktor(Term& s) {
    Nullregeln(s);
    if (s && !Zahlfaktor(s.get())) s = Paar(Mal, NeueZahl(1), std::move(s));
}

bool Gleichartig(const Term& s1, const Term& s2, bool zahlenVergleichen) {
    if (!s1 || !s2 || s1.get() == s2.get()) return false;
    return GleichartigMitAtomen(s1, s2, zahlenVergleichen, AnzahlAtome(s1.get()),
                                AnzahlAtome(s2.get()));
}

bool GleicherTerm(const Knoten* t1, const Knoten* t2) {
    Schritt schritt;
    if (!schritt) return false;
    if (!t1 || !t2) return !t1 && !t2;
    if (t1->Art != t2->Art) return false;
    if (t1->Art == Zahl) return t1->Wert == t2->Wert;
    if (t1->Art == Funktion && t1->Code != t2->Code) return false;
    return GleicherTerm(t1->Links.get(), t2->Links.get()) &&
           GleicherTerm(t1->Rechts.get(), t2->Rechts.get());
}

// --- Products and quotients ----------------------------------------------------------

void VereinfacheProdukt(Term& s) {
    if (!s->Links || !s->Rechts) return;
    if (s->Art == Durch) {
        Knoten* c1 = Zahlfaktor(s->Links.get());
        Knoten* c2 = Zahlfaktor(s->Rechts.get());
        if (GlaetteUndIstGanz(c1) && GlaetteUndIstGanz(c2)) {
            // Coefficients beyond the 32-bit range are left as they are.
            constexpr double grenze = std::numeric_limits<std::int32_t>::max();
            if (std::fabs(c1->Wert) <= grenze && std::fabs(c2->Wert) <= grenze) {
                const auto z1 = static_cast<std::int32_t>(c1->Wert);
                const auto z2 = static_cast<std::int32_t>(c2->Wert);
                const std::int32_t g = ggT(z1, z2);
                if (g != 0) {
                    c1->Wert = z1 / g;
                    c2->Wert = z2 / g;
                }
            }
        }
        Knoten& u = *s->Links;
        Knoten& v = *s->Rechts;
        if (u.Art == Durch && v.Art == Durch) {
            // (a/b)/(c/d) -> (a*d)/(c*b)
            std::swap(u.Rechts, v.Rechts);
            u.Art = Mal;
            v.Art = Mal;
            VereinfacheOben(s->Links);
            VereinfacheOben(s->Rechts);
            VereinfacheOben(s);
        } else if (u.Art == Durch) {
            // (a/b)/v -> a/(b*v)
            Term a = std::move(u.Links);
            Term b = std::move(u.Rechts);
            Term nenner = std::move(s->Rechts);
            s->Links = std::move(a);
            s->Rechts = Paar(Mal, std::move(b), std::move(nenner));
            VereinfacheOben(s->Rechts);
            VereinfacheOben(s);
        } else if (v.Art == Durch) {
            // u/(c/d) -> (u*d)/c
            Term c = std::move(v.Links);
            Term d = std::move(v.Rechts);
            Term zaehler = std::move(s->Links);
            s->Rechts = std::move(c);
            s->Links = Paar(Mal, std::move(zaehler), std::move(d));
            VereinfacheOben(s->Links);
            VereinfacheOben(s);
        }
        return;
    }
    if (s->Rechts->Art == Plus) TauscheKinder(s);
    if (s->Links->Art == Plus) {
        Verteile(s);
        VereinfacheOben(s);
        return;
    }
    if (s->Rechts->Art == Durch) TauscheKinder(s);
    if (s->Links->Art == Durch) {
        // (a/b)*v -> (a*v)/b
        Knoten& q = *s->Links;
        Term b = std::move(q.Rechts);
        q.Rechts = std::move(s->Rechts);
        q.Art = Mal;
        s->Art = Durch;
        s->Rechts = std::move(b);
        VereinfacheOben(s->Links);
        VereinfacheOben(s);
        return;
    }
    if (VerschmelzeFaktoren(s)) Vereinfache(s);
}

bool VerschmelzeFaktoren(Term& s) {
    std::vector<Term*> slots;
    SammleGlieder(s, Mal, slots);
    std::vector<Faktor> faktoren;
    faktoren.reserve(slots.size());
    for (Term* slot : slots) {
        if (!*slot) continue;
        Knoten& k = **slot;
        if (k.Art == Hoch && k.Links && k.Rechts)
            faktoren.push_back({slot, &k.Links, &k.Rechts});
        else
            faktoren.push_back({slot, slot, nullptr});
    }
    // The atoms and kinds of each base, for Gleichartig, once per base.
    struct Basis {
        long atome = -1;
        std::uint64_t sorten = 0;
    };
    std::vector<Basis> basen(faktoren.size());
    auto kenne = [&](std::size_t k) -> const Basis& {
        Basis& b = basen[k];
        if (b.atome < 0) {
            b.atome = AnzahlAtome(faktoren[k].basis->get());
            b.sorten = Sorten(faktoren[k].basis->get());
        }
        return b;
    };
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        for (std::size_t j = 0; j < faktoren.size(); ++j) {
            Schritt schritt;
            if (!schritt) return false;
            if (i == j) continue;
            const Faktor& f1 = faktoren[i];
            const Faktor& f2 = faktoren[j];
            if (!f1.exponent && !f2.exponent && IstZahl(*f1.slot) && IstZahl(*f2.slot)) {
                const double produkt = (*f1.slot)->Wert * (*f2.slot)->Wert;
                (*f1.slot)->Wert = produkt == 0 ? 0.0 : produkt;
                f2.slot->reset();
                return true;
            }
            if (kontext.wortgetreu) {
                if (!Gleichartig(*f1.basis, *f2.basis, true)) continue;
            } else {
                const Term& b1 = *f1.basis;
                const Term& b2 = *f2.basis;
                if (!b1 || !b2 || b1.get() == b2.get()) continue;
                const Basis& k1 = kenne(i);
                const Basis& k2 = kenne(j);
                if (k1.sorten != k2.sorten ||
                    !GleichartigMitAtomen(b1, b2, true, k1.atome, k2.atome))
                    continue;
            }
            Term e1 = f1.exponent ? std::move(*f1.exponent) : NeueZahl(1);
            Term e2 = f2.exponent ? std::move(*f2.exponent) : NeueZahl(1);
            Term summe = Paar(Plus, std::move(e1), std::move(e2));
            VereinfacheOben(summe);
            if (!f1.exponent && !f2.exponent) {
                // x*x: the square stands where the first x stood
                *f1.slot = Paar(Hoch, std::move(*f1.slot), std::move(summe));
                f2.slot->reset();
            } else if (!f1.exponent) {
                *f2.exponent = std::move(summe);
                f1.slot->reset();
            } else {
                // The second power loses base and exponent and collapses in Bereinige.
                *f1.exponent = std::move(summe);
                f2.basis->reset();
                if (f2.exponent) f2.exponent->reset();
            }
            return true;
        }
    }
    return false;
}

// --- Powers ----------------------------------------------------------------------------

void VereinfachePotenz(Term& s) {
    if (!s->Links || !s->Rechts) return;
    Knoten& u = *s->Links;
    const Knoten& v = *s->Rechts;
    const bool ganzerExponent = IstZahl(&v) && HatGanzenWert(v.Wert);
    switch (u.Art) {
    case Mal:
    case Durch: {
        const Knoten* c = Zahlfaktor(&u);
        if (ganzerExponent || !c || c->Wert > 0) {
            Verteile(s);
            VereinfacheOben(s);
        }
        return;
    }
    case Plus:
        if (KleinerExponent(&v)) {
            Term kette = Produktkette(u, static_cast<int>(v.Wert));
            s = std::move(kette);
            VereinfacheOben(s);
        }
        return;
    case Zahl:
        if (IstZahl(&v)) {
            const double r = Glaette(Potenz(u.Wert, v.Wert));
            if (0.0001 < std::fabs(r) && std::fabs(r) < 10000) s = NeueZahl(r);
        }
        return;
    case Hoch: {
        const Knoten* b = u.Links.get();
        const Knoten* e = u.Rechts.get();
        if (!b || !e) return;
        // (b^e)^v equals b^(v*e) for a whole v, a positive base, or an inner
        // exponent that is no even whole number; (x^2)^0.5 is |x|, not x.
        const bool gleichwertig =
            ganzerExponent || (IstZahl(b) && b->Wert > 0) || b->Art == E || b->Art == Pi ||
            (IstZahl(e) && !(HatGanzenWert(e->Wert) && std::fmod(e->Wert, 2) == 0));
        if (!gleichwertig) return;
        Term exponent = std::move(s->Rechts);
        Term basis = std::move(u.Links);
        u.Art = Mal;
        u.Links = std::move(exponent);
        s->Rechts = std::move(s->Links);
        s->Links = std::move(basis);
        VereinfacheOben(s);
        return;
    }
    case X:
    case A:
    case E:
    case Pi:
    case Minus:
    case GanzHoch:
    case Funktion: return;
    }
}

namespace {

// The cores of the left part of a distribution, when its collection was the
// last step in it and they are its terms still.
Termkontext::Kerne LinkeKerne(Term& links) {
    Termkontext::Kerne bericht = std::move(kontext.letzteSammlung);
    kontext.letzteSammlung = {};
    if (kontext.wortgetreu || !links || links->Art != Plus || bericht.wurzel != links.get() ||
        bericht.schritt != kontext.schritte)
        return {};
    std::vector<Term*> slots;
    SammleGlieder(links, Plus, slots);
    std::size_t k = 0;
    for (const Term* slot : slots)
        if (k < bericht.kerne.size() && slot->get() == bericht.kerne[k].kern) ++k;
    if (k != bericht.kerne.size()) return {};
    return bericht;
}

} // namespace

void Verteile(Term& s) {
    Knoten& wurzel = *s;
    const Knotenart op = wurzel.Art;
    Term links = std::move(wurzel.Links);
    Term q = std::move(wurzel.Rechts);
    const Knotenart innen = links->Art;
    Term r2 = std::move(links->Rechts);
    links->Art = op;
    links->Rechts = KopiereVereinfachtNachInhalt(q.get());
    wurzel.Art = innen;
    wurzel.Links = std::move(links);
    VereinfacheOben(wurzel.Links);
    Termkontext::Kerne linkeKerne = LinkeKerne(wurzel.Links);
    wurzel.Rechts = Paar(op, std::move(r2), std::move(q));
    VereinfacheOben(wurzel.Rechts);
    if (!linkeKerne.kerne.empty()) {
        linkeKerne.wurzel = &wurzel;
        linkeKerne.schritt = kontext.schritte;
        kontext.verteilt = std::move(linkeKerne);
    }
}

Term Produktkette(const Knoten& t, int n) {
    Schritt schritt;
    if (!schritt) return NeueZahl(1);
    if (n <= 0) return NeueZahl(1);
    if (n == 1) return KopiereVereinfachtNachInhalt(&t);
    Term links = Produktkette(t, n / 2 + n % 2);
    Term rechts = Produktkette(t, n / 2);
    return Paar(Mal, std::move(links), std::move(rechts));
}

// --- Functions ---------------------------------------------------------------------------

void VereinfacheFunktion(Term& s) {
    Knoten& f = *s;
    if (!f.Links) return;
    if (f.Art == Funktion && f.Code == Funktionsart::Sqrt) {
        f.Art = Hoch;
        f.Code = {};
        f.Rechts = NeueZahl(0.5);
        VereinfacheOben(s);
        return;
    }
    if (f.Code != Funktionsart::Ln) return;
    Knoten& u = *f.Links;
    if (u.Art == E) {
        s = NeueZahl(1);
    } else if ((u.Art == Mal || u.Art == Durch) && EnthaeltE(&u)) {
        // ln(u1*u2) -> ln(u1) + ln(u2), ln(u1/u2) -> ln(u1) - ln(u2). The parts
        // are simplified only after the cut, or they would split again.
        const Knotenart op = u.Art == Mal ? Plus : Minus;
        Term zweiter = KopiereTerm(&f);
        f.Links->Rechts.reset();
        zweiter->Links->Links.reset();
        s = Paar(op, std::move(s), std::move(zweiter));
        Vereinfache(s->Links);
        Vereinfache(s->Rechts);
        Vereinfache(s);
    } else if (IstZahl(&u, 1)) {
        s = NeueZahl(0);
    } else if (u.Art == Hoch) {
        // ln(b^v) -> ln(b)*v
        Term exponent = std::move(u.Rechts);
        Term basis = std::move(u.Links);
        f.Links = std::move(basis);
        s = Paar(Mal, std::move(s), std::move(exponent));
        VereinfacheOben(s);
    }
}

void TauscheKinder(Term& s) {
    std::swap(s->Links, s->Rechts);
}

// --- Numbers -------------------------------------------------------------------------------

double Glaette(double r) {
    // Multiples of 1/16 with few digits come back unchanged from the text
    // form: at most ten significant digits, so none is dropped, and the text
    // reads back as r.
    const double sechzehntel = r * 16;
    if (r != 0 && std::trunc(sechzehntel) == sechzehntel && std::fabs(sechzehntel) < 1E6) return r;
    // The scientific form has two exponent digits; beyond them there is no
    // noise of that kind to remove.
    const double betrag = std::fabs(r);
    if (!std::isfinite(r) || betrag >= 1E99 || (betrag != 0 && betrag < 1E-99)) return r;
    const std::string text = WissForm(r, 17);
    if (text.size() < 8) return r;
    const std::string exponent = text.substr(text.size() - 3);
    std::string mantisse = text.substr(0, text.size() - 4);
    if (mantisse.back() != '0') mantisse.pop_back();
    if (!mantisse.ends_with("000")) return r;
    const Zahlgelesen gelesen = LiesZahl(mantisse + "E" + exponent);
    return gelesen.ok ? gelesen.wert : r;
}

std::int32_t ggT(std::int32_t a, std::int32_t b) {
    if (a <= 0 || b <= 0) return 0;
    while (b != 0) {
        const std::int32_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

bool GlaetteUndIstGanz(Knoten* c) {
    if (!c) return false;
    c->Wert = Glaette(c->Wert);
    return HatGanzenWert(c->Wert);
}

bool KleinerExponent(const Knoten* t) {
    return IstZahl(t) && t->Wert >= 0 && t->Wert < 5 && HatGanzenWert(t->Wert);
}

bool IstFunktion(const Knoten* t, std::string_view name) {
    return t && t->Art == Funktion && t->Code == FunktionsCode(name);
}

bool EnthaeltE(const Knoten* t) {
    Schritt schritt;
    if (!schritt || !t) return false;
    return t->Art == E || EnthaeltE(t->Links.get()) || EnthaeltE(t->Rechts.get());
}

} // namespace kurvilo
