// Subcommands over the simplifier and the derivative: the simplified copy of a
// term, and f´ and f´´ as the views show them.
#include "argumente.h"

#include "term/ableitung.h"
#include "term/vereinfache.h"
#include "term/infix.h"

namespace kurvilo::cli {
namespace {

// The term was fine, but its simplification or derivative exceeded the work bound.
int ZuUmfangreich(std::string_view was) {
    Fehler(std::string(was) + " zu umfangreich");
    return ExitAbgelehnt;
}

const Befehl vereinfache{"vereinfache", "vereinfache TERM", [](const Argumente& argumente) {
                             Aufruf aufruf("vereinfache TERM", 1, 1);
                             if (const int rc = aufruf.Lies(argumente)) return rc;
                             Term f;
                             if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
                             const Term g = VereinfachteKopie(*f);
                             if (!g) return ZuUmfangreich("Term");
                             GibAus(InfixText(g.get()));
                             return 0;
                         }};

const Befehl ableitung{"ableitung", "ableitung TERM", [](const Argumente& argumente) {
                           Aufruf aufruf("ableitung TERM", 1, 1);
                           if (const int rc = aufruf.Lies(argumente)) return rc;
                           Term f;
                           if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
                           const Term f1 = Ableiten(*f);
                           if (!f1) return ZuUmfangreich("Ableitung");
                           const Term f2 = Ableiten(*f1);
                           if (!f2) return ZuUmfangreich("Ableitung");
                           GibAus(InfixText(f1.get()));
                           GibAus(InfixText(f2.get()));
                           return 0;
                       }};

} // namespace
} // namespace kurvilo::cli
