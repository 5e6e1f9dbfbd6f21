// kurvlo-cli formel: the typeset picture of a term or of a derivative.
#include "lauf.h"
#include "tests/gemeinsam/eigenerordner.h"

#include <gtest/gtest.h>

namespace kurvilo::test {
namespace {

TEST(CliFormel, SchreibtSvgUndPngMitDemNamenDesGrades) {
    const EigenerOrdner ordner;
    // The rows cover both spellings of the option, "--grad 1" and "--grad=2", and a call without
    // it, which must label the picture f(x). The last row also asks for PNG by an ending in
    // capitals.
    const struct {
        const char* name;
        std::vector<std::string> argumente;
        const char* datei;
        const char* enthaelt; // in the file
    } faelle[] = {
        {"f als SVG", {"formel", "x^2/(x-1)"}, "kurvilo_formel_test.svg", ">f(x)= <"},
        {"f´ als SVG", {"formel", "x^3", "--grad", "1"}, "kurvilo_formel_test1.svg", ">f´(x)= <"},
        {"f´´ als SVG", {"formel", "x^3", "--grad=2"}, "kurvilo_formel_test2.svg", ">f´´(x)= <"},
        {"PNG", {"formel", "sqrt(1/x)", "--grad", "0"}, "kurvilo_formel_test.PNG", "PNG"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto pfad = ordner / f.datei;
        std::vector<std::string> argumente = f.argumente;
        // The folder is known only at run time, so --bild is appended here to a copy of the row's
        // arguments.
        argumente.insert(argumente.end(), {"--bild", pfad.string()});
        const Lauf lauf = StarteCli(argumente);
        EXPECT_EQ(lauf.exitCode, 0) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, "");
        // Inhalt gives an empty text for a missing file, so a picture that was not written fails
        // here too. In the PNG row the letters come from the file's signature.
        EXPECT_NE(Inhalt(pfad).find(f.enthaelt), std::string::npos);
    }
}

TEST(CliFormel, Fehler) {
    // A term that cannot be parsed ends with 1; a bad call and a file that cannot be written end
    // with 2.
    const CliFall faelle[] = {
        {"ohne Bild", {"formel", "x"}, 2, "", "Aufruf: kurvlo-cli formel"},
        {"ohne Term", {"formel", "--bild", "a.svg"}, 2, "", "Aufruf: kurvlo-cli formel"},
        {"falsche Endung", {"formel", "x", "--bild", "a.gif"}, 2, "", ".svg oder .png"},
        {"Grad 3", {"formel", "x", "--grad", "3", "--bild", "a.svg"}, 2, "", "0, 1 oder 2"},
        {"Term fehlerhaft",
         {"formel", "sin(x", "--bild", "a.svg"},
         1,
         "",
         "Funktionsterm fehlerhaft"},
        {"nicht schreibbar",
         {"formel", "x", "--bild", "/nicht/da/a.svg"},
         2,
         "",
         "Bild konnte nicht geschrieben werden: '/nicht/da/a.svg': den Ordner gibt es nicht"},
    };
    PruefeFaelle(faelle);
}

} // namespace
} // namespace kurvilo::test
