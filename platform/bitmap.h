// A pixel bitmap: button glyphs loaded from a resource or a file (PNG, XPM, BMP)
// or made in code. Copied pixel for pixel by BitBlt; no Qt type in this header so
// that drawing code and its tests need none.
#pragma once

#include "platform/zeichenflaeche.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvilo {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int breite, int hoehe, Farbe farbe = Weiss);

    // A Qt resource path (":/…") or a file; nothing when it cannot be read.
    // Both readers are Qt's and live with the conversions in qtbild.cpp.
    static std::optional<Bitmap> Lade(const std::string& pfad);
    // An image in XPM form, as compiled into the program.
    static std::optional<Bitmap> AusXpm(const char* const* xpm);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Leer() const { return breite_ == 0 || hoehe_ == 0; }

    // Outside the bitmap: white, and writes are ignored.
    Farbe Pixel(int x, int y) const;
    void SetzePixel(int x, int y, Farbe farbe);
    // The part w x h at (x, y), clipped to the bitmap.
    Bitmap Ausschnitt(int x, int y, int w, int h) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int breite_ = 0, hoehe_ = 0;
    std::vector<Farbe> pixel_;
};

} // namespace kurvilo
