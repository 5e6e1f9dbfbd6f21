// Axes with arrowheads, scale ticks with labels, and the dot grid.
#include "plot/graphfenster.h"
#include "plot/runden.h"
#include "term/zahltext.h"

#include <cmath>
#include <cstdint>

namespace kurvilo {

using runden::Runde16;
using runden::Sgn;
using runden::Trunc16;
using runden::Trunc32;

namespace {

// Tick and grid counts are 16-bit in the old arithmetic; a count that does
// not fit wraps negative and then draws nothing.
int Int16(std::int32_t v) {
    // 32768 becomes -32768, so the callers' loops from 0 to n do not run.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

std::string Beschriftung(double v, double skal) {
    // The decimals come from the tick distance, not from the value, so the labels of an axis share
    // one precision.
    std::string text = FestForm(v, 0, Dezimalstellen(skal));
    if (text.size() > 16) text.resize(16);
    return text;
}

// Where a label anchored at a of a text w wide, its box reaching vor before a
// and w - vor after it, lies whole inside 0..n: moved only as far as needed,
// and not at all when it cannot fit.
int Innen(int a, int vor, int w, int n) {
    const int lo = vor, hi = n - (w - vor);
    if (lo > hi) return a;
    return a < lo ? lo : a > hi ? hi : a;
}

} // namespace

void Graphfenster::ZeichneKoordinatensystem(Zeichenflaeche& dc) {
    ZeichneAchsen(dc);
    ZeichneSkalen(dc);
    ZeichneRaster(dc);
}

void Graphfenster::ZeichneAchsen(Zeichenflaeche& dc) {
    const Koordinaten& k = koord_;
    if (Sgn(k.yoben) == -Sgn(k.yunten)) {
        // With height 300, yoben 4 and yunten -2, the axis row is 300 * 4 / 6 = 200.
        const int r = RundePixel(std::fabs(hoehe_ * k.yoben / (k.yoben - k.yunten)));
        dc.MoveTo(0, r);
        dc.LineTo(breite_, r);
        // The arrowhead marks the side of growing x, so a reversed window gets it on the left.
        if (k.xlinks < k.xrechts) {
            dc.MoveTo(breite_ - 6, r - 4);
            dc.LineTo(breite_, r);
            dc.LineTo(breite_ - 7, r + 5);
        } else {
            dc.MoveTo(6, r - 4);
            dc.LineTo(0, r);
            dc.LineTo(7, r + 5);
        }
    }
    if (Sgn(k.xlinks) == -Sgn(k.xrechts)) {
        const int c = RundePixel(std::fabs(breite_ * k.xlinks / (k.xrechts - k.xlinks)));
        dc.MoveTo(c, 0);
        dc.LineTo(c, hoehe_);
        if (k.yoben > k.yunten) {
            dc.MoveTo(c - 4, 6);
            dc.LineTo(c, 0);
            dc.LineTo(c + 5, 7);
        } else {
            dc.MoveTo(c - 4, hoehe_ - 6);
            dc.LineTo(c, hoehe_);
            dc.LineTo(c + 5, hoehe_ - 7);
        }
    }
}

void Graphfenster::ZeichneSkalen(Zeichenflaeche& dc) {
    const Koordinaten& k = koord_;

    const double xErste = Trunc32(Min(k.xlinks, k.xrechts) / k.xskal) * k.xskal;
    dc.SetTextAlign(Ausrichtung::MitteOben);
    if (Sgn(k.yoben) == -Sgn(k.yunten)) {
        const int n = Int16(Trunc16(std::fabs(k.xlinks - k.xrechts) / k.xskal) + 1);
        for (int i = 0; i <= n; ++i) {
            const double v = i * k.xskal + xErste;
            const int c = RundePixel((v - k.xlinks) / xProPixel_);
            if (c > breite_) continue;
            const double r0 = pixelProY_ * k.yoben;
            dc.MoveTo(c, RundePixel(std::fabs(r0 - 2)));
            dc.LineTo(c, RundePixel(std::fabs(r0 + 2)));
            if (v == 0) continue;
            // The label of a tick in the window is moved inside it, so that it
            // is read whole; one beyond the edges stays by its tick.
            const std::string text = Beschriftung(v, k.xskal);
            int x = c, y = RundePixel(std::fabs(r0)) + 5;
            if (c >= 0) {
                const Groesse g = dc.GetTextExtent(text);
                x = Innen(c, g.breite / 2, g.breite, breite_);
                y = Innen(y, 0, g.hoehe, hoehe_);
            }
            dc.TextOut(x, y, text);
        }
    }

    const double yErste = Trunc32(Min(k.yoben, k.yunten) / k.yskal) * k.yskal;
    dc.SetTextAlign(Ausrichtung::RechtsOben);
    if (Sgn(k.xlinks) == -Sgn(k.xrechts)) {
        const int n = Int16(Trunc16(std::fabs(k.yoben - k.yunten) / k.yskal) + 1);
        for (int i = 0; i <= n; ++i) {
            const double v = i * k.yskal + yErste;
            const int r = RundePixel((k.yoben - v) * pixelProY_);
            if (r > hoehe_) continue;
            const double c0 = k.xlinks / xProPixel_;
            dc.MoveTo(RundePixel(std::fabs(c0 - 2)), r);
            dc.LineTo(RundePixel(std::fabs(c0 + 2)), r);
            if (v == 0) continue;
            const std::string text = Beschriftung(v, k.yskal);
            int x = RundePixel(std::fabs(c0)) - 2, y = r - 8;
            if (r >= 0) {
                const Groesse g = dc.GetTextExtent(text);
                x = Innen(x, g.breite, g.breite, breite_);
                y = Innen(y, 0, g.hoehe, hoehe_);
            }
            dc.TextOut(x, y, text);
        }
    }
}

void Graphfenster::ZeichneRaster(Zeichenflaeche& dc) {
    const Koordinaten& k = koord_;
    const double y0 = Trunc32(Min(k.yoben, k.yunten) / k.yskal) * k.yskal;
    const double x0 = Trunc32(Min(k.xlinks, k.xrechts) / k.xskal) * k.xskal;
    // Dots lie half a scale apart, hence twice the count: a range of -5.5 to 5.5 with a scale of 2
    // gives 12, and dots from -4 to 8 in steps of 1.
    const int ny = Int16(Trunc16(std::fabs(k.yoben - k.yunten) / k.yskal) * 2 + 2);
    const int nx = Int16(Trunc16(std::fabs(k.xlinks - k.xrechts) / k.xskal) * 2 + 2);
    for (int j = 0; j <= ny; ++j) {
        const double yv = j * k.yskal / 2 + y0;
        const int r = RundePixel((k.yoben - yv) * pixelProY_);
        if (r > hoehe_) continue;
        for (int i = 0; i <= nx; ++i) {
            const double xv = i * k.xskal / 2 + x0;
            const int c = RundePixel((xv - k.xlinks) / xProPixel_);
            if (c <= breite_) dc.SetPixel(c, r, Schwarz);
        }
    }
}

} // namespace kurvilo
