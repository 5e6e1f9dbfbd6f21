// The profile "system.ini": an INI file in the configuration directory of
// Kurvilo ($XDG_CONFIG_HOME/kurvilo, else ~/.config/kurvilo). Section and key
// names compare without regard to case, as the old system's profile did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kurvilo::installer {

// $HOME, else the home directory of the user's account.
std::string Heimverzeichnis();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string XdgKonfiguration();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string XdgDaten();

// Full path of a profile file of that name in Kurvilo's configuration directory.
std::string Profilpfad(std::string_view datei);

// The value of the key, cut to at most maxLaenge characters; the default when
// the file, the section or the key is missing.
std::string GetPrivateProfileString(std::string_view abschnitt, std::string_view schluessel,
                                    std::string_view vorgabe, std::size_t maxLaenge,
                                    std::string_view datei);

} // namespace kurvilo::installer
