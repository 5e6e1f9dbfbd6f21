// The tangent dialog and the conditions dialog on the offscreen platform:
// type the entries, press the buttons, read the result box, the status line
// and the state.
#include "shell/aufgabendlg.h"

#include "term/parser.h"
#include "tests/gemeinsam/hilfen.h"
#include "tests/shell/dialogprobe.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kurvilo {
namespace {

using test::Mitschrift;

// Escape at the first poll, before the engine starts, so that no answer can
// come before the stop.
struct SofortEscape final : Abbruchabfrage {
    int abfragen = 0;
    bool EscapeGedrueckt() override { return ++abfragen == 1; }
};

class Aufgabendialog : public test::Dialogprobe {};

TEST_F(Aufgabendialog, TangenteInDerStatuszeileUndImKasten) {
    zustand.funktionsdaten.termtext = "x^2";
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^2"));
    {
        const auto d = Oeffne<Tangentendialog>(0.0);
        EXPECT_EQ(d->X0Feld().text(), "1") << "the kept x0";
        Ersetze(d->X0Feld(), "x");
        Druecke(*d, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(status.fehler.back(), "x0 ist kein konstanter Term");
        // A constant without a value is named as every number field names it.
        for (const char* ohneWert : {"1/0", "ln(-1)"}) {
            Ersetze(d->X0Feld(), ohneWert);
            Druecke(*d, 1);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(status.fehler.back(), "undefinierte Konstante") << ohneWert;
        }
        Ersetze(d->X0Feld(), "1/3");
        Druecke(*d, 1);
        EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
        const std::string kasten = d->Ausgabe().toPlainText().toStdString();
        EXPECT_NE(kasten.find("Tangente: y=2/3*x-1/9\n"), std::string::npos) << kasten;
        EXPECT_NE(kasten.find("y=2/3*(x-1/3)+1/9\n"), std::string::npos) << kasten;
        EXPECT_NE(kasten.find("y-Achse: (0|-1/9)"), std::string::npos) << kasten;
        EXPECT_NE(kasten.find("Normale: y=-3/2*x+11/18\n"), std::string::npos) << kasten;
        ASSERT_EQ(d->Geraden().size(), 2u) << "the lines for the graph";
        EXPECT_DOUBLE_EQ(d->Geraden()[0].m, 2.0 / 3);
        EXPECT_DOUBLE_EQ(d->Geraden()[1].m, -1.5);
    }
    EXPECT_EQ(status.texte.back(), "Tangente: y=2/3*x-1/9   Normale: y=-3/2*x+11/18   Steigung: 2/3");
    EXPECT_EQ(zustand.aufgaben.tangenteX0, "1/3");
    // The normal alone; an x0 where f´ is undefined keeps the dialog open.
    zustand.aufgaben.normale = 1;
    zustand.aufgaben.tangente = 0;
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("sqrt(x)"));
    const auto d = Oeffne<Tangentendialog>(0.0);
    Ersetze(d->X0Feld(), "0");
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(status.fehler.back(), "Tangente in x0 nicht definiert.");
    Ersetze(d->X0Feld(), "4");
    Druecke(*d, 104);
    // f(4)=2, f´(4)=1/4: the normal y=-4*x+18.
    EXPECT_EQ(status.texte.back(), "Normale: y=-4*x+18   Steigung: 1/4");
    ASSERT_EQ(d->Geraden().size(), 1u);
    EXPECT_DOUBLE_EQ(d->Geraden()[0].b, 18);
}

// A family: the lines at the dialog's a, then the tangent as terms in a; its
// x0 may hold a, which a term without a refuses.
TEST_F(Aufgabendialog, TangenteEinerScharAlsTermInA) {
    zustand.funktionsdaten.termtext = "x^3-a*x^2";
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^3-a*x^2"));
    const auto d = Oeffne<Tangentendialog>(3.0);
    Ersetze(d->X0Feld(), "a/3");
    Druecke(*d, 104);
    // At a = 3 the inflection point x = a/3 is 1: f(1) = -2, f´(1) = -3.
    const std::string kasten = d->Ausgabe().toPlainText().toStdString();
    EXPECT_NE(kasten.find("P(1|-2)\nTangente: y=-3*x+1\n"), std::string::npos) << kasten;
    EXPECT_NE(kasten.find("Als Term in a:\n  Tangente: y=-a^2/3*x+a^3/27\n"), std::string::npos)
        << kasten;
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^3"));
    Druecke(*d, 104);
    EXPECT_EQ(status.fehler.back(), "x0 ist kein konstanter Term");
}

// Escape while the engine works stops it: the lines in decimals and no terms
// in a. OK then keeps the dialog open, a second OK takes the decimals.
TEST_F(Aufgabendialog, EscapeBeendetDieExakteRechnung) {
    SofortEscape escape;
    zustand.funktionsdaten.termtext = "x^3-a*x^2";
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^3-a*x^2"));
    zustand.aufgaben.normale = 0;
    const auto d = Oeffne<Tangentendialog>(3.0);
    d->SetzeAbbruch(&escape);
    Ersetze(d->X0Feld(), "a/3");
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    const std::string kasten = d->Ausgabe().toPlainText().toStdString();
    EXPECT_EQ(kasten.find("Tangente: y=-3*x+1\n"), std::string::npos) << kasten;
    EXPECT_EQ(kasten.find("Als Term in a"), std::string::npos) << kasten;
    EXPECT_NE(kasten.find("Tangente: y\u2248-3*x+1"), std::string::npos) << kasten;
    const int abfragen = escape.abfragen;
    Druecke(*d, 1);
    EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    EXPECT_EQ(escape.abfragen, abfragen) << "the second OK computes nothing";
    ASSERT_EQ(d->Geraden().size(), 1u);
    EXPECT_DOUBLE_EQ(d->Geraden()[0].m, -3);
}

// OK after Rechnen with the same entries keeps what was computed (for a
// family the engine may take seconds); a changed entry is computed again.
TEST_F(Aufgabendialog, OkNachRechnenRechnetNurGeaendertes) {
    zustand.funktionsdaten.termtext = "x^2";
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^2"));
    zustand.aufgaben.tangente = 1;
    zustand.aufgaben.normale = 0;
    const char* tangente = "Tangente: y=2*x-1   Steigung: 2";
    {
        const auto d = Oeffne<Tangentendialog>(0.0);
        Druecke(*d, 104);
        Druecke(*d, 1);
        EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
        EXPECT_EQ(std::count(status.texte.begin(), status.texte.end(), tangente), 1);
    }
    const auto d = Oeffne<Tangentendialog>(0.0);
    Druecke(*d, 104);
    Druecke(*d, 103); // "Normale" as well
    Druecke(*d, 1);
    EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    ASSERT_EQ(d->Geraden().size(), 2u);
    EXPECT_EQ(status.texte.back(), "Tangente: y=2*x-1   Normale: y=-1/2*x+3/2   Steigung: 2");
}

TEST_F(Aufgabendialog, SteckbriefUebernimmtDenTerm) {
    const auto d = Oeffne<Steckbriefdialog>();
    EXPECT_EQ(d->GradFeld().text(), "3");
    // Tab goes from the degree to the conditions and from there to Rechnen.
    const auto naechster = [](QWidget* w) {
        QWidget* n = w->nextInFocusChain();
        while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || w->isAncestorOf(n)))
            n = n->nextInFocusChain();
        return n;
    };
    EXPECT_EQ(naechster(&d->GradFeld()), &d->Bedingungen());
    EXPECT_EQ(naechster(&d->Bedingungen()), d->Element<QPushButton>(104));
    EXPECT_TRUE(d->Bedingungen().tabChangesFocus());
    d->Bedingungen().setPlainText(QString::fromUtf8("H(2|1)\nN(0)\n"));
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible()) << "one condition short";
    EXPECT_EQ(status.fehler.back(), "Die Bedingungen legen die Funktion nicht fest: 1 Bedingung fehlt.");
    EXPECT_EQ(zustand.funktionsdaten.termtext, "sin(x)");
    d->Bedingungen().setPlainText(QString::fromUtf8("H(2|1)\nN(0)\nf\u00b4\u00b4(1)=0"));
    Druecke(*d, 104);
    const std::string kasten = d->Ausgabe().toPlainText().toStdString();
    EXPECT_NE(kasten.find("Gleichungssystem:\n  8*a3+4*a2+2*a1+a0=1\n"), std::string::npos) << kasten;
    EXPECT_NE(kasten.find("Nach der Elimination:\n  a3=-1/4\n  a2=3/4\n  a1=0\n  a0=0\n"), std::string::npos)
        << kasten;
    Druecke(*d, 1);
    EXPECT_EQ(d->Ergebnis(), Dialogergebnis::Ok);
    EXPECT_EQ(zustand.funktionsdaten.termtext, "-1/4*x^3+3/4*x^2");
    ASSERT_TRUE(zustand.funktionsdaten.f);
    EXPECT_TRUE(zustand.AbleitungenVeraltet);
    EXPECT_EQ(zustand.aufgaben.bedingungen, "H(2|1)\nN(0)\nf\xB4\xB4(1)=0");
    // The term list has the new f in front and keeps the one it replaced.
    const std::vector<std::string> liste = zustand.termverlauf.Eintraege();
    ASSERT_GE(liste.size(), 2u);
    EXPECT_EQ(liste[0], "-1/4*x^3+3/4*x^2");
    EXPECT_EQ(liste[1], "sin(x)");
}

// The conditions box has a hint of its own, as the degree field has.
TEST_F(Aufgabendialog, SteckbriefHinweisZuDenBedingungen) {
    const auto d = Oeffne<Steckbriefdialog>();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->GradFeld().setFocus();
    QApplication::processEvents();
    d->Bedingungen().setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(status.texte.empty());
    EXPECT_EQ(status.texte.back(), "Eine Bedingung je Zeile: f(2)=1, f\u00b4(2)=0, N(3), H(2|1), W(0|0), Sy(0|4)");
}

// Tab passes the read-only result box by; the conditions' label leads to
// their box with its mnemonic.
TEST_F(Aufgabendialog, TabstoppsUndKuerzel) {
    zustand.funktionsdaten.f = GeteilterTerm(ParseTerm("x^2"));
    {
        const auto d = Oeffne<Tangentendialog>(0.0);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->X0Feld().setFocus();
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), &d->Ausgabe()) << "Tab " << i + 1;
        }
    }
    const auto d = Oeffne<Steckbriefdialog>();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->GradFeld().setFocus();
    QTest::keyClick(&d->GradFeld(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &d->Bedingungen());
}

// Escape stops the conditions' system too: nothing to take, the dialog stays
// open and solves it the next time.
TEST_F(Aufgabendialog, EscapeBeendetDasGleichungssystem) {
    SofortEscape escape;
    const auto d = Oeffne<Steckbriefdialog>();
    d->SetzeAbbruch(&escape);
    Ersetze(d->GradFeld(), "2");
    d->Bedingungen().setPlainText(QStringLiteral("N(0)\nN(2)\nf(1)=1"));
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(status.fehler.back(), "Das Gleichungssystem: Rechnung abgebrochen.");
    EXPECT_EQ(d->Term(), "");
    Druecke(*d, 104);
    EXPECT_EQ(d->Term(), "-x^2+2*x");
}

// A term the function dialog refuses is not taken: the family's range is checked too.
TEST_F(Aufgabendialog, SteckbriefPrueftWieDerFunktionsdialog) {
    zustand.funktionsdaten.astep = 0;
    const auto d = Oeffne<Steckbriefdialog>();
    Ersetze(d->GradFeld(), "1");
    d->Bedingungen().setPlainText(QString::fromUtf8("N(0)\nf(1)=2"));
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(zustand.funktionsdaten.termtext, "sin(x)");
    EXPECT_FALSE(status.fehler.empty());
    // A condition the session could not read back is refused, however well it solves.
    zustand.funktionsdaten.astep = 1;
    d->Bedingungen().setPlainText(QStringLiteral("N(0)\nf(1)") + QString(300, u' ') + QStringLiteral("=2"));
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(status.fehler.back(), "Bedingung l\u00e4nger als 255 Zeichen");
    EXPECT_EQ(zustand.funktionsdaten.termtext, "sin(x)");
    // So are so many lines that the session would grow past what it reads.
    d->Bedingungen().setPlainText(QStringLiteral("N(0)\n").repeated(2001) + QStringLiteral("f(1)=2"));
    Druecke(*d, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(status.fehler.back(), "Bedingungen zusammen l\u00e4nger als 10000 Zeichen");
    EXPECT_EQ(zustand.aufgaben.bedingungen, "");
}

} // namespace
} // namespace kurvilo
