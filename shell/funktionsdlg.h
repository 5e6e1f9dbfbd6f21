// The function dialog "FXEINGABEDLG": the term with a live typeset preview,
// the list of used terms, and the range of the family parameter a.
#pragma once

#include "programmzustand.h"
#include "zahlfeld.h"

#include "platform/dialog.h"
#include "platform/dienste.h"
#include "term/knoten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <array>
#include <memory>
#include <string>

namespace kurvilo {

class Formelansicht;
class Funktionsuebersichtsdialog;

class Funktionsdialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int {
        Termliste = 101,
        AvonFeld = 102,
        AbisFeld = 103,
        AstepFeld = 104,
        HilfeKnopf = 105,
    };

    Funktionsdialog(QWidget& eltern, Programmzustand& zustand);
    ~Funktionsdialog() override;

    QComboBox& TermFeld() const { return *Element<QComboBox>(Termliste); }
    // 0 avon, 1 abis, 2 astep: the fields AvonFeld to AstepFeld.
    QLineEdit& Feld(int i) const { return *Element<QLineEdit>(AvonFeld + i); }
    Formelansicht& Vorschau() const { return *vorschau_; }
    // The tree the preview shows: the state's f until the first valid change.
    const Knoten* Baum() const { return eigener_ ? eigener_.get() : geliehen_.get(); }
    bool Geliehen() const { return !eigener_; }
    // The overview opened with "Hilfe", while it is open.
    Funktionsuebersichtsdialog* Uebersicht() const;

    void Hilfe();
    void done(int ergebnis) override;

protected:
    // Filled from the state; the state's term list gets the current text in front.
    void Einrichten() override;
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    void Neuparse();
    std::string Termtext() const;

    Programmzustand& zustand_;
    std::array<std::unique_ptr<ZahlFeld>, 3> felder_;
    Formelansicht* vorschau_;
    GeteilterTerm geliehen_; // the state's f, not built here
    Term eigener_;           // the last valid tree typed here
    QPointer<Funktionsuebersichtsdialog> uebersicht_;
};

// Command 101: modal; Ok or Abbruch.
Dialogergebnis ZeigeFunktionsdialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
