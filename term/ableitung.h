// Symbolic differentiation.
#pragma once

#include "knoten.h"

namespace kurvilo {

// The derivative of f in x, simplified and in display order. f stays unchanged.
// nullptr when the derivative would exceed the work bound for one term.
Term Ableiten(const Knoten& f);

} // namespace kurvilo
