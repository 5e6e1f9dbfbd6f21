// Placement of a formula in a scrolled view and in a picture: the part of the
// formula view that needs no window.
#pragma once

#include "formelsatz.h"

namespace kurvilo {

// Horizontal scroll unit in pixels; the vertical unit is one text line.
inline constexpr int Bildlaufschritt = 80;

struct Formelmasse {
    int Zeilenhoehe = 1;
    int Gesamtbreite = 0; // label and formula
    int Grundlinie = 0;   // from the formula's top to the top of its baseline line
    int Gesamthoehe = 0;
};

// Measures term (may be empty) with its label on the measuring surface.
Formelmasse MissFormel(const Knoten* term, int ableitungsgrad, Zeichenflaeche& mess, char name = 'f');

// Scroll ranges and positions in scroll units; a range of 0 or less means no
// scrolling in that direction.
struct Bildlauf {
    int xBereich = 0, yBereich = 0;
    int xPos = 0, yPos = 0;
};

// After a size change to cw x ch: ranges, scrolled to the formula's top left.
Bildlauf Anfangsbildlauf(const Formelmasse& m, int cw, int ch);

// Where the label starts, in formula coordinates: narrow formulas are centred
// with a 10-pixel allowance, low ones are centred to whole lines.
struct Ursprung {
    int x = 0, y = 0;
};
Ursprung Formelursprung(const Formelmasse& m, const Bildlauf& b, int cw, int ch);

// One paint of the view: the surface's origin must be the formula's (the
// scrolled document origin); links and rechts bound the painted columns in
// window pixels.
void ZeichneAnsicht(const Knoten* term, int ableitungsgrad, const Formelmasse& m, const Bildlauf& b,
                    int cw, int ch, int links, int rechts, Zeichenflaeche& flaeche, char name = 'f');

} // namespace kurvilo
