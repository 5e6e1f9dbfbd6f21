#include "platform/bildexport.h"

#include "platform/malflaeche.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cstdint>

namespace kurvilo {

namespace {

constexpr double MmJePixel = 25.4 / 96.0;

// The physical size in millimetres: the picture's own, else the extent ext at 96 dpi.
QSizeF Millimeter(const Aufzeichnung& bild, Groesse ext) {
    const Groesse phys = bild.Hundertstelmm();
    if (phys.breite > 0 && phys.hoehe > 0) return {phys.breite / 100.0, phys.hoehe / 100.0};
    return {ext.breite * MmJePixel, ext.hoehe * MmJePixel};
}

QString Mm(double wert) {
    return QString::number(wert, 'f', 3) + QStringLiteral("mm");
}

} // namespace

std::string AlsSvg(const Aufzeichnung& bild, double breiteMm, double hoeheMm) {
    const Groesse ext = bild.WindowExt();
    const int w = std::max(ext.breite, 1), h = std::max(ext.hoehe, 1);
    if (breiteMm <= 0 || hoeheMm <= 0) {
        const QSizeF mm = Millimeter(bild, {w, h});
        breiteMm = mm.width();
        hoeheMm = mm.height();
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setTitle(QStringLiteral("Kurvilo"));
    {
        QPainter maler(&svg);
        Malflaeche flaeche(maler, bild.Font());
        bild.Abspielen(flaeche);
    }
    // The generator derives one size from one resolution; the picture's two
    // sides scale independently, so its size is written here.
    QString text = QString::fromUtf8(daten);
    const qsizetype start = text.indexOf(QStringLiteral("<svg"));
    const qsizetype ende = start < 0 ? -1 : text.indexOf(QLatin1Char('>'), start);
    if (ende > start) {
        QString kopf = text.mid(start, ende - start);
        kopf.replace(QRegularExpression(QStringLiteral("\\swidth=\"[^\"]*\"")),
                     QStringLiteral(" width=\"") + Mm(breiteMm) + QLatin1Char('"'));
        kopf.replace(QRegularExpression(QStringLiteral("\\sheight=\"[^\"]*\"")),
                     QStringLiteral(" height=\"") + Mm(hoeheMm) + QLatin1Char('"'));
        text.replace(start, ende - start, kopf);
    }
    return text.toStdString();
}

QImage AlsBild(const Aufzeichnung& bild, Groesse pixel) {
    const Groesse ext = bild.WindowExt();
    if (ext.breite <= 0 || ext.hoehe <= 0) return {};
    if (pixel.breite <= 0 || pixel.hoehe <= 0) pixel = ext;
    if (static_cast<long long>(pixel.breite) * pixel.hoehe > MaxPngBildpunkte) return {};
    QImage ergebnis(pixel.breite, pixel.hoehe, QImage::Format_RGB32);
    ergebnis.fill(Qt::white);
    QPainter maler(&ergebnis);
    maler.scale(double(pixel.breite) / ext.breite, double(pixel.hoehe) / ext.hoehe);
    Malflaeche flaeche(maler, bild.Font());
    bild.Abspielen(flaeche);
    return ergebnis;
}

std::string AlsPng(const Aufzeichnung& bild, Groesse pixel) {
    const QImage ergebnis = AlsBild(bild, pixel);
    if (ergebnis.isNull()) return {};
    return PngDatei(ergebnis);
}

namespace {

// Qt's quality for zlib's level 3: the level is (100 - quality) * 9 / 91.
constexpr int PaletteQualitaet = 60;

// The image with a palette of its colours in the order met, or a null image
// when it has more than 256 or is no 32-bit opaque image.
QImage MitPalette(const QImage& bild) {
    if (bild.format() != QImage::Format_RGB32) return {};
    // Open addressing on 512 places: at most 256 colours are kept.
    constexpr std::uint32_t leer = 0; // no colour of Format_RGB32 has alpha 0
    std::array<std::uint32_t, 512> farbe{};
    std::array<std::uint8_t, 512> index{};
    QList<QRgb> tabelle;
    QImage ergebnis(bild.size(), QImage::Format_Indexed8);
    if (ergebnis.isNull()) return {};
    std::uint32_t letzte = leer;
    std::uint8_t letzterIndex = 0;
    const int breite = bild.width(), hoehe = bild.height();
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
        std::uint8_t* ziel = ergebnis.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t p = zeile[x] | 0xFF000000u;
            if (p != letzte) {
                std::size_t platz = (p * 2654435761u) >> 23;
                while (farbe[platz] != leer && farbe[platz] != p)
                    platz = (platz + 1) & 511;
                if (farbe[platz] == leer) {
                    if (tabelle.size() == 256) return {};
                    farbe[platz] = p;
                    index[platz] = static_cast<std::uint8_t>(tabelle.size());
                    tabelle.push_back(p);
                }
                letzte = p;
                letzterIndex = index[platz];
            }
            ziel[x] = letzterIndex;
        }
    }
    ergebnis.setColorTable(tabelle);
    return ergebnis;
}

} // namespace

std::string PngDatei(const QImage& bild) {
    const QImage palette = MitPalette(bild);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const bool gut = palette.isNull() ? bild.save(&puffer, "PNG")
                                      : palette.save(&puffer, "PNG", PaletteQualitaet);
    if (!gut) return {};
    return daten.toStdString();
}

std::string AlsPdf(const Aufzeichnung& bild) {
    const Groesse ext = bild.WindowExt();
    if (ext.breite <= 0 || ext.hoehe <= 0) return {};
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // Fonts in points turn into as many units as on a 96 dpi image (the
        // PNG's), so that the texts keep the size the picture was laid out for;
        // coordinates stay real numbers, so nothing is lost.
        pdf.setResolution(96);
        pdf.setCreator(QStringLiteral("Kurvilo"));
        pdf.setTitle(QStringLiteral("Kurvilo"));
        pdf.setPageSize(QPageSize(Millimeter(bild, ext), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter maler(&pdf);
        if (!maler.isActive()) return {};
        const QRect seite = maler.viewport();
        maler.scale(double(seite.width()) / ext.breite, double(seite.height()) / ext.hoehe);
        Malflaeche flaeche(maler, bild.Font());
        bild.Abspielen(flaeche);
    }
    return daten.toStdString();
}

} // namespace kurvilo
