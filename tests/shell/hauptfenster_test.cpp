/*
 * Drives a real main window through commands, menu signals, keys and clicks, and compares what
 * then shows in the status line, the a box, the open view, the clipboard and the help window. A
 * command usually runs from the window's state to a newly built view, which computes the
 * derivatives if they are out of date and reports in the status line; the tests read that path
 * from the recorded texts. Modal dialogs block the calling test, so their checks are handed over
 * before the command that opens them. Window titles and widget texts are compared as UTF-8, status
 * texts as bytes of code page 1252.
 */
#include "shell/hauptfenster.h"

#include "discussion/diskussionsansicht.h"
#include "platform/bildschirm.h"
#include "platform/dialog.h"
#include "platform/hilfe.h"
#include "platform/zwischenablage.h"
#include "shell/bilder.h"
#include "table/tabellenansicht.h"
#include "tests/gemeinsam/hauptfenster.h"
#include "tests/gemeinsam/rueckfragen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QImage>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include "term/parser.h"
#include <gtest/gtest.h>

#include <memory>

namespace kurvilo {
namespace {

// Reads the items from top to bottom as UTF-8, so an acute accent is two bytes here (\xC2\xB4),
// where the status line has the single byte \xB4. An empty box gives an empty vector.
std::vector<std::string> Eintraege(const QComboBox& box) {
    std::vector<std::string> e;
    for (int i = 0; i < box.count(); ++i)
        e.push_back(box.itemText(i).toStdString());
    return e;
}

// Builds a new shown window for each test and records its status texts and beeps. Texts from the
// start are kept, so a test that looks at texte by index clears it first.
class Fenster : public ::testing::Test {
protected:
    Fenster() {
        test::OhneZuletzt();
        fenster = std::make_unique<Hauptfenster>();
        // Closing asks about unsaved changes; the answer here is to drop them.
        fenster->Datei().SetzeRueckfragen(std::make_unique<test::Skriptfragen>(protokoll));
        // The text is stored as it comes, without conversion; expectations on texte and on
        // Status().Text() are therefore written in code page 1252.
        fenster->Status().SetzeMitschrift([this](const std::string& t) { texte.push_back(t); });
        // Counts the beeps, so that a test can require an exact number after setting the counter
        // to 0.
        fenster->Status().SetzePiep([this] { ++piepser; });
        fenster->show();
        // Handles the events that show() leaves waiting, so that the first layout and paint do not
        // fall into the test's own steps.
        QApplication::processEvents();
    }

    void Funktion(const char* text) { test::SetzeFunktion(*fenster, text); }
    // True for a greyed menu entry, the opposite of isEnabled().
    bool Grau(int nummer) const { return !fenster->Menuepunkt(nummer)->isEnabled(); }

    // Declared before fenster and so destroyed after it; the window is handed the Skriptfragen
    // made from it.
    test::Skriptfragen::Protokoll protokoll;
    std::unique_ptr<Hauptfenster> fenster;
    std::vector<std::string> texte;
    int piepser = 0;
};

// Ueber() returns only when its dialog has ended. The callback therefore reads title and status
// while the dialog is open, keeps them in locals and accepts the dialog; the comparisons follow
// afterwards.
TEST_F(Fenster, StartetMitDemInfodialogDannDerTitel) {
    std::string titel, statusImDialog;
    test::BeiModalemDialog([&] {
        QWidget* dlg = QApplication::activeModalWidget();
        // A failed ASSERT in the callback leaves only the lambda, not the test; the empty strings
        // then fail the comparisons below.
        ASSERT_TRUE(dlg);
        titel = dlg->windowTitle().toStdString();
        statusImDialog = fenster->Status().Text();
        static_cast<QDialog*>(dlg)->accept();
    });
    fenster->Ueber();
    // The literal is split because a hex escape takes in every hex digit that follows: in
    // "\x9Cber" the b and the e would belong to the number.
    EXPECT_EQ(titel, "\xC3\x9C"
                     "ber");
    EXPECT_EQ(statusImDialog, "\xDC"
                              "ber Kurvilo");
    // The title returns with the focus, so the window is activated and the events are handled
    // before the status line is read.
    fenster->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(fenster->Status().Text(), "Kurvilo V2.8");
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Kurvilo V2.8");
    EXPECT_EQ(fenster->minimumSize(), QSize(500, 310));

    // Before a view is open there are no values of a to choose from and nothing to copy: the box
    // is empty and disabled, and 301 to 304 are greyed, while input, views and help can be
    // reached.
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    EXPECT_EQ(fenster->Leiste().AListe().count(), 0);
    EXPECT_FALSE(fenster->Leiste().AListe().isEnabled());
    for (int n : {301, 302, 303, 304})
        EXPECT_TRUE(Grau(n)) << n;
    for (int n : {101, 102, 201, 202, 203, 901, 902, 903})
        EXPECT_FALSE(Grau(n)) << n;
    // Derivatives are not computed at the start; the first table opened fills f1 and clears this
    // flag, as TabelleMitDenVorgaben checks.
    EXPECT_TRUE(fenster->Zustand().AbleitungenVeraltet);
    EXPECT_FALSE(fenster->Zustand().funktionsdaten.f1);
}

// Flattens the menu bar into one list: a popup's title, then its entries as text, blank and
// command number from the action's data, with "-" for a separator. A moved, renamed or renumbered
// entry thus fails the comparison. The local texte hides the fixture's.
TEST_F(Fenster, MenueHatDiePunkteDerTabelle) {
    std::vector<std::string> texte;
    for (QAction* popup : fenster->menuBar()->actions()) {
        texte.push_back(popup->text().toStdString());
        for (QAction* punkt : popup->menu()->actions())
            texte.push_back(punkt->isSeparator() ? "-"
                                                 : punkt->text().toStdString() + " " +
                                                       punkt->data().toString().toStdString());
    }
    // The texts include the mnemonic & and, after a tab, the key shown at the right. The entries
    // 1011 to 1014 have no text in this state, so their lines begin with the blank before the
    // number.
    const std::vector<std::string> erwartet = {"&Datei",
                                               "&Neu 1001",
                                               "\xC3\x96&ffnen... 1002",
                                               "&Speichern 1003",
                                               "Speichern &unter... 1004",
                                               "-",
                                               "&Exportieren... 1005",
                                               "&Drucken... 1006",
                                               "Seiten&ansicht... 1007",
                                               "-",
                                               " 1011",
                                               " 1012",
                                               " 1013",
                                               " 1014",
                                               "-",
                                               "&Beenden 1008",
                                               "&Eingabe",
                                               "&Funktion 101",
                                               "&Koordinaten 102",
                                               "&Funktions-",
                                               "&Graph 201",
                                               "&Diskussion 202",
                                               "&Wertetabelle 203",
                                               "-",
                                               "&Zweite Funktion g... 211",
                                               "&Tangente und Normale... 212",
                                               "Funktion aus &Bedingungen... 213",
                                               "&Ansicht",
                                               "Zoom &zur\xC3\xBC"
                                               "ck\tR\xC3\xBC"
                                               "cktaste 501",
                                               "Zoom &vor\tAlt+Rechts 502",
                                               "&Urspr\xC3\xBC"
                                               "nglicher Ausschnitt\tPos1 503",
                                               "-",
                                               "&Farbige Kurven 511",
                                               "&Legende 512",
                                               "&Asymptoten zeigen 513",
                                               "&Exakte Werte 514",
                                               "&Ortskurven zeigen 515",
                                               "&Kopieren",
                                               "&Graph 301",
                                               "-",
                                               "Term &f(x) 302",
                                               "Term f\xC2\xB4(&x) 303",
                                               "&Term f\xC2\xB4\xC2\xB4(x) 304",
                                               "-",
                                               "&Bericht 305",
                                               "&Wertetabelle 306",
                                               "&Hilfe",
                                               "&Inhalt 903",
                                               "&Funktionen 901",
                                               "-",
                                               "&\xC3\x9C"
                                               "ber 902"};
    EXPECT_EQ(texte, erwartet);
}

// g alone with a makes the family: the a box opens, the table's fifth column
// names g, and its heading the a.
TEST_F(Fenster, TabelleMitGUndSeinemScharparameter) {
    SetzeG(fenster->Zustand().funktionsdaten, "a*x", GeteilterTerm(ParseTerm("a*x")));
    fenster->Befehl(203, 0);
    auto* tabelle = dynamic_cast<Tabellenansicht*>(fenster->Ansicht());
    ASSERT_TRUE(tabelle);
    // The default f has no a, as the next test shows with its disabled box; here the a in g is
    // enough to enable it.
    EXPECT_TRUE(fenster->Leiste().AListe().isEnabled());
    EXPECT_EQ(tabelle->Tabelle().Spalten(), 5);
    EXPECT_EQ(tabelle->Label(105).text().toStdString(), "Funktionswert g(x)");
    // The heading names the first value in the box, which for the default range is its lower end,
    // -2.
    EXPECT_EQ(tabelle->Label(100).text().toStdString(), "Funktionswerte [-10, 10]; a= -2");
}

// Follows one table from the first opening, where the derivatives are computed, through its layout
// and paints to a second opening that must not compute them again.
TEST_F(Fenster, TabelleMitDenVorgaben) {
    texte.clear();
    fenster->Befehl(203, 0);
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Berechne Ableitungen");
    EXPECT_EQ(texte[1], "Fertig");
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Tabelle);
    // Without an a in the term the box holds one placeholder entry and is disabled, and the table
    // calculates with a = 0.
    EXPECT_EQ(Eintraege(fenster->Leiste().AListe()), std::vector<std::string>{"kein \xC2\xB4"
                                                                              "a\xC2\xB4"});
    EXPECT_FALSE(fenster->Leiste().AListe().isEnabled());
    auto* tabelle = dynamic_cast<Tabellenansicht*>(fenster->Ansicht());
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->Tabelle().A(), 0);
    EXPECT_EQ(tabelle->Label(100).text().toStdString(), "Funktionswerte [-10, 10]");
    EXPECT_EQ(tabelle->Label(103).text().toStdString(), "1.Ableitung f\xC2\xB4(x)");
    EXPECT_FALSE(fenster->Zustand().AbleitungenVeraltet);
    ASSERT_TRUE(fenster->Zustand().funktionsdaten.f1);

    // Placed below the bar, above the status line.
    const QWidget& client = *fenster->centralWidget();
    EXPECT_EQ(tabelle->geometry(), QRect(0, 40, client.width(), client.height() - 60));
    EXPECT_EQ(fenster->Status().geometry(), QRect(0, client.height() - 20, client.width(), 20));
    // The bar starts one pixel outside the client area and is two wider, so its left, right and
    // top edges are cut off; of its 40 rows, 39 are visible.
    EXPECT_EQ(fenster->Leiste().geometry(), QRect(-1, -1, client.width() + 2, 40));

    // A full paint of the rows gives the title back.
    tabelle->Zeilen().viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(fenster->Status().Text(), "Kurvilo V2.8");
    // A partial one does not (paints still due from the opening are done first).
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // The text is set by hand so that the partial paint has something other than the title to
    // leave standing.
    fenster->Status().ZeigeStatus("Berechne Wertetabelle");
    tabelle->Zeilen().viewport()->repaint(0, 0, 20, 20);
    QApplication::processEvents();
    EXPECT_EQ(fenster->Status().Text(), "Berechne Wertetabelle");

    // Opened again without a new function: the derivatives stay.
    const GeteilterTerm f1 = fenster->Zustand().funktionsdaten.f1;
    texte.clear();
    fenster->Befehl(203, 0);
    EXPECT_EQ(fenster->Zustand().funktionsdaten.f1, f1);
    EXPECT_TRUE(std::find(texte.begin(), texte.end(), "Berechne Ableitungen") == texte.end());
}

// The list runs from avon in steps of astep and stops before abis is passed; abis itself is not
// added. For the defaults -2, -0.75, 0.5 and 1.75 fit, and the next, 3, is beyond 2. The first
// value is in the list even if the step is wider than the range, and it is the one chosen.
TEST_F(Fenster, AListeEinerSchar) {
    struct Fall {
        const char* name;
        double avon, abis, astep;
        std::vector<std::string> eintraege;
    };
    const Fall faelle[] = {
        {"defaults", -2, 2, 1.25, {"-2", "-0.75", "0.5", "1.75"}},
        {"von equals bis", 1, 1, 0.5, {"1"}},
        {"step wider than the range", 0, 1, 5, {"0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Funktion("a*x");
        Funktionsdaten& d = fenster->Zustand().funktionsdaten;
        d.avon = f.avon;
        d.abis = f.abis;
        d.astep = f.astep;
        fenster->OeffneAnsicht(Modus::Tabelle);
        EXPECT_EQ(Eintraege(fenster->Leiste().AListe()), f.eintraege);
        EXPECT_TRUE(fenster->Leiste().AListe().isEnabled());
        EXPECT_EQ(fenster->Leiste().AListe().currentIndex(), 0);
        EXPECT_EQ(fenster->AktuellesA(), f.avon);
    }

    // Choosing another value reaches the open table.
    Funktion("a*x");
    // The last case left the range from 0 to 1 with step 5. Assigning the defaults replaces the
    // whole structure, the term included, so a*x has to be set once more afterwards.
    fenster->Zustand().funktionsdaten = Standardwerte::Werte().funktionsdaten;
    Funktion("a*x");
    fenster->OeffneAnsicht(Modus::Tabelle);
    auto* tabelle = dynamic_cast<Tabellenansicht*>(fenster->Ansicht());
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->Label(100).text().toStdString(), "Funktionswerte [-10, 10]; a= -2");
    fenster->Leiste().WaehleA(3);
    texte.clear();
    // Qt sends activated for a choice made by the user, not for an index set by the program, so
    // the test emits it itself. Index 3 is -2 + 3 * 1.25 = 1.75.
    emit fenster->Leiste().AListe().activated(3);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0], "Berechne Wertetabelle");
    // The pointer from before the choice is still used: a new a is passed to the open table, and
    // no new view is built.
    EXPECT_EQ(tabelle->Tabelle().A(), 1.75);
    EXPECT_EQ(tabelle->Label(100).text().toStdString(), "Funktionswerte [-10, 10]; a= 1.75");
}

// The graph is opened first, then after the discussion, after the table and after another graph,
// so that entries and buttons are seen both coming back and going away.
TEST_F(Fenster, MenueUndWerkzeugeFolgenDemModus) {
    struct Fall {
        Modus modus;
        bool graphFrei, termeFrei, werkzeuge;
    };
    const Fall faelle[] = {
        {Modus::Graph, true, false, true}, {Modus::Diskussion, false, true, false},
        {Modus::Graph, true, false, true}, {Modus::Tabelle, false, false, false},
        {Modus::Graph, true, false, true}, {Modus::Graph, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.modus));
        fenster->OeffneAnsicht(f.modus);
        EXPECT_EQ(fenster->AktuellerModus(), f.modus);
        EXPECT_EQ(!Grau(301), f.graphFrei);
        for (int n : {302, 303, 304})
            EXPECT_EQ(!Grau(n), f.termeFrei) << n;
        // The tool buttons exist only while a graph is open, so KnopfMit gives null in the other
        // modes; 107 is the one pressed when a graph opens.
        EXPECT_EQ(fenster->Leiste().KnopfMit(107) != nullptr, f.werkzeuge);
        if (f.werkzeuge) EXPECT_TRUE(fenster->Leiste().KnopfMit(107)->Gedrueckt());
    }
}

// Emits the menu's own signals in place of mouse movements: hovered puts the entry's hint into the
// status line, aboutToHide brings back the title. The menu is found as the parent of the action.
TEST_F(Fenster, Menuehinweise) {
    for (const auto& [nummer, hinweis] :
         std::vector<std::pair<int, std::string>>{{101, "Funktionseingabe"},
                                                  {203, "Wertetabelle"},
                                                  {211, "Zweite Funktion g eingeben oder entfernen"},
                                                  {212, "Tangente und Normale an f in einer Stelle x0"},
                                                  {213, "Ganzrationale Funktion aus Bedingungen bestimmen (Steckbrief)"},
                                                  {304, "Term 2.Ableitung -> Zwischenablage"},
                                                  {501, "Voriger Ausschnitt des Graphen"},
                                                  {511, "f, f\xB4 und f\xB4\xB4 in Farben, "
                                                        "Scharen abgestuft"},
                                                  {515, "Ortskurven der Hoch-, Tief- und "
                                                        "Wendepunkte der Schar gestrichelt zeichnen"},
                                                  {902, "\xDC"
                                                        "ber Kurvilo"}}) {
        QMenu* menue = qobject_cast<QMenu*>(fenster->Menuepunkt(nummer)->parent());
        ASSERT_TRUE(menue);
        emit menue->hovered(fenster->Menuepunkt(nummer));
        EXPECT_EQ(fenster->Status().Text(), hinweis);
        emit menue->aboutToHide();
        EXPECT_EQ(fenster->Status().Text(), "Kurvilo V2.8");
    }
}

// Watches the term trees through weak pointers, which do not keep them alive: expired() tells
// whether the state or a view still holds one. A shared pointer left in a local here would falsify
// the result.
TEST_F(Fenster, AnsichtBehaeltIhreBaeumeUndSchliessenGibtSieFrei) {
    Funktion("x^2");
    std::weak_ptr<const Knoten> f = fenster->Zustand().funktionsdaten.f;
    fenster->OeffneAnsicht(Modus::Tabelle);
    // Taken only now, because the opening of the view computes the derivatives.
    std::weak_ptr<const Knoten> f1 = fenster->Zustand().funktionsdaten.f1;
    // The function dialog replaces f; the open table still draws the old one.
    Funktion("x^3");
    auto* tabelle = dynamic_cast<Tabellenansicht*>(fenster->Ansicht());
    ASSERT_TRUE(tabelle);
    // The state has moved on to x^3, so the open table alone still holds x^2.
    EXPECT_FALSE(f.expired());
    Tabellenzeile zeile;
    ASSERT_TRUE(tabelle->Tabelle().Zeile(0, {600, 400}, zeile));
    // The first row is at the left edge, x = -10: x^2 gives 100 and its derivative 2x gives -20.
    // Values of x^3 would be -1000 and 300.
    EXPECT_EQ(zeile[1], "100");
    EXPECT_EQ(zeile[2], "-20");
    fenster->OeffneAnsicht(Modus::Tabelle);
    // The new table replaces the old one, and with that the last owner of the old trees is gone.
    EXPECT_TRUE(f.expired());
    EXPECT_TRUE(f1.expired());

    // Despite its name, g watches the new f, x^3, and g2 its second derivative.
    std::weak_ptr<const Knoten> g = fenster->Zustand().funktionsdaten.f;
    std::weak_ptr<const Knoten> g2 = fenster->Zustand().funktionsdaten.f2;
    EXPECT_FALSE(g2.expired());
    // Closing alone does not destroy the window object; the state goes with reset(), and after it
    // nothing may hold the trees.
    fenster->close();
    fenster.reset();
    EXPECT_TRUE(g.expired());
    EXPECT_TRUE(g2.expired());
}

// If a derivative grows beyond the limit, the command still opens the table: the message names
// what was left out, one beep sounds and the column for it stays empty. The first case loses both
// derivatives, the second only f\xB4\xB4.
TEST_F(Fenster, AbleitungUeberDerArbeitsgrenzeWirdGemeldetUndDieTabelleGehtNoch) {
    std::string sinus = "x";
    // Nests 50 sines. By the chain rule the first derivative is one product of 50 cosines, which
    // stays within the limit; the second is a sum over the factors of that product and does not.
    for (int i = 0; i < 50; ++i)
        sinus = "sin(" + sinus + ")";
    struct Fall {
        std::string f;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"((((x+1)^4+1)^4+1)^4+1)^4",
         "Ableitung zu umfangreich: f\xB4 und f\xB4\xB4 nicht berechnet"},
        {sinus, "Ableitung zu umfangreich: f\xB4\xB4 nicht berechnet"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.f);
        Funktion(f.f.c_str());
        // Cleared after the function is set and just before the command, so that index 0 and the
        // count of beeps belong to this case.
        texte.clear();
        piepser = 0;
        fenster->Befehl(203, 0);
        ASSERT_GE(texte.size(), 2u);
        EXPECT_EQ(texte[0], "Berechne Ableitungen");
        EXPECT_EQ(texte[1], f.meldung);
        EXPECT_EQ(piepser, 1);
        auto* tabelle = dynamic_cast<Tabellenansicht*>(fenster->Ansicht());
        ASSERT_TRUE(tabelle);
        Tabellenzeile zeile;
        ASSERT_TRUE(tabelle->Tabelle().Zeile(0, {600, 400}, zeile));
        // f itself must still be computed: at x = -10 the first case gives about 2e244, which a
        // double can hold.
        EXPECT_NE(zeile[1], "");
        // The second derivative is left out in both cases, so this column is checked; the first
        // derivative exists in the second case.
        EXPECT_EQ(zeile[3], "");
        // The full paint's message keeps the note in the status line.
        tabelle->Zeilen().viewport()->repaint();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(fenster->Status().Text(), f.meldung);
    }
    // A function within the bound gives the title back.
    Funktion("x^2");
    // The note of the last case must not outlive a new function whose derivatives can be computed.
    fenster->Befehl(203, 0);
    dynamic_cast<Tabellenansicht*>(fenster->Ansicht())->Zeilen().viewport()->repaint();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(fenster->Status().Text(), "Kurvilo V2.8");
}

// The copied graph measures the view it shows, not the client area with the
// bar and the status line: the SVG's millimetres have the viewBox's shape, and
// the PNG has the view's device pixels (also run at scale 2).
TEST_F(Fenster, KopierterGraphMisstDieAnsicht) {
    // Emptied first, so that the picture read below can only come from the command.
    QGuiApplication::clipboard()->clear();
    fenster->OeffneAnsicht(Modus::Graph);
    ASSERT_TRUE(fenster->Ansicht());
    fenster->Befehl(301, 0);
    const std::optional<Aufzeichnung> bild = AusZwischenablage();
    ASSERT_TRUE(bild);
    const QWidget& ansicht = *fenster->Ansicht();
    const Groesse logisch{ansicht.width(), ansicht.height()};
    EXPECT_EQ(bild->WindowExt(), logisch);
    EXPECT_EQ(bild->Hundertstelmm(), InHundertstelmm(logisch, Bildschirm()));
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    const QString svg = QString::fromUtf8(daten->data(QString::fromLatin1(MimeSvg)));
    // Takes the size in millimetres from the SVG text, to compare its ratio with that of the view
    // in pixels; the tolerance leaves room for the rounding of the written decimals.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(svg);
    ASSERT_TRUE(m.hasMatch()) << svg.left(300).toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(logisch.breite).arg(logisch.hoehe)));
    const double seitenMm = m.captured(1).toDouble() / m.captured(2).toDouble();
    EXPECT_NEAR(seitenMm, double(logisch.breite) / logisch.hoehe, 0.005);
    const double s = ansicht.devicePixelRatioF();
    const QImage png = QImage::fromData(daten->data(QString::fromLatin1(MimePng)), "PNG");
    // The PNG is measured in device pixels, rounded per side: a view 501 wide gives 1002 at scale
    // 2 and 626 at scale 1.25.
    EXPECT_EQ(png.size(), QSize(qRound(logisch.breite * s), qRound(logisch.hoehe * s)));

    // The table has no picture: the clipboard keeps what it holds.
    QGuiApplication::clipboard()->clear();
    fenster->OeffneAnsicht(Modus::Tabelle);
    // Called directly, since entry 301 is greyed while the table is open.
    fenster->KopiereBild(Quelle::Graph);
    EXPECT_FALSE(AusZwischenablage());
}

// A dialog ended by a click leaves the title in the status line once the main
// window has the focus again, as Return and Escape do: the click was no click
// into the main window.
TEST_F(Fenster, MitDerMausGeschlossenerDialogLaesstDenTitel) {
    struct Fall {
        const char* name;
        int befehl;
        int feld;   // clicked first, its hint shows
        int knopf;  // then this button is clicked
        bool hilfe; // "Hilfe" pressed before
    };
    const Fall faelle[] = {
        {"function dialog, a step, OK", 101, 104, 1, false},
        {"function dialog, Hilfe, Abbruch", 101, 102, 2, true},
        {"coordinate dialog, x left, OK", 102, 101, 1, false},
        {"coordinate dialog, x left, Abbruch", 102, 101, 2, false},
    };
    fenster->activateWindow();
    QApplication::processEvents();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string hinweis;
        test::BeiModalemDialog([&] {
            auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            dlg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            // Clicks as the window system delivers them, to the dialog's window.
            const auto klick = [dlg](int nummer) {
                QWidget* w = dlg->Element(nummer);
                // The event goes to the dialog's native window, so the centre of the element is
                // converted to the dialog's coordinates.
                QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, {},
                                  w->mapTo(dlg, w->rect().center()));
            };
            klick(f.feld);
            // Read while the dialog is open; once it has closed, the title has replaced the hint.
            hinweis = fenster->Status().Text();
            if (f.hilfe) {
                klick(105);
                // The help is a window of its own and can take the activation, so the dialog must
                // be active again before its button is clicked.
                dlg->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            }
            klick(f.knopf);
        });
        // The callback has to be set before this call, which comes back only after the dialog has
        // been closed.
        fenster->Befehl(f.befehl, 0);
        // The window manager gives the focus back at once.
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        // Several rounds, so that events which themselves post further ones are handled before the
        // status line is read.
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
        // Shows that the click on the field did change the status line; otherwise the last check
        // would hold without the title ever having been away.
        EXPECT_NE(hinweis, "Kurvilo V2.8");
        EXPECT_EQ(fenster->Status().Text(), "Kurvilo V2.8");
    }
}

// For 203 the second argument decides: with 5 the command counts as coming from a control and
// opens nothing, with 0 it opens the table.
TEST_F(Fenster, BefehlEinesSteuerelementsWirdNichtVerteilt) {
    fenster->Befehl(203, 5);
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    fenster->Befehl(203, 0);
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Tabelle);
}

TEST_F(Fenster, F1OeffnetDieHilfeBeiIhremInhalt) {
    Hilfe& hilfe = fenster->Hilfefenster();
    QWindow* w = fenster->windowHandle();
    ASSERT_TRUE(w);
    // Sent to the native window, so that the key takes the same way as one from the keyboard.
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_TRUE(hilfe.Offen()) << hilfe.Datei().toStdString();
    EXPECT_TRUE(hilfe.Fenster()->document()->toPlainText().startsWith("Kurvilo V2.8"));
    // With the program's icon, wholly on the screen, beside or over the main window.
    EXPECT_FALSE(hilfe.Fenster()->windowIcon().isNull());
    const QRect frei = fenster->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(QRect(hilfe.Fenster()->pos(), hilfe.Fenster()->size())));
    // Widened by one pixel on the left and right, so that windows standing edge to edge count as
    // well: a main window ending at x = 639 and a help window starting at x = 640 share no pixel
    // until then.
    EXPECT_TRUE(hilfe.Fenster()
                    ->frameGeometry()
                    .adjusted(-1, 0, 1, 0)
                    .intersects(fenster->frameGeometry()));
    hilfe.Schliesse();

    // Another key pressed while F1 is held opens it again; after F1 is up, not.
    QTest::keyPress(w, Qt::Key_F1);
    hilfe.Schliesse();
    // The window remembers F1 as held from its press to its release, and another key in between
    // opens the help again. The same key after the release checks that this state has ended.
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_TRUE(hilfe.Offen());
    QTest::keyRelease(w, Qt::Key_F1);
    hilfe.Schliesse();
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_FALSE(hilfe.Offen());

    // Inside a modal dialog F1 does nothing.
    bool offenImDialog = true;
    test::BeiModalemDialog([&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_TRUE(dlg);
        QTest::keyClick(dlg->windowHandle(), Qt::Key_F1);
        offenImDialog = hilfe.Offen();
        static_cast<QDialog*>(dlg)->accept();
    });
    fenster->Ueber();
    // The flag starts as true, so the check also fails if the callback has not run. The help was
    // closed before, so only F1 in the dialog could have opened it.
    EXPECT_FALSE(offenImDialog);

    // Command 903 opens it too, with the window's icon in every size of the
    // desktop's theme, and closing the main window closes it.
    fenster->Befehl(903, 0);
    EXPECT_TRUE(hilfe.Offen());
    for (QWidget* w : {static_cast<QWidget*>(fenster.get()), static_cast<QWidget*>(hilfe.Fenster())}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        for (int s : Symbolgroessen) {
            const QPixmap bild = w->windowIcon().pixmap(QSize(s, s));
            // QIcon scales a pixmap down but not up, so the exact size shows that the icon holds a
            // picture at least this large.
            EXPECT_EQ(bild.size(), QSize(s, s));
            // The frame's rounded corner is (almost) transparent, its edge blue.
            const QImage b = bild.toImage();
            EXPECT_LT(qAlpha(b.pixel(0, 0)), 64) << s;
            EXPECT_GT(qBlue(b.pixel(s / 2, 0)), 100) << s;
        }
    }
    fenster->close();
    EXPECT_FALSE(hilfe.Offen());
}

// Checks the help file itself, without a window: the functions of the table, the links, the list
// of contents and some messages must be found in its text.
TEST(Hilfedatei, NenntJedeFunktionUndBeginntBeiInhalt) {
    QFile datei(DateiNebenProgramm("kurvlo.hlp"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(text.contains("<a name=\"Inhalt\">"));
    for (const Funktionseintrag& e : Funktionstabelle) {
        // The name is passed with its length and put into lower case, so an entry SIN would be
        // looked up as sin(x).
        const QString name = QString::fromLatin1(e.Name.data(), e.Name.size()).toLower() + "(x)";
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
    // Every link inside the file leads to an anchor of it.
    const QRegularExpression verweis("href=\"#([^\"]+)\"");
    for (auto treffer = verweis.globalMatch(text); treffer.hasNext();) {
        const QString ziel = treffer.next().captured(1);
        EXPECT_TRUE(text.contains("name=\"" + ziel + "\"")) << ziel.toStdString();
    }
    // Every section is listed in the contents at the top.
    const QString inhalt = text.left(text.indexOf("<h2>"));
    const QRegularExpression abschnitt("<h2><a name=\"([^\"]+)\">");
    for (auto treffer = abschnitt.globalMatch(text); treffer.hasNext();) {
        const QString name = treffer.next().captured(1);
        EXPECT_TRUE(inhalt.contains("href=\"#" + name + "\"")) << name.toStdString();
    }
    // Messages of the program that the help must quote word for word; read as UTF-8 because of the
    // \xC3\x9F in one of them.
    for (const char* meldung : {"undefinierte Konstante", "Funktionsterm fehlerhaft",
                                "Integralgrenzen fehlerhaft!", "Genauigkeit muß Ganzzahl"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(meldung))) << meldung;
}

} // namespace
} // namespace kurvilo

namespace kurvilo {
namespace {

// The discussion opens with the keys in its report, and with the split
// between formulas and report as the user last left it, also after a restart.
TEST_F(Fenster, DiskussionBehaeltAufteilungUndNimmtDieTasten) {
    fenster->OeffneAnsicht(Modus::Diskussion);
    QApplication::processEvents();
    Diskussionsansicht* d = fenster->Diskussion();
    ASSERT_TRUE(d);
    EXPECT_EQ(fenster->focusWidget(), &d->Text());
    EXPECT_DOUBLE_EQ(d->Berichtsanteil(), 0.5);
    // Handle 1 lies between the first and the second part of the splitter; Qt keeps handle 0
    // hidden.
    QWidget* griff = d->Teiler().handle(1);
    const QPoint p = griff->rect().center();
    // A drag by 60 pixels downwards, sent to the handle as press, move and release. The release
    // carries no buttons, because Qt gives the state after the event. The report lies below the
    // handle, so its share falls under one half.
    for (const auto& [art, q, knoepfe] :
         {std::tuple{QEvent::MouseButtonPress, p, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, p + QPoint(0, 60), Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, p + QPoint(0, 60), Qt::MouseButtons()}}) {
        QMouseEvent e(art, q, griff->mapToGlobal(q), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(griff, &e);
    }
    const double anteil = d->Berichtsanteil();
    EXPECT_LT(anteil, 0.5);
    // Plays the restart. The old window is destroyed by this assignment, and d and griff with it,
    // which is why the share was copied before. The fixture's recorders and answers are not set on
    // the new window.
    fenster = std::make_unique<Hauptfenster>();
    fenster->OeffneAnsicht(Modus::Diskussion);
    // Compared to within a few units in the last place, so the share must be stored without
    // rounding.
    EXPECT_DOUBLE_EQ(fenster->Diskussion()->Berichtsanteil(), anteil);
}

} // namespace
} // namespace kurvilo

namespace kurvilo {
namespace {

// Alt+H opens the help menu; the first Escape closes it and gives the keys
// back to the view, as a second Escape did before.
TEST_F(Fenster, EscapeNachAltHLaesstDieMenueleiste) {
    fenster->OeffneAnsicht(Modus::Graph);
    fenster->activateWindow();
    QApplication::processEvents();
    QWidget* graph = fenster->Ansicht();
    // The graph must have the focus beforehand, otherwise its return after Escape would prove
    // nothing.
    ASSERT_TRUE(graph->hasFocus());
    QTest::keyClick(fenster.get(), Qt::Key_H, Qt::AltModifier);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::focusWidget(), graph);
    // An action still active would mean that the menu bar keeps the keyboard although its popup is
    // closed.
    EXPECT_EQ(fenster->menuBar()->activeAction(), nullptr);
}

} // namespace
} // namespace kurvilo
