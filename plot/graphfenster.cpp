// Lifecycle of the graph view: construction from the state's records, size,
// window, paint, and the area in the status line.
#include "plot/graphfenster.h"
#include "analyse/suche.h"
#include "model/pruefung.h"
#include "plot/kurvenstil.h"
#include "plot/zwischenflaeche.h"
#include "term/termprogramm.h"
#include "term/auswerten.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

std::unique_ptr<Zeichenflaeche> KeineUmgebung::Fensterflaeche() {
    return std::make_unique<LeereFlaeche>();
}

Graphfenster::Graphfenster(const Funktionsdaten& F, const Koordinaten& K, const Optionen& O,
                           Statusausgabe& S, Abbruchabfrage& abbruch, Graphumgebung& umgebung)
    : a_(F.avon),
      terme_{F.f.get(), F.f1.get(), F.f2.get(), FunktionG(F) ? FunktionG(F)->baum.get() : nullptr},
      funktion_(F), koord_(K), opt_(O),
      status_(S), abbruch_(abbruch), umgebung_(umgebung), maus_(*this, umgebung, S),
      verfolgung_(*this, maus_, umgebung, S),
      verlauf_(K, [this](const Koordinaten& k) {
          const Fehlermeldung meldung = PruefeKoordinaten(k);
          if (meldung) status_.ZeigeFehler(*meldung);
          return !meldung;
      }) {
    for (std::size_t i = 0; i < Kurvenplaetze; ++i)
        if (terme_[i]) programme_[i] = std::make_unique<Termprogramm>(*terme_[i]);
}

Graphfenster::~Graphfenster() = default;

double Graphfenster::Wert(int i, double x, double a) const {
    ++auswertungen_;
    const Termprogramm* p = programme_[i].get();
    return p ? p->Auswerten(x, a) : undefiniert;
}

// The two factors run in opposite directions: x is units per pixel, y is pixels per unit. With 400
// by 300 pixels, x from -5 to 5 and y from -3 to 3, they are 0.025 and 50. They go stale with
// every change of koord_, the size or feinheit_.
void Graphfenster::Faktoren() {
    xProPixel_ = (koord_.xrechts - koord_.xlinks) / breite_;
    pixelProY_ = hoehe_ / (koord_.yoben - koord_.yunten);
    // Samples lie between one step left of column 0 and column breite_; the
    // store counts half columns.
    const int spalten = static_cast<int>(std::lround(breite_ * feinheit_));
    // At 400 columns and a feinheit_ of 1.5, spalten is 600 and the range passed is -64 to 1201.
    // The negative part leaves room for 32 columns left of the window.
    for (auto& p : programme_)
        if (p) p->Spalten(-64, 2 * spalten + 1);
}

void Graphfenster::SetzeFeinheit(double s) {
    feinheit_ = s > 1 ? s : 1;
    // Before the first size there is no width to divide by; GroesseGeaendert computes the factors
    // later.
    if (breite_ > 0) Faktoren();
}

void Graphfenster::GroesseGeaendert(int breite, int hoehe) {
    breite_ = breite;
    hoehe_ = hoehe;
    Faktoren();
}

bool Graphfenster::Zeige(bool neu) {
    if (!neu) return false;
    koord_ = verlauf_.Aktuell();
    // This must only invalidate: koord_ is already new here, while the factors are old until
    // Faktoren has run.
    umgebung_.AllesNeuZeichnen();
    Faktoren();
    return true;
}

bool Graphfenster::NeuesFenster(const Koordinaten& k) {
    return Zeige(verlauf_.Neu(k));
}

bool Graphfenster::Zoome(double px, double py, double fx, double fy) {
    // The ticks keep the number the coordinate dialog's window has.
    return InRuhe() && Zeige(verlauf_.Neu(
                           Gezoomt(koord_, breite_, hoehe_, px, py, fx, fy, &verlauf_.Ursprung())));
}

bool Graphfenster::Verschiebe(int dx, int dy) {
    return InRuhe() && Zeige(verlauf_.Neu(Verschoben(koord_, breite_, hoehe_, dx, dy)));
}

bool Graphfenster::ZoomZurueck() {
    return maus_.Modus() == Mausmodus::Ruhe && Zeige(verlauf_.Zurueck());
}

bool Graphfenster::ZoomVor() {
    return maus_.Modus() == Mausmodus::Ruhe && Zeige(verlauf_.Vor());
}

bool Graphfenster::UrspruenglicherAusschnitt() {
    return maus_.Modus() == Mausmodus::Ruhe && Zeige(verlauf_.Neu(verlauf_.Ursprung()));
}

void Graphfenster::Zeichnen(Zeichenflaeche& dc, const Rechteck16& rechteck) {
    status_.ZeigeStatus("Zeichne Koordinatensystem");
    ZeichneKoordinatensystem(dc);
    ZeichneKurven(dc, rechteck.links, rechteck.rechts);
    if (darstellung_.asymptoten) ZeichneAsymptoten(dc);
    if (darstellung_.ortskurven) ZeichneOrtskurven(dc);
    ZeichneGeraden(dc);
    if (darstellung_.legende) ZeichneLegende(dc, Legende(), breite_);
}

void Graphfenster::Zeichnen(Feinbild& bild, const Rechteck16& rechteck) {
    const double s = bild.Massstab();
    const int breite = static_cast<int>(std::lround(breite_ * s));
    const int hoehe = static_cast<int>(std::lround(hoehe_ * s));
    if (s <= 1 || breite <= breite_) {
        Zeichnen(bild.Logisch(), rechteck);
        return;
    }
    status_.ZeigeStatus("Zeichne Koordinatensystem");
    ZeichneKoordinatensystem(bild.Logisch());
    // The tracing reads the window's grid from these fields: for its time they
    // hold the device grid. Nothing else runs meanwhile (input waits).
    const int b = breite_, h = hoehe_;
    const double x = xProPixel_, y = pixelProY_;
    breite_ = breite;
    hoehe_ = hoehe;
    xProPixel_ = (koord_.xrechts - koord_.xlinks) / breite_;
    pixelProY_ = hoehe_ / (koord_.yoben - koord_.yunten);
    stiftbreite_ = std::max(1, static_cast<int>(std::lround(s)));
    ZeichneKurven(bild.Geraet(), static_cast<int>(std::floor(rechteck.links * s)),
                  static_cast<int>(std::ceil(rechteck.rechts * s)));
    stiftbreite_ = 1;
    breite_ = b;
    hoehe_ = h;
    xProPixel_ = x;
    pixelProY_ = y;
    if (darstellung_.asymptoten) ZeichneAsymptoten(bild.Logisch());
    if (darstellung_.ortskurven) ZeichneOrtskurven(bild.Logisch());
    ZeichneGeraden(bild.Logisch());
    if (darstellung_.legende) ZeichneLegende(bild.Logisch(), Legende(), breite_);
}

// a_ is read at each call, so a later SetzeA changes the result; the function must not outlive
// this object.
Kurvenwert Graphfenster::Kurve(int i) const {
    return [this, i](double x) { return Wert(i, x, a_); };
}

Flaechenraster Graphfenster::Raster() const {
    return {koord_.xlinks, koord_.xrechts, xProPixel_, pixelProY_, opt_.Zeichengenauigkeit};
}

void Graphfenster::Flaeche(double A, double B, bool mitIntegral) {
    status_.ZeigeStatus("Berechne Fl\xE4"
                        "che");
    const Flaechenergebnis e = BerechneFlaeche(Kurve(0), Kurve(1), Raster(), A, B);
    ZeigeFlaeche(e.Inhalt != undefiniert, e.untere, e.obere, false,
                 Flaechentext(e, xProPixel_, mitIntegral));
}

void Graphfenster::ZeigeFlaeche(bool berechnet, double untere, double obere, bool bisG,
                                const std::string& text) {
    // A paint still pending (where a dialog covered the plot) must not put its
    // final status text over the result, nor paint over the shading; the
    // shading of an earlier area goes, so that only this one is shown.
    if (schattiert_) umgebung_.AllesNeuZeichnen();
    umgebung_.AusstehendesZeichnen();
    if (berechnet) {
        SchattiereFlaeche(*umgebung_.Fensterflaeche(), untere, obere, bisG);
        schattiert_ = true;
    }
    status_.ZeigeStatus(text);
}

void Graphfenster::FlaecheZwischen(double A, double B) {
    status_.ZeigeStatus("Berechne Fl\xE4"
                        "che");
    Zwischenflaeche e;
    if (terme_[0] && terme_[KurveG])
        e = BerechneZwischenflaeche(*terme_[0], *terme_[KurveG], koord_,
                                    Suchgenauigkeit(opt_.Zeichengenauigkeit), a_, A, B, status_,
                                    abbruch_);
    ZeigeFlaeche(e.Inhalt != undefiniert, e.untere, e.obere, true,
                 Zwischenflaechentext(e, xProPixel_));
}

void Graphfenster::SchattiereFlaeche(Zeichenflaeche& dc, double untere, double obere, bool bisG) {
    // Every other column between the bounds, from the x axis towards the
    // curve, in grey: the curve, the axis and the grid stay visible, and the
    // next paint, which draws everything afresh, removes it.
    const auto zeile = [this](double y) {
        return std::clamp((koord_.yoben - y) * pixelProY_, -1.0, hoehe_ + 1.0);
    };
    const double achse = zeile(0);
    const auto spalte = [this](double x) { return (x - koord_.xlinks) / xProPixel_; };
    const int von = std::max(0, static_cast<int>(std::ceil(std::min(spalte(untere), spalte(obere)))));
    const int bis =
        std::min(breite_, static_cast<int>(std::floor(std::max(spalte(untere), spalte(obere)))));
    const Stift alt = dc.SelectPen(Stift{1, Hellgrau, false});
    dc.SetROP2(Rasterop::Kopieren);
    for (int c = von + (von & 1); c <= bis; c += 2) {
        const double y = Wert(0, koord_.xlinks + c * xProPixel_, a_);
        if (y == undefiniert) continue;
        const double y0 = bisG ? Wert(KurveG, koord_.xlinks + c * xProPixel_, a_) : 0;
        if (y0 == undefiniert) continue;
        const int r = static_cast<int>(std::lround(zeile(y)));
        const int r0 = static_cast<int>(std::lround(bisG ? zeile(y0) : achse));
        // The axis row and the curve's own pixel are left out.
        if (std::abs(r - r0) < 2) continue;
        const int schritt = r > r0 ? 1 : -1;
        dc.MoveTo(c, r0 + schritt);
        dc.LineTo(c, r);
    }
    dc.SelectPen(alt);
}

} // namespace kurvilo
