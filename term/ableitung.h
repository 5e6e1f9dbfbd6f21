// Symbolic differentiation, simplification and display order.
#pragma once

#include "knoten.h"

namespace kurvilo {

// Simplifies the tree held by the slot in place; may replace the root.
void Vereinfache(Term& slot);

// Brings a simplified tree into display order in place.
void Ordne(Term& slot);

// The derivative of f in x, simplified and in display order. f stays unchanged.
// nullptr when the derivative would exceed the work bound for one term.
Term Ableiten(const Knoten& f);

}  // namespace kurvilo
