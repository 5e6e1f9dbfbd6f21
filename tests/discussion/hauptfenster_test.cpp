// The discussion view in the main window: command 202, a new a, the copy commands.
#include "discussion/diskussionsansicht.h"
#include "platform/zwischenablage.h"
#include "shell/aufgabendlg.h"
#include "shell/hauptfenster.h"
#include "tests/gemeinsam/hauptfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kurvilo {
namespace {

// Each test gets its own shown main window and drives it by command numbers. The status texts the
// window writes are recorded in order, so a test can check which step ran, and before which other
// one.
class Hauptfensterdiskussion : public ::testing::Test {
protected:
    Hauptfensterdiskussion() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->Status().SetzeMitschrift([this](const std::string& t) { texte.push_back(t); });
        fenster->resize(640, 480);
        fenster->show();
        Warte();
    }

    // Several rounds, because handling one event can post the next: processEvents returns once
    // nothing is pending and does not wait for later work.
    static void Warte() {
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
    }

    void Funktion(const char* text) { test::SetzeFunktion(*fenster, text); }

    // Null while the window shows another kind of view, so the tests assert it before use. Ask
    // again after each command that opens a view instead of keeping the pointer.
    Diskussionsansicht* Ansicht() const {
        return dynamic_cast<Diskussionsansicht*>(fenster->Ansicht());
    }
    // A line is an optional that stays empty until its part of the report is built. Call this only
    // after the report is there: at() checks the index, but nothing checks that the line has a
    // value.
    const std::string& Zeile(int z) const { return *Ansicht()->Text().Inhalt().zeilen.at(z); }
    bool Frei(int nummer) const { return fenster->Menuepunkt(nummer)->isEnabled(); }
    // The index of the first text equal to this one, or texte.size() if there is none. A missing
    // text therefore counts as later than every recorded one.
    std::size_t Stelle(const std::string& text) const {
        return std::find(texte.begin(), texte.end(), text) - texte.begin();
    }

    std::unique_ptr<Hauptfenster> fenster;
    std::vector<std::string> texte;
};

TEST_F(Hauptfensterdiskussion, Befehl202OeffnetDieDiskussionDerAktuellenFunktion) {
    fenster->Befehl(202, 0);
    Warte();
    ASSERT_TRUE(Ansicht());
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Diskussion);
    EXPECT_FALSE(Frei(301));
    EXPECT_TRUE(Frei(302) && Frei(303) && Frei(304));
    ASSERT_TRUE(Ansicht()->Text().BerichtFertig());
    // The zeros are the multiples of pi inside the open range: 3*pi = 9.425 still fits, 4*pi =
    // 12.566 does not.
    EXPECT_EQ(Zeile(4), " N(-9.425|0) N(-6.283|0) N(-3.142|0) N(0|0) N(3.142|0) N(6.283|0) "
                        "N(9.425|0) ");
    // The derivatives first, then the search.
    EXPECT_LT(Stelle("Berechne Ableitungen"), Stelle("Diskutiere Funktion: x = -10"));
    EXPECT_EQ(texte.back(), "Fertig");
    // The view fills the area between button bar and status line.
    EXPECT_EQ(fenster->Ansicht()->geometry().top(), 40);

    // Another view grays the copy commands again.
    fenster->Befehl(203, 0);
    Warte();
    EXPECT_FALSE(Frei(302) || Frei(303) || Frei(304));
}

TEST_F(Hauptfensterdiskussion, EinAnderesAAusDerLeisteBautDenBerichtNeu) {
    Funktion("a*x^2-1");
    fenster->Befehl(202, 0);
    Warte();
    ASSERT_TRUE(Ansicht());
    EXPECT_EQ(Zeile(0), "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = -2");
    // With a = -2 the parabola opens downwards, so its vertex (0|-1) is a maximum H. A positive a
    // turns the same point into a minimum T.
    EXPECT_EQ(Zeile(9), " H(0|-1) ");

    texte.clear();
    fenster->Leiste().WaehleA(3); // 1.75
    fenster->Befehl(1, 0);
    Warte();
    ASSERT_FALSE(texte.empty());
    // The record was cleared before the change, so this also shows that no derivatives were
    // computed first: a new a only starts a new search.
    EXPECT_EQ(texte.front(), "Diskutiere Funktion");
    EXPECT_EQ(Zeile(0), "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = 1.75");
    // 1.75*x^2 = 1 gives x = 1/sqrt(1.75) = 0.756.
    EXPECT_EQ(Zeile(4), " N(-0.756|0) N(0.756|0) ");
    EXPECT_EQ(Zeile(9), " T(0|-1) ");
}

TEST_F(Hauptfensterdiskussion, EineFrischeAnsichtDerselbenFunktionFolgtDemAFeld) {
    Funktion("a*x^2-1");
    fenster->Befehl(202, 0);
    Warte();
    fenster->Leiste().WaehleA(3); // 1.75
    fenster->Befehl(1, 0);
    Warte();
    // The function is unchanged, so the box keeps 1.75; the new report must too.
    fenster->Befehl(202, 0);
    Warte();
    ASSERT_TRUE(Ansicht());
    EXPECT_EQ(fenster->Leiste().GewaehltesA(), "1.75");
    EXPECT_EQ(Zeile(0), "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = 1.75");
}

TEST_F(Hauptfensterdiskussion, DerHinweisAufEineFehlendeAbleitungUeberdauertDieSuche) {
    // A tower whose second derivative is past the work bound.
    Funktion("x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x");
    fenster->Befehl(202, 0);
    Warte();
    ASSERT_TRUE(Ansicht());
    if (fenster->Zustand().funktionsdaten.f2) GTEST_SKIP() << "f'' within the bound here";
    ASSERT_TRUE(Ansicht()->Text().BerichtFertig());
    // rfind from position 0 can match only at the start, so this tests a prefix. The hint must be
    // the last text, where a search otherwise leaves "Fertig".
    EXPECT_EQ(texte.back().rfind("Ableitung zu umfangreich", 0), 0u) << texte.back();
}

TEST_F(Hauptfensterdiskussion, KopierbefehleLegenDieTermbilderInDieZwischenablage) {
    Funktion("x^3-3*x");
    fenster->Befehl(202, 0);
    Warte();
    ASSERT_TRUE(Ansicht());
    const char* marken[] = {"f(x)= ", "f\xB4(x)= ", "f\xB4\xB4(x)= "};
    // The term's text in the program's syntax, for pasting into another term field.
    const char* texte[] = {"(x^3)-(3*x)", "(3*(x^2))-3", "6*x"};
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        // Commands 302, 303 and 304 copy f, f´ and f´´, in the order of the indices that Bild
        // takes.
        fenster->Befehl(302 + art, 0);
        const std::optional<Aufzeichnung> bild = AusZwischenablage();
        if (!bild) GTEST_SKIP() << "no clipboard on this platform";
        const Formelbild erwartet = *Ansicht()->Bild(art);
        EXPECT_EQ(bild->WindowExt(), erwartet.ausdehnung);
        EXPECT_GT(bild->Hundertstelmm().breite, 0);
        EXPECT_GT(bild->Hundertstelmm().hoehe, 0);
        ASSERT_FALSE(bild->Texte().empty());
        EXPECT_EQ(bild->Texte().front().text, marken[art]);
        // The copy carries the term as plain text beside the picture. Here texte is the local
        // array, which hides the fixture's status texts.
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text().toStdString(), texte[art]);
    }
}

// A chosen W offers its Wendetangente: Enter opens the tangent dialog with W's
// x and "Tangente" checked; its OK draws the lines and adds the section. The
// next view of the same f shows the section again.
TEST_F(Hauptfensterdiskussion, GewaehlterWendepunktOeffnetDieWendetangente) {
    Funktion("x^3-3*x");
    // Both choices are switched off first, so a checked "Tangente" in the dialog can only come
    // from the offer.
    fenster->Zustand().aufgaben.tangente = 0;
    fenster->Zustand().aufgaben.normale = 0;
    fenster->Befehl(202, 0);
    Warte();
    Disktext& text = Ansicht()->Text();
    ASSERT_EQ(text.Punkte().size(), 3u);
    // The entries are H(-1|2), T(1|-2) and W(0|0), so index 2 is W.
    text.Waehle(2);
    std::string x0, status;
    int tangente = -1;
    // Set up before the key is sent, because the modal dialog keeps sendEvent from returning until
    // it closes. The values are read inside, while the dialog exists. A failed ASSERT_TRUE leaves
    // only the lambda; x0 then stays empty and tangente -1, and the checks below fail.
    test::BeiModalemDialog([&] {
        auto* d = dynamic_cast<Tangentendialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        x0 = d->X0Feld().text().toStdString();
        tangente = d->Pruefzustand(102);
        status = fenster->Status().Text();
        d->Element<QAbstractButton>(1)->click();
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&text, &enter);
    EXPECT_EQ(x0, "0");
    EXPECT_EQ(tangente, 1);
    EXPECT_EQ(status, "Wendetangente in W(0|0)");
    const auto& wahl = fenster->Zustand().darstellung.tangentenwahl;
    ASSERT_TRUE(wahl);
    EXPECT_EQ(*wahl, (Tangentenwahl{"0", true, false, 'W'}));
    // f(0) = 0 and f´(0) = -3 give slope -3 and intercept 0.
    EXPECT_EQ(fenster->Zustand().darstellung.geraden, (std::vector<Zusatzgerade>{{false, -3, 0}}));
    EXPECT_EQ(fenster->Zustand().aufgaben.tangenteX0, "0");
    text.WarteAufExakt();
    EXPECT_EQ(text.Tangente().kopf, "Wendetangente bei x0=0");
    ASSERT_GE(text.Tangente().zeilen.size(), 2u);
    EXPECT_EQ(text.Tangente().zeilen[1], "Tangente: y=-3*x");
    // A fresh view of the same f shows it again.
    fenster->Befehl(202, 0);
    Warte();
    // The view is fetched anew, since the reference text belongs to the earlier one.
    Ansicht()->Text().WarteAufExakt();
    EXPECT_EQ(Ansicht()->Text().Tangente().kopf, "Wendetangente bei x0=0");
}

} // namespace
} // namespace kurvilo
