// The options and integral dialogs: their fields, hints, spin arrows, and the
// checks of OK in their order, each reported once with the state unchanged.
#include "shell/integraldlg.h"
#include "shell/optionendlg.h"

#include "term/zeichensatz.h"
#include "tests/gemeinsam/hilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include "term/parser.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvilo {
namespace {

using test::Mitschrift;

// Controls are addressed by the number the dialog gave them, and the same number means different
// things in the two dialogs: 105 is the scroll bar of the options but a check box in the integral
// dialog.
std::string Text(Dialog& d, int nummer) {
    return d.Element<QLineEdit>(nummer)->text().toStdString();
}

void Setze(Dialog& d, int nummer, const char* text) {
    d.Element<QLineEdit>(nummer)->setText(QString::fromUtf8(text));
}

// Opens a fresh dialog on default state for each test. The member order matters: zustand is built
// on status and dialog on zustand, so each must exist before the next and outlive it on the way
// down.
struct Optionen_ : ::testing::Test {
    Mitschrift status;
    Programmzustand zustand{status};
    Optionendialog dialog{nullptr, zustand};
    int piepser = 0;
    Optionen_() {
        // Counts the beeps instead of sounding them, so a test can tell a refused arrow (beep)
        // from a reported error (text in status.fehler).
        dialog.piep = [this] { ++piepser; };
        dialog.ZeigeNichtmodal();
    }
    void Ok() { dialog.Element<QPushButton>(1)->click(); }
    void Pfeil(QAbstractSlider::SliderAction aktion) {
        // triggerAction takes the same route as a click on an arrow of the bar, so the dialog's
        // handler runs without any mouse coordinates.
        dialog.Element<QScrollBar>(105)->triggerAction(aktion);
    }
};

TEST_F(Optionen_, FelderAusDemZustand) {
    EXPECT_TRUE(dialog.Element<QCheckBox>(101)->isChecked());
    EXPECT_FALSE(dialog.Element<QCheckBox>(102)->isChecked());
    EXPECT_FALSE(dialog.Element<QCheckBox>(103)->isChecked());
    EXPECT_EQ(Text(dialog, 104), "6");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Optionen");
}

TEST_F(Optionen_, HinweiseBeimKlickenUndFokus) {
    // The boxes are clicked in the order 102, 103, 101, and the expected list has that same order.
    // The click on 101 unchecks it, yet gives the same hint as checking would.
    dialog.Element<QCheckBox>(102)->click();
    dialog.Element<QCheckBox>(103)->click();
    dialog.Element<QCheckBox>(101)->click();
    // The hint of the edit field comes with the keyboard focus, which Qt gives only to a widget in
    // the active window. Hence the activation first and the event round afterwards.
    dialog.activateWindow();
    dialog.Element<QLineEdit>(104)->setFocus();
    QApplication::processEvents();
    const std::vector<std::string> erwartet = {"Plotten von f´(x)", "Plotten von f´´(x)",
                                               "Plotten von f(x)",
                                               "Abstand zwischen zwei zu berechnenden Punkten"};
    // Compares the whole list, so opening the dialog must not leave a hint of its own either.
    EXPECT_EQ(status.texte, erwartet);
}

TEST(Optionendialog, ErsteMeldungInIhrerReihenfolge) {
    const std::string keine = "f(x), f´(x) oder f´´(x) muß angeklicked sein";
    const std::string ganz = "Genauigkeit muß Ganzzahl zwischen 1 und 20 sein";
    struct Fall {
        const char* name;
        bool f, f1, f2;
        const char* genauigkeit;
        std::string meldung; // empty: OK passes
        // Accuracy expected in the state after a passing OK; rows with a message leave it at 0 and
        // don't read it.
        double wert;
    };
    // The field takes a term, not just digits: 4*5 counts as 20. 2.5 lies in the range but is no
    // whole number, and -3 gets the message about the sign, not the one about the range that 0
    // gets. The last row breaks two rules at once and must report only the missing check box.
    const Fall faelle[] = {
        {"Vorgaben", true, false, false, "6", "", 6},
        {"nur f´´", false, false, true, "1", "", 1},
        {"20", true, true, true, "20", "", 20},
        {"4*5 ist 20", true, false, false, "4*5", "", 20},
        {"21", true, false, false, "21", ganz, 0},
        {"0", true, false, false, "0", ganz, 0},
        {"2.5", true, false, false, "2.5", ganz, 0},
        {"negativ", true, false, false, "-3", "nur positive Zahlen zulässig", 0},
        {"kein Term", true, false, false, "x+", "undefinierte Konstante", 0},
        {"nichts angeklickt vor falscher Genauigkeit", false, false, false, "21", keine, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A passing OK writes into the state, so each row gets its own; otherwise the 20 of one
        // row would be the starting value of the next.
        Mitschrift status;
        Programmzustand zustand(status);
        Optionendialog dialog(nullptr, zustand);
        dialog.ZeigeNichtmodal();
        dialog.SetzePruefzustand(101, f.f);
        dialog.SetzePruefzustand(102, f.f1);
        dialog.SetzePruefzustand(103, f.f2);
        Setze(dialog, 104, f.genauigkeit);
        dialog.Element<QPushButton>(1)->click();
        if (f.meldung.empty()) {
            EXPECT_TRUE(status.fehler.empty());
            EXPECT_EQ(dialog.Ergebnis(), Dialogergebnis::Ok);
            EXPECT_EQ(zustand.optionen.plotteF, f.f);
            EXPECT_EQ(zustand.optionen.plotteF2, f.f2);
            EXPECT_EQ(zustand.optionen.Zeichengenauigkeit, f.wert);
        } else {
            // The one-element list proves that checking stops at the first failure.
            EXPECT_EQ(status.fehler, std::vector<std::string>{f.meldung});
            EXPECT_EQ(dialog.Ergebnis(), Dialogergebnis::Offen);
            EXPECT_TRUE(dialog.isVisible());
            // 6 is the default, so the rejected entry has not reached the state.
            EXPECT_EQ(zustand.optionen.Zeichengenauigkeit, 6);
            EXPECT_EQ(zustand.optionen.plotteF1, 0);
        }
    }
}

TEST_F(Optionen_, PfeileZwischenEinsUndZwanzig) {
    // The bar works upside down against its own value: a step down (Sub, the upper arrow) raises
    // the number. From 6 it goes to 7, then two steps the other way give 5.
    Pfeil(QAbstractSlider::SliderSingleStepSub); // the upper arrow
    EXPECT_EQ(Text(dialog, 104), "7");
    Pfeil(QAbstractSlider::SliderSingleStepAdd);
    Pfeil(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Text(dialog, 104), "5");
    EXPECT_EQ(piepser, 0);

    // At either limit the number stays and the dialog beeps once: 20 refuses to rise, 1 refuses to
    // fall, which makes the two beeps below. Neither counts as an error.
    Setze(dialog, 104, "20");
    Pfeil(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Text(dialog, 104), "20");
    Setze(dialog, 104, "1");
    Pfeil(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Text(dialog, 104), "1");
    EXPECT_EQ(piepser, 2);
    EXPECT_TRUE(status.fehler.empty());

    // A field that fails its check only reports it.
    Setze(dialog, 104, "-2");
    Pfeil(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Text(dialog, 104), "-2");
    EXPECT_EQ(status.fehler, std::vector<std::string>{"nur positive Zahlen zulässig"});
    // Still the two beeps from the limits: a bad entry gives a message in place of a beep.
    EXPECT_EQ(piepser, 2);
}

TEST_F(Optionen_, EscapeIstAbbruch) {
    // The click changes only the box; the state is written by OK, so plotteF1 is still 0 after
    // Escape.
    dialog.Element<QCheckBox>(102)->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.Ergebnis(), Dialogergebnis::Abbruch);
    EXPECT_EQ(zustand.optionen.plotteF1, 0);
}

TEST(Integraldialog, GrenzenImBereichDesKoordinatenfensters) {
    struct Fall {
        const char* name;
        double xlinks, xrechts;
        const char *unten, *oben;
        bool ok;
    };
    // The limits must rise strictly, so equal ones fail, but they may lie exactly on the ends of
    // the range. With the axis running from 5 to -5 the range is still -5 to 5: -5 passes, -6 does
    // not.
    const Fall faelle[] = {
        {"Vorgaben", -10, 10, "-1", "1", true},
        {"vertauscht", -10, 10, "1", "-1", false},
        {"gleich", -10, 10, "1", "1", false},
        {"ganzer Bereich", -10, 10, "-10", "10", true},
        {"unter dem Bereich", -10, 10, "-10.5", "1", false},
        {"kein Term", -10, 10, "1+", "1", false},
        {"umgekehrte Achse", 5, -5, "-5", "5", true},
        {"umgekehrte Achse, zu weit", 5, -5, "-6", "5", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mitschrift status;
        Programmzustand zustand(status);
        // Set before the dialog is built, because its fields 101 and 104 show this range.
        zustand.koordinaten.xlinks = f.xlinks;
        zustand.koordinaten.xrechts = f.xrechts;
        Integraldialog dialog(nullptr, zustand);
        dialog.ZeigeNichtmodal();
        // The smaller end stands on the left whichever way the axis runs: 5 to -5 appears as -5
        // and 5.
        EXPECT_EQ(Text(dialog, 101), f.xlinks < 0 ? "-10" : "-5");
        EXPECT_EQ(Text(dialog, 104), f.xlinks < 0 ? "10" : "5");
        EXPECT_EQ(Text(dialog, 102), "-1");
        EXPECT_EQ(Text(dialog, 103), "1");
        EXPECT_FALSE(dialog.Element<QLineEdit>(101)->isEnabled());
        Setze(dialog, 102, f.unten);
        Setze(dialog, 103, f.oben);
        dialog.Element<QPushButton>(1)->click();
        EXPECT_EQ(dialog.Ergebnis(), f.ok ? Dialogergebnis::Ok : Dialogergebnis::Offen);
        // Every kind of failure gives this one message, a limit that is no term included.
        EXPECT_EQ(status.fehler, f.ok ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Integralgrenzen fehlerhaft!"});
        if (f.ok) EXPECT_EQ(zustand.integralgrenzen.obereGrenze, std::stod(f.oben));
        // No failing row types -1 as its lower limit, so finding -1 here shows that the old value
        // was kept.
        if (!f.ok) EXPECT_EQ(zustand.integralgrenzen.untereGrenze, -1);
    }
}

TEST(Integraldialog, AbbruchLaesstDieGrenzen) {
    Mitschrift status;
    Programmzustand zustand(status);
    Integraldialog dialog(nullptr, zustand);
    dialog.ZeigeNichtmodal();
    // Only typed, never confirmed: button 2 closes the dialog and the lower limit keeps its
    // default of -1.
    Setze(dialog, 102, "2");
    dialog.Element<QPushButton>(2)->click();
    EXPECT_EQ(dialog.Ergebnis(), Dialogergebnis::Abbruch);
    EXPECT_EQ(zustand.integralgrenzen.untereGrenze, -1);
}

// "zwischen f und g" can only be had with g, and OK keeps it.
TEST(Integraldialog, ZwischenFUndGNurMitG) {
    for (const bool mitG : {false, true}) {
        SCOPED_TRACE(mitG);
        Mitschrift status;
        Programmzustand zustand(status);
        // g has to be in the state before the dialog is built, as the box is checked for being
        // enabled right after opening.
        if (mitG) SetzeG(zustand.funktionsdaten, "x", ParseTerm("x"));
        Integraldialog dialog(nullptr, zustand);
        dialog.ZeigeNichtmodal();
        QCheckBox* kasten = dialog.Element<QCheckBox>(105);
        // Stops the test on a null pointer, since the next lines dereference it.
        ASSERT_TRUE(kasten);
        EXPECT_EQ(kasten->isEnabled(), mitG);
        EXPECT_FALSE(kasten->isChecked());
        // Clicked only when g exists; without g the flag is expected to stay false through OK.
        if (mitG) kasten->click();
        dialog.Element<QPushButton>(1)->click();
        EXPECT_EQ(dialog.Ergebnis(), Dialogergebnis::Ok);
        EXPECT_EQ(zustand.integralgrenzen.zwischenFundG, mitG);
    }
}

} // namespace
} // namespace kurvilo
