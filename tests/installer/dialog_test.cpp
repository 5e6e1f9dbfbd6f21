// The dialog "Dialog_1" on the offscreen platform, and a full install of the
// real build outputs into a temporary home.
#include "hilfen.h"

#include "installer/installdlg.h"
#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"
#include "installer/protokoll.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <sys/stat.h>

namespace kurvilo::installer::test {
namespace {

// Message boxes answered here; their texts kept in UTF-8.
class Testmeldungen final : public Meldungsdienst {
public:
    // Boxes in the order they were shown. Texte() reads this list, so a test that compares it
    // checks both the wording and that no further box came up.
    std::vector<Meldungseintrag> meldungen;
    // Answer to boxes that offer a choice. Set it before the click or key that raises the box,
    // because Zeige returns at once and waits for nobody.
    Antwort antwort = Antwort::Ja;
    int piepse = 0;

    Antwort Zeige(std::string_view text, std::string_view titel, Symbol symbol,
                  Knoepfe knoepfe) override {
        // The texts are copied because a string_view need not outlive the call. Recording comes
        // before the answer is chosen, so plain Ok boxes are listed too.
        meldungen.push_back({std::string(text), std::string(titel), symbol, knoepfe});
        return knoepfe == Knoepfe::Ok ? Antwort::Ok : antwort;
    }
    void Warnton() override { ++piepse; }
};

// Hands the test's message service to the real dialog and keeps a second reference to it, so that
// Texte() can read back what was shown. The Testmeldungen object must outlive the dialog.
class Testdialog final : public Installationsdialog {
public:
    Testdialog(Ddesystem& dde, Pfaddienst& pfade, Dateidienst& dateien, Testmeldungen& m)
        : Installationsdialog(dde, pfade, dateien, m), boxen_(m) {}
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& m : boxen_.meldungen)
            t.push_back(m.text);
        return t;
    }

private:
    Testmeldungen& boxen_;
};

// Runs the dialog against a program manager in the same process. Both share dde_, so an
// installation can create its menu entries without any outside server.
class Dialogtest : public Heimtest {
public:
    void SetUp() override {
        // The home must exist first: the drives come from the profile and the menu paths from the
        // environment, and both are read in the next lines. That is why these members are
        // pointers, built here and not with the fixture.
        Heimtest::SetUp();
        pfade_ = std::make_unique<Pfaddienst>(LaufwerkeAusProfil());
        server_ = std::make_unique<Programmmanager>(dde_, Menueablage::AusUmgebung());
        dialog_ = std::make_unique<Testdialog>(dde_, *pfade_, dateien_, meldungen_);
        dialog_->ZeigeNichtmodal();
    }
    void TearDown() override {
        // The dialog goes first, as it was built on references to the other members, then the
        // server, and the home last.
        dialog_.reset();
        server_.reset();
        Heimtest::TearDown();
    }
    // A pixel of the bars' picture, at a point given in layout units.
    QRgb Balkenpunkt(double x, double y) const {
        const Installation& l = dialog_->Logik();
        // Scales by the dialog's own units, so the tests can use template coordinates whatever
        // size the window has. The cast cuts off the fraction.
        return dialog_->Balkenbild().pixel(int(x * l.EinheitX()), int(y * l.EinheitY()));
    }

    Ddesystem dde_;
    Dateidienst dateien_;
    Testmeldungen meldungen_;
    std::unique_ptr<Pfaddienst> pfade_;
    std::unique_ptr<Programmmanager> server_;
    std::unique_ptr<Testdialog> dialog_;
};

TEST_F(Dialogtest, Einrichtung) {
    Testdialog& d = *dialog_;
    EXPECT_EQ(d.windowTitle(), "Kurvilo V2.8 Installation");
    EXPECT_EQ(d.Feld(IdQuelle)->text().toStdString(), std::filesystem::current_path().string());
    EXPECT_EQ(d.Feld(IdZiel)->text(), "C:\\KURVLO");
    EXPECT_EQ(d.Feld(IdStatus)->text(), "");
    EXPECT_FALSE(d.Feld(IdStatus)->isEnabled());
    EXPECT_TRUE(d.Knopf(IdOk)->isEnabled());
    // The template is 442 by 462 units, so a window 884 pixels wide would have 2.0 pixels to the
    // unit.
    EXPECT_DOUBLE_EQ(d.Logik().EinheitX(), d.width() / 442.0);
    EXPECT_DOUBLE_EQ(d.Logik().EinheitY(), d.height() / 462.0);
    EXPECT_FALSE(d.Logik().Kopiert());
    EXPECT_FALSE(d.Logik().Abbruch());

    // The bars in layout units lie on the white rectangles of the template.
    int weisse = 0;
    // The white rectangles have no id here, so they are found by their look: direct child widgets
    // that fill their own background with white.
    for (const QObject* kind : d.children()) {
        const auto* w = qobject_cast<const QWidget*>(kind);
        if (!w || !w->autoFillBackground() || w->palette().color(QPalette::Window) != Qt::white)
            continue;
        const QRect r = w->geometry();
        // The first white child must be the upper bar and the second the lower one, so this relies
        // on the order of the children. The bars span 300 to 324 and 350 to 374.
        const int oben = weisse++ == 0 ? 300 : 350;
        EXPECT_NEAR(r.left(), 100 * d.Logik().EinheitX(), 1.5);
        // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1.
        // The tolerance of 1.5 pixels takes up the rounding to whole pixels.
        EXPECT_NEAR(r.right() + 1, 400 * d.Logik().EinheitX(), 1.5);
        EXPECT_NEAR(r.top(), oben * d.Logik().EinheitY(), 1.5);
        EXPECT_NEAR(r.bottom() + 1, (oben + 24) * d.Logik().EinheitY(), 1.5);
    }
    // Without this count the loop would also pass if it had found no rectangle at all.
    EXPECT_EQ(weisse, 2);
}

TEST_F(Dialogtest, DeinstallierenZeigtSeinenHinweisUndPrueftDasZiel) {
    Testdialog& d = *dialog_;
    QPushButton* knopf = d.Knopf(IdDeinstallieren);
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), "Deinstallieren");
    d.activateWindow();
    // Qt delivers focus events only within the active window, so the hint could not appear before
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    knopf->setFocus();
    EXPECT_EQ(d.Feld(IdStatus)->text().toStdString(), DeinstallierenHinweis);
    // Moving the focus away must clear the hint again.
    d.Knopf(IdOk)->setFocus();
    EXPECT_EQ(d.Feld(IdStatus)->text(), "");

    // Nothing installed at "C:\KURVLO" yet.
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(d.Texte(), std::vector<std::string>{"Ungültiges Zielverzeichnis"});
    EXPECT_TRUE(d.isVisible());
}

// A box names a path as the file system spells it, whatever its letters.
TEST_F(Dialogtest, MeldungNenntDenPfadWieErIst) {
    const std::string ziel = heim_ + "/Математика ∫ €";
    std::filesystem::create_directories(ziel);
    // Logs the directory itself as installed, so that uninstalling gets as far as its question
    // instead of rejecting the target.
    ASSERT_TRUE(Verzeichne(ziel, {{Protokolleintrag::Art::Verzeichnis, ziel, ""}}));
    // With Nein nothing is removed, and the question stays the only box to compare.
    meldungen_.antwort = Antwort::Nein;
    dialog_->Feld(IdZiel)->setText(QString::fromStdString(ziel));
    dialog_->Knopf(IdDeinstallieren)->click();
    EXPECT_EQ(dialog_->Texte(), std::vector<std::string>{"Kurvilo aus " + ziel + " entfernen?"});
}

TEST_F(Dialogtest, EscapeFragtVordemSchliessen) {
    meldungen_.antwort = Antwort::Nein;
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog_->Texte(), std::vector<std::string>{"Wirklich abbrechen"});
    EXPECT_TRUE(dialog_->isVisible());
    // The answer has to change before close(), as the Nein above kept the dialog open.
    meldungen_.antwort = Antwort::Ja;
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->Ergebnis(), Dialogergebnis::Abbruch);
}

TEST_F(Dialogtest, FehlschlagLaesstDenDialogOffen) {
    dialog_->Feld(IdQuelle)->setText(QString::fromStdString(heim_ + "/gibtsnicht\\"));
    dialog_->Knopf(IdOk)->click();
    EXPECT_EQ(dialog_->Texte(), std::vector<std::string>{"Ungültiges Quellverzeichnis"});
    EXPECT_EQ(meldungen_.meldungen[0].titel, "");
    // The error box comes with exactly one beep.
    EXPECT_EQ(meldungen_.piepse, 1);
    EXPECT_TRUE(dialog_->isVisible());
    // OK is usable again, so the user can correct the path and retry.
    EXPECT_TRUE(dialog_->Knopf(IdOk)->isEnabled());
}

TEST_F(Dialogtest, EscapeWaehrendDesKopierens) {
    // Large enough that the copy polls the queue; sparse, so quick to make.
    std::filesystem::resize_file(quelle_ + "/" + Programmdateien()[0], 1ull << 30);
    dialog_->Feld(IdQuelle)->setText(QString::fromStdString(quelle_));
    // A timer of zero delay fires when events are next processed. The test body runs no event loop
    // itself, so that happens inside click(), when the copy polls the queue. The answer is still
    // the preset Ja, which confirms the cancellation.
    QTimer::singleShot(0, dialog_.get(),
                       [this] { QTest::keyClick(dialog_.get(), Qt::Key_Escape); });
    dialog_->Knopf(IdOk)->click();
    EXPECT_EQ(dialog_->Texte(),
              (std::vector<std::string>{"Wirklich abbrechen",
                                        "Kurvilo V2.8 konnte nicht richtig installiert werden"}));
    EXPECT_EQ(dialog_->Ergebnis(), Dialogergebnis::Abbruch);
    // The part copied stays under its interim name only.
    const auto kopiert =
        std::filesystem::file_size(heim_ + "/KURVLO/" + Zwischenname(Programmdateien()[0]));
    // More than nothing and less than the full 1 GiB: the copy was stopped in the middle of the
    // file.
    EXPECT_GT(kopiert, 0u);
    EXPECT_LT(kopiert, 1ull << 30);
    EXPECT_FALSE(Existiert(heim_ + "/KURVLO/" + Programmdateien()[0]));
    // The second file was not even begun.
    EXPECT_FALSE(Existiert(heim_ + "/KURVLO/" + Zwischenname(Programmdateien()[1])));
}

// The four real files of the build, where the programs were built.
std::string Programmverzeichnis() {
    return KURVILO_PROGRAMMVERZEICHNIS;
}

TEST_F(Dialogtest, VolleInstallationInsHeimverzeichnis) {
    const Dateiliste liste = Programmdateien();
    for (const std::string& datei : liste)
        if (!Existiert(Programmverzeichnis() + "/" + datei))
            GTEST_SKIP() << datei << " ist nicht gebaut";

    dialog_->Feld(IdQuelle)->setText(QString::fromStdString(Programmverzeichnis()));
    dialog_->Knopf(IdOk)->click();
    // Delivers messages still waiting in the queue before the results are checked.
    Zustellen();

    EXPECT_EQ(dialog_->Texte(), std::vector<std::string>{"Kurvilo V2.8 fertig installiert"});
    EXPECT_EQ(dialog_->Ergebnis(), Dialogergebnis::Ok);
    EXPECT_FALSE(dialog_->isVisible());
    // Both bars full.
    EXPECT_EQ(Balkenpunkt(398, 312), qRgb(0, 0, 0));
    EXPECT_EQ(Balkenpunkt(398, 362), qRgb(0, 0, 0));

    const std::string ziel = heim_ + "/KURVLO";
    for (const std::string& datei : liste) {
        SCOPED_TRACE(datei);
        EXPECT_EQ(LiesDatei(ziel + "/" + datei), LiesDatei(Programmverzeichnis() + "/" + datei));
        struct stat st {};
        // lstat does not follow links, so a symbolic link to the build output would fail the check
        // for a regular file.
        ASSERT_EQ(::lstat((ziel + "/" + datei).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // 0022 covers the write bits of group and others: 0755 passes, 0775 leaves 0020 and fails.
        EXPECT_EQ(st.st_mode & 0022, 0u);
    }
    EXPECT_EQ(::access((ziel + "/" + liste[0]).c_str(), X_OK), 0);
    EXPECT_EQ(::access((ziel + "/" + liste[2]).c_str(), X_OK), 0);
    // The exact module goes beside the program, where it looks for it first.
    for (const std::string& datei : Zusatzdateien())
        if (Existiert(Programmverzeichnis() + "/" + datei))
            EXPECT_EQ(LiesDatei(ziel + "/" + datei), LiesDatei(Programmverzeichnis() + "/" + datei))
                << datei;

    // The installed program loads its libraries from beside itself, none missing.
    QProcess lader;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // A search path inherited from the build could supply libraries that are missing beside the
    // installed program.
    umgebung.remove("LD_LIBRARY_PATH");
    // With this variable set, the dynamic loader of glibc lists the libraries it resolved and
    // exits without running the program, as ldd does.
    umgebung.insert("LD_TRACE_LOADED_OBJECTS", "1");
    lader.setProcessEnvironment(umgebung);
    lader.start(QString::fromStdString(ziel + "/" + liste[0]), {});
    ASSERT_TRUE(lader.waitForFinished(10000));
    const QString bibliotheken = QString::fromLocal8Bit(lader.readAllStandardOutput());
    EXPECT_FALSE(bibliotheken.contains("not found")) << bibliotheken.toStdString();
    int bwcc = 0;
    for (const QString& zeile : bibliotheken.split('\n')) {
        if (!zeile.contains(QString::fromStdString(liste[3]))) continue;
        ++bwcc;
        // The loader prints the resolved path on the library's line, so it must name the copy in
        // the target directory and not one elsewhere.
        EXPECT_TRUE(zeile.contains(QString::fromStdString(ziel + "/" + liste[3])))
            << zeile.toStdString();
    }
    EXPECT_EQ(bwcc, 1) << bibliotheken.toStdString();

    // It starts from there, in another working directory: still running after
    // a while means it came up (its About box waits for the user).
    QProcess programm;
    // Left in place, it would make this start list the libraries again instead of running the
    // program.
    umgebung.remove("LD_TRACE_LOADED_OBJECTS");
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory("/");
    programm.start(QString::fromStdString(ziel + "/" + liste[0]), {});
    ASSERT_TRUE(programm.waitForStarted(10000));
    // False after 1500 ms means the program is still running, which is the good case. One that
    // ended by then must have done so normally with code 0.
    if (programm.waitForFinished(1500)) {
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();
    } else {
        programm.kill();
        // Reaps the killed process, so that the QProcess is not destroyed while it still runs.
        programm.waitForFinished(5000);
    }

    // The menu group "Mathe" holds a valid entry that runs the installed program.
    const Menueablage ablage = Menueablage::AusUmgebung();
    const std::string eintrag = ablage.Eintragsdatei("Mathe", liste[0]);
    // The newlines on both sides pin down the whole line, so extra text after %f would fail.
    EXPECT_NE(LiesDatei(eintrag).find("\nExec=" + ExecWert(ziel + "/" + liste[0]) + " %f\n"),
              std::string::npos);
    // The menu names the entry by its file name alone, so the part up to the last slash is cut
    // off.
    EXPECT_NE(LiesDatei(ablage.Gruppendatei("Mathe"))
                  .find("<Filename>" + eintrag.substr(eintrag.rfind('/') + 1) + "</Filename>"),
              std::string::npos);
    for (const std::string& symbol : ablage.Symboldateien()) EXPECT_TRUE(Existiert(symbol)) << symbol;
    // The validator is optional: where the help call fails, the check is left out and the test
    // goes on.
    if (std::system("desktop-file-validate --help >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("desktop-file-validate '" + eintrag + "'").c_str()), 0);
    }
    // The whole DDE exchange must leave nothing behind: each block and atom is released by one
    // side or the other.
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
    EXPECT_EQ(dde_.AnzahlAtome(), 0u);
}

} // namespace
} // namespace kurvilo::installer::test
