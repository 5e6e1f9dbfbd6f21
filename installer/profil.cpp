/*
 * Finds the user's home and XDG directories from the environment and looks up single values in INI
 * files below the configuration directory. Nothing is cached: each lookup reads its file again
 * from the start, and a file that cannot be read counts as empty, so the default comes back.
 */
#include "installer/profil.h"

#include "installer/texte.h"
#include "installer/zugriff.h"

#include <cstdlib>
#include <sstream>
#include <pwd.h>
#include <unistd.h>

namespace kurvilo::installer {

namespace {

std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? std::string(wert) : std::string();
}

// Dropping "\r" along with the blanks lets files with CRLF line ends read like others.
std::string_view Beschnitten(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(" \t\r");
    return text.substr(anfang, ende - anfang + 1);
}

} // namespace

std::string Heimverzeichnis() {
    std::string heim = Umgebung("HOME");
    // An empty HOME counts as unset and falls through to the account's entry.
    if (!heim.empty()) return heim;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string XdgKonfiguration() {
    std::string wert = Umgebung("XDG_CONFIG_HOME");
    return !wert.empty() && wert.front() == '/' ? wert : Heimverzeichnis() + "/.config";
}

std::string XdgDaten() {
    std::string wert = Umgebung("XDG_DATA_HOME");
    return !wert.empty() && wert.front() == '/' ? wert : Heimverzeichnis() + "/.local/share";
}

std::string Profilpfad(std::string_view datei) {
    return XdgKonfiguration() + "/kurvilo/" + std::string(datei);
}

std::string GetPrivateProfileString(std::string_view abschnitt, std::string_view schluessel,
                                    std::string_view vorgabe, std::size_t maxLaenge,
                                    std::string_view datei) {
    // The profile may be a link into the user's own configuration, but a FIFO
    // or a device there must not hold up the installer.
    std::istringstream ein(LiesGewoehnlich(Profilpfad(datei), 1 << 20, true).value_or(""));
    bool imAbschnitt = false;
    std::string zeile;
    while (ein && std::getline(ein, zeile)) {
        const std::string_view z = Beschnitten(zeile);
        if (z.empty() || z.front() == ';' || z.front() == '#') continue;
        if (z.front() == '[') {
            // A header without "]" ends the current section and opens none. "[ Laufwerke ]"
            // matches too, as the name is trimmed before comparing.
            const auto zu = z.find(']');
            imAbschnitt = zu != std::string_view::npos &&
                          GleichOhneFall(Beschnitten(z.substr(1, zu - 1)), abschnitt);
            continue;
        }
        if (!imAbschnitt) continue;
        const auto gleich = z.find('=');
        if (gleich == std::string_view::npos) continue;
        // The first match wins. A key with nothing after "=" returns an empty text, not the
        // default; "C = /a=b" gives "/a=b", since only the first "=" divides.
        if (GleichOhneFall(Beschnitten(z.substr(0, gleich)), schluessel))
            return ErsteZeichen(Beschnitten(z.substr(gleich + 1)), maxLaenge);
    }
    return ErsteZeichen(vorgabe, maxLaenge);
}

} // namespace kurvilo::installer
