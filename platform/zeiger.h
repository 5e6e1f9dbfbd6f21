// The pointer: its position, moving it, confining it to a window's client area
// and releasing it (GetCursorPos, ScreenToClient, SetCursorPos, ClipCursor).
// Qt cannot fence the pointer in, so a confined window gets every mouse move
// clamped to its client area and the pointer is put back onto the border.
#pragma once

#include "platform/zeichenflaeche.h"

class QWidget;

namespace kurvilo {

Punkt ZeigerPosition(); // screen pixels
Punkt BildschirmZuFenster(const QWidget& fenster, Punkt bildschirm);
Punkt FensterZuBildschirm(const QWidget& fenster, Punkt client);
void SetzeZeiger(Punkt bildschirm);

// Confines the pointer to the client area of fenster until ZeigerFreigeben or
// until the window goes; a second confinement replaces the first.
void BegrenzeZeiger(QWidget& fenster);
void ZeigerFreigeben();
const QWidget* ZeigerBegrenztAuf();

} // namespace kurvilo
