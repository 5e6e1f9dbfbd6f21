/*
 * Edits the term of f and the first value, last value and step of its parameter a. Changes to the
 * term go through Neuparse, which previews the last valid tree and keeps it in eigener_; until
 * there is one, the tree shared with the state is shown. The constructor binds a pair of functions
 * per field, one filling it from the state and one writing it back. The help overview stays open
 * beside the dialog and is ended with it in done.
 */
#include "funktionsdlg.h"

#include "funkhilfedlg.h"

#include "formula/formelansicht.h"
#include "platform/text.h"
#include "term/parser.h"
#include "term/zeichensatz.h"

namespace kurvilo {

namespace {

const Dialogvorlage& Fxeingabe() {
    // The labels with ´ lie outside ASCII, so they are converted from UTF-8 to code page 1252 like
    // the rest of the template's text.
    const auto t = [](const char* utf8) { return Utf8NachCp1252(utf8); };
    using enum Funktionsdialog::Steuer;
    static const Dialogvorlage vorlage{
        "FXEINGABEDLG",
        "BorDlg",
        "Funktion",
        16,
        18,
        190,
        186,
        {
            {Termliste, Steuerart::Kombiliste, "", stil::AutoHScroll, 27, 9, 149, 44},
            {-1, Steuerart::Text, "&f(x)=", stil::Zentriert, 8, 11, 17, 9},
            {-1, Steuerart::Schattierung, "", 0, 0, 5, 190, 20, 1},
            {-1, Steuerart::Schattierung, "", 0, 0, 32, 190, 53, 1},
            {-1, Steuerart::Schattierung, "", 0, 0, 90, 190, 1, 2},
            {-1, Steuerart::Schattierung, "", 0, 0, 96, 190, 15, 1},
            {-1, Steuerart::Text, t("Scharparameter ´a´"), stil::Zentriert, 56, 99, 77, 8},
            {-1, Steuerart::Schattierung, "", 0, -1, 119, 190, 15, 1},
            {-1, Steuerart::Text, t("´a´&von:"), 0, 8, 122, 24, 8},
            {AvonFeld, Steuerart::Eingabe, "", 0, 35, 120, 46, 12},
            {-1, Steuerart::Text, t("´a´&bis:"), 0, 102, 122, 25, 8},
            {AbisFeld, Steuerart::Eingabe, "", 0, 128, 120, 46, 12},
            {-1, Steuerart::Schattierung, "", 0, 0, 139, 189, 15, 1},
            {-1, Steuerart::Text, t("´a´&step:"), 0, 43, 142, 27, 8},
            {AstepFeld, Steuerart::Eingabe, "", 0, 73, 140, 46, 12},
            {KnopfOk, Steuerart::Knopf, "&Ok", 0, 15, 165, 46, 14},
            {HilfeKnopf, Steuerart::Knopf, "&Hilfe", 0, 72, 165, 46, 14},
            {KnopfAbbruch, Steuerart::Knopf, "&Abbruch", 0, 131, 165, 46, 14},
        }};
    return vorlage;
}

} // namespace

Funktionsdialog::Funktionsdialog(QWidget& eltern, Programmzustand& zustand)
    : Dialog(Fxeingabe(), &eltern), zustand_(zustand), geliehen_(zustand.funktionsdaten.f) {
    // A plain drop-down combo box: no completion from the list.
    TermFeld().setCompleter(nullptr);
    TermFeld().lineEdit()->setMaxLength(static_cast<int>(MaxTermLaenge));
    // Feld(i) adds i to AvonFeld, so the three numbers must stay consecutive: 0 gives 102, 2 gives
    // 104.
    for (int i = 0; i < 3; ++i)
        felder_[static_cast<std::size_t>(i)] = std::make_unique<ZahlFeld>(Feld(i), i == 2);

    // The preview lies in the frame below the term.
    vorschau_ = new Formelansicht(this, nullptr, 0);
    vorschau_->setGeometry(EinheitenInPixel(Basis(), 14, 38, 162, 41));

    // The bound functions outlive the constructor. They may capture d by reference because it
    // refers to the state's own data, not to a local object; the state must therefore outlive the
    // dialog.
    Funktionsdaten& d = zustand_.funktionsdaten;
    BindeFeld(
        [this, &d] {
            // Filling is no change by the user: the tree stays borrowed.
            const QSignalBlocker still(TermFeld());
            TermFeld().setEditText(AusCp1252(d.termtext));
            vorschau_->SetzeTerm(geliehen_.get());
        },
        [this, &d] {
            zustand_.AbleitungenVeraltet = true;
            d.termtext = Termtext();
            // The replaced f lives on in any view that still shares it.
            if (eigener_) d.f = GeteilterTerm(std::move(eigener_));
        });
    // The order must match felder_: avon, abis, astep. Each pointer is copied into its functions,
    // since the array itself ends with the constructor.
    double* werte[] = {&d.avon, &d.abis, &d.astep};
    for (std::size_t i = 0; i < 3; ++i)
        BindeFeld([this, i, w = werte[i]] { felder_[i]->Fuelle(*w); },
                  [this, i, w = werte[i]] { *w = felder_[i]->Feldwert(); });
}

Funktionsdialog::~Funktionsdialog() = default;

Funktionsuebersichtsdialog* Funktionsdialog::Uebersicht() const {
    // A closed overview exists until its deferred deletion runs, so a set pointer alone does not
    // mean that it is open.
    return uebersicht_ && uebersicht_->isVisible() ? uebersicht_.data() : nullptr;
}

void Funktionsdialog::Einrichten() {
    Dialog::Einrichten();
    // The term list, the current text in front; the text itself stays.
    const QString text = TermFeld().currentText();
    zustand_.termverlauf.NachVorne(zustand_.funktionsdaten.termtext);
    // Adding entries can change the edit text; with signals blocked, neither that nor putting the
    // text back counts as typing.
    const QSignalBlocker still(TermFeld());
    for (const std::string& eintrag : zustand_.termverlauf.Eintraege())
        TermFeld().addItem(AusCp1252(eintrag));
    TermFeld().setEditText(text);
}

std::string Funktionsdialog::Termtext() const {
    // Cut after the conversion, so MaxTermLaenge counts bytes of code page 1252, one for each
    // character.
    return NachCp1252(TermFeld().currentText()).substr(0, MaxTermLaenge);
}

void Funktionsdialog::Neuparse() {
    std::string text = Termtext();
    TermFeld().hidePopup();
    Term neu = ParseTerm(std::move(text));
    // An invalid text leaves the last valid term on show.
    if (!neu) return;
    // The preview changes over to the new tree while the old one still exists; the move below then
    // frees the old one.
    vorschau_->SetzeTerm(neu.get());
    eigener_ = std::move(neu);
}

void Funktionsdialog::Ereignis(int nummer, Meldung meldung) {
    if (nummer == Termliste && (meldung == Meldung::Geaendert || meldung == Meldung::Auswahl)) {
        Neuparse();
        return;
    }
    if (nummer == HilfeKnopf && meldung == Meldung::Geklickt) {
        Hilfe();
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Funktionsdialog::Fokussiert(int nummer) {
    switch (nummer) {
    case Termliste: zustand_.statuszeile.ZeigeStatus("Funktionseingabe"); break;
    case AvonFeld: zustand_.statuszeile.ZeigeStatus("Scharparameter Anfangswert"); break;
    case AbisFeld: zustand_.statuszeile.ZeigeStatus("Scharparameter Endwert"); break;
    case AstepFeld: zustand_.statuszeile.ZeigeStatus("Scharparameter Schrittweite"); break;
    }
    Dialog::Fokussiert(nummer);
}

void Funktionsdialog::Hilfe() {
    // A second click while the overview is open does nothing, so there is at most one open per
    // dialog.
    if (Uebersicht()) return;
    auto* u = new Funktionsuebersichtsdialog(*this, zustand_.statuszeile);
    // deleteLater waits for the event loop, so the overview is not destroyed inside its own
    // signal; uebersicht_ then turns null by itself.
    connect(u, &Dialog::beendet, u, &QObject::deleteLater);
    uebersicht_ = u;
    u->ZeigeNichtmodal(this);
}

bool Funktionsdialog::KannSchliessen() {
    // Checks what the fields hold now, not the state, which still has the old values until the
    // write-back functions run.
    return Bestanden(PruefeFunktionseingabe(Termtext(), felder_[0]->Feldwert(),
                                            felder_[1]->Feldwert(), felder_[2]->Feldwert()),
                     zustand_.statuszeile);
}

// Uebersicht() gives null for an overview the user has already closed, so that one is not ended
// again.
void Funktionsdialog::done(int ergebnis) {
    // The overview goes at the latest with this dialog.
    if (Funktionsuebersichtsdialog* u = Uebersicht()) u->Beende(Dialogergebnis::Ok);
    Dialog::done(ergebnis);
}

Dialogergebnis ZeigeFunktionsdialog(QWidget& eltern, Programmzustand& zustand) {
    // The dialog lives only for this call; what was entered survives in zustand alone.
    return Funktionsdialog(eltern, zustand).Ausfuehren();
}

} // namespace kurvilo
