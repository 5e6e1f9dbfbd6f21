// The session file: every field read back as written, and every bad file
// refused with a message that says why.
#include "model/sitzung.h"

#include "vollsitzung.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace kurvilo {
namespace {

// The fields are compared one by one, and at the end the text of a second writing with the first.
// The text alone would not show a field that is missing from both writing and reading.
TEST(Sitzung, JedesFeldKommtZurueck) {
    const Sitzung s = Voll();
    const std::string text = SchreibeSitzung(s);
    EXPECT_TRUE(text.starts_with("Kurvilo-Sitzung 1\n"));
    const Sitzungslesung l = LiesSitzung(text);
    // The next line dereferences the optional, so a refused session must end the test here, with
    // the reader's message.
    ASSERT_TRUE(l.sitzung) << l.fehler;
    const Sitzung& r = *l.sitzung;
    EXPECT_EQ(r.funktion.termtext, s.funktion.termtext);
    EXPECT_EQ(r.funktion.avon, s.funktion.avon);
    EXPECT_EQ(r.funktion.abis, s.funktion.abis);
    EXPECT_EQ(r.funktion.astep, s.funktion.astep);
    ASSERT_TRUE(FunktionG(r.funktion));
    EXPECT_EQ(FunktionG(r.funktion)->termtext, "a*x+1");
    // Exactly one further function: reading adds g once and leaves no second entry beside it.
    EXPECT_EQ(r.funktion.weitere.size(), 1u);
    EXPECT_EQ(r.a, s.a);
    const Koordinaten& k = r.koordinaten;
    // Comparing arrays checks all six values at once. The elements of each list must have one
    // type, so the expected value is written 6.0: a plain 6 among doubles would not compile.
    EXPECT_EQ((std::array{k.xlinks, k.xrechts, k.yoben, k.yunten, k.xskal, k.yskal}),
              (std::array{-4.25, 6.0, 12.5, -0.1, 0.5, 2.5}));
    EXPECT_EQ((std::array{r.optionen.plotteF, r.optionen.plotteF1, r.optionen.plotteF2}),
              (std::array{0, 1, 1}));
    EXPECT_EQ(r.optionen.Zeichengenauigkeit, 13);
    EXPECT_TRUE(r.darstellung.farbigeKurven && r.darstellung.legende && r.darstellung.asymptoten);
    EXPECT_FALSE(r.darstellung.exakteWerte);
    EXPECT_TRUE(r.darstellung.ortskurven);
    EXPECT_EQ(r.integralgrenzen.untereGrenze, -4);
    EXPECT_EQ(r.integralgrenzen.obereGrenze, 5.75);
    EXPECT_TRUE(r.integralgrenzen.zwischenFundG);
    EXPECT_EQ(r.verlauf, s.verlauf);
    EXPECT_EQ(r.ansicht, s.ansicht);
    EXPECT_EQ(r.aufgaben, s.aufgaben);
    EXPECT_EQ(SchreibeSitzung(r), text);
}

// Empty lines of the conditions dialog, also a last one, come back: before,
// "\n" was written as one line and read back as "" (a fuzzer's find).
TEST(Sitzung, BedingungenMitLeerenZeilen) {
    // Each line break separates two lines, so "\n" stands for two empty lines and "\n\n" for
    // three. The cases put the empty lines at the start, in the middle and at the end, and the
    // string must come back exactly.
    for (const char* bedingungen : {"\n", "f(0)=1\n", "\nf(0)=1", "f(0)=1\n\nf(1)=2", "\n\n"}) {
        Sitzung s;
        s.aufgaben.bedingungen = bedingungen;
        const Sitzungslesung l = LiesSitzung(SchreibeSitzung(s));
        ASSERT_TRUE(l.sitzung) << l.fehler;
        EXPECT_EQ(l.sitzung->aufgaben.bedingungen, bedingungen);
    }
}

TEST(Sitzung, ZahlenBitFuerBitUndUmlauteAlsUtf8) {
    Sitzung s;
    // Both numbers are compared with EXPECT_EQ, not with a tolerance. Written with only ten
    // digits, this one would come back as -10 and the test would fail.
    s.koordinaten.xlinks = -10 + 1e-12; // seventeen digits
    s.koordinaten.xrechts = 10.0 / 3;
    s.funktion.termtext = "x*2";
    s.verlauf = {"x*2", "x\xB2"}; // code page 1252 in the state, UTF-8 in the file
    const std::string text = SchreibeSitzung(s);
    EXPECT_NE(text.find("verlauf=x\xC2\xB2\n"), std::string::npos);
    const Sitzungslesung l = LiesSitzung(text);
    ASSERT_FALSE(l.sitzung); // x² is no term: the history is checked like the term
    EXPECT_NE(l.fehler.find("verlauf"), std::string::npos);

    // One refused history entry costs the whole session, so the entry that is no term has to go
    // before the numbers can be read back.
    s.verlauf = {"x*2"};
    const Sitzungslesung r = LiesSitzung(SchreibeSitzung(s));
    ASSERT_TRUE(r.sitzung) << r.fehler;
    EXPECT_EQ(r.sitzung->koordinaten.xlinks, s.koordinaten.xlinks);
    EXPECT_EQ(r.sitzung->koordinaten.xrechts, s.koordinaten.xrechts);
}

TEST(Sitzung, OhneGKeineZeileLeeresGKeinG) {
    // The line break in front ties the search to the start of a line; "g=" alone would also match
    // a longer key that ends in g. The keys below are searched without their equals sign, so
    // "\ntangente" finds tangenteX0 as well.
    EXPECT_EQ(SchreibeSitzung(Sitzung{}).find("\ng="), std::string::npos);
    // The dialogs' entries at their defaults add no line either.
    for (const char* schluessel : {"\ntangente", "\nnormale", "\nsteckbriefGrad", "\nbedingung", "\nzwischenFundG"})
        EXPECT_EQ(SchreibeSitzung(Sitzung{}).find(schluessel), std::string::npos) << schluessel;
    // An empty g is accepted and means that there is no g, unlike a g that does not parse, which
    // is refused in the table of bad files.
    const Sitzungslesung l = LiesSitzung("Kurvilo-Sitzung 1\ng=\n");
    ASSERT_TRUE(l.sitzung) << l.fehler;
    EXPECT_FALSE(FunktionG(l.sitzung->funktion));
    // a of g alone makes the family: the chosen a must be one of its members.
    EXPECT_TRUE(LiesSitzung("Kurvilo-Sitzung 1\nterm=x\ng=a*x\na=0.5\n").sitzung);
    // The file names no avon, abis or astep, so the list of allowed values comes from their
    // defaults: 0.5 is in it, 0.3 is not.
    EXPECT_FALSE(LiesSitzung("Kurvilo-Sitzung 1\nterm=x\ng=a*x\na=0.3\n").sitzung);
}

TEST(Sitzung, FehlendeSchluesselBehaltenVorgabenUnbekannteZaehlenNicht) {
    // One text holds everything the reader must tolerate: a byte order mark, a minor version, CRLF
    // line ends, a comment, an empty line and an unknown key. If the carriage return stayed on the
    // line, the term would end in it and "tabelle" would not be recognised.
    const Sitzungslesung l = LiesSitzung("\xEF\xBB\xBF"
                                         "Kurvilo-Sitzung 1.4\r\n"
                                         "# a comment\r\n"
                                         "\r\n"
                                         "term=x^3-3x\r\n"
                                         "farbe=gruen\r\n"
                                         "ansicht=tabelle\r\n");
    ASSERT_TRUE(l.sitzung) << l.fehler;
    const Sitzung& s = *l.sitzung;
    EXPECT_EQ(s.funktion.termtext, "x^3-3x");
    EXPECT_EQ(s.ansicht, Modus::Tabelle);
    // The expected values come from a fresh session instead of being written out, so this test
    // need not change with the defaults.
    const Sitzung vorgabe;
    EXPECT_EQ(s.koordinaten.xlinks, vorgabe.koordinaten.xlinks);
    EXPECT_EQ(s.optionen.Zeichengenauigkeit, vorgabe.optionen.Zeichengenauigkeit);
    EXPECT_EQ(s.funktion.astep, vorgabe.funktion.astep);
    EXPECT_FALSE(s.darstellung.ortskurven);
    EXPECT_FALSE(s.a);
    EXPECT_TRUE(s.verlauf.empty());
}

TEST(Sitzung, SchlechteDateienMitIhrerMeldung) {
    const std::string kopf = "Kurvilo-Sitzung 1\n";
    struct Fall {
        const char* name;
        // A std::string and not a char pointer, because two of the texts contain null bytes. They
        // are built with an explicit length, 16 and 7, as they would otherwise end at the first
        // null.
        std::string text;
        const char* meldung; // a part of the message
    };
    const Fall faelle[] = {
        {"leer", "", "leer"},
        {"kein Kopf", "term=sin(x)\n", "keine Kurvilo-Sitzung"},
        {"fremde Datei", "<html><body>Kurvilo</body></html>", "keine Kurvilo-Sitzung"},
        {"Version ohne Zahl", "Kurvilo-Sitzung eins\n", "unbekannte Version"},
        {"spaetere Version", "Kurvilo-Sitzung 2\nterm=x\n", "Version 2"},
        {"Binaerdaten", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "UTF-8"},
        {"ungueltiges UTF-8", kopf + "term=x\xFF\n", "UTF-8"},
        {"zu lang kodiert", kopf + "term=\xC0\xAF\n", "UTF-8"},
        {"Nullbyte", kopf + std::string("term=x\0", 7) + "\n", "UTF-8"},
        {"Grad ausserhalb", kopf + "steckbriefGrad=7\n", "von 1 bis 6"},
        {"Normale nicht 0 oder 1", kopf + "normale=2\n", "erwartet 0 oder 1"},
        {"x0 zweimal", kopf + "tangenteX0=1\ntangenteX0=2\n", "mehr als einmal"},
        {"zwischen f und g", kopf + "zwischenFundG=ja\n", "zwischenFundG: erwartet 0 oder 1"},
        {"zwischen f und g zweimal", kopf + "zwischenFundG=1\nzwischenFundG=0\n", "mehr als einmal"},
        {"zu gross", kopf + std::string(MaxSitzungsGroesse, '#'), "zu groß"},
        {"ohne Gleichheitszeichen", kopf + "term sin(x)\n", "Zeile 2: kein Eintrag"},
        {"doppelt", kopf + "avon=1\navon=2\n", "Zeile 3: avon: steht mehr als einmal"},
        {"keine Zahl", kopf + "xskal=zwei\n", "xskal: \u201Ezwei\u201C ist keine Zahl"},
        {"unendlich", kopf + "abis=inf\n", "ist keine Zahl"},
        {"nan", kopf + "yoben=nan\n", "ist keine Zahl"},
        {"Zahl mit Rest", kopf + "avon=1.5x\n", "ist keine Zahl"},
        {"Schalter", kopf + "plotteF=2\n", "plotteF: erwartet 0 oder 1"},
        {"Einstellung", kopf + "legende=ja\n", "legende: erwartet 0 oder 1"},
        {"Ansicht", kopf + "ansicht=bild\n", "ansicht: erwartet keine"},
        {"Term verworfen", kopf + "term=sin(x\n", "Zeile 2: term: Funktionsterm fehlerhaft"},
        {"Zeichen ausserhalb", kopf + "term=x\u2192\n", "nicht darstellen"},
        {"Term zu lang", kopf + "term=" + std::string(256, 'x') + "\n", "länger als 255"},
        {"astep null", kopf + "astep=0\n", "Zeile 2: astep: ´a´step muß größer Null sein"},
        {"avon ueber abis", kopf + "avon=3\n", "Zeile 2: avon: ´a´von muß kleiner als ´a´bis sein"},
        {"avon und abis verkehrt", kopf + "term=a*x\navon=3\n# Kommentar\nabis=1\n",
         "Zeilen 3 und 5: avon, abis: ´a´von muß kleiner"},
        {"astep negativ", kopf + "astep=-1\n", "nur positive Zahlen zulässig"},
        {"Enden zu nah", kopf + "xrechts=-10\n", "Zeile 2: xrechts: ´x´links und ´x´rechts"},
        {"beide Enden in der Datei", kopf + "term=x\nxlinks=3\nxrechts=3\n",
         "Zeilen 3 und 4: xlinks, xrechts: ´x´links und ´x´rechts"},
        {"Koordinate zu gross", kopf + "yskal=1\nyoben=1000000\n", "Zeile 3: yoben: Koordinaten müssen im Intervall"},
        {"zu viele Striche", kopf + "yskal=0.1\n", "Zeile 2: yskal: ´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche"},
        {"keine Kurve", kopf + "plotteF=0\n", "Zeile 2: plotteF: f(x), f´(x) oder f´´(x) muß angeklicked"},
        {"Genauigkeit", kopf + "zeichengenauigkeit=2.5\n", "Zeile 2: zeichengenauigkeit: Genauigkeit muß Ganzzahl"},
        {"Integral ausserhalb", kopf + "untereGrenze=-11\n",
         "Zeile 2: untereGrenze: Integralgrenzen fehlerhaft!"},
        // The bounds at their defaults: the part of the session is named.
        {"Integral ausserhalb ohne Grenzen in der Datei", kopf + "xlinks=0\n",
         "Integral: Integralgrenzen fehlerhaft!"},
        {"Integral verkehrt", kopf + "untereGrenze=1\nobereGrenze=-1\n", "Integralgrenzen"},
        {"a nicht in der Liste", kopf + "term=a*x\na=0.3\n", "Zeile 3: a: ´a´ = 0.3 ist kein Wert"},
        {"a keine Zahl", kopf + "a=x\n", "a: \u201Ex\u201C ist keine Zahl"},
        {"g verworfen", kopf + "g=x+\n", "Zeile 2: g: Funktionsterm fehlerhaft"},
        {"g doppelt", kopf + "g=x\ng=1\n", "Zeile 3: g: steht mehr als einmal"},
        {"Verlauf verworfen", kopf + "verlauf=x\nverlauf=sin(\n", "Zeile 3: verlauf: Funktionsterm fehlerhaft: \u201Esin(\u201C"},
    };
    // The checks are EXPECT, so one failing case does not hide the later ones, and the trace names
    // the case. Only a part of the message is searched for; the rest of its wording is free.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Sitzungslesung l = LiesSitzung(f.text);
        EXPECT_FALSE(l.sitzung);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    }
}

TEST(Sitzung, DasGewaehlteAIstEinWertDerListe) {
    const std::string kopf = "Kurvilo-Sitzung 1\nterm=a*x\navon=-2\nabis=2\nastep=1.25\n";
    // The list holds -2, -0.75, 0.5, 1.75; without a in the term a is not looked at.
    for (const char* a : {"-2", "-0.75", "0.5", "1.75"})
        EXPECT_TRUE(LiesSitzung(kopf + "a=" + a + "\n").sitzung) << a;
    // 2 is abis and still no member: the step after 1.75 would be 3, which is above it.
    EXPECT_FALSE(LiesSitzung(kopf + "a=2\n").sitzung);
    EXPECT_TRUE(LiesSitzung("Kurvilo-Sitzung 1\nterm=x\na=7\n").sitzung);
    EXPECT_EQ(AListe(-2, 2, 1.25), (std::vector<std::string>{"-2", "-0.75", "0.5", "1.75"}));
    // With avon equal to abis the list is not empty but holds that one value.
    EXPECT_EQ(AListe(1, 1, 1), (std::vector<std::string>{"1"}));
    // These ends and this step would give about 1E18 entries; the list stops at 32768.
    EXPECT_EQ(AListe(0, 1E9, 1E-9).size(), 32768u);
    // The a box's last entry, where another stopping rule lost it: 3 + 18 * 0.38
    // is not above 9.84 in binary, while 9.84 - 0.38 is below 3 + 17 * 0.38.
    EXPECT_EQ(AListe(3, 9.84, 0.38).size(), 19u);
    // The reader must accept that last entry too: 3 + 18 * 0.38 is 9.84, the nineteenth value.
    EXPECT_TRUE(LiesSitzung("Kurvilo-Sitzung 1\nterm=a*x\navon=3\nabis=9.84\nastep=0.38\na=9.84\n")
                    .sitzung);
}

TEST(Sitzungsdatei, PfadeDieNichtGelesenWerdenKoennen) {
    // The process number in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("kurvilo-sitzung-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string gross = (ordner / "gross.kurv").string();
    {
        // The inner block closes the stream, so the header is written before the file is resized.
        // The file starts like a valid session, which leaves its size as the reason for refusing
        // it.
        std::ofstream aus(gross);
        aus << "Kurvilo-Sitzung 1\n";
    }
    std::filesystem::resize_file(gross, 100u << 20); // 100 MB, sparse
    const std::string roehre = (ordner / "roehre.kurv").string();
    ASSERT_EQ(::mkfifo(roehre.c_str(), 0600), 0); // opening it would wait for a writer
    // The two links point at each other, so resolving either never ends at a file. Their targets
    // are relative and are looked up in the folder that holds the link.
    std::filesystem::create_symlink("schleife-b.kurv", ordner / "schleife-a.kurv");
    std::filesystem::create_symlink("schleife-a.kurv", ordner / "schleife-b.kurv");
    std::filesystem::create_symlink("fehlt.kurv", ordner / "ins-leere.kurv");
    std::filesystem::create_directories(ordner / "verschlossen");
    {
        std::ofstream aus(ordner / "verschlossen" / "s.kurv");
        aus << "Kurvilo-Sitzung 1\n";
    }
    // Read permission alone lets the folder be listed but not searched, so the path to the file
    // inside fails. The file has to be written before this, as creating it needs the same right.
    std::filesystem::permissions(ordner / "verschlossen", std::filesystem::perms::owner_read);
    struct Fall {
        std::string pfad;
        const char* meldung;
    };
    const Fall faelle[] = {
        {(ordner / "fehlt.kurv").string(), "Die Datei gibt es nicht."},
        {(ordner / "schleife-a.kurv").string(), "Schleife symbolischer Verknüpfungen"},
        {(ordner / "ins-leere.kurv").string(), "Verknüpfung zeigt auf nichts"},
        {(ordner / "gross.kurv" / "x.kurv").string(), "kein Ordner"},
        {(ordner / "verschlossen" / "s.kurv").string(), "darf nicht durchsucht werden"},
        {ordner.string(), "Ordner"},
        {gross, "zu groß"},
        {roehre, "keine gewöhnliche Datei"},
        {"/dev/zero", "keine gewöhnliche Datei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        // Root may search any folder.
        if (::geteuid() == 0 && f.pfad.find("verschlossen") != std::string::npos) continue;
        // The FIFO and /dev/zero must be refused by their kind before any reading: the one would
        // block, the other never ends.
        const Sitzungslesung l = LiesSitzungsdatei(f.pfad);
        EXPECT_FALSE(l.sitzung);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    }
    // The rights come back before the removal, since remove_all must enter the folder to delete
    // the file in it, and this overload throws on failure.
    std::filesystem::permissions(ordner / "verschlossen", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(ordner);
}

} // namespace
} // namespace kurvilo
