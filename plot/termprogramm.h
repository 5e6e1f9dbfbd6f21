// A term prepared once per view for the many evaluations of tracing and area.
// Gives exactly the results of Auswerten on the tree.
#pragma once

#include "term/knoten.h"

namespace kurvilo {

class Termprogramm {
public:
    explicit Termprogramm(const Knoten& t) : baum(&t) {}
    double Auswerten(double x, double a) const;

private:
    const Knoten* baum;
};

} // namespace kurvilo
