// "Deinstallieren": what the record in the target directory names goes, and
// nothing else; the user is asked first and told what went.
#include "hilfen.h"

#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"
#include "installer/protokoll.h"

#include <filesystem>
#include <map>
#include <memory>

namespace kurvilo::installer::test {
namespace {

namespace fs = std::filesystem;

// Every file and directory below the home, with the files' contents.
std::map<std::string, std::string> Bestand(const std::string& wurzel) {
    std::map<std::string, std::string> bestand;
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        bestand[e.path().string()] = e.is_directory() ? "<verzeichnis>" : LiesDatei(e.path());
    return bestand;
}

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
    void Installiere() {
        inst_ = std::make_unique<Installation>(ui_, dde_, *pfade_, dateien_);
        inst_->Einrichten();
        ui_.felder[IdQuelle] = quelle_;
        ui_.felder[IdZiel] = "C:\\KURVLO";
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
    // Installed twice into the same directory: one record, all of it goes.
    Installiere();
    Installiere();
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
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.installiert && !Existiert(ziel_)) Installiere();
        const auto vorher = Bestand(heim_);
        ui_.meldungen.clear();
        ui_.antworten = {f.antwort};
        Deinstalliere(f.ziel);
        EXPECT_EQ(ui_.Texte(), f.meldungen);
        EXPECT_EQ(Bestand(heim_), vorher);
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
