// Symbolic differentiation, simplification and display order.
#pragma once

#include "knoten.h"

namespace kurvilo {

// Simplifies the tree held by the slot in place; may replace the root. The
// children of the root are expected to be simplified already.
void Vereinfache(Term& slot);

// Brings a simplified tree into display order in place; oben sorts the sum at
// the root as well.
void Ordne(Term& slot, bool oben = true);

// The derivative of f in x, simplified and in display order. f stays unchanged.
// nullptr when the derivative would exceed the work bound for one term.
Term Ableiten(const Knoten& f);

// KopiereTerm(t, true) under the same work bound: nullptr past it.
Term VereinfachteKopie(const Knoten& t);

} // namespace kurvilo
