/*
 * Stores a picture row by row in one vector, with (x, y) at y * breite_ + x.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace kurvilo {

// pixel_ is sized from the clamped sides, so breite_ and hoehe_ must stay declared before it.
Bitmap::Bitmap(int breite, int hoehe, Farbe farbe)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)),
      pixel_(static_cast<std::size_t>(breite_) * hoehe_, farbe) {}

Farbe Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return Weiss;
    return pixel_[static_cast<std::size_t>(y) * breite_ + x];
}

void Bitmap::SetzePixel(int x, int y, Farbe farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    pixel_[static_cast<std::size_t>(y) * breite_ + x] = farbe;
}

Bitmap Bitmap::Ausschnitt(int x, int y, int w, int h) const {
    const int l = std::clamp(x, 0, breite_), t = std::clamp(y, 0, hoehe_);
    // Counted from the unclamped x, so columns left of the edge are lost: x = -2, w = 5 gives at
    // most 3.
    const int r = std::clamp(x + std::max(w, 0), l, breite_);
    const int b = std::clamp(y + std::max(h, 0), t, hoehe_);
    Bitmap teil(r - l, b - t);
    for (int j = t; j < b; ++j)
        for (int i = l; i < r; ++i)
            teil.SetzePixel(i - l, j - t, Pixel(i, j));
    return teil;
}

} // namespace kurvilo
