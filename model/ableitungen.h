// f´ and f´´ of the function, as a view needs them.
#pragma once

#include "model/zustand.h"

#include <string>

namespace kurvilo {

// Derives f´ from f and f´´ from f´ afresh. A derivative past the work bound
// stays empty, and so does f´´ without f´. Views still drawing with the old
// derivatives keep their own share of them.
void BerechneAbleitungen(Funktionsdaten& d);

// Why a view lacks a derivative (code page 1252): "Ableitung zu umfangreich: …",
// or "" when f´ and f´´ are there.
std::string Ableitungshinweis(const Funktionsdaten& d);

} // namespace kurvilo
