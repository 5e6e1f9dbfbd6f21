// Exported pictures and the clipboard: what the records say arrives in every form.
#include "platform/bildexport.h"
#include "platform/bildschirm.h"
#include "platform/zwischenablage.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <string>

namespace kurvilo {
namespace {

// A small graph-like picture: axes, a filled box, a thick curve, single pixels.
Aufzeichnung Beispielbild(Schrift schrift = Schrift::Fest()) {
    Aufzeichnung a(schrift);
    a.SetMapMode(Abbildung::Anisotrop);
    a.SetWindowExt(200, 100);
    a.MoveTo(0, 50);
    a.LineTo(200, 50);
    a.MoveTo(100, 0);
    a.LineTo(100, 100);
    a.SelectBrush(SchwarzerPinsel);
    a.Rectangle(10, 10, 40, 30);
    a.SelectPen(Stift{3, Schwarz, false});
    a.MoveTo(120, 90);
    a.LineTo(190, 20);
    a.SetPixel(5, 95, Schwarz);
    return a;
}

// Counts the pixels that are dark in one picture and light in the other. Dividing by 128 leaves 0
// or 1, so grey 0 and 127 count as equal while 127 and 128 differ. The loops follow the size of a,
// so b must be at least as large.
int Abweichungen(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += qGray(a.pixel(x, y)) / 128 != qGray(b.pixel(x, y)) / 128;
    return n;
}

TEST(Bildexport, SvgHatDieVerlangteGroesseUndZeichnetDieSaetze) {
    const Aufzeichnung bild = Beispielbild();
    // The millimetres set only the width and height; the viewBox stays at the window extent of 200
    // x 100.
    const std::string svg = AlsSvg(bild, 52.5, 26.25);
    EXPECT_NE(svg.find("width=\"52.500mm\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find("height=\"26.250mm\""), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 200 100\""), std::string::npos);

    QSvgRenderer leser(QByteArray::fromStdString(svg));
    ASSERT_TRUE(leser.isValid());
    // As large as the window extent, so that both pictures match pixel by pixel. A new QImage is
    // uninitialised, hence the fill.
    QImage zurueck(200, 100, QImage::Format_RGB32);
    zurueck.fill(Qt::white);
    {
        // The painter has to end before the image is read, which is what the inner block is for.
        QPainter maler(&zurueck);
        leser.render(&maler);
    }
    const QImage direkt = AlsBild(bild);
    // Stops the test on unequal sizes, since the pixel count below needs equal ones.
    ASSERT_EQ(direkt.size(), zurueck.size());
    // Vector and raster paths may differ in a few edge pixels, never in shapes.
    EXPECT_LT(Abweichungen(direkt, zurueck), 20);
    EXPECT_EQ(qGray(zurueck.pixel(25, 20)), 0);   // inside the box
    EXPECT_EQ(qGray(zurueck.pixel(60, 20)), 255); // beside it
}

TEST(Bildexport, SvgNimmtOhneAngabeDieHundertstelmm) {
    Aufzeichnung bild = Beispielbild();
    // Hundredths of a millimetre: 12345 becomes 123.450mm.
    bild.SetzeHundertstelmm({12345, 6789});
    const std::string svg = AlsSvg(bild);
    EXPECT_NE(svg.find("width=\"123.450mm\""), std::string::npos);
    EXPECT_NE(svg.find("height=\"67.890mm\""), std::string::npos);
}

TEST(Bildexport, PngIstDasAbgespielteBild) {
    const Aufzeichnung bild = Beispielbild();
    const std::string png = AlsPng(bild);
    const QImage gelesen = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    ASSERT_FALSE(gelesen.isNull());
    // QImage compares the format as well as the pixels, and a decoded PNG may arrive in a format
    // other than RGB32.
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), AlsBild(bild));
    EXPECT_EQ(qGray(gelesen.pixel(5, 95)), 0);
    EXPECT_EQ(qGray(gelesen.pixel(199, 50)), 0);

    const QImage doppelt = AlsBild(bild, {400, 200});
    EXPECT_EQ(doppelt.size(), QSize(400, 200));
    // At twice the size, logical (25, 20) inside the box lands on (50, 40).
    EXPECT_EQ(qGray(doppelt.pixel(50, 40)), 0);
    EXPECT_TRUE(AlsPng(Aufzeichnung()).empty());
}

// The sample with labels in the system font, whose size is given in points:
// an export that turns points into its own units draws them too large.
Aufzeichnung BeschriftetesBild() {
    Aufzeichnung a = Beispielbild(Schrift::System());
    a.SetTextAlign(Ausrichtung::MitteOben);
    a.TextOut(150, 55, "-10");
    a.TextOut(60, 60, "2.5");
    // 96 pixels to the inch, as the PNG is drawn.
    a.SetzeHundertstelmm({200 * 2540 / 96, 100 * 2540 / 96});
    return a;
}

// The PDF's page rendered as pdftoppm renders it for a reader, at the picture's pixels.
QImage AlsSeitenbild(const std::string& pdf, QSize pixel) {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("bild.pdf")));
    if (!datei.open(QIODevice::WriteOnly)) return {};
    datei.write(QByteArray::fromStdString(pdf));
    datei.close();
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
             QString::number(pixel.width()), QStringLiteral("-scale-to-y"),
             QString::number(pixel.height()), datei.fileName(), ordner.filePath("seite")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(ordner.filePath(QStringLiteral("seite.png"))).convertToFormat(QImage::Format_RGB32);
}

TEST(Bildexport, PdfZeigtWasDasPngZeigt) {
    struct Fall {
        const char* name;
        Aufzeichnung bild;
    } faelle[] = {{"Linien und Flächen", Beispielbild()}, {"mit Beschriftung", BeschriftetesBild()}};
    faelle[0].bild.SetzeHundertstelmm({200 * 2540 / 96, 100 * 2540 / 96});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pdf = AlsPdf(f.bild);
        ASSERT_TRUE(pdf.starts_with("%PDF-"));
        // The page measures the picture's size: 200 x 100 pixels at 96 dpi are 150 x 75 pt.
        EXPECT_NE(pdf.find("/MediaBox [0 0 150"), std::string::npos);
        const QImage png = AlsBild(f.bild);
        const QImage seite = AlsSeitenbild(pdf, png.size());
        ASSERT_EQ(seite.size(), png.size()) << "pdftoppm (poppler-utils) fehlt oder scheitert";
        // Antialiasing differs along edges and glyphs; a text of another size or
        // a stretched line differs in hundreds of pixels.
        EXPECT_LT(Abweichungen(png, seite), 60);
    }
}

// Up to 256 colours the file has a palette (colour type 3 in IHDR), beyond
// them it is RGB; the pixels read back are the image's either way. The large
// images are packed in strips, whose colours together decide.
TEST(Bildexport, PngDateiHatDieBildpunkteMitUndOhnePalette) {
    struct Fall {
        int farben, breite, hoehe;
        bool zeilenweise; // each colour a band of rows, so every strip has only a few
    };
    const Fall faelle[] = {{1, 100, 60, false},    {2, 100, 60, false},   {256, 100, 60, false},
                           {257, 100, 60, false},  {5000, 100, 60, false}, {2, 1200, 1000, false},
                           {256, 1200, 1000, true}, {257, 1200, 1000, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.farben) + " colours, " + std::to_string(f.breite) + " x " +
                     std::to_string(f.hoehe));
        QImage bild(f.breite, f.hoehe, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const int i = f.zeilenweise ? y * f.farben / f.hoehe : (y * f.breite + x) % f.farben;
                bild.setPixel(x, y, qRgb(i % 256, (i / 256) * 40, 255 - i % 7));
            }
        const std::string png = PngDatei(bild);
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png[25], f.farben <= 256 ? 3 : 2);
        const QImage gelesen = QImage::fromData(QByteArray::fromStdString(png), "PNG");
        EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), bild);
    }
}

// A graph-like picture: white with a grid and curves that cross the
// strips, so that rows filtered Up and rows left alone alternate within a
// strip. Pixels as drawn, the file no larger than 1.3 times Qt's own.
TEST(Bildexport, PngDateiEinesGraphen) {
    QImage bild(1920, 1080, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.setPen(QColor(200, 200, 200));
        for (int x = 0; x < 1920; x += 60)
            maler.drawLine(x, 0, x, 1079);
        for (int y = 0; y < 1080; y += 60)
            maler.drawLine(0, y, 1919, y);
        for (int k = 0; k < 12; ++k) {
            maler.setPen(QPen(QColor::fromHsv(k * 30, 255, 200), 1 + k % 3));
            maler.drawEllipse(QPointF(960, 540), 80.0 * (k + 1), 40.0 * (k + 1));
        }
    }
    const std::string png = PngDatei(bild);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 3);
    const QImage gelesen = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), bild);
    QByteArray qts;
    QBuffer puffer(&qts);
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(bild.save(&puffer, "PNG"));
    EXPECT_LE(double(png.size()), 1.3 * double(qts.size()));
}

TEST(Zwischenablage, HaeltAlleDreiFormenMitDerPhysischenGroesse) {
    ASSERT_TRUE(InZwischenablage(Beispielbild(), {5000, 2500}));
    // The clipboard owns this object, so the pointer is good only until the contents change.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    for (const char* form : {MimeSvg, MimePng, MimeBild}) {
        SCOPED_TRACE(form);
        EXPECT_TRUE(daten->hasFormat(QString::fromLatin1(form)));
    }
    const std::string svg = daten->data(QString::fromLatin1(MimeSvg)).toStdString();
    EXPECT_NE(svg.find("width=\"50.000mm\""), std::string::npos);
    EXPECT_NE(svg.find("height=\"25.000mm\""), std::string::npos);
    const QImage png = QImage::fromData(daten->data(QString::fromLatin1(MimePng)), "PNG");
    // The PNG takes its pixels from the window extent, not from the physical size.
    EXPECT_EQ(png.size(), QSize(200, 100));

    const auto eigen = AusZwischenablage();
    ASSERT_TRUE(eigen);
    // The size was passed to InZwischenablage and never set on the example picture, so it must
    // have travelled with the copy.
    EXPECT_EQ(eigen->Hundertstelmm(), (Groesse{5000, 2500}));
    EXPECT_EQ(eigen->MapMode(), Abbildung::Anisotrop);
    EXPECT_EQ(eigen->WindowExt(), (Groesse{200, 100}));
    EXPECT_EQ(eigen->Linien().size(), 3u);
}

TEST(Zwischenablage, PngInGeraetepixelnUndTextNachWunsch) {
    ASSERT_TRUE(InZwischenablage(Beispielbild(), {5000, 2500}, {400, 200}, "2*x^2"));
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    const QImage png = QImage::fromData(daten->data(QString::fromLatin1(MimePng)), "PNG");
    EXPECT_EQ(png.size(), QSize(400, 200));
    EXPECT_EQ(daten->text(), QStringLiteral("2*x^2"));
    // The vector forms keep the logical extent.
    const std::string svg = daten->data(QString::fromLatin1(MimeSvg)).toStdString();
    EXPECT_NE(svg.find("viewBox=\"0 0 200 100\""), std::string::npos);

    ASSERT_TRUE(InZwischenablage(Beispielbild(), {5000, 2500}));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
}

TEST(Zwischenablage, LaesstSieUnberuehrtWennEtwasFehlt) {
    // This text is the marker that shows whether a refused call changed the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    EXPECT_FALSE(InZwischenablage(Beispielbild(), {0, 2500}));
    EXPECT_FALSE(InZwischenablage(Aufzeichnung(), {100, 100})); // no extent, no picture
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    // With plain text on the clipboard there is no recording to return.
    EXPECT_FALSE(AusZwischenablage());
}

TEST(Bildschirm, MasseUndHundertstelmm) {
    const Bildschirmmasse s = Bildschirm();
    EXPECT_GT(s.breitePx, 0);
    EXPECT_GT(s.breiteMm, 0);
    EXPECT_GT(s.hoeheMm, 0);
    const Bildschirmmasse fest{320, 240, 1280, 960};
    // 320 mm over 1280 pixels is 0.25 mm, or 25 hundredths, a pixel: 400 pixels make 10000, and
    // 300 make 7500 by the same ratio of 240 to 960.
    EXPECT_EQ(InHundertstelmm({400, 300}, fest), (Groesse{10000, 7500}));
    EXPECT_EQ(InHundertstelmm({1, 1}, fest), (Groesse{25, 25}));
    EXPECT_EQ(InHundertstelmm({400, 300}, Bildschirmmasse{}), (Groesse{0, 0}));
}

} // namespace
} // namespace kurvilo
