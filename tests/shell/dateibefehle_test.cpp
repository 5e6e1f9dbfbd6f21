// The "Datei" menu: sessions saved and opened again, the questions about
// unsaved changes, bad files, export, printing and the text copies.
#include "shell/dateibefehle.h"
#include "shell/druck.h"
#include "shell/hauptfenster.h"

#include "discussion/diskussionsansicht.h"
#include "plot/graphansicht.h"
#include "table/tabellenansicht.h"
#include "term/zeichensatz.h"
#include "tests/gemeinsam/hauptfenster.h"
#include "tests/gemeinsam/hilfen.h"
#include "tests/gemeinsam/rueckfragen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace kurvilo {
namespace {

using Entscheidung = Rueckfragen::Entscheidung;

// Fixture for one running program whose questions are answered by script. A test puts its answers
// into fragen, runs a command, then reads what was asked and reported from protokoll. Folder and
// protokoll outlive a restart inside the test, so messages pile up until a test clears them.
class Dateimenue : public ::testing::Test {
protected:
    Dateimenue() {
        // Called here and not in Starte(), so what one run remembers for the next survives a
        // restart within a test.
        test::OhneZuletzt();
        Starte();
    }

    // A fresh program, as after a restart.
    void Starte() {
        // The old window must be gone before the new one is built. Assigning alone would construct
        // the second while the first still lives.
        fenster.reset();
        fenster = std::make_unique<Hauptfenster>();
        auto f = std::make_unique<test::Skriptfragen>(protokoll);
        // The window takes ownership of the questions below, so this pointer only borrows them. It
        // changes with each Starte(), which is why answers have to be set after a restart, not
        // before it.
        fragen = f.get();
        fragen->druckdatei = Pfad("druck.pdf");
        fenster->Datei().SetzeRueckfragen(std::move(f));
        fenster->Status().SetzePiep([] {});
        fenster->resize(640, 480);
        fenster->show();
        // Lets the show and resize events arrive before a test touches the window.
        QApplication::processEvents();
    }

    QString Pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

    // Waits until the open view has drawn everything.
    void Warte() {
        QElapsedTimer uhr;
        uhr.start();
        // The events are handled at least once, also when no graph is open. After five seconds the
        // wait gives up silently, so a graph that never finishes shows up as a failed comparison
        // and not as a hanging test.
        do
            QApplication::processEvents();
        while (fenster->Graph() && fenster->Graph()->Veraltet() && uhr.elapsed() < 5000);
    }

    // A family with its own window, options and bounds, a chosen in the box.
    void Arbeit(Modus modus) {
        test::SetzeFunktion(*fenster, "a*x^2-1");
        Programmzustand& z = fenster->Zustand();
        // The range gives the a values -1, -0.5, 0, 0.5 and 1, so index 3 in the a box is -1 + 3 *
        // 0.5 = 0.5.
        z.funktionsdaten.avon = -1;
        z.funktionsdaten.abis = 1;
        z.funktionsdaten.astep = 0.5;
        z.koordinaten = {-3, 4, 5, -2, 1, 1};
        z.optionen = {1, 1, 0, 3};
        z.integralgrenzen = {-2, 3};
        z.darstellung = {true, true, false};
        z.termverlauf.NachVorne("sin(x)");
        z.termverlauf.NachVorne("a*x^2-1");
        fenster->OeffneAnsicht(modus);
        fenster->Leiste().WaehleA(3); // a = 0.5, as the user picks it
        fenster->Befehl(1, 0);
        Warte();
    }

    QImage Bild() {
        // Without the wait the picture could catch a half-drawn graph, and two grabs of the same
        // session would differ.
        Warte();
        return fenster->Ansicht()->grab().toImage();
    }

    // The session in its file form. Tests compare these texts to show that the state as a whole is
    // equal or untouched.
    std::string Sitzungstext() const { return SchreibeSitzung(fenster->Datei().AktuelleSitzung()); }

    // A file that cannot be opened gives the same empty array as an empty file, so callers check
    // for existence or content themselves.
    QByteArray Lies(const QString& pfad) const {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }

    // Members are destroyed from the last to the first: the window goes before the protocol its
    // questions write to and before the folder that holds its files.
    QTemporaryDir ordner;
    test::Skriptfragen::Protokoll protokoll;
    test::Skriptfragen* fragen = nullptr;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Dateimenue, GespeichertNeuGestartetGeoeffnetGibtDieselbenBilder) {
    for (Modus modus : {Modus::Graph, Modus::Diskussion, Modus::Tabelle}) {
        SCOPED_TRACE(static_cast<int>(modus));
        // A new program for each view has no file yet, so Speichern() below has to ask for a name
        // in every pass and overwrites the file of the pass before.
        Starte();
        Arbeit(modus);
        const QImage vorher = Bild();
        const std::string text = Sitzungstext();
        // The name is given without an ending; the check after saving expects .kurv to be added.
        fragen->dateien = {Pfad("arbeit")};
        ASSERT_TRUE(fenster->Datei().Speichern());
        EXPECT_EQ(fenster->Datei().Datei(), Pfad("arbeit.kurv"));

        // The restart drops all state in memory, so whatever matches afterwards came from the
        // file.
        Starte();
        ASSERT_TRUE(fenster->Datei().Lade(Pfad("arbeit.kurv")));
        EXPECT_EQ(fenster->AktuellerModus(), modus);
        EXPECT_EQ(fenster->Leiste().AListe().currentIndex(), 3);
        EXPECT_EQ(Sitzungstext(), text);
        const QImage nachher = Bild();
        EXPECT_EQ(nachher, vorher);
        // Both pictures are kept when they differ, numbered by view, since the failed comparison
        // alone does not show where.
        if (nachher != vorher) {
            vorher.save(QString("/tmp/datei-vorher-%1.png").arg(int(modus)));
            nachher.save(QString("/tmp/datei-nachher-%1.png").arg(int(modus)));
        }
        EXPECT_FALSE(fenster->Datei().Geaendert());
    }
    EXPECT_TRUE(protokoll.meldungen.empty());
}

// Saved without a view, the chosen a stays in the file and is where the a box
// starts when a view opens; a new function forgets it.
TEST_F(Dateimenue, SitzungOhneAnsichtBehaeltIhrA) {
    Arbeit(Modus::Graph);
    // Only the view is taken out of the session, which leaves the a chosen in the graph as the one
    // trace of it.
    Sitzung s = fenster->Datei().AktuelleSitzung();
    s.ansicht = Modus::Keine;
    const std::string text = SchreibeSitzung(s);
    // The line breaks on both sides make this match the whole line, not the end of a longer key
    // such as one that itself ends in a.
    ASSERT_NE(text.find("\na=0.5\n"), std::string::npos);
    {
        // The block closes the file, and so flushes it, before the program reads it.
        QFile d(Pfad("ohne.kurv"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(text.data(), static_cast<qint64>(text.size()));
    }
    Starte();
    ASSERT_TRUE(fenster->Datei().Lade(Pfad("ohne.kurv")));
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);
    EXPECT_EQ(Sitzungstext(), text);
    // With the file deleted, the text read back below can only come from Speichern(). No name is
    // scripted, so the path must be the one remembered from loading.
    ASSERT_TRUE(QFile::remove(Pfad("ohne.kurv")));
    ASSERT_TRUE(fenster->Datei().Speichern());
    EXPECT_EQ(Lies(Pfad("ohne.kurv")).toStdString(), text);

    Starte();
    ASSERT_TRUE(fenster->Datei().Lade(Pfad("ohne.kurv")));
    fenster->OeffneAnsicht(Modus::Tabelle);
    EXPECT_EQ(fenster->Leiste().AListe().currentIndex(), 3);

    // The file is loaded again because the window before already has a view open, which would take
    // over the choice of a.
    Starte();
    ASSERT_TRUE(fenster->Datei().Lade(Pfad("ohne.kurv")));
    // The new term still contains a, so the value is dropped because the function changed and not
    // because a is no longer used. The box then starts at index 0.
    test::SetzeFunktion(*fenster, "a*x^3");
    EXPECT_EQ(Sitzungstext().find("\na="), std::string::npos);
    fenster->OeffneAnsicht(Modus::Tabelle);
    EXPECT_EQ(fenster->Leiste().AListe().currentIndex(), 0);
}

TEST_F(Dateimenue, UngespeichertesFragtVorNeuUndBeenden) {
    // Nothing changed, only looked at: no question.
    fenster->OeffneAnsicht(Modus::Graph);
    fenster->Befehl(1001, 0);
    EXPECT_TRUE(protokoll.fragen.empty());
    EXPECT_EQ(fenster->AktuellerModus(), Modus::Keine);

    // One answer to the question about unsaved changes and what has to follow from it, for the
    // session and for the file.
    struct Fall {
        const char* name;
        Entscheidung antwort;
        bool bleibt; // the changed session stays
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"abbrechen", Entscheidung::Abbrechen, true, false},
        {"verwerfen", Entscheidung::Verwerfen, false, false},
        {"speichern", Entscheidung::Speichern, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        protokoll.fragen.clear();
        // Removed before each case, so that the file's existence tells about this case alone.
        QFile::remove(Pfad("neu.kurv"));
        test::SetzeFunktion(*fenster, "x^3");
        fenster->OeffneAnsicht(Modus::Tabelle);
        fragen->entscheidungen = {f.antwort};
        // A file name is offered in every case; only the answer to save may lead to a file of that
        // name.
        fragen->dateien = {Pfad("neu.kurv")};
        fenster->Befehl(1001, 0);
        EXPECT_EQ(protokoll.fragen.front(), "ungespeichert");
        // Cancelling keeps the changed term, while the other two answers both lead to the start
        // term sin(x).
        EXPECT_EQ(fenster->Zustand().funktionsdaten.termtext, f.bleibt ? "x^3" : "sin(x)");
        EXPECT_EQ(fenster->AktuellerModus(), f.bleibt ? Modus::Tabelle : Modus::Keine);
        EXPECT_EQ(QFile::exists(Pfad("neu.kurv")), f.gespeichert);
        if (!f.bleibt) {
            // As at start: no view, the a box empty and disabled, copies grayed.
            EXPECT_EQ(fenster->Leiste().AListe().count(), 0);
            EXPECT_FALSE(fenster->Leiste().AListe().isEnabled());
            EXPECT_TRUE(fenster->Zustand().AbleitungenVeraltet);
            EXPECT_TRUE(fenster->Zustand().termverlauf.Eintraege().empty());
            for (int n : {301, 302, 305, 306, 1005, 1006, 1007})
                EXPECT_FALSE(fenster->Menuepunkt(n)->isEnabled()) << n;
        }
        // The cancelled case leaves x^3 and the table open, so the session is reset before the
        // next one.
        fenster->Datei().Neu();
    }

    // Closing: cancelled, the window stays; dropped, it closes.
    test::SetzeFunktion(*fenster, "x^4");
    // The answers are used in order, one for each of the two attempts to quit below.
    fragen->entscheidungen = {Entscheidung::Abbrechen, Entscheidung::Verwerfen};
    fenster->Befehl(1008, 0);
    EXPECT_TRUE(fenster->isVisible());
    fenster->Befehl(1008, 0);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(Dateimenue, SchlechteDateiAendertNichts) {
    Arbeit(Modus::Graph);
    // Taken as text before the first bad file, this is the measure for all cases: a load that
    // fails halfway must not leave part of its values behind.
    const std::string vorher = Sitzungstext();
    struct Fall {
        const char* name;
        QByteArray inhalt; // empty: no file at all
        const char* grund;
    };
    // The binary case passes its length because the data begin with a zero byte. Read as a plain
    // string they would be empty, and the case would turn into the one without a file.
    const Fall faelle[] = {
        {"keine Sitzung", "Hallo\n", "keine Kurvilo-Sitzung"},
        {"spaetere Version", "Kurvilo-Sitzung 3\n", "Version 3"},
        {"Term", "Kurvilo-Sitzung 1\nterm=sin(\n", "Funktionsterm fehlerhaft"},
        {"Wert", "Kurvilo-Sitzung 1\nxskal=0.01\n", "Skalenstriche"},
        {"Binaerdaten", QByteArray("\x00\x01\xFF\xFE", 4), "UTF-8"},
        {"fehlt", {}, "gibt es nicht"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        protokoll.meldungen.clear();
        const QString pfad = Pfad("schlecht.kurv");
        // Removes the content of the case before, which matters above all for the last one, where
        // the file has to be absent.
        QFile::remove(pfad);
        if (!f.inhalt.isEmpty()) {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.inhalt);
        }
        fragen->dateien = {pfad};
        fenster->Befehl(1002, 0);
        // Exactly one message per failure; the assertion also guards the index used in the next
        // lines.
        ASSERT_EQ(protokoll.meldungen.size(), 1u);
        EXPECT_NE(protokoll.meldungen[0].find("kann nicht geöffnet werden"), std::string::npos);
        EXPECT_NE(protokoll.meldungen[0].find(f.grund), std::string::npos)
            << protokoll.meldungen[0];
        EXPECT_EQ(Sitzungstext(), vorher);
        EXPECT_EQ(fenster->AktuellerModus(), Modus::Graph);
        // The session was never saved, so it has no file name, and a failed opening must not give
        // it the bad file's.
        EXPECT_TRUE(fenster->Datei().Datei().isEmpty());
    }
}

TEST_F(Dateimenue, FehlgeschlagenesSpeichernLaesstDieAlteDatei) {
    fragen->dateien = {Pfad("alt.kurv")};
    ASSERT_TRUE(fenster->Datei().SpeichernUnter());
    // The bytes of the good save, compared at the end to show that neither failure touched them.
    const QByteArray alt = Lies(Pfad("alt.kurv"));
    // Makes the session differ from its file, so that it still has to count as changed after both
    // failed saves.
    test::SetzeFunktion(*fenster, "x^5");
    // A directory where the file should be: nothing is written, the old file stays.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("besetzt.kurv"));
    // One answer for each call below: first a name taken by a folder, then a name inside a folder
    // that does not exist.
    fragen->dateien = {Pfad("besetzt.kurv"), Pfad("fehlt/neu.kurv")};
    EXPECT_FALSE(fenster->Datei().SpeichernUnter());
    EXPECT_FALSE(fenster->Datei().SpeichernUnter());
    ASSERT_EQ(protokoll.meldungen.size(), 2u);
    EXPECT_NE(protokoll.meldungen[1].find("nicht gespeichert"), std::string::npos);
    // Each names its cause, in the words of every writer.
    EXPECT_NE(protokoll.meldungen[0].find("kann nicht geschrieben werden: ist ein Ordner"),
              std::string::npos)
        << protokoll.meldungen[0];
    EXPECT_NE(protokoll.meldungen[1].find("kann nicht geschrieben werden: den Ordner gibt es nicht"),
              std::string::npos)
        << protokoll.meldungen[1];
    // The session stays tied to its last good file, so a name that could not be written is not
    // adopted.
    EXPECT_EQ(fenster->Datei().Datei(), Pfad("alt.kurv"));
    EXPECT_EQ(Lies(Pfad("alt.kurv")), alt);
    EXPECT_TRUE(fenster->Datei().Geaendert());
}

TEST_F(Dateimenue, ZuletztBenutzteSitzungenUeberDenNeustartHinaus) {
    // Five sessions for a list of four: the newest comes first and eins.kurv drops out at the end.
    for (const char* name : {"eins.kurv", "zwei.kurv", "drei.kurv", "vier.kurv", "fuenf.kurv"}) {
        fragen->dateien = {Pfad(name)};
        ASSERT_TRUE(fenster->Datei().SpeichernUnter());
    }
    Starte();
    const std::vector<std::string> erwartet = {"&1 fuenf.kurv", "&2 vier.kurv", "&3 drei.kurv",
                                               "&4 zwei.kurv"};
    for (int i = 0; i < 4; ++i) {
        // The entries have the command numbers 1011 to 1014 from the top, the same numbers that
        // open them.
        QAction* punkt = fenster->Menuepunkt(1011 + i);
        EXPECT_TRUE(punkt->isVisible());
        EXPECT_EQ(punkt->text().toStdString(), erwartet[static_cast<std::size_t>(i)]);
    }
    // The hint is the path; one click opens it.
    emit qobject_cast<QMenu*>(fenster->Menuepunkt(1012)->parent())
        ->hovered(fenster->Menuepunkt(1012));
    // The status line holds its text in code page 1252, so it is converted before it is compared
    // with the UTF-8 path.
    EXPECT_EQ(Cp1252NachUtf8(fenster->Status().Text()), Pfad("vier.kurv").toStdString());
    fenster->Befehl(1012, 0);
    EXPECT_EQ(fenster->Datei().Datei(), Pfad("vier.kurv"));
    // Opening an entry moves it to the front without a second copy. The list is now vier, fuenf,
    // drei, zwei, which makes 1013 below the entry for drei.kurv.
    EXPECT_EQ(fenster->Menuepunkt(1011)->text().toStdString(), "&1 vier.kurv");
    // A file that is gone leaves the list after its message.
    QFile::remove(Pfad("drei.kurv"));
    fenster->Befehl(1013, 0);
    EXPECT_EQ(protokoll.meldungen.size(), 1u);
    // Three names are left, vier, fuenf and zwei, so the fourth entry has nothing to show.
    EXPECT_FALSE(fenster->Menuepunkt(1014)->isVisible());
}

TEST_F(Dateimenue, NeueMenuepunkteGrauNachAnsichtUndMitHinweis) {
    struct Fall {
        Modus modus;
        // Commands enabled and commands grayed while the view is open. A number in neither list is
        // not checked for that view.
        std::vector<int> an, aus;
    };
    const Fall faelle[] = {
        {Modus::Graph, {301, 1005, 1006, 1007}, {302, 305, 306}},
        {Modus::Diskussion, {302, 303, 304, 305, 1005}, {301, 306}},
        {Modus::Tabelle, {306, 1005, 1006, 1007}, {301, 302, 305}},
    };
    for (int n : {301, 305, 306, 1005, 1006, 1007})
        EXPECT_FALSE(fenster->Menuepunkt(n)->isEnabled()) << n;
    for (const Fall& f : faelle) {
        fenster->OeffneAnsicht(f.modus);
        for (int n : f.an)
            EXPECT_TRUE(fenster->Menuepunkt(n)->isEnabled()) << n;
        for (int n : f.aus)
            EXPECT_FALSE(fenster->Menuepunkt(n)->isEnabled()) << n;
    }
    const std::pair<int, const char*> hinweise[] = {
        {1001, "Neue Sitzung mit den Startwerten"},  {1002, "Sitzung aus einer Datei laden"},
        {1003, "Sitzung in ihre Datei speichern"},   {1004, "Sitzung in eine neue Datei speichern"},
        {1005, "Ansicht in eine Datei exportieren"}, {1006, "Ansicht drucken"},
        {1007, "Druckbild der Ansicht zeigen"},      {1008, "Kurvilo beenden"},
        {305, "Bericht -> Zwischenablage"},          {306, "Wertetabelle -> Zwischenablage"},
    };
    for (const auto& [n, hinweis] : hinweise) {
        QAction* punkt = fenster->Menuepunkt(n);
        // The signal is sent by hand in place of a mouse. The action's parent has to be its menu,
        // since the cast gives null for anything else.
        emit qobject_cast<QMenu*>(punkt->parent())->hovered(punkt);
        EXPECT_EQ(fenster->Status().Text(), hinweis);
    }
    EXPECT_EQ(fenster->Menuepunkt(1001)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(fenster->Menuepunkt(1006)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(Dateimenue, ExportJederArtLiestSichZurueck) {
    test::SetzeFunktion(*fenster, "x^2-1");
    struct Fall {
        const char* name;
        Modus modus;
        // Index into the filters the export dialog offers for the view. The discussion has three
        // forms for each picture in the order SVG, PNG, PDF: 4 = 3 * 1 + 1 is the PNG of picture
        // 1, and 6 = 3 * 2 the SVG of picture 2.
        int filter;
        // Gets the bytes of the exported file, and the window for cases whose expected size
        // depends on the open view.
        std::function<void(const QByteArray&, Hauptfenster&)> pruefe;
    };
    const Fall faelle[] = {
        {"Graph SVG", Modus::Graph, 0,
         [](const QByteArray& d, Hauptfenster&) { EXPECT_TRUE(QSvgRenderer(d).isValid()); }},
        {"Graph PNG", Modus::Graph, 1,
         [](const QByteArray& d, Hauptfenster& f) {
             // The view's device pixels; the vector forms keep its logical size.
             const QImage bild = QImage::fromData(d, "PNG");
             const Groesse g =
                 f.Geraetepixel({f.Graph()->Rechnung().Breite(), f.Graph()->Rechnung().Hoehe()});
             EXPECT_EQ(bild.size(), QSize(g.breite, g.hoehe));
         }},
        {"Graph PDF", Modus::Graph, 2,
         [](const QByteArray& d, Hauptfenster&) { EXPECT_TRUE(d.startsWith("%PDF-")); }},
        {"f´ PNG", Modus::Diskussion, 4,
         [](const QByteArray& d, Hauptfenster& f) {
             const Groesse a = f.Geraetepixel(f.Diskussion()->Bild(1)->ausdehnung);
             EXPECT_EQ(QImage::fromData(d, "PNG").size(), QSize(a.breite, a.hoehe));
         }},
        {"f´´ SVG", Modus::Diskussion, 6,
         [](const QByteArray& d, Hauptfenster&) { EXPECT_TRUE(QSvgRenderer(d).isValid()); }},
        {"Bericht Text", Modus::Diskussion, 9,
         [](const QByteArray& d, Hauptfenster&) {
             const QStringList z = QString::fromUtf8(d).split('\n');
             // The 50 lines of the whole discussion, then the exact section
             // (once the engine is done) and the way to it, each ended.
             ASSERT_GT(z.size(), 60);
             EXPECT_TRUE(z[0].startsWith("Funktionsdiskussion von f(x)"));
             EXPECT_EQ(z[7], QString::fromUtf8("Extrema | f´(x)=0 , f´´(x)<>0"));
             EXPECT_EQ(z[44], QString::fromUtf8(" fallend(-10;0) steigend(0;10) "));
             EXPECT_EQ(z[51], QString::fromUtf8("Exakte Werte"));
             EXPECT_TRUE(z[53].startsWith("Nullstellen:")) << z[53].toStdString();
             EXPECT_EQ(z[60], QString::fromUtf8("Rechenweg"));
         }},
        {"Bericht CSV", Modus::Diskussion, 10,
         [](const QByteArray& d, Hauptfenster&) {
             // UTF-8 with its mark, every section, the umlauts whole.
             ASSERT_TRUE(d.startsWith("\xEF\xBB\xBF"));
             // The three bytes of the mark are cut off before decoding. Skipping empty parts drops
             // the one after the last line break, and blank lines with it, so the indices below
             // count filled lines only.
             const QStringList z = QString::fromUtf8(d.mid(3)).split('\n', Qt::SkipEmptyParts);
             ASSERT_GE(z.size(), 5);
             EXPECT_EQ(z[1], "Abschnitt;Art;x;y;bis");
             EXPECT_EQ(z[2], "Nullstellen;Nullstelle;-1;0;");
             EXPECT_EQ(z[4], "Extrema;Tiefpunkt;0;-1;");
             EXPECT_TRUE(z.contains(QString::fromUtf8("Krümmung;links;-10;;10")));
         }},
        {"Tabelle Text", Modus::Tabelle, 0,
         [](const QByteArray& d, Hauptfenster&) {
             const QStringList z = QString::fromUtf8(d).split('\n');
             EXPECT_EQ(z[0], "Funktionswerte [-10, 10]");
             EXPECT_EQ(z[1],
                       QString::fromUtf8(
                           "x-Wert\tFunktionswert f(x)\t1.Ableitung f´(x)\t2.Ableitung f´´(x)"));
             // At x = -10 the function x^2-1 gives 99, its first derivative 2x gives -20 and the
             // second is 2.
             EXPECT_EQ(z[2], "-10\t99\t-20\t2");
         }},
        {"Tabelle CSV", Modus::Tabelle, 1,
         [](const QByteArray& d, Hauptfenster&) {
             ASSERT_TRUE(d.startsWith("\xEF\xBB\xBF"));
             const QStringList z = QString::fromUtf8(d.mid(3)).split('\n', Qt::SkipEmptyParts);
             ASSERT_EQ(z.size(), 103); // the heading, the heads and 101 rows
             EXPECT_EQ(z[0], "Funktionswerte [-10, 10]");
             EXPECT_EQ(z[2], "-10;99;-20;2");
             EXPECT_EQ(z[52], "0;-1;0;2");
             EXPECT_EQ(z[102], "10;99;20;2");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster->OeffneAnsicht(f.modus);
        Warte();
        // The path has no ending, so the program must add the one that belongs to the chosen
        // filter.
        const QString pfad = Pfad("export");
        fragen->dateien = {pfad};
        fragen->filterwahl = {f.filter};
        fenster->Befehl(1005, 0);
        // Takes the ending out of the filter text that the dialog was offered: a text such as
        // "Bild (*.svg)" leaves ".svg)" after the split, and the last character is cut off.
        const QString endung = protokoll.filter.at(f.filter).section("(*", 1).chopped(1);
        const QByteArray d = Lies(pfad + endung);
        // Stops here when no file was written, before the check of the case indexes into its
        // lines.
        ASSERT_FALSE(d.isEmpty()) << endung.toStdString();
        f.pruefe(d, *fenster);
        QFile::remove(pfad + endung);
    }
    // The ending typed chooses among the forms of the same picture.
    fenster->OeffneAnsicht(Modus::Graph);
    Warte();
    // Filter 0 stands for SVG, yet the typed ending wins. Its capitals count as the same form and
    // stay in the file name.
    fragen->dateien = {Pfad("graph.PDF")};
    fragen->filterwahl = {0};
    fenster->Befehl(1005, 0);
    EXPECT_TRUE(Lies(Pfad("graph.PDF")).startsWith("%PDF-"));
    EXPECT_TRUE(protokoll.meldungen.empty());
}

// An ending that names no form of the view is refused with a message that
// names those it has; nothing is written under the wrong name.
TEST_F(Dateimenue, ExportMitFremderEndungWirdAbgelehnt) {
    test::SetzeFunktion(*fenster, "x^2-1");
    // The forms listed in the message depend on the view and, in the discussion, on whether a
    // picture or the report was chosen. A dot inside the name counts as an ending too, so
    // werte.2024 is refused and not completed.
    struct Fall {
        const char* name;
        Modus modus;
        const char* datei;
        int filter;
        const char* moeglich;
    } faelle[] = {
        {"JPEG unter dem SVG-Filter", Modus::Graph, "bild.jpg", 0, ".svg, .png, .pdf"},
        {"Text beim Graphen", Modus::Graph, "bild.txt", 1, ".svg, .png, .pdf"},
        {"Bild beim Bericht", Modus::Diskussion, "bericht.svg", 9, ".txt, .csv"},
        {"Punkt im Namen", Modus::Tabelle, "werte.2024", 0, ".txt, .csv"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        protokoll.meldungen.clear();
        fenster->OeffneAnsicht(f.modus);
        Warte();
        fragen->dateien = {Pfad(f.datei)};
        fragen->filterwahl = {f.filter};
        fenster->Befehl(1005, 0);
        EXPECT_FALSE(QFile::exists(Pfad(f.datei)));
        ASSERT_EQ(protokoll.meldungen.size(), 1u);
        EXPECT_NE(protokoll.meldungen[0].find(f.moeglich), std::string::npos)
            << protokoll.meldungen[0];
        // Searching backwards from position 0 can match only at the very start, so this checks how
        // the message begins.
        EXPECT_EQ(protokoll.meldungen[0].rfind("Nicht exportiert", 0), 0u);
    }
}

TEST_F(Dateimenue, BerichtUndTabelleAlsTextInDerZwischenablage) {
    test::SetzeFunktion(*fenster, "x^2-1");
    fenster->OeffneAnsicht(Modus::Diskussion);
    fenster->Befehl(305, 0);
    const QStringList bericht = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(bericht.size(), 15);
    // The spaces at both ends belong to the report's line and must be there.
    EXPECT_EQ(bericht[4], " N(-1|0) N(1|0) ");

    fenster->OeffneAnsicht(Modus::Tabelle);
    fenster->Befehl(306, 0);
    // The data belong to the clipboard and are valid only until its content changes.
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(daten->hasFormat("text/tab-separated-values"));
    const QStringList zellen =
        QString::fromUtf8(daten->data("text/tab-separated-values")).split('\n');
    // One line comes before the rows in this format, while the exported text file has two. The
    // plain text checked next does begin with the title.
    EXPECT_EQ(zellen[1], "-10\t99\t-20\t2");
    EXPECT_TRUE(daten->text().startsWith("Funktionswerte [-10, 10]\n"));
}

// Counts the page objects in the raw PDF. The last part of the pattern keeps out /Pages, the node
// that collects them. Decoding as Latin-1 gives one character per byte, so binary parts do no
// harm, and a missing file counts as 0 pages.
int Seitenzahl(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST_F(Dateimenue, DruckenUndSeitenansichtJederAnsicht) {
    struct Fall {
        const char* name;
        Modus modus;
        int befehl;
        // Scripted answer to the question about the scale: 0 fits the graph to the page, 1 and 2
        // are centimetres per unit. Views that do not ask for a scale leave it empty.
        std::deque<int> massstab;
        // Expected number of pages, where 0 means only that there must be more than one.
        int seiten;
    };
    const Fall faelle[] = {
        {"Graph angepasst", Modus::Graph, 1006, {0}, 1},
        // 20 cm across: wider than the 19 cm between the margins of A4.
        {"Graph 1 cm", Modus::Graph, 1007, {1}, 2},
        // 40 by 40 cm: three pages across (19 cm between the margins), two down.
        {"Graph 2 cm", Modus::Graph, 1006, {2}, 6},
        {"Diskussion", Modus::Diskussion, 1007, {}, 1},
        {"Tabelle", Modus::Tabelle, 1006, {}, 0}, // 101 rows: more than one page
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Without this a case that prints nothing would be judged by the PDF of the one before.
        QFile::remove(fragen->druckdatei);
        fenster->OeffneAnsicht(f.modus);
        Warte();
        fragen->auswahl = f.massstab;
        fenster->Befehl(f.befehl, 0);
        const int seiten = Seitenzahl(Lies(fragen->druckdatei));
        if (f.seiten)
            EXPECT_EQ(seiten, f.seiten);
        else
            EXPECT_GT(seiten, 1);
    }
    // 1 cm a unit over a window of 1000 units: refused before the dialog.
    Programmzustand& z = fenster->Zustand();
    // 1000 units at 1 cm each would make a graph 10 m wide.
    z.koordinaten = {-500, 500, 10, -10, 100, 2};
    fenster->OeffneAnsicht(Modus::Graph);
    fragen->auswahl = {1};
    protokoll.fragen.clear();
    fenster->Befehl(1006, 0);
    ASSERT_EQ(protokoll.meldungen.size(), 1u);
    EXPECT_NE(protokoll.meldungen[0].find("zu groß zum Drucken"), std::string::npos);
    // The scale is the only question on record, so the refusal came before any question about the
    // printer.
    EXPECT_EQ(protokoll.fragen, std::vector<std::string>{"auswahl"});
    protokoll.meldungen.clear();

    // The scale cancelled: nothing is printed.
    QFile::remove(fragen->druckdatei);
    fenster->OeffneAnsicht(Modus::Graph);
    // The scripted scale was used up by the refused attempt, so this time the question finds no
    // answer and counts as cancelled.
    fenster->Befehl(1006, 0);
    EXPECT_FALSE(QFile::exists(fragen->druckdatei));
    EXPECT_TRUE(protokoll.meldungen.empty());
}

TEST(Druckseiten, TabelleWiederholtIhrenKopfAufJederSeite) {
    Funktionsdaten d;
    d.f = test::T("x");
    d.f1 = test::T("1");
    d.f2 = test::T("0");
    const Wertetabelle tabelle(d, Koordinaten{}, 0);
    const Schrift fest = Schrift::Fest(8, 16);
    const std::vector<Druckseite> seiten =
        TabellenSeiten(tabelle, {600, 400}, {400, 16 * 25}, fest);
    // 25 lines a page: 3 of heading, 2 of foot, 20 rows; 101 rows on 6 pages.
    ASSERT_EQ(seiten.size(), 6u);
    int zeilen = 0;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        const std::vector<Textsatz> t = seiten[s][0].bild.Texte();
        ASSERT_GE(t.size(), 5u);
        EXPECT_EQ(t[0].text, "Funktionswerte [-10, 10]");
        EXPECT_EQ(t[1].text, "x-Wert");
        EXPECT_EQ(t.back().text, "Seite " + std::to_string(s + 1) + " von 6");
        // Six texts on a page are not cells: the title, four column heads and the foot. A full
        // page has 86 texts, (86 - 6) / 4 = 20 rows; the sixth has 10 texts for its single row,
        // and 5 * 20 + 1 = 101.
        zeilen += static_cast<int>(t.size() - 6) / 4;
    }
    EXPECT_EQ(zeilen, 101);
}

TEST(Druckseiten, GraphMassstabsgetreuUeberSeitenVerteilt) {
    const Koordinaten k; // 20 units each way
    // 20 units at 10 mm are 200 mm. At 96 dots per inch that is 200 / 25.4 * 96 = 755.9, rounded
    // to 756; at 254 it is exactly 2000.
    EXPECT_EQ(Massstabsgroesse(k, 10, 96), (Groesse{756, 756}));
    EXPECT_EQ(Massstabsgroesse(k, 10, 254), (Groesse{2000, 2000}));
    // Nearly two million units at this scale would need about 75 million pixels, so there is no
    // size to return.
    EXPECT_FALSE(Massstabsgroesse({-999999, 999999, 10, -10, 100000, 2}, 10, 96));

    // Each page: the heading in its first line, the graph from the third on
    // (a line of 16 pixels), nothing of it drawn above.
    Aufzeichnung graph;
    graph.SetWindowExt(756, 756);
    const Schrift fest = Schrift::Fest(8, 16);
    const std::vector<Druckseite> kacheln =
        GraphSeiten(graph, {700, 1000}, false, "f(x) = sin(x)", fest);
    // 756 pixels do not fit into a width of 700, so a second page takes the remaining 56.
    ASSERT_EQ(kacheln.size(), 2u);
    for (const Druckseite& seite : kacheln) {
        ASSERT_EQ(seite.size(), 2u);
        ASSERT_EQ(seite[0].bild.Texte().size(), 1u);
        EXPECT_EQ(seite[0].bild.Texte()[0].text, "f(x) = sin(x)");
        EXPECT_EQ(seite[0].bild.Texte()[0].y, 0);
        EXPECT_EQ(seite[1].y, 32);
        EXPECT_EQ(seite[1].oben, 32);
    }
    // Each page holds the whole graph, shifted. The second one moves it left by one page width, so
    // that its column 700 lands on the left edge.
    EXPECT_EQ(kacheln[1][1].x, -700);
    EXPECT_EQ(kacheln[1][1].skala, 1);
    // 968 pixels below the heading: 756 fit on one page down.
    EXPECT_EQ(GraphSeiten(graph, {700, 32 + 755}, false, "", fest).size(), 4u);
    const std::vector<Druckseite> angepasst = GraphSeiten(graph, {378, 1000}, true, "", fest);
    ASSERT_EQ(angepasst.size(), 1u);
    // Fitted to the page, the width decides: 378 / 756 = 0.5, while the 968 pixels of height would
    // allow more.
    EXPECT_EQ(angepasst[0][1].skala, 0.5);
    EXPECT_EQ(angepasst[0][1].y, 32);
}

TEST(Druckseiten, KopfNenntTermUndA) {
    // A null kopf marks a heading too long to spell out; only its length and end are checked. A
    // term without a, such as sin(x), names no values although the range is set. For a*x^2 the
    // values stop at 1.75, because the next, 3, lies beyond abis.
    const struct {
        const char* term;
        double avon, abis, astep;
        const char* kopf;
        const char* g = nullptr;
    } faelle[] = {
        {"sin(x)", -2, 2, 1.25, "f(x) = sin(x)"},
        {"a*x^2", -2, 2, 1.25, "f(x) = a*x^2 ; a = -2 ; -0.75 ; 0.5 ; 1.75"},
        {"x+a", 0, 1000, 1, nullptr}, // a thousand values: cut, with dots
        {"x^3-3x", -2, 2, 1.25, "f(x) = x^3-3x ; g(x) = x+2", "x+2"},
        // The a of g alone makes a family as well.
        {"x^2", 0, 1, 1, "f(x) = x^2 ; g(x) = a*x ; a = 0 ; 1", "a*x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Funktionsdaten d;
        d.termtext = f.term;
        d.f = test::T(f.term);
        // The second function is set only where a case names one, so the others also cover a
        // heading without g.
        if (f.g) SetzeG(d, f.g, test::T(f.g));
        d.avon = f.avon;
        d.abis = f.abis;
        d.astep = f.astep;
        const std::string kopf = Graphkopf(d);
        if (f.kopf) {
            EXPECT_EQ(kopf, f.kopf);
        } else {
            // The limit of 120 bytes includes the dots at the end.
            EXPECT_LE(kopf.size(), 120u);
            EXPECT_EQ(kopf.substr(kopf.size() - 4), " ...");
        }
    }
}

// However narrow the printer's margins, a page keeps 10 mm; wider ones stay.
TEST(Druckseiten, RaenderMindestensZehnMillimeter) {
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    // The order is left, top, right, bottom. The three margins of 3 mm have to grow to 10, the
    // right one of 25 mm has to stay.
    drucker.setPageMargins(QMarginsF(3, 3, 25, 3), QPageLayout::Millimeter);
    SetzeMindestraender(drucker);
    const QMarginsF r = drucker.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_DOUBLE_EQ(r.left(), 10);
    EXPECT_DOUBLE_EQ(r.top(), 10);
    EXPECT_DOUBLE_EQ(r.right(), 25);
    EXPECT_DOUBLE_EQ(r.bottom(), 10);
}

} // namespace
} // namespace kurvilo

namespace kurvilo {
namespace {

// The title as the window system shows it: Qt's "[*]" as "*" while modified.
std::string Gezeigt(const QWidget& w) {
    return w.windowTitle()
        .replace(QStringLiteral("[*]"), w.isWindowModified() ? QStringLiteral("*") : QString())
        .toStdString();
}

TEST_F(Dateimenue, TitelNenntDieDateiUndAenderungen) {
    using B = Befehlsnummer;
    const auto befehl = [this](B b) { fenster->Befehl(Nummer(b), 0); };
    // The steps run in one window and build on each other, so their order matters. The legend
    // command is a switch: using it twice returns to the saved state and the star must vanish,
    // which shows that the session is compared with what was saved and not merely marked on each
    // change.
    const struct {
        const char* name;
        std::function<void()> schritt;
        const char* titel;
    } schritte[] = {
        {"Start", [] {}, "Kurvilo V2.8"},
        {"geändert ohne Datei", [&] { befehl(B::Legende); }, "Unbenannt* \u2013 Kurvilo V2.8"},
        {"gespeichert",
         [&] {
             fragen->dateien = {Pfad("pole")};
             befehl(B::Speichern);
         },
         "pole.kurv \u2013 Kurvilo V2.8"},
        {"wieder geändert", [&] { befehl(B::Legende); }, "pole.kurv* \u2013 Kurvilo V2.8"},
        {"zurück geändert", [&] { befehl(B::Legende); }, "pole.kurv \u2013 Kurvilo V2.8"},
        {"neu", [&] { befehl(B::Neu); }, "Kurvilo V2.8"},
        {"geöffnet", [&] { fenster->Datei().Lade(Pfad("pole.kurv")); }, "pole.kurv \u2013 Kurvilo V2.8"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.name);
        s.schritt();
        EXPECT_EQ(Gezeigt(*fenster), s.titel);
    }
}

// Size and place of the window are those the last run closed it with.
TEST_F(Dateimenue, FensterGeometrieBleibtZwischenZweiStarts) {
    // Differs from the 640 by 480 that Starte() sets, so a restored geometry cannot be mistaken
    // for the default one.
    fenster->setGeometry(37, 58, 700, 520);
    QApplication::processEvents();
    const QRect vorher = fenster->geometry();
    // Closing is what stores the geometry, and it must succeed without a question, as nothing in
    // the session has changed.
    ASSERT_TRUE(fenster->close());
    Starte();
    // A new window does not restore by itself; this proves that the call below is what brings the
    // old place back.
    EXPECT_NE(fenster->geometry(), vorher);
    fenster->StelleGeometrieHer();
    EXPECT_EQ(fenster->geometry(), vorher);
}

// The commands need no main window: the state and the window's small
// interface. A session opened closes the view before the state changes, so
// that no view shows records it was not made for, then opens the session's.
class Protokollfenster final : public Sitzungsfenster {
public:
    // Keeps a reference to the state, which must therefore outlive the window.
    explicit Protokollfenster(const Programmzustand& z) : zustand_(z) {}

    QWidget& Fenster() override { return fenster; }
    // No view is ever reported open, not even after OeffneAnsicht(), so the commands have to rely
    // on the remembered a.
    Ansicht* OffeneAnsicht() const override { return nullptr; }
    void OeffneAnsicht(Modus m) override {
        schritte.push_back("oeffne " + std::to_string(static_cast<int>(m)));
    }
    void SchliesseAnsicht() override {
        // Notes the term in force at the moment of closing. That shows whether the state had
        // already been replaced.
        schritte.push_back("schliesse bei " + zustand_.funktionsdaten.termtext);
    }
    double AktuellesA() const override { return 0; }
    std::optional<double> GemerktesA() const override { return gemerkt; }
    void MerkeA(std::optional<double> a) override {
        gemerkt = a;
        // std::to_string writes six decimals, so 0.5 is noted as 0.500000.
        schritte.push_back("merke " + (a ? std::to_string(*a) : std::string("nichts")));
    }
    void ZeigeZuletzt(const QStringList& pfade) override { zuletzt = pfade; }

    QWidget fenster;
    std::vector<std::string> schritte;
    std::optional<double> gemerkt;
    QStringList zuletzt;

private:
    const Programmzustand& zustand_;
};

TEST(Dateibefehle, OeffnenOhneHauptfenster) {
    test::OhneZuletzt();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("schar.kurv"));
    Sitzung s;
    s.funktion.termtext = "a*x^2";
    s.a = 0.5;
    s.ansicht = Modus::Tabelle;
    s.verlauf = {"a*x^2"};
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray::fromStdString(SchreibeSitzung(s)));
    }

    // Each object here refers to those declared before it, so this order also keeps them alive
    // long enough when the test ends.
    Statuszeile status(nullptr);
    Programmzustand zustand(status);
    Protokollfenster fenster(zustand);
    Dateibefehle datei(fenster, zustand);
    test::Skriptfragen::Protokoll protokoll;
    datei.SetzeRueckfragen(std::make_unique<test::Skriptfragen>(protokoll));
    ASSERT_TRUE(datei.Lade(pfad)) << (protokoll.meldungen.empty() ? "" : protokoll.meldungen[0]);

    // The view is closed while the state still holds the start term sin(x), then a is stored, and
    // only then the table, number 3, is opened, so it can start with that a.
    EXPECT_EQ(fenster.schritte,
              (std::vector<std::string>{"schliesse bei sin(x)", "merke 0.500000", "oeffne 3"}));
    EXPECT_EQ(zustand.funktionsdaten.termtext, "a*x^2");
    EXPECT_TRUE(zustand.AbleitungenVeraltet);
    // The list gets the absolute path, which still leads to the file from another working folder.
    EXPECT_EQ(fenster.zuletzt, QStringList{QFileInfo(pfad).absoluteFilePath()});
    EXPECT_EQ(fenster.fenster.windowTitle(), QStringLiteral("schar.kurv[*] \u2013 Kurvilo V2.8"));
    EXPECT_FALSE(datei.Geaendert());
    // With no view open the window keeps the a for the next one.
    s.ansicht = Modus::Keine;
    EXPECT_EQ(SchreibeSitzung(datei.AktuelleSitzung()), SchreibeSitzung(s));
}

} // namespace
} // namespace kurvilo
