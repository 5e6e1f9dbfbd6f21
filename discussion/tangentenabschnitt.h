// The discussion view's section of the tangent and the normal, below the
// exact one: the tangent dialog's last choice worked out for the view's a and,
// for a family, as terms in a. Plain text lines on the report's grid.
#pragma once

#include "exakt/lader.h"
#include "model/zustand.h"
#include "platform/zeichenflaeche.h"

#include <stop_token>
#include <string>
#include <vector>

namespace kurvilo {

struct Textabschnitt {
    std::string kopf;                // UTF-8
    std::vector<std::string> zeilen; // UTF-8
};

// "Tangente und Normale bei x0=1", "Wendetangente bei x0=0"; a family adds "; a = -2".
std::string Tangentenkopf(const Tangentenwahl& w, bool mitA, double a);

// The section for d.f at a: the dialog's lines, then for a family "Als Term
// in a:" and its lines. r may be nullptr (decimals only); the engine works
// under its budget, stop cancels it.
Textabschnitt Tangentenabschnitt(const Tangentenwahl& w, const Funktionsdaten& d, double a,
                                 exakt::Rechner* r, std::stop_token stop = {});

// Height in text lines: nothing for an empty section, else the empty line,
// the heading, an empty line and the lines.
int Abschnittshoehe(const Textabschnitt& t);
// Its widest line in pixels, as mess measures (code page 1252, "~" for "≈").
int Abschnittsbreite(const Textabschnitt& t, Zeichenflaeche& mess);
// Draws it with its first line on grid line zeile and its left edge at x.
void ZeichneAbschnitt(Zeichenflaeche& flaeche, const Textabschnitt& t, int zeilenhoehe, int x,
                      int zeile);
// The section for copies and exports, UTF-8: an empty line, the heading, an
// empty line and the lines; nothing when empty.
std::string AbschnittAlsText(const Textabschnitt& t);

} // namespace kurvilo
