/*
 * Shows the modal About box from a fixed template and names it in the status line before
 * Ausfuehren starts.
 */
#include "ueberdlg.h"

#include "bilder.h"
#include "programmzustand.h"

namespace kurvilo {

const Dialogvorlage& Ueberdialog() {
    // The title is split after \xDC because b and e are hex digits and would extend the escape;
    // the status text below needs the same split.
    static const Dialogvorlage vorlage{
        "UEBERDLG",
        "BorDlg",
        "\xDC"
        "ber",
        123,
        17,
        124,
        169,
        {
            {-1, Steuerart::Schattierung, "", 0, 0, 2, 125, 38, 1},
            {-1, Steuerart::Symbol, "logo", 0, 54, 19, 16, 16},
            {-1, Steuerart::Text, std::string(Produkttitel), stil::Zentriert, 26, 7, 71, 8},
            {KnopfOk, Steuerart::Knopf, "&OK", stil::Vorgabe, 44, 149, 37, 14},
        }};
    return vorlage;
}

void ZeigeUeberdialog(QWidget& eltern, Statusausgabe& status) {
    RegistriereSymbol("Logo", LadeBild("logo"));
    Dialog dlg(Ueberdialog(), &eltern);
    status.ZeigeStatus("\xDC"
                       "ber Kurvilo");
    dlg.Ausfuehren();
}

} // namespace kurvilo
