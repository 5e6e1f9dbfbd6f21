// The recorded picture of a formula, as it goes to the clipboard or a file.
#pragma once

#include "platform/aufzeichnung.h"
#include "term/knoten.h"

namespace kurvilo {

// The picture's drawing starts this many pixels from its left edge.
inline constexpr int Bildrand = 1;

struct Formelbild {
    Aufzeichnung bild;  // anisotropic, window extent = ausdehnung
    Groesse ausdehnung; // label and formula and the left margin, in pixels of the screen
};

// The same drawing as the view shows, Bildrand pixels from the left edge, with
// nothing left out; texts are measured in schrift.
Formelbild ZeichneFormelbild(const Knoten* term, int ableitungsgrad, const Schrift& schrift,
                             char name = 'f');

} // namespace kurvilo
