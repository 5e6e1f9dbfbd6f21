/*
 * Passes x and a to the free Auswerten, qualified because the member hides it.
 */
#include "plot/termprogramm.h"
#include "term/auswerten.h"

namespace kurvilo {

double Termprogramm::Auswerten(double x, double a) const {
    return kurvilo::Auswerten(*baum, x, a);
}

} // namespace kurvilo
