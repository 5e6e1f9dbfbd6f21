// The drawing surface over a QPainter: a widget's image, a QImage, a printer, an
// SVG generator. Not-xor and DrawFocusRect invert pixels only on raster devices
// (images); elsewhere they draw plainly.
#pragma once

#include "platform/schrift.h"
#include "platform/zeichenflaeche.h"

#include <memory>

class QPainter;
class QPaintDevice;

namespace kurvilo {

class Malflaeche final : public Zeichenflaeche {
public:
    // Draws with a painter the caller owns and keeps active meanwhile.
    Malflaeche(QPainter& maler, Schrift schrift = Schrift::System());
    // Opens its own painter on the device, closed when the surface goes; with
    // a scale, m device pixels per drawing unit.
    Malflaeche(QPaintDevice& geraet, Schrift schrift = Schrift::System(), double massstab = 1);
    ~Malflaeche() override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Zuege(const Zug* zuege, std::size_t n) override;
    void SetPixel(int x, int y, Farbe farbe) override;
    void Rectangle(int l, int t, int r, int b) override;
    void TextOut(int x, int y, std::string_view text) override;
    void SetTextAlign(Ausrichtung ausrichtung) override { ausrichtung_ = ausrichtung; }
    Groesse GetTextExtent(std::string_view text) override;
    Textmasse GetTextMetrics() override;
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund modus) override { hintergrund_ = modus; }
    void SetROP2(Rasterop op) override { op_ = op; }
    void DrawFocusRect(int l, int t, int r, int b) override;
    Stift SelectPen(const Stift& stift) override;
    Pinsel SelectBrush(const Pinsel& pinsel) override;
    void BitBlt(int x, int y, int w, int h, const Bitmap& quelle, int sx, int sy) override;
    void SetzePunkte(const Punktmaske& maske) override;

    QPainter& Maler() { return *maler_; }
    // Pens wider than one pixel as square blocks stepped along the line, on
    // the direct path into an image: the fast form of a traced curve drawn in
    // device pixels. Off, such pens go through the painter with round caps.
    void SetzeBlockstift(bool an) { blockstift_ = an; }

private:
    void Init();
    bool Raster() const;
    void Mischung(bool invertierend);

    std::unique_ptr<QPainter> eigener_;
    QPainter* maler_ = nullptr;
    Schrift schrift_;
    int x_ = 0, y_ = 0;
    Stift stift_ = StandardStift;
    Pinsel pinsel_ = WeisserPinsel;
    Ausrichtung ausrichtung_ = Ausrichtung::LinksOben;
    Hintergrund hintergrund_ = Hintergrund::Deckend;
    Rasterop op_ = Rasterop::Kopieren;
    bool blockstift_ = false;
};

} // namespace kurvilo
