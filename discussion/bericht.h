// The discussion report: 15 lines of headings and the three result lines of
// the search, and how the report window draws and scrolls them.
#pragma once

#include "discussion/suche.h"
#include "platform/zeichenflaeche.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kurvilo {

inline constexpr int Berichtszeilen = 15;
// With the sections after the search: symmetry, y-intercept, gaps and poles,
// infinity, asymptotes, monotony, curvature, five lines each.
inline constexpr int VolleBerichtszeilen = 50;

struct Bericht {
    std::vector<std::optional<std::string>> zeilen =
        std::vector<std::optional<std::string>>(Berichtszeilen); // code page 1252; empty slots stay empty
    int breite = 0; // the widest result line in characters; headings do not count
    bool abgebrochen = false;
};

// Line 0: the x range in ascending order and, for a family, the current a.
std::string Berichtskopf(const Knoten* f, const Koordinaten& k, double a);

// The 15 lines of the search; vollstaendig adds the further sections in the
// same run (not after a cancelled search, which keeps only what it found).
Bericht BaueBericht(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                    Statusausgabe& status, Abbruchabfrage& abbruch, bool vollstaendig = false);

// The widest of the report's lines in pixels, as mess measures them.
int Zeilenbreite(const Bericht& b, Zeichenflaeche& mess);

// Scroll ranges of the report window in its units (ten average character widths
// across, one line down) for a window of breite x hoehe pixels and a widest line
// of zeilenbreite pixels; zero or less means nothing to scroll. Scrolled fully
// right, the end of the widest line is in view; down, the last of zeilen lines.
struct Berichtsbereich {
    int horizontal = 0;
    int vertikal = 0;
};
Berichtsbereich Scrollbereich(int zeilenbreite, int breite, int hoehe, const Textmasse& masse,
                              int zeilen = Berichtszeilen);

// Draws the lines that meet the rows oben..unten (window pixels) with the
// window scrolled by (spalte, zeile) units.
void ZeichneBericht(Zeichenflaeche& flaeche, const Bericht& b, const Textmasse& masse, int spalte,
                    int zeile, int oben, int unten);

// The report's lines (15, or 50 with the sections after the search) as text,
// code page 1252; an empty slot is an empty line.
std::string BerichtAlsText(const Bericht& b);
// The entries of the three result lines as comma-separated values with the
// columns Art, x, y (RFC 4180); an undefined y stays empty, a line cut short
// ends with a row "...".
std::string BerichtAlsCsv(const Bericht& b);

} // namespace kurvilo
