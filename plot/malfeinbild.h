// The finer picture of the graph on an image: one painter, scaled for the
// client pixels and unscaled for the device pixels of the curves.
#pragma once

#include "platform/malflaeche.h"
#include "plot/graphfenster.h"

#include <QImage>
#include <QPainter>

namespace kurvilo {

class Malfeinbild final : public Feinbild {
public:
    // The image holds s device pixels per client pixel in each direction.
    Malfeinbild(QImage& bild, double s, Schrift schrift = Schrift::System());

    double Massstab() const override { return s_; }
    // Each call sets the painter for its surface: use one until the next call.
    Zeichenflaeche& Logisch() override;
    Zeichenflaeche& Geraet() override;

private:
    QPainter maler_;
    double s_;
    Malflaeche logisch_, geraet_;
};

} // namespace kurvilo
