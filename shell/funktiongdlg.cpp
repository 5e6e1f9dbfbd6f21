/*
 * Edits the term of g and previews it typeset while the user types. Two trees take turns:
 * geliehen_, shared with the state, until the first change, then eigener_, built here by Neuparse;
 * geaendert_ tells which one counts. The state's g is written only by the second function bound in
 * the constructor, which parses the text anew.
 */
#include "funktiongdlg.h"

#include "funkhilfedlg.h"
#include "zahlfeld.h"

#include "formula/formelansicht.h"
#include "model/pruefung.h"
#include "platform/text.h"
#include "term/parser.h"

#include <QLineEdit>

namespace kurvilo {

namespace {

const Dialogvorlage& Geingabe() {
    using enum FunktionGDialog::Steuer;
    static const Dialogvorlage vorlage{
        "GEINGABEDLG",
        "BorDlg",
        "Zweite Funktion",
        16,
        18,
        190,
        116,
        {
            {Termliste, Steuerart::Kombiliste, "", stil::AutoHScroll, 27, 9, 149, 44},
            {-1, Steuerart::Text, "&g(x)=", stil::Zentriert, 8, 11, 17, 9},
            {-1, Steuerart::Schattierung, "", 0, 0, 5, 190, 20, 1},
            {-1, Steuerart::Schattierung, "", 0, 0, 32, 190, 53, 1},
            {-1, Steuerart::Schattierung, "", 0, 0, 90, 190, 1, 2},
            {KnopfOk, Steuerart::Knopf, "&Ok", 0, 15, 96, 46, 14},
            {HilfeKnopf, Steuerart::Knopf, "&Hilfe", 0, 72, 96, 46, 14},
            {KnopfAbbruch, Steuerart::Knopf, "&Abbruch", 0, 131, 96, 46, 14},
        }};
    return vorlage;
}

} // namespace

FunktionGDialog::FunktionGDialog(QWidget& eltern, Programmzustand& zustand)
    : Dialog(Geingabe(), &eltern), zustand_(zustand) {
    // Sharing the tree keeps it alive for Baum() even after the state's g has been replaced.
    if (const Zusatzfunktion* g = FunktionG(zustand.funktionsdaten)) geliehen_ = g->baum;
    TermFeld().setCompleter(nullptr);
    TermFeld().lineEdit()->setMaxLength(static_cast<int>(MaxTermLaenge));
    vorschau_ = new Formelansicht(this, nullptr, 0);
    vorschau_->SetzeName('g');
    vorschau_->setGeometry(EinheitenInPixel(Basis(), 14, 38, 162, 41));

    BindeFeld(
        [this] {
            // Filling must not arrive as a user's change, or Neuparse would set geaendert_ and
            // drop the borrowed tree.
            const QSignalBlocker still(TermFeld());
            const Zusatzfunktion* g = FunktionG(zustand_.funktionsdaten);
            TermFeld().setEditText(g ? AusCp1252(g->termtext) : QString());
            vorschau_->SetzeTerm(geliehen_.get());
        },
        [this] {
            Funktionsdaten& d = zustand_.funktionsdaten;
            const std::string text = Termtext();
            const Zusatzfunktion* alt = FunktionG(d);
            // An untouched field or an unchanged text keeps the shared tree and leaves
            // AbleitungenVeraltet as it was.
            if (!geaendert_ || (alt && alt->termtext == text)) return;
            // The replaced g lives on in any view that still shares it. The a
            // box follows when g brings or takes away the family parameter.
            GeteilterTerm baum = text.empty() ? nullptr : GeteilterTerm(ParseTerm(text));
            SetzeG(d, text, std::move(baum));
            zustand_.AbleitungenVeraltet = true;
        });
}

FunktionGDialog::~FunktionGDialog() = default;

void FunktionGDialog::Einrichten() {
    Dialog::Einrichten();
    // The first entry added to an empty combo box becomes current and replaces the edit text, so
    // the text is saved here and put back after the loop.
    const QString text = TermFeld().currentText();
    const QSignalBlocker still(TermFeld());
    for (const std::string& eintrag : zustand_.termverlauf.Eintraege())
        TermFeld().addItem(AusCp1252(eintrag));
    TermFeld().setEditText(text);
}

std::string FunktionGDialog::Termtext() const {
    return NachCp1252(TermFeld().currentText()).substr(0, MaxTermLaenge);
}

void FunktionGDialog::Neuparse() {
    // Set before parsing, so an empty or invalid text counts as a change too. If no valid text has
    // been typed yet, Baum() then gives null.
    geaendert_ = true;
    const std::string text = Termtext();
    TermFeld().hidePopup();
    if (text.empty()) {
        eigener_.reset();
        vorschau_->SetzeTerm(nullptr);
        return;
    }
    Term neu = ParseTerm(text);
    // An invalid text leaves the last valid term on show.
    if (!neu) return;
    // The preview gets the new tree before the assignment below destroys the old one it was
    // showing.
    vorschau_->SetzeTerm(neu.get());
    eigener_ = std::move(neu);
}

void FunktionGDialog::Ereignis(int nummer, Meldung meldung) {
    if (nummer == Termliste && (meldung == Meldung::Geaendert || meldung == Meldung::Auswahl)) {
        Neuparse();
        return;
    }
    if (nummer == HilfeKnopf && meldung == Meldung::Geklickt) {
        ZeigeFunktionsuebersicht(*this, zustand_.statuszeile);
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void FunktionGDialog::Fokussiert(int nummer) {
    if (nummer == Termliste) zustand_.statuszeile.ZeigeStatus("Eingabe der zweiten Funktion g");
    Dialog::Fokussiert(nummer);
}

bool FunktionGDialog::KannSchliessen() {
    // The text itself is checked, not eigener_, which may still hold an earlier valid term.
    return Bestanden(PruefeFunktionG(Termtext()), zustand_.statuszeile);
}

Dialogergebnis ZeigeFunktionGDialog(QWidget& eltern, Programmzustand& zustand) {
    return FunktionGDialog(eltern, zustand).Ausfuehren();
}

} // namespace kurvilo
