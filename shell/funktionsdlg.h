// The function dialog "FXEINGABEDLG": the term with a live typeset preview,
// the list of used terms, and the range of the family parameter a.
#pragma once

#include "platform/dienste.h"

#include <string>

namespace kurvilo {

// The checks of OK in their order, on the term text (code page 1252) and the
// values of the fields avon, abis, astep; the first failure goes to the
// status line with a beep. The a range is checked whether or not the term has a.
bool PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep,
                            Statusausgabe& status);

} // namespace kurvilo
