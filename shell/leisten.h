// Drawing of the status line and of the button bar's divider, on any surface.
#pragma once

#include "platform/zeichenflaeche.h"

#include <cstddef>
#include <string_view>

namespace kurvilo {

inline constexpr std::size_t MaxStatuslaenge = 120;

// Grey fill with a black border, a white frame inside it, the text centred
// at y = 2 on a transparent background.
void ZeichneStatuszeile(Zeichenflaeche& flaeche, Groesse client, std::string_view text);

// The two black vertical lines between the push buttons and the a box.
void ZeichneButtonzeile(Zeichenflaeche& flaeche);

} // namespace kurvilo
