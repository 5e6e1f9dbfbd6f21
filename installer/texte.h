// Small text helpers of the installer's stand-ins. Texts are UTF-8; names of
// the old system (sections, keys, atoms, commands) compare without case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kurvilo::installer {

bool GleichOhneFall(std::string_view a, std::string_view b);
// The first n characters (code points) of the text.
std::string ErsteZeichen(std::string_view text, std::size_t n);
// The name part of a path without directory and extension; '\' and '/' both
// separate: "C:\WINDOWS\PROGMAN.EXE" gives "PROGMAN".
std::string NameOhneErweiterung(std::string_view pfad);

} // namespace kurvilo::installer
