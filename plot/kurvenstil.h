// How the curves look when the user asks for colours, and the legend that
// names them. With colours off every curve keeps the default pen.
#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace kurvilo {

// f, f´ and f´´ in three colours that differ in lightness as well as hue, so
// that they stay apart in greyscale and for the common colour-vision
// deficiencies (dark blue, rose, ochre); g in the scheme's black, darker
// than all three.
inline constexpr Farbe Kurvenfarben[4] = {
    {0x00, 0x44, 0x88}, {0xBB, 0x55, 0x66}, {0xDD, 0xAA, 0x33}, {0x00, 0x00, 0x00}};

// The pen of curve i (0 f, 1 f´, 2 f´´, 3 g) for member glied of glieder members,
// of which aktuell is the chosen one: drawn two pixels wide in the full
// colour, the others one pixel wide and paler with their distance from it.
Stift Kurvenstift(int i, int glied, int glieder, int aktuell);

// The dashes of a dashed curve, in pixels.
inline constexpr double Strich = 6, Strichluecke = 4;

struct Legendeneintrag {
    Stift stift;
    std::string text; // code page 1252
    bool gestrichelt = false;
    double strich = Strich, luecke = Strichluecke; // when gestrichelt
};

// A surface that draws every line through it dashed: dashes of strich and
// gaps of luecke pixels, the pattern running on along a traced curve from one
// piece to the next. Everything else goes to the surface below unchanged.
class Strichelflaeche final : public Zeichenflaeche {
public:
    Strichelflaeche(Zeichenflaeche& unten, double strich, double luecke)
        : unten_(unten), strich_(strich), luecke_(luecke) {}

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, Farbe f) override { unten_.SetPixel(x, y, f); }
    void Rectangle(int l, int t, int r, int b) override { unten_.Rectangle(l, t, r, b); }
    void TextOut(int x, int y, std::string_view t) override { unten_.TextOut(x, y, t); }
    void SetTextAlign(Ausrichtung a) override { unten_.SetTextAlign(a); }
    Groesse GetTextExtent(std::string_view t) override { return unten_.GetTextExtent(t); }
    Textmasse GetTextMetrics() override { return unten_.GetTextMetrics(); }
    int GetTextCharacterExtra() override { return unten_.GetTextCharacterExtra(); }
    void SetBkMode(Hintergrund m) override { unten_.SetBkMode(m); }
    void SetROP2(Rasterop op) override { unten_.SetROP2(op); }
    void DrawFocusRect(int l, int t, int r, int b) override { unten_.DrawFocusRect(l, t, r, b); }
    Stift SelectPen(const Stift& s) override { return unten_.SelectPen(s); }
    Pinsel SelectBrush(const Pinsel& p) override { return unten_.SelectBrush(p); }
    void BitBlt(int x, int y, int w, int h, const Bitmap& q, int sx, int sy) override {
        unten_.BitBlt(x, y, w, h, q, sx, sy);
    }

private:
    Zeichenflaeche& unten_;
    double strich_, luecke_;
    int x_ = 0, y_ = 0;
    double phase_ = 0; // how far into the pattern the current position is
};

// The line from (x0, y0) to (x1, y1) in pixels, cut to the rectangle
// 0..w x 0..h; false when nothing of it lies inside.
bool Beschnitten(double& x0, double& y0, double& x1, double& y1, double w, double h);

// A white box in the top right corner of a breite-wide client, one row per
// entry: a piece of line in the curve's pen, then its name.
void ZeichneLegende(Zeichenflaeche& dc, const std::vector<Legendeneintrag>& eintraege, int breite);

} // namespace kurvilo
