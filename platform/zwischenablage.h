// Copying a recorded picture: it goes to the system clipboard at once as SVG
// (with its size in millimetres), as PNG and in the program's own record format,
// and belongs to the clipboard afterwards.
#pragma once

#include "platform/aufzeichnung.h"

#include <optional>

namespace kurvilo {

inline constexpr const char* MimeBild = "application/x-kurvilo-bild";
inline constexpr const char* MimeSvg = "image/svg+xml";
inline constexpr const char* MimePng = "image/png";

// hundertstelmm: the picture's extents in hundredths of a millimetre. False, and
// the clipboard as it was, when there is no clipboard or a form cannot be made.
bool InZwischenablage(Aufzeichnung bild, Groesse hundertstelmm);

// The picture in the program's own format, if the clipboard holds one.
std::optional<Aufzeichnung> AusZwischenablage();

} // namespace kurvilo
