/*
 * Records a paint of the full client, with mapping mode and extent set before drawing.
 */
#include "plot/graphbild.h"

namespace kurvilo {

Aufzeichnung Graphbild(Graphfenster& g, const Schrift& schrift) {
    Aufzeichnung m(schrift);
    m.SetMapMode(Abbildung::Anisotrop);
    m.SetWindowExt(g.Breite(), g.Hoehe());
    g.Zeichnen(m, {0, 0, g.Breite(), g.Hoehe()});
    return m;
}

} // namespace kurvilo
