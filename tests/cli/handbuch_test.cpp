// The manual pages and the program's own list of subcommands: every subcommand
// and every option that "kurvlo-cli --help" names has its place in
// linux/man/kurvlo-cli.1, and in the English page a section of its own that
// names its options, so that a new one cannot go undocumented.
#include "lauf.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace kurvilo::test {
namespace {

TEST(CliAufruf, VersionUndHilfe) {
    const CliFall faelle[] = {
        {"version", {"--version"}, 0, "kurvlo-cli (Kurvilo) " KURVILO_VERSION "\n", ""},
        {"unknown option is no command", {"--versionen"}, 2, nullptr, "unbekannter Befehl '--versionen'"},
    };
    for (const CliFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf lauf = StarteCli(f.argumente);
        EXPECT_EQ(lauf.exitCode, f.exitCode);
        if (f.ausgabe) EXPECT_EQ(lauf.ausgabe, f.ausgabe);
        EXPECT_NE(lauf.fehler.find(f.fehlerEnthaelt), std::string::npos) << lauf.fehler;
    }
    // --help, -h and hilfe print the same list on standard output.
    const Lauf hilfe = StarteCli({"--help"});
    EXPECT_EQ(hilfe.exitCode, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: kurvlo-cli BEFEHL ARGUMENTE\n\nBefehle:\n", 0), 0u);
    for (const char* andere : {"-h", "hilfe"}) EXPECT_EQ(StarteCli({andere}).ausgabe, hilfe.ausgabe);
}

// A name as roff writes it: every '-' as "\-".
std::string Roff(const std::string& text) {
    std::string r;
    for (char c : text) r += c == '-' ? std::string("\\-") : std::string(1, c);
    return r;
}

// True when an entry of the option list starts with the option: ".TP", then
// ".B", ".BI" or ".BR" with the option as the first word.
bool Beschrieben(const std::string& seite, const std::string& option) {
    for (const char* makro : {"\n.TP\n.B ", "\n.TP\n.BI ", "\n.TP\n.BR "}) {
        const std::string anfang = makro + Roff(option);
        for (auto n = seite.find(anfang); n != std::string::npos; n = seite.find(anfang, n + 1)) {
            const char danach = seite[n + anfang.size()];
            if (danach == ' ' || danach == '\n') return true;
        }
    }
    return false;
}

TEST(CliAufruf, HandbuchNenntJedenBefehlUndJedeOption) {
    const std::string seite = Inhalt(KURVILO_HANDBUCH);
    ASSERT_FALSE(seite.empty()) << KURVILO_HANDBUCH;
    const std::string englisch = Inhalt(KURVILO_HANDBUCH_EN);
    ASSERT_FALSE(englisch.empty()) << KURVILO_HANDBUCH_EN;
    const Lauf hilfe = StarteCli({"--help"});
    std::istringstream zeilen(hilfe.ausgabe);
    std::set<std::string> befehle;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        std::string programm, befehl;
        if (!(woerter >> programm >> befehl) || programm != "kurvlo-cli") continue;
        befehle.insert(befehl);
        EXPECT_NE(seite.find("\n.SS " + befehl + "\n"), std::string::npos)
            << "kurvlo-cli.1 hat keinen Abschnitt für " << befehl;
        const auto anfang = englisch.find("\n.SS " + befehl + "\n");
        EXPECT_NE(anfang, std::string::npos) << "en/kurvlo-cli.1 hat keinen Abschnitt für " << befehl;
        const std::string abschnitt =
            anfang == std::string::npos
                ? std::string()
                : englisch.substr(anfang, englisch.find("\n.S", anfang + 1) - anfang);
        // Options as the list writes them: "[--koord", "--bild", "[--roh]".
        for (std::string wort; woerter >> wort;) {
            const auto anfang = wort.find("--");
            if (anfang == std::string::npos) continue;
            const std::string option = wort.substr(anfang, wort.find_first_of("]|", anfang) - anfang);
            EXPECT_TRUE(Beschrieben(seite, option))
                << "kurvlo-cli.1 beschreibt " << option << " (" << befehl << ") nicht";
            EXPECT_NE(abschnitt.find(Roff(option)), std::string::npos)
                << "en/kurvlo-cli.1 nennt " << option << " bei " << befehl << " nicht";
        }
    }
    EXPECT_GE(befehle.size(), 10u) << hilfe.ausgabe;
}

} // namespace
} // namespace kurvilo::test
