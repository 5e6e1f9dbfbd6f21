// Simplification and display order of term trees, in place.
#pragma once

#include "knoten.h"

namespace kurvilo {

// Simplifies the tree held by the slot in place; may replace the root. The
// children of the root are expected to be simplified already.
void Vereinfache(Term& slot);

// Brings a simplified tree into display order in place; oben sorts the sum at
// the root as well.
void Ordne(Term& slot, bool oben = true);

// Deep copy in which every copied node passes the simplifier right after its
// children were copied, so the copy comes out simplified bottom-up.
Term KopiereUndVereinfache(const Knoten* t);

// KopiereUndVereinfache(&t) under the work bound of one derivative: nullptr past it.
Term VereinfachteKopie(const Knoten& t);

} // namespace kurvilo
