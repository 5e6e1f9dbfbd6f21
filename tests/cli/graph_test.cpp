// kurvlo-cli graph: the picture file and the refused calls.
#include "lauf.h"
#include "tests/gemeinsam/eigenerordner.h"
#include "tests/gemeinsam/volleplatte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/mount.h>

namespace kurvilo::test {
namespace {

TEST(CliGraph, SchreibtSvgUndPng) {
    const EigenerOrdner ordner;
    const auto svg = ordner / "g.svg";
    const auto png = ordner / "g.png";
    // The step does not divide the range: the members are -2, -0.75, 0.5 and 1.75, and the next,
    // 3, lies past 2. So the message for 1.75, shown as 1.7, must be followed directly by
    // "Fertig".
    const Lauf a = StarteCli({"graph", "sin(a*x)", "--bild", svg.string(), "--a-bereich", "-2", "2",
                              "1.25", "--groesse", "400", "300"});
    EXPECT_EQ(a.exitCode, 0) << a.fehler;
    EXPECT_NE(
        a.fehler.find("Zeichne Funktionsgraph a = 0.5\nZeichne Funktionsgraph a = 1.7\nFertig"),
        std::string::npos)
        << a.fehler;
    const std::string text = Inhalt(svg);
    // The size from --groesse must reach the picture unchanged.
    EXPECT_NE(text.find("viewBox=\"0 0 400 300\""), std::string::npos);
    EXPECT_NE(text.find(">-10<"), std::string::npos); // the first x label

    // The four values of --optionen switch f off and both derivatives on, with precision 2, so a
    // picture without f itself must be accepted.
    const Lauf b = StarteCli({"graph", "x^2", "--bild", png.string(), "--optionen", "0", "1", "1",
                              "2", "--koord", "-5", "5", "10", "-2", "1", "1"});
    EXPECT_EQ(b.exitCode, 0) << b.fehler;
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(Inhalt(png).substr(1, 3), "PNG");
}

// On a full disk a picture is written whole or not at all: an earlier picture
// at the name stays, and no partial file is left beside it.
TEST(CliBilder, VollePlatteLaesstNichtsHalbes) {
    const EigenerOrdner ordner;
    struct Fall {
        const char* name;
        std::vector<std::string> argumente; // the file name follows
        const char* datei;
        bool vorher; // a good picture stands at the name
    };
    const Fall faelle[] = {
        {"graph ersetzt SVG", {"graph", "sin(x)", "--bild"}, "g.svg", true},
        {"graph neues PNG", {"graph", "sin(x)", "--bild"}, "g.png", false},
        {"formel neues PNG", {"formel", "1/sqrt(x^2+1)", "--bild"}, "f.png", false},
        {"formel ersetzt SVG", {"formel", "x^2", "--bild"}, "f.svg", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::filesystem::path pfad = ordner / f.datei;
        std::vector<std::string> argumente = f.argumente;
        argumente.push_back(pfad.string());
        std::string alt;
        if (f.vorher) {
            // The same call without a limit makes the earlier picture. ASSERT, because the
            // comparisons below mean nothing without it.
            ASSERT_EQ(StarteCli(argumente).exitCode, 0);
            alt = Inhalt(pfad);
            // The picture must be larger than the limit used below, or the second run would fit
            // under it and succeed.
            ASSERT_GT(alt.size(), 512u);
        }
        // StarteCli sets the limit for the whole process, so 512 bytes also bound each of the two
        // files that catch standard output and standard error.
        const Lauf lauf = StarteCli(argumente, 512);
        EXPECT_EQ(lauf.exitCode, 2) << lauf.fehler;
        EXPECT_EQ(std::filesystem::exists(pfad), f.vorher);
        // For a new picture alt is empty, and so is Inhalt of a missing file; one comparison
        // serves both kinds of row.
        EXPECT_EQ(Inhalt(pfad), alt);
        // Counts the entries whatever their names, so a temporary file left behind is noticed
        // without knowing what it is called.
        std::size_t dateien = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
            ++dateien;
        EXPECT_EQ(dateien, f.vorher ? 1u : 0u);
        // The rows share one folder. Without this the picture kept by one row would be counted in
        // the next.
        std::filesystem::remove(pfad);
    }
}

TEST(CliGraph, Fehler) {
    // Some rows lie just past a limit: precision 21 where 20 is the highest, and 8192 x 4097 =
    // 33562624 pixels, one row of pixels more than the 33554432 allowed. The tick distance 0.1
    // over the 20 units from -10 to 10 would give about 200 ticks where 40 are allowed.
    const CliFall faelle[] = {
        {"ohne Bild", {"graph", "x"}, 2, "", "Aufruf: kurvlo-cli graph"},
        {"falsche Endung", {"graph", "x", "--bild", "a.gif"}, 2, "", ".svg oder .png"},
        {"keine Kurve",
         {"graph", "x", "--bild", "a.svg", "--optionen", "0", "0", "0", "6"},
         2,
         "",
         "muß angeklicked sein"},
        {"Genauigkeit 21",
         {"graph", "x", "--bild", "a.svg", "--optionen", "1", "0", "0", "21"},
         2,
         "",
         "Genauigkeit muß Ganzzahl zwischen 1 und 20 sein"},
        {"Schritt 0",
         {"graph", "a*x", "--bild", "a.svg", "--a-bereich", "0", "1", "0"},
         2,
         "",
         "´a´step muß größer Null sein"},
        {"zu viele Striche",
         {"graph", "x", "--bild", "a.svg", "--koord", "-10", "10", "10", "-10", "0.1", "2"},
         2,
         "",
         "max. 40 Skalenstriche"},
        {"Strichabstand 0 wie im Koordinatendialog",
         {"graph", "x", "--bild", "a.svg", "--koord", "-10", "10", "10", "-10", "0", "2"},
         2,
         "",
         "max. 40 Skalenstriche"},
        {"Term fehlerhaft", {"graph", "x+", "--bild", "a.svg"}, 1, "", "Funktionsterm fehlerhaft"},
        {"PNG über der Grenze",
         {"graph", "x", "--bild", "a.png", "--groesse", "8192", "4097"},
         2,
         "",
         "ein PNG-Bild hat höchstens 33554432 Bildpunkte"},
    };
    PruefeFaelle(faelle);
}

// A picture that cannot be written names the cause, in the same words for
// both picture subcommands.
TEST(CliBilder, SchreibfehlerNenntDenGrund) {
    const EigenerOrdner ordner;
    // A folder that already has the picture's name cannot be replaced by a file.
    std::filesystem::create_directories(ordner / "ordner.svg");
    // Empty when the full file system could not be set up; its row is then left out and the test
    // ends as skipped.
    const std::string voll = VollerOrdner((ordner / "voll").string());
    struct Fall {
        const char* name;
        std::string datei;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a folder at the name", (ordner / "ordner.svg").string(), "ist ein Ordner"},
        {"no such folder", (ordner / "fehlt" / "g.svg").string(), "den Ordner gibt es nicht"},
        {"a full disk", voll + "/g.svg", "kein Platz auf dem Datenträger"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // With voll empty the row's path would be "/g.svg", a file in the root folder, so the row
        // must not run.
        if (std::string(f.name) == "a full disk" && voll.empty()) continue; // no mount here
        for (const std::vector<std::string>& aufruf :
             {std::vector<std::string>{"graph", "sin(x)", "--bild", f.datei},
              std::vector<std::string>{"formel", "1/sqrt(x^2+1)", "--bild", f.datei}}) {
            const Lauf lauf = StarteCli(aufruf);
            // EXPECT and not ASSERT: a return from here would pass over the unmounting below the
            // loop.
            EXPECT_EQ(lauf.exitCode, 2);
            // Progress messages may come before the error, so the comparison starts at the last
            // "kurvlo-cli: " and runs to the end of the text. Nothing may follow the reason.
            EXPECT_EQ(lauf.fehler.substr(lauf.fehler.rfind("kurvlo-cli: ")),
                      "kurvlo-cli: Bild konnte nicht geschrieben werden: '" + f.datei + "': " +
                          f.grund + "\n");
        }
    }
    // Unmounted, the full disk's folder goes with the others.
    if (!voll.empty()) ::umount2(voll.c_str(), MNT_DETACH);
    // GTEST_SKIP returns from the test, so it comes last, after the other rows have been checked
    // and the mount is gone. A failure in those rows still counts as a failure.
    if (voll.empty()) GTEST_SKIP() << "no file system of its own for the full disk";
}

// A family whose members all draw the same line is as large as one member.
TEST(CliGraph, GleicheGliederEinmal) {
    const EigenerOrdner ordner;
    const auto svg = ordner / "g.svg";
    std::size_t groesse[2] = {};
    // With start 1 and step 1 the upper ends give a family of one member and one of 4096.
    const char* bis[2] = {"1", "4096"};
    for (int i = 0; i < 2; ++i) {
        // Neighbouring doubles near 1E308 lie about 2E292 apart, so adding an a of up to 4096
        // changes nothing and the members are equal to the last bit. Both runs write to the same
        // name, so the name cannot make the sizes differ.
        const Lauf lauf = StarteCli({"graph", "sign(((a+1E308)/0))", "--optionen", "1", "1", "1",
                                     "5", "--a-bereich", "1", bis[i], "1", "--bild", svg.string()});
        // Without this stop two failed runs could leave two sizes of 0, which would compare as
        // equal.
        ASSERT_EQ(lauf.exitCode, 0) << lauf.fehler;
        groesse[i] = Inhalt(svg).size();
    }
    EXPECT_EQ(groesse[1], groesse[0]);
}

} // namespace
} // namespace kurvilo::test
