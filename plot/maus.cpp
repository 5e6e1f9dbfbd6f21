/*
 * Turns mouse presses, moves and releases on the graph into readouts in the status line, a tangent
 * line, an area or a new coordinate window. A press leaves the resting mode, MausBewegt then sends
 * moves to the tool or the zoom, and the release returns to rest, except that the area tool ends
 * within the press. Pixels become world values in steps of one pixel. The tangent and zoom
 * rectangle last drawn are kept in fields, because only drawing those exact values again removes
 * them.
 */
#include "plot/maus.h"

#include "plot/ausschnitt.h"
#include "plot/runden.h"
#include "plot/vorausrechnung.h"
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
    // With skal = 2 the grid is 0.2: v = 0.37 gives 1.85, rounded to 2, and so 0.4.
    return Runde32(v * 10 / skal) * skal / 10;
}

} // namespace

std::optional<Werkzeug> WerkzeugMitNummer(int nummer) {
    // A new tool must be added to this list too, or its button number yields nothing.
    for (const Werkzeug w : {Werkzeug::Werte, Werkzeug::Tangente, Werkzeug::Flaeche})
        if (Knopfnummer(w) == nummer) return w;
    return std::nullopt;
}

// Only references are kept, so all three objects must outlive this one.
Mauswerkzeuge::Mauswerkzeuge(Werkzeugsicht& graph, Graphumgebung& umgebung, Statusausgabe& status)
    : graph_(graph), umgebung_(umgebung), status_(status) {}

// Pixel rows count downward, so y is taken off the upper edge: with yoben = 5 and 50 pixels per
// unit, row 100 is y = 3. Ctrl snaps first and the rounding to a pixel's step comes last.
Mauswerkzeuge::Weltpunkt Mauswerkzeuge::Welt(const Mausereignis& e) const {
    const Koordinaten& k = graph_.Koord();
    double x = e.x * graph_.XProPixel() + k.xlinks;
    double y = k.yoben - e.y / graph_.PixelProY();
    if (e.strg) {
        x = Fange(x, k.xskal);
        y = Fange(y, k.yskal);
    }
    return {RundeAufSchritt(x, graph_.XProPixel()), RundeAufSchritt(y, 1 / graph_.PixelProY())};
}

// Must run before modus_ changes: a button pressed while the other one's action runs finds the
// pointer captured already.
void Mauswerkzeuge::Fangen() {
    if (modus_ == Mausmodus::Ruhe) umgebung_.ZeigerFangen();
}

void Mauswerkzeuge::TangenteUnsichtbar() {
    const Koordinaten& k = graph_.Koord();
    tangenteM_ = 0;
    tangenteB_ = Max(k.yoben, k.yunten) + 1;
}

void Mauswerkzeuge::LinksGedrueckt(const Mausereignis& e) {
    Fangen();
    // So that the first removal changes nothing.
    TangenteUnsichtbar();
    // During a zoom the mode stays, and the press then counts as a zoom move.
    if (modus_ == Mausmodus::Ruhe) modus_ = Mausmodus::Werkzeug;
    // Forgets the last column, so a press in the same column as before is still handled.
    letztesX_ = -1;
    MausBewegt(e);
}

// The event is not used, so a right press or the area tool can end the action with its own event.
// The real release that follows then finds another mode and does nothing.
void Mauswerkzeuge::LinksLosgelassen(const Mausereignis&) {
    if (modus_ != Mausmodus::Werkzeug) return;
    if (werkzeug_ == Werkzeug::Tangente) ZeichneTangente(tangenteM_, tangenteB_);
    umgebung_.ZeigerFreigeben();
    // The values and the area stay in the status line to be read and copied;
    // the tangent's equation goes with its line.
    if (werkzeug_ == Werkzeug::Tangente) status_.ZeigeStatus(Produkttitel);
    modus_ = Mausmodus::Ruhe;
}

void Mauswerkzeuge::RechtsGedrueckt(const Mausereignis& e) {
    // Ends the tool first, which removes its tangent and releases the pointer, so that Fangen
    // finds the resting mode and captures again.
    if (modus_ == Mausmodus::Werkzeug) LinksLosgelassen(e);
    Fangen();
    modus_ = Mausmodus::Zoom;
    zoomstart_ = {e.x, e.y};
    zoomrechteck_ = {e.x, e.y, e.x, e.y};
}

void Mauswerkzeuge::MausBewegt(const Mausereignis& e) {
    std::string text;
    switch (modus_) {
    case Mausmodus::Ruhe: return;
    case Mausmodus::Zoom: {
        const auto [x, y] = Welt(e);
        text = "x = " + ZahlText(x) + " ; y = " + ZahlText(y);
        Zoombewegung(e);
        break;
    }
    case Mausmodus::Werkzeug:
        if (!Werkzeugbewegung(e, text)) return;
        break;
    }
    // The specified texts fit in 80 characters; the derivatives' values may
    // make a values text longer, and are not cut.
    if (text.size() > 80 && !(modus_ == Mausmodus::Werkzeug && werkzeug_ == Werkzeug::Werte))
        text.resize(80);
    // The area tool leaves text empty, so its result in the status line is not overwritten.
    if (!text.empty()) status_.ZeigeStatus(text);
}

void Mauswerkzeuge::Zoombewegung(const Mausereignis& e) {
    auto dc = umgebung_.Fensterflaeche();
    // A reference, not a copy: the first DrawFocusRect removes the old rectangle, the second draws
    // the one assigned in between.
    const Rechteck16& z = zoomrechteck_;
    dc->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
    zoomrechteck_ = {std::min(e.x, zoomstart_.x), std::min(e.y, zoomstart_.y),
                     std::max(e.x, zoomstart_.x), std::max(e.y, zoomstart_.y)};
    dc->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
}

bool Mauswerkzeuge::Werkzeugbewegung(const Mausereignis& e, std::string& text) {
    const double x = Welt(e).x;
    const Koordinaten& k = graph_.Koord();
    const double a = graph_.A();
    double v = RundeAufSchritt(graph_.Wert(0, x, a), graph_.XProPixel());
    // The area tool puts the pointer halfway between the x axis and the curve: f(x) = 4 with yoben
    // = 5 and 50 pixels per unit gives row 150, not 50.
    if (werkzeug_ == Werkzeug::Flaeche) v = v / 2;
    const double py = (k.yoben - v) * graph_.PixelProY();
    if (e.x == letztesX_) return false;
    // Stored before ZeigerSetzen, so that the move it brings already finds this column.
    letztesX_ = e.x;
    // Moving the pointer brings another move at the same column, which the
    // test above ignores.
    if (py >= 0 && py <= graph_.Hoehe()) umgebung_.ZeigerSetzen(e.x, Runde16(py) - 1);
    switch (werkzeug_) {
    case Werkzeug::Werte: {
        const auto zahl = [](double w) { return w == undefiniert ? "n.def." : ZahlText(w); };
        text = "x = " + ZahlText(x) + " ; f(x) = " + zahl(v);
        // The derivatives that are drawn, rounded as f(x) is.
        const Optionen& o = graph_.Opt();
        const bool gezeichnet[] = {o.plotteF1 != 0, o.plotteF2 != 0};
        const char* namen[] = {" ; f\xB4(x) = ", " ; f\xB4\xB4(x) = "};
        for (int i = 1; i <= 2; ++i)
            if (gezeichnet[i - 1])
                text += namen[i - 1] +
                        zahl(RundeAufSchritt(graph_.Wert(i, x, a), graph_.XProPixel()));
        if (graph_.Gewaehlt(KurveG))
            text += " ; g(x) = " +
                    zahl(RundeAufSchritt(graph_.Wert(KurveG, x, a), graph_.XProPixel()));
        break;
    }
    case Werkzeug::Tangente: {
        const Tangentenwerte t = TangenteBei(graph_, x, v, graph_.Wert(1, x, a));
        // Removes the old line while the fields still hold its values; they are replaced only
        // afterwards.
        ZeichneTangente(tangenteM_, tangenteB_);
        text = Tangententext(x, t);
        if (!t.Definiert()) {
            TangenteUnsichtbar();
        } else {
            tangenteM_ = t.m;
            tangenteB_ = t.b;
            ZeichneTangente(t.m, t.b);
        }
        break;
    }
    case Werkzeug::Flaeche:
        // One press, one area.
        LinksLosgelassen(e);
        if (graph_.Gewaehlt(KurveG))
            graph_.FlaecheZwischen(x, x);
        else
            graph_.Flaeche(x, x);
        break;
    }
    return true;
}

// A steep line is computed at the upper and lower edges, a flat one at the left and right, so m
// divides only when it is above 1 in size. With m = 2, b = 1 and yoben = 5 the line meets the
// upper edge at x = 2. The inverting mode stays set on dc.
void ZeichneTangente(Zeichenflaeche& dc, const Werkzeugsicht& graph, double m, double b) {
    const Koordinaten& k = graph.Koord();
    const double xp = graph.XProPixel();
    const double py = graph.PixelProY();
    dc.SetROP2(Rasterop::NichtXor);
    if (std::fabs(m) > 1) {
        dc.MoveTo(RundePixelBeidseitig(((k.yoben - b) / m - k.xlinks) / xp), 0);
        dc.LineTo(RundePixelBeidseitig(((k.yunten - b) / m - k.xlinks) / xp), graph.Hoehe());
    } else {
        dc.MoveTo(0, RundePixelBeidseitig((k.yoben - m * k.xlinks - b) * py));
        dc.LineTo(graph.Breite(), RundePixelBeidseitig((k.yoben - m * k.xrechts - b) * py));
    }
}

bool Tangentenwerte::Definiert() const {
    return v != undefiniert && m != undefiniert;
}

// The intercept comes from the rounded slope, so the equation shown fits the point (x, v) up to
// the last rounding: v = 4, x = 2 and m = 4 give b = -4.
Tangentenwerte TangenteBei(const Werkzeugsicht& graph, double x, double v, double steigung) {
    const double schritt = 1 / graph.PixelProY();
    const double m = RundeAufSchritt(steigung, schritt);
    return {v, m, RundeAufSchritt(v - m * x, schritt)};
}

std::string Tangententext(double x, const Tangentenwerte& t) {
    std::string text = "Tangente ( x = " + ZahlText(x) + " ) : y = ";
    if (!t.Definiert()) return text + "n.def.";
    // A negative intercept is written as a minus and its absolute value, not as "+ -4".
    return text + ZahlText(t.m) + " * x " +
           (t.b < 0 ? " - " + ZahlText(std::fabs(t.b)) : " + " + ZahlText(t.b));
}

void Mauswerkzeuge::ZeichneTangente(double m, double b) {
    // The qualified name is needed, since the member of the same name hides the free function
    // here.
    kurvilo::ZeichneTangente(*umgebung_.Fensterflaeche(), graph_, m, b);
}

void Mauswerkzeuge::RechtsLosgelassen(const Mausereignis& e) {
    if (modus_ != Mausmodus::Zoom) return;
    umgebung_.ZeigerFreigeben();
    modus_ = Mausmodus::Ruhe;
    const Rechteck16 z = zoomrechteck_;
    umgebung_.Fensterflaeche()->DrawFocusRect(z.links, z.oben, z.rechts, z.unten);
    // A rectangle of 10 pixels or less in either direction counts as no zoom.
    if (z.rechts - z.links <= 10 || z.unten - z.oben <= 10) return;

    const Koordinaten& k = graph_.Koord();
    const double xProPixel = graph_.XProPixel();
    const double pixelProY = graph_.PixelProY();
    const double ySchritt = 1 / pixelProY;
    // Ctrl counts as it is at the release, whatever it was during the drag.
    auto fange = [&](double v, double skal) { return e.strg ? Fange(v, skal) : v; };
    Koordinaten n = k;
    n.xrechts = RundeAufSchritt(fange(z.rechts * xProPixel + k.xlinks, k.xskal), xProPixel);
    n.yunten = RundeAufSchritt(fange(k.yoben - z.unten / pixelProY, k.yskal), ySchritt);
    n.xlinks = RundeAufSchritt(fange(z.links * xProPixel + k.xlinks, k.xskal), xProPixel);
    n.yoben = RundeAufSchritt(fange(k.yoben - z.oben / pixelProY, k.yskal), ySchritt);
    n.xskal = Skalenabstand(n.xlinks - n.xrechts, k.xlinks - k.xrechts, k.xskal, xProPixel);
    n.yskal = Skalenabstand(n.yoben - n.yunten, k.yoben - k.yunten, k.yskal, ySchritt);

    // Each span must also reach a hundred-thousandth of its larger edge value: 1000 to 1000.005
    // fails, as 0.005 is below 0.01. Edges snapped onto the same value fail as well.
    const double bx = std::fabs(n.xlinks - n.xrechts);
    const double by = std::fabs(n.yoben - n.yunten);
    // A tick distance rounded to 0 would divide by zero in the next paint.
    const bool ok = bx > 0.000001 && by > 0.000001 &&
                    bx >= Max(std::fabs(n.xlinks), std::fabs(n.xrechts)) * 0.00001 &&
                    by >= Max(std::fabs(n.yoben), std::fabs(n.yunten)) * 0.00001 && n.xskal > 0 &&
                    n.yskal > 0;
    if (!ok) {
        // The literal is split because a hex escape takes in all hex digits after it, and the e of
        // "erhalb" is one.
        status_.ZeigeFehler("Zoomrechteck au\xDF"
                            "erhalb Koordinatenbereich");
        return;
    }
    // The coordinate dialog's checks come on top, with their own message.
    graph_.NeuesFenster(n);
}

} // namespace kurvilo
