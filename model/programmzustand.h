// The one program state: the four records the dialogs write and the views
// read, the list of used terms and the way to the status line; and how a
// session is made of it and taken into it. Window-free.
#pragma once

#include "model/sitzung.h"
#include "model/zustand.h"
#include "platform/dienste.h"

#include <optional>
#include <string>
#include <vector>

namespace kurvilo {

// The built-in defaults. The f of the function record is the tree of
// "sin(x)", built once on first use.
struct Standardwerte {
    Funktionsdaten funktionsdaten;
    Koordinaten koordinaten;
    Optionen optionen;
    Integralgrenzen integralgrenzen;

    static const Standardwerte& Werte();
};

// The terms used in this run, most recent first, without duplicates.
class Termverlauf {
public:
    // Moves an equal entry (exact comparison) to the front, or puts a new one there.
    void NachVorne(const std::string& termtext);
    const std::vector<std::string>& Eintraege() const { return eintraege_; }
    // A list read from a session, already without duplicates.
    void Setze(std::vector<std::string> eintraege) { eintraege_ = std::move(eintraege); }

private:
    std::vector<std::string> eintraege_;
};

struct Programmzustand {
    // Starts from the built-in defaults.
    explicit Programmzustand(Statusausgabe& statuszeile);

    Funktionsdaten funktionsdaten;
    Koordinaten koordinaten;
    Optionen optionen;
    Integralgrenzen integralgrenzen;
    Darstellung darstellung; // the "Ansicht" menu's check items
    Termverlauf termverlauf;
    Statusausgabe& statuszeile;
    // f1 and f2 no longer belong to f: set at start and by every OK of the
    // function dialog, cleared when a view opens.
    bool AbleitungenVeraltet = true;
    // Why the open view lacks a derivative (Ableitungshinweis), set when it
    // opens; shown instead of the title once the view has drawn everything.
    std::string ableitungshinweis;
    Aufgabeneingaben aufgaben;
};

// The session of the state with the view open. Its a: the a box's value
// (aDerListe) while a view is open and the box lists f's family, which it does
// only once the derivatives are computed; with no view the a remembered for
// the next one. None for a term without a.
Sitzung SitzungAus(const Programmzustand& z, Modus ansicht, double aDerListe,
                   std::optional<double> gemerktesA);

// The session's records in the state, the trees parsed afresh and the
// derivatives due. The view and the a are the window's to restore.
void Uebernimm(Programmzustand& z, const Sitzung& s);

} // namespace kurvilo
