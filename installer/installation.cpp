#include "installer/installation.h"

#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"
#include "installer/entfernung.h"
#include "installer/protokoll.h"
#include "installer/texte.h"
#include "platform/ganzschreiben.h"

#include <algorithm>
#include <climits>
#include <cmath>

#ifndef KURVILO_DATEI_PROGRAMM
#define KURVILO_DATEI_PROGRAMM "kurvlo"
#endif
#ifndef KURVILO_DATEI_INSTALLER
#define KURVILO_DATEI_INSTALLER "install"
#endif
#ifndef KURVILO_DATEI_BWCC
#define KURVILO_DATEI_BWCC "libkurvlo_bwcc.so"
#endif
#ifndef KURVILO_DATEI_EXAKT
#define KURVILO_DATEI_EXAKT "libkurvlo_exakt.so"
#endif

namespace kurvilo::installer {

namespace {

// The old dialog read at most 80 characters, the longest path of its system.
// Paths here are longer, and one cut short would name another directory.
constexpr std::size_t Feldlaenge = PATH_MAX - 1;

// Filled part of a bar of 300 units. An empty file counts as done; a file
// grown since its size was taken does not overrun the bar. The product is
// taken in 64 bits: in 32 bits it wraps for files above 14 MB.
std::int64_t Fuellung(std::uint64_t kopiert, std::uint64_t groesse) {
    if (groesse == 0) return 300;
    // 2048 of 4096 bytes give 2048 * 300 / 4096 = 150 units; 5000 of 4096 would give 366 and is
    // held at 300.
    return std::int64_t(std::min<std::uint64_t>(kopiert * 300 / groesse, 300));
}

// Holds the drawing context for one scope. The destructor gives it back on a break out of the copy
// loop too, so no path can leave it taken.
class DcFreigabe {
public:
    explicit DcFreigabe(Installationsoberflaeche& ui) : ui_(ui), dc_(ui.HoleDC()) {}
    ~DcFreigabe() { ui_.GibDCFrei(); }
    Zeichenflaeche& operator*() { return dc_; }
    Zeichenflaeche* operator->() { return &dc_; }

private:
    Installationsoberflaeche& ui_;
    Zeichenflaeche& dc_;
};

} // namespace

std::string Feldtext(std::string text) {
    text = ErsteZeichen(text, Feldlaenge);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t anfang = 0;
    while (anfang < text.size() && blank(text[anfang]))
        ++anfang;
    text.erase(0, anfang);
    if (!text.empty() && text.back() == '\\') text.pop_back();
    return text;
}

std::string Zwischenname(const std::string& name) {
    // "kurvlo.hlp" becomes ".kurvlo.hlp.neu". Both names lie in the same directory, so putting a
    // file in place is a plain rename.
    return "." + name + ".neu";
}

Dateiliste Programmdateien() {
    // The program has to stay first: Installieren passes entry 0 to the program manager.
    return {KURVILO_DATEI_PROGRAMM, "kurvlo.hlp", KURVILO_DATEI_INSTALLER, KURVILO_DATEI_BWCC};
}

std::vector<std::string> Zusatzdateien() {
    return {KURVILO_DATEI_EXAKT};
}

Installation::Installation(Installationsoberflaeche& oberflaeche, Ddesystem& dde, Pfaddienst& pfade,
                           Dateidienst& dateien, Dateiliste liste,
                           std::vector<std::string> zusatz)
    : ui_(oberflaeche), dde_(dde), pfade_(pfade), dateien_(dateien), liste_(std::move(liste)),
      zusatz_(std::move(zusatz)), fenster_(dde.Anmelden(*this)) {}

std::vector<std::string> Installation::AlleDateien() const {
    std::vector<std::string> alle(liste_.begin(), liste_.end());
    alle.insert(alle.end(), zusatz_.begin(), zusatz_.end());
    return alle;
}

Installation::~Installation() {
    // The handle from Anmelden is the sender of the DDE messages below; it is given back here
    // because the system holds a reference to this object.
    dde_.Abmelden(fenster_);
}

int Installation::X(std::int64_t einheiten) const {
    return int(std::lround(double(einheiten) * einheitX_));
}

int Installation::Y(std::int64_t einheiten) const {
    return int(std::lround(double(einheiten) * einheitY_));
}

void Installation::Einrichten() {
    ui_.SetzeText(IdQuelle, pfade_.VollerPfad(""));
    ui_.SetzeText(IdZiel, "C:\\KURVLO");
    const Groesse client = ui_.Clientgroesse();
    // The bars are laid out in half dialog units: the template measures 221 by 231, hence 442 by
    // 462. A client area 884 pixels wide gives 2 pixels per unit, and X(100) is 200, the left edge
    // of the white rectangle at 50 dialog units.
    einheitX_ = client.breite / 442.0;
    einheitY_ = client.hoehe / 462.0;
    kopiert_ = false;
    abbruch_ = false;
}

void Installation::Hinweis(const std::string& text) {
    ui_.Piep();
    ui_.Meldung(text, "", Symbol::Keins, Knoepfe::Ok);
}

void Installation::Fehlerwarnung() {
    ui_.Piep();
    ui_.Meldung("Kurvilo V2.8 konnte nicht richtig installiert werden", "", Symbol::Warnung,
                Knoepfe::Ok);
}

void Installation::Installieren() {
    kopiert_ = true;
    ui_.FokusAufOk();

    quelle_ = Feldtext(ui_.LiesText(IdQuelle));
    if (!pfade_.Wechsle(quelle_)) {
        Hinweis("Ungültiges Quellverzeichnis");
        kopiert_ = false;
        return;
    }
    const std::string quellort = pfade_.Aktuell();

    ui_.SetzeText(IdStatus, "Suche Programmdateien");
    gesamt_ = 0;
    lauf_.clear();
    groesse_.clear();
    std::vector<std::string> quellpfad;
    // A stop before anything is written: the message, and the status line cleared.
    const auto stoppe = [&](const std::string& text) {
        Hinweis(text);
        ui_.SetzeText(IdStatus, " ");
        kopiert_ = false;
    };
    const std::vector<std::string> alle = AlleDateien();
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const std::string pfad = pfade_.Suche(alle[i], quellort);
        // An optional file the source lacks is no part of this run.
        if (pfad.empty() && i >= liste_.size()) continue;
        const int datei = pfad.empty() ? HFILE_ERROR : dateien_.Oeffne(pfad);
        const std::int64_t laenge = datei == HFILE_ERROR ? -1 : dateien_.Laenge(datei);
        if (datei != HFILE_ERROR) dateien_.Schliesse(datei);
        if (laenge < 0) {
            stoppe(pfad.empty() ? "Datei " + alle[i] + " nicht gefunden"
                                : "Datei " + alle[i] + " kann nicht gelesen werden");
            return;
        }
        lauf_.push_back(alle[i]);
        quellpfad.push_back(pfad);
        groesse_.push_back(std::uint64_t(laenge));
        gesamt_ += groesse_.back();
    }

    ziel_ = Feldtext(ui_.LiesText(IdZiel));
    // The levels this run made, the uppermost first: they go again when the
    // install fails, and the record names them otherwise.
    std::vector<std::string> gemacht;
    if (!pfade_.Wechsle(ziel_)) {
        ui_.SetzeText(IdStatus, "Erstelle Zielverzeichnis");
        if (!pfade_.Erstelle(ziel_, &gemacht) || !pfade_.Wechsle(ziel_)) {
            Entferne(gemacht);
            Hinweis("Ungültiges Zielverzeichnis");
            kopiert_ = false;
            return;
        }
    }
    const std::string zielort = pfade_.Aktuell();
    // Creating a target file removes what stood at its name: were this the
    // source directory, the files would be lost before they are read.
    if (GleichesVerzeichnis(quellort, zielort)) {
        stoppe("Quell- und Zielverzeichnis sind gleich");
        return;
    }

    // An optional file this run does not bring must not stay from an earlier
    // install: the new program would load the exact module of another build.
    // It goes once the run's files are complete, and only as an install wrote
    // it; anything else at its name stops the install before it starts.
    std::vector<std::string> veraltet;
    for (const std::string& name : zusatz_) {
        if (std::find(lauf_.begin(), lauf_.end(), name) != lauf_.end()) continue;
        const Altdatei alt = PruefeAltdatei(zielort, name);
        if (alt == Altdatei::Verzeichnet) veraltet.push_back(name);
        if (alt != Altdatei::Fremd) continue;
        stoppe("Datei " + name +
               " im Zielverzeichnis stammt nicht von einer Installation; das neue Programm "
               "würde sie laden");
        return;
    }

    ui_.AktiviereOk(false);
    kopiertGesamt_ = 0;
    // What a killed install left under the interim names is no part of this
    // run, also of a file this run does not bring.
    for (const std::string& name : alle)
        dateien_.Loesche(zielort + "/" + Zwischenname(name));
    const auto fehlschlag = [&](std::size_t bis) {
        RaeumeAuf(zielort, bis);
        Entferne(gemacht);
        Fehlerwarnung();
        ui_.AktiviereOk(true);
        ui_.SetzeText(IdStatus, " ");
        kopiert_ = false;
    };
    // Every file goes to its interim name first; the earlier install is
    // replaced only once all are complete, so a failure, a cancel or a
    // killed installer leaves it working.
    for (std::size_t i = 0; i < lauf_.size() && !abbruch_; ++i) {
        ui_.SetzeText(IdStatus, "Kopiere Datei " + lauf_[i]);
        if (KopiereDatei(i, quellpfad[i], zielort + "/" + Zwischenname(lauf_[i])) ==
            Kopierergebnis::Fehler) {
            fehlschlag(i + 1);
            return;
        }
    }

    // A cancelled copy is not put in place; the part written stays under its
    // interim name.
    if (abbruch_) {
        ui_.Schliesse(false);
        return;
    }
    // The stale file goes before the new program is in place, so that the
    // two never stand side by side.
    for (const std::string& name : veraltet) {
        int nummer = 0;
        if (!EntferneAltdatei(zielort, name, &nummer)) {
            Hinweis("Datei " + name + " kann nicht entfernt werden" +
                    (nummer == 0 ? std::string() : ": " + Schreibgrund(nummer)));
            fehlschlag(lauf_.size());
            return;
        }
    }
    for (std::size_t i = 0; i < lauf_.size(); ++i) {
        if (!dateien_.Umbenenne(zielort + "/" + Zwischenname(lauf_[i]),
                                zielort + "/" + lauf_[i])) {
            Hinweis("Datei " + lauf_[i] + " kann nicht ersetzt werden" + Grund());
            fehlschlag(lauf_.size());
            return;
        }
    }

    // What "Deinstallieren" removes again: the files as written, and the
    // directory if this run made it. The program manager adds its own.
    std::vector<Protokolleintrag> ebenen;
    for (const std::string& ebene : gemacht)
        ebenen.push_back({Protokolleintrag::Art::Verzeichnis, ebene, ""});
    bool verzeichnet = ebenen.empty() || Verzeichne(zielort, ebenen);
    for (const std::string& name : lauf_)
        verzeichnet = VerzeichneDatei(zielort, zielort + "/" + name) && verzeichnet;
    if (!verzeichnet) Hinweis("Das Protokoll der Installation kann nicht geschrieben werden");

    ui_.SetzeText(IdStatus, "Einbinden im Programm-Manager");
    pfade_.Wechsle(zielort);
    ProgrammManagerEinbinden(pfade_.VollerPfad(liste_[0]));
    if (abbruch_)
        Fehlerwarnung();
    else
        ui_.Meldung("Kurvilo V2.8 fertig installiert", " ", Symbol::Keins, Knoepfe::Ok);
    ui_.Schliesse(true);
}

Installation::Kopierergebnis Installation::KopiereDatei(std::size_t i, const std::string& von,
                                                        const std::string& nach) {
    const int quelle = dateien_.Oeffne(von);
    if (quelle == HFILE_ERROR) {
        Hinweis("Datei " + lauf_[i] + " kann nicht gelesen werden");
        return Kopierergebnis::Fehler;
    }
    const int ziel = dateien_.Erzeuge(nach, dateien_.Rechte(quelle));
    if (ziel == HFILE_ERROR) {
        dateien_.Schliesse(quelle);
        Hinweis("Datei " + lauf_[i] + " kann nicht erstellt werden" + Grund());
        return Kopierergebnis::Fehler;
    }

    Kopierergebnis ergebnis = Kopierergebnis::Fertig;
    long gelesen = 0;
    bool schreibfehler = false;
    {
        DcFreigabe dc(ui_);
        dc->Rectangle(X(100), Y(300), X(400), Y(324));
        dc->Rectangle(X(100 + Fuellung(kopiertGesamt_, gesamt_)), Y(350), X(400), Y(374));
        dc->SelectBrush(SchwarzerPinsel);

        std::uint64_t dateiKopiert = 0;
        do {
            gelesen = dateien_.Lies(quelle, puffer_.data(), puffer_.size());
            if (gelesen < 0) {
                ergebnis = Kopierergebnis::Fehler;
                break;
            }
            if (dateien_.Schreibe(ziel, puffer_.data(), std::size_t(gelesen)) < gelesen) {
                ergebnis = Kopierergebnis::Fehler;
                schreibfehler = true;
                break;
            }
            dateiKopiert += std::uint64_t(gelesen);
            kopiertGesamt_ += std::uint64_t(gelesen);
            dc->Rectangle(X(100), Y(300), X(100 + Fuellung(dateiKopiert, groesse_[i])), Y(324));
            dc->Rectangle(X(100), Y(350), X(100 + Fuellung(kopiertGesamt_, gesamt_)), Y(374));
            ui_.VerarbeiteNachrichten();
        } while (gelesen == long(Puffergroesse) && !abbruch_);
    }
    // A copy counts as complete only once it is on the disk.
    if (ergebnis == Kopierergebnis::Fertig && !abbruch_ && !dateien_.Sichere(ziel)) {
        ergebnis = Kopierergebnis::Fehler;
        schreibfehler = true;
    }
    dateien_.Schliesse(ziel);
    dateien_.Schliesse(quelle);
    if (ergebnis == Kopierergebnis::Fehler && gelesen < 0)
        Hinweis("Datei " + lauf_[i] + " kann nicht gelesen werden");
    if (schreibfehler) Hinweis("Datei " + lauf_[i] + " kann nicht geschrieben werden" + Grund());
    if (ergebnis == Kopierergebnis::Fertig && abbruch_) ergebnis = Kopierergebnis::Abgebrochen;
    return ergebnis;
}

std::string Installation::Grund() const {
    const int nummer = dateien_.Fehlernummer();
    return nummer == 0 ? std::string() : ": " + Schreibgrund(nummer);
}

void Installation::RaeumeAuf(const std::string& zielort, std::size_t bis) {
    for (std::size_t i = 0; i < bis && i < lauf_.size(); ++i)
        dateien_.Loesche(zielort + "/" + Zwischenname(lauf_[i]));
}

void Installation::Abbrechen() {
    ui_.Piep();
    // The answer replaces the old value, so "No" lets a running copy go on.
    abbruch_ =
        ui_.Meldung("Wirklich abbrechen", "Frage", Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja;
    if (abbruch_) Fehlerwarnung();
    // During a run the copy loop still uses the files and the context, so Installieren closes the
    // dialog itself.
    if (!kopiert_ && abbruch_) ui_.Schliesse(false);
}

void Installation::Deinstallieren() {
    if (kopiert_) return;
    ziel_ = Feldtext(ui_.LiesText(IdZiel));
    if (!pfade_.Wechsle(ziel_)) {
        Hinweis("Ungültiges Zielverzeichnis");
        return;
    }
    const std::string zielort = pfade_.Aktuell();
    if (LiesProtokoll(zielort).empty()) {
        Hinweis("Im Zielverzeichnis ist keine Installation von Kurvilo verzeichnet");
        return;
    }
    ui_.Piep();
    if (ui_.Meldung("Kurvilo aus " + ziel_ + " entfernen?", "Frage", Symbol::Frage,
                    Knoepfe::JaNein) != Antwort::Ja)
        return;
    ui_.SetzeText(IdStatus, "Entferne Kurvilo");
    // An older record without the optional files is as good as a new one.
    const std::vector<std::string> alle = AlleDateien();
    std::vector<std::string> zwischennamen;
    for (const std::string& name : alle)
        zwischennamen.push_back(Zwischenname(name));
    const Entfernung e = EntferneInstallation(zielort, alle, zwischennamen);
    ui_.SetzeText(IdStatus, " ");
    if (!e.abgelehnt.empty()) {
        std::string text =
            "Nichts entfernt: das Protokoll nennt, was diese Installation nicht geschrieben hat:";
        for (const std::string& zeile : e.abgelehnt)
            text += "\n" + zeile;
        ui_.Piep();
        ui_.Meldung(text, "Deinstallieren", Symbol::Warnung, Knoepfe::Ok);
        return;
    }
    std::string text = e.entfernt.empty() ? "Nichts entfernt" : "Entfernt:";
    for (const std::string& pfad : e.entfernt)
        text += "\n" + pfad;
    if (!e.behalten.empty()) {
        text += "\n\nSeit der Installation geändert oder nicht entfernbar, daher behalten:";
        for (const std::string& pfad : e.behalten)
            text += "\n" + pfad;
    }
    ui_.Meldung(text, "Deinstallieren", Symbol::Keins, Knoepfe::Ok);
}

void Installation::ProgrammManagerEinbinden(const std::string& programmpfad) {
    ddeZustand_ = WM_DDE_INITIATE;
    const std::string anwendung =
        NameOhneErweiterung(GetPrivateProfileString("boot", "shell", "progman", 128, "system.ini"));
    const Atom aAnwendung = dde_.GlobalAddAtom(anwendung);
    const Atom aThema = dde_.GlobalAddAtom("PROGMAN");
    dde_.SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, fenster_, MAKELPARAM(aAnwendung, aThema));
    dde_.GlobalDeleteAtom(aAnwendung);
    dde_.GlobalDeleteAtom(aThema);
    ddeZustand_ = 0;

    if (ddeServer_ == 0) {
        ui_.Meldung("Nicht originaler Windows Programm-Manager.", "Fehler", Symbol::Warnung,
                    Knoepfe::Ok);
        abbruch_ = true;
        return;
    }

    // The path goes in as one argument whatever it holds: a ")]" in a
    // directory name must not open a command of its own.
    const std::string befehl = "[CreateGroup(" + std::string(Kurvilogruppe) + ")][AddItem(" + DdeArgument(programmpfad) + ")]";
    const Handle block = dde_.GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, befehl.size() + 1);
    if (char* text = dde_.GlobalLock(block)) {
        std::copy(befehl.begin(), befehl.end(), text);
        text[befehl.size()] = '\0';
        dde_.GlobalUnlock(block);
        if (dde_.PostMessage(ddeServer_, WM_DDE_EXECUTE, fenster_, MAKELPARAM(0, block))) {
            ddeZustand_ = WM_DDE_EXECUTE;
            return;
        }
    }
    dde_.GlobalFree(block);
    ui_.Meldung("Installation im Programm-Manager fehlgeschlagen", "Fehler", Symbol::Warnung,
                Knoepfe::Ok);
    abbruch_ = true;
}

void Installation::Nachricht(std::uint16_t msg, Handle wParam, LParam lParam) {
    // The state decides what lParam means: two atoms in the answer to an initiate, the command
    // block in the high word after an execute. An acknowledgement in another state is ignored.
    switch (msg) {
    case WM_DDE_ACK:
        if (ddeZustand_ == WM_DDE_INITIATE) {
            // Only the first shell that answers is used.
            if (ddeServer_ != 0)
                dde_.PostMessage(wParam, WM_DDE_TERMINATE, fenster_, 0);
            else
                ddeServer_ = wParam;
            dde_.GlobalDeleteAtom(LOWORD(lParam));
            dde_.GlobalDeleteAtom(HIWORD(lParam));
        } else if (ddeZustand_ == WM_DDE_EXECUTE) {
            dde_.GlobalFree(HIWORD(lParam));
            ddeZustand_ = 0;
            ui_.FokusAufDialog();
            // Nothing more to say: end the conversation.
            if (ddeServer_ != 0) {
                // Cleared before the message goes out, so that the server's own TERMINATE in reply
                // no longer matches and is not answered again.
                const Handle server = ddeServer_;
                ddeServer_ = 0;
                dde_.PostMessage(server, WM_DDE_TERMINATE, fenster_, 0);
            }
        }
        return;
    case WM_DDE_TERMINATE:
        if (wParam == ddeServer_ && wParam != 0) {
            ddeServer_ = 0;
            if (dde_.IsWindow(wParam)) dde_.PostMessage(wParam, WM_DDE_TERMINATE, fenster_, 0);
        }
        return;
    default: return;
    }
}

} // namespace kurvilo::installer
