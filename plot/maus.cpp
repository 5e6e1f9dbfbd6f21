// The mouse tools (values, tangent, area) on the left button and the zoom
// rectangle on the right. Mausmodus is the state: 0 idle, 1 tool, 2 zoom.
#include "plot/graphfenster.h"
#include "plot/runden.h"
#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

using runden::Runde16;
using runden::Runde32;

namespace {

constexpr const char* Produkttitel = "Kurvilo V2.8";

// Ctrl snaps a world value to tenths of the tick distance.
double Fange(double v, double skal) {
    return Runde32(v * 10 / skal) * skal / 10;
}

struct Weltpunkt {
    double x, y;
};

} // namespace

static Weltpunkt Welt(const Graphfenster& g, const Mausereignis& e) {
    const Koordinaten& k = g.Koord;
    double x = e.x * g.xProPixel + k.xlinks;
    double y = k.yoben - e.y / g.PixelProY;
    if (e.strg) {
        x = Fange(x, k.xskal);
        y = Fange(y, k.yskal);
    }
    return {RundeAufSchritt(x, g.xProPixel), RundeAufSchritt(y, 1 / g.PixelProY)};
}

void Graphfenster::MausFangen() {
    if (Mausmodus == 0) umgebung.ZeigerFangen();
}

void Graphfenster::LinksGedrueckt(const Mausereignis& e) {
    MausFangen();
    // An invisible line above the plot, so that the first removal changes nothing.
    TangenteM = 0;
    TangenteB = Max(Koord.yoben, Koord.yunten) + 1;
    if (Mausmodus == 0) Mausmodus = 1;
    LetztesX = -1;
    MausBewegt(e);
}

void Graphfenster::LinksLosgelassen(const Mausereignis&) {
    if (Mausmodus != 1) return;
    if (Werkzeug == WerkzeugTangente) ZeichneTangente(TangenteM, TangenteB);
    umgebung.ZeigerFreigeben();
    if (Werkzeug != WerkzeugFlaeche) Statusfeld.ZeigeStatus(Produkttitel);
    Mausmodus = 0;
}

void Graphfenster::RechtsGedrueckt(const Mausereignis& e) {
    if (Mausmodus == 1) LinksLosgelassen(e);
    MausFangen();
    Mausmodus = 2;
    Zoomstart = {e.x, e.y};
    Zoomrechteck = {e.x, e.y, e.x, e.y};
}

void Graphfenster::MausBewegt(const Mausereignis& e) {
    if (Mausmodus == 0) return;
    const auto [x, y] = Welt(*this, e);
    std::string text;
    if (Mausmodus == 2) {
        text = "x = " + ZahlText(x) + " ; y = " + ZahlText(y);
        auto dc = umgebung.Fensterflaeche();
        const Rechteck16& z = Zoomrechteck;
        dc->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
        Zoomrechteck = {std::min(e.x, Zoomstart.x), std::min(e.y, Zoomstart.y),
                        std::max(e.x, Zoomstart.x), std::max(e.y, Zoomstart.y)};
        dc->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
    } else {
        double v = RundeAufSchritt(Wert(0, x, aWerkzeug), xProPixel);
        if (Werkzeug == WerkzeugFlaeche) v = v / 2;
        const double py = (Koord.yoben - v) * PixelProY;
        if (e.x == LetztesX) return;
        LetztesX = e.x;
        // Moving the pointer brings another move at the same column, which the
        // test above ignores.
        if (py >= 0 && py <= Hoehe) umgebung.ZeigerSetzen(e.x, Runde16(py) - 1);
        switch (Werkzeug) {
        case WerkzeugWerte:
            text =
                "x = " + ZahlText(x) + " ; f(x) = " + (v == undefiniert ? "n.def." : ZahlText(v));
            break;
        case WerkzeugTangente: {
            const double schritt = 1 / PixelProY;
            const double m = RundeAufSchritt(Wert(1, x, aWerkzeug), schritt);
            const double b = RundeAufSchritt(v - m * x, schritt);
            ZeichneTangente(TangenteM, TangenteB);
            text = "Tangente ( x = " + ZahlText(x) + " ) : y = ";
            if (v == undefiniert || m == undefiniert) {
                TangenteM = 0;
                TangenteB = Max(Koord.yoben, Koord.yunten) + 1;
                text += "n.def.";
            } else {
                text += ZahlText(m) + " * x " +
                        (b < 0 ? " - " + ZahlText(std::fabs(b)) : " + " + ZahlText(b));
                TangenteM = m;
                TangenteB = b;
                ZeichneTangente(m, b);
            }
            break;
        }
        case WerkzeugFlaeche:
            // One press, one area.
            LinksLosgelassen(e);
            Flaeche(x, x);
            break;
        default: break; // Werkzeug holds a button number, not a tag
        }
    }
    if (text.size() > 80) text.resize(80);
    if (!text.empty()) Statusfeld.ZeigeStatus(text);
}

void Graphfenster::ZeichneTangente(double m, double b) {
    const Koordinaten& k = Koord;
    auto dc = umgebung.Fensterflaeche();
    dc->SetROP2(Rasterop::NichtXor);
    if (std::fabs(m) > 1) {
        dc->MoveTo(RundePixelBeidseitig(((k.yoben - b) / m - k.xlinks) / xProPixel), 0);
        dc->LineTo(RundePixelBeidseitig(((k.yunten - b) / m - k.xlinks) / xProPixel), Hoehe);
    } else {
        dc->MoveTo(0, RundePixelBeidseitig((k.yoben - m * k.xlinks - b) * PixelProY));
        dc->LineTo(Breite, RundePixelBeidseitig((k.yoben - m * k.xrechts - b) * PixelProY));
    }
}

void Graphfenster::RechtsLosgelassen(const Mausereignis& e) {
    if (Mausmodus != 2) return;
    umgebung.ZeigerFreigeben();
    Mausmodus = 0;
    const Rechteck16 z = Zoomrechteck;
    umgebung.Fensterflaeche()->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
    if (z.rechts - z.links <= 10 || z.unten - z.oben <= 10) return;

    const Koordinaten& k = Koord;
    auto fange = [&](double v, double skal) { return e.strg ? Fange(v, skal) : v; };
    const double ySchritt = 1 / PixelProY;
    Koordinaten n = k;
    n.xrechts = RundeAufSchritt(fange(z.rechts * xProPixel + k.xlinks, k.xskal), xProPixel);
    n.yunten = RundeAufSchritt(fange(k.yoben - z.unten / PixelProY, k.yskal), ySchritt);
    n.xlinks = RundeAufSchritt(fange(z.links * xProPixel + k.xlinks, k.xskal), xProPixel);
    n.yoben = RundeAufSchritt(fange(k.yoben - z.oben / PixelProY, k.yskal), ySchritt);
    n.xskal = Skalenabstand(n.xlinks - n.xrechts, k.xlinks - k.xrechts, k.xskal, xProPixel);
    n.yskal = Skalenabstand(n.yoben - n.yunten, k.yoben - k.yunten, k.yskal, ySchritt);

    const double bx = std::fabs(n.xlinks - n.xrechts);
    const double by = std::fabs(n.yoben - n.yunten);
    // A tick distance rounded to 0 would divide by zero in the next paint.
    const bool ok = bx > 0.000001 && by > 0.000001 &&
                    bx >= Max(std::fabs(n.xlinks), std::fabs(n.xrechts)) * 0.00001 &&
                    by >= Max(std::fabs(n.yoben), std::fabs(n.yunten)) * 0.00001 && n.xskal > 0 &&
                    n.yskal > 0;
    if (!ok) {
        Statusfeld.ZeigeFehler("Zoomrechteck au\xDF"
                               "erhalb Koordinatenbereich");
        return;
    }
    // The coordinate dialog's checks come on top, with their own message.
    Zeige(verlauf_.Neu(n));
}

} // namespace kurvilo
