// The exact section of the discussion view below the report: the heading and
// the six lines (seven with g), every exact value typeset as the formula views
// set terms (roots, fractions, pi, powers), a decimal behind "~". On the
// report's grid of text lines, so that it scrolls with the report.
#pragma once

#include "analyse/exaktewerte.h"
#include "analyse/schar.h"
#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace kurvilo {

// What the section shows: the values, or a line of text instead (while the
// engine works, or why there are none).
struct Exaktanzeige {
    std::optional<ExakteWerte> werte;
    Rechenweg weg; // the steps to zeros, extrema and inflection points, below the values
    std::string meldung; // code page 1252
    // For a term with a, the section "Schar in a" below the steps: its six lines (UTF-8).
    std::vector<std::string> schar;
    Scharergebnis scharpunkte; // behind those lines: a chosen entry's x as a term in a
};

// Its height in text lines, the empty line before it included.
int Exakthoehe(const Exaktanzeige& a);
// Its widest line in pixels, as mess measures.
int Exaktbreite(const Exaktanzeige& a, Zeichenflaeche& mess, int zeilenhoehe);
// Draws it with its first line on grid line zeile (negative: scrolled out above)
// and its left edge at x.
void ZeichneExakt(Zeichenflaeche& flaeche, Zeichenflaeche& mess, const Exaktanzeige& a,
                  int zeilenhoehe, int x, int zeile);
// The section as text lines (UTF-8) for copies and exports: an empty line,
// "Exakte Werte", an empty line and its lines, then the same for
// "Rechenweg" and its steps, and for "Schar in a" and its lines; or the message.
std::string ExaktAlsText(const Exaktanzeige& a);

} // namespace kurvilo
