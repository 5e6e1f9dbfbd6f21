// The coordinate dialog "KOORDINATENDLG": the window of the graph, the x range
// of table and discussion, and the distances of the scale ticks.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dienste.h"
#include "term/zustand.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kurvilo {

// The checks of OK in their order, on the values of the six fields; the first
// failure goes to the status line with a beep.
bool PruefeKoordinaten(const Koordinaten& k, Statusausgabe& status);

class Koordinatendialog final : public QDialog {
public:
    Koordinatendialog(QWidget& eltern, Programmzustand& zustand);
    ~Koordinatendialog() override;

    // 0 xlinks … 5 yskal, the fields 101 to 106.
    QLineEdit& Feld(int i) const;
    Koordinaten Werte() const;

    void Ok();
    void Startwerte();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Fuelle(const Koordinaten& k);

    Programmzustand& zustand_;
    std::array<QLineEdit*, 6> edits_{};
    std::array<ZahlFeld*, 6> felder_{};
};

// Command 102: modal; the result is not used.
void ZeigeKoordinatendialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
