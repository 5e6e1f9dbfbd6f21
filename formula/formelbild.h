// The recorded picture of a formula, as it goes to the clipboard or a file.
#pragma once

#include "platform/aufzeichnung.h"
#include "term/knoten.h"

namespace kurvilo {

struct Formelbild {
    Aufzeichnung bild;  // anisotropic, window extent = ausdehnung
    Groesse ausdehnung; // label and formula in pixels of the screen
};

// The same drawing as the view shows, one pixel from the left edge, with
// nothing left out; texts are measured in schrift.
Formelbild ZeichneFormelbild(const Knoten* term, int ableitungsgrad, const Schrift& schrift);

} // namespace kurvilo
