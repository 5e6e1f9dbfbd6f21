// The graph as a recorded picture of the whole client, as the clipboard and
// kurvlo-cli get it: the same paint, with the client size as extent. Escape
// ends it early with the curves so far.
#pragma once

#include "platform/aufzeichnung.h"
#include "plot/graphfenster.h"

namespace kurvilo {

Aufzeichnung Graphbild(Graphfenster& g, const Schrift& schrift = Schrift::System());

} // namespace kurvilo
