// The integral dialog "INTEGRALDLG": the bounds of a definite integral of f,
// within the x range of the coordinate window. Run by the area tool pressed
// while it is already the active tool.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dialog.h"

#include <memory>

namespace kurvilo {

const Dialogvorlage& Integralvorlage();

class Integraldialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int {
        Bereichsanfang = 101,
        UntereGrenze = 102,
        ObereGrenze = 103,
        Bereichsende = 104,
        ZwischenFundG = 105,
    };

    Integraldialog(QWidget* eltern, Programmzustand& zustand);
    ~Integraldialog() override;

protected:
    bool KannSchliessen() override;
    void Fokussiert(int nummer) override;

private:
    Programmzustand& zustand_;
    Koordinaten koord_; // the x range the bounds must lie in, as the dialog opened
    double lo_, hi_;    // the allowed bounds, exact
    std::unique_ptr<ZahlFeld> untere_, obere_;
};

// Command 401: Ok or Abbruch.
Dialogergebnis ZeigeIntegraldialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
