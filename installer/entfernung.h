// Uninstalling by the installation record (protokoll.h): what it names goes,
// as far as it is still what the installer and the menu step (menue.h) wrote.
#pragma once

#include <string>
#include <vector>

namespace kurvilo::installer {

struct Entfernung {
    std::vector<std::string> entfernt;  // files, menu entries ("menu file: entry") and directories
    std::vector<std::string> behalten;  // files changed since they were written, and what could not go
    std::vector<std::string> abgelehnt; // lines naming what this installer never writes
};

// Removes what the record of the directory names: the files that are still as
// written; a menu's entry once its desktop entry is gone; a group's menu and
// directory entry once the menu includes nothing; then the record itself, and
// the directories the installer made, once empty. What is still as written
// but could not go stays in the record (with the directories), for another
// try.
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

// What stands at the name of a program file in the directory that an install
// does not bring (the exact module, under a source without it): nothing; the
// file as the record says an install wrote it there; anything else (a file
// unrecorded or changed since, a link, a folder).
enum class Altdatei { Keine, Verzeichnet, Fremd };
Altdatei PruefeAltdatei(const std::string& verzeichnis, const std::string& name);

// Removes the file while it is still as recorded (reached without following
// a link), and its entries from the record. True when the name is free;
// otherwise fehlernummer, when given, receives the system's cause or 0.
bool EntferneAltdatei(const std::string& verzeichnis, const std::string& name,
                      int* fehlernummer = nullptr);

} // namespace kurvilo::installer
