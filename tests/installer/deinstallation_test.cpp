// "Deinstallieren": what the record in the target directory names goes, and
// nothing else; the user is asked first and told what went.
#include "hilfen.h"

#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"
#include "installer/entfernung.h"
#include "installer/protokoll.h"
#include "installer/zugriff.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace kurvilo::installer::test {
namespace {

namespace fs = std::filesystem;

class Deinstallationstest : public Heimtest {
public:
    void SetUp() override {
        Heimtest::SetUp();
        ziel_ = heim_ + "/KURVLO";
        pfade_ = std::make_unique<Pfaddienst>(LaufwerkeAusProfil());
        server_ = std::make_unique<Programmmanager>(dde_, Menueablage::AusUmgebung());
        inst_ = std::make_unique<Installation>(ui_, dde_, *pfade_, dateien_);
        inst_->Einrichten();
    }
    void TearDown() override {
        inst_.reset();
        server_.reset();
        Heimtest::TearDown();
    }
    void Installiere(const std::string& ziel = "C:\\KURVLO") {
        inst_ = std::make_unique<Installation>(ui_, dde_, *pfade_, dateien_);
        inst_->Einrichten();
        ui_.felder[IdQuelle] = quelle_;
        ui_.felder[IdZiel] = ziel;
        inst_->Installieren();
        Zustellen();
        ASSERT_EQ(ui_.Texte().back(), "Kurvilo V2.8 fertig installiert");
        ui_.meldungen.clear();
    }
    // A new run of the installer, as after the one that installed.
    void Deinstalliere(const std::string& ziel = "C:\\KURVLO") {
        inst_ = std::make_unique<Installation>(ui_, dde_, *pfade_, dateien_);
        inst_->Einrichten();
        ui_.felder[IdZiel] = ziel;
        inst_->Deinstallieren();
    }
    std::string Zieldatei(std::size_t i) const { return ziel_ + "/" + Programmdateien()[i]; }
    std::string Eintrag() const {
        return Menueablage::AusUmgebung().Eintragsdatei("Mathe", Programmdateien()[0]);
    }

    Ddesystem dde_;
    Dateidienst dateien_;
    Testoberflaeche ui_;
    std::unique_ptr<Pfaddienst> pfade_;
    std::unique_ptr<Programmmanager> server_;
    std::unique_ptr<Installation> inst_;
    std::string ziel_;
};

TEST_F(Deinstallationstest, EntferntGenauWasDieInstallationSchrieb) {
    const auto vorher = Bestand(heim_);
    // Installed twice into the same directory: one record, all of it goes,
    // with what a killed third run left under an interim name.
    Installiere();
    Installiere();
    SchreibeDatei(ziel_ + "/" + Zwischenname(Programmdateien()[1]), "halb");
    const Menueablage ablage = Menueablage::AusUmgebung();
    ASSERT_TRUE(Existiert(ziel_ + "/" + std::string(Protokollname)));
    ASSERT_TRUE(Existiert(Eintrag()));

    Deinstalliere();
    ASSERT_EQ(ui_.meldungen.size(), 2u);
    EXPECT_EQ(ui_.meldungen[0].text, "Kurvilo aus C:\\KURVLO entfernen?");
    EXPECT_EQ(ui_.meldungen[0].knoepfe, Knoepfe::JaNein);
    // It says what it removed: the programs, the entry, the icons, the menu.
    const std::string& bericht = ui_.meldungen[1].text;
    EXPECT_EQ(ui_.meldungen[1].titel, "Deinstallieren");
    EXPECT_EQ(bericht.rfind("Entfernt:\n", 0), 0u) << bericht;
    std::vector<std::string> genannt = {Zieldatei(0), Zieldatei(3), Eintrag(), ablage.Typdatei(),
                                        ablage.Gruppendatei("Mathe"), ziel_};
    for (const std::string& s : ablage.Symboldateien()) genannt.push_back(s);
    for (const std::string& pfad : genannt)
        EXPECT_NE((bericht + "\n").find("\n" + pfad + "\n"), std::string::npos) << pfad << "\n" << bericht;
    EXPECT_EQ(bericht.find("behalten"), std::string::npos) << bericht;
    EXPECT_EQ(ui_.felder[IdStatus], " ");

    // The home is as it was before, to the last directory.
    EXPECT_EQ(Bestand(heim_), vorher);
}

// The exact module goes along only where the source has it, and is recorded
// so that it goes again. A record from a run without it uninstalls cleanly,
// also once a later run with the module added to it, or took it away.
TEST_F(Deinstallationstest, ExaktmodulNurAusEinerQuelleMitIhm) {
    const std::string modul = Zusatzdateien().front();
    const auto verzeichnet = [&] {
        return LiesDatei(ziel_ + "/" + std::string(Protokollname)).find("/" + modul + "\t") !=
               std::string::npos;
    };
    const auto installiereOhneModul = [&] {
        fs::rename(quelle_ + "/" + modul, heim_ + "/beiseite");
        Installiere();
        fs::rename(heim_ + "/beiseite", quelle_ + "/" + modul);
    };
    // Nothing stays, and the home is as given; the report goes to bericht.
    std::string bericht;
    const auto entferneGanz = [&](const std::map<std::string, std::string>& bestand) {
        Deinstalliere();
        ASSERT_EQ(ui_.meldungen.size(), 2u);
        bericht = ui_.meldungen[1].text + "\n";
        EXPECT_EQ(bericht.find("behalten"), std::string::npos) << bericht;
        EXPECT_EQ(Bestand(heim_), bestand);
        ui_.meldungen.clear();
    };
    const auto vorher = Bestand(heim_);
    Installiere();
    EXPECT_FALSE(Existiert(ziel_ + "/" + modul));
    EXPECT_FALSE(verzeichnet());
    entferneGanz(vorher);

    SchreibeDatei(quelle_ + "/" + modul, Muster(6000, 'm'), 0755);
    const auto mitModul = Bestand(heim_);
    for (const bool modulDazu : {false, true}) {
        SCOPED_TRACE(modulDazu ? "Modul zu einer Installation ohne es" : "mit Modul");
        if (modulDazu) installiereOhneModul();
        Installiere();
        EXPECT_EQ(LiesDatei(ziel_ + "/" + modul), Muster(6000, 'm'));
        EXPECT_EQ(::access((ziel_ + "/" + modul).c_str(), X_OK), 0);
        EXPECT_TRUE(verzeichnet());
        // What a killed run left of it goes too.
        SchreibeDatei(ziel_ + "/" + Zwischenname(modul), "halb");
        entferneGanz(mitModul);
        EXPECT_NE(bericht.find("\n" + ziel_ + "/" + modul + "\n"), std::string::npos) << bericht;
    }

    // A later run from a source without it takes it away with its entry, and
    // the record still uninstalls cleanly.
    Installiere();
    installiereOhneModul();
    EXPECT_FALSE(Existiert(ziel_ + "/" + modul));
    EXPECT_FALSE(verzeichnet());
    entferneGanz(mitModul);
}

TEST_F(Deinstallationstest, BehaeltGeaendertesUndFremdes) {
    Installiere();
    const Menueablage ablage = Menueablage::AusUmgebung();
    // The user edited the entry; another program joined the group; a note of
    // the user's own lies in the target directory.
    SchreibeDatei(Eintrag(), LiesDatei(Eintrag()) + "X-Eigenes=1\n");
    ASSERT_TRUE(FuegeEintragHinzu(ablage, "Mathe", "/opt/rechner/rechner", "rechner"));
    SchreibeDatei(ziel_ + "/notiz.txt", "bleibt");
    const std::string fremd = ablage.Eintragsdatei("Mathe", "rechner");

    Deinstalliere();
    ASSERT_EQ(ui_.meldungen.size(), 2u);
    const std::string& bericht = ui_.meldungen[1].text;
    const auto behalten = bericht.find("daher behalten:\n");
    ASSERT_NE(behalten, std::string::npos) << bericht;
    EXPECT_NE(bericht.find("\n" + Eintrag(), behalten), std::string::npos) << bericht;

    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(Existiert(Zieldatei(i))) << i;
    EXPECT_FALSE(Existiert(ziel_ + "/" + std::string(Protokollname)));
    EXPECT_EQ(LiesDatei(ziel_ + "/notiz.txt"), "bleibt");
    // The edited entry stays, and so does its place in the menu, beside the
    // other program's; the group lives on with its directory entry.
    EXPECT_TRUE(Existiert(Eintrag()));
    EXPECT_TRUE(Existiert(fremd));
    const std::string menue = LiesDatei(ablage.Gruppendatei("Mathe"));
    for (const std::string& e : {Eintrag(), fremd})
        EXPECT_NE(menue.find("<Filename>" + e.substr(e.rfind('/') + 1) + "</Filename>"),
                  std::string::npos)
            << menue;
    EXPECT_TRUE(Existiert(ablage.Verzeichnisdatei("Mathe")));
}

// What cannot go for now (a folder no one may write, root included) is named
// and stays recorded, so that uninstalling again once it can go finishes the
// job; nothing that went is named as kept.
TEST_F(Deinstallationstest, NichtEntfernbaresBleibtVerzeichnet) {
    struct Fall {
        const char* name;
        std::function<std::string(const Deinstallationstest&)> ordner, bleibt;
    };
    const Fall faelle[] = {
        {"Zielverzeichnis", [](const auto& t) { return t.ziel_; },
         [](const auto& t) { return t.Zieldatei(0); }},
        {"Ordner der Programmeintraege",
         [](const auto& t) { return fs::path(t.Eintrag()).parent_path().string(); },
         [](const auto& t) { return t.Eintrag(); }},
        {"Ordner des Gruppenmenues",
         [](const auto&) {
             return fs::path(Menueablage::AusUmgebung().Gruppendatei("Mathe")).parent_path().string();
         },
         [](const auto&) { return Menueablage::AusUmgebung().Gruppendatei("Mathe"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const auto vorher = Bestand(heim_);
        Installiere();
        const std::string ordner = f.ordner(*this), bleibt = f.bleibt(*this);
        if (!NurLesbar(ordner)) GTEST_SKIP() << "no mount namespace for a read-only folder";
        Deinstalliere();
        Beschreibbar(ordner);
        ASSERT_EQ(ui_.meldungen.size(), 2u);
        std::string bericht = ui_.meldungen[1].text;
        const auto behalten = bericht.find("daher behalten:\n");
        ASSERT_NE(behalten, std::string::npos) << bericht;
        EXPECT_NE(bericht.find("\n" + bleibt, behalten), std::string::npos) << bericht;
        EXPECT_TRUE(Existiert(bleibt));

        ui_.meldungen.clear();
        Deinstalliere();
        ASSERT_EQ(ui_.meldungen.size(), 2u);
        bericht = ui_.meldungen[1].text + "\n";
        EXPECT_NE(bericht.find("\n" + bleibt + "\n"), std::string::npos) << bericht;
        EXPECT_EQ(bericht.find("behalten"), std::string::npos) << bericht;
        EXPECT_EQ(Bestand(heim_), vorher);
    }
}

// Installed twice, in two places: the menu entry is the later install's, and
// the icons and the file type it shows stay with it when the earlier one goes.
// (The folders the earlier one made outlive both: the later record does not
// name them.)
TEST_F(Deinstallationstest, ZweiteInstallationBehaeltIhrenEintrag) {
    const Menueablage ablage = Menueablage::AusUmgebung();
    Installiere();
    Installiere("C:\\ZWEITE");
    const std::string eintrag = LiesDatei(Eintrag());
    Deinstalliere();
    ASSERT_EQ(ui_.meldungen.size(), 2u);
    const std::string bericht = ui_.meldungen[1].text + "\n";
    const auto behalten = bericht.find("daher behalten:\n");
    ASSERT_NE(behalten, std::string::npos) << bericht;
    std::vector<std::string> geteilt = ablage.Symboldateien();
    geteilt.push_back(ablage.Typdatei());
    for (const std::string& pfad : geteilt) {
        EXPECT_TRUE(Existiert(pfad)) << pfad;
        EXPECT_NE(bericht.find("\n" + pfad + "\n", behalten), std::string::npos) << bericht;
    }
    EXPECT_EQ(LiesDatei(Eintrag()), eintrag);
    EXPECT_FALSE(Existiert(Zieldatei(0)));

    ui_.meldungen.clear();
    Deinstalliere("C:\\ZWEITE");
    ASSERT_EQ(ui_.meldungen.size(), 2u);
    EXPECT_EQ(ui_.meldungen[1].text.find("behalten"), std::string::npos) << ui_.meldungen[1].text;
    geteilt.insert(geteilt.end(), {Eintrag(), ablage.Gruppendatei("Mathe"), Heimpfad("ZWEITE")});
    for (const std::string& pfad : geteilt)
        EXPECT_FALSE(Existiert(pfad)) << pfad;
}

TEST_F(Deinstallationstest, OhneProtokollOderOhneJaBleibtAlles) {
    struct Fall {
        const char* name;
        bool installiert;
        std::string ziel;
        Antwort antwort;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {"nothing installed there", false, "C:\\", Antwort::Ja,
         {"Im Zielverzeichnis ist keine Installation von Kurvilo verzeichnet"}},
        {"no such directory", false, "C:\\GIBTESNICHT", Antwort::Ja, {"Ungültiges Zielverzeichnis"}},
        {"the user says no", true, "C:\\KURVLO", Antwort::Nein, {"Kurvilo aus C:\\KURVLO entfernen?"}},
        // Read without blocking: a FIFO is no record.
        {"the record is a FIFO", false, "C:\\FIFO", Antwort::Ja,
         {"Im Zielverzeichnis ist keine Installation von Kurvilo verzeichnet"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.installiert && !Existiert(ziel_)) Installiere();
        if (f.ziel == "C:\\FIFO") {
            fs::create_directories(Heimpfad("FIFO"));
            ASSERT_EQ(mkfifo(Heimpfad("FIFO/" + std::string(Protokollname)).c_str(), 0600), 0);
        }
        const auto vorher = Bestand(heim_);
        ui_.meldungen.clear();
        ui_.antworten = {f.antwort};
        Deinstalliere(f.ziel);
        EXPECT_EQ(ui_.Texte(), f.meldungen);
        EXPECT_EQ(Bestand(heim_), vorher);
    }
}

TEST_F(Deinstallationstest, VerschachteltesZielGehtMitAllenEbenen) {
    const auto vorher = Bestand(heim_);
    ui_.felder[IdQuelle] = quelle_;
    ui_.felder[IdZiel] = heim_ + "/mit Leer zeichen/Kur vlo";
    inst_->Installieren();
    Zustellen();
    ASSERT_EQ(ui_.Texte().back(), "Kurvilo V2.8 fertig installiert");
    ASSERT_TRUE(Existiert(heim_ + "/mit Leer zeichen/Kur vlo/" + Programmdateien()[0]));
    ui_.meldungen.clear();
    Deinstalliere(heim_ + "/mit Leer zeichen/Kur vlo");
    EXPECT_EQ(Bestand(heim_), vorher);
}

// A record is input from the disk: one that names anything this installer
// never writes removes nothing at all, not even what it rightly names.
TEST_F(Deinstallationstest, FremdesProtokollEntferntNichts) {
    Installiere();
    const std::string protokoll = ziel_ + "/" + std::string(Protokollname);
    const std::string echt = LiesDatei(protokoll);
    const std::string brief = Heimpfad("Dokumente/brief.txt");
    SchreibeDatei(brief, "Liebe Anna");
    fs::create_directories(Heimpfad("Dokumente/mime/packages"));
    SchreibeDatei(Heimpfad("Dokumente/mime/mime.cache"), "eigen");
    const std::string anderes = Testwurzel() + "/anderes-heim";
    fs::create_directories(anderes);
    SchreibeDatei(anderes + "/brief.txt", "Liebe Anna");
    const std::string summe = PruefsummeGewoehnlich(brief);
    const Menueablage ablage = Menueablage::AusUmgebung();

    struct Fall {
        const char* name;
        std::string zeile;
    };
    const Fall faelle[] = {
        {"a file elsewhere with its right hash", "datei\t" + brief + "\t" + summe},
        {"a group naming any two files", "gruppe\t" + brief + "\t" + anderes + "/brief.txt"},
        {"the group's own menu with another file", "gruppe\t" + ablage.Gruppendatei("Mathe") + "\t" + brief},
        {"a menu entry in another menu", "eintrag\t" + brief + "\t" + Eintrag()},
        {"a mime folder elsewhere", "verzeichnis\t" + Heimpfad("Dokumente/mime") + "\t"},
        {"the home itself", "verzeichnis\t" + heim_ + "\t"},
        {"'..' out of the target", "datei\t" + ziel_ + "/../Dokumente/brief.txt\t" + summe},
        {"'..' into the target", "datei\t" + heim_ + "/Dokumente/../KURVLO/" + Programmdateien()[0] + "\tx"},
        {"a file of the user's in the target", "datei\t" + ziel_ + "/notiz.txt\t" + summe},
        {"another home", "datei\t" + anderes + "/brief.txt\t" + summe},
        {"a line that is no entry", "loesche\t" + brief + "\t"},
    };
    SchreibeDatei(ziel_ + "/notiz.txt", "Liebe Anna");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SchreibeDatei(protokoll, echt + f.zeile + "\n");
        const auto vorher = Bestand(heim_);
        const auto vorherAnderes = Bestand(anderes);
        ui_.meldungen.clear();
        Deinstalliere();
        EXPECT_EQ(Bestand(heim_), vorher);
        EXPECT_EQ(Bestand(anderes), vorherAnderes);
        ASSERT_EQ(ui_.meldungen.size(), 2u);
        const std::string& bericht = ui_.meldungen[1].text;
        EXPECT_EQ(bericht.rfind("Nichts entfernt: das Protokoll nennt", 0), 0u) << bericht;
        EXPECT_EQ(ui_.meldungen[1].symbol, Symbol::Warnung);
        // The line is named; the rightful entries are not.
        EXPECT_EQ(std::count(bericht.begin(), bericht.end(), '\n'), 1) << bericht;
    }
}

// What a record rightly names but is now a link, under a linked folder, or no
// regular file stays and is named; the uninstall never blocks on a FIFO.
TEST_F(Deinstallationstest, VerknuepftesUndFifoBleiben) {
    // The 48x48 icon, in the home of the case.
    const auto symbol = [] { return Menueablage::AusUmgebung().Symboldateien()[4]; };
    struct Fall {
        const char* name;
        std::function<std::string(const Deinstallationstest&)> stoere; // the path that stays
        std::string grund;
    };
    const Fall faelle[] = {
        {"a FIFO for a program file",
         [](const Deinstallationstest& t) {
             const std::string p = t.Zieldatei(1);
             fs::remove(p);
             EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         " (keine gewöhnliche Datei)"},
        {"a link to a copy of the entry",
         [](const Deinstallationstest& t) {
             const std::string kopie = t.Heimpfad("Dokumente/eintrag.desktop");
             SchreibeDatei(kopie, LiesDatei(t.Eintrag()));
             fs::remove(t.Eintrag());
             fs::create_symlink(kopie, t.Eintrag());
             return t.Eintrag();
         },
         " (symbolische Verknüpfung)"},
        {"the icon's folder linked elsewhere",
         [&](const Deinstallationstest& t) {
             const std::string woanders = t.Heimpfad("Dokumente/apps");
             const std::string apps = fs::path(symbol()).parent_path();
             fs::rename(apps, woanders);
             fs::create_directory_symlink(woanders, apps);
             return symbol();
         },
         " (symbolische Verknüpfung)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        Installiere();
        fs::create_directories(Heimpfad("Dokumente"));
        const std::string bleibt = f.stoere(*this);
        const auto vorher = Bestand(Heimpfad("Dokumente"));
        Deinstalliere();
        ASSERT_EQ(ui_.meldungen.size(), 2u);
        const std::string& bericht = ui_.meldungen[1].text;
        EXPECT_NE(bericht.find("behalten:"), std::string::npos) << bericht;
        EXPECT_NE(bericht.find("\n" + bleibt + f.grund), std::string::npos) << bericht;
        EXPECT_TRUE(fs::symlink_status(bleibt).type() != fs::file_type::not_found);
        EXPECT_EQ(Bestand(Heimpfad("Dokumente")), vorher);
        // The rest went.
        EXPECT_FALSE(Existiert(Zieldatei(0)));
    }
}

TEST(Protokoll, HaeltJedenPfadUndErsetztGleiches) {
    const std::string verzeichnis = Testwurzel() + "/protokoll";
    fs::create_directories(verzeichnis);
    using Art = Protokolleintrag::Art;
    // Paths may hold tabs, line breaks and backslashes.
    const std::vector<Protokolleintrag> eintraege = {
        {Art::Datei, "/a/b\tc\nd\\e", "00ff"},
        {Art::Menueeintrag, "/m.menu", "/x.desktop"},
        {Art::Menueeintrag, "/m.menu", "/y.desktop"},
        {Art::Gruppe, "/m.menu", "/m.directory"},
        {Art::Verzeichnis, "/v", ""},
    };
    ASSERT_TRUE(Verzeichne(verzeichnis, eintraege));
    EXPECT_EQ(LiesProtokoll(verzeichnis), eintraege);
    // The same file again takes the old entry's place; another menu entry adds.
    ASSERT_TRUE(Verzeichne(verzeichnis, {{Art::Datei, "/a/b\tc\nd\\e", "1234"}}));
    const auto neu = LiesProtokoll(verzeichnis);
    ASSERT_EQ(neu.size(), eintraege.size());
    EXPECT_EQ(neu.back(), (Protokolleintrag{Art::Datei, "/a/b\tc\nd\\e", "1234"}));
    // A file that is no record reads as none.
    SchreibeDatei(verzeichnis + "/" + std::string(Protokollname), "datei\t/etc/passwd\tx\n");
    EXPECT_TRUE(LiesProtokoll(verzeichnis).empty());
}

} // namespace
} // namespace kurvilo::installer::test
