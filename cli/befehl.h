// Subcommands of kurvlo-cli. Each source file of cli/ registers its own
// subcommands with a static Befehl, so no file lists them all.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::cli {

// The arguments after the subcommand name, as given (UTF-8).
using Argumente = std::vector<std::string>;

// Returns the exit code. Output is UTF-8 on standard output, messages in German
// on standard error.
using Ausfuehrung = std::function<int(const Argumente&)>;

struct Befehl {
    Befehl(std::string_view name, std::string_view aufruf, Ausfuehrung ausfuehrung);
};

// Exit code for bad input, after printing "kurvlo-cli: <text>" to standard error.
int Fehler(std::string_view text);

}  // namespace kurvilo::cli
