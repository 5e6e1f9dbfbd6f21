// The function dialog, the coordinate dialog and the function overview on the
// offscreen platform: fill the fields as a user would, press the buttons, read
// the status line and the state.
#include "shell/funkhilfedlg.h"
#include "shell/funktiongdlg.h"
#include "shell/funktionsdlg.h"
#include "shell/hauptfenster.h"
#include "shell/koordinatendlg.h"

#include "formula/formelansicht.h"
#include "term/infix.h"
#include "term/parser.h"
#include "term/zeichensatz.h"
#include "tests/gemeinsam/hauptfenster.h"
#include "tests/gemeinsam/hilfen.h"
#include "tests/shell/dialogprobe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace kurvilo {
namespace {

using test::Mitschrift;

// Entries come back in list order from index 0, so a comparison with the result checks order and
// duplicates as well as content.
std::vector<std::string> Liste(const QComboBox& box) {
    std::vector<std::string> e;
    for (int i = 0; i < box.count(); ++i)
        e.push_back(box.itemText(i).toStdString());
    return e;
}

// Compares trees by their text. The text is built anew from the tree and not taken from the input:
// "a*x^2" comes back as "a*(x^2)", while "x^2" alone has no parentheses.
std::string Infix(const Knoten* t) {
    return InfixText(t);
}

// Also the base of the coordinate tests below, which reuse its state, status record and input
// helpers.
class Eingabedialog : public test::Dialogprobe {
protected:
    // Hides the base's template of the same name, which is why calls for other dialogs are written
    // out as Dialogprobe::Oeffne<...>.
    std::unique_ptr<Funktionsdialog> Oeffne() { return Dialogprobe::Oeffne<Funktionsdialog>(); }
    // Adds to the text already in the field and, unlike Ersetze, clears nothing first; a test that
    // wants a fresh term clears the line edit itself. The keys arrive one by one, so the dialog
    // also sees each unfinished term on the way.
    static void Tippe(QComboBox& box, const char* text) {
        QTest::keyClicks(box.lineEdit(), QString::fromUtf8(text));
    }
};

TEST_F(Eingabedialog, VorschauFolgtNurGueltigenTermen) {
    const auto d = Oeffne();
    // Kept as a bare pointer to compare identity: as long as the dialog has no tree of its own,
    // the preview must show the very tree of the state and not an equal copy.
    const Knoten* f = zustand.funktionsdaten.f.get();
    EXPECT_EQ(d->TermFeld().currentText(), "sin(x)");
    EXPECT_EQ(d->Vorschau().Term(), f);
    EXPECT_TRUE(d->Geliehen());

    d->TermFeld().lineEdit()->clear();
    // The emptied field and the prefixes "c", "co" up to "cos(x" must leave the preview alone too;
    // had one of them been accepted, the preview would no longer point to f.
    Tippe(d->TermFeld(), "cos(x");
    EXPECT_EQ(d->Vorschau().Term(), f) << "an incomplete term leaves the preview";
    Tippe(d->TermFeld(), ")");
    EXPECT_FALSE(d->Geliehen());
    EXPECT_EQ(d->Vorschau().Term(), d->Baum());
    EXPECT_EQ(Infix(d->Baum()), "cos(x)");
    EXPECT_EQ(zustand.funktionsdaten.f.get(), f) << "the state changes only with OK";

    Tippe(d->TermFeld(), "+");
    EXPECT_EQ(Infix(d->Vorschau().Term()), "cos(x)");
    // On the way "cos(x)+x" is already a complete term and "cos(x)+x^" is not; what counts is the
    // tree after the last key.
    Tippe(d->TermFeld(), "x^2");
    EXPECT_EQ(Infix(d->Vorschau().Term()), "cos(x)+(x^2)");
    EXPECT_TRUE(status.fehler.empty()) << "typing reports nothing";
}

TEST_F(Eingabedialog, EintragDerListeWirdSofortGezeigt) {
    // Put in front of the history before the dialog opens, yet the list below starts with
    // "sin(x)": the state's current term takes the first place on opening.
    zustand.termverlauf.NachVorne("x^2");
    const auto d = Oeffne();
    ASSERT_EQ(Liste(d->TermFeld()), (std::vector<std::string>{"sin(x)", "x^2"}));
    d->TermFeld().showPopup();
    QAbstractItemView* liste = d->TermFeld().view();
    // The selection starts on entry 0, "sin(x)", so one step down reaches "x^2"; Return takes it
    // and closes the list.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(d->TermFeld().currentText(), "x^2");
    EXPECT_EQ(Infix(d->Vorschau().Term()), "x^2");
}

TEST_F(Eingabedialog, OkOhneAenderungBehaeltFUndMachtAbleitungenVeraltet) {
    // Cleared first, so that a set flag afterwards can only come from OK.
    zustand.AbleitungenVeraltet = false;
    const Knoten* f = zustand.funktionsdaten.f.get();
    const auto d = Oeffne();
    Druecke(*d, 1);
    EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    // The same pointer, not just the same term: with the text untouched, OK leaves the tree in
    // place.
    EXPECT_EQ(zustand.funktionsdaten.f.get(), f);
    EXPECT_TRUE(zustand.AbleitungenVeraltet);
    EXPECT_TRUE(status.fehler.empty());
}

TEST_F(Eingabedialog, OkUebernimmtTermUndBereich) {
    // Holds a share of the old tree, so the check at the end may still read it after OK has put
    // another one in the state.
    const GeteilterTerm alt = zustand.funktionsdaten.f; // as an open view holds it
    {
        // The inner block destroys the dialog before the state is read; the accepted tree must
        // therefore outlive the dialog that parsed it.
        const auto d = Oeffne();
        d->TermFeld().lineEdit()->clear();
        Tippe(d->TermFeld(), "a*x^2");
        // The number fields take constant expressions, so "pi" and "2*pi" are evaluated on OK and
        // the state holds only their values.
        Ersetze(d->Feld(0), "pi");
        Ersetze(d->Feld(1), "2*pi");
        Ersetze(d->Feld(2), "0.5");
        Druecke(*d, 1);
        EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    }
    const Funktionsdaten& fd = zustand.funktionsdaten;
    EXPECT_EQ(fd.termtext, "a*x^2");
    EXPECT_EQ(Infix(fd.f.get()), "a*(x^2)");
    // The literal is rounded to eleven decimals and differs from pi by about 2E-13, well inside
    // the tolerance.
    EXPECT_NEAR(fd.avon, 3.14159265359, 1E-11);
    EXPECT_NEAR(fd.abis, 2 * 3.14159265359, 1E-11);
    EXPECT_DOUBLE_EQ(fd.astep, 0.5);
    EXPECT_EQ(Infix(alt.get()), "sin(x)") << "the replaced tree lives on with its view";

    // Reopened, the fields show numbers, and the new term stands in front.
    const auto d = Oeffne();
    // The value is shown with ten decimals, not the "pi" that was typed; 0.5 below gets no
    // trailing zeros.
    EXPECT_EQ(d->Feld(0).text(), "3.1415926536");
    EXPECT_EQ(d->Feld(2).text(), "0.5");
    EXPECT_EQ(Liste(d->TermFeld()), (std::vector<std::string>{"a*x^2", "sin(x)"}));
}

TEST_F(Eingabedialog, VerlaufOhneDoppelte) {
    // The returned pointer is a temporary that lives to the end of the statement: the dialog is
    // opened, cancelled with button 2 and destroyed before the next line opens another.
    Druecke(*Oeffne(), 2);
    Druecke(*Oeffne(), 2);
    EXPECT_EQ(zustand.termverlauf.Eintraege(), (std::vector<std::string>{"sin(x)"}));
    const auto d = Oeffne();
    EXPECT_EQ(Liste(d->TermFeld()), (std::vector<std::string>{"sin(x)"}));
    EXPECT_EQ(d->TermFeld().currentText(), "sin(x)");
}

TEST_F(Eingabedialog, FehlgeschlagenesOkMeldetEinmalUndAendertNichts) {
    struct Fall {
        const char* name;
        const char* term;
        const char* avon;
        const char* astep;
        const char* meldung;
    };
    // Each case must give exactly one message, so the table also fixes the order of the checks. In
    // "Zahl vor Term" both "1/0" and "x+" are wrong and only the number is reported; the last case
    // has valid numbers, 1 up to 2, and so gets as far as the term. A step of -1 and a step of 0
    // are refused with different messages.
    const Fall faelle[] = {
        {"astep -1", "x", "-2", "-1", "nur positive Zahlen zulässig"},
        {"astep 0", "x", "-2", "0", "´a´step muß größer Null sein"},
        {"avon 3, abis 2", "x", "3", "1", "´a´von muß kleiner als ´a´bis sein"},
        {"leeres Feld", "x", "", "1", "undefinierte Konstante"},
        {"Zahl vor Term", "x+", "1/0", "1", "undefinierte Konstante"},
        {"Term", "x+", "1", "1", "Funktionsterm fehlerhaft"},
    };
    const Funktionsdaten vorher = zustand.funktionsdaten;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The whole list is compared below, so messages of the case before must be gone.
        status.fehler.clear();
        zustand.AbleitungenVeraltet = false;
        const auto d = Oeffne();
        d->TermFeld().lineEdit()->clear();
        Tippe(d->TermFeld(), f.term);
        Ersetze(d->Feld(0), f.avon);
        // The end value is 2 in each case; the start value 3 of the third case is wrong only in
        // relation to it.
        Ersetze(d->Feld(1), "2");
        Ersetze(d->Feld(2), f.astep);
        Druecke(*d, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(status.fehler, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(zustand.AbleitungenVeraltet);
        EXPECT_EQ(zustand.funktionsdaten.termtext, vorher.termtext);
        EXPECT_EQ(zustand.funktionsdaten.f, vorher.f);
        EXPECT_EQ(zustand.funktionsdaten.avon, vorher.avon);
        // The failed OK left the dialog open; cancel closes it before the next case.
        Druecke(*d, 2);
    }
}

// The dialog of g: the same term checks and preview; an empty field removes g.
TEST_F(Eingabedialog, FunktionGSetzenPruefenUndEntfernen) {
    const auto oeffneG = [this] { return Dialogprobe::Oeffne<FunktionGDialog>(); };
    {
        const auto d = oeffneG();
        EXPECT_EQ(d->TermFeld().currentText(), "");
        EXPECT_EQ(d->Vorschau().Term(), nullptr);
        EXPECT_EQ(status.texte.back(), "Eingabe der zweiten Funktion g");
        // "x" alone is valid and reaches the preview; the "+" after it makes the term incomplete.
        // The "2" typed later completes the same text to "x+2".
        Tippe(d->TermFeld(), "x+");
        EXPECT_EQ(Infix(d->Vorschau().Term()), "x") << "the last valid term stays on show";
        Druecke(*d, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(status.fehler, std::vector<std::string>{"Funktionsterm fehlerhaft"});
        EXPECT_FALSE(FunktionG(zustand.funktionsdaten));
        Tippe(d->TermFeld(), "2");
        EXPECT_EQ(Infix(d->Vorschau().Term()), "x+2");
        // The preview names the function it shows.
        const Formelbild bild = d->Vorschau().Bild();
        ASSERT_FALSE(bild.bild.Texte().empty());
        EXPECT_EQ(bild.bild.Texte().front().text, "g(x)= ");
        Druecke(*d, 1);
        EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    }
    const Zusatzfunktion* g = FunktionG(zustand.funktionsdaten);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->termtext, "x+2");
    EXPECT_EQ(Infix(g->baum.get()), "x+2");
    EXPECT_EQ(zustand.funktionsdaten.termtext, "sin(x)") << "f stays";
    // Copied before g is removed: the entry g points to belongs to the state and must not be read
    // after the removal, while the shared tree stays alive through this copy.
    const GeteilterTerm alt = g->baum; // as an open view holds it
    {
        const auto d = oeffneG();
        EXPECT_EQ(d->TermFeld().currentText(), "x+2");
        EXPECT_EQ(d->Vorschau().Term(), alt.get());
        d->TermFeld().lineEdit()->clear();
        // Here an empty field is a valid input meaning no g, so the preview empties as well; in
        // the dialog of f it kept the last valid term.
        EXPECT_EQ(d->Vorschau().Term(), nullptr);
        Druecke(*d, 1);
        EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    }
    EXPECT_FALSE(FunktionG(zustand.funktionsdaten));
    EXPECT_EQ(Infix(alt.get()), "x+2");
}

TEST_F(Eingabedialog, AbbruchLaesstDenZustand) {
    const Funktionsdaten vorher = zustand.funktionsdaten;
    {
        const auto d = Oeffne();
        Tippe(d->TermFeld(), "+1");
        Ersetze(d->Feld(0), "-5");
        // Makes sure the dialog really has a tree of its own, otherwise cancel would have nothing
        // to discard and the test would prove little.
        ASSERT_FALSE(d->Geliehen());
        Druecke(*d, 2);
    } // the dialog's own tree goes with it
    EXPECT_EQ(zustand.funktionsdaten.termtext, vorher.termtext);
    EXPECT_EQ(zustand.funktionsdaten.f, vorher.f);
    EXPECT_EQ(zustand.funktionsdaten.avon, vorher.avon);
}

TEST_F(Eingabedialog, HinweiseBeimFokus) {
    const auto d = Oeffne();
    d->activateWindow();
    // Qt delivers focus events only in the active window; without this wait setFocus would not
    // trigger the hints.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const struct {
        QWidget* feld;
        const char* hinweis;
    } faelle[] = {{&d->Feld(0), "Scharparameter Anfangswert"},
                  {&d->Feld(1), "Scharparameter Endwert"},
                  {&d->Feld(2), "Scharparameter Schrittweite"},
                  {&d->TermFeld(), "Funktionseingabe"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hinweis);
        f.feld->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(status.texte.empty());
        EXPECT_EQ(status.texte.back(), f.hinweis);
    }
}

TEST_F(Eingabedialog, HilfeOeffnetEineUebersichtDieMitDemDialogGeht) {
    const auto d = Oeffne();
    QWidget* hilfe = d->Element(105);
    ASSERT_TRUE(hilfe);
    QTest::mouseClick(hilfe, Qt::LeftButton);
    // A QPointer turns null when its object is deleted, so the check after closing may ask it
    // whether the overview was deleted or merely hidden.
    QPointer<Funktionsuebersichtsdialog> u = d->Uebersicht();
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(u->isModal());
    QTest::mouseClick(hilfe, Qt::LeftButton);
    EXPECT_EQ(d->Uebersicht(), u.data());
    // The overview is a child of the dialog; a count of one shows that the second click made no
    // further window.
    EXPECT_EQ(d->findChildren<Funktionsuebersichtsdialog*>().size(), 1);
    Druecke(*d, 2);
    QApplication::processEvents();
    EXPECT_TRUE(!u || !u->isVisible());

    // Closed by its own OK, it may be opened again.
    const auto d2 = Oeffne();
    d2->Hilfe();
    ASSERT_TRUE(d2->Uebersicht());
    Druecke(*d2->Uebersicht(), 1);
    QApplication::processEvents();
    d2->Hilfe();
    ASSERT_TRUE(d2->Uebersicht());
    EXPECT_TRUE(d2->Uebersicht()->isVisible());
}

// The overview is read while the function dialog has the focus; a window
// manager that keeps the modal dialog on top hid the names under it. So it
// stands beside the dialog, on whichever side the screen has room.
TEST_F(Eingabedialog, UebersichtStehtNebenDemDialog) {
    const QRect frei = eltern.screen()->availableGeometry();
    const struct {
        const char* name;
        int x;       // of the owner's left edge
        bool rechts; // the overview right of the function dialog
    } faelle[] = {{"room on the right", frei.left(), true},
                  {"at the screen's right edge", frei.right() - 300, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        eltern.move(fall.x, frei.top());
        const auto d = Oeffne();
        d->Hilfe();
        QApplication::processEvents();
        Funktionsuebersichtsdialog* u = d->Uebersicht();
        ASSERT_TRUE(u);
        // Frame geometry includes title bar and borders, so the windows may not overlap with their
        // decorations either.
        const QRect dialog = d->frameGeometry();
        const QRect uebersicht = u->frameGeometry();
        EXPECT_FALSE(dialog.intersects(uebersicht));
        EXPECT_TRUE(frei.contains(uebersicht));
        EXPECT_EQ(uebersicht.left() > dialog.left(), fall.rechts);
        d->done(2);
    }
}

TEST(Funktionsuebersicht, NamenUndBedeutungen) {
    // Owner and status are declared before the dialog and are thus destroyed after it.
    QWidget eltern;
    Mitschrift status;
    Funktionsuebersichtsdialog u(eltern, status);
    u.ZeigeNichtmodal();
    ASSERT_EQ(u.Liste().count(), 37);
    EXPECT_EQ(u.Liste().item(0)->text(), "Parameter:");
    EXPECT_EQ(u.Liste().item(36)->text(), "arccoth(x)");
    EXPECT_FALSE(u.Bedeutung().isEnabled());
    const struct {
        const char* name;
        const char* bedeutung;
    } faelle[] = {{"Funktionen:", " "},
                  {"ln(x)", "natürlicher Logaritmus von x"},
                  {"e", "Euler´sche Zahl e=2,71828..."},
                  {"arccosh(x)", "Hyperbelarcuscosinus von x"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The whole text must match; a search for parts would find "e" in many other entries.
        // Headings such as "Funktionen:" are entries too and have a single space as their meaning.
        const auto treffer = u.Liste().findItems(QString::fromUtf8(f.name), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        u.Liste().setCurrentItem(treffer[0]);
        EXPECT_EQ(u.Bedeutung().text(), QString::fromUtf8(f.bedeutung));
    }
    u.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&u));
    ASSERT_FALSE(status.texte.empty());
    EXPECT_EQ(status.texte.back(), "Hilfe zu Funktionen");
}

class Koordinaten_ : public Eingabedialog {
protected:
    std::unique_ptr<Koordinatendialog> OeffneK() { return Dialogprobe::Oeffne<Koordinatendialog>(); }
};

TEST_F(Koordinaten_, FelderAusDemZustandUndZurueck) {
    // The order is left, right, top, bottom, x scale, y scale, with top before bottom; the fields
    // 0 to 5 follow it.
    zustand.koordinaten = {-1.5, 3, 2, -2, 0.5, 0.25};
    const auto d = OeffneK();
    const char* texte[] = {"-1.5", "3", "2", "-2", "0.5", "0.25"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d->Feld(i).text(), texte[i]);
    Ersetze(d->Feld(2), "2*pi");
    Druecke(*d, 1);
    EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    EXPECT_NEAR(zustand.koordinaten.yoben, 2 * 3.14159265359, 1E-11);
    // A field that was not touched goes through text and back without changing its value.
    EXPECT_EQ(zustand.koordinaten.xskal, 0.5);
    EXPECT_TRUE(status.fehler.empty());
}

TEST_F(Koordinaten_, StartwerteErstMitOk) {
    zustand.koordinaten = {0, 1, 1, 0, 0.1, 0.1};
    {
        const auto d = OeffneK();
        // Button 107 only fills the fields; after cancel the state still has its right edge at 1.
        Druecke(*d, 107);
        EXPECT_EQ(d->Feld(0).text(), "-10");
        EXPECT_EQ(d->Feld(4).text(), "2");
        Druecke(*d, 2);
    }
    EXPECT_EQ(zustand.koordinaten.xrechts, 1);
    const auto d = OeffneK();
    d->Startwerte();
    Druecke(*d, 1);
    EXPECT_EQ(zustand.koordinaten.xlinks, -10);
    EXPECT_EQ(zustand.koordinaten.yskal, 2);
}

TEST_F(Koordinaten_, FehlgeschlagenesOkMeldetEinmalUndAendertNichts) {
    struct Fall {
        int feld;
        const char* text;
        const char* meldung;
    };
    // Each case changes one field of the start values. The limit -1000000 itself is outside the
    // open interval; with a scale of 2 it would also give far more than 40 marks, but only the
    // interval is reported, so that check comes first. A scale of -2 fails as a negative number,
    // while 0 fails only at the count of marks.
    const Fall faelle[] = {
        {1, "", "undefinierte Konstante"},
        {5, "-2", "nur positive Zahlen zulässig"},
        {1, "-10.00001", "´x´links und ´x´rechts müssen weiter auseinander liegen"},
        {3, "10", "´y´oben und ´y´unten müssen weiter auseinander liegen"},
        {0, "-1000000", "Koordinaten müssen im Intervall ] -1000000 ; +1000000 [ liegen"},
        {4, "0",
         "´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche entstehen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        status.fehler.clear();
        const auto d = OeffneK();
        Ersetze(d->Feld(f.feld), f.text);
        Druecke(*d, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(status.fehler, std::vector<std::string>{f.meldung});
        EXPECT_EQ(zustand.koordinaten.xlinks, -10);
        EXPECT_EQ(zustand.koordinaten.yunten, -10);
        EXPECT_EQ(zustand.koordinaten.xskal, 2);
        Druecke(*d, 2);
    }
}

TEST_F(Koordinaten_, HinweiseBeimFokus) {
    const auto d = OeffneK();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const char* hinweise[] = {"Startwert der x-Achse",
                              "Endwert der x-Achse",
                              "Startwert der y-Achse",
                              "Endwert der y-Achse",
                              "Abstand der Skalenstriche auf der x-Achse",
                              "Abstand der Skalenstriche auf der y-Achse"};
    // Setting the focus on a widget that already has it raises no event. Going backwards, field 0
    // is reached by a real change even if it had the focus on opening.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(hinweise[i]);
        d->Feld(i).setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(status.texte.empty());
        EXPECT_EQ(status.texte.back(), hinweise[i]);
    }
}

// Menu commands and the bar's buttons open the dialogs modally.
TEST(Befehle, OeffnenDieDialoge) {
    Hauptfenster fenster;
    fenster.show();
    QApplication::processEvents();
    const struct {
        int nummer;
        bool knopf; // through the button bar
        const char* dialog;
    } faelle[] = {{101, false, "FXEINGABEDLG"},
                  {101, true, "FXEINGABEDLG"},
                  {102, false, "KOORDINATENDLG"},
                  {102, true, "KOORDINATENDLG"},
                  {901, false, "FUNKHELPDLG"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dialog);
        QString name;
        bool modal = false;
        // Set up before the command, since a modal dialog keeps control in its own event loop
        // until it is closed. An ASSERT in here leaves only the lambda; name then stays empty and
        // the comparison below fails.
        test::BeiModalemDialog([&] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_TRUE(dlg);
            // Copied out now, because the dialog may no longer exist when the command has
            // returned.
            name = dlg->objectName();
            modal = dlg->isModal();
            // Ends the modal loop; without it the command or click below would not return.
            static_cast<QDialog*>(dlg)->reject();
        });
        if (f.knopf) {
            Knopf* k = fenster.Leiste().KnopfMit(f.nummer);
            ASSERT_TRUE(k);
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(10, 10));
        } else {
            fenster.Befehl(f.nummer, 0);
        }
        EXPECT_EQ(name, f.dialog);
        EXPECT_TRUE(modal);
    }
}

} // namespace
} // namespace kurvilo
