// kurvlo-cli with --sitzung: a saved session stands in for the term and the
// options it holds, and options on the command line win.
#include "lauf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace kurvilo::test {
namespace {

// GoogleTest builds a new fixture object for each test, so the session files are written afresh
// before a test and removed with their folder after it; no test sees what another one left there.
class CliSitzung : public ::testing::Test {
protected:
    // ordner is initialised before this body runs although it is declared last, because members
    // are initialised ahead of the constructor body. The folder must exist before Schreibe opens
    // files in it.
    CliSitzung() {
        std::filesystem::create_directories(ordner);
        Schreibe("schar.kurv", "Kurvilo-Sitzung 1\n"
                               "term=a*x^2-1\n"
                               "avon=-1\nabis=1\nastep=0.5\na=0.5\n"
                               "xlinks=-2\nxrechts=2\nyoben=3\nyunten=-2\nxskal=1\nyskal=1\n"
                               "plotteF=1\nplotteF1=1\nplotteF2=0\nzeichengenauigkeit=3\n"
                               "ansicht=tabelle\n");
        // The tick distance 0 is the one setting given here, and the test of bad sessions expects
        // it to be refused.
        Schreibe("kaputt.kurv", "Kurvilo-Sitzung 1\nxskal=0\n");
    }
    ~CliSitzung() override { std::filesystem::remove_all(ordner); }

    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a test starts the CLI on it. Binary mode keeps the line ends as written.
    void Schreibe(const char* name, const std::string& text) {
        std::ofstream(ordner / name, std::ios::binary) << text;
    }
    std::string Pfad(const char* name) const { return (ordner / name).string(); }

    // The process id in the name keeps test programs that run at the same time out of each other's
    // folder.
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() /
                                         ("kurvilo-cli-sitzung-" + std::to_string(::getpid()));
};

// Each case runs the CLI twice, once with the session and once with its settings written out, and
// compares the outputs. No table has to be spelled out here.
TEST_F(CliSitzung, WieDieAngabenDieSieEnthaelt) {
    const std::string s = Pfad("schar.kurv");
    // The order is left, right, top, bottom, then the x and y tick distances, the same values as
    // xlinks to yskal in schar.kurv.
    const std::vector<std::string> koord = {"--koord", "-2", "2", "3", "-2", "1", "1"};
    struct Fall {
        const char* name;
        std::vector<std::string> mitSitzung, ausgeschrieben;
    };
    // The first list is taken by value, so the caller's arguments stay unchanged and koord can be
    // appended in several cases.
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Fall faelle[] = {
        {"tabelle", {"tabelle", "--sitzung", s}, mit({"tabelle", "a*x^2-1", "--a", "0.5"}, koord)},
        {"diskussion",
         {"diskussion", "--sitzung=" + s},
         mit({"diskussion", "a*x^2-1", "--a", "0.5", "--genauigkeit", "3"}, koord)},
        {"Optionen vor der Sitzung gelten",
         {"tabelle", "--koord", "0", "1", "1", "0", "1", "1", "--sitzung", s},
         {"tabelle", "a*x^2-1", "--a", "0.5", "--koord", "0", "1", "1", "0", "1", "1"}},
        {"ein Term gilt vor dem der Sitzung",
         {"tabelle", "x^3", "--sitzung", s, "--a", "7"},
         mit({"tabelle", "x^3", "--a", "7"}, koord)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf a = StarteCli(f.mitSitzung);
        const Lauf b = StarteCli(f.ausgeschrieben);
        EXPECT_EQ(a.exitCode, 0) << a.fehler;
        // Without this check two empty outputs would pass as equal.
        EXPECT_FALSE(a.ausgabe.empty());
        EXPECT_EQ(a.ausgabe, b.ausgabe);
    }
}

#ifndef KURVILO_OHNE_BILDER
TEST_F(CliSitzung, BilderWieMitIhrenAngaben) {
    const std::string s = Pfad("schar.kurv");
    // ASSERT matters here: Inhalt gives an empty text for a missing file, so two pictures that
    // were never written would compare equal below.
    ASSERT_EQ(StarteCli({"graph", "--sitzung", s, "--bild", Pfad("a.svg")}).exitCode, 0);
    ASSERT_EQ(
        StarteCli({"graph",       "a*x^2-1", "--koord",    "-2",  "2",      "3",          "-2",
                   "1",           "1",       "--optionen", "1",   "1",      "0",          "3",
                   "--a-bereich", "-1",      "1",          "0.5", "--bild", Pfad("b.svg")})
            .exitCode,
        0);
    EXPECT_EQ(Inhalt(Pfad("a.svg")), Inhalt(Pfad("b.svg")));
    ASSERT_EQ(
        StarteCli({"formel", "--sitzung", s, "--grad", "1", "--bild", Pfad("c.svg")}).exitCode, 0);
    ASSERT_EQ(StarteCli({"formel", "a*x^2-1", "--grad", "1", "--bild", Pfad("d.svg")}).exitCode, 0);
    EXPECT_EQ(Inhalt(Pfad("c.svg")), Inhalt(Pfad("d.svg")));
}
#endif

// Bad sessions exit with 2 and leave standard output empty, whether the file's content, its name
// or the option itself is at fault.
TEST_F(CliSitzung, SchlechteSitzungMitIhrerMeldung) {
    const CliFall faelle[] = {
        {"Wert, den der Dialog ablehnt",
         {"tabelle", "--sitzung", Pfad("kaputt.kurv")},
         2,
         "",
         "Skalenstriche"},
        {"keine Datei", {"diskussion", "--sitzung", Pfad("fehlt.kurv")}, 2, "", "gibt es nicht"},
        {"ohne Dateinamen",
         {"tabelle", "x", "--sitzung"},
         2,
         "",
         "--sitzung braucht einen Dateinamen"},
        {"zweimal",
         {"tabelle", "--sitzung", Pfad("schar.kurv"), "--sitzung", Pfad("schar.kurv")},
         2,
         "",
         "nur einmal"},
    };
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
