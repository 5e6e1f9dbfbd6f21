/*
 * Serves two surfaces over one painter by changing its transform on each request: scaled by s_ for
 * client coordinates, identity for device pixels.
 */
#include "plot/malfeinbild.h"

namespace kurvilo {

Malfeinbild::Malfeinbild(QImage& bild, double s, Schrift schrift)
    : maler_(&bild), s_(s), logisch_(maler_, schrift), geraet_(maler_, schrift) {
    geraet_.SetzeBlockstift(true);
}

Zeichenflaeche& Malfeinbild::Logisch() {
    maler_.setWorldTransform(QTransform::fromScale(s_, s_));
    return logisch_;
}

Zeichenflaeche& Malfeinbild::Geraet() {
    maler_.resetTransform();
    return geraet_;
}

} // namespace kurvilo
