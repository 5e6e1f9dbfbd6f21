// Printing the open view: its pages are laid out as recorded pictures placed
// on the printable area, then replayed onto the printer (or a PDF), so that a
// page is the same drawing as the screen's and tests can read it.
#pragma once

#include "discussion/bericht.h"
#include "formula/formelbild.h"
#include "platform/aufzeichnung.h"
#include "table/wertetabelle.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace kurvilo {

// A picture at (x, y) of the page (device pixels), scaled by skala and cut
// to the printable area below the row oben (a heading's place stays free).
struct Druckstueck {
    Aufzeichnung bild;
    int x = 0, y = 0;
    double skala = 1;
    int oben = 0;
};
using Druckseite = std::vector<Druckstueck>;

// The scales the graph prints at: fitted to the page, or true to scale.
struct Massstab {
    const char* text;   // code page 1252
    double mmJeEinheit; // 0: fitted to the page
};
inline constexpr std::array<Massstab, 4> Graphmassstaebe = {{
    {"An die Seite angepasst", 0},
    {"1 Einheit = 1 cm", 10},
    {"1 Einheit = 2 cm", 20},
    {"1 Einheit = 5 mm", 5},
}};

// More pages than this are refused rather than printed by mistake.
inline constexpr int MaxDruckseiten = 100;

// The graph's client size in device pixels at mmJeEinheit (dpi the device's
// resolution); nothing when a side would pass the pixel range of the tracing.
std::optional<Groesse> Massstabsgroesse(const Koordinaten& k, double mmJeEinheit, int dpi);

// The margins a page keeps at least, whatever the printer could print on.
inline constexpr double MindestrandMm = 10;
// Raises each of the page layout's margins to MindestrandMm; margins the
// printer or the user chose wider stay.
void SetzeMindestraender(QPagedPaintDevice& geraet);

// The printer's printable area in device pixels.
Groesse Druckflaeche(const QPrinter& drucker);

// The heading above the graph on each page: "f(x) = " and the term as typed
// and, for a family, its values of a: " ; a = -2 ; -0.75 ; 0.5" (cut to 120
// characters, code page 1252).
std::string Graphkopf(const Funktionsdaten& d);
// The part of a page of that size the graph gets below its heading: a line
// of the font and one free.
Groesse Graphflaeche(Groesse seite, const Schrift& schrift);

// The pages across and down a picture of that size covers at its own size;
// nothing when a side is empty or that would be more than MaxDruckseiten pages.
std::optional<Groesse> Seitenraster(Groesse bild, Groesse seite);

// The graph below its heading kopf, fitted to the page, or at its own size
// over as many pages as it covers (left to right, then down), each with the
// heading.
std::vector<Druckseite> GraphSeiten(const Aufzeichnung& graph, Groesse seite, bool anpassen,
                                    std::string_view kopf, const Schrift& schrift);

// The three formulas, each at most as wide as the page, then the report's
// lines, a line wider than the page broken at its blanks.
std::vector<Druckseite> DiskussionSeiten(const std::array<Formelbild, 3>& formeln,
                                         const Bericht& bericht, Groesse seite,
                                         const Schrift& schrift);

// The rows the table shows at that client size, as many a page as fit below
// the heading and the column heads, which every page repeats; "Seite i von n"
// at the foot.
std::vector<Druckseite> TabellenSeiten(const Wertetabelle& tabelle, Groesse client, Groesse seite,
                                       const Schrift& schrift);

// Draws the pages onto the device, one after the other. False when the device
// could not be opened for painting.
bool DruckeSeiten(QPagedPaintDevice& geraet, const std::vector<Druckseite>& seiten);

} // namespace kurvilo
