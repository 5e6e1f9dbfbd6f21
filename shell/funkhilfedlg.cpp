/*
 * Fills a list with the names in Funktionsuebersicht and shows the meaning of the selected one in
 * a text field. List rows follow the order of the array, so a row number serves as the array
 * index; sorting or filtering the list would break that link. The same class runs modally through
 * ZeigeFunktionsuebersicht and modeless when a caller keeps it open.
 */
#include "funkhilfedlg.h"

#include "term/zeichensatz.h"


namespace kurvilo {
namespace {

// Built once, on the first call, and shared by later dialogs. Controls numbered -1 are not
// addressed by the code.
const Dialogvorlage& Funkhelp() {
    using enum Funktionsuebersichtsdialog::Steuer;
    static const Dialogvorlage vorlage{
        "FUNKHELPDLG",
        "BorDlg",
        Utf8NachCp1252("Funktionsübersicht"),
        118,
        -39,
        142,
        159,
        {
            {-1, Steuerart::Schattierung, "", 0, 0, 4, 143, 15, 1},
            {-1, Steuerart::Text, Utf8NachCp1252("Verfügbare Funktionen"), 0, 32, 7, 78, 8},
            {Funktionsliste, Steuerart::Liste, "", 0, 9, 23, 123, 49},
            {-1, Steuerart::Schattierung, "", 0, 0, 84, 143, 15, 1},
            {-1, Steuerart::Text, "Bedeutung", 0, 51, 87, 39, 10},
            {BedeutungFeld, Steuerart::Eingabe, "", stil::Gesperrt, 10, 106, 122, 12},
            {KnopfOk, Steuerart::Knopf, "&OK", stil::Vorgabe, 49, 135, 43, 14},
        }};
    return vorlage;
}

} // namespace

Funktionsuebersichtsdialog::Funktionsuebersichtsdialog(QWidget& eltern, Statusausgabe& status)
    : Dialog(Funkhelp(), &eltern), status_(status) {}

void Funktionsuebersichtsdialog::Einrichten() {
    for (const Funktionshilfe& e : Funktionsuebersicht)
        Liste().addItem(QString::fromUtf8(e.name.data(), static_cast<int>(e.name.size())));
    Dialog::Einrichten();
}

void Funktionsuebersichtsdialog::Ereignis(int nummer, Meldung meldung) {
    if (nummer == Funktionsliste && meldung == Meldung::Auswahl) {
        // The row is -1 while nothing is selected, hence the lower bound before the cast to an
        // unsigned index.
        const int zeile = Liste().currentRow();
        if (zeile >= 0 && zeile < static_cast<int>(Funktionsuebersicht.size()))
            SetzeText(BedeutungFeld, Utf8NachCp1252(
                               Funktionsuebersicht[static_cast<std::size_t>(zeile)].bedeutung));
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Funktionsuebersichtsdialog::Aktiviert(bool aktiv) {
    status_.ZeigeStatus("Hilfe zu Funktionen");
    Dialog::Aktiviert(aktiv);
}

void ZeigeFunktionsuebersicht(QWidget& eltern, Statusausgabe& status) {
    Funktionsuebersichtsdialog(eltern, status).Ausfuehren();
}

} // namespace kurvilo
