// Copying a recorded picture: it goes to the system clipboard at once as SVG
// (with its size in millimetres), as PNG and in the program's own record format,
// and belongs to the clipboard afterwards.
#pragma once

#include "platform/aufzeichnung.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace kurvilo {

inline constexpr const char* MimeBild = "application/x-kurvilo-bild";
inline constexpr const char* MimeSvg = "image/svg+xml";
inline constexpr const char* MimePng = "image/png";
inline constexpr const char* MimeTabelle = "text/tab-separated-values";

// The picture as the clipboard gets it: anisotropic, at that size in hundredths
// of a millimetre.
Aufzeichnung Ablagebild(Aufzeichnung bild, Groesse hundertstelmm);

// hundertstelmm: the picture's extents in hundredths of a millimetre; png: the
// PNG's pixels (the picture's extent when 0, else a finer screen's device
// pixels); text: also given as text/plain when not empty (UTF-8). False, and
// the clipboard as it was, when there is no clipboard or a form cannot be made.
bool InZwischenablage(Aufzeichnung bild, Groesse hundertstelmm, Groesse png = {},
                      std::string_view text = {});

// Text (UTF-8) as text/plain and, when given, the same rows as tab-separated
// cells (text/tab-separated-values), which spreadsheets paste as a table.
bool TextInZwischenablage(std::string_view text, std::string_view tabelle = {});

// The picture in the program's own format, if the clipboard holds one.
std::optional<Aufzeichnung> AusZwischenablage();

// At the program's end, on X11 with a clipboard manager: what this program
// still holds on the clipboard goes to the manager, which is waited for at most
// frist, and the program holds nothing afterwards, neither the clipboard nor a
// selected text. Qt would otherwise ask the manager again when the application
// object goes and wait up to five seconds for an answer that some managers
// never give. True when the manager took the clipboard.
bool UebergibZwischenablage(std::chrono::milliseconds frist);

} // namespace kurvilo
