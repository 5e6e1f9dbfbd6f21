#include "funktionsdlg.h"

#include "zahlfeld.h"

#include "term/parser.h"
#include "term/zeichensatz.h"

namespace kurvilo {

bool PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep,
                            Statusausgabe& status) {
    if (!PruefeFeldwert(avon, false, status) || !PruefeFeldwert(abis, false, status) ||
        !PruefeFeldwert(astep, true, status))
        return false;
    const auto fehler = [&status](const char* utf8) {
        status.ZeigeFehler(Utf8NachCp1252(utf8));
        return false;
    };
    if (!PruefeTerm(termtext)) return fehler("Funktionsterm fehlerhaft");
    if (avon > abis) return fehler("´a´von muß kleiner als ´a´bis sein");
    if (astep == 0) return fehler("´a´step muß größer Null sein");
    return true;
}

} // namespace kurvilo
