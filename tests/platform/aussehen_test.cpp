// The control library's look, and a small demo: a dialog with every kind of
// control, drawn offscreen. KURVILO_DEMO_BILD=<file.png> saves the picture.
#include "platform/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

using bwcc::BorSchatten;

// qRgb sets alpha to 255, so these constants can be compared directly with the pixels of the RGB32
// images that Bild returns.
const QRgb Dunkel = qRgb(128, 128, 128), Hell = qRgb(255, 255, 255);

// Renders the widget into an image, whether or not it is on screen. The conversion drops any alpha
// channel, which makes pixel values comparable with the constants above.
QImage Bild(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Aussehen, SchattenVertieftUndAlsLinie) {
    struct Fall {
        const char* name;
        int stil;
        QSize groesse;
        QPoint dunkel, hell;
    };
    // Each case names one pixel that must be dark and one that must be light. In a 60 x 30 frame
    // the last pixel is (59, 29); style 6 swaps the two corners of style 1, and 0x8001 is sampled
    // halfway down its left and right edges. A line is two pixels thick, dark first and then
    // light.
    for (const Fall& f : {Fall{"gruppe", 1, {60, 30}, {0, 0}, {59, 29}},
                          Fall{"gruppe_mit_titelbit", 0x8001, {60, 30}, {0, 15}, {59, 15}},
                          Fall{"erhaben", 6, {60, 30}, {59, 29}, {0, 0}},
                          Fall{"waagrechte_linie", 2, {60, 2}, {10, 0}, {10, 1}},
                          Fall{"senkrechte_linie", 3, {2, 40}, {0, 10}, {1, 10}}}) {
        SCOPED_TRACE(f.name);
        BorSchatten s(f.stil);
        s.resize(f.groesse);
        const QImage b = Bild(s);
        EXPECT_EQ(b.pixel(f.dunkel), Dunkel);
        EXPECT_EQ(b.pixel(f.hell), Hell);
    }
}

TEST(Aussehen, KnopfglyphenUndHaken) {
    // Looks for one nearly opaque pixel that passes the test. QColor built from a QRgb ignores the
    // alpha, so transparency has to be checked separately.
    auto farbig = [](const QPixmap& p, auto test) {
        const QImage b = p.toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qAlpha(b.pixel(x, y)) > 200 && test(QColor(b.pixel(x, y)))) return true;
        return false;
    };
    EXPECT_TRUE(farbig(bwcc::Glyphe(1), [](QColor c) { return c.green() > 100 && c.red() < 60; }));
    EXPECT_TRUE(farbig(bwcc::Glyphe(2), [](QColor c) { return c.red() > 150 && c.green() < 60; }));
    EXPECT_FALSE(bwcc::Glyphe(998).isNull());
    // A number without a glyph gives a null pixmap.
    EXPECT_TRUE(bwcc::Glyphe(42).isNull());

    bwcc::BorPruefkasten kasten(QStringLiteral("f(x)"));
    kasten.resize(100, 20);
    const QImage leer = Bild(kasten);
    kasten.setChecked(true);
    const QImage haken = Bild(kasten);
    // Only the left 14 columns are compared, so a change further right would not satisfy this.
    EXPECT_NE(leer.copy(0, 0, 14, 20), haken.copy(0, 0, 14, 20));
    EXPECT_EQ(leer.pixel(5, 3), Dunkel); // the recessed box's upper edge
    kasten.click();                      // the whole control toggles, text included
    EXPECT_FALSE(kasten.isChecked());
}

TEST(Aussehen, DemoDialog) {
    const Dialogvorlage demo{
        "DEMODLG",
        "BorDlg",
        "Optionen",
        18,
        18,
        149,
        129,
        {{-1, Steuerart::Schattierung, "", 0, 0, 2, 150, 15, 1},
         {-1, Steuerart::Text, "Was soll gezeichnet werden?", stil::Zentriert, 24, 5, 101, 8},
         {-1, Steuerart::Schattierung, "", 0, 26, 23, 94, 40, 1},
         {101, Steuerart::Pruefkasten, "&Grundfunktion f(x)", 0, 40, 25, 71, 10},
         {102, Steuerart::Pruefkasten, "&1.Ableitung f\xb4(x)", 0, 40, 38, 63, 10},
         {103, Steuerart::Pruefkasten, "&2.Ableitung f\xb4\xb4(x)", 0, 40, 51, 67, 10},
         {-1, Steuerart::Schattierung, " ", 0, -1, 79, 151, 16, 0x8001},
         {-1, Steuerart::Text, "&Zeichengenauigkeit:", 0, 23, 83, 70, 8},
         {104, Steuerart::Eingabe, "6", 0, 93, 81, 19, 12},
         {105, Steuerart::Rollbalken, "", stil::Senkrecht, 112, 81, 9, 12},
         {-1, Steuerart::Schattierung, "", 0, 0, 100, 150, 1, 2},
         {1, Steuerart::Knopf, "&OK", 0, 20, 107, 46, 14},
         {2, Steuerart::Knopf, "&Abbruch", 0, 83, 107, 46, 14}}};
    // No font is passed here, so the checks below compare sizes and positions with each other and
    // use no fixed pixel numbers.
    Dialog d(demo, nullptr);
    d.SetzePruefzustand(101, 1);
    d.show();
    QApplication::processEvents();
    const QImage b = Bild(d);
    // Holds at a device pixel ratio of 1, because grab scales its picture by that ratio.
    EXPECT_EQ(b.size(), d.size());
    EXPECT_TRUE(QRect(QPoint(0, 0), b.size()).contains(d.Element(101)->geometry()));
    const auto rahmen = d.findChildren<BorSchatten*>();
    ASSERT_FALSE(rahmen.empty());
    // The front element is the template's first shading, which lies inside the dialog. The one at
    // x = -1 would have its corner outside the picture.
    EXPECT_EQ(b.pixel(rahmen.front()->geometry().topLeft()), Dunkel);
    // An unset variable reads as an empty array, so an ordinary run writes no file.
    if (const QByteArray ziel = qgetenv("KURVILO_DEMO_BILD"); !ziel.isEmpty()) {
        EXPECT_TRUE(b.save(QString::fromLocal8Bit(ziel)));
    }
}

} // namespace
} // namespace kurvilo
