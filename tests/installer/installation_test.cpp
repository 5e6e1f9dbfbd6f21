// The install action, the cancel action and the program manager step, driven
// through a dialog stand-in whose message boxes the test answers.
#include "hilfen.h"
#include "tests/gemeinsam/volleplatte.h"

#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"
#include "installer/protokoll.h"

#include <filesystem>
#include <memory>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvilo::installer::test {
namespace {

// Closing message of a run that failed while copying or was cancelled. Runs turned away earlier,
// for a bad directory, a missing source file or source and target being the same, show only their
// own message, so the expected lists below tell the two kinds apart.
const std::string Warnung = "Kurvilo V2.8 konnte nicht richtig installiert werden";
// A full target says so before the warning.
std::string Voll(const std::string& datei) {
    // Tests pass the final file name here even when the fault is set on the interim name, because
    // the user is to read the name of the program's file.
    return "Datei " + datei + " kann nicht geschrieben werden: kein Platz auf dem Datenträger";
}
const std::string Fertig = "Kurvilo V2.8 fertig installiert";

// A file layer that fails where the test says so and counts the reads.
class Stoerdienst final : public Dateidienst {
public:
    // Compared with the part of the path after the last slash. Target files are first written
    // under an interim name, so tests set this to Zwischenname(...); the plain program name would
    // not match the write. Clearing the string turns the fault off.
    std::string kurzFuer;      // writes to this target file come up short
    std::string erzeugenNicht; // this target file cannot be created
    std::string lesenNichtAb;  // reads of this source fail after the first chunk
    std::string sichernNicht;  // this target file does not reach the disk
    std::string umbenennenNicht; // this file cannot be put in place
    std::string stirbNach;     // the process is killed after the first write to this file
    // One entry for each call of Lies, holding the returned count, including a final 0 or
    // HFILE_ERROR. The lists keep growing over several runs until the whole object is replaced, as
    // SetUp does.
    std::map<std::string, std::vector<long>> gelesen; // per source name
    // Holds only the bytes of writes that went through to the base class in full; a write cut
    // short by kurzFuer is not recorded.
    std::map<std::string, std::string> geschrieben;   // per target name

    int Oeffne(const std::string& pfad) override {
        const int d = Dateidienst::Oeffne(pfad);
        // Later calls get only the descriptor, so the name is kept here for matching the faults.
        // Failed opens leave no entry.
        if (d >= 0) namen_[d] = Name(pfad);
        return d;
    }
    int Erzeuge(const std::string& pfad, unsigned vorbild) override {
        // Fails before the base class is called, so no file appears on disk.
        if (Name(pfad) == erzeugenNicht) return Fehlschlag(EACCES, HFILE_ERROR);
        const int d = Dateidienst::Erzeuge(pfad, vorbild);
        if (d >= 0) namen_[d] = Name(pfad);
        return d;
    }
    long Lies(int datei, char* puffer, std::size_t anzahl) override {
        auto& liste = gelesen[namen_[datei]];
        // The list already has an entry once the first read is done, so that read passes and the
        // second fails. A file needs a second read for this to bite: 10000 bytes are read as 4096
        // and then fail, while a file of 5 bytes is read just once and never fails.
        const long n = !liste.empty() && namen_[datei] == lesenNichtAb
                           ? HFILE_ERROR
                           : Dateidienst::Lies(datei, puffer, anzahl);
        liste.push_back(n);
        return n;
    }
    long Schreibe(int datei, const char* puffer, std::size_t anzahl) override {
        // Half of the data really reaches the file, for example 2048 of 4096 bytes, and then the
        // call reports ENOSPC. The base call is evaluated as an argument first, so the error
        // number set in Fehlschlag is the one that stays. A write of 1 byte passes, since its half
        // would be 0.
        if (namen_[datei] == kurzFuer && anzahl > 1)
            return Fehlschlag(ENOSPC, Dateidienst::Schreibe(datei, puffer, anzahl / 2));
        const long n = Dateidienst::Schreibe(datei, puffer, anzahl);
        // The check also keeps a negative error result from being cast to a huge length.
        if (n > 0) geschrieben[namen_[datei]].append(puffer, std::size_t(n));
        // SIGKILL cannot be caught, so no destructor or cleanup runs and the chunk just written
        // stays on disk. The line does not depend on n, so a write of 0 bytes for an empty file
        // triggers it too. It must only be reached in a child process, or the test program itself
        // dies.
        if (namen_[datei] == stirbNach) ::kill(::getpid(), SIGKILL);
        return n;
    }
    bool Sichere(int datei) override {
        return namen_[datei] == sichernNicht ? Fehlschlag(ENOSPC, false) : Dateidienst::Sichere(datei);
    }
    bool Umbenenne(const std::string& von, const std::string& nach) override {
        // The source of the rename is what is matched, so the fault is set with the interim name.
        // The base class is not called and both files stay as they were.
        return Name(von) == umbenennenNicht ? Fehlschlag(EACCES, false) : Dateidienst::Umbenenne(von, nach);
    }
    void Schliesse(int datei) override {
        // Descriptor numbers are reused by the system; dropping the entry keeps the old name from
        // sticking to a later file.
        namen_.erase(datei);
        Dateidienst::Schliesse(datei);
    }

private:
    // For "/h/KURVLO/kurvlo.hlp" this gives "kurvlo.hlp". Without a slash rfind returns npos, npos
    // + 1 wraps to 0 and the whole string comes back.
    static std::string Name(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }
    // A made-up failure carries the error number the real one would.
    template <typename T> T Fehlschlag(int nummer, T ergebnis) {
        // This member comes from the base class. The expected messages depend on it: ENOSPC has to
        // lead to "kein Platz auf dem Datenträger", EACCES to "keine Schreibberechtigung".
        fehlernummer_ = nummer;
        return ergebnis;
    }
    std::map<int, std::string> namen_;
};

// A second shell that answers every initiate and notes what it receives.
class Fremdserver final : public Ddefenster {
public:
    // Registers for the whole lifetime and signs off in the destructor, so the Ddesystem has to
    // outlive this object. The moment of construction matters, because servers answer in the order
    // in which they registered.
    explicit Fremdserver(Ddesystem& dde) : dde_(dde), fenster_(dde.Anmelden(*this)) {}
    ~Fremdserver() override { dde_.Abmelden(fenster_); }
    void Nachricht(std::uint16_t msg, Handle wParam, LParam) override {
        // Noted before any reply, so the list shows the order of arrival. Only an initiate is
        // answered; an execute or terminate is merely recorded and never acknowledged.
        empfangen.push_back(msg);
        if (msg == WM_DDE_INITIATE) {
            // Sent, not posted, so the client handles the acknowledgement while its initiate is
            // still running. wParam is the client's window. The two atoms are left to the receiver
            // to delete, which the tests check through AnzahlAtome.
            dde_.SendMessage(
                wParam, WM_DDE_ACK, fenster_,
                MAKELPARAM(dde_.GlobalAddAtom("progman"), dde_.GlobalAddAtom("PROGMAN")));
            // Signing off right after the acknowledgement leaves the client with a partner whose
            // window no longer exists, so posting the execute has to fail.
            if (verschwindet) dde_.Abmelden(fenster_);
        }
    }
    std::vector<std::uint16_t> empfangen;
    bool verschwindet = false; // gone before the execute can be posted

private:
    Ddesystem& dde_;
    Handle fenster_;
};

class Installationstest : public Heimtest {
public:
    // Table tests call TearDown and SetUp themselves between cases, so everything a case may have
    // changed is replaced here: messages, answers, faults and read lists. Baue comes last because
    // it needs the new home directory and a fresh dialog to fill.
    void SetUp() override {
        Heimtest::SetUp();
        ui_ = Testoberflaeche();
        dateien_ = Stoerdienst();
        // Only the path is set and nothing is created, so a test can check that a failed run
        // leaves no directory. The default "C:\KURVLO" leads to this same place.
        ziel_ = heim_ + "/KURVLO";
        Baue();
    }
    void TearDown() override {
        // The installation goes first because it holds references to the other parts, and both go
        // before the base class tears down the home. A second reset on an empty pointer does
        // nothing.
        inst_.reset();
        server_.reset();
        Heimtest::TearDown();
    }
    // After a change of the profile, the services read it afresh.
    void Baue() {
        // The old installation refers to *pfade_, so it must be gone before that object is
        // replaced below.
        inst_.reset();
        server_.reset();
        // Drive letters are read from the profile here and not later, so a test that changes
        // [Laufwerke] must call Baue again.
        pfade_ = std::make_unique<Pfaddienst>(LaufwerkeAusProfil());
        // Created before a test can add a server of its own, so the program manager is the first
        // to answer an initiate.
        server_ = std::make_unique<Programmmanager>(dde_, Menueablage::AusUmgebung());
        inst_ = std::make_unique<Installation>(ui_, dde_, *pfade_, dateien_);
        inst_->Einrichten();
    }
    // Plays the user: fill both fields, press OK, then let the posted messages arrive. Without
    // Zustellen the execute would still be waiting and the menu entry, the acknowledgement and the
    // freeing of the block could not be seen.
    void Installiere(const std::string& quelle, const std::string& ziel) {
        ui_.felder[IdQuelle] = quelle;
        ui_.felder[IdZiel] = ziel;
        inst_->Installieren();
        Zustellen();
    }
    std::string Zieldatei(std::size_t i) const { return ziel_ + "/" + Programmdateien()[i]; }
    void ErwarteQuelleUnberuehrt() const {
        // File i was laid down with its own size and start letter, 'a' for the first and 'd' for
        // the fourth, so a swapped or overwritten file shows up. The exact module is not among
        // these four.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(LiesDatei(quelle_ + "/" + Programmdateien()[i]),
                      Muster(Testgroessen[i], char('a' + i)))
                << Programmdateien()[i];
    }

    // Members are destroyed in reverse order, so dde_, dateien_ and ui_, to which the installation
    // keeps references, outlive it.
    Ddesystem dde_;
    Stoerdienst dateien_;
    Testoberflaeche ui_;
    std::unique_ptr<Pfaddienst> pfade_;
    std::unique_ptr<Programmmanager> server_;
    std::unique_ptr<Installation> inst_;
    std::string ziel_;
};

TEST_F(Installationstest, EinrichtenFuelltDieFelderUndNimmtDieEinheiten) {
    // The expected units mean a base size of 442 by 462: 663 / 442 = 1.5 and 924 / 462 = 2.0.
    // Einrichten is called again because Baue already ran it with the default size.
    ui_.client = {663, 924};
    inst_->Einrichten();
    EXPECT_EQ(ui_.felder[IdQuelle], std::filesystem::current_path().string());
    EXPECT_EQ(ui_.felder[IdZiel], "C:\\KURVLO");
    EXPECT_DOUBLE_EQ(inst_->EinheitX(), 1.5);
    EXPECT_DOUBLE_EQ(inst_->EinheitY(), 2.0);
    EXPECT_FALSE(inst_->Kopiert());
    EXPECT_FALSE(inst_->Abbruch());
}

TEST_F(Installationstest, VollstaendigeInstallation) {
    // A link planted at a target name must be replaced, not written through.
    std::filesystem::create_directories(ziel_);
    const std::string opfer = heim_ + "/opfer";
    SchreibeDatei(opfer, "bleibt");
    // This is the target name of the second file. Opening it for writing would follow the link and
    // change opfer, while renaming a finished file over it replaces the link itself.
    std::filesystem::create_symlink(opfer, Zieldatei(1));
    // Run permission stays; write permission for others never comes along.
    ::chmod((quelle_ + "/" + Programmdateien()[0]).c_str(), 0777);

    // Blanks around a path are not part of it.
    Installiere(" " + quelle_ + "\\ ", "  C:\\KURVLO\\\t");

    EXPECT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    EXPECT_EQ(ui_.meldungen[0].titel, " ");
    // The optional has three states: empty means the dialog is still open, true that it closed
    // after a finished run, false that it closed through a cancel.
    EXPECT_EQ(ui_.geschlossen, std::optional<bool>(true));
    // The blanks and the trailing backslash are gone from both paths, but Ziel keeps its drive
    // spelling; only the files themselves are found under the translated path.
    EXPECT_EQ(inst_->Quelle(), quelle_);
    EXPECT_EQ(inst_->Ziel(), "C:\\KURVLO");
    EXPECT_EQ(ui_.felder[IdStatus], "Einbinden im Programm-Manager");
    EXPECT_EQ(ui_.offeneDcs, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(Programmdateien()[i]);
        EXPECT_EQ(LiesDatei(Zieldatei(i)), Muster(Testgroessen[i], char('a' + i)));
        EXPECT_FALSE(std::filesystem::is_symlink(Zieldatei(i)));
        struct stat st {};
        ASSERT_EQ(::stat(Zieldatei(i).c_str(), &st), 0);
        // 0022 are the write bits for group and others. The first source file has them through the
        // chmod above, so copying the mode unchanged would fail here.
        EXPECT_EQ(st.st_mode & 0022, 0u);
        EXPECT_EQ((st.st_mode & 0100) != 0, i == 0 || i == 2);
    }
    EXPECT_EQ(LiesDatei(opfer), "bleibt");

    // The program manager got the command, carried it out and was answered.
    const Menueablage ablage = Menueablage::AusUmgebung();
    // The entry has to name the translated path, not "C:\KURVLO\...", since the desktop runs it
    // directly. %f is the desktop entry field for a single file.
    EXPECT_NE(LiesDatei(ablage.Eintragsdatei("Mathe", Programmdateien()[0]))
                  .find("Exec=" + Zieldatei(0) + " %f\n"),
              std::string::npos);
    // State, partner, blocks and atoms all back at zero show that the conversation was ended from
    // both sides and nothing is left allocated.
    EXPECT_EQ(inst_->DdeZustand(), 0);
    EXPECT_EQ(inst_->DdeServer(), 0);
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
    EXPECT_EQ(dde_.AnzahlAtome(), 0u);
}

TEST_F(Installationstest, FehlschlaegeKehrenZumLeerlaufZurueck) {
    struct Fall {
        const char* name;
        // Gets its own copies of both paths by reference and may change them, the files on disk or
        // the fault settings before the run starts.
        std::function<void(Installationstest&, std::string& quelle, std::string& ziel)> vorher;
        std::vector<std::string> meldungen;
        // The status line shows how far the run got: untouched for a bad source, "Erstelle
        // Zielverzeichnis" when it stopped at the target directory, a single blank when it stopped
        // after that.
        std::string status;
        bool okAktiv;
    };
    const std::string kurvlo = Programmdateien()[0], install = Programmdateien()[2];
    const std::string modul = Zusatzdateien().front();
    const std::vector<Fall> faelle = {
        {"Quelle fehlt",
         [](auto&, auto& q, auto&) { q += "/gibtsnicht"; },
         {"Ungültiges Quellverzeichnis"},
         "",
         true},
        {"Quelle leer",
         [](auto&, auto& q, auto&) { q = ""; },
         {"Ungültiges Quellverzeichnis"},
         "",
         true},
        {"Datei fehlt",
         [&](auto&, auto& q, auto&) { std::filesystem::remove(q + "/" + install); },
         {"Datei " + install + " nicht gefunden"},
         " ",
         true},
        {"Ziel nicht anlegbar",
         [](auto& t, auto&, auto& z) {
             // A plain file where a parent directory is needed makes the creation fail for every
             // user, even root, for whom removed write permission would not help.
             SchreibeDatei(t.heim_ + "/datei", "x");
             z = t.heim_ + "/datei/KURVLO";
         },
         {"Ungültiges Zielverzeichnis"},
         "Erstelle Zielverzeichnis",
         true},
        {"kurzes Schreiben in ein Ziel zwei Ebenen tief",
         [](auto& t, auto&, auto& z) {
             // The target's parent directories are missing as well, so the check for ziel_ after
             // the run proves that KURVLO, A and B are all removed, not only the innermost one.
             z += "/A/B";
             t.dateien_.kurzFuer = Zwischenname("kurvlo.hlp");
         },
         {Voll("kurvlo.hlp"), Warnung},
         " ",
         true},
        {"Ziel leer",
         [](auto&, auto&, auto& z) { z = ""; },
         {"Ungültiges Zielverzeichnis"},
         "Erstelle Zielverzeichnis",
         true},
        {"Ziel nur Blanks", // not the current directory
         [](auto&, auto&, auto& z) { z = "  "; },
         {"Ungültiges Zielverzeichnis"},
         "Erstelle Zielverzeichnis",
         true},
        {"Quelle nur Blanks",
         [](auto&, auto& q, auto&) { q = " \t "; },
         {"Ungültiges Quellverzeichnis"},
         "",
         true},
        {"Ziel ist Quelle",
         [](auto&, auto& q, auto& z) { z = q; },
         {"Quell- und Zielverzeichnis sind gleich"},
         " ",
         true},
        {"Ziel ist Quelle anders geschrieben",
         [](auto& t, auto&, auto& z) { z = t.heim_ + "/./quelle/../quelle"; },
         {"Quell- und Zielverzeichnis sind gleich"},
         " ",
         true},
        {"Ziel ist Link auf Quelle",
         [](auto&, auto& q, auto& z) { std::filesystem::create_directory_symlink(q, z); },
         {"Quell- und Zielverzeichnis sind gleich"},
         " ",
         true},
        {"Laufwerk als Quelle",
         [](auto& t, auto& q, auto& z) {
             z = t.quelle_;
             // Drive C: stands for the home directory, so this names the same directory as quelle_
             // although the strings differ.
             q = "C:\\quelle\\";
         },
         {"Quell- und Zielverzeichnis sind gleich"},
         " ",
         true},
        {"kurzes Schreiben",
         [](auto& t, auto&, auto&) { t.dateien_.kurzFuer = Zwischenname("kurvlo.hlp"); },
         {Voll("kurvlo.hlp"), Warnung},
         " ",
         true},
        {"Ziel schreibgeschuetzt",
         [&](auto& t, auto&, auto&) { t.dateien_.erzeugenNicht = Zwischenname(kurvlo); },
         {"Datei " + kurvlo + " kann nicht erstellt werden: keine Schreibberechtigung", Warnung},
         " ",
         true},
        {"Lesefehler",
         [&](auto& t, auto&, auto&) { t.dateien_.lesenNichtAb = kurvlo; },
         {"Datei " + kurvlo + " kann nicht gelesen werden", Warnung},
         " ",
         true},
        // The exact module may be missing, but one that is there counts as
        // any other file.
        {"Lesefehler im Exaktmodul",
         [&](auto& t, auto& q, auto&) {
             // Larger than one buffer of 4096 bytes, so that there is a second read that can fail.
             SchreibeDatei(q + "/" + modul, Muster(10000, 'm'));
             t.dateien_.lesenNichtAb = modul;
         },
         {"Datei " + modul + " kann nicht gelesen werden", Warnung},
         " ",
         true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a new home directory and new services; the calls stay balanced with those
        // the test framework makes around the test.
        TearDown();
        SetUp();
        std::string quelle = quelle_, ziel = ziel_;
        fall.vorher(*this, quelle, ziel);
        Installiere(quelle, ziel);
        EXPECT_EQ(ui_.Texte(), fall.meldungen);
        // One beep belongs to each message box.
        EXPECT_EQ(ui_.piepse, int(fall.meldungen.size()));
        for (const auto& m : ui_.meldungen)
            EXPECT_EQ(m.titel, "");
        EXPECT_EQ(ui_.felder[IdStatus], fall.status);
        EXPECT_EQ(ui_.okAktiv, fall.okAktiv);
        EXPECT_FALSE(inst_->Kopiert());
        EXPECT_FALSE(ui_.geschlossen.has_value());
        EXPECT_EQ(ui_.offeneDcs, 0);
        ErwarteQuelleUnberuehrt();
        // A target the run made goes again with every level of it.
        if (!std::filesystem::is_symlink(ziel_)) EXPECT_FALSE(Existiert(ziel_));
        for (std::size_t i = 0; i < 4; ++i) {
            // In the link case ziel_ leads into the source, where the program files must of course
            // still be there. Interim files are forbidden in both places, so the next check has no
            // such exception.
            if (!GleichesVerzeichnis(ziel_, quelle_)) EXPECT_FALSE(Existiert(Zieldatei(i)));
            EXPECT_FALSE(Existiert(ziel_ + "/" + Zwischenname(Programmdateien()[i])));
        }
        EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
    }
}

// Over an earlier install of other content: a failure, a cancel or a killed
// installer leaves every file of it in place and whole, and nothing cut short
// under a program's name.
class Neuinstallationstest : public Installationstest {
public:
    // SetUp is virtual, so the plain SetUp() calls in the loops of this class also lay down the
    // old installation again.
    void SetUp() override {
        Installationstest::SetUp();
        std::filesystem::create_directories(ziel_);
        for (std::size_t i = 0; i < 4; ++i)
            SchreibeDatei(Zieldatei(i), Alt(i), 0755);
    }
    // Old and new content differ in both length and letters: for the second file 3001 bytes from
    // 'q' against 8192 from 'b'. A mix of the two cannot pass for either.
    static std::string Alt(std::size_t i) { return Muster(3000 + i, char('p' + i)); }
    std::string Zwischendatei(std::size_t i) const {
        return ziel_ + "/" + Zwischenname(Programmdateien()[i]);
    }
    void ErwarteAlteInstallation() const {
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(LiesDatei(Zieldatei(i)), Alt(i)) << Programmdateien()[i];
        // The old files were written without a menu group, so a group file here would mean that
        // the failed run went on to the program manager step.
        EXPECT_FALSE(Existiert(Menueablage::AusUmgebung().Gruppendatei("Mathe")));
    }
};

TEST_F(Neuinstallationstest, FehlschlagLaesstDieAlteInstallationStehen) {
    struct Fall {
        const char* name;
        std::function<void(Stoerdienst&)> stoerung;
        std::vector<std::string> meldungen;
    };
    // The second file and the last one are chosen on purpose. When the last one fails, three new
    // files are already complete, yet the old ones must still stand: copying has to finish for all
    // files before the first rename.
    const std::string hlp = Programmdateien()[1], bwcc = Programmdateien()[3];
    const std::vector<Fall> faelle = {
        {"kurzes Schreiben", [&](Stoerdienst& d) { d.kurzFuer = Zwischenname(hlp); },
         {Voll(hlp), Warnung}},
        {"Platte voll beim Sichern", [&](Stoerdienst& d) { d.sichernNicht = Zwischenname(hlp); },
         {Voll(hlp), Warnung}},
        {"Ersetzen scheitert", [&](Stoerdienst& d) { d.umbenennenNicht = Zwischenname(hlp); },
         {"Datei " + hlp + " kann nicht ersetzt werden: keine Schreibberechtigung", Warnung}},
        {"letzte Datei nicht erstellbar", [&](Stoerdienst& d) { d.erzeugenNicht = Zwischenname(bwcc); },
         {"Datei " + bwcc + " kann nicht erstellt werden: keine Schreibberechtigung", Warnung}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        // Must come after SetUp, which replaces dateien_ and would wipe the fault.
        fall.stoerung(dateien_);
        Installiere(quelle_, ziel_);
        EXPECT_EQ(ui_.Texte(), fall.meldungen);
        EXPECT_TRUE(ui_.okAktiv);
        // The conversion to std::string makes this compare the text and not the two pointers.
        if (std::string(fall.name) == "Ersetzen scheitert") {
            // The renames stop at the first that fails: files before it are
            // the new ones, whole; the rest the old ones.
            EXPECT_EQ(LiesDatei(Zieldatei(0)), Muster(Testgroessen[0], 'a'));
            for (std::size_t i = 1; i < 4; ++i)
                EXPECT_EQ(LiesDatei(Zieldatei(i)), Alt(i));
        } else {
            ErwarteAlteInstallation();
        }
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FALSE(Existiert(Zwischendatei(i))) << Programmdateien()[i];
    }
}

TEST_F(Neuinstallationstest, AbbruchBehaeltDenTeilNurUnterDemZwischennamen) {
    int abfragen = 0;
    ui_.beiNachrichten = [&] {
        if (++abfragen == 1) inst_->Abbrechen();
    };
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.geschlossen, std::optional<bool>(false));
    ErwarteAlteInstallation();
    // Unlike a failure, a confirmed cancel leaves the interim file behind, with exactly one buffer
    // in it.
    EXPECT_EQ(LiesDatei(Zwischendatei(0)), Muster(Testgroessen[0], 'a').substr(0, Puffergroesse));
    EXPECT_FALSE(Existiert(Zwischendatei(1)));
}

// kill -9 between two writes: a child process installs and dies after the
// first chunk of the given file.
TEST_F(Neuinstallationstest, AbgeschossenLaesstDieAlteInstallationStehen) {
    for (std::size_t tot = 0; tot < 4; ++tot) {
        SCOPED_TRACE(Programmdateien()[tot]);
        // Set in the parent so that the child process inherits it.
        dateien_.stirbNach = Zwischenname(Programmdateien()[tot]);
        // Changes in the child's memory are lost, but its files stay on disk, so each round starts
        // with the interim files of the one before and has to cope with them.
        EXPECT_EXIT(Installiere(quelle_, ziel_), ::testing::KilledBySignal(SIGKILL), "");
        ErwarteAlteInstallation();
    }
    // The next run clears what the killed ones left, even when it fails at
    // its first file.
    ASSERT_TRUE(Existiert(Zwischendatei(3)));
    // Without this the next run, which is made in the test process itself, would kill it.
    dateien_.stirbNach.clear();
    dateien_.kurzFuer = Zwischenname(Programmdateien()[0]);
    Installiere(quelle_, ziel_);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Existiert(Zwischendatei(i))) << i;
    ErwarteAlteInstallation();
}

// The exact module of an earlier install must not stay beside a program from
// a source without it: a failed run leaves the earlier install whole, a
// finished one takes the module away.
TEST_F(Installationstest, QuelleOhneExaktmodulLaesstKeinAltesStehen) {
    const std::string modul = Zusatzdateien().front(), zielmodul = ziel_ + "/" + modul;
    // The first run has to install the module itself, so that it counts as a file the installer
    // may later remove.
    SchreibeDatei(quelle_ + "/" + modul, Muster(6000, 'm'), 0755);
    Installiere(quelle_, ziel_);
    ASSERT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    std::filesystem::remove(quelle_ + "/" + modul);

    // Assigned in place, so references to ui_ stay valid, and before Baue, whose Einrichten fills
    // the fields of the new dialog.
    ui_ = Testoberflaeche();
    Baue();
    // The fault hits the last of the four files. The old module must survive even this late a
    // failure, so its removal may not happen before all copies are done.
    dateien_.kurzFuer = Zwischenname(Programmdateien()[3]);
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), (std::vector<std::string>{Voll(Programmdateien()[3]), Warnung}));
    EXPECT_EQ(LiesDatei(zielmodul), Muster(6000, 'm'));

    // What a killed run left of it goes as well.
    SchreibeDatei(ziel_ + "/" + Zwischenname(modul), "halb");
    ui_ = Testoberflaeche();
    dateien_.kurzFuer.clear();
    Baue();
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    EXPECT_FALSE(Existiert(zielmodul));
    EXPECT_FALSE(Existiert(ziel_ + "/" + Zwischenname(modul)));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(LiesDatei(Zieldatei(i)), Muster(Testgroessen[i], char('a' + i)));
}

// A module at its name that no install wrote there, or that changed since,
// stops a run from a source without one before anything changes: it would be
// loaded, and it may be the user's. The record names what may go only for
// this target.
TEST_F(Installationstest, FremdesExaktmodulHaeltDieInstallationAuf) {
    const std::string modul = Zusatzdateien().front();
    const std::string gesperrt = "Datei " + modul +
                                 " im Zielverzeichnis stammt nicht von einer Installation; das "
                                 "neue Programm würde sie laden";
    // Leaves an installed module in the target and a source that no longer has one. An ASSERT that
    // fails in here leaves only the lambda, not the whole test.
    const auto mitModul = [&](Installationstest& t) {
        SchreibeDatei(t.quelle_ + "/" + modul, Muster(6000, 'm'), 0755);
        t.Installiere(t.quelle_, t.ziel_);
        ASSERT_EQ(t.ui_.Texte(), std::vector<std::string>{Fertig});
        std::filesystem::remove(t.quelle_ + "/" + modul);
    };
    const auto ohneModul = [&](Installationstest& t) {
        t.Installiere(t.quelle_, t.ziel_);
        ASSERT_EQ(t.ui_.Texte(), std::vector<std::string>{Fertig});
    };
    struct Fall {
        const char* name;
        std::function<void(Installationstest&)> vorher;
    };
    const std::vector<Fall> faelle = {
        {"vom Benutzer dazugelegt",
         [&](auto& t) {
             // The run without a module creates the target and a record that does not mention one;
             // only then is the user's file put there.
             ohneModul(t);
             SchreibeDatei(t.ziel_ + "/" + modul, "eigenes");
         }},
        {"seit der Installation geaendert",
         [&](auto& t) {
             mitModul(t);
             SchreibeDatei(t.ziel_ + "/" + modul, "geaendert");
         }},
        {"Verknuepfung auf ein Modul",
         [&](auto& t) {
             mitModul(t);
             // Same content as the installed module, so a comparison of bytes through the link
             // would match. It is the link itself that has to be noticed.
             SchreibeDatei(t.heim_ + "/anderswo.so", Muster(6000, 'm'));
             // create_symlink fails on a name that is already taken, so the installed file has to
             // go first.
             std::filesystem::remove(t.ziel_ + "/" + modul);
             std::filesystem::create_symlink(t.heim_ + "/anderswo.so", t.ziel_ + "/" + modul);
         }},
        {"Protokoll nennt es in einem anderen Ordner",
         [&](auto& t) {
             ohneModul(t);
             SchreibeDatei(t.ziel_ + "/" + modul, "fremd");
             SchreibeDatei(t.heim_ + "/" + modul, "fremd");
             // Puts a file of the same name and content, but from another folder, into the
             // target's record. If only name or content were compared, the module in the target
             // would be taken for an installed one.
             ASSERT_TRUE(VerzeichneDatei(t.ziel_, t.heim_ + "/" + modul));
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        fall.vorher(*this);
        ui_ = Testoberflaeche();
        Baue();
        // Taken after the preparation and after Baue, so the comparison below covers just the
        // refused run: no file in the whole home may be added, changed or removed.
        const auto vorher = Bestand(heim_);
        Installiere(quelle_, ziel_);
        EXPECT_EQ(ui_.Texte(), std::vector<std::string>{gesperrt});
        EXPECT_EQ(ui_.felder[IdStatus], " ");
        EXPECT_TRUE(ui_.okAktiv);
        EXPECT_FALSE(inst_->Kopiert());
        EXPECT_FALSE(ui_.geschlossen.has_value());
        EXPECT_EQ(Bestand(heim_), vorher);
    }
}

// The real file layer on a full target: the cause is named, and the target
// the run made goes again.
TEST_F(Installationstest, VolleZielplatteNenntDenGrund) {
    const std::string voll = kurvilo::test::VollerOrdner(heim_ + "/voll");
    // The helper returns an empty path when it cannot set up a small file system of its own.
    if (voll.empty()) GTEST_SKIP() << "no file system of its own for the full disk";
    Installiere(quelle_, voll + "/KURVLO");
    EXPECT_EQ(ui_.Texte(), (std::vector<std::string>{Voll(Programmdateien()[0]), Warnung}));
    EXPECT_FALSE(Existiert(voll + "/KURVLO"));
}

TEST_F(Installationstest, LesefehlerSchreibtNichtsUngelesenes) {
    dateien_.lesenNichtAb = Programmdateien()[0];
    Installiere(quelle_, ziel_);
    // The second read fails, so just the 4096 bytes of the first may have been written; the error
    // value must not be used as a length, nor the old buffer written again.
    EXPECT_EQ(dateien_.geschrieben[Zwischenname(Programmdateien()[0])],
              Muster(Testgroessen[0], 'a').substr(0, Puffergroesse));
    EXPECT_FALSE(Existiert(ziel_ + "/" + Zwischenname(Programmdateien()[0])));
}

TEST_F(Installationstest, DateiVonGenauZweiBloeckenWirdEinmalMehrGelesen) {
    Installiere(quelle_, ziel_);
    const Dateiliste liste = Programmdateien();
    // A read shorter than the buffer ends the file: 4096 + 4096 + 1808 = 10000 needs no further
    // read. The 8192 bytes of the next file fill two buffers exactly, so only a third read
    // returning 0 shows the end.
    EXPECT_EQ(dateien_.gelesen[liste[0]], (std::vector<long>{4096, 4096, 1808}));
    EXPECT_EQ(dateien_.gelesen[liste[1]], (std::vector<long>{4096, 4096, 0}));
    EXPECT_EQ(dateien_.gelesen[liste[2]], (std::vector<long>{0}));
    EXPECT_EQ(dateien_.gelesen[liste[3]], (std::vector<long>{5}));
}

TEST_F(Installationstest, BalkenInLayouteinheiten) {
    // Totals 10000, 8192, 0, 5 of 18197; at two pixels per unit.
    ui_.client = {884, 924};
    // Needed again because the units are worked out from the client size only here.
    inst_->Einrichten();
    Installiere(quelle_, ziel_);
    auto weiss = [](int l, int t, int r, int b) { return Rechteck{l, t, r, b, false}; };
    auto schwarz = [](int l, int t, int r, int b) { return Rechteck{l, t, r, b, true}; };
    // A bar starts at unit 100 and is 300 units wide, so at two pixels per unit it runs from 200
    // to 800. Results are cut, not rounded: 4096 * 300 / 10000 = 122.88 gives 122.
    auto datei = [&](int x) { return schwarz(200, 600, 2 * (100 + x), 648); };
    // Measured against the sum of all files: 4096 * 300 / 18197 = 67.5 gives 67, and after the
    // first file 10000 * 300 / 18197 = 164.9 gives 164.
    auto gesamt = [&](int x) { return schwarz(200, 700, 2 * (100 + x), 748); };
    // Each file first clears both bars, then draws file bar and total bar after every read.
    // Clearing the total bar starts where it is already filled, at unit 100 + 164 = 264 for the
    // second file, so the progress stays visible. The empty file goes straight to 300, as there is
    // no size to divide by.
    const std::vector<Rechteck> erwartet = {
        weiss(200, 600, 800, 648),
        weiss(200, 700, 800, 748), // kurvlo: 10000 bytes
        datei(122),
        gesamt(67), // 4096 * 300 / 10000
        datei(245),
        gesamt(135), // 8192
        datei(300),
        gesamt(164), // 10000
        weiss(200, 600, 800, 648),
        weiss(2 * 264, 700, 800, 748), // kurvlo.hlp
        datei(150),
        gesamt(232), // 4096 of 8192
        datei(300),
        gesamt(299), // 8192
        datei(300),
        gesamt(299), // the read of 0 bytes
        weiss(200, 600, 800, 648),
        weiss(2 * 399, 700, 800, 748), // the empty file
        datei(300),
        gesamt(299), //
        weiss(200, 600, 800, 648),
        weiss(2 * 399, 700, 800, 748), // 5 bytes
        datei(300),
        gesamt(300),
    };
    EXPECT_EQ(Rechtecke(ui_.dc), erwartet);
}

TEST_F(Installationstest, GrosseDateiFuelltDenBalkenStetig) {
    // 32-bit products of bytes and 300 wrap above 14 MB.
    SchreibeDatei(quelle_ + "/" + Programmdateien()[0], std::string(15u << 20, 'k'), 0755);
    int vorher = 0;
    bool stetig = true;
    ui_.beiNachrichten = [&] {
        // Later files start their bar from the left again, which would look like a step back.
        if (ui_.felder[IdStatus] != "Kopiere Datei " + Programmdateien()[0]) return;
        const auto& saetze = ui_.dc.Saetze();
        // After each read the file bar is drawn and then the total bar, so the file bar is the
        // last record but one. std::get throws if another kind of record stands there.
        const auto r = std::get<satz::Rectangle>(saetze[saetze.size() - 2]);
        // 15 MiB * 300 is 4718592000, more than 2^32. Wrapped, the full file would give 26 units
        // and an edge of 126 instead of 400, which the comparison with the previous edge catches.
        stetig = stetig && r.r >= vorher && r.r <= 400;
        vorher = r.r;
    };
    Installiere(quelle_, ziel_);
    EXPECT_TRUE(stetig);
    EXPECT_EQ(vorher, 400);
}

TEST_F(Installationstest, AbbruchWaehrendDesKopierens) {
    int abfragen = 0;
    ui_.beiNachrichten = [&] {
        if (++abfragen == 1) inst_->Abbrechen();
    };
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), (std::vector<std::string>{"Wirklich abbrechen", Warnung}));
    EXPECT_EQ(ui_.meldungen[0].titel, "Frage");
    EXPECT_EQ(ui_.meldungen[0].symbol, Symbol::Frage);
    EXPECT_EQ(ui_.meldungen[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(ui_.meldungen[1].symbol, Symbol::Warnung);
    EXPECT_EQ(ui_.geschlossen, std::optional<bool>(false));
    // A confirmed cancel has to end the copy loop at once, so messages are not let through a
    // second time.
    EXPECT_EQ(abfragen, 1);
    // The partly written file stays under its interim name; nothing after it
    // is copied, nothing takes a program's name.
    EXPECT_EQ(LiesDatei(ziel_ + "/" + Zwischenname(Programmdateien()[0])),
              Muster(Testgroessen[0], 'a').substr(0, Puffergroesse));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Existiert(Zieldatei(i)));
    EXPECT_FALSE(Existiert(ziel_ + "/" + Zwischenname(Programmdateien()[1])));
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
}

TEST_F(Installationstest, AbbruchVerneintKopiertWeiter) {
    // Answers are used up in the order of the questions.
    ui_.antworten = {Antwort::Nein};
    int abfragen = 0;
    ui_.beiNachrichten = [&] {
        if (++abfragen == 1) inst_->Abbrechen();
    };
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), (std::vector<std::string>{"Wirklich abbrechen", Fertig}));
    EXPECT_EQ(ui_.geschlossen, std::optional<bool>(true));
}

TEST_F(Installationstest, AbbruchImLeerlauf) {
    ui_.antworten = {Antwort::Nein, Antwort::Ja};
    // No run is active here, so the question alone decides: no leaves the dialog open, yes closes
    // it with false, as a cancel during copying does.
    inst_->Abbrechen();
    EXPECT_FALSE(inst_->Abbruch());
    EXPECT_FALSE(ui_.geschlossen.has_value());
    inst_->Abbrechen();
    EXPECT_TRUE(inst_->Abbruch());
    EXPECT_EQ(ui_.geschlossen, std::optional<bool>(false));
    EXPECT_EQ(ui_.Texte(),
              (std::vector<std::string>{"Wirklich abbrechen", "Wirklich abbrechen", Warnung}));
    // Two questions and one warning, one beep for each.
    EXPECT_EQ(ui_.piepse, 3);
}

TEST_F(Installationstest, ErneutNachFehlschlagBeginntVonVorn) {
    dateien_.kurzFuer = Zwischenname(Programmdateien()[1]);
    Installiere(quelle_, ziel_);
    ASSERT_EQ(ui_.Texte(), (std::vector<std::string>{Voll(Programmdateien()[1]), Warnung}));
    // The same installation object is used again without Baue, so it has to reset its own counters
    // and state when a run starts.
    dateien_.kurzFuer.clear();
    // With a new recording the indexes below count only the rectangles of the second run.
    ui_.dc = Aufzeichnung(Schrift::Fest());
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), (std::vector<std::string>{Voll(Programmdateien()[1]), Warnung, Fertig}));
    // The total bar starts empty again and ends full.
    ASSERT_GE(Rechtecke(ui_.dc).size(), 2u);
    // Index 1 is the clearing of the total bar. Bytes left over from the failed run would move its
    // left edge beyond 100.
    EXPECT_EQ(Rechtecke(ui_.dc)[1], (Rechteck{100, 350, 400, 374, false}));
    EXPECT_EQ(Rechtecke(ui_.dc).back(), (Rechteck{100, 350, 400, 374, true}));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(LiesDatei(Zieldatei(i)), Muster(Testgroessen[i], char('a' + i)));
}

TEST_F(Installationstest, PfadeUeberAchtzigZeichen) {
    // The two names with their slashes alone add 122 characters, so both paths are well past 80.
    const std::string tief = heim_ + "/" + std::string(60, 'q') + "/" + std::string(60, 'z');
    std::filesystem::create_directories(tief);
    std::filesystem::rename(quelle_, tief + "/quelle");
    Installiere(tief + "/quelle", tief + "/KURVLO");
    EXPECT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    EXPECT_TRUE(Existiert(tief + "/KURVLO/" + Programmdateien()[0]));
}

TEST_F(Installationstest, DrittesLaufwerkAusDemProfil) {
    std::filesystem::create_directories(heim_ + "/d");
    SchreibeProfil("[Laufwerke]\nD=" + heim_ + "/d\n");
    // Needed because the drives are read when the path service is built.
    Baue();
    // The small drive letter has to match "D" in the profile, while the rest of the path keeps its
    // spelling.
    Installiere(quelle_, "d:\\kurvlo");
    EXPECT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    EXPECT_TRUE(Existiert(heim_ + "/d/kurvlo/" + Programmdateien()[0]));
}

// Part of the program manager step: the shell named by the profile.
TEST_F(Installationstest, ShellAusDemProfil) {
    struct Fall {
        const char* name;
        std::string profil;
        std::vector<std::string> meldungen;
    };
    // Without a profile or shell key the program manager is assumed. Section and key are matched
    // whatever their case, and only the file name at the end of the path counts.
    const std::vector<Fall> faelle = {
        {"kein Profil", "", {Fertig}},
        {"kein shell-Schluessel", "[boot]\nsystem.drv=system.drv\n", {Fertig}},
        {"progman mit Pfad", "[Boot]\nSHELL = C:\\WINDOWS\\PROGMAN.EXE\n", {Fertig}},
        {"Ersatzshell",
         "[boot]\nshell=explorer.exe\n",
         {"Nicht originaler Windows Programm-Manager.", Warnung}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        // Written after SetUp and without a new Baue, so the shell key has to be read during the
        // run itself.
        if (!fall.profil.empty()) SchreibeProfil(fall.profil);
        Installiere(quelle_, ziel_);
        EXPECT_EQ(ui_.Texte(), fall.meldungen);
        // The files are in place even when the shell is a different one, so the dialog closes as
        // finished; only Abbruch and the missing menu group show that this step was left out.
        EXPECT_EQ(ui_.geschlossen, std::optional<bool>(true));
        EXPECT_EQ(inst_->Abbruch(), fall.meldungen.size() > 1);
        if (fall.meldungen.size() > 1) {
            EXPECT_EQ(ui_.meldungen[0].titel, "Fehler");
            EXPECT_EQ(ui_.meldungen[0].symbol, Symbol::Warnung);
        }
        EXPECT_EQ(Existiert(Menueablage::AusUmgebung().Gruppendatei("Mathe")),
                  fall.meldungen.size() == 1);
        EXPECT_EQ(dde_.AnzahlAtome(), 0u);
        EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
    }
}

TEST_F(Installationstest, ZweiAntwortendeShellsNurDieErsteBleibt) {
    Fremdserver zweiter(dde_); // created after the program manager: answers second
    // Called directly and without Zustellen, so the state between posting the execute and its
    // acknowledgement can be checked: one block is still allocated and the state is
    // WM_DDE_EXECUTE.
    inst_->ProgrammManagerEinbinden(ziel_ + "/kurvlo");
    EXPECT_FALSE(inst_->Abbruch());
    EXPECT_EQ(inst_->DdeServer(), server_->Fenster());
    EXPECT_EQ(inst_->DdeZustand(), WM_DDE_EXECUTE);
    EXPECT_EQ(dde_.AnzahlBloecke(), 1u);
    Zustellen();
    // The second server answered too and must be let go with a terminate, but must not see the
    // execute, or the entry would be made twice.
    EXPECT_EQ(zweiter.empfangen, (std::vector<std::uint16_t>{WM_DDE_INITIATE, WM_DDE_TERMINATE}));
    // The execute went to the first and was acknowledged: block freed, state 0.
    EXPECT_EQ(inst_->DdeZustand(), 0);
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
    EXPECT_EQ(dde_.AnzahlAtome(), 0u);
}

TEST_F(Installationstest, AusfuehrenNichtZustellbar) {
    // Removes the real program manager, so the vanishing server is the only one that answers.
    server_.reset();
    Fremdserver verschwindend(dde_);
    verschwindend.verschwindet = true;
    inst_->ProgrammManagerEinbinden(ziel_ + "/kurvlo");
    EXPECT_TRUE(inst_->Abbruch());
    EXPECT_EQ(ui_.Texte(),
              std::vector<std::string>{"Installation im Programm-Manager fehlgeschlagen"});
    EXPECT_EQ(ui_.meldungen[0].titel, "Fehler");
    // Nobody received the block, so the sender has to free it itself.
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
}

TEST_F(Installationstest, NegativeBestaetigungGiltAlsPositive) {
    // The program manager cannot write the entry and answers the execute negatively.
    std::filesystem::create_directories(heim_ + "/.local/share");
    // An ordinary file stands where the directory for the entries is needed, so the entry cannot
    // be written.
    SchreibeDatei(heim_ + "/.local/share/applications", "kein Verzeichnis");
    Installiere(quelle_, ziel_);
    EXPECT_EQ(ui_.Texte(), std::vector<std::string>{Fertig});
    EXPECT_FALSE(inst_->Abbruch());
    // Even a negative acknowledgement ends the wait and frees the block; the user sees the normal
    // success message.
    EXPECT_EQ(inst_->DdeZustand(), 0);
    EXPECT_EQ(dde_.AnzahlBloecke(), 0u);
}

TEST_F(Installationstest, TerminateDesServersWirdBeantwortet) {
    Fremdserver fremd(dde_);
    // Leaves fremd as the only server, so it becomes the partner.
    server_.reset();
    inst_->ProgrammManagerEinbinden(ziel_ + "/kurvlo");
    const Handle partner = inst_->DdeServer();
    ASSERT_NE(partner, 0);
    // Drops the initiate, so that the list below starts with what follows it.
    fremd.empfangen.clear();
    // Sent directly, it overtakes the execute, which is still waiting in the queue. The partner is
    // therefore gone at once, while fremd later receives first the execute and then the terminate
    // sent in reply.
    dde_.SendMessage(inst_->Fenster(), WM_DDE_TERMINATE, partner, 0);
    EXPECT_EQ(inst_->DdeServer(), 0);
    Zustellen();
    EXPECT_EQ(fremd.empfangen, (std::vector<std::uint16_t>{WM_DDE_EXECUTE, WM_DDE_TERMINATE}));
    // A terminate from a window that is no partner changes nothing.
    dde_.SendMessage(inst_->Fenster(), WM_DDE_TERMINATE, partner, 0);
    Zustellen();
    EXPECT_EQ(fremd.empfangen.size(), 2u);
}

} // namespace
} // namespace kurvilo::installer::test
