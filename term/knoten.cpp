/*
 * Creates, copies, frees and searches term trees in which each node owns its children. The
 * recursive functions stop at null, so an empty tree or a missing child is valid input.
 */
#include "knoten.h"

namespace kurvilo {

Term NeuerKnoten(Knotenart art) {
    Term k = std::make_unique<Knoten>();
    k->Art = art;
    return k;
}

Term NeueZahl(double r) {
    Term k = NeuerKnoten(Knotenart::Zahl);
    k->Wert = r;
    return k;
}

Term KopiereTerm(const Knoten* t) {
    if (!t) return nullptr;
    Term k = NeuerKnoten(t->Art);
    k->Wert = t->Wert;
    k->Code = t->Code;
    k->Links = KopiereTerm(t->Links.get());
    k->Rechts = KopiereTerm(t->Rechts.get());
    return k;
}

void LoescheTerm(Term& t) {
    if (!t) return;
    LoescheTerm(t->Links);
    LoescheTerm(t->Rechts);
    // Both children are already null here, so this frees a single node and leaves the caller's
    // pointer null.
    t.reset();
}

bool EnthaeltA(const Knoten* t) {
    if (!t) return false;
    if (t->Art == Knotenart::A) return true;
    return EnthaeltA(t->Links.get()) || EnthaeltA(t->Rechts.get());
}

bool EnthaeltX(const Knoten* t) {
    if (!t) return false;
    if (t->Art == Knotenart::X) return true;
    return EnthaeltX(t->Links.get()) || EnthaeltX(t->Rechts.get());
}

// The result points into the tree, which keeps ownership; SortiereAb flips a term's sign by
// writing Wert through it.
Knoten* Zahlfaktor(Knoten* t) {
    if (!t) return nullptr;
    switch (t->Art) {
    case Knotenart::Zahl: return t;
    case Knotenart::Mal: {
        Knoten* links = Zahlfaktor(t->Links.get());
        return links ? links : Zahlfaktor(t->Rechts.get());
    }
    // 6*x/2 gives the 6, while x/2 gives nullptr.
    case Knotenart::Durch: return Zahlfaktor(t->Links.get());
    // A number inside a sum or power does not scale the whole term, so the search stops here.
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi:
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Hoch:
    case Knotenart::GanzHoch:
    case Knotenart::Funktion: return nullptr;
    }
    return nullptr;
}

} // namespace kurvilo
