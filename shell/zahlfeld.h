// The numeric field of every dialog: its text is a constant term and its
// value is that term's value at x = 0, a = 0.
#pragma once

#include "platform/dienste.h"

#include <string>
#include <string_view>

class QLineEdit;

namespace kurvilo {

// The value of a field text (its first 63 characters); undefiniert when the
// text is not a term.
double Feldwert(std::string_view text);

// The text a field shows for a value: its number text, cut to 15 characters.
std::string Feldtext(double wert);

// The check made when OK asks the field: "undefinierte Konstante" or "nur
// positive Zahlen zulässig" with a beep; zero passes a positive-only field.
bool PruefeFeldwert(double wert, bool nurPositiv, Statusausgabe& status);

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

private:
    QLineEdit& feld_;
    bool nurPositiv_;
};

} // namespace kurvilo
