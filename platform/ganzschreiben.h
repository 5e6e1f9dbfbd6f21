// Files written whole or not at all. The bytes go to a temporary file beside
// the target, are written through to the disk and then renamed over the name
// in one step; on any failure the temporary file is removed and whatever stood
// at the name (an earlier picture, session or export) stays as it was.
#pragma once

#include <string>
#include <string_view>

class QString;

namespace kurvilo {

// False when the file could not be written; fehler, when given, receives the
// cause in the words of Schreibgrund (UTF-8). The target's directory must exist.
bool SchreibeGanz(const QString& pfad, std::string_view inhalt, std::string* fehler = nullptr);
// pfad in UTF-8.
bool SchreibeGanz(const std::string& pfad, std::string_view inhalt, std::string* fehler = nullptr);

// The cause of a failed write as every writer names it (pictures, formulas,
// sessions, the installer's copy), from the system's error number:
// "kein Platz auf dem Datenträger", "keine Schreibberechtigung", "ist ein
// Ordner", ...
std::string Schreibgrund(int fehlernummer);

} // namespace kurvilo
