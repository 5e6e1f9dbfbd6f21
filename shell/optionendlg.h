// The options dialog "OPTIONENDLG": which of f, f´, f´´ the graph draws, and
// the drawing precision. Run before every opening of the graph view.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dialog.h"

#include <functional>
#include <memory>

namespace kurvilo {

const Dialogvorlage& Optionenvorlage();

class Optionendialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int {
        FKasten = 101,
        F1Kasten = 102,
        F2Kasten = 103,
        Genauigkeit = 104,
        Pfeile = 105,
    };

    Optionendialog(QWidget* eltern, Programmzustand& zustand);
    ~Optionendialog() override;

    // The plain beep of a spin arrow beyond 1 or 20 (MessageBeep); tests count it.
    std::function<void()> piep;

protected:
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    Programmzustand& zustand_;
    std::unique_ptr<ZahlFeld> genauigkeit_;
};

// Command 201 before the graph: Ok or Abbruch.
Dialogergebnis ZeigeOptionendialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
