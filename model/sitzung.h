// The session file: what the user works on, kept in a small text format of
// the program's own. UTF-8, one key=value a line under a first line naming
// the format and its version:
//
//     Kurvilo-Sitzung 1
//     term=x^2-2
//     avon=-2
//     ...
//     verlauf=x^2-2
//     ansicht=graph
//
// Unknown keys are skipped, so a file of a newer minor version opens; a missing
// key keeps its default. Every value read passes the checks the dialogs make.
// Window-free, so that kurvlo-cli and the fuzzer read sessions too.
#pragma once

#include "model/zustand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo {

inline constexpr std::string_view SitzungsKennung = "Kurvilo-Sitzung";
inline constexpr int SitzungsVersion = 1;
inline constexpr std::string_view SitzungsEndung = ".kurv";
// Larger files are refused before they are read.
inline constexpr std::size_t MaxSitzungsGroesse = 1 << 20;

struct Sitzung {
    // termtext, avon, abis, astep and g's term text (key g); the trees stay empty.
    Funktionsdaten funktion;
    // The value chosen in the a box; only read when the term contains a. Empty:
    // the first value of the list (´a´von).
    std::optional<double> a;
    Koordinaten koordinaten;
    Optionen optionen;
    Darstellung darstellung;
    Integralgrenzen integralgrenzen;
    std::vector<std::string> verlauf; // code page 1252, most recent first
    Aufgabeneingaben aufgaben; // written only where it differs from the defaults
    Modus ansicht = Modus::Keine; // the view that was open
};

// The file's text; reading it back gives the same session.
std::string SchreibeSitzung(const Sitzung& s);

struct Sitzungslesung {
    std::optional<Sitzung> sitzung;
    std::string fehler; // UTF-8, names the line where there is one
};

// The text of a file: its format, every value, then the checks of the dialogs.
Sitzungslesung LiesSitzung(std::string_view text);

// The file at pfad (UTF-8): larger than MaxSitzungsGroesse or unreadable gives
// a message without the content being read.
Sitzungslesung LiesSitzungsdatei(const std::string& pfad);

// The entries of the a box for avon, abis, astep (number texts): the members
// of the family by its one rule, Scharglieder.
std::vector<std::string> AListe(double avon, double abis, double astep);

} // namespace kurvilo
