// The windows the graph view moves through: zoom around a point, pan, and the
// way back and forward. Plain arithmetic on Koordinaten and the client size;
// every window it hands out has passed the coordinate dialog's checks.
#pragma once

#include "model/zustand.h"

#include <functional>
#include <utility>
#include <vector>

namespace kurvilo {

// The coordinate dialog's checks; false (with their message shown) refuses.
using Ausschnittspruefung = std::function<bool(const Koordinaten&)>;

// Factor of one wheel notch.
inline constexpr double Zoomfaktor = 1.25;

// The tick distance for an axis whose range went from `alt` to `neu`: scaled
// with the range and rounded to the pixel step `schritt`, as the rectangle
// zoom does, but never giving more than 40 ticks or a distance of 0.
double Skalenabstand(double neu, double alt, double skal, double schritt);

// A readable tick distance, 1, 2 or 5 times a power of ten, for a range of
// width weite: the one nearest (by ratio) to weite / striche, and never one
// that gives more than 40 ticks.
double RunderSkalenabstand(double weite, double striche);

// The window scaled by fx in x and fy in y (above 1 zooms in) around the
// client point (px, py), which keeps its world position. The ticks of a scaled
// axis are readable ones, about as many as vorbild (k when none) has; an axis
// with the factor 1 stays exactly as it is.
Koordinaten Gezoomt(const Koordinaten& k, int breite, int hoehe, double px, double py, double fx,
                    double fy, const Koordinaten* vorbild = nullptr);

// The window moved dx columns to the right and dy rows down, so that what lay
// at (dx, dy) now lies at (0, 0). The ticks stay.
Koordinaten Verschoben(const Koordinaten& k, int breite, int hoehe, int dx, int dy);

// The windows of one graph view in the order they were shown: a new one
// drops those ahead of the current one, as a browser's history does.
class Zoomverlauf {
public:
    Zoomverlauf(const Koordinaten& ursprung, Ausschnittspruefung pruefe);

    const Koordinaten& Aktuell() const { return fenster_[stelle_]; }
    const Koordinaten& Ursprung() const { return ursprung_; }

    // A new window after the checks; false when they refuse it or it is the
    // current one, and nothing changes.
    bool Neu(const Koordinaten& k);
    bool Zurueck();
    bool Vor();
    bool KannZurueck() const { return stelle_ > 0; }
    bool KannVor() const { return stelle_ + 1 < fenster_.size(); }

private:
    Koordinaten ursprung_;
    Ausschnittspruefung pruefe_;
    std::vector<Koordinaten> fenster_;
    std::size_t stelle_ = 0;
};

} // namespace kurvilo
