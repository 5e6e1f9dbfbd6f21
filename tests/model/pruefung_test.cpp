// The checks of OK in the function, coordinate and options dialog: the first
// failing message, in the dialogs' order.
#include "model/pruefung.h"

#include "term/auswerten.h"
#include "term/zeichensatz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvilo {
namespace {

// The message as UTF-8, "" when the check passed.
std::string Text(const Fehlermeldung& m) {
    return m ? Cp1252NachUtf8(*m) : "";
}

// Rows with several faults pin the order of the checks. "x+" with 2, -2, 0 has a bad term, a
// reversed range and a zero step, and the term is named; an undefined number comes even before a
// bad term. Equal ends pass, although the message says smaller.
TEST(Funktionsdialog, ErsteMeldungInIhrerReihenfolge) {
    struct Fall {
        const char* name;
        const char* term;
        double avon, abis, astep;
        const char* meldung; // nullptr: OK passes
    };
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
        // The check takes code page 1252 while the table is in UTF-8, so the term is converted
        // going in and the message coming out.
        EXPECT_EQ(Text(PruefeFunktionseingabe(Utf8NachCp1252(f.term), f.avon, f.abis, f.astep)),
                  f.meldung ? f.meldung : "");
    }
}

// Faults of a single field come before faults between fields: with zeros elsewhere and yskal
// undefined, the undefined constant is named although the ends coincide and the x step is zero.
TEST(Koordinatendialog, ErsteMeldungInIhrerReihenfolge) {
    const std::string weiter_x = "´x´links und ´x´rechts müssen weiter auseinander liegen";
    const std::string weiter_y = "´y´oben und ´y´unten müssen weiter auseinander liegen";
    const std::string intervall = "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen";
    const std::string striche =
        "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche entstehen";
    // Koordinaten is filled in the order xlinks, xrechts, yoben, yunten, xskal, yskal; empty
    // braces keep its defaults.
    struct Fall {
        const char* name;
        Koordinaten k;
        std::string meldung; // empty: OK passes
    };
    // The stroke limit is span over step: 20 / 0.5 gives 40 and passes, 20 / 0.4 gives 50 and
    // fails. The interval is open, so -1000000 is refused while -999999 passes, there with a step
    // of 100000 to stay near 10 strokes. The row with -1000000 and step 2 breaks the stroke limit
    // as well, yet the interval is named first. A zero step gets the stroke message, a negative
    // one its own.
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
        EXPECT_EQ(Text(PruefeKoordinaten(f.k)), f.meldung);
    }
}

// The range of a given on its own (kurvlo-cli's --a-bereich) is checked as the
// function dialog checks it around a valid term.
TEST(Scharbereich, WieDerFunktionsdialogOhneTerm) {
    // These are the ranges from the function dialog's table, passes and faults alike, without
    // their terms.
    const struct {
        double avon, abis, astep;
    } faelle[] = {{-2, 2, 1.25},      {1, 1, 1},  {-2, 2, -1},         {-2, 2, 0},
                  {2, -2, 1},         {2, -2, 0}, {undefiniert, 2, 1}, {0, undefiniert, -1},
                  {0, 1, undefiniert}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.avon) + " " + std::to_string(f.abis) + " " +
                     std::to_string(f.astep));
        // The term "x" is valid, so the full check can stop only at the range. The messages are
        // compared directly, an empty result included; that they are the right ones is left to the
        // function dialog's test.
        EXPECT_EQ(PruefeScharbereich(f.avon, f.abis, f.astep),
                  PruefeFunktionseingabe("x", f.avon, f.abis, f.astep));
    }
}

// Optionen is filled with the three curve switches, then the accuracy. Without a curve the
// accuracy is not reported, even when undefined. -3 and 0 are both below the range but get
// different messages, because a negative number is caught before the range is; 2.5 lies inside the
// range and fails as no whole number.
TEST(Optionendialog, ErsteMeldungInIhrerReihenfolge) {
    const std::string keine = "f(x), f´(x) oder f´´(x) muß angeklicked sein";
    const std::string ganz = "Genauigkeit muß Ganzzahl zwischen 1 und 20 sein";
    struct Fall {
        const char* name;
        Optionen o;
        std::string meldung; // empty: OK passes
    };
    const Fall faelle[] = {
        {"Vorgaben", {}, ""},
        {"nur f´´, Genauigkeit 1", {0, 0, 1, 1}, ""},
        {"Genauigkeit 20", {1, 0, 0, 20}, ""},
        {"keine Kurve vor der Genauigkeit", {0, 0, 0, undefiniert}, keine},
        {"undefiniert", {1, 0, 0, undefiniert}, "undefinierte Konstante"},
        {"negativ", {1, 0, 0, -3}, "nur positive Zahlen zulässig"},
        {"0", {1, 0, 0, 0}, ganz},
        {"21", {0, 1, 0, 21}, ganz},
        {"keine Ganzzahl", {1, 1, 1, 2.5}, ganz},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Text(PruefeOptionen(f.o)), f.meldung);
    }
}

// One message covers the faults tested here. The ends of the range are included, so -10 and 10
// pass with the default coordinates while 10.000001 does not, and the lower limit must be strictly
// below the upper.
TEST(Integraldialog, GrenzenImBereichUndGeordnet) {
    const std::string fehlerhaft = "Integralgrenzen fehlerhaft!";
    // With xlinks above xrechts the range still runs from the smaller end to the larger: ascending
    // limits -5 and 5 pass, and -6 is outside.
    Koordinaten umgekehrt;
    umgekehrt.xlinks = 5;
    umgekehrt.xrechts = -5;
    struct Fall {
        const char* name;
        double untere, obere;
        Koordinaten k;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"innen", -1, 1, {}, ""},
        {"die Enden des Bereichs", -10, 10, {}, ""},
        {"gleich", 1, 1, {}, fehlerhaft},
        {"vertauscht", 1, -1, {}, fehlerhaft},
        {"unter dem Bereich", -10.5, 1, {}, fehlerhaft},
        {"ueber dem Bereich", 0, 10.000001, {}, fehlerhaft},
        // A field that is no constant term holds undefiniert.
        {"untere kein Term", undefiniert, 1, {}, fehlerhaft},
        {"obere kein Term", 0, undefiniert, {}, fehlerhaft},
        {"umgekehrter Bereich aufsteigend", -5, 5, umgekehrt, ""},
        {"umgekehrter Bereich, aussen", -6, 5, umgekehrt, fehlerhaft},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Text(PruefeIntegralgrenzen(f.untere, f.obere, f.k)), f.meldung);
    }
}

} // namespace
} // namespace kurvilo
