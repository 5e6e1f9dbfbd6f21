// How the curves look when the user asks for colours, and the legend that
// names them. With colours off every curve keeps the default pen.
#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace kurvilo {

// f, f´ and f´´ in three colours that differ in lightness as well as hue, so
// that they stay apart in greyscale and for the common colour-vision
// deficiencies (dark blue, rose, ochre).
inline constexpr Farbe Kurvenfarben[3] = {
    {0x00, 0x44, 0x88}, {0xBB, 0x55, 0x66}, {0xDD, 0xAA, 0x33}};

// The pen of curve i (0 f, 1 f´, 2 f´´) for member glied of glieder members,
// of which aktuell is the chosen one: drawn two pixels wide in the full
// colour, the others one pixel wide and paler with their distance from it.
Stift Kurvenstift(int i, int glied, int glieder, int aktuell);

struct Legendeneintrag {
    Stift stift;
    std::string text; // code page 1252
};

// A white box in the top right corner of a breite-wide client, one row per
// entry: a piece of line in the curve's pen, then its name.
void ZeichneLegende(Zeichenflaeche& dc, const std::vector<Legendeneintrag>& eintraege, int breite);

} // namespace kurvilo
