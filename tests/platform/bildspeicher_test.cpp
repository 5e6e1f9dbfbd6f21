// A recording's memory is bounded by the picture: lines drawn over again are
// kept once, a run of lines too many for its extent becomes a pixel mask, and
// at the memory limit the recording stops and says so. Its pixels stay those
// of drawing directly.
#include "platform/aufzeichnung.h"
#include "platform/bildexport.h"
#include "platform/malflaeche.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace kurvilo {
namespace {

using Zeichnung = std::function<void(Zeichenflaeche&)>;

constexpr Groesse Ausdehnung{300, 200};

QImage Direkt(const Zeichnung& zeichne, Groesse ausdehnung = Ausdehnung) {
    QImage bild(ausdehnung.breite, ausdehnung.hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Malflaeche dc(bild, Schrift::Fest());
    zeichne(dc);
    return bild;
}

Aufzeichnung Aufgezeichnet(const Zeichnung& zeichne, Groesse ausdehnung = Ausdehnung) {
    Aufzeichnung a(Schrift::Fest());
    a.SetMapMode(Abbildung::Anisotrop);
    a.SetWindowExt(ausdehnung.breite, ausdehnung.hoehe);
    zeichne(a);
    return a;
}

// A curve of a family member: joined pieces, each with its own MoveTo, as
// the tracing draws them.
void Kurve(Zeichenflaeche& dc, int verschiebung) {
    dc.MoveTo(-6, 100);
    for (int x = -6, y = 100; x < 300; x += 6) {
        const int neu = 100 + int(60 * std::sin((x + 6 + verschiebung) / 20.0));
        dc.MoveTo(x, y);
        dc.LineTo(x + 6, neu);
        y = neu;
    }
}

int Zuege(const Aufzeichnung& a) {
    int n = 0;
    for (const Satz& s : a.Saetze())
        n += std::holds_alternative<satz::Linienzug>(s);
    return n;
}

TEST(Bildspeicher, GleicheLinienEinmalNurWoNichtsDazwischenKam) {
    struct Fall {
        const char* name;
        Zeichnung zeichne;
        int zuege; // line records kept
    };
    const Fall faelle[] = {
        {"ein Zug je Kurve", [](Zeichenflaeche& dc) { Kurve(dc, 0); Kurve(dc, 7); }, 2},
        {"tausendmal dieselbe Kurve",
         [](Zeichenflaeche& dc) {
             for (int i = 0; i < 1000; ++i)
                 Kurve(dc, i % 2 * 7);
             Kurve(dc, 3);
         },
         3},
        {"nicht-xor hebt sich auf",
         [](Zeichenflaeche& dc) {
             dc.SetROP2(Rasterop::NichtXor);
             for (int i = 0; i < 3; ++i)
                 Kurve(dc, 0);
         },
         3},
        {"Text dazwischen",
         [](Zeichenflaeche& dc) {
             Kurve(dc, 0);
             dc.TextOut(90, 95, "verdeckt");
             Kurve(dc, 0);
         },
         2},
        {"anderer Stift dazwischen",
         [](Zeichenflaeche& dc) {
             Kurve(dc, 0);
             const Stift alt = dc.SelectPen(Stift{1, Grau, false});
             Kurve(dc, 3);
             dc.SelectPen(alt);
             Kurve(dc, 0);
         },
         3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Aufzeichnung a = Aufgezeichnet(f.zeichne);
        EXPECT_EQ(Zuege(a), f.zuege);
        EXPECT_EQ(AlsBild(a), Direkt(f.zeichne));
        const auto zurueck = Aufzeichnung::AusText(a.AlsText());
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(zurueck->AlsText(), a.AlsText());
    }
}

TEST(Bildspeicher, ZuVieleLinienWerdenZurMaskeMitDenselbenPunkten) {
    // 1.2 million distinct short pieces, some leaving the extent, then a text
    // over them and more lines after it.
    const Zeichnung zeichne = [](Zeichenflaeche& dc) {
        std::mt19937 zufall(11);
        for (int i = 0; i < 600000; ++i) {
            const int x = int(zufall() % 340) - 20, y = int(zufall() % 240) - 20;
            dc.MoveTo(x, y);
            dc.LineTo(x + int(zufall() % 7) - 3, y + int(zufall() % 7) - 3);
            dc.LineTo(x + int(zufall() % 9) - 4, y + int(zufall() % 9) - 4);
        }
        dc.TextOut(100, 90, "darueber");
        Kurve(dc, 0);
    };
    const Aufzeichnung a = Aufgezeichnet(zeichne);
    int masken = 0;
    for (const Satz& s : a.Saetze())
        masken += std::holds_alternative<Punktmaske>(s);
    EXPECT_EQ(masken, 1);
    EXPECT_EQ(Zuege(a), 1); // the curve after the text
    EXPECT_LT(a.Speicher(), std::size_t(1) << 20);
    EXPECT_FALSE(a.Unvollstaendig());
    EXPECT_EQ(AlsBild(a), Direkt(zeichne));
    const auto zurueck = Aufzeichnung::AusText(a.AlsText());
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(AlsBild(*zurueck), Direkt(zeichne));
}

// A family at the default picture size: thousands of members, each traced in
// short pieces of a record each. Their points stay far below one a pixel, but
// the records did not: the SVG held a polyline for every piece (52 MB for a
// family of 20,000 at 800 x 600). The same pixels now take a mask.
TEST(Bildspeicher, ScharInKurzenStueckenBleibtKlein) {
    constexpr Groesse standard{800, 600};
    const Zeichnung zeichne = [](Zeichenflaeche& dc) {
        for (int glied = 0; glied < 2000; ++glied)
            for (int x = 0; x < 800; x += 8) {
                const int y = 300 + int(250 * std::sin(x / 90.0 + glied / 300.0));
                dc.MoveTo(x, y);
                dc.LineTo(x + 8, y + glied % 5 - 2);
            }
    };
    const Aufzeichnung a = Aufgezeichnet(zeichne, standard);
    EXPECT_EQ(Zuege(a), 0);
    EXPECT_LT(a.Speicher(), std::size_t(2) << 20);
    EXPECT_LT(AlsSvg(a).size(), std::size_t(2) << 20);
    EXPECT_EQ(AlsBild(a), Direkt(zeichne, standard));
}

TEST(Bildspeicher, AnDerGrenzeUnvollstaendig) {
    Aufzeichnung a(Schrift::Fest());
    a.SetzeSpeichergrenze(64 * 1024);
    for (int i = 0; i < 10000; ++i) {
        a.TextOut(i % 300, i % 200, "Beschriftung " + std::to_string(i));
        Kurve(a, i);
    }
    EXPECT_TRUE(a.Unvollstaendig());
    EXPECT_LE(a.Speicher(), std::size_t(64 * 1024));
}

TEST(Bildspeicher, PngNurBisZurGrenze) {
    Aufzeichnung a(Schrift::Fest());
    a.SetWindowExt(8192, 4096);
    EXPECT_FALSE(AlsBild(a, {8192, 4096}).isNull());
    EXPECT_TRUE(AlsBild(a, {8192, 4097}).isNull());
    EXPECT_TRUE(AlsPng(a, {32767, 32767}).empty());
}

} // namespace
} // namespace kurvilo
