// Helpers for the tests that drive the main window.
#pragma once

#include "shell/hauptfenster.h"
#include "term/parser.h"

namespace kurvilo::test {

// A new function in the state, as the function dialog leaves it: the
// derivatives follow when a view asks for them.
inline void SetzeFunktion(Hauptfenster& fenster, const char* text) {
    Funktionsdaten& d = fenster.Zustand().funktionsdaten;
    d.termtext = text;
    d.f = ParseTerm(text);
    fenster.Zustand().AbleitungenVeraltet = true;
}

} // namespace kurvilo::test
