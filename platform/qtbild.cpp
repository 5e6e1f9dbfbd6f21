// The Qt side of Bitmap: reading images through Qt and the conversions.
#include "platform/qtbild.h"

#include <QImageReader>
#include <QPainter>
#include <QString>

namespace kurvilo {

// Takes the path as UTF-8. A missing file or one Qt cannot decode leaves a null image and so gives
// nullopt.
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

QImage AlsQImage(const Bitmap& bitmap) {
    QImage bild(bitmap.Breite(), bitmap.Hoehe(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Hoehe(); ++y) {
        // Format_RGB32 holds one 32-bit QRgb per pixel, so a row can be written as an array
        // without a call per pixel.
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
    // A new QImage starts with undefined pixels, and drawing blends over what is there: black at
    // half opacity ends as middle grey, about 127 per channel.
    rgb.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read back below.
        QPainter maler(&rgb);
        maler.drawImage(0, 0, bild);
    }
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        // Every source format has become RGB32 by now, so this cast holds whatever bild was.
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
