// The asymptotes of f drawn into the graph, dashed, when the user asks for
// them: the vertical ones at the poles and the line of each side; and the
// straight lines of the tangent dialog.
#include "analyse/suche.h"
#include "plot/graphfenster.h"
#include "plot/kurvenstil.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {
namespace {

void Gestrichelt(Zeichenflaeche& dc, double x0, double y0, double x1, double y1, int w, int h) {
    if (!Beschnitten(x0, y0, x1, y1, w, h)) return;
    const double laenge = std::hypot(x1 - x0, y1 - y0);
    if (!(laenge > 0) || !std::isfinite(laenge)) return;
    const double ux = (x1 - x0) / laenge, uy = (y1 - y0) / laenge;
    for (double s = 0; s < laenge; s += Strich + Strichluecke) {
        const double e = std::min(s + Strich, laenge);
        dc.MoveTo(static_cast<int>(std::lround(x0 + s * ux)), static_cast<int>(std::lround(y0 + s * uy)));
        dc.LineTo(static_cast<int>(std::lround(x0 + e * ux)), static_cast<int>(std::lround(y0 + e * uy)));
    }
}

} // namespace

const Asymptoten& Graphfenster::AsymptotenVonF() {
    Asymptotenspeicher& s = asymptoten_;
    if (!s.gueltig || s.a != a_ || s.k != koord_) {
        s.as = terme_[0] ? FindeAsymptoten(*terme_[0], koord_,
                                           Suchgenauigkeit(opt_.Zeichengenauigkeit), a_)
                         : Asymptoten{};
        s.gueltig = true;
        s.a = a_;
        s.k = koord_;
    }
    return s.as;
}

void Graphfenster::ZeichneAsymptoten(Zeichenflaeche& dc) {
    const Asymptoten& as = AsymptotenVonF();
    const Koordinaten& k = koord_;
    const Stift alt = dc.SelectPen(
        {1, darstellung_.farbigeKurven ? Kurvenfarben[0] : Schwarz, false});
    for (const double x : as.senkrecht) {
        const double c = (x - k.xlinks) / xProPixel_;
        Gestrichelt(dc, c, 0, c, hoehe_, breite_, hoehe_);
    }
    // Between the pixel columns c0 and c1; a line of one side only is drawn on
    // that half of the window.
    const auto gerade = [&](const Gerade& g, double c0, double c1) {
        const auto x = [&](double c) {
            return c == 0 ? k.xlinks : c == breite_ ? k.xrechts
                                                    : k.xlinks + (k.xrechts - k.xlinks) * c / breite_;
        };
        const double y0 = (k.yoben - (g.m * x(c0) + g.b)) * pixelProY_;
        const double y1 = (k.yoben - (g.m * x(c1) + g.b)) * pixelProY_;
        Gestrichelt(dc, c0, y0, c1, y1, breite_, hoehe_);
    };
    const double mitte = breite_ / 2.0;
    const bool steigt = k.xrechts > k.xlinks; // -infinity lies to the left
    if (as.links && as.rechts && *as.links == *as.rechts) {
        gerade(*as.links, 0, breite_);
    } else {
        if (as.links) gerade(*as.links, steigt ? 0 : mitte, steigt ? mitte : breite_);
        if (as.rechts) gerade(*as.rechts, steigt ? mitte : 0, steigt ? breite_ : mitte);
    }
    dc.SelectPen(alt);
}

// The tangent and the normal over the whole window, solid, in their own
// colour with "Farbige Kurven".
void Graphfenster::ZeichneGeraden(Zeichenflaeche& dc) {
    if (darstellung_.geraden.empty()) return;
    constexpr Farbe Geradenfarbe{0x00, 0x88, 0x44};
    const Koordinaten& k = koord_;
    const Stift alt = dc.SelectPen({1, darstellung_.farbigeKurven ? Geradenfarbe : Schwarz, false});
    for (const Zusatzgerade& g : darstellung_.geraden) {
        double x0, y0, x1, y1;
        if (g.senkrecht) {
            x0 = x1 = (g.b - k.xlinks) / xProPixel_;
            y0 = 0;
            y1 = hoehe_;
        } else {
            x0 = 0;
            x1 = breite_;
            y0 = (k.yoben - (g.m * k.xlinks + g.b)) * pixelProY_;
            y1 = (k.yoben - (g.m * k.xrechts + g.b)) * pixelProY_;
        }
        if (!Beschnitten(x0, y0, x1, y1, breite_, hoehe_)) continue;
        dc.MoveTo(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
        dc.LineTo(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    }
    dc.SelectPen(alt);
}

} // namespace kurvilo
