// The coordinate dialog "KOORDINATENDLG": the window of the graph, the x range
// of table and discussion, and the distances of the scale ticks.
#pragma once

#include "platform/dienste.h"
#include "term/zustand.h"

namespace kurvilo {

// The checks of OK in their order, on the values of the six fields; the first
// failure goes to the status line with a beep.
bool PruefeKoordinaten(const Koordinaten& k, Statusausgabe& status);

} // namespace kurvilo
