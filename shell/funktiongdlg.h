// The dialog of the second function g: its term with a live typeset preview
// and the list of used terms, in the function dialog's manner. An empty field
// removes g.
#pragma once

#include "programmzustand.h"

#include "platform/dialog.h"
#include "term/knoten.h"

#include <QComboBox>

#include <string>

namespace kurvilo {

class Formelansicht;

class FunktionGDialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int { Termliste = 101, HilfeKnopf = 105 };

    FunktionGDialog(QWidget& eltern, Programmzustand& zustand);
    ~FunktionGDialog() override;

    QComboBox& TermFeld() const { return *Element<QComboBox>(Termliste); }
    Formelansicht& Vorschau() const { return *vorschau_; }
    // The tree the preview shows: the state's g until the first change, then
    // the last valid text typed; none for an empty field.
    const Knoten* Baum() const { return geaendert_ ? eigener_.get() : geliehen_.get(); }

protected:
    void Einrichten() override;
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    void Neuparse();
    std::string Termtext() const;

    Programmzustand& zustand_;
    Formelansicht* vorschau_;
    GeteilterTerm geliehen_;
    Term eigener_;
    bool geaendert_ = false;
};

// The menu's "Zweite Funktion g...": modal; Ok or Abbruch.
Dialogergebnis ZeigeFunktionGDialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
