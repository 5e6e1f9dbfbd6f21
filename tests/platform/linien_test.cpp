// Thin lines into an image take a direct path; with a clip the painter draws
// them. Both must set the same pixels, end point left out, in every direction.
#include "platform/malflaeche.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kurvilo {
namespace {

TEST(Linien, DirektWieGemalt) {
    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(format));
        QImage direkt(120, 80, format), gemalt(120, 80, format);
        direkt.fill(Qt::white);
        gemalt.fill(Qt::white);
        Malflaeche a(direkt);
        QPainter maler(&gemalt);
        maler.setClipRect(gemalt.rect()); // a clip sends the lines through the painter
        Malflaeche b(maler);
        std::mt19937 zufall(7);
        for (int i = 0; i < 2000; ++i) {
            const int x1 = int(zufall() % 160) - 20, y1 = int(zufall() % 120) - 20;
            const int x2 = i % 2 ? x1 + int(zufall() % 9) - 4 : int(zufall() % 160) - 20;
            const int y2 = i % 2 ? y1 + int(zufall() % 9) - 4 : int(zufall() % 120) - 20;
            const Stift stift{1, {std::uint8_t(zufall()), std::uint8_t(zufall()), 0}, false};
            for (Zeichenflaeche* f :
                 {static_cast<Zeichenflaeche*>(&a), static_cast<Zeichenflaeche*>(&b)}) {
                f->SelectPen(stift);
                f->MoveTo(x1, y1);
                f->LineTo(x2, y2);
            }
        }
        maler.end();
        EXPECT_EQ(direkt, gemalt);
    }
}

// A block pen of width b steps a b x b square along the thin line's pixels:
// the thin line's pixels and the square's extent around them, nothing else.
TEST(Linien, BlockstiftUmDieDuenneLinie) {
    for (const int b : {2, 3}) {
        SCOPED_TRACE(b);
        QImage duenn(60, 40, QImage::Format_RGB32), block(60, 40, QImage::Format_RGB32);
        duenn.fill(Qt::white);
        block.fill(Qt::white);
        {
            Malflaeche d(duenn), k(block);
            k.SetzeBlockstift(true);
            k.SelectPen({b, Schwarz, false});
            for (auto* f : {&d, &k}) {
                f->MoveTo(-3, 5);
                f->LineTo(50, 31);
                f->MoveTo(40, 2);
                f->LineTo(40, 20);
            }
        }
        const int vor = (b - 1) / 2;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                bool erwartet = false;
                for (int dy = -vor; dy < b - vor && !erwartet; ++dy)
                    for (int dx = -vor; dx < b - vor && !erwartet; ++dx) {
                        const int qx = x - dx, qy = y - dy;
                        erwartet = qx >= 0 && qy >= 0 && qx < 60 && qy < 40 &&
                                   duenn.pixel(qx, qy) == qRgb(0, 0, 0);
                    }
                // The thin line starts left of the image: its squares reach in.
                if (x < b && y >= 4 && y <= 8) continue;
                ASSERT_EQ(block.pixel(x, y) == qRgb(0, 0, 0), erwartet) << x << "," << y;
            }
    }
}

// A run of moves and lines handed over at once draws what the calls one by
// one draw: on the direct path, with a block pen, through a clipped painter,
// and ends at the same position.
TEST(Linien, ZuegeWieEinzeln) {
    std::mt19937 zufall(11);
    std::vector<Zug> zuege;
    for (int i = 0; i < 3000; ++i)
        zuege.push_back({int(zufall() % 160) - 20, int(zufall() % 120) - 20, zufall() % 3 != 0});
    struct Fall {
        int breite;
        bool block, clip;
    } faelle[] = {{1, false, false}, {2, true, false}, {3, true, false}, {1, false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite * 10 + f.clip);
        QImage einzeln(120, 80, QImage::Format_RGB32), lauf(120, 80, QImage::Format_RGB32);
        einzeln.fill(Qt::white);
        lauf.fill(Qt::white);
        {
            QPainter m1(&einzeln), m2(&lauf);
            if (f.clip) {
                m1.setClipRect(einzeln.rect());
                m2.setClipRect(lauf.rect());
            }
            Malflaeche a(m1), b(m2);
            for (Malflaeche* d : {&a, &b}) {
                d->SetzeBlockstift(f.block);
                d->SelectPen({f.breite, {200, 0, 0}, false});
            }
            for (const Zug& z : zuege)
                z.linie ? a.LineTo(z.x, z.y) : a.MoveTo(z.x, z.y);
            b.Zuege(zuege.data(), 1000);
            b.Zuege(zuege.data() + 1000, zuege.size() - 1000);
            a.LineTo(5, 5);
            b.LineTo(5, 5);
        }
        EXPECT_EQ(einzeln, lauf);
    }
}

} // namespace
} // namespace kurvilo
