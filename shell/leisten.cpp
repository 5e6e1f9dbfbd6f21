/*
 * Paints the status line and the divider of the button bar with plain drawing calls, in
 * coordinates of the surface.
 */
#include "leisten.h"

namespace kurvilo {

void ZeichneStatuszeile(Zeichenflaeche& flaeche, Groesse client, std::string_view text) {
    const int cw = client.breite;
    const int ch = client.hoehe;
    const Pinsel alt = flaeche.SelectBrush(HellgrauerPinsel);
    flaeche.Rectangle(0, 0, cw, ch);
    // With the hollow brush the second rectangle draws its outline and keeps the grey fill; the
    // old pen and brush come back after it.
    flaeche.SelectBrush(LeererPinsel);
    const Stift altStift = flaeche.SelectPen(WeisserStift);
    flaeche.Rectangle(2, 2, cw - 2, ch - 2);
    flaeche.SelectPen(altStift);
    flaeche.SelectBrush(alt);
    flaeche.SetBkMode(Hintergrund::Transparent);
    // Integer division of a negative width rounds toward zero, as div does.
    flaeche.TextOut((cw - flaeche.GetTextExtent(text).breite) / 2, 2, text);
}

void ZeichneButtonzeile(Zeichenflaeche& flaeche) {
    flaeche.MoveTo(241, 0);
    flaeche.LineTo(241, 40);
    flaeche.MoveTo(243, 0);
    flaeche.LineTo(243, 40);
}

} // namespace kurvilo
