// A polynomial from its conditions: the conditions in school notation, the
// linear system for the coefficients, solved exactly by the engine, and the
// check of the conditions that are only necessary. Window-free.
#pragma once

#include "exakt/lader.h"

#include <stop_token>
#include <string>
#include <vector>

namespace kurvilo {

inline constexpr int SteckbriefMaxGrad = 6;

enum class Steckbriefstatus {
    Eindeutig,
    Unterbestimmt,
    Widerspruch,
    Unlesbar,   // a condition not understood; fehler names it
    OhneRechner // no engine, or it gave no exact answer in time
};

struct Steckbriefergebnis {
    Steckbriefstatus status = Steckbriefstatus::Unlesbar;
    std::string fehler;                 // code page 1252, for Unlesbar and OhneRechner
    std::vector<std::string> system;    // one equation a line: 12*a3+4*a2+a1=0
    std::vector<std::string> stufen;    // the reduced system, one equation a line
    int fehlend = 0;                    // for Unterbestimmt: conditions missing
    std::vector<std::string> koeffizienten; // a_grad down to a_0, terms
    std::string term;                   // f's term, program syntax
    std::vector<std::string> hinweise;  // conditions the solution does not meet
};

// bedingungen in code page 1252, one condition each: f(2)=1, f´(2)=0, f''(0)=0,
// N(3), P(1|2), H(2|1), T(…), W(0|0), Sy(0|4), Steigung 2 bei x=1,
// punktsymmetrisch, achsensymmetrisch. grad 1 to SteckbriefMaxGrad.
Steckbriefergebnis LoeseSteckbrief(int grad, const std::vector<std::string>& bedingungen,
                                   exakt::Rechner* r,
                                   std::chrono::milliseconds budget = std::chrono::milliseconds(5000),
                                   std::stop_token stop = {});

// The message for every status but Eindeutig, code page 1252.
std::string Steckbriefmeldung(const Steckbriefergebnis& e);

} // namespace kurvilo
