/*
 * Keeps the table of subcommands and dispatches to them. Static Befehl objects fill the table
 * before main looks up the first argument, hands the remaining ones to the stored function and
 * returns its exit code. Help that was asked for goes to standard output with code 0; after a
 * missing or unknown name it goes to standard error with code 2.
 */
#include "argumente.h"
#include "befehl.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <new>

namespace kurvilo::cli {
namespace {

struct Eintrag {
    std::string aufruf;
    Ausfuehrung ausfuehrung;
};

std::map<std::string, Eintrag, std::less<>>& Befehle() {
    // Created on first use, because Befehl objects of other source files may register before this
    // file's statics are initialised.
    static std::map<std::string, Eintrag, std::less<>> befehle;
    return befehle;
}

void Hilfe(std::ostream& aus) {
    aus << "Aufruf: kurvlo-cli BEFEHL ARGUMENTE\n\nBefehle:\n";
    for (const auto& [name, eintrag] : Befehle()) aus << "  kurvlo-cli " << eintrag.aufruf << '\n';
}

}  // namespace

Befehl::Befehl(std::string_view name, std::string_view aufruf, Ausfuehrung ausfuehrung) {
    // If a name is registered twice, emplace keeps the first entry.
    Befehle().emplace(std::string(name), Eintrag{std::string(aufruf), std::move(ausfuehrung)});
}

int Fehler(std::string_view text) {
    std::cerr << "kurvlo-cli: " << text << '\n';
    return 2;
}

}  // namespace kurvilo::cli

int main(int argc, char** argv) {
    using namespace kurvilo::cli;
    if (argc < 2) {
        Hilfe(std::cerr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "hilfe") {
        Hilfe(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "kurvlo-cli (Kurvilo) " KURVILO_VERSION "\n";
        return 0;
    }
    const auto it = Befehle().find(name);
    if (it == Befehle().end()) {
        Fehler("unbekannter Befehl '" + std::string(name) + "'");
        Hilfe(std::cerr);
        return 2;
    }
    // Where the memory runs out, a message and an exit code, never an abort.
    try {
        // argc is at least 2 here, so the range is valid, and empty when only the name was given.
        return it->second.ausfuehrung(Argumente(argv + 2, argv + argc));
    } catch (const std::bad_alloc&) {
        Fehler("zu wenig Speicher, abgebrochen");
        return ExitSpeicher;
    }
}
