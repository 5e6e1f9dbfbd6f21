// The desktop menu as the program manager stand-in fills it, after the
// freedesktop conventions: a group is a submenu (a .menu file merged into the
// applications menu and a .directory entry naming it), an item is a desktop
// entry that the group's menu includes by its file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

struct Menueablage {
    std::string daten;         // $XDG_DATA_HOME
    std::string konfiguration; // $XDG_CONFIG_HOME

    static Menueablage AusUmgebung();

    std::string Gruppendatei(std::string_view gruppe) const;     // the .menu file
    std::string Verzeichnisdatei(std::string_view gruppe) const; // its .directory entry
    std::string Eintragsdatei(std::string_view gruppe, std::string_view name) const;
    // The program's icon in every size of the user's hicolor theme, the
    // scalable one last.
    std::vector<std::string> Symboldateien() const;
    // The file type of sessions, in the user's shared MIME database.
    std::string Typdatei() const;
};

// The group the installer puts Kurvilo into.
inline constexpr std::string_view Kurvilogruppe = "Mathe";

// The icon name of the entries, the same as the package's.
inline constexpr std::string_view Symbolname = "de.kurvilo.Kurvilo";

// The sizes the program's icon is drawn in (linux/symbole), each a resource
// ":/installer/symbol/<n>.png", and the scalable ":/installer/symbol/symbol.svg".
inline constexpr int Symbolgroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

// True when the text can stand in a desktop entry value: valid UTF-8 without
// control characters other than tab, line feed and carriage return, which
// have escapes.
bool Darstellbar(std::string_view text);

// A value of type string or localestring, escaped: backslash, line feed, tab,
// carriage return, and a leading space.
std::string Wert(std::string_view text);

// The Exec value that runs exactly this program, whatever characters its path
// holds: quoted when it has a reserved character, percent signs doubled, then
// escaped as a string value.
std::string ExecWert(std::string_view programm);

// True for Kurvilo's own program (by its file name), whose entry is the
// package's desktop entry.
bool IstKurvilo(std::string_view programm);

// The text of the desktop entry for a program. Kurvilo's is the package's
// entry (name, description, keywords, icon, file type) running this program;
// any other names the program and shows the icon. Neither has categories: the
// group's menu is the one place that lists them.
std::string Desktopeintrag(std::string_view programm, std::string_view name);

// Writes the group's directory entry and menu file; an existing group keeps
// its items. False when a file cannot be written.
bool ErstelleGruppe(const Menueablage& ablage, std::string_view gruppe);

// Writes the desktop entry and the icon (for Kurvilo also the file type of its
// sessions) and adds the entry to the group's menu. What it wrote goes into the
// installation record of the program's directory (protokoll.h). False when the
// path cannot stand in an entry or a file cannot be written.
bool FuegeEintragHinzu(const Menueablage& ablage, std::string_view gruppe,
                       std::string_view programm, std::string_view name);

// Takes the desktop entry out of the group's menu: done, it was not in it
// (or the file is no menu), or the menu could not be written.
enum class Herausnahme { Entfernt, NichtEnthalten, Fehlgeschlagen };
Herausnahme NimmAusMenue(const std::string& menuedatei, const std::string& eintragsdatei);
// The group's directory entry, and its menu file once it includes nothing,
// as ErstelleGruppe and NimmAusMenue write them: uninstalling removes these
// files only while they are exactly that.
std::string Verzeichniseintrag(std::string_view gruppe);
std::string LeeresMenue(const Menueablage& ablage, std::string_view gruppe);

// Brings the MIME database of a directory (".../mime") up to date with its
// packages, where the tool for it is installed; false when it could not.
bool AktualisiereTypdatenbank(const std::string& verzeichnis);

} // namespace kurvilo::installer
