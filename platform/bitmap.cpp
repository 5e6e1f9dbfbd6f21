/*
 * Holds pixels as a row-major array of Farbe and converts them to and from QImage, which decodes
 * files and XPM data. Both loaders end in AusQImage, so a loaded bitmap is opaque. Pixel and
 * SetzePixel do the bounds checks and index arithmetic that the conversions and Ausschnitt rely
 * on.
 */
#include "platform/bitmap.h"

#include "platform/qtbild.h"

#include <QImageReader>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace kurvilo {

// Negative sides become 0. The pixel count uses the clamped members, which works because they are
// declared, and so initialised, before pixel_.
Bitmap::Bitmap(int breite, int hoehe, Farbe farbe)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)),
      pixel_(static_cast<std::size_t>(breite_) * hoehe_, farbe) {}

std::optional<Bitmap> Bitmap::Lade(const std::string& pfad) {
    QImageReader leser(QString::fromStdString(pfad));
    QImage bild = leser.read();
    if (bild.isNull()) return std::nullopt;
    return AusQImage(bild);
}

std::optional<Bitmap> Bitmap::AusXpm(const char* const* xpm) {
    if (!xpm) return std::nullopt;
    QImage bild(xpm);
    if (bild.isNull()) return std::nullopt;
    return AusQImage(bild);
}

Farbe Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return Weiss;
    return pixel_[static_cast<std::size_t>(y) * breite_ + x];
}

void Bitmap::SetzePixel(int x, int y, Farbe farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    pixel_[static_cast<std::size_t>(y) * breite_ + x] = farbe;
}

Bitmap Bitmap::Ausschnitt(int x, int y, int w, int h) const {
    const int l = std::clamp(x, 0, breite_), t = std::clamp(y, 0, hoehe_);
    // The lower bound l keeps the width from going negative. With breite_ 10, x = -2 and w = 5
    // give l = 0 and r = 3, so the part is 3 wide.
    const int r = std::clamp(x + std::max(w, 0), l, breite_);
    const int b = std::clamp(y + std::max(h, 0), t, hoehe_);
    Bitmap teil(r - l, b - t);
    for (int j = t; j < b; ++j)
        for (int i = l; i < r; ++i)
            teil.SetzePixel(i - l, j - t, Pixel(i, j));
    return teil;
}

QImage AlsQImage(const Bitmap& bitmap) {
    QImage bild(bitmap.Breite(), bitmap.Hoehe(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Hoehe(); ++y) {
        // Format_RGB32 stores each pixel as one QRgb, which this cast depends on.
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bitmap.Breite(); ++x) {
            const Farbe f = bitmap.Pixel(x, y);
            zeile[x] = qRgb(f.r, f.g, f.b);
        }
    }
    return bild;
}

Bitmap AusQImage(const QImage& bild) {
    // Transparent pixels of a glyph show the white a button face is painted on.
    QImage rgb(bild.size(), QImage::Format_RGB32);
    rgb.fill(Qt::white);
    {
        // Drawing converts whatever format the source has to RGB32, and the painter ends before
        // the pixels are read.
        QPainter maler(&rgb);
        maler.drawImage(0, 0, bild);
    }
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            bitmap.SetzePixel(x, y,
                              Farbe{static_cast<std::uint8_t>(qRed(zeile[x])),
                                    static_cast<std::uint8_t>(qGreen(zeile[x])),
                                    static_cast<std::uint8_t>(qBlue(zeile[x]))});
    }
    return bitmap;
}

} // namespace kurvilo
