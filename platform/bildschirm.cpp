/*
 * Measures the primary screen in device pixels and millimetres, and converts pixel sizes to
 * hundredths of a millimetre by their ratio.
 */
#include "platform/bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace kurvilo {

Bildschirmmasse Bildschirm() {
    Bildschirmmasse m{};
    // Without a QGuiApplication no screen can be asked, so the fixed measure below is returned.
    const QScreen* schirm = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!schirm) {
        m = {271, 203, 1024, 768}; // 96 dpi
        return m;
    }
    // Device pixels: a picture measures its logical extent as one pixel each,
    // so that a scaled screen does not enlarge what is copied or exported.
    const QRect g = schirm->geometry();
    const double dpr = std::max(schirm->devicePixelRatio(), 1.0);
    // Logical pixels times the ratio: 1280 at 1.5 gives 1920.
    m.breitePx = static_cast<int>(std::lround(g.width() * dpr));
    m.hoehePx = static_cast<int>(std::lround(g.height() * dpr));
    const QSizeF mm = schirm->physicalSize();
    // A width below 1 mm counts as unreported: 1920 pixels then give 508 mm.
    m.breiteMm = mm.width() >= 1 ? static_cast<int>(std::lround(mm.width()))
                                 : static_cast<int>(std::lround(m.breitePx * 25.4 / 96));
    m.hoeheMm = mm.height() >= 1 ? static_cast<int>(std::lround(mm.height()))
                                 : static_cast<int>(std::lround(m.hoehePx * 25.4 / 96));
    return m;
}

Groesse InHundertstelmm(Groesse pixel, const Bildschirmmasse& s) {
    auto seite = [](int px, int mm, int gesamt) {
        if (gesamt <= 0) return 0;
        // In double the product cannot overflow an int: 96 pixels at 271 mm per 1024 give 2541.
        return static_cast<int>(std::lround(double(px) * mm * 100.0 / gesamt));
    };
    return {seite(pixel.breite, s.breiteMm, s.breitePx), seite(pixel.hoehe, s.hoeheMm, s.hoehePx)};
}

} // namespace kurvilo
