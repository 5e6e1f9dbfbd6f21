// A build without the GUI: the picture subcommands stay listed and refuse with
// their reason; the rest of kurvlo-cli is tested by the other files.
#include "lauf.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

TEST(CliOhneBilder, BildbefehleLehnenAb) {
    const char* grund = ": dieser Build ist ohne Fenster (KURVILO_GUI=OFF) gebaut";
    const CliFall faelle[] = {
        {"graph", {"graph", "x", "--bild", "a.svg"}, 2, "", grund},
        {"formel", {"formel", "x", "--bild", "a.png"}, 2, "", grund},
    };
    PruefeFaelle(faelle);

    const Lauf hilfe = StarteCli({"--help"});
    EXPECT_EQ(hilfe.exitCode, 0);
    EXPECT_NE(hilfe.ausgabe.find("kurvlo-cli graph TERM --bild"), std::string::npos);
    EXPECT_NE(hilfe.ausgabe.find("kurvlo-cli formel TERM"), std::string::npos);
}

} // namespace
} // namespace kurvilo::test
