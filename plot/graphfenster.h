// The graph view's computation and drawing: coordinate system, curve tracing,
// area between zeros, mouse tools and zoom. Plain code on a Zeichenflaeche and
// the term engine; Graphansicht connects it to a Qt widget.
#pragma once

#include "platform/aufzeichnung.h"
#include "plot/ausschnitt.h"
#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "term/knoten.h"
#include "model/zustand.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kurvilo {

class Termprogramm;
struct Legendeneintrag;

inline constexpr int WerkzeugWerte = 107;
inline constexpr int WerkzeugTangente = 108;
inline constexpr int WerkzeugFlaeche = 109;

struct Punkt16 {
    int x = 0, y = 0;
};

struct Rechteck16 {
    int links = 0, oben = 0, rechts = 0, unten = 0;
};

struct Mausereignis {
    int x = 0, y = 0; // client pixels
    bool strg = false;
};

// What the computation needs of the window it lives in. The mouse tools draw
// outside a paint, confine and move the pointer, and the zoom and the area ask
// for paints.
class Graphumgebung {
public:
    virtual ~Graphumgebung() = default;
    // A fresh surface on the window for drawing outside a paint (defaults as
    // after GetDC); releasing it shows what was drawn.
    virtual std::unique_ptr<Zeichenflaeche> Fensterflaeche() = 0;
    virtual void ZeigerFangen() = 0; // confine the pointer to the client area
    virtual void ZeigerFreigeben() = 0;
    virtual void ZeigerSetzen(int x, int y) = 0; // client pixels
    virtual void AllesNeuZeichnen() = 0;         // invalidate the whole client area
    virtual void AusstehendesZeichnen() = 0;     // run a pending paint now
};

// For a window without a screen (batch pictures, tests of the tracing).
class KeineUmgebung : public Graphumgebung {
public:
    std::unique_ptr<Zeichenflaeche> Fensterflaeche() override;
    void ZeigerFangen() override {}
    void ZeigerFreigeben() override {}
    void ZeigerSetzen(int, int) override {}
    void AllesNeuZeichnen() override {}
    void AusstehendesZeichnen() override {}
};

struct Flaechenergebnis {
    double untere = 0, obere = 0, Inhalt = 0;
};

// Pixel positions: |v| >= 32767 gives 32767, else v rounded half away from zero.
int RundePixel(double v);
// The same, but keeping the sign: used for the tangent's end points.
int RundePixelBeidseitig(double v);

class Graphfenster {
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

    // The graph as a recorded picture of the whole client: the same paint, with
    // the client size as extent. Escape ends it early with the curves so far.
    Aufzeichnung Bild(const Schrift& schrift = Schrift::System());

    void ZeichneKoordinatensystem(Zeichenflaeche& dc);
    void ZeichneAchsen(Zeichenflaeche& dc);
    void ZeichneSkalen(Zeichenflaeche& dc);
    void ZeichneRaster(Zeichenflaeche& dc);

    void ZeichneKurven(Zeichenflaeche& dc, int links, int rechts);
    // True when the trace was cancelled with Escape.
    bool ZeichneKurve(Zeichenflaeche& dc, int i, int links, int rechts, double a);
    double Pixelzeile(int i, double px, double a) const;
    bool ImBild(double y) const { return y > -1 && y <= Hoehe; }

    // Area: A = B takes the zeros around A as bounds.
    void Flaeche(double A, double B);
    double Romberg(double A, double B) const;
    double Nullstelle(double X, bool nachRechts) const;
    Flaechenergebnis NullstellenFlaeche(double X) const;

    // Colours, legend and asymptotes; all off as constructed.
    void SetzeDarstellung(const Darstellung& d) { darstellung_ = d; }
    const Darstellung& Ansicht() const { return darstellung_; }
    // What the legend names: every drawn curve with its pen, or for a large
    // family the chosen member and the range of the others.
    std::vector<Legendeneintrag> Legende() const;
    // The members of the family that are traced (one for a term without a),
    // and the one nearest to the a of the tools.
    int Gliederzahl() const;
    int AktuellesGlied() const;

    // Navigation. Each new window passes the coordinate dialog's checks, whose
    // message goes to the status line, and is then drawn; false when nothing
    // changed. Ignored while a mouse tool or the zoom rectangle is active.
    bool Zoome(double px, double py, double fx, double fy);
    bool Verschiebe(int dx, int dy);
    bool ZoomZurueck();
    bool ZoomVor();
    bool UrspruenglicherAusschnitt();
    const Zoomverlauf& Verlauf() const { return verlauf_; }

    void SetzeWerkzeug(int id) { Werkzeug = id; }
    void SetzeA(double a) { aWerkzeug = a; }
    void LinksGedrueckt(const Mausereignis& e);
    void LinksLosgelassen(const Mausereignis& e);
    void RechtsGedrueckt(const Mausereignis& e);
    void RechtsLosgelassen(const Mausereignis& e);
    void MausBewegt(const Mausereignis& e);

    // The value of curve i (0 f, 1 f´, 2 f´´) at x; undefiniert for a missing tree.
    // spalte names the half pixel column x belongs to, for the compiled term's store.
    double Wert(int i, double x, double a, int spalte = -2147483647 - 1) const;
    // Counts the evaluations of the tracing, for the benchmark.
    long Auswertungen() const { return auswertungen; }

    // The record of the plot window.
    int Breite = 0;
    int Hoehe = 0;
    int Mausmodus = 0;
    int LetztesX = -1;
    int Werkzeug = WerkzeugWerte;
    double xProPixel = 0;
    double PixelProY = 0;
    double aWerkzeug = 0;
    Punkt16 Zoomstart;
    Rechteck16 Zoomrechteck;
    std::array<const Knoten*, 3> Terme{};
    Funktionsdaten Funktion;
    Koordinaten Koord;
    Optionen Opt;
    double TangenteM = 0;
    double TangenteB = 0;
    Statusausgabe& Statusfeld;

private:
    double Teilstueck(Zeichenflaeche& dc, int i, int& x, int xAlt, double yAlt, double a,
                      bool& abwaerts);
    int Randpunkt(int i, double xInnen, double xAussen, double a, double& y) const;
    bool Polsuche(Zeichenflaeche& dc, int i, double x1, double y1, double x2, double y2, double a,
                  bool abwaerts);
    void ZeichneTangente(double m, double b);
    void MausFangen();
    void Faktoren();
    bool Zeige(bool neu);

    Abbruchabfrage& abbruch;
    Graphumgebung& umgebung;
    Darstellung darstellung_;
    Zoomverlauf verlauf_;
    std::array<std::unique_ptr<Termprogramm>, 3> programme;
    mutable long auswertungen = 0;
};

} // namespace kurvilo
