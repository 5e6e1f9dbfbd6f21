// The font a surface measures and draws text with. The system font comes from
// the application; the fixed-metric font gives every character the same cell, so
// that text positions in recordings made by tests are exact on any machine.
#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <string_view>

namespace kurvilo {

struct Schrift {
    // Every character festeBreite x festeHoehe pixels when both are > 0.
    int festeBreite = 0, festeHoehe = 0;
    // Otherwise this family at this pixel size; empty and 0 mean the system font.
    std::string familie;
    int pixelgroesse = 0;

    static Schrift System() { return {}; }
    static Schrift Fest(int breite = 8, int hoehe = 16) { return {breite, hoehe, {}, 0}; }
    bool IstFest() const { return festeBreite > 0 && festeHoehe > 0; }
    friend bool operator==(const Schrift&, const Schrift&) = default;
};

// Measures text in code page 1252 (with Qt, in qtschrift.cpp). Without a running Qt application (batch use)
// a non-fixed font measures as the fixed 8 x 16 font.
Groesse Textausdehnung(const Schrift& schrift, std::string_view text);
Textmasse Schriftmasse(const Schrift& schrift);

} // namespace kurvilo
