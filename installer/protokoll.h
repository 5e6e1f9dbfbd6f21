// The record of an installation, kept in its target directory: every file the
// installer and the program manager wrote for it, with its SHA-256 as written,
// every entry put into a menu, and the target directory if the installer made
// it. Uninstalling removes exactly these, and a file only while it is still
// what was written. Uninstalling by the record is entfernung.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

// The record's file name in the target directory; hidden, like the interim names.
inline constexpr std::string_view Protokollname = ".kurvilo-installation";

struct Protokolleintrag {
    enum class Art {
        Datei,        // pfad: the file; wert: its SHA-256 in hex
        Menueeintrag, // pfad: the group's menu file; wert: the desktop entry it includes
        Gruppe,       // pfad: the group's menu file; wert: its directory entry
        Verzeichnis,  // pfad: the target directory, made by the installer
    };
    Art art;
    std::string pfad;
    std::string wert;

    bool operator==(const Protokolleintrag&) const = default;
};

// The entry's kind as the record names it: "datei", "eintrag", "gruppe", "verzeichnis".
std::string_view Artname(Protokolleintrag::Art art);

// The record of the directory; empty when there is none or it is no record.
// Lines that are no entry go to unlesbar, when given.
std::vector<Protokolleintrag> LiesProtokoll(const std::string& verzeichnis,
                                            std::vector<std::string>* unlesbar = nullptr);

// The record of the directory with exactly these entries, written whole or
// not at all. False when it cannot be written.
bool SchreibeProtokoll(const std::string& verzeichnis,
                       const std::vector<Protokolleintrag>& eintraege);

// Adds the entries to the record of the directory, written whole or not at
// all. An entry for a file, menu entry or directory already recorded takes the
// place of the old one. False when the record cannot be written.
bool Verzeichne(const std::string& verzeichnis, const std::vector<Protokolleintrag>& eintraege);

// Records a file just written, with its checksum.
bool VerzeichneDatei(const std::string& verzeichnis, const std::string& pfad);

// The recorded checksums of a file of that name in the directory, under
// whatever spelling of the directory it was recorded.
std::vector<std::string> VerzeichneteSummen(const std::string& verzeichnis,
                                            const std::string& name);

// Drops the entries of a file of that name in the directory, under whatever
// spelling of it; the record is written whole or not at all.
bool StreicheDatei(const std::string& verzeichnis, const std::string& name);

} // namespace kurvilo::installer
