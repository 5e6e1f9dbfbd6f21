/*
 * Gives the members of a curve family their pens, splits lines into dashes, cuts a line to a
 * rectangle and paints the legend box. Strichelflaeche sits in front of another surface and
 * remembers position and pattern between calls, so a curve traced in many short pieces still looks
 * evenly dashed. The legend draws its samples through the same class.
 */
#include "plot/kurvenstil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kurvilo {
namespace {

constexpr int Rand = 8;        // from the client's edges to the box
constexpr int Innen = 5;       // inside the box
constexpr int Probe = 24;      // length of the piece of line
constexpr double Blass = 0.65; // the palest shade: this much white

Farbe Gemischt(Farbe f, double weiss) {
    const auto m = [weiss](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c + (255 - c) * weiss));
    };
    return {m(f.r), m(f.g), m(f.b)};
}

} // namespace

Stift Kurvenstift(int i, int glied, int glieder, int aktuell) {
    const Farbe farbe = Kurvenfarben[std::clamp(i, 0, 3)];
    if (glieder <= 1) return {1, farbe, false};
    if (glied == aktuell) return {2, farbe, false};
    // Distances are measured against the farther end of the family, so that end gets exactly
    // Blass. Of 9 members with 2 chosen this is 6; member 5 is halfway and gets 0.25 + 0.4 * 0.5 =
    // 0.45 white.
    const int weiteste = std::max(aktuell, glieder - 1 - aktuell);
    const double abstand = double(std::abs(glied - aktuell)) / std::max(weiteste, 1);
    return {1, Gemischt(farbe, 0.25 + (Blass - 0.25) * abstand), false};
}

// phase_ stays as it is: a trace moves to the start of each piece, and a reset would begin a new
// dash at every sample.
void Strichelflaeche::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
    unten_.MoveTo(x, y);
}

void Strichelflaeche::LineTo(int x, int y) {
    const double periode = strich_ + luecke_;
    const double dx = x - x_, dy = y - y_;
    const double laenge = std::hypot(dx, dy);
    if (laenge > 0 && periode > 0) {
        // Each dash from where the pattern stands along the line; a piece
        // that ends in a dash goes on with it in the next piece.
        double s = 0;
        // With dash 6 and gap 4 a line of 25 from phase 0 is drawn at 0-6, 10-16 and 20-25. phase_
        // is then 5, so the next piece first draws the one pixel missing from the dash.
        while (s < laenge) {
            const double imMuster = std::fmod(phase_ + s, periode);
            const double rest = imMuster < strich_ ? strich_ - imMuster : periode - imMuster;
            const double e = std::min(s + rest, laenge);
            if (imMuster < strich_) {
                unten_.MoveTo(static_cast<int>(std::lround(x_ + dx * s / laenge)),
                              static_cast<int>(std::lround(y_ + dy * s / laenge)));
                unten_.LineTo(static_cast<int>(std::lround(x_ + dx * e / laenge)),
                              static_cast<int>(std::lround(y_ + dy * e / laenge)));
            }
            s = e;
        }
        phase_ = std::fmod(phase_ + laenge, periode);
    }
    x_ = x;
    y_ = y;
    unten_.MoveTo(x, y);
}

// Liang-Barsky.
bool Beschnitten(double& x0, double& y0, double& x1, double& y1, double w, double h) {
    // The part t0..t1 of the line still inside. A negative p enters across its edge and raises t0,
    // a positive one leaves and lowers t1. From (-10, 5) to (10, 5) the left edge gives t0 = 0.5,
    // so the line starts at x = 0.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x0, w - x0, y0, h - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ax = x0, ay = y0;
    x0 = ax + t0 * dx, y0 = ay + t0 * dy;
    x1 = ax + t1 * dx, y1 = ay + t1 * dy;
    return true;
}

void ZeichneLegende(Zeichenflaeche& dc, const std::vector<Legendeneintrag>& eintraege, int breite) {
    if (eintraege.empty()) return;
    const int zeile = std::max(dc.GetTextMetrics().hoehe, 4);
    int textbreite = 0;
    for (const auto& e : eintraege)
        textbreite = std::max(textbreite, dc.GetTextExtent(e.text).breite);
    // A text 40 wide makes the box 5 + 24 + 5 + 40 + 5 = 79 wide; in a client of 400 its left edge
    // is at 313.
    const int w = Innen + Probe + Innen + textbreite + Innen;
    const int h = Innen + zeile * static_cast<int>(eintraege.size()) + Innen;
    const int l = breite - Rand - w, t = Rand;

    const Stift alterStift = dc.SelectPen(StandardStift);
    const Pinsel alterPinsel = dc.SelectBrush(WeisserPinsel);
    dc.Rectangle(l, t, l + w, t + h);
    dc.SetBkMode(Hintergrund::Transparent);
    dc.SetTextAlign(Ausrichtung::LinksOben);
    int y = t + Innen;
    for (const auto& e : eintraege) {
        dc.SelectPen(e.stift);
        Strichelflaeche gestrichelt(dc, e.strich, e.luecke);
        Zeichenflaeche& linie = e.gestrichelt ? gestrichelt : dc;
        linie.MoveTo(l + Innen, y + zeile / 2);
        linie.LineTo(l + Innen + Probe, y + zeile / 2);
        dc.TextOut(l + Innen + Probe + Innen, y, e.text);
        y += zeile;
    }
    dc.SelectPen(alterStift);
    dc.SelectBrush(alterPinsel);
    // Set to opaque whatever it was before; the text alignment also stays at LinksOben for the
    // caller.
    dc.SetBkMode(Hintergrund::Deckend);
}

} // namespace kurvilo
