// The calls of the picture subcommands. They draw with Qt's fonts, so a build
// without the GUI registers them with a message instead (ohne_bilder.cpp).
#pragma once

#include <string>
#include <string_view>

namespace kurvilo::cli {

inline constexpr std::string_view GraphAufruf =
    "graph TERM --bild DATEI.svg|DATEI.png [--koord XL XR YO YU XS YS] "
    "[--optionen F F1 F2 GENAUIGKEIT] [--a-bereich VON BIS SCHRITT] [--groesse B H] [--g TERM] "
    "[--sitzung DATEI.kurv]";

inline constexpr std::string_view FormelAufruf =
    "formel TERM [--grad 0|1|2] --bild DATEI [--sitzung DATEI.kurv]";

// Writes the picture whole or not at all; on failure the one message of both
// picture subcommands, with its cause, and the exit code for it.
int SchreibeBild(const std::string& datei, const std::string& inhalt);

} // namespace kurvilo::cli
