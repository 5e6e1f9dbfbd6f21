// The numeric field of every dialog: its text is a constant term and its
// value is that term's value at x = 0, a = 0.
#pragma once

#include "model/pruefung.h"
#include "platform/dienste.h"

class QLineEdit;

namespace kurvilo {

// True when a check passed; otherwise its message goes to the status line
// with the beep.
bool Bestanden(const Fehlermeldung& meldung, Statusausgabe& status);

// Attached to an edit control of a dialog (texts in the control are UTF-8,
// the term engine's code page 1252 inside).
class ZahlFeld {
public:
    explicit ZahlFeld(QLineEdit& feld, bool nurPositiv = false);

    double Feldwert() const;
    void Fuelle(double wert); // value -> control
    double Lies() const { return Feldwert(); }
    bool Pruefe(Statusausgabe& status) const;

    QLineEdit& Feld() const { return feld_; }
    bool NurPositiv() const { return nurPositiv_; }

    // The width a field needs to show a filled-in text of 15 characters whole.
    static int Textbreite(const QLineEdit& feld);

private:
    QLineEdit& feld_;
    bool nurPositiv_;
};

} // namespace kurvilo
