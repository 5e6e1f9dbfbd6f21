// Directory and path services in the manner of the old system: a current
// directory of the installer's own, drive paths such as "C:\KURVLO" mapped to
// directories of this machine, native paths taken as typed. Paths are UTF-8.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

// Which directory stands for which drive letter (upper case). Unmapped drives
// do not exist.
using Laufwerke = std::map<char, std::string>;

// Drive C: is the home directory unless the profile names another in section
// "Laufwerke"; further letters exist only where the profile names them.
Laufwerke LaufwerkeAusProfil();

class Pfaddienst {
public:
    explicit Pfaddienst(Laufwerke laufwerke);

    // The native path a typed text stands for: "C:\A\B" -> <drive C>/A/B,
    // "C:" -> <drive C>; anything that is no drive path is native and kept as
    // typed, relative to the current directory. Empty for an unmapped drive or
    // an empty text.
    std::string Nativ(std::string_view text) const;

    // Makes the directory current; false when it is no directory one can enter.
    bool Wechsle(std::string_view text);
    // Creates the directory with every missing level above it, none
    // writable by group or others; gemacht, when given, receives the levels
    // made, the uppermost first. False when it stands already or a level
    // cannot be made; then the levels made on the way are removed again.
    bool Erstelle(std::string_view text, std::vector<std::string>* gemacht = nullptr);
    // The full path of a name relative to the current directory; for an empty
    // name the current directory itself.
    std::string VollerPfad(std::string_view name) const;
    // The full path of a file of that name in the directory, empty when there
    // is no such regular file.
    std::string Suche(std::string_view name, std::string_view verzeichnis) const;

    const std::string& Aktuell() const { return aktuell_; }

private:
    Laufwerke laufwerke_;
    std::string aktuell_;
};

// Removes the directories Erstelle made, deepest first, each only when empty.
void Entferne(const std::vector<std::string>& gemacht);

// True when both texts name the same existing directory, through whatever
// links or spellings.
bool GleichesVerzeichnis(const std::string& a, const std::string& b);

} // namespace kurvilo::installer
