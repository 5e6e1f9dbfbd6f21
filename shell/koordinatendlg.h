// The coordinate dialog "KOORDINATENDLG": the window of the graph, the x range
// of table and discussion, and the distances of the scale ticks.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dialog.h"
#include "platform/dienste.h"
#include "model/zustand.h"

#include <QLineEdit>

#include <array>
#include <memory>

namespace kurvilo {

class Koordinatendialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int {
        XLinks = 101,
        XRechts = 102,
        YOben = 103,
        YUnten = 104,
        XSkal = 105,
        YSkal = 106,
        StartwerteKnopf = 107,
    };

    Koordinatendialog(QWidget& eltern, Programmzustand& zustand);
    ~Koordinatendialog() override;

    // 0 xlinks … 5 yskal: the fields 101 to 106.
    QLineEdit& Feld(int i) const { return *Element<QLineEdit>(XLinks + i); }
    Koordinaten Werte() const;
    // "Startwerte": the fields show the defaults; the state waits for OK.
    void Startwerte();

protected:
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    void Fuelle(const Koordinaten& k);

    Programmzustand& zustand_;
    std::array<std::unique_ptr<ZahlFeld>, 6> felder_;
};

// Command 102: modal; OK (1) or Cancel (2).
Dialogergebnis ZeigeKoordinatendialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
