// The canonical one-line infix form of a term tree, code page 1252:
// numbers as their ZahlText (negative ones and m*10^k in parentheses), x a e pi, functions
// as lower-case name and parenthesised argument, binary nodes without blanks
// and with every binary child in parentheses; both power tags print as '^'.
// Example: the tree of '2x^2 - sin(pi x)' is (2*(x^2))-sin(pi*x).
#pragma once

#include "knoten.h"

#include <string>

namespace kurvilo {

// nullptr gives an empty text.
std::string InfixText(const Knoten* t);

} // namespace kurvilo
