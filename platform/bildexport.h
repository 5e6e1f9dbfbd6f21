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

// The most pixels a PNG is made with: 2^25 (8192 x 4096), 128 MB as the 32-bit
// image it is drawn in. That is what Qt's image reader decodes by default, so
// programs built on it can read the file (or the clipboard's PNG) back. Sides
// stay within the 16-bit coordinates of the drawing surface and of the record
// format (32767); SVG has no further cap.
inline constexpr long long MaxPngBildpunkte = 1LL << 25;

// The picture on white, scaled from its logical extent to pixel (the extent
// itself when a side is 0). A picture without extent, or one above
// MaxPngBildpunkte, gives an empty image.
QImage AlsBild(const Aufzeichnung& bild, Groesse pixel = {});
std::string AlsPng(const Aufzeichnung& bild, Groesse pixel = {});

// The PNG file of an image, with the image's exact pixels. An image of at most
// 256 colours, as every graph is, is written with a palette at zlib's level 3:
// a third of the bytes to filter and compress, and a file no larger than at Qt's
// default level 6 without one, which took half of kurvlo-cli graph's time.
// Other images are written as before.
std::string PngDatei(const QImage& bild);

// The picture as a one-page PDF of its physical size (as for SVG), drawn as
// vectors; empty when it has no extent.
std::string AlsPdf(const Aufzeichnung& bild);

} // namespace kurvilo
