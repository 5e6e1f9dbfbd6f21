// The graph view's computation and drawing: coordinate system, curve tracing,
// the area, the mouse tools and zoom. Plain code on a Zeichenflaeche and the
// term engine; Graphansicht connects it to a Qt widget.
#pragma once

#include "analyse/asymptoten.h"
#include "model/zustand.h"
#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "plot/ausschnitt.h"
#include "plot/flaeche.h"
#include "plot/graphumgebung.h"
#include "plot/maus.h"
#include "plot/runden.h"
#include "plot/tastatur.h"
#include "plot/vorausrechnung.h"
#include "plot/werkzeugsicht.h"
#include "term/knoten.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kurvilo {

// Computed apart from the window (plot/ortskurven.h), which only draws them.
struct Ortskurvenbild;

class Termprogramm;

struct Legendeneintrag;

// A picture with s device pixels per client pixel (a screen's device pixel
// ratio): the coordinate system, texts and legend are drawn in client pixels,
// the curves in device pixels, so that they are as smooth as the screen allows.
class Feinbild {
public:
    virtual ~Feinbild() = default;
    virtual double Massstab() const = 0;
    virtual Zeichenflaeche& Logisch() = 0; // client pixels
    virtual Zeichenflaeche& Geraet() = 0;  // device pixels; wide pens stay sharp
};

class Graphfenster final : public Werkzeugsicht {
public:
    // Init: the records are copies; the trees inside are shared with the state.
    Graphfenster(const Funktionsdaten& F, const Koordinaten& K, const Optionen& O, Statusausgabe& S,
                 Abbruchabfrage& abbruch, Graphumgebung& umgebung);
    ~Graphfenster();
    Graphfenster(const Graphfenster&) = delete;
    Graphfenster& operator=(const Graphfenster&) = delete;

    void GroesseGeaendert(int breite, int hoehe);
    // Paints the coordinate system over the whole client and the curves in the
    // columns links..rechts of the paint rectangle.
    void Zeichnen(Zeichenflaeche& dc, const Rechteck16& rechteck);
    // The same paint on a finer picture: the curves are traced on its device
    // pixels, every line one client pixel wide. A scale of 1 is Zeichnen.
    void Zeichnen(Feinbild& bild, const Rechteck16& rechteck);
    // The device pixel ratio the window is painted with (1 as constructed);
    // sizes the compiled terms' store of columns.
    void SetzeFeinheit(double s);

    void ZeichneKoordinatensystem(Zeichenflaeche& dc);
    void ZeichneAchsen(Zeichenflaeche& dc);
    void ZeichneSkalen(Zeichenflaeche& dc);
    void ZeichneRaster(Zeichenflaeche& dc);

    void ZeichneKurven(Zeichenflaeche& dc, int links, int rechts);
    // The asymptotes of f for the tools' a, as the complete discussion finds
    // them in this window, dashed across it.
    void ZeichneAsymptoten(Zeichenflaeche& dc);
    void ZeichneGeraden(Zeichenflaeche& dc);
    const Asymptoten& AsymptotenVonF();
    // The family's Ortskurven as computed for it (none as constructed); drawn
    // dashed with "Ortskurven zeigen" from what is set, never computed here.
    void SetzeOrtskurven(std::shared_ptr<const Ortskurvenbild> bild);
    const Ortskurvenbild* Ortskurven() const { return ortskurven_.get(); }
    void ZeichneOrtskurven(Zeichenflaeche& dc);
    // True when the trace was cancelled with Escape.
    bool ZeichneKurve(Zeichenflaeche& dc, int i, const std::vector<int>& stellen, double a);

    // The area of f for the tools' a, shown in the status line (with the
    // signed integral when mitIntegral) and shaded on the window until the next
    // paint: A = B takes the zeros around A as bounds.
    void Flaeche(double A, double B, bool mitIntegral = false) override;
    // The area between f and g for the tools' a, shown and shaded as the area
    // of f: A = B takes the intersections around A as bounds, A < B splits
    // the integral of |f - g| at the intersections between them.
    void FlaecheZwischen(double A, double B) override;
    // Grey hatching between the curve of f and the x axis (or, with bisG, the
    // curve of g) from untere to obere.
    void SchattiereFlaeche(Zeichenflaeche& dc, double untere, double obere, bool bisG = false);
    // f and f´ for the tools' a, and the grid of this window, for the free
    // area functions.
    Kurvenwert Kurve(int i) const;
    Flaechenraster Raster() const;

    // Colours, legend and asymptotes; all off as constructed.
    void SetzeDarstellung(const Darstellung& d) { darstellung_ = d; }
    const Darstellung& Ansicht() const { return darstellung_; }
    // What the legend names: every drawn curve with its pen, or for a large
    // family the chosen member and the range of the others; then the Ortskurven shown.
    std::vector<Legendeneintrag> Legende() const;
    // The legend's rows of the Ortskurven shown: one per kind with lines.
    std::vector<Legendeneintrag> OrtskurvenLegende() const;
    // The curves traced, in their order: for each member f, f´, f´´ as the
    // options choose them, then g; a curve whose term lacks a once, with the
    // last member.
    std::vector<Kurvenplatz> GezeichneteKurven() const override;
    // Curve i (0 f, 1 f´, 2 f´´, 3 g) is chosen, depends on a, is dashed.
    bool Gewaehlt(int i) const override;
    bool MitA(int i) const override;
    bool Strichelt(int i) const;
    // The members of the family that are traced (one for a term without a),
    // and the one nearest to the a of the tools.
    int Gliederzahl() const override;
    int AktuellesGlied() const override;

    // Navigation. Each new window passes the coordinate dialog's checks, whose
    // message goes to the status line, and is then drawn; false when nothing
    // changed. Ignored while a mouse tool or the zoom rectangle is active,
    // except for the zoom rectangle's own window.
    bool NeuesFenster(const Koordinaten& k) override;
    bool Zoome(double px, double py, double fx, double fy);
    bool Verschiebe(int dx, int dy);
    bool ZoomZurueck();
    bool ZoomVor();
    bool UrspruenglicherAusschnitt();
    const Zoomverlauf& Verlauf() const { return verlauf_; }

    // A tool chosen, or a mouse button pressed, ends the keyboard's tracing.
    void SetzeWerkzeug(Werkzeug w) {
        verfolgung_.Ende();
        maus_.SetzeWerkzeug(w);
    }
    void SetzeA(double a) { a_ = a; }
    void LinksGedrueckt(const Mausereignis& e) {
        verfolgung_.Ende();
        maus_.LinksGedrueckt(e);
    }
    void LinksLosgelassen(const Mausereignis& e) { maus_.LinksLosgelassen(e); }
    void RechtsGedrueckt(const Mausereignis& e) {
        verfolgung_.Ende();
        maus_.RechtsGedrueckt(e);
    }
    void RechtsLosgelassen(const Mausereignis& e) { maus_.RechtsLosgelassen(e); }
    void MausBewegt(const Mausereignis& e) { maus_.MausBewegt(e); }

    // The value of curve i (0 f, 1 f´, 2 f´´, 3 g) at x; undefiniert for a missing tree.
    double Wert(int i, double x, double a) const override;
    // Counts the evaluations of the tracing, for the benchmark.
    long Auswertungen() const { return auswertungen_; }

    // What the window shows, read-only.
    int Breite() const override { return breite_; }
    int Hoehe() const override { return hoehe_; }
    double XProPixel() const override { return xProPixel_; }
    double PixelProY() const override { return pixelProY_; }
    const Koordinaten& Koord() const override { return koord_; }
    const Optionen& Opt() const override { return opt_; }
    const Funktionsdaten& Funktion() const override { return funktion_; }
    double A() const override { return a_; } // the family member the tools use
    const Mauswerkzeuge& Maus() const { return maus_; }

    // Keyboard tracing along the drawn curves; false when the tool does not trace.
    bool Verfolge(Verfolgungstaste t, bool umschalt) { return verfolgung_.Taste(t, umschalt); }
    const Tastenverfolgung& Verfolgung() const { return verfolgung_; }
    // The window's picture is drawn afresh (without what is drawn outside a
    // paint), and then complete: the tracing's marker comes back.
    void BildVerworfen() {
        verfolgung_.BildVerworfen();
        schattiert_ = false;
    }
    void BildFertig() { verfolgung_.BildFertig(); }

private:
    void Faktoren();
    // The result of an area in the status line, shaded when it was computed.
    void ZeigeFlaeche(bool berechnet, double untere, double obere, bool bisG,
                      const std::string& text);
    Zeilenraster Zeilen() const;
    std::vector<int> Abtaststellen(int links, int rechts) const;
    bool Zeige(bool neu);
    bool InRuhe() const { return maus_.Modus() == Mausmodus::Ruhe && breite_ > 0 && hoehe_ > 0; }

    int breite_ = 0;
    int hoehe_ = 0;
    double xProPixel_ = 0;
    double pixelProY_ = 0;
    double a_ = 0;
    std::array<const Knoten*, Kurvenplaetze> terme_{};
    Funktionsdaten funktion_;
    Koordinaten koord_;
    Optionen opt_;
    Statusausgabe& status_;
    Abbruchabfrage& abbruch_;
    Graphumgebung& umgebung_;
    Darstellung darstellung_;
    Mauswerkzeuge maus_;
    Tastenverfolgung verfolgung_;
    // The asymptotes last found, for the window and a they were found for.
    struct Asymptotenspeicher {
        bool gueltig = false;
        Koordinaten k;
        double a = 0;
        Asymptoten as;
    } asymptoten_;
    std::shared_ptr<const Ortskurvenbild> ortskurven_;
    Zoomverlauf verlauf_;
    bool schattiert_ = false; // an area is shaded on the window's picture
    double feinheit_ = 1;
    int stiftbreite_ = 1; // pens of the curves, in device pixels while tracing finely
    std::array<std::unique_ptr<Termprogramm>, Kurvenplaetze> programme_;
    mutable long auswertungen_ = 0;
};

} // namespace kurvilo
