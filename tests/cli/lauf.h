// Runs the built kurvlo-cli and checks its output. A row gives the arguments
// (UTF-8, passed without a shell), the exit code, the exact standard output and
// a text that standard error must contain:
//     const CliFall faelle[] = {{"name", {"wert", "x^2", "3"}, 0, "9\n", ""}};
//     PruefeFaelle(faelle);
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace kurvilo::test {

struct Lauf {
    int exitCode = -1; // -1 when the program died from a signal or ran too long
    std::string ausgabe;
    std::string fehler;
};

// dateigrenze > 0: every file the program writes fails beyond that many
// bytes, as on a full disk.
Lauf StarteCli(const std::vector<std::string>& argumente, std::size_t dateigrenze = 0);

struct CliFall {
    const char* name;
    std::vector<std::string> argumente;
    int exitCode;
    const char* ausgabe;        // the whole of standard output
    const char* fehlerEnthaelt; // "" when standard error must be empty
};

void PruefeFaelle(std::span<const CliFall> faelle);

// The bytes of a file the program wrote; empty when there is none.
std::string Inhalt(const std::filesystem::path& datei);

} // namespace kurvilo::test
