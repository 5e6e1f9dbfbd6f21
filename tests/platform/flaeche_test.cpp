// The recording surface and the QPainter surface: records, defaults, the pixel
// rules callers rely on, replay and the record format.
#include "platform/aufzeichnung.h"
#include "platform/malflaeche.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

// A new QImage has undefined pixels, so the fill is needed before pixels are counted or images
// compared.
QImage WeissesBild(int w = 64, int h = 48) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// Only exact black counts. A pixel blended to grey by smoothing is not black, so smoothed edges
// would make the counts below fail.
bool IstSchwarz(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) == qRgb(0, 0, 0);
}

// The total catches stray pixels that checks of single points would miss.
int SchwarzePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += IstSchwarz(bild, x, y);
    return n;
}

// The text has five characters, \xb4 being one of them, so with cells of 8 by 16 its extent is 40
// by 16. The opening state must leave no records: what a replay needs to know comes from the
// defaults checked here.
TEST(Aufzeichnung, StartetMitDenVorgabenEinesFrischenKontexts) {
    Aufzeichnung a(Schrift::Fest());
    EXPECT_EQ(a.Pen(), StandardStift);
    EXPECT_EQ(a.Pen().breite, 1);
    EXPECT_EQ(a.Pen().farbe, Schwarz);
    EXPECT_EQ(a.Brush(), WeisserPinsel);
    EXPECT_EQ(a.TextAlign(), Ausrichtung::LinksOben);
    EXPECT_EQ(a.BkMode(), Hintergrund::Deckend);
    EXPECT_EQ(a.ROP2(), Rasterop::Kopieren);
    EXPECT_EQ(a.GetTextCharacterExtra(), 0);
    EXPECT_EQ(a.GetTextExtent("f\xb4(x)"), (Groesse{40, 16}));
    EXPECT_EQ(a.GetTextMetrics().hoehe, 16);
    EXPECT_EQ(a.GetTextMetrics().mittlereBreite, 8);
    EXPECT_EQ(a.MapMode(), Abbildung::Pixel);
    EXPECT_TRUE(a.Saetze().empty());
}

TEST(Aufzeichnung, ZeichnetJedeOperationMitDemZustandIhrerZeit) {
    Aufzeichnung a(Schrift::Fest());
    a.MoveTo(10, 150);
    a.LineTo(300, 150);
    // Selecting returns the pen that was in use before, which is how callers put it back. The line
    // recorded earlier must keep its old pen, so each record holds its own copy of the state and
    // not a reference to the current one.
    const Stift alt = a.SelectPen(Stift{3, Grau, false});
    a.SetROP2(Rasterop::NichtXor);
    a.LineTo(300, 20);
    a.SetTextAlign(Ausrichtung::MitteOben);
    a.SetBkMode(Hintergrund::Transparent);
    a.TextOut(150, 152, "x");
    const Pinsel altP = a.SelectBrush(HellgrauerPinsel);
    // No pen was selected since the grey one of width 3, so the border of this rectangle is
    // recorded with it, next to the brush just chosen.
    a.Rectangle(1, 2, 30, 40);
    a.SetPixel(5, 6, Grau);
    a.DrawFocusRect(7, 8, 9, 10);

    EXPECT_EQ(alt, StandardStift);
    EXPECT_EQ(altP, WeisserPinsel);
    // Still the end of the last LineTo: text, rectangle, pixel and focus rectangle do not move the
    // current position.
    EXPECT_EQ(a.Position(), (Punkt{300, 20}));

    const auto linien = a.Linien();
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].von, (Punkt{10, 150}));
    EXPECT_EQ(linien[0].bis, (Punkt{300, 150}));
    EXPECT_EQ(linien[0].stift, StandardStift);
    EXPECT_EQ(linien[0].op, Rasterop::Kopieren);
    EXPECT_EQ(linien[1].von, (Punkt{300, 150})); // LineTo moved the current position
    EXPECT_EQ(linien[1].stift, (Stift{3, Grau, false}));
    EXPECT_EQ(linien[1].op, Rasterop::NichtXor);

    const auto texte = a.Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].x, 150);
    EXPECT_EQ(texte[0].y, 152);
    EXPECT_EQ(texte[0].text, "x");
    EXPECT_EQ(texte[0].ausrichtung, Ausrichtung::MitteOben);
    EXPECT_EQ(texte[0].hintergrund, Hintergrund::Transparent);

    const auto rechtecke = a.Rechtecke();
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].pinsel, HellgrauerPinsel);
    EXPECT_EQ(rechtecke[0].stift.breite, 3);
    EXPECT_EQ(a.Pixel().size(), 1u);
    EXPECT_EQ(a.Pixel()[0].farbe, Grau);
    ASSERT_EQ(a.Fokusrechtecke().size(), 1u);
    EXPECT_EQ(a.Fokusrechtecke()[0].r, 9);
}

TEST(Aufzeichnung, BitBltBehaeltDenKopiertenAusschnitt) {
    Bitmap quelle(4, 3, Weiss);
    quelle.SetzePixel(2, 1, Schwarz);
    Aufzeichnung a;
    // Takes 2 by 2 pixels starting at (1, 1) of the source, so the black pixel at (2, 1) lands at
    // (1, 0) of the recorded bitmap and (0, 0) shows the white source pixel (1, 1).
    a.BitBlt(10, 20, 2, 2, quelle, 1, 1);
    const auto b = a.Bitmaps();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, 10);
    EXPECT_EQ(b[0].bild.Breite(), 2);
    EXPECT_EQ(b[0].bild.Pixel(1, 0), Schwarz);
    EXPECT_EQ(b[0].bild.Pixel(0, 0), Weiss);
}

// The pixel rules hold on the QPainter surface itself and after a replay.
struct Pixelfall {
    // Also becomes the last part of the gtest name, so it must be unique in its table and use only
    // letters, digits and underscores.
    const char* name;
    // Takes the common base surface, so the very same drawing runs on the painter and on the
    // recording.
    std::function<void(Zeichenflaeche&)> zeichne;
    std::vector<QPoint> schwarz, weiss;
    int anzahl; // black pixels in all
};

class Pixelregeln : public testing::TestWithParam<Pixelfall> {};

TEST_P(Pixelregeln, DirektUndNachAbspielenGleich) {
    const Pixelfall& fall = GetParam();
    QImage direkt = WeissesBild(), abgespielt = WeissesBild();
    {
        // The block ends the surface, and with it the painting, before the image is read.
        Malflaeche f(direkt, Schrift::Fest());
        fall.zeichne(f);
    }
    Aufzeichnung a(Schrift::Fest());
    fall.zeichne(a);
    {
        Malflaeche f(abgespielt, Schrift::Fest());
        a.Abspielen(f);
    }
    for (const QImage* bild : {&direkt, &abgespielt}) {
        for (QPoint p : fall.schwarz)
            EXPECT_TRUE(IstSchwarz(*bild, p.x(), p.y())) << p.x() << "," << p.y();
        for (QPoint p : fall.weiss)
            EXPECT_EQ(bild->pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
        EXPECT_EQ(SchwarzePixel(*bild), fall.anzahl);
    }
    // The checks above know only black and white points; comparing the whole images also finds
    // differences in other colours and places.
    EXPECT_EQ(direkt, abgespielt);
}

// The counts follow from leaving out end points and the right and bottom edges. The horizontal
// line covers x = 2 to 11, which is 10 pixels, the vertical one y = 30 up to 11, which is 20. The
// rectangle covers 10 by 5 pixels, so its border has 2 * 10 + 2 * 3 = 26.
INSTANTIATE_TEST_SUITE_P(
    Flaeche, Pixelregeln,
    testing::Values(
        Pixelfall{"waagrecht_ohne_endpunkt",
                  [](Zeichenflaeche& f) { f.MoveTo(2, 5), f.LineTo(12, 5); },
                  {{2, 5}, {11, 5}},
                  {{12, 5}, {1, 5}},
                  10},
        Pixelfall{"senkrecht_ohne_endpunkt",
                  [](Zeichenflaeche& f) { f.MoveTo(7, 30), f.LineTo(7, 10); },
                  {{7, 30}, {7, 11}},
                  {{7, 10}},
                  20},
        Pixelfall{"diagonal_ohne_endpunkt",
                  [](Zeichenflaeche& f) { f.MoveTo(0, 0), f.LineTo(8, 8); },
                  {{0, 0}, {7, 7}},
                  {{8, 8}},
                  8},
        Pixelfall{"rechteck_ohne_rechten_und_unteren_rand",
                  [](Zeichenflaeche& f) { f.Rectangle(10, 10, 20, 15); },
                  {{10, 10}, {19, 10}, {19, 14}, {10, 14}},
                  {{20, 10}, {10, 15}, {15, 12}},
                  26},
        Pixelfall{"rechteck_schwarz_gefuellt",
                  [](Zeichenflaeche& f) {
                      // Black pen and black brush leave no gap between border and filling: all 4 *
                      // 3 = 12 pixels are black.
                      f.SelectBrush(SchwarzerPinsel);
                      f.Rectangle(0, 0, 4, 3);
                  },
                  {{1, 1}, {3, 2}},
                  {{4, 0}, {0, 3}},
                  12},
        Pixelfall{"leerer_stift_zeichnet_nichts",
                  [](Zeichenflaeche& f) {
                      f.SelectPen(Stift{1, Schwarz, true});
                      f.MoveTo(0, 0);
                      f.LineTo(20, 0);
                  },
                  {},
                  {{0, 0}},
                  0},
        Pixelfall{"weisser_stift",
                  [](Zeichenflaeche& f) {
                      f.SelectBrush(SchwarzerPinsel);
                      f.Rectangle(0, 0, 10, 10);
                      // The square has 10 * 10 = 100 black pixels. The white line takes row 5 from
                      // x = 0 to 9 out of them, which leaves 90.
                      f.SelectPen(WeisserStift);
                      f.MoveTo(0, 5);
                      f.LineTo(10, 5);
                  },
                  {{0, 4}},
                  {{0, 5}, {9, 5}},
                  90},
        Pixelfall{"pixel", [](Zeichenflaeche& f) { f.SetPixel(3, 4, Schwarz); }, {{3, 4}}, {}, 1},
        Pixelfall{"bitblt_pixel_fuer_pixel",
                  [](Zeichenflaeche& f) {
                      Bitmap b(3, 3, Weiss);
                      b.SetzePixel(0, 0, Schwarz);
                      b.SetzePixel(2, 2, Schwarz);
                      f.BitBlt(20, 20, 3, 3, b, 0, 0);
                      // Starts at (1, 1) of the source, so its black corner (2, 2) arrives at (31,
                      // 31) and the white middle at (30, 30). With the two black pixels of the
                      // full copy that makes 3.
                      f.BitBlt(30, 30, 2, 2, b, 1, 1);
                  },
                  {{20, 20}, {22, 22}, {31, 31}},
                  {{21, 21}, {30, 30}},
                  3}),
    [](const auto& info) { return std::string(info.param.name); });

// Inverting drawings vanish when drawn a second time, over any picture.
struct Zweimalfall {
    const char* name;
    std::function<void(Zeichenflaeche&)> zeichne;
};

class ZweimalGezeichnet : public testing::TestWithParam<Zweimalfall> {};

TEST_P(ZweimalGezeichnet, LaesstDasBildWieEsWar) {
    QImage bild = WeissesBild();
    Malflaeche f(bild, Schrift::Fest());
    // A grey area and lines as backdrop, so that inverting is tried over more than plain white.
    f.SelectBrush(HellgrauerPinsel);
    f.Rectangle(5, 5, 40, 30);
    f.MoveTo(0, 20);
    f.LineTo(63, 20);
    // A deep copy is needed: plain assignment would share the pixels the surface is still painting
    // into.
    const QImage vorher = bild.copy();
    GetParam().zeichne(f);
    // Without this check a drawing that does nothing would pass.
    EXPECT_NE(bild, vorher);
    GetParam().zeichne(f);
    EXPECT_EQ(bild, vorher);
}

// Not-xor undoes itself for any pen p and pixel d, as ~(p ^ ~(p ^ d)) = d. With a black pen a
// white channel goes from 255 to 0 and back to 255. The focus rectangle sets no mode and must
// invert by itself.
INSTANTIATE_TEST_SUITE_P(
    Flaeche, ZweimalGezeichnet,
    testing::Values(Zweimalfall{"nichtxor_linie",
                                [](Zeichenflaeche& f) {
                                    f.SetROP2(Rasterop::NichtXor);
                                    f.MoveTo(3, 40);
                                    f.LineTo(50, 2);
                                    f.SetROP2(Rasterop::Kopieren);
                                }},
                    Zweimalfall{"nichtxor_breite_linie",
                                [](Zeichenflaeche& f) {
                                    f.SetROP2(Rasterop::NichtXor);
                                    const Stift alt = f.SelectPen(Stift{3, Schwarz, false});
                                    f.MoveTo(1, 1);
                                    f.LineTo(60, 44);
                                    f.SelectPen(alt);
                                    f.SetROP2(Rasterop::Kopieren);
                                }},
                    Zweimalfall{"nichtxor_rechteck",
                                [](Zeichenflaeche& f) {
                                    f.SetROP2(Rasterop::NichtXor);
                                    // The test has selected a light grey brush; with the empty one
                                    // only the border is drawn. The old brush is put back so that
                                    // the second pass starts from the same state.
                                    const Pinsel alt = f.SelectBrush(LeererPinsel);
                                    f.Rectangle(2, 2, 50, 45);
                                    f.SelectBrush(alt);
                                    f.SetROP2(Rasterop::Kopieren);
                                }},
                    Zweimalfall{"fokusrechteck",
                                [](Zeichenflaeche& f) { f.DrawFocusRect(10, 12, 33, 25); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Malflaeche, TextNachAusrichtungUndHintergrund) {
    struct Fall {
        const char* name;
        Ausrichtung ausrichtung;
        int links; // left edge of the text cell for x = 40
    };
    for (const Fall& fall :
         {Fall{"links", Ausrichtung::LinksOben, 40}, Fall{"mitte", Ausrichtung::MitteOben, 32},
          Fall{"rechts", Ausrichtung::RechtsOben, 24}}) {
        SCOPED_TRACE(fall.name);
        QImage bild = WeissesBild();
        // Grey, because the opaque white background of the text could not be seen on a white
        // image.
        bild.fill(Qt::gray);
        Malflaeche f(bild, Schrift::Fest());
        f.SetTextAlign(fall.ausrichtung);
        f.TextOut(40, 10, "  "); // blanks: only the opaque background shows
        // Two blanks of 8 by 16 make a cell 16 wide and 16 high. For x = 40 it starts at 40, at 40
        // - 8 = 32 when centred and at 40 - 16 = 24 when aligned right. The first and last pixel
        // must be white, their neighbours outside must not.
        EXPECT_EQ(bild.pixel(fall.links, 10), qRgb(255, 255, 255));
        EXPECT_EQ(bild.pixel(fall.links + 15, 25), qRgb(255, 255, 255));
        EXPECT_NE(bild.pixel(fall.links - 1, 10), qRgb(255, 255, 255));
        EXPECT_NE(bild.pixel(fall.links + 16, 10), qRgb(255, 255, 255));
        EXPECT_NE(bild.pixel(fall.links, 26), qRgb(255, 255, 255));
        f.SetBkMode(Hintergrund::Transparent);
        const QImage vorher = bild.copy();
        f.TextOut(10, 30, "  ");
        EXPECT_EQ(bild, vorher);
    }
}

TEST(Aufzeichnung, SatzformatHinUndZurueck) {
    Aufzeichnung a(Schrift::Fest(7, 13));
    a.SetMapMode(Abbildung::Anisotrop);
    a.SetWindowExt(400, 300);
    a.MoveTo(-5, 7);
    a.LineTo(30, 40);
    a.SelectPen(Stift{2, Farbe{1, 2, 3}, false});
    a.SelectBrush(LeererPinsel);
    a.Rectangle(1, 2, 3, 4);
    a.SetTextAlign(Ausrichtung::RechtsOben);
    a.SetBkMode(Hintergrund::Transparent);
    a.SetROP2(Rasterop::NichtXor);
    // Bytes above 127 must come back unchanged, and the empty text after it must survive as a
    // record of its own.
    a.TextOut(5, 6, "f\xb4(x) = \xe4");
    a.TextOut(5, 6, "");
    a.SetPixel(1, 1, Farbe{9, 8, 7});
    a.DrawFocusRect(0, 0, 5, 5);
    Bitmap b(2, 1, Farbe{10, 20, 30});
    a.BitBlt(3, 3, 2, 1, b, 0, 0);

    const std::string text = a.AlsText();
    const auto zurueck = Aufzeichnung::AusText(text);
    ASSERT_TRUE(zurueck);
    // Equal texts show that reading loses nothing that was written. A field missing from the
    // format would be missing from both, so the lines below also compare values with the
    // originals.
    EXPECT_EQ(zurueck->AlsText(), text);
    EXPECT_EQ(zurueck->MapMode(), Abbildung::Anisotrop);
    EXPECT_EQ(zurueck->WindowExt(), (Groesse{400, 300}));
    EXPECT_EQ(zurueck->Font(), Schrift::Fest(7, 13));
    EXPECT_EQ(zurueck->Texte()[0].text, "f\xb4(x) = \xe4");
    EXPECT_EQ(zurueck->Bitmaps()[0].bild, b);
}

TEST(Aufzeichnung, SatzformatWeistFehlerhaftesZurueck) {
    const std::string kopf = "KURVILO-BILD 1\n";
    // Nothing at all, another number in the header and a record without the header are each
    // refused.
    for (const char* fall : {"", "KURVILO-BILD 2\n", "moveto 1 2\n"}) {
        SCOPED_TRACE(fall);
        EXPECT_FALSE(Aufzeichnung::AusText(fall));
    }
    // Each body follows a valid header, so only the body can cause the refusal: wrong number of
    // values, no number, out of range, bad hex digits, unknown words. One bitblt claims 2 by 1
    // pixels but brings the six digits of a single colour, another has no area.
    for (const char* rumpf :
         {"moveto 1\n", "moveto 1 2 3\n", "moveto 1 x\n", "lineto 99999 0\n", "pixel 1 1 256 0 0\n",
          "text 0 0 abc\n", "text 0 0 zz\n", "ausrichtung 3\n", "rop -1\n",
          "bitblt 0 0 2 1 000000\n", "bitblt 0 0 0 0 -\n", "kreis 1 2 3\n", "abbildung schief\n"}) {
        SCOPED_TRACE(rumpf);
        EXPECT_FALSE(Aufzeichnung::AusText(kopf + rumpf));
    }
    // Line ends with a carriage return and empty lines between records are accepted.
    EXPECT_TRUE(Aufzeichnung::AusText(kopf + "moveto 1 2\r\n\nlineto 3 4\n"));
}

} // namespace
} // namespace kurvilo
