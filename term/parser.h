// The three passes from typed text to a term tree. Texts are code page 1252
// byte strings of at most 255 characters.
#pragma once

#include "knoten.h"

#include <string>
#include <string_view>

namespace kurvilo {

inline constexpr std::size_t MaxTermLaenge = 255;
// The normalised-text characters of pi and of the whole-number power.
inline constexpr char ZeichenPi = '\xB6';
inline constexpr char ZeichenGanzHoch = '\xB0';

// The shared number reader: the whole text must be a number. On failure the
// value is 0 and fehlerPosition (1-based) names the first character that does not fit.
struct Zahlgelesen {
    bool ok = false;
    double wert = 0.0;
    std::size_t fehlerPosition = 0;
};
Zahlgelesen LiesZahl(std::string_view text);

// Checks the syntax and leaves the text in canonical form (also on false).
bool PruefeTerm(std::string& text);
// Requires a text accepted by PruefeTerm. False when the inserted "0" of a
// unary minus pushed a character past the 255th; the text is then unusable.
bool NormiereTerm(std::string& text);
// Fills the caller's root node from a text produced by NormiereTerm.
void BaueTerm(Knoten& knoten, std::string_view normiert);

// All three passes; nullptr when the text is rejected.
Term ParseTerm(std::string text);

// A numeric field's value: at most 63 characters of a constant term, evaluated
// at x = 0, a = 0; undefiniert when rejected.
double Konstante(std::string_view text);

} // namespace kurvilo
