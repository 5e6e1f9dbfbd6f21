// The record of an installation, kept in its target directory: every file the
// installer and the program manager wrote for it, with its SHA-256 as written,
// every entry put into a menu, and the target directory if the installer made
// it. Uninstalling removes exactly these, and a file only while it is still
// what was written.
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

// The record of the directory; empty when there is none or it is no record.
// Lines that are no entry go to unlesbar, when given.
std::vector<Protokolleintrag> LiesProtokoll(const std::string& verzeichnis,
                                            std::vector<std::string>* unlesbar = nullptr);

// Adds the entries to the record of the directory, written whole or not at
// all. An entry for a file, menu entry or directory already recorded takes the
// place of the old one. False when the record cannot be written.
bool Verzeichne(const std::string& verzeichnis, const std::vector<Protokolleintrag>& eintraege);

// Records a file just written, with its checksum.
bool VerzeichneDatei(const std::string& verzeichnis, const std::string& pfad);

struct Entfernung {
    std::vector<std::string> entfernt;  // files, menu entries ("menu file: entry") and directories
    std::vector<std::string> behalten;  // files changed since they were written, and what could not go
    std::vector<std::string> abgelehnt; // lines naming what this installer never writes
};

// Removes what the record of the directory names: the files that are still as
// written; a menu's entry once its desktop entry is gone; a group's menu and
// directory entry once the menu includes nothing; then the record itself, and
// the directories the installer made, once empty.
//
// The record is input from the disk. It may name only the program files (by
// their names in `dateien`) in the directory, the directory and the levels
// made above it, and the exact files and folders the menu step writes for
// Kurvilo (menue.h); a record with any other line removes nothing. Each path
// is reached without following a link: a link, or a path under a linked
// folder, stays, and so does anything that is no regular file.
// The interim names in `zwischennamen` go as well, whatever stands there
// (a killed install left them).
Entfernung EntferneInstallation(const std::string& verzeichnis,
                                const std::vector<std::string>& dateien,
                                const std::vector<std::string>& zwischennamen);

} // namespace kurvilo::installer
