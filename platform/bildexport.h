// A recorded picture as SVG (vector, with its physical size) and as PNG.
#pragma once

#include "platform/aufzeichnung.h"

#include <string>

class QImage;

namespace kurvilo {

// The picture drawn over its logical extent (viewBox) with the given physical
// size; when a side is 0 the picture's own size in hundredths of a millimetre is
// used, and without that the extent at 96 pixels per inch.
std::string AlsSvg(const Aufzeichnung& bild, double breiteMm = 0, double hoeheMm = 0);

// The picture on white, scaled from its logical extent to pixel (the extent
// itself when a side is 0). A picture without extent gives an empty image.
QImage AlsBild(const Aufzeichnung& bild, Groesse pixel = {});
std::string AlsPng(const Aufzeichnung& bild, Groesse pixel = {});

} // namespace kurvilo
