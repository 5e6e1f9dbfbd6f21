/*
 * Asks for the two bounds of a definite integral and, when a function g exists, whether to take
 * the area between f and g. The constructor ties each control to the program state through a pair
 * of functions, one filling the control and one storing its value. The closing check reads the
 * bounds from the fields and compares them with the x range copied at construction; a failure is
 * reported in the status line.
 */
#include "integraldlg.h"

#include "term/zahltext.h"

#include <QLineEdit>

namespace kurvilo {

const Dialogvorlage& Integralvorlage() {
    using S = Steuerart;
    using enum Integraldialog::Steuer;
    static const Dialogvorlage vorlage{
        "INTEGRALDLG",
        "BorDlg",
        "Integrieren",
        66,
        62,
        229,
        114,
        {
            {-1, S::Schattierung, "", 0, 32, 6, 164, 15, 0x8001},
            {-1, S::Text, "Berechnung des bestimmten Integrals von f(x)", 0, 39, 9, 151, 8},
            {-1, S::Schattierung, "", 0, 66, 27, 86, 12, 0x8001},
            {-1, S::Text, "Grenzen des Integrals:", 0, 73, 28, 77, 8},
            {Bereichsanfang, S::Eingabe, "", stil::Gesperrt, 8, 49, 40, 12},
            {-1, S::Text, "<=", 0, 49, 51, 9, 8},
            {UntereGrenze, S::Eingabe, "", stil::AutoHScroll, 58, 49, 40, 12},
            {-1, S::Text, "<= x <=", 0, 99, 51, 28, 8},
            {ObereGrenze, S::Eingabe, "", stil::AutoHScroll, 127, 49, 40, 12},
            {-1, S::Text, "<=", 0, 168, 51, 11, 9},
            {Bereichsende, S::Eingabe, "", stil::Gesperrt, 180, 49, 40, 12},
            {-1, S::Schattierung, "", 0, 5, 45, 219, 20, 0x8001},
            {ZwischenFundG, S::Pruefkasten, "&zwischen f und g", 0, 84, 69, 70, 10},
            {-1, S::Schattierung, "", 0, 0, 83, 229, 3, 2},
            {KnopfOk, S::Knopf, "OK", stil::Vorgabe, 38, 93, 50, 14},
            {KnopfAbbruch, S::Knopf, "Abbruch", 0, 141, 93, 50, 14},
        },
    };
    return vorlage;
}

// The base constructor runs first, so Element can find the edit controls for the number fields.
// koord_ is declared before lo_ and hi_, which are computed from it. Min and Max order a reversed
// window: xlinks 5 and xrechts -5 give lo_ -5 and hi_ 5.
Integraldialog::Integraldialog(QWidget* eltern, Programmzustand& zustand)
    : Dialog(Integralvorlage(), eltern), zustand_(zustand), koord_(zustand.koordinaten),
      lo_(Min(koord_.xlinks, koord_.xrechts)), hi_(Max(koord_.xlinks, koord_.xrechts)),
      untere_(std::make_unique<ZahlFeld>(*Element<QLineEdit>(UntereGrenze))),
      obere_(std::make_unique<ZahlFeld>(*Element<QLineEdit>(ObereGrenze))) {
    Integralgrenzen& g = zustand_.integralgrenzen;
    BindeFeld([this, &g] { untere_->Fuelle(g.untereGrenze); },
              [this, &g] { g.untereGrenze = untere_->Feldwert(); });
    BindeFeld([this, &g] { obere_->Fuelle(g.obereGrenze); },
              [this, &g] { g.obereGrenze = obere_->Feldwert(); });
    // Only with g is there an area between f and g.
    const bool mitG = FunktionG(zustand_.funktionsdaten) != nullptr;
    BindeFeld(
        [this, &g, mitG] {
            // Without g the box is unchecked and locked, whatever the state holds.
            SetzePruefzustand(ZwischenFundG, mitG && g.zwischenFundG);
            Sperre(ZwischenFundG, !mitG);
        },
        [this, &g, mitG] {
            // Storing nothing without g keeps the earlier choice from being overwritten by the
            // forced empty box.
            if (mitG) g.zwischenFundG = Pruefzustand(ZwischenFundG) != 0;
        });
    // The allowed range, shown only, to the precision of a tenth of 1/1024 of it.
    const Koordinaten& k = zustand_.koordinaten;
    // A window from -5 to 5 gives d = 10 / 1024, about 0.0098, so the shown limits are rounded to
    // steps of about 0.00098.
    const double d = (k.xrechts - k.xlinks) / 1024;
    BindeFeld(
        [this, d] {
            SetzeText(Bereichsanfang, ZahlText(RundeAufSchritt(lo_, d / 10)).substr(0, 16));
            SetzeText(Bereichsende, ZahlText(RundeAufSchritt(hi_, d / 10)).substr(0, 16));
        },
        [] {});
}

Integraldialog::~Integraldialog() = default;

void Integraldialog::Fokussiert(int nummer) {
    // The literal is split after \xE4 because the following c is a hex digit and would be read as
    // part of the escape.
    if (nummer == ZwischenFundG)
        zustand_.statuszeile.ZeigeStatus(
            "Fl\xE4"
            "che zwischen f und g, an den Schnittpunkten geteilt");
    Dialog::Fokussiert(nummer);
}

bool Integraldialog::KannSchliessen() {
    // Compares with the exact range in koord_, not with the rounded limits on display.
    return Bestanden(PruefeIntegralgrenzen(untere_->Feldwert(), obere_->Feldwert(), koord_),
                     zustand_.statuszeile);
}

Dialogergebnis ZeigeIntegraldialog(QWidget& eltern, Programmzustand& zustand) {
    Integraldialog dialog(&eltern, zustand);
    return dialog.Ausfuehren();
}

} // namespace kurvilo
