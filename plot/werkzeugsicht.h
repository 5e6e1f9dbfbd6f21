// What the mouse tools and the keyboard tracing see of the graph window: its
// window onto the world, the curves' values and the two things a tool does to
// it. The graph window implements it and owns the tools; they know it only
// through this, so that neither side includes the other.
#pragma once

#include "model/zustand.h"

#include <vector>

namespace kurvilo {

struct Kurvenplatz {
    int glied; // the member of the family
    int i;     // 0 f, 1 f´, 2 f´´, 3 g
};

class Werkzeugsicht {
public:
    // The client in pixels and the world it shows.
    virtual int Breite() const = 0;
    virtual int Hoehe() const = 0;
    virtual double XProPixel() const = 0;
    virtual double PixelProY() const = 0;
    virtual const Koordinaten& Koord() const = 0;
    virtual const Optionen& Opt() const = 0;
    virtual const Funktionsdaten& Funktion() const = 0;
    virtual double A() const = 0; // the family member the tools use

    // Curve i (0 f, 1 f´, 2 f´´, 3 g) at x for the member a.
    virtual double Wert(int i, double x, double a) const = 0;
    virtual bool Gewaehlt(int i) const = 0;
    virtual bool MitA(int i) const = 0;
    virtual int Gliederzahl() const = 0;
    virtual int AktuellesGlied() const = 0;
    virtual std::vector<Kurvenplatz> GezeichneteKurven() const = 0;

    // The area tool's click, and the zoom rectangle's new window.
    virtual void Flaeche(double A, double B, bool mitIntegral = false) = 0;
    virtual void FlaecheZwischen(double A, double B) = 0;
    virtual bool NeuesFenster(const Koordinaten& k) = 0;

protected:
    ~Werkzeugsicht() = default;
};

} // namespace kurvilo
