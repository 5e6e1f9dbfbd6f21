// The checks of OK in the function and the coordinate dialog: exactly one
// message, the first failing one, in the dialogs' order.
#include "shell/funktionsdlg.h"
#include "shell/koordinatendlg.h"

#include "term/auswerten.h"
#include "term/zeichensatz.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvilo {
namespace {

using test::Mitschrift;

// Feeds values straight to the check functions behind OK, with no dialog built, and compares the
// result with the messages Mitschrift recorded. Each table row is one input with the one message
// it must give, or none. Rows with several faults at once settle which check comes first.
TEST(Funktionsdialog, ErsteMeldungInIhrerReihenfolge) {
    struct Fall {
        const char* name;
        const char* term;
        double avon, abis, astep;
        const char* meldung; // nullptr: OK passes
    };
    // The rows with two faults show the order: numbers field by field, then the term, then avon
    // against abis, and a step of zero last. Equal ends pass, and the range is checked even if the
    // term has no a.
    const Fall faelle[] = {
        {"Vorgaben", "sin(x)", -2, 2, 1.25, nullptr},
        {"avon gleich abis", "a*x", 1, 1, 1, nullptr},
        {"astep -1", "x", -2, 2, -1, "nur positive Zahlen zulässig"},
        {"astep 0", "x", -2, 2, 0, "´a´step muß größer Null sein"},
        {"avon 2, abis -2", "x", 2, -2, 1, "´a´von muß kleiner als ´a´bis sein"},
        {"auch ohne a im Term", "x^2", 2, -2, 0, "´a´von muß kleiner als ´a´bis sein"},
        {"Termfehler", "sin(x", -2, 2, 1, "Funktionsterm fehlerhaft"},
        {"Termfehler vor dem a-Bereich", "x+", 2, -2, 0, "Funktionsterm fehlerhaft"},
        {"undefinierte Zahl vor dem Termfehler", "sin(x", undefiniert, 2, 1,
         "undefinierte Konstante"},
        {"abis undefiniert vor astep negativ", "x", 0, undefiniert, -1, "undefinierte Konstante"},
        {"astep undefiniert", "x", 0, 1, undefiniert, "undefinierte Konstante"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mitschrift status;
        const bool ok =
            PruefeFunktionseingabe(Utf8NachCp1252(f.term), f.avon, f.abis, f.astep, status);
        EXPECT_EQ(ok, f.meldung == nullptr);
        // Compares the whole list, so a second message fails as well as a wrong one.
        EXPECT_EQ(status.fehler,
                  f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{});
    }
}

// The same scheme for the six coordinates, given as left, right, top, bottom, x strokes, y
// strokes.
TEST(Koordinatendialog, ErsteMeldungInIhrerReihenfolge) {
    const std::string weiter_x = "´x´links und ´x´rechts müssen weiter auseinander liegen";
    const std::string weiter_y = "´y´oben und ´y´unten müssen weiter auseinander liegen";
    const std::string intervall = "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen";
    const std::string striche =
        "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche entstehen";
    struct Fall {
        const char* name;
        Koordinaten k;
        std::string meldung; // empty: OK passes
    };
    // Swapped ends pass, since only their distance matters. The limits of one million are
    // themselves excluded. 20 units with a stroke every 0.5 make 40 and pass, every 0.4 makes 50
    // and fails. A distance of 0 between strokes counts as too many strokes, a negative one is
    // refused as a number before that.
    const Fall faelle[] = {
        {"Vorgaben: 10 Striche je Achse", {}, ""},
        {"Enden vertauscht", {10, -10, -10, 10, 2, 2}, ""},
        {"xl 0, xr 1E-7", {0, 1E-7, 10, -10, 2, 2}, weiter_x},
        {"xl 100000, xr 100000.5", {100000, 100000.5, 10, -10, 2, 2}, weiter_x},
        {"y zu nah", {-10, 10, 3, 3, 2, 2}, weiter_y},
        {"x vor y", {1, 1, 3, 3, 2, 2}, weiter_x},
        {"xl -1000000", {-1000000, 10, 10, -10, 2, 2}, intervall},
        {"yu 1000000", {-10, 10, 10, 1000000, 2, 200000}, intervall},
        {"xl -999999", {-999999, 10, 10, -10, 100000, 2}, ""},
        {"genau 40 Striche", {-10, 10, 10, -10, 0.5, 2}, ""},
        {"50 Striche", {-10, 10, 10, -10, 0.4, 2}, striche},
        {"50 Striche auf y", {-10, 10, 10, -10, 2, 0.4}, striche},
        {"xs 0", {-10, 10, 10, -10, 0, 2}, striche},
        {"xs negativ", {-10, 10, 10, -10, -1, 2}, "nur positive Zahlen zulässig"},
        {"yskal undefiniert vor allem anderen",
         {0, 0, 0, 0, 0, undefiniert},
         "undefinierte Konstante"},
        {"Felder in ihrer Reihenfolge",
         {-10, 10, undefiniert, -10, -1, 2},
         "undefinierte Konstante"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mitschrift status;
        EXPECT_EQ(PruefeKoordinaten(f.k, status), f.meldung.empty());
        EXPECT_EQ(status.fehler, f.meldung.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{f.meldung});
    }
}

} // namespace
} // namespace kurvilo
