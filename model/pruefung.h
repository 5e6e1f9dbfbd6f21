// The checks of every value the dialogs take, with their German messages, in
// the order the dialogs make them. The dialogs show the first message in the
// status line with a beep; kurvlo-cli prints it; a check passes with nothing.
#pragma once

#include "model/zustand.h"

#include <optional>
#include <string>
#include <string_view>

namespace kurvilo {

// The first failing check's message (code page 1252), or nothing.
using Fehlermeldung = std::optional<std::string>;

// The value of a numeric field's text (its first 63 characters): a constant
// term evaluated at x = 0, a = 0; undefiniert when the text is not a term.
double Feldwert(std::string_view text);

// The text a numeric field shows for a value: its number text, cut to 15 characters.
std::string Feldtext(double wert);

// "undefinierte Konstante" or "nur positive Zahlen zulässig"; zero passes a
// positive-only field.
Fehlermeldung PruefeFeldwert(double wert, bool nurPositiv);

// A check's message and the values it is about, one bit each in the order
// the check names them.
struct Befund {
    Fehlermeldung meldung;
    unsigned werte = 0;
};

// The coordinate dialog's OK: the six fields, then the ranges, the bound on
// the ends and the number of ticks. The Befund's bits: xlinks 1, xrechts 2,
// yoben 4, yunten 8, xskal 16, yskal 32.
Fehlermeldung PruefeKoordinaten(const Koordinaten& k);
Befund Koordinatenbefund(const Koordinaten& k);

// The function dialog's OK: the fields avon, abis, astep, then the term text
// (code page 1252), then the range of a, whether or not the term has a. The
// Befund's bits: avon 1, abis 2, astep 4, the term 8.
Fehlermeldung PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep);
Befund Funktionsbefund(std::string termtext, double avon, double abis, double astep);
// The dialog of g: an empty text (no g) passes; else the term's check of the
// function dialog, with its message.
Fehlermeldung PruefeFunktionG(std::string termtext);
// The same checks without the term's, for a range of a given on its own.
Fehlermeldung PruefeScharbereich(double avon, double abis, double astep);

// The options dialog's OK: at least one curve, then the drawing precision as
// a positive field holding a whole number 1 to 20.
Fehlermeldung PruefeOptionen(const Optionen& o);

// The integral dialog's OK: the lower bound below the upper one and both within
// the x range (its exact ends, not the rounded texts the dialog shows); then
// both as numeric fields. A field that is no constant term is undefiniert and
// so fails the first check already.
Fehlermeldung PruefeIntegralgrenzen(double untere, double obere, const Koordinaten& k);

} // namespace kurvilo
