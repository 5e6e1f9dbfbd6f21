#include "ableitung.h"

namespace kurvilo {

// Interim: the simplifier and the derivative arrive with their own change.
void Vereinfache(Term&) {}
void Ordne(Term&) {}
Term Ableiten(const Knoten&) { return nullptr; }

}  // namespace kurvilo
