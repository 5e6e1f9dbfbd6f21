// Dialogs from templates. A template is data: the dialog's name, class, caption,
// position and size, and each control's number, kind, text, style, position and
// size in dialog units. Dialog builds the Qt widgets from it (with the control
// library's look for the class "BorDlg"), transfers fields to and from records,
// reports clicks, changes, selections, scroll arrows and focus, and runs modal
// (Ausfuehren: Dialogergebnis::Ok or Abbruch) or modeless.
#pragma once

#include "platform/bitmap.h"
#include "platform/schrift.h"
#include "platform/steuerelemente/bwcc.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo {

enum class Steuerart {
    Text,         // static text
    Eingabe,      // edit
    Knopf,        // push button; "BorBtn" in a BorDlg
    Pruefkasten,  // check box that toggles itself; "BorCheck" in a BorDlg
    Kombiliste,   // drop-down combo box, editable unless stil::Auswahlliste
    Liste,        // list box
    Rollbalken,   // scroll bar, vertical with stil::Senkrecht
    Schattierung, // "BorShade": group frame or line, kind in Steuerelement::schattierung
    Rechteck,     // filled rectangle: white, unless stil::Schwarz or stil::Grau
    Symbol,       // icon; the text names it (RegistriereSymbol)
};

namespace stil {
inline constexpr std::uint32_t Gesperrt = 1u << 0;      // WS_DISABLED
inline constexpr std::uint32_t Unsichtbar = 1u << 1;    // without WS_VISIBLE
inline constexpr std::uint32_t Zentriert = 1u << 2;     // SS_CENTER
inline constexpr std::uint32_t Rechts = 1u << 3;        // SS_RIGHT
inline constexpr std::uint32_t AutoHScroll = 1u << 4;   // ES_AUTOHSCROLL, CBS_AUTOHSCROLL
inline constexpr std::uint32_t Vorgabe = 1u << 5;       // BS_DEFPUSHBUTTON
inline constexpr std::uint32_t Auswahlliste = 1u << 6;  // CBS_DROPDOWNLIST
inline constexpr std::uint32_t Senkrecht = 1u << 7;     // SBS_VERT
inline constexpr std::uint32_t Sortiert = 1u << 8;      // LBS_SORT, CBS_SORT
inline constexpr std::uint32_t Schwarz = 1u << 9;       // SS_BLACKRECT
inline constexpr std::uint32_t Grau = 1u << 10;         // SS_GRAYRECT
inline constexpr std::uint32_t KeinTabstopp = 1u << 11; // without WS_TABSTOP
} // namespace stil

// The numbers of the OK and Cancel buttons (IDOK, IDCANCEL): a click on them
// ends a dialog, unless it handles them itself.
inline constexpr int KnopfOk = 1;
inline constexpr int KnopfAbbruch = 2;

// How a dialog ended; Offen while it runs.
enum class Dialogergebnis { Offen = 0, Ok = 1, Abbruch = 2 };

struct Steuerelement {
    int nummer = -1; // -1: a control the dialog never addresses
    Steuerart art = Steuerart::Text;
    std::string text; // code page 1252; '&' marks the mnemonic
    std::uint32_t stil = 0;
    int x = 0, y = 0, breite = 0, hoehe = 0; // dialog units
    int schattierung = 0;                    // BorShade style: 1, 2, 0x8001, …
};

struct Dialogvorlage {
    std::string name;   // "FXEINGABEDLG"
    std::string klasse; // "BorDlg", or empty for plain controls
    std::string titel;
    int x = 0, y = 0, breite = 0, hoehe = 0; // dialog units, relative to the owner
    std::vector<Steuerelement> elemente;
};

// Dialog base units from the dialog font: mean letter width and line height.
struct Dialogbasis {
    int x = 4, y = 8;
};
Dialogbasis BasisAus(const Schrift& schrift);

// The left edge for a window frame breite pixels wide beside the frame neben:
// right of it, or else left of it, within frei; none when neither side has room.
std::optional<int> OrtDaneben(const QRect& neben, int breite, const QRect& frei);
// x * base.x / 4 and y * base.y / 8, rounded half away from zero.
int EinheitenInPixelX(int einheiten, const Dialogbasis& basis);
int EinheitenInPixelY(int einheiten, const Dialogbasis& basis);
QRect EinheitenInPixel(const Dialogbasis& basis, int x, int y, int breite, int hoehe);

// Icons for Steuerart::Symbol, by name (case-insensitive), e.g. "Logo".
void RegistriereSymbol(const std::string& name, const Bitmap& bild);

enum class Meldung {
    Geklickt,    // a button or check box (BN_CLICKED)
    Geaendert,   // the text of an edit or an editable combo box (EN_CHANGE)
    Auswahl,     // the selection of a list or combo box (LBN_SELCHANGE, CBN_SELCHANGE)
    Doppelklick, // a list entry (LBN_DBLCLK)
    ZeileHoch,   // the scroll bar's upper or left arrow (SB_LINEUP)
    ZeileRunter, // its lower or right arrow (SB_LINEDOWN)
    SeiteHoch,
    SeiteRunter,
    Gerollt, // any other scroll action
};

class Dialog : public bwcc::BorDialog {
    Q_OBJECT
public:
    Dialog(const Dialogvorlage& vorlage, QWidget* eltern, Schrift schrift = Schrift::System());
    ~Dialog() override;

    // Modal: fills the fields, runs until ended (ExecDialog).
    Dialogergebnis Ausfuehren();
    // Modeless: fills the fields and shows the dialog; Beende hides it and
    // signals beendet. With daneben, it stands beside that window instead of
    // over it where the screen has room, so that neither hides the other.
    void ZeigeNichtmodal(const QWidget* daneben = nullptr);
    void Beende(Dialogergebnis ergebnis);
    Dialogergebnis Ergebnis() const { return ergebnis_; }

    const Dialogvorlage& Vorlage() const { return vorlage_; }
    const Dialogbasis& Basis() const { return basis_; }

    // The control with the number; the first of several, nullptr if none.
    QWidget* Element(int nummer) const;
    template <class T> T* Element(int nummer) const { return qobject_cast<T*>(Element(nummer)); }
    int NummerVon(const QWidget* element) const;

    // SetDlgItemText / GetDlgItemText in code page 1252; Text cuts to max characters.
    void SetzeText(int nummer, std::string_view text);
    std::string Text(int nummer, std::size_t max = 255) const;
    int Pruefzustand(int nummer) const; // 1 checked, 0 not
    void SetzePruefzustand(int nummer, int zustand);
    void Sperre(int nummer, bool gesperrt); // EnableWindow
    void Fokus(int nummer);                 // SetFocus
    // Widens a control towards breite pixels, as far as the room beside it in
    // its row and inside its group frame allows; a centred edit grows about its
    // centre. Narrower than breite where the room ends.
    void Verbreitere(int nummer, int breite);

    // The transfer: in binding order, FelderFuellen on opening, FelderLesen on OK.
    void BindeText(int nummer, std::string& feld, std::size_t max = 255);
    void BindePruefzustand(int nummer, std::int16_t& feld);
    void BindeFeld(std::function<void()> fuellen, std::function<void()> lesen);
    void FelderFuellen();
    void FelderLesen();

    // Everything the dialog's handlers get, for owners that do not derive.
    std::function<void(int nummer, Meldung meldung)> beiMeldung;
    std::function<void(int nummer)> beiFokus;
    std::function<void(bool aktiv)> beiAktivierung;
    // Asked by the default KannSchliessen.
    std::function<bool()> kannSchliessen;

signals:
    void beendet(Dialogergebnis ergebnis);

protected:
    // Called once before the dialog first shows: fills the fields.
    virtual void Einrichten();
    // Asked by OK before the fields are read; false keeps the dialog open.
    virtual bool KannSchliessen() { return !kannSchliessen || kannSchliessen(); }
    // Notifications of the controls. By default KnopfOk is OK (KannSchliessen,
    // FelderLesen, Beende(Ok)) and KnopfAbbruch Cancel (Beende(Abbruch)).
    virtual void Ereignis(int nummer, Meldung meldung);
    // A control got the focus (status hints).
    virtual void Fokussiert(int nummer);
    // The dialog became active or inactive (WM_ACTIVATE).
    virtual void Aktiviert(bool aktiv);

    void Ok();

    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    void Baue();
    void Platziere();
    void UmschliesseGewachsene(const std::vector<std::pair<QRect, QRect>>& gewachsen);
    void MachePlatzFuerTexte();
    QWidget* BaueElement(const Steuerelement& e, bool bor);
    void Melde(int nummer, Meldung meldung);

    Dialogvorlage vorlage_;
    Schrift schrift_;
    Dialogbasis basis_;
    std::vector<std::pair<int, QWidget*>> elemente_;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> felder_;
    bool eingerichtet_ = false;
    Dialogergebnis ergebnis_ = Dialogergebnis::Offen;
};

} // namespace kurvilo
