// The Qt font of a Schrift, for surfaces that draw with QPainter.
#pragma once

#include "platform/schrift.h"

#include <QFont>

namespace kurvilo {

QFont AlsQFont(const Schrift& schrift);

} // namespace kurvilo
