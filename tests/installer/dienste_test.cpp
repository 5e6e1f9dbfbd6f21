// The stand-ins of the old system's services: drive paths, the profile, the
// DDE machinery, the program manager's commands and the desktop menu.
#include "hilfen.h"

#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"

#include <QFile>
#include <QXmlStreamReader>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <sys/stat.h>

namespace kurvilo::installer::test {
namespace {

using Dienstetest = Heimtest;

TEST_F(Dienstetest, PfadeUndLaufwerke) {
    std::filesystem::create_directories(heim_ + "/e");
    // Gives drive E: a directory of its own. The profile must be written before
    // LaufwerkeAusProfil() reads it. C: needs no line and stands for the home.
    SchreibeProfil("[Laufwerke]\nE=" + heim_ + "/e\n");
    Pfaddienst pfade(LaufwerkeAusProfil());
    // Sets the current directory that the relative cases below start from: "unter" becomes quelle_
    // + "/unter", and "../x/" climbs to the home and loses its last slash.
    ASSERT_TRUE(pfade.Wechsle(quelle_));
    struct Fall {
        const char* text;
        std::string nativ;
    };
    // The drive letter ignores case, but the rest keeps its spelling. "C:KURVLO" without a
    // backslash still starts at the drive's root. In "E:\X\..\..\..\Y\.\Z" the first ".." removes
    // X, the next two stop at the root, and "." drops out, which leaves Y/Z.
    const std::vector<Fall> faelle = {
        {"C:\\KURVLO", heim_ + "/KURVLO"},
        {"c:\\kurvlo\\sub", heim_ + "/kurvlo/sub"},
        {"C:", heim_},
        {"C:\\", heim_},
        {"C:KURVLO", heim_ + "/KURVLO"},
        {"C:\\A\\..\\B", heim_ + "/B"},
        {"C:\\..\\..\\drausen", heim_ + "/drausen"}, // ".." stops at the drive's root
        {"C:..", heim_},
        {"E:\\X\\..\\..\\..\\Y\\.\\Z", heim_ + "/e/Y/Z"},
        {"E:\\X", heim_ + "/e/X"},
        {"D:\\KURVLO", ""},         // no such drive
        {"/opt/a\\b", "/opt/a\\b"}, // native paths as typed
        {"unter", quelle_ + "/unter"},
        {"../x/", heim_ + "/x"},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(pfade.Nativ(f.text), f.nativ) << f.text;

    // Unlike Nativ, which leaves an empty text empty, VollerPfad takes it as the current
    // directory.
    EXPECT_EQ(pfade.VollerPfad(""), quelle_);
    EXPECT_EQ(pfade.Suche(Programmdateien()[0], quelle_), quelle_ + "/" + Programmdateien()[0]);
    EXPECT_EQ(pfade.Suche("fehlt", quelle_), "");
    EXPECT_EQ(pfade.Suche(".", heim_), ""); // a directory is no file
    EXPECT_FALSE(pfade.Wechsle("D:\\"));
    // An existing file is no directory to change to.
    EXPECT_FALSE(pfade.Wechsle(quelle_ + "/" + Programmdateien()[0]));
    EXPECT_TRUE(pfade.Erstelle("C:\\NEU"));
    // The second attempt fails because the directory is already there.
    EXPECT_FALSE(pfade.Erstelle("C:\\NEU"));
    EXPECT_TRUE(pfade.Wechsle("C:\\NEU"));
    // The current directory is reported as a native path even when it was set by a drive path.
    EXPECT_EQ(pfade.Aktuell(), heim_ + "/NEU");
}

TEST_F(Dienstetest, ProfilLesen) {
    struct Fall {
        const char* name;
        std::string inhalt; // empty: no file
        std::string wert;
    };
    // Longer than the limit of 128 passed below, so the value must come back cut to its first 128
    // characters.
    const std::string lang(200, 'x');
    // The default "progman" stands in for a missing file, section or key, but not for an empty
    // value: "shell=" yields "". Section and key ignore case, and the blanks and carriage return
    // around a value are dropped.
    const std::vector<Fall> faelle = {
        {"keine Datei", "", "progman"},
        {"kein Abschnitt", "[386Enh]\nshell=falsch\n", "progman"},
        {"kein Schluessel", "[boot]\nfonts.fon=vgasys.fon\n", "progman"},
        {"gefunden", "[boot]\nshell=progman.exe\n", "progman.exe"},
        {"ohne Gross und Klein", "; Kommentar\n[BOOT]\r\n  Shell = c:\\win\\x.exe  \r\n",
         "c:\\win\\x.exe"},
        {"erster Abschnitt zaehlt", "[boot]\nshell=a\n[andere]\nshell=b\n", "a"},
        {"leerer Wert", "[boot]\nshell=\n", ""},
        {"abgeschnitten", "[boot]\nshell=" + lang + "\n", std::string(128, 'x')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removes the file of the previous case, since a case with empty content writes none and
        // must find none.
        std::filesystem::remove(Profilpfad("system.ini"));
        if (!f.inhalt.empty()) SchreibeProfil(f.inhalt);
        EXPECT_EQ(GetPrivateProfileString("boot", "shell", "progman", 128, "system.ini"), f.wert);
    }
    EXPECT_EQ(Profilpfad("system.ini"), heim_ + "/.config/kurvilo/system.ini");
    // A FIFO in its place reads as no profile, at once.
    std::filesystem::remove(Profilpfad("system.ini"));
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(mkfifo(Profilpfad("system.ini").c_str(), 0600), 0);
    EXPECT_EQ(GetPrivateProfileString("boot", "shell", "progman", 128, "system.ini"), "progman");
}

TEST(Ddesystem, AtomeUndBloecke) {
    Ddesystem dde;
    const Atom a = dde.GlobalAddAtom("progman");
    // String atoms start at 0xC000 in Windows; the values below are integer atoms.
    EXPECT_GE(a, 0xC000);
    // The name is matched without regard to case, so this returns the same atom and raises its
    // count to two. The spelling of the first call is kept.
    EXPECT_EQ(dde.GlobalAddAtom("PROGMAN"), a);
    EXPECT_EQ(dde.GlobalGetAtomName(a), "progman");
    dde.GlobalDeleteAtom(a);
    // One of the two uses is still left, so the atom can be found; the next delete removes it.
    EXPECT_EQ(dde.GlobalFindAtom("Progman"), a);
    dde.GlobalDeleteAtom(a);
    EXPECT_EQ(dde.AnzahlAtome(), 0u);
    EXPECT_EQ(dde.GlobalAddAtom(""), 0);

    const Handle b = dde.GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, 10);
    ASSERT_NE(b, 0);
    EXPECT_EQ(dde.GlobalSize(b), 10u);
    EXPECT_NE(dde.GlobalLock(b), nullptr);
    dde.GlobalUnlock(b);
    EXPECT_TRUE(dde.GlobalFree(b));
    // Freeing a handle twice must be refused, and locking it afterwards must yield null.
    EXPECT_FALSE(dde.GlobalFree(b));
    EXPECT_EQ(dde.GlobalLock(b), nullptr);
}

// Notes just the message numbers in order of arrival, which is enough to tell when a message was
// delivered.
struct Merker final : Ddefenster {
    std::vector<std::uint16_t> empfangen;
    void Nachricht(std::uint16_t msg, Handle, LParam) override { empfangen.push_back(msg); }
};

TEST(Ddesystem, GesendetSofortGepostetSpaeter) {
    Ddesystem dde;
    Merker a, b;
    const Handle ha = dde.Anmelden(a), hb = dde.Anmelden(b);
    // The broadcast reaches both windows, the sender a included, and has been handled by the time
    // the call returns.
    EXPECT_TRUE(dde.SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, ha, 0));
    EXPECT_EQ(a.empfangen.size(), 1u);
    EXPECT_EQ(b.empfangen.size(), 1u);
    EXPECT_TRUE(dde.PostMessage(hb, WM_DDE_ACK, ha, 0));
    // Still one: the posted message waits in the queue until Zustellen().
    EXPECT_EQ(b.empfangen.size(), 1u);
    Zustellen();
    EXPECT_EQ(b.empfangen, (std::vector<std::uint16_t>{WM_DDE_INITIATE, WM_DDE_ACK}));
    // Posted to a window that is gone before the message is taken: dropped.
    EXPECT_TRUE(dde.PostMessage(hb, WM_DDE_ACK, ha, 0));
    dde.Abmelden(hb);
    Zustellen();
    // Still two, as the message posted before Abmelden was not delivered.
    EXPECT_EQ(b.empfangen.size(), 2u);
    EXPECT_FALSE(dde.IsWindow(hb));
    // Once the window is gone, posting fails at once instead of being accepted and dropped later.
    EXPECT_FALSE(dde.PostMessage(hb, WM_DDE_ACK, ha, 0));
    EXPECT_FALSE(dde.SendMessage(hb, WM_DDE_ACK, ha, 0));
    // The windows are declared after dde and so destroyed before it; each is signed off while it
    // still exists.
    dde.Abmelden(ha);
}

TEST(Programmmanager, BefehleZerlegen) {
    struct Fall {
        const char* text;
        bool gut;
        std::vector<std::vector<std::string>> befehle; // name, then arguments
    };
    // Blanks around commands and plain arguments are dropped. Quotes protect commas, brackets and
    // parentheses, and a doubled quote stands for one: "/a ""b""" gives /a "b". An empty text is
    // valid and holds no command. An unclosed bracket or quote, text after the closing parenthesis
    // and a missing name are errors.
    const std::vector<Fall> faelle = {
        {"[CreateGroup(Mathe)][AddItem(/home/u/KURVLO/kurvlo)]",
         true,
         {{"CreateGroup", "Mathe"}, {"AddItem", "/home/u/KURVLO/kurvlo"}}},
        {" [ShowGroup( Mathe , 1 )] ", true, {{"ShowGroup", "Mathe", "1"}}},
        {"[Reload]", true, {{"Reload"}}},
        {"[AddItem(\"/a (b), [c]\")]", true, {{"AddItem", "/a (b), [c]"}}},
        {"[AddItem(\"/a \"\"b\"\"\",Name)]", true, {{"AddItem", "/a \"b\"", "Name"}}},
        {"", true, {}},
        {"CreateGroup(Mathe)", false, {}},
        {"[CreateGroup(Mathe)", false, {}},
        {"[AddItem(\"/a)]", false, {}},
        {"[AddItem(/a)x]", false, {}},
        {"[(x)]", false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::vector<Ddebefehl> befehle;
        ASSERT_EQ(ZerlegeBefehle(f.text, befehle), f.gut);
        // For a rejected text the contents of the list are not checked.
        if (!f.gut) continue;
        std::vector<std::vector<std::string>> ist;
        for (const auto& b : befehle) {
            // Flattens each command to its name followed by its arguments, the form in which the
            // table states them.
            ist.push_back({b.name});
            ist.back().insert(ist.back().end(), b.argumente.begin(), b.argumente.end());
        }
        EXPECT_EQ(ist, f.befehle);
    }
}

// Paths a directory can be named with; each must come back as one argument.
const std::vector<std::string> Schwierige = {
    "/home/u/KURVLO/kurvlo",
    "/home/u/Mathe Übungen/kurvlo",
    "/home/u/a)][CreateGroup(X)][AddItem(/bin/sh/kurvlo",
    "/home/u/\"zitiert\", ja/kurvlo",
    "/home/u/$HOME `id` \\ ';|&<>~*?#/kurvlo",
    "/home/u/100%/kurvlo",
    "/home/u/zeilen\numbruch\tund\rwagen/kurvlo",
    " /führend und folgend ",
};

TEST(Programmmanager, ArgumentKommtUnveraendertAn) {
    for (const std::string& pfad : Schwierige) {
        SCOPED_TRACE(pfad);
        std::vector<Ddebefehl> befehle;
        ASSERT_TRUE(ZerlegeBefehle("[AddItem(" + DdeArgument(pfad) + ")]", befehle));
        // The third path holds ")][CreateGroup(X)][AddItem(" and would split into three commands
        // if it went in unquoted.
        ASSERT_EQ(befehle.size(), 1u);
        EXPECT_EQ(befehle[0].argumente, std::vector<std::string>{pfad});
    }
    // A path without special characters stays bare.
    EXPECT_EQ(DdeArgument("/home/u/KURVLO/kurvlo"), "/home/u/KURVLO/kurvlo");
}

TEST(Menue, ExecWerte) {
    struct Fall {
        std::string pfad, exec;
    };
    // Two layers of escaping add up. Inside the quotes of an Exec argument, a dollar sign, quote
    // or backslash takes a backslash, and the desktop file format then doubles each backslash. So
    // $ ends up behind two backslashes, and a single backslash becomes four. A newline needs just
    // the second layer and turns into backslash and n, and % is doubled because it would start a
    // field code.
    const std::vector<Fall> faelle = {
        {"/home/u/KURVLO/kurvlo", "/home/u/KURVLO/kurvlo"},
        {"/home/u/Mathe Übungen/kurvlo", "\"/home/u/Mathe Übungen/kurvlo\""},
        {"/a/100%/k", "/a/100%%/k"},
        {"/a/$x/k", "\"/a/\\\\$x/k\""},
        {"/a/\"b\"/k", "\"/a/\\\\\"b\\\\\"/k\""},
        {"/a/b\\c/k", "\"/a/b\\\\\\\\c/k\""},
        {"/a/b\nc/k", "\"/a/b\\nc/k\""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ExecWert(f.pfad), f.exec) << f.pfad;
    EXPECT_TRUE(Darstellbar("/home/ü\n"));
    // Control characters such as 0x01 cannot be written to an entry, although the newline above
    // can. The byte 0xff occurs nowhere in UTF-8.
    EXPECT_FALSE(Darstellbar("/home/\x01"));
    EXPECT_FALSE(Darstellbar("/home/\xff"));
}

// Runs a program of the system; its exit code, or -1 when it cannot start.
int Aufruf(const std::string& befehl) {
    // std::system returns a wait status, not the exit code, so it has to be unpacked. Where the
    // shell does not find the program it exits with 127, so callers compare with 0.
    const int rc = std::system((befehl + " >/dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Quotes one word for the shell. Nothing is special between single quotes but the quote itself, so
// that one closes the string, follows escaped and opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Plays the client's side of a DDE conversation with the real program manager, and judges it by
// the ACKs and the files it leaves in the temporary home.
class Programmmanagertest : public Heimtest {
public:
    void SetUp() override {
        Heimtest::SetUp();
        // Comes after Heimtest::SetUp, as the menu paths are taken from the environment that it
        // sets.
        server_ = std::make_unique<Programmmanager>(dde_, Menueablage::AusUmgebung());
        client_ = dde_.Anmelden(antworten_);
    }
    void TearDown() override {
        // The client signs off while the DDE system and its own window object still exist.
        dde_.Abmelden(client_);
        server_.reset();
        Heimtest::TearDown();
    }
    // Opens a conversation, executes, and answers the status word of the ACK.
    std::uint16_t Fuehreaus(const std::string& befehl) {
        // The low word names the application, the high word the topic. The message is sent, not
        // posted, so the conversation stands before the command is posted below.
        dde_.SendMessage(server_->Fenster(), WM_DDE_INITIATE, client_,
                         MAKELPARAM(dde_.GlobalAddAtom("progman"), dde_.GlobalAddAtom("PROGMAN")));
        const Handle block = dde_.GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, befehl.size() + 1);
        std::copy(befehl.begin(), befehl.end(), dde_.GlobalLock(block));
        dde_.GlobalUnlock(block);
        // Drops the ACK that answered the INITIATE, so that only the reply to the command counts.
        antworten_.acks.clear();
        dde_.PostMessage(server_->Fenster(), WM_DDE_EXECUTE, client_, MAKELPARAM(0, block));
        Zustellen();
        // The posted message carries just the handle, so the block may be freed only after
        // Zustellen() has let the server read it.
        dde_.GlobalFree(block);
        // 0xFFFF stands for no answer at all and differs from both DDE_FACK and the 0 of a
        // refusal.
        return antworten_.acks.empty() ? 0xFFFF : LOWORD(antworten_.acks.back());
    }

    // Other messages are ignored, so acks holds nothing but replies.
    struct Antworten final : Ddefenster {
        std::vector<LParam> acks;
        void Nachricht(std::uint16_t msg, Handle, LParam l) override {
            if (msg == WM_DDE_ACK) acks.push_back(l);
        }
    } antworten_;
    Ddesystem dde_;
    std::unique_ptr<Programmmanager> server_;
    Handle client_ = 0;
};

std::vector<std::string> Dateien(const std::string& verzeichnis) {
    std::vector<std::string> namen;
    // With an error code, a directory that does not exist gives an empty list instead of an
    // exception. The tests rely on this where no entry was ever written.
    std::error_code e;
    for (const auto& d : std::filesystem::directory_iterator(verzeichnis, e))
        namen.push_back(d.path().filename().string());
    return namen;
}

TEST_F(Programmmanagertest, GruppeUndEintragImMenue) {
    const std::string programm = heim_ + "/KURVLO/kurvlo";
    EXPECT_EQ(Fuehreaus("[CreateGroup(Mathe)][AddItem(" + programm + ")]"), DDE_FACK);
    const Menueablage ablage = Menueablage::AusUmgebung();

    // The group's menu merges into the applications menu and includes the entry.
    QFile menue(QString::fromStdString(ablage.Gruppendatei("Mathe")));
    ASSERT_TRUE(menue.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&menue);
    QStringList namen, eintraege, verzeichnisse;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // readElementText() moves on to the element's end tag, which keeps the same name, so the
        // comparisons after it do not match a second time.
        if (xml.name() == u"Name") namen << xml.readElementText();
        if (xml.name() == u"Filename") eintraege << xml.readElementText();
        if (xml.name() == u"Directory") verzeichnisse << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError());
    // The names come in document order: the outer menu first, then the group nested in it.
    EXPECT_EQ(namen, (QStringList{"Applications", "Mathe"}));
    EXPECT_EQ(eintraege, QStringList{"kurvilo-mathe-kurvlo.desktop"});
    EXPECT_EQ(verzeichnisse, QStringList{"kurvilo-mathe.directory"});

    // Kurvilo's entry is the package's, running this program, without the
    // categories that would list it a second time outside the group.
    const std::string eintrag = LiesDatei(ablage.Eintragsdatei("Mathe", "kurvlo"));
    for (const char* zeile : {"Name=Kurvilo", "GenericName=Funktionsplotter",
                              "GenericName[en]=Function Plotter", "Icon=de.kurvilo.Kurvilo",
                              "MimeType=application/x-kurvilo-sitzung;", "StartupWMClass=kurvlo"})
        EXPECT_NE(eintrag.find(std::string("\n") + zeile + "\n"), std::string::npos) << zeile;
    EXPECT_NE(eintrag.find("\nExec=" + programm + " %f\n"), std::string::npos) << eintrag;
    EXPECT_EQ(eintrag.find("Categories="), std::string::npos);
    for (const std::string& symbol : ablage.Symboldateien()) EXPECT_TRUE(Existiert(symbol)) << symbol;
    EXPECT_NE(LiesDatei(ablage.Typdatei()).find("<glob pattern=\"*.kurv\"/>"), std::string::npos);
    EXPECT_NE(LiesDatei(ablage.Verzeichnisdatei("Mathe")).find("\nName=Mathe\n"),
              std::string::npos);

    if (Aufruf("desktop-file-validate --help") != 0) GTEST_SKIP() << "desktop-file-validate fehlt";
    EXPECT_EQ(Aufruf("desktop-file-validate " + Quote(ablage.Eintragsdatei("Mathe", "kurvlo"))), 0);
    EXPECT_EQ(Aufruf("desktop-file-validate " + Quote(ablage.Verzeichnisdatei("Mathe"))), 0);

    // Again: the group keeps one entry of that name.
    EXPECT_EQ(Fuehreaus("[CreateGroup(Mathe)][AddItem(" + programm + ")]"), DDE_FACK);
    EXPECT_EQ(Dateien(ablage.daten + "/applications").size(), 1u);
    const std::string text = LiesDatei(ablage.Gruppendatei("Mathe"));
    // The first and the last hit are at the same place, so the entry is not listed twice.
    EXPECT_EQ(text.find("<Filename>"), text.rfind("<Filename>"));
}

TEST_F(Programmmanagertest, UnausfuehrbaresWirdVerneint) {
    // Must come first: the next call creates the group that is missing here.
    EXPECT_EQ(Fuehreaus("[AddItem(/a/kurvlo)]"), 0); // no group yet
    // The group is valid but the path holds a control character. One failing command is enough to
    // refuse the whole text.
    EXPECT_EQ(Fuehreaus("[CreateGroup(Mathe)][AddItem(/a/st\x01uer)]"), 0);
    EXPECT_EQ(Fuehreaus("[Unsinn]"), 0);
    EXPECT_EQ(Fuehreaus("[CreateGroup(Mathe)"), 0);
    // None of the refused texts may leave an entry behind, not even the one whose first command
    // was valid.
    EXPECT_TRUE(Dateien(Menueablage::AusUmgebung().daten + "/applications").empty());
}

// Takes each difficult path through the whole chain: DDE argument, parser, Exec value and the
// launcher of the desktop.
TEST_F(Programmmanagertest, JederPfadStartetGenauDiesesProgramm) {
    const bool validieren = Aufruf("desktop-file-validate --help") == 0;
    // Without gio only the validation of the entries remains.
    const bool starten = Aufruf("gio help launch") == 0;
    if (!validieren) GTEST_SKIP() << "desktop-file-validate fehlt";
    const Menueablage ablage = Menueablage::AusUmgebung();
    int nr = 0;
    for (const std::string& schwierig : Schwierige) {
        SCOPED_TRACE(schwierig);
        // A program at the path that notes it was started.
        const std::string verzeichnis = heim_ + "/" + std::to_string(++nr) + schwierig;
        // Replaces the last component by "kurvlo". The number in front keeps the directories
        // apart: the last path, which begins with a blank, gives the directory "8 " with the blank
        // kept at its end.
        const std::string programm = verzeichnis.substr(0, verzeichnis.rfind('/')) + "/kurvlo";
        const std::string merker = heim_ + "/gestartet";
        std::filesystem::create_directories(programm.substr(0, programm.rfind('/')));
        // Written aside and renamed, so the note is never seen half written.
        SchreibeDatei(programm,
                      "#!/bin/sh\nprintf %s \"$0\" > " + Quote(merker + ".neu") + " && mv " +
                          Quote(merker + ".neu") + " " + Quote(merker) + "\n",
                      0755);
        // Clears the entries of the round before, so that the one found below belongs to this
        // path.
        std::filesystem::remove_all(ablage.daten + "/applications");

        ASSERT_EQ(Fuehreaus("[CreateGroup(Mathe)][AddItem(" + DdeArgument(programm) + ")]"),
                  DDE_FACK);
        const auto eintraege = Dateien(ablage.daten + "/applications");
        ASSERT_EQ(eintraege.size(), 1u);
        const std::string eintrag = ablage.daten + "/applications/" + eintraege[0];
        EXPECT_EQ(Aufruf("desktop-file-validate " + Quote(eintrag)), 0);
        // GLib looks for the program before it turns %% into %, and so finds none.
        if (!starten || programm.find('%') != std::string::npos) continue;
        // A note left by the previous path would end the wait below at once.
        std::filesystem::remove(merker);
        EXPECT_EQ(Aufruf("gio launch " + Quote(eintrag)), 0);
        // gio launch returns before the program has run; under load that takes a while.
        for (int i = 0; i < 3000 && !Existiert(merker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The script writes its $0, the path it was started by, so this shows that exactly this
        // file ran. The wait before it lasts at most 3000 times 10 ms, or about 30 seconds.
        EXPECT_EQ(LiesDatei(merker), programm);
    }
}

} // namespace
} // namespace kurvilo::installer::test
