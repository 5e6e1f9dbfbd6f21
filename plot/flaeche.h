// The area between a curve and the x axis: the integral of |f| by Romberg's
// method, and the zeros around a point that bound it. Free functions over an
// evaluation of the curve, so that the graph view, a batch call or a test can
// pass any form of the term.
#pragma once

#include "term/auswerten.h"

#include <functional>
#include <string>

namespace kurvilo {

// A curve's value at x (for one value of a); undefiniert where it has none.
using Kurvenwert = std::function<double(double x)>;

// Inhalt is the area, the integral of |f|; Integral the signed integral of f
// between the same bounds.
struct Flaechenergebnis {
    double untere = 0, obere = 0, Inhalt = 0;
    double Integral = undefiniert;
};

// What the zero search steps on: the window's x range and the graph's pixels.
struct Flaechenraster {
    double xlinks = -10, xrechts = 10;
    double xProPixel = 0.05;       // world x per column
    double PixelProY = 15;         // rows per world y
    double Zeichengenauigkeit = 6; // columns per step
};

// The integral of |f| from A to B in ten Romberg rows; undefiniert where f is
// undefined at a sample, the result is 0 or the last two rows differ by more
// than 0.1 percent.
double Romberg(const Kurvenwert& f, double A, double B);

// The integral of f itself from A to B in the same ten rows, the last two
// agreeing to 0.1 percent of flaeche, the area between the same bounds;
// undefiniert where f is undefined at a sample or flaeche is none.
double SigniertesIntegral(const Kurvenwert& f, double A, double B, double flaeche);

// The zero of f next to X in one direction: steps of Zeichengenauigkeit
// columns to the first change of sign, then Newton steps with f´ kept inside
// the bracket, and halving of the bracket where a step leaves it, f´ is flat
// or ten steps do not settle. The window's edge when no sign changes before
// it; undefiniert when the bracket holds no zero (a pole or a jump).
double Nullstelle(const Kurvenwert& f, const Kurvenwert& f1, const Flaechenraster& r, double X,
                  bool nachRechts);

// The zeros around X and the area between them.
Flaechenergebnis NullstellenFlaeche(const Kurvenwert& f, const Kurvenwert& f1,
                                    const Flaechenraster& r, double X);

// What the area tool (A = B, the zeros around A as bounds) or the integral
// command (A < B) computes.
Flaechenergebnis BerechneFlaeche(const Kurvenwert& f, const Kurvenwert& f1, const Flaechenraster& r,
                                 double A, double B);

// "Fläche [ u ; o ] :  A" rounded to a tenth of a column, or the note that it
// could not be computed; with mitIntegral followed by "   Integral:  I"; at
// most 80 characters, code page 1252.
std::string Flaechentext(const Flaechenergebnis& e, double xProPixel, bool mitIntegral = false);

} // namespace kurvilo
