// Conversions between the platform's plain types and Qt's, for the Qt side only.
#pragma once

#include "platform/bitmap.h"

#include <QColor>
#include <QImage>

namespace kurvilo {

inline QColor AlsQColor(Farbe f) {
    return QColor(f.r, f.g, f.b);
}
QImage AlsQImage(const Bitmap& bitmap);
Bitmap AusQImage(const QImage& bild);

} // namespace kurvilo
