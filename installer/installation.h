// The installer dialog's behaviour: set-up, the install action with its copy
// loop and two bars, the cancel action, and the program manager step over
// DDE. The dialog window (installdlg.h) supplies the window services through
// Installationsoberflaeche; texts there are UTF-8.
#pragma once

#include "installer/dateien.h"
#include "installer/dde.h"
#include "installer/pfade.h"
#include "platform/meldung.h"
#include "platform/zeichenflaeche.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

// Control ids of the dialog "Dialog_1".
inline constexpr int IdOk = 1;
inline constexpr int IdAbbrechen = 2;
inline constexpr int IdQuelle = 101;
inline constexpr int IdZiel = 102;
inline constexpr int IdStatus = 103;
inline constexpr int IdDeinstallieren = 104;

// The status hint of the button "Deinstallieren".
inline constexpr std::string_view DeinstallierenHinweis =
    "Entfernt, was die Installation ins Zielverzeichnis und ins Menü schrieb";

class Installationsoberflaeche {
public:
    virtual ~Installationsoberflaeche() = default;
    virtual std::string LiesText(int id) = 0; // GetDlgItemText
    virtual void SetzeText(int id, std::string_view text) = 0;
    virtual void AktiviereOk(bool an) = 0;
    virtual void FokusAufOk() = 0;
    virtual void FokusAufDialog() = 0;
    virtual void Piep() = 0; // MessageBeep(0)
    virtual Antwort Meldung(std::string_view text, std::string_view titel, Symbol symbol,
                            Knoepfe knoepfe) = 0;
    virtual Groesse Clientgroesse() = 0;
    // GetDC: a fresh context of the client area, white brush, black pen.
    virtual Zeichenflaeche& HoleDC() = 0;
    virtual void GibDCFrei() = 0;
    // Takes what is pending in the queue and dispatches it.
    virtual void VerarbeiteNachrichten() = 0;
    // Ends the dialog with OK or as cancelled.
    virtual void Schliesse(bool ok) = 0;
};

// The four files in copy order, with this platform's names: the main program,
// its help file, the installer, the shared control library.
using Dateiliste = std::array<std::string, 4>;
Dateiliste Programmdateien();
// Copied after those when the source directory has them, and recorded alike:
// the exact-values module, which a build without it lacks; the program runs
// without it. A run without one takes away the one an earlier install wrote.
std::vector<std::string> Zusatzdateien();

inline constexpr std::size_t Puffergroesse = 4096;

// The name a file is copied to in the target directory until all four are
// complete; only then does each take its own name. Hidden, so that a copy cut
// short never looks like a program.
std::string Zwischenname(const std::string& name);

// A directory field as typed: blanks around it are not part of the path, and
// one trailing "\" is dropped.
std::string Feldtext(std::string text);

class Installation final : public Ddefenster {
public:
    Installation(Installationsoberflaeche& oberflaeche, Ddesystem& dde, Pfaddienst& pfade,
                 Dateidienst& dateien, Dateiliste liste = Programmdateien(),
                 std::vector<std::string> zusatz = Zusatzdateien());
    ~Installation() override;
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    void Einrichten();
    void Installieren(); // button 1
    void Abbrechen();    // button 2
    // Button "Deinstallieren": removes what the record in the target directory
    // names (protokoll.h), after asking, and says what went.
    void Deinstallieren();
    // Leaves failure in Abbruch.
    void ProgrammManagerEinbinden(const std::string& programmpfad);
    // WM_DDE_ACK and WM_DDE_TERMINATE.
    void Nachricht(std::uint16_t msg, Handle wParam, LParam lParam) override;

    Handle Fenster() const { return fenster_; }
    const std::string& Quelle() const { return quelle_; }
    const std::string& Ziel() const { return ziel_; }
    double EinheitX() const { return einheitX_; }
    double EinheitY() const { return einheitY_; }
    bool Kopiert() const { return kopiert_; }
    bool Abbruch() const { return abbruch_; }
    Handle DdeServer() const { return ddeServer_; }
    std::uint16_t DdeZustand() const { return ddeZustand_; }

private:
    enum class Kopierergebnis { Fertig, Abgebrochen, Fehler };
    Kopierergebnis KopiereDatei(std::size_t i, const std::string& von, const std::string& nach);
    void Fehlerwarnung();
    // After a failed copy: the files of this run go, the earlier install stays.
    void RaeumeAuf(const std::string& zielort, std::size_t bis);
    // Every file this installer may write: the four, then the optional ones.
    std::vector<std::string> AlleDateien() const;
    void Hinweis(const std::string& text); // beep and a plain message box
    // ": " and the cause of the file layer's last failure, empty when unknown.
    std::string Grund() const;
    int X(std::int64_t einheiten) const;
    int Y(std::int64_t einheiten) const;

    Installationsoberflaeche& ui_;
    Ddesystem& dde_;
    Pfaddienst& pfade_;
    Dateidienst& dateien_;
    Dateiliste liste_;
    std::vector<std::string> zusatz_;
    Handle fenster_;
    std::vector<std::string> lauf_; // the files of the current run, in copy order

    std::string quelle_, ziel_;
    double einheitX_ = 1, einheitY_ = 1;
    bool kopiert_ = false;
    bool abbruch_ = false;
    Handle ddeServer_ = 0;
    std::uint16_t ddeZustand_ = 0;

    std::vector<std::uint64_t> groesse_;
    std::uint64_t gesamt_ = 0;
    std::uint64_t kopiertGesamt_ = 0;
    std::array<char, Puffergroesse> puffer_{};
};

} // namespace kurvilo::installer
