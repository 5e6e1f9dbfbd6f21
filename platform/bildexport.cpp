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
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace kurvilo {

namespace {

constexpr double MmJePixel = 25.4 / 96.0;

// The physical size in millimetres: the picture's own, else the extent ext at 96 dpi.
QSizeF Millimeter(const Aufzeichnung& bild, Groesse ext) {
    const Groesse phys = bild.Hundertstelmm();
    // 12700 x 5000 hundredths give 127 x 50 mm; one side at zero is enough to fall back to the
    // extent.
    if (phys.breite > 0 && phys.hoehe > 0) return {phys.breite / 100.0, phys.hoehe / 100.0};
    return {ext.breite * MmJePixel, ext.hoehe * MmJePixel};
}

QString Mm(double wert) {
    return QString::number(wert, 'f', 3) + QStringLiteral("mm");
}

} // namespace

std::string AlsSvg(const Aufzeichnung& bild, double breiteMm, double hoeheMm) {
    const Groesse ext = bild.WindowExt();
    // An empty extent becomes 1 x 1 here, so SVG still yields a document where the other formats
    // return nothing.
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
        // The painter must end before daten is read, since the generator writes its document out
        // at that point.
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
        // The leading whitespace in the pattern keeps an attribute such as stroke-width from
        // matching, and working on the opening tag alone leaves the drawing's own elements
        // untouched.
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
    // The product is taken in 64 bits so that large sides cannot overflow past the cap.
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

// Runs arbeit(0) .. arbeit(n - 1) side by side; without threads one after another.
template <class Arbeit> void Nebeneinander(std::size_t n, const Arbeit& arbeit) {
    std::vector<std::thread> helfer;
    try {
        for (std::size_t i = 1; i < n; ++i)
            helfer.emplace_back([&arbeit, i] { arbeit(i); });
    } catch (const std::system_error&) {
        // no more threads: the rest here
    }
    arbeit(0);
    for (std::size_t i = helfer.size() + 1; i < n; ++i)
        arbeit(i);
    for (std::thread& t : helfer)
        t.join();
}

// Rows y0..y1 of an image as PNG's image data of a palette image: a filter
// byte 0 before each row, then the palette indices. The palette is the strip's
// own, in the order its colours are met; viele when it has more than 256.
struct Streifen {
    int y0 = 0, y1 = 0;
    std::vector<QRgb> farben;
    std::vector<std::uint8_t> zeilen;
    bool viele = false;
    std::string gepackt;
    uLong pruefsumme = 0; // Adler-32 of the filtered rows
    bool gut = false;
};

void Indiziere(const QImage& bild, Streifen& s) {
    const std::size_t breite = std::size_t(bild.width());
    // Open addressing on 512 places: at most 256 colours are kept.
    constexpr std::uint32_t leer = 0; // no colour of Format_RGB32 has alpha 0
    std::array<std::uint32_t, 512> farbe{};
    std::array<std::uint8_t, 512> index{};
    s.zeilen.resize((breite + 1) * std::size_t(s.y1 - s.y0));
    std::uint32_t letzte = leer;
    std::uint8_t letzterIndex = 0;
    std::uint8_t* ziel = s.zeilen.data();
    for (int y = s.y0; y < s.y1; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
        *ziel++ = 0;
        for (std::size_t x = 0; x < breite; ++x) {
            const std::uint32_t q = zeile[x] | 0xFF000000u;
            if (q != letzte) {
                std::size_t platz = (q * 2654435761u) >> 23;
                while (farbe[platz] != leer && farbe[platz] != q)
                    platz = (platz + 1) & 511;
                if (farbe[platz] == leer) {
                    if (s.farben.size() == 256) {
                        s.viele = true;
                        return;
                    }
                    farbe[platz] = q;
                    index[platz] = static_cast<std::uint8_t>(s.farben.size());
                    s.farben.push_back(q);
                }
                letzte = q;
                letzterIndex = index[platz];
            }
            *ziel++ = letzterIndex;
        }
    }
}

// Runs of equal bytes in a row, for the choice of its filter.
std::size_t Laeufe(const std::uint8_t* z, std::size_t breite) {
    std::size_t n = 1;
    for (std::size_t x = 1; x < breite; ++x)
        n += z[x] != z[x - 1];
    return n;
}

// The strip's indices into the common palette, each row but the strip's first
// filtered Up where that gives fewer runs (a graph's rows mostly repeat the one
// above), then the strip as a raw deflate run that ends on a byte
// (Z_SYNC_FLUSH), the last strip with the final block. Run-length matching
// suits pictures of long runs of one colour and is several times faster than
// searching the window.
void Packe(Streifen& s, const std::array<std::uint8_t, 256>& neu, std::size_t breite, bool letzter) {
    const std::size_t schritt = breite + 1;
    std::uint8_t* anfang = s.zeilen.data();
    for (int y = s.y0; y < s.y1; ++y) {
        std::uint8_t* z = anfang + std::size_t(y - s.y0) * schritt + 1;
        for (std::size_t x = 0; x < breite; ++x)
            z[x] = neu[z[x]];
    }
    // Bottom up, so that the row above is still unfiltered.
    std::vector<std::uint8_t> oben(breite);
    for (int y = s.y1 - 1; y > s.y0; --y) {
        std::uint8_t* z = anfang + std::size_t(y - s.y0) * schritt;
        const std::uint8_t* v = z - schritt + 1;
        for (std::size_t x = 0; x < breite; ++x)
            oben[x] = std::uint8_t(z[x + 1] - v[x]);
        if (Laeufe(oben.data(), breite) < Laeufe(z + 1, breite)) {
            z[0] = 2;
            std::copy(oben.begin(), oben.end(), z + 1);
        }
    }
    s.pruefsumme = adler32(adler32(0, nullptr, 0), s.zeilen.data(), uInt(s.zeilen.size()));
    z_stream strom{};
    if (deflateInit2(&strom, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
    s.gepackt.resize(deflateBound(&strom, uLong(s.zeilen.size())) + 16);
    strom.next_in = s.zeilen.data();
    strom.avail_in = uInt(s.zeilen.size());
    strom.next_out = reinterpret_cast<Bytef*>(s.gepackt.data());
    strom.avail_out = uInt(s.gepackt.size());
    const int rc = deflate(&strom, letzter ? Z_FINISH : Z_SYNC_FLUSH);
    s.gut = (letzter ? rc == Z_STREAM_END : rc == Z_OK) && strom.avail_in == 0;
    s.gepackt.resize(strom.total_out);
    deflateEnd(&strom);
}

void Anhaengen32(std::string& s, std::uint32_t w) {
    for (int i = 3; i >= 0; --i)
        s.push_back(char((w >> (8 * i)) & 0xFF));
}

void Abschnitt(std::string& datei, const char* art, const std::string& inhalt) {
    Anhaengen32(datei, std::uint32_t(inhalt.size()));
    const std::size_t anfang = datei.size();
    datei.append(art, 4);
    datei += inhalt;
    const auto* daten = reinterpret_cast<const Bytef*>(datei.data() + anfang);
    Anhaengen32(datei, std::uint32_t(crc32(0, daten, uInt(datei.size() - anfang))));
}

// An 8-bit palette PNG of an image of at most 256 colours, the palette in the
// order the colours are met: IHDR, PLTE, one IDAT whose zlib stream is the
// strips' deflate runs behind one header and before the Adler-32 of all rows,
// IEND. Empty for other images and on an error of zlib.
std::string PalettenPng(const QImage& bild) {
    if (bild.format() != QImage::Format_RGB32 || bild.width() <= 0 || bild.height() <= 0)
        return {};
    const std::size_t breite = std::size_t(bild.width());
    // Strips of at least 256 kB, no more than the cores (8 at most) and within
    // zlib's 32-bit counts.
    const std::size_t bytes = (breite + 1) * std::size_t(bild.height());
    const unsigned kerne = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const std::size_t n = std::clamp<std::size_t>(bytes / (256 * 1024), 1, kerne);
    if (bytes / n >= (std::size_t(1) << 31)) return {};
    std::vector<Streifen> streifen(n);
    for (std::size_t i = 0; i < n; ++i) {
        streifen[i].y0 = int(std::size_t(bild.height()) * i / n);
        streifen[i].y1 = int(std::size_t(bild.height()) * (i + 1) / n);
    }
    Nebeneinander(n, [&](std::size_t i) { Indiziere(bild, streifen[i]); });
    // The common palette: the strips' colours in their order, as one pass would meet them.
    std::vector<QRgb> palette;
    std::vector<std::array<std::uint8_t, 256>> neu(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (streifen[i].viele) return {};
        for (std::size_t k = 0; k < streifen[i].farben.size(); ++k) {
            const QRgb f = streifen[i].farben[k];
            const auto it = std::find(palette.begin(), palette.end(), f);
            if (it == palette.end() && palette.size() == 256) return {};
            neu[i][k] = std::uint8_t(it - palette.begin());
            if (it == palette.end()) palette.push_back(f);
        }
    }
    Nebeneinander(n, [&](std::size_t i) { Packe(streifen[i], neu[i], breite, i + 1 == n); });
    std::string daten = "\x78\x01"; // deflate, 32 kB window, no dictionary
    uLong pruefsumme = adler32(0, nullptr, 0);
    for (const Streifen& s : streifen) {
        if (!s.gut) return {};
        daten += s.gepackt;
        pruefsumme = adler32_combine(pruefsumme, s.pruefsumme, z_off_t(s.zeilen.size()));
    }
    Anhaengen32(daten, std::uint32_t(pruefsumme));
    std::string kopf;
    Anhaengen32(kopf, std::uint32_t(bild.width()));
    Anhaengen32(kopf, std::uint32_t(bild.height()));
    kopf += std::string("\x08\x03\x00\x00\x00", 5); // depth 8, palette, deflate, no interlace
    std::string farben;
    for (const QRgb f : palette) {
        farben.push_back(char(qRed(f)));
        farben.push_back(char(qGreen(f)));
        farben.push_back(char(qBlue(f)));
    }
    std::string datei = "\x89PNG\r\n\x1a\n";
    Abschnitt(datei, "IHDR", kopf);
    Abschnitt(datei, "PLTE", farben);
    Abschnitt(datei, "IDAT", daten);
    Abschnitt(datei, "IEND", {});
    return datei;
}

} // namespace

std::string PngDatei(const QImage& bild) {
    std::string datei = PalettenPng(bild);
    if (!datei.empty()) return datei;
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return {};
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
