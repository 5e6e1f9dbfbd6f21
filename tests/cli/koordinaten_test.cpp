// --koord in every view subcommand: the coordinate dialog's checks, in its
// order and with its messages, whichever view the window is for.
#include "lauf.h"
#include "tests/gemeinsam/eigenerordner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kurvilo::test {
namespace {

TEST(CliKoordinaten, JedeAnsichtPrueftWieDerDialog) {
    const EigenerOrdner ordner;
    const std::string bild = (ordner / "k.svg").string();
    // The views that run in this build. graph needs the picture code and drops out of a build
    // without it; the other two print text and stay.
    const std::vector<std::vector<std::string>> ansichten = {
#ifndef KURVILO_OHNE_BILDER
        {"graph", "x", "--bild", bild},
#endif
        {"tabelle", "x"}, {"diskussion", "x"}};
    // Shared by two rows: too many ticks and a tick distance of 0 get the same message.
    const char* striche =
        "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche entstehen";
    struct Fall {
        const char* name;
        std::vector<std::string> koord;
        const char* meldung; // "" when the window passes
    };
    // The six values are XL XR YO YU XS YS. 20 / 0.5 = 40 ticks is just allowed, 20 / 0.48 = 41.7
    // is too many. The row with the negative distance also has equal x ends, so its message shows
    // which check comes first. A distance of 0 is not refused as a number that is not positive but
    // by the tick check, and the bound -1000000 itself is already outside.
    const Fall faelle[] = {
        {"40 ticks pass", {"-10", "10", "10", "-10", "0.5", "0.5"}, ""},
        {"reversed ends pass", {"10", "-10", "-10", "10", "2", "2"}, ""},
        {"negative tick distance before the ends",
         {"1", "1", "10", "-10", "2", "-1"},
         "nur positive Zahlen zulässig"},
        {"x ends too close",
         {"1", "1.0000001", "10", "-10", "2", "2"},
         "´x´links und ´x´rechts müssen weiter auseinander liegen"},
        {"y ends equal",
         {"-10", "10", "3", "3", "2", "2"},
         "´y´oben und ´y´unten müssen weiter auseinander liegen"},
        {"end on the bound",
         {"-1000000", "10", "10", "-10", "2", "2"},
         "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen"},
        {"tick distance 0", {"-10", "10", "10", "-10", "0", "2"}, striche},
        {"41 ticks", {"-10", "10", "10", "-10", "2", "0.48"}, striche},
    };
    for (const auto& ansicht : ansichten) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(ansicht[0] + ": " + f.name);
            std::vector<std::string> argumente = ansicht;
            argumente.push_back("--koord");
            argumente.insert(argumente.end(), f.koord.begin(), f.koord.end());
            const Lauf lauf = StarteCli(argumente);
            if (*f.meldung == '\0') {
                EXPECT_EQ(lauf.exitCode, 0) << lauf.fehler;
                // An accepted call may still write progress to standard error, so only the prefix
                // of a refusal must be missing.
                EXPECT_EQ(lauf.fehler.find("kurvlo-cli:"), std::string::npos) << lauf.fehler;
            } else {
                EXPECT_EQ(lauf.exitCode, 2);
                EXPECT_EQ(lauf.ausgabe, "");
                // The prefix is joined to the message, so the expected reason must be the one
                // right after it and not a later one.
                EXPECT_NE(lauf.fehler.find(std::string("kurvlo-cli: ") + f.meldung),
                          std::string::npos)
                    << lauf.fehler;
            }
        }
    }
}

} // namespace
} // namespace kurvilo::test
