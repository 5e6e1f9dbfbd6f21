// The picture subcommands in a build without the GUI: listed as usual, each
// refuses with a message that says why.
#include "befehl.h"
#include "bildbefehle.h"

#include <string>

namespace kurvilo::cli {
namespace {

Ausfuehrung OhneFenster(std::string_view name) {
    return [name](const Argumente&) {
        return Fehler(std::string(name) +
                      ": dieser Build ist ohne Fenster (KURVILO_GUI=OFF) gebaut und zeichnet "
                      "keine Bilder");
    };
}

const Befehl graph("graph", GraphAufruf, OhneFenster("graph"));
const Befehl formel("formel", FormelAufruf, OhneFenster("formel"));

} // namespace
} // namespace kurvilo::cli
