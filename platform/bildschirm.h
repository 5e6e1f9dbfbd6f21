// The screen's size in millimetres and pixels (HORZSIZE, VERTSIZE, HORZRES,
// VERTRES), and what a picture of so many pixels measures on it.
#pragma once

#include "platform/zeichenflaeche.h"

namespace kurvilo {

struct Bildschirmmasse {
    int breiteMm = 0, hoeheMm = 0;
    int breitePx = 0, hoehePx = 0;
    friend bool operator==(Bildschirmmasse, Bildschirmmasse) = default;
};

// The primary screen, in device pixels; a screen that reports no physical size
// counts at 96 dpi.
Bildschirmmasse Bildschirm();

// pixel * mm * 100 / px on each side, rounded: the extents of a copied picture.
Groesse InHundertstelmm(Groesse pixel, const Bildschirmmasse& schirm);

} // namespace kurvilo
