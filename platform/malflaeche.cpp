/*
 * Carries out GDI-style drawing calls on a QPainter, either the caller's or one made here for a
 * device. Pen, brush, raster operation and current position are kept as state and applied by each
 * drawing call, so selecting a pen touches no painter. Lines start at the current position and
 * move it, which makes their order matter. Thin or block-pen lines and point masks are written
 * straight into memory when the target is a plain 32-bit image; otherwise they go through
 * QPainter. Inverting works only on the raster engine; elsewhere the same shapes are drawn
 * normally.
 */
#include "platform/malflaeche.h"

#include "platform/bitmap.h"
#include "platform/qtbild.h"
#include "platform/qtschrift.h"
#include "platform/text.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kurvilo {

Malflaeche::Malflaeche(QPainter& maler, Schrift schrift)
    : maler_(&maler), schrift_(std::move(schrift)) {
    Init();
}

// The painter made here belongs to this object. A massstab other than 1 puts a transform on it,
// which also rules out the direct pixel path in Direktbild.
Malflaeche::Malflaeche(QPaintDevice& geraet, Schrift schrift, double massstab)
    : eigener_(std::make_unique<QPainter>(&geraet)), maler_(eigener_.get()),
      schrift_(std::move(schrift)) {
    if (massstab != 1) maler_->scale(massstab, massstab);
    Init();
}

Malflaeche::~Malflaeche() = default;

void Malflaeche::Init() {
    // Without antialiasing a shape's pixel is either hit or not, with no half-covered edges; text
    // alone is smoothed.
    maler_->setRenderHint(QPainter::Antialiasing, false);
    maler_->setRenderHint(QPainter::TextAntialiasing, true);
    maler_->setFont(AlsQFont(schrift_));
}

bool Malflaeche::Raster() const {
    // A painter that is not active has no engine, which counts as not raster.
    const QPaintEngine* m = maler_->paintEngine();
    return m && m->type() == QPaintEngine::Raster;
}

void Malflaeche::Mischung(bool invertierend) {
    // Not-xor undoes itself when repeated: a black source (0x00) over 0xFF gives 0x00, and once
    // more gives 0xFF. Engines other than raster get plain painting, where a second drawing does
    // not restore the first.
    if (invertierend && Raster())
        maler_->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    else
        maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Malflaeche::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

namespace {

// A traced graph is thousands of short thin lines: into an unclipped image
// they are written pixel by pixel here, the same pixels drawPoints sets.
QImage* Direktbild(QPainter& maler, bool invertierend) {
    QPaintDevice* geraet = maler.device();
    // Raw writes know nothing of clip, opacity, transform or raster operation, so any of these
    // sends the caller back to the painter. The device type check is also what makes the cast
    // below valid.
    if (invertierend || !geraet || geraet->devType() != QInternal::Image || maler.hasClipping() ||
        maler.opacity() != 1 || maler.transform().type() != QTransform::TxNone)
        return nullptr;
    auto* bild = static_cast<QImage*>(geraet);
    // An opaque colour has the same 32 bits in these three formats, so one QRgb value suits them
    // all.
    switch (bild->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return bild;
    default: return nullptr;
    }
}

// The pixels of a line from (x0, y0) up to but not including (x1, y1), each a
// b x b block (b >= 1) starting (b - 1) / 2 above and left of the line's pixel.
struct Direktlinie {
    uchar* bits;
    qsizetype zeile;
    int w, h;
    QRgb farbe;
    int b;
    void operator()(int x0, int y0, int x1, int y1) const {
        // Integer Bresenham. From (0, 0) to (3, 1): dx = 3, dy = -1, fehler = 2, which sets (0,
        // 0), (1, 0) and (2, 1) and stops on reaching (3, 1) without setting it. Equal ends set
        // nothing.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int fehler = dx + dy, px = x0, py = y0;
        const int vor = (b - 1) / 2;
        const auto pixel = [this](int x, int y) -> QRgb& {
            // zeile counts bytes, so the row is found in uchar steps before the cast to 32-bit
            // pixels.
            return reinterpret_cast<QRgb*>(bits + y * zeile)[x];
        };
        while (px != x1 || py != y1) {
            if (b == 1) {
                if (px >= 0 && py >= 0 && px < w && py < h) pixel(px, py) = farbe;
            } else if (b == 2 && px >= 0 && py >= 0 && px + 1 < w && py + 1 < h) {
                // The device pixels' pen of a screen at twice the resolution.
                pixel(px, py) = pixel(px + 1, py) = farbe;
                pixel(px, py + 1) = pixel(px + 1, py + 1) = farbe;
            } else {
                // Clips the block to the image; 2 x 2 blocks at the border come here too. For b =
                // 4 and px = 0, vor is 1 and columns 0 to 2 remain.
                const int xa = std::max(px - vor, 0), xe = std::min(px - vor + b, w);
                for (int yy = std::max(py - vor, 0), ye = std::min(py - vor + b, h); yy < ye; ++yy)
                    for (int xx = xa; xx < xe; ++xx)
                        pixel(xx, yy) = farbe;
            }
            // Both tests use this one value, taken before either changes fehler; when both hold,
            // the step is diagonal.
            const int f2 = 2 * fehler;
            if (f2 >= dy) fehler += dy, px += sx;
            if (f2 <= dx) fehler += dx, py += sy;
        }
    }
};

// The direct way into the painter's image for the current pen, if there is one.
bool Direktweg(QPainter& maler, const Stift& stift, bool blockstift, bool invertierend,
               Direktlinie& linie) {
    // An empty pen draws nothing, and a wide pen that is not a block pen needs the painter's round
    // ends.
    if (stift.leer || (stift.breite > 1 && !blockstift)) return false;
    QImage* bild = Direktbild(maler, invertierend);
    if (!bild) return false;
    // The engine writes into the image's buffer without detaching it;
    // so does this (bits() would detach a shared image from it).
    linie = {const_cast<uchar*>(bild->constBits()), bild->bytesPerLine(), bild->width(),
             bild->height(), qRgb(stift.farbe.r, stift.farbe.g, stift.farbe.b),
             std::max(stift.breite, 1)};
    return true;
}

} // namespace

void Malflaeche::Zuege(const Zug* zuege, std::size_t n) {
    Direktlinie linie;
    // The pen and target stay the same for the whole batch, so the check is made once instead of
    // per line. An entry without linie only moves the position.
    if (!Direktweg(*maler_, stift_, blockstift_, op_ == Rasterop::NichtXor, linie)) {
        Zeichenflaeche::Zuege(zuege, n);
        return;
    }
    for (std::size_t k = 0; k < n; ++k) {
        const Zug& z = zuege[k];
        if (z.linie) linie(x_, y_, z.x, z.y);
        x_ = z.x;
        y_ = z.y;
    }
}

void Malflaeche::LineTo(int x, int y) {
    if (x != x_ || y != y_) {
        Direktlinie linie;
        if (Direktweg(*maler_, stift_, blockstift_, op_ == Rasterop::NichtXor, linie)) {
            linie(x_, y_, x, y);
            x_ = x;
            y_ = y;
            return;
        }
    }
    // An empty pen or a line of no length still moves the position below. Leaving out the end
    // point matters for not-xor: the next line starts there, and a pixel inverted twice would be
    // back at its old colour.
    if (!stift_.leer && (x != x_ || y != y_)) {
        Mischung(op_ == Rasterop::NichtXor);
        const int b = std::max(stift_.breite, 1);
        // Stepping in whole units fits the device pixels only while the transform does no more
        // than shift.
        if (b == 1 && Raster() && maler_->transform().type() <= QTransform::TxTranslate) {
            // Qt's own thin lines drop whichever end comes last in its order, not
            // the end point; stepping the pixels here keeps the start and leaves
            // out (x, y) in either direction.
            QPolygon punkte;
            const int dx = std::abs(x - x_), dy = -std::abs(y - y_);
            const int sx = x_ < x ? 1 : -1, sy = y_ < y ? 1 : -1;
            int fehler = dx + dy, px = x_, py = y_;
            while (px != x || py != y) {
                punkte << QPoint(px, py);
                const int f2 = 2 * fehler;
                if (f2 >= dy) fehler += dy, px += sx;
                if (f2 <= dx) fehler += dx, py += sy;
            }
            maler_->setPen(QPen(AlsQColor(stift_.farbe), 1));
            maler_->drawPoints(punkte);
        } else {
            // Round caps fill the corners between wide lines that are drawn one by one.
            maler_->setPen(QPen(AlsQColor(stift_.farbe), b, Qt::SolidLine,
                                b == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
            maler_->drawLine(x_, y_, x, y);
        }
    }
    x_ = x;
    y_ = y;
}

void Malflaeche::SetPixel(int x, int y, Farbe farbe) {
    // Ignores the raster operation, the pen and the current position.
    Mischung(false);
    maler_->fillRect(x, y, 1, 1, AlsQColor(farbe));
}

void Malflaeche::Rectangle(int l, int t, int r, int b) {
    if (r <= l || b <= t) return;
    Mischung(op_ == Rasterop::NichtXor);
    // r and b lie just outside the rectangle. The brush fills only what the frame leaves over, so
    // under not-xor it does not invert frame pixels again: from l = 0 to r = 10 with rand = 2 it
    // covers columns 2 to 7.
    const int rand = stift_.leer ? 0 : std::max(stift_.breite, 1);
    if (!pinsel_.leer && r - l > 2 * rand && b - t > 2 * rand)
        maler_->fillRect(l + rand, t + rand, r - l - 2 * rand, b - t - 2 * rand,
                         AlsQColor(pinsel_.farbe));
    if (rand > 0) {
        // The frame lies inside l..r-1, t..b-1, drawn as four filled bands so
        // that not-xor inverts every pixel once.
        const QColor c = AlsQColor(stift_.farbe);
        // For 10 x 6 pixels and rand = 1, the top and bottom bands take 10 pixels each and the
        // sides, shortened by both, 4 each: 28 in all.
        const int w = r - l, h = b - t;
        const int rw = std::min(rand, w), rh = std::min(rand, h);
        maler_->fillRect(l, t, w, rh, c);
        if (h > rh) maler_->fillRect(l, b - rh, w, rh, c);
        if (h > 2 * rh) {
            maler_->fillRect(l, t + rh, rw, h - 2 * rh, c);
            if (w > rw) maler_->fillRect(r - rw, t + rh, rw, h - 2 * rh, c);
        }
    }
}

void Malflaeche::TextOut(int x, int y, std::string_view text) {
    // The width is needed before drawing, since x may name the left edge, the middle or the right
    // edge; y is the top in each case. Centred at x = 100, a text 51 wide starts at 75.
    const Groesse g = GetTextExtent(text);
    int links = x;
    switch (ausrichtung_) {
    case Ausrichtung::LinksOben: break;
    case Ausrichtung::MitteOben: links = x - g.breite / 2; break;
    case Ausrichtung::RechtsOben: links = x - g.breite; break;
    }
    // Text is black and painted normally, whatever pen and raster operation are selected.
    Mischung(false);
    if (hintergrund_ == Hintergrund::Deckend)
        maler_->fillRect(links, y, g.breite, g.hoehe, Qt::white);
    maler_->setPen(Qt::black);
    const QFont schrift = AlsQFont(schrift_);
    maler_->setFont(schrift);
    if (schrift_.IstFest()) {
        // Each character centred in its cell, so the picture matches the metric.
        const QString s = AusCp1252(text);
        for (int i = 0; i < s.size(); ++i)
            maler_->drawText(QRect(links + i * schrift_.festeBreite, y, schrift_.festeBreite,
                                   schrift_.festeHoehe),
                             Qt::AlignCenter, s.mid(i, 1));
    } else {
        QFontMetrics m(schrift);
        // drawText takes the baseline at a point, so the ascent is added to come down from the top
        // edge y.
        maler_->drawText(QPoint(links, y + m.ascent()), AusCp1252(text));
    }
}

Groesse Malflaeche::GetTextExtent(std::string_view text) {
    return Textausdehnung(schrift_, text);
}

Textmasse Malflaeche::GetTextMetrics() {
    return Schriftmasse(schrift_);
}

void Malflaeche::DrawFocusRect(int l, int t, int r, int b) {
    if (r <= l || b <= t) return;
    // Every other pixel of the frame, each once, so that a second call restores them.
    QPolygon punkte;
    auto punkt = [&](int x, int y) {
        // For l = 0, t = 0, r = 4, b = 3 this picks (0, 0), (2, 0), (0, 2), (2, 2) and (3, 1).
        if (((x + y) & 1) == 0) punkte << QPoint(x, y);
    };
    for (int x = l; x < r; ++x) {
        punkt(x, t);
        // In a frame one pixel high, top and bottom are the same row; adding it twice would invert
        // its points back to nothing. The check on r - 1 does the same for one column.
        if (b - 1 > t) punkt(x, b - 1);
    }
    for (int y = t + 1; y < b - 1; ++y) {
        punkt(l, y);
        if (r - 1 > l) punkt(r - 1, y);
    }
    if (Raster()) {
        maler_->setCompositionMode(QPainter::RasterOp_NotDestination);
        maler_->setPen(QPen(Qt::black, 1));
    } else {
        maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        maler_->setPen(QPen(Qt::gray, 1));
    }
    maler_->drawPoints(punkte);
    // The painter may be the caller's, so it must not be left inverting.
    maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

Stift Malflaeche::SelectPen(const Stift& stift) {
    // The old pen goes back to the caller, who can select it again afterwards. The painter gets
    // its pen only when something is drawn.
    return std::exchange(stift_, stift);
}

Pinsel Malflaeche::SelectBrush(const Pinsel& pinsel) {
    return std::exchange(pinsel_, pinsel);
}

void Malflaeche::BitBlt(int x, int y, int w, int h, const Bitmap& quelle, int sx, int sy) {
    if (w <= 0 || h <= 0 || quelle.Leer()) return;
    // Source mode replaces the target pixels, alpha included, instead of blending over them.
    maler_->setCompositionMode(QPainter::CompositionMode_Source);
    maler_->drawImage(QPoint(x, y), AlsQImage(quelle), QRect(sx, sy, w, h));
    maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Malflaeche::SetzePunkte(const Punktmaske& maske) {
    const QRgb farbe = AlsQColor(maske.farbe).rgba();
    if (QImage* bild = Direktbild(*maler_, false)) {
        auto* bits = const_cast<uchar*>(bild->constBits());
        // Mask and image share the origin (0, 0); the smaller size of the two bounds the loops, so
        // neither is overrun. Points not set in the mask leave the picture as it is.
        const int w = std::min(bild->width(), maske.breite);
        const int h = std::min(bild->height(), maske.hoehe);
        for (int y = 0; y < h; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bits + y * bild->bytesPerLine());
            for (int x = 0; x < w; ++x)
                if (maske.Gesetzt(x, y)) zeile[x] = farbe;
        }
        return;
    }
    // Elsewhere (vector output, a transformed painter) in bands of rows, so
    // that no image of the whole picture is needed.
    constexpr int Band = 128;
    Mischung(false);
    for (int y0 = 0; y0 < maske.hoehe; y0 += Band) {
        // The last band is cut to what remains: 300 rows make bands of 128, 128 and 44.
        const int h = std::min(Band, maske.hoehe - y0);
        QImage band(maske.breite, h, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without this fill, unset points would cover the
        // picture with them.
        band.fill(Qt::transparent);
        bool leer = true;
        for (int y = 0; y < h; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(band.scanLine(y));
            for (int x = 0; x < maske.breite; ++x)
                if (maske.Gesetzt(x, y0 + y)) {
                    zeile[x] = farbe;
                    leer = false;
                }
        }
        // A band without any set point is skipped, which spares vector output an invisible image.
        if (!leer) maler_->drawImage(QPoint(0, y0), band);
    }
}

} // namespace kurvilo
