// Thin lines into an image take a direct path; with a clip the painter draws
// them. Both must set the same pixels, end point left out, in every direction.
#include "platform/malflaeche.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>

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

} // namespace
} // namespace kurvilo
