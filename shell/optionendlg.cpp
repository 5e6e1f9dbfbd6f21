/*
 * Lets the user choose which of the three curves are drawn and how far apart the computed points
 * lie. Each control is bound to a member of the options in the program state. Ereignis shows a
 * hint for a clicked check box and lets the spin arrows step the precision between 1 and 20. The
 * closing check builds a separate set of options from the controls and reports a failure in the
 * status line.
 */
#include "optionendlg.h"

#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QApplication>
#include <QLineEdit>

namespace kurvilo {

const Dialogvorlage& Optionenvorlage() {
    using S = Steuerart;
    using enum Optionendialog::Steuer;
    static const Dialogvorlage vorlage{
        "OPTIONENDLG",
        "BorDlg",
        "Optionen",
        18,
        18,
        149,
        129,
        {
            {-1, S::Schattierung, "", 0, 0, 2, 150, 15, 1},
            {-1, S::Text, "Was soll gezeichnet werden?", 0, 24, 5, 101, 8},
            {-1, S::Schattierung, "", 0, 26, 23, 94, 40, 1},
            {FKasten, S::Pruefkasten, "&Grundfunktion f(x)", 0, 40, 25, 71, 10},
            {F1Kasten, S::Pruefkasten, "&1.Ableitung f\xB4(x)", 0, 40, 38, 63, 10},
            {F2Kasten, S::Pruefkasten, "&2.Ableitung f\xB4\xB4(x)", 0, 40, 51, 67, 10},
            {-1, S::Schattierung, " ", 0, -1, 79, 151, 16, 1},
            {-1, S::Text, "&Zeichengenauigkeit:", 0, 23, 83, 70, 8},
            {Genauigkeit, S::Eingabe, "", 0, 93, 81, 19, 12},
            {Pfeile, S::Rollbalken, "", stil::Senkrecht, 112, 81, 9, 12},
            {KnopfOk, S::Knopf, "&OK", stil::Vorgabe, 51, 107, 46, 14},
        },
    };
    return vorlage;
}

// The precision field is created with the positive-only flag, which its Pruefe applies before an
// arrow step.
Optionendialog::Optionendialog(QWidget* eltern, Programmzustand& zustand)
    : Dialog(Optionenvorlage(), eltern), piep([] { QApplication::beep(); }), zustand_(zustand),
      genauigkeit_(std::make_unique<ZahlFeld>(*Element<QLineEdit>(Genauigkeit), true)) {
    // The functions below capture the options object in the program state, not this local name, so
    // they stay valid after the constructor as long as the state lives.
    Optionen& o = zustand_.optionen;
    BindeFeld([this, &o] { SetzePruefzustand(FKasten, o.plotteF); },
              [this, &o] { o.plotteF = Pruefzustand(FKasten); });
    BindeFeld([this, &o] { SetzePruefzustand(F1Kasten, o.plotteF1); },
              [this, &o] { o.plotteF1 = Pruefzustand(F1Kasten); });
    BindeFeld([this, &o] { SetzePruefzustand(F2Kasten, o.plotteF2); },
              [this, &o] { o.plotteF2 = Pruefzustand(F2Kasten); });
    BindeFeld([this, &o] { SetzeText(Genauigkeit, ZahlText(o.Zeichengenauigkeit)); },
              [this, &o] { o.Zeichengenauigkeit = genauigkeit_->Feldwert(); });
}

Optionendialog::~Optionendialog() = default;

bool Optionendialog::KannSchliessen() {
    // The values are matched to the members of Optionen by position, so their order here must
    // follow the declaration there.
    const Optionen o{Pruefzustand(FKasten), Pruefzustand(F1Kasten), Pruefzustand(F2Kasten),
                     genauigkeit_->Feldwert()};
    return Bestanden(PruefeOptionen(o), zustand_.statuszeile);
}

void Optionendialog::Ereignis(int nummer, Meldung meldung) {
    Statusausgabe& status = zustand_.statuszeile;
    if (meldung == Meldung::Geklickt) {
        if (nummer == FKasten) status.ZeigeStatus("Plotten von f(x)");
        if (nummer == F1Kasten) status.ZeigeStatus("Plotten von f\xB4(x)");
        if (nummer == F2Kasten) status.ZeigeStatus("Plotten von f\xB4\xB4(x)");
    }
    if (nummer == Pfeile) {
        // The arrows start from the typed text, so an invalid entry is reported and left in place
        // instead of being stepped.
        if (!genauigkeit_->Pruefe(status)) return;
        double v = genauigkeit_->Feldwert();
        // Messages other than the two line steps leave v as it is. Listing them without a default
        // lets a compiler warn here when Meldung gains a value.
        switch (meldung) {
        case Meldung::ZeileHoch: v = v + 1; break;
        case Meldung::ZeileRunter: v = v - 1; break;
        case Meldung::Geklickt:
        case Meldung::Geaendert:
        case Meldung::Auswahl:
        case Meldung::Doppelklick:
        case Meldung::SeiteHoch:
        case Meldung::SeiteRunter:
        case Meldung::Gerollt: break;
        }
        // A step beyond the limits beeps and leaves the text alone: 20 plus 1 is 21 and is
        // refused, as is 1.5 minus 1, which is 0.5. From 19 the up arrow writes 20.
        if (v < 1 || v > 20)
            piep();
        else
            SetzeText(Genauigkeit, ZahlText(v));
        // Arrow messages end here and do not reach the base class.
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Optionendialog::Fokussiert(int nummer) {
    if (nummer == Genauigkeit)
        zustand_.statuszeile.ZeigeStatus("Abstand zwischen zwei zu berechnenden Punkten");
    Dialog::Fokussiert(nummer);
}

Dialogergebnis ZeigeOptionendialog(QWidget& eltern, Programmzustand& zustand) {
    Optionendialog dialog(&eltern, zustand);
    return dialog.Ausfuehren();
}

} // namespace kurvilo
