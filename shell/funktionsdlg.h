// The function dialog "FXEINGABEDLG": the term with a live typeset preview,
// the list of used terms, and the range of the family parameter a.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dienste.h"
#include "term/knoten.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <string>

class QComboBox;
class QLineEdit;

namespace kurvilo {

class Formelansicht;
class Funktionsuebersichtsdialog;

// The checks of OK in their order, on the term text (code page 1252) and the
// values of the fields avon, abis, astep; the first failure goes to the
// status line with a beep. The a range is checked whether or not the term has a.
bool PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep,
                            Statusausgabe& status);

class Funktionsdialog final : public QDialog {
public:
    // Filled from the state; the state's term list gets the current text in front.
    Funktionsdialog(QWidget& eltern, Programmzustand& zustand);
    ~Funktionsdialog() override;

    QComboBox& TermFeld() const { return *termfeld_; }
    // 0 avon, 1 abis, 2 astep.
    QLineEdit& Feld(int i) const;
    Formelansicht& Vorschau() const { return *vorschau_; }
    // The tree the preview shows: the state's f until the first valid change.
    const Knoten* Baum() const { return eigener_ ? eigener_.get() : geliehen_.get(); }
    bool Geliehen() const { return !eigener_; }
    // The overview opened with "Hilfe", while it is open.
    Funktionsuebersichtsdialog* Uebersicht() const;

    void Ok();
    void Hilfe();
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Neuparse();

    Programmzustand& zustand_;
    QComboBox* termfeld_;
    std::array<QLineEdit*, 3> edits_{};
    std::array<ZahlFeld*, 3> felder_{};
    Formelansicht* vorschau_;
    GeteilterTerm geliehen_; // the state's f, not built here
    Term eigener_;           // the last valid tree typed here
    QPointer<Funktionsuebersichtsdialog> uebersicht_;
};

// Command 101: modal; the result is not used.
void ZeigeFunktionsdialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
