// The discussion report: 15 lines of headings and the three result lines of
// the search, and how the report window draws and scrolls them. The one place
// where the search's and the analysis's results become text.
#pragma once

#include "analyse/kurvenanalyse.h"
#include "analyse/schnitt.h"
#include "analyse/suche.h"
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
    // What the lines were written from; the exports read these, not the lines.
    Diskussionsergebnis ergebnis;
    std::optional<Kurvenanalyse> analyse;
    Koordinaten koord; // the window they were found in
    std::optional<Schnittergebnis> schnitt; // with g
};

// One entry of a section after the search: its text in the line, and for the
// CSV export its kind and numbers as the line writes them (empty where it has
// none; x and bis for a piece or an interval).
struct Abschnittseintrag {
    std::string text;
    std::string art;
    std::string x, y, bis;
};

// A point as its result line writes it, "H(1.5|2) " ("y" for an undefined y).
std::string Punkteintrag(const Kurvenpunkt& p);
// A result line of the search: its points, "..." where it was cut.
std::string Ergebniszeile(const Punktliste& l, bool rueckwaerts);

// The entries line of the intersections of f and g, " S(-1|1) S(2|4) ", cut
// with "..." as every result line.
std::string Schnittzeile(const Schnittergebnis& e);
// The intersections that line shows, abgeschnitten when it ends in "...".
Punktliste Schnittzeilenpunkte(const Schnittergebnis& e);

// An entry of the extrema's or the inflection points' line, which the view
// offers for its tangent: its place in the line and its point.
struct Berichtspunkt {
    int zeile = 0;                      // the line: 9 or 14
    int liste = 1;                      // ergebnis.listen: 1 extrema, 2 inflection points
    std::size_t index = 0;              // in that list
    std::size_t anfang = 0, laenge = 0; // its characters in the line, the blank after it not counted
};
// Every such entry of b in reading order.
std::vector<Berichtspunkt> Waehlbare(const Bericht& b);

// Line 0: the x range in ascending order and, for a family (of f, or with
// gMitA of g), the current a.
std::string Berichtskopf(const Knoten* f, const Koordinaten& k, double a, bool gMitA = false);

// The seven lines of the sections after the search (symmetry, y-intercept,
// gaps and poles, infinity, asymptotes, monotony, curvature), each beginning
// with one blank, " keine " for a section without an entry; numbers rounded to the steps of the window k the search
// and the analysis ran in, which e is the search's result of.
std::array<std::vector<Abschnittseintrag>, 7>
Abschnittseintraege(const Kurvenanalyse& analyse, const Diskussionsergebnis& e, const Koordinaten& k);
std::array<std::string, 7> Abschnittszeilen(const Kurvenanalyse& analyse,
                                            const Diskussionsergebnis& e, const Koordinaten& k);

// The report's lines from the results: the 15 of the search, with the
// intersections of f and g five more, and with the analysis' sections 35 more
// (with analyse missing, the sections stay empty).
Bericht BerichtAus(const Knoten* f, const Koordinaten& k, double a, Diskussionsergebnis e,
                   bool vollstaendig, std::optional<Kurvenanalyse> analyse,
                   std::optional<Schnittergebnis> schnitt = std::nullopt);

// The 15 lines of the search, with g its intersections with f; vollstaendig
// adds the further sections in the same run (not after a cancelled search,
// which keeps only what it found).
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
// The report for a spreadsheet (RFC 4180 with ';' between the cells, numbers
// with a decimal comma, code page 1252): the heading, a line of column names
// (Abschnitt, Art, x, y, bis), then a row for each of the search's points in
// the order and with the numbers of their lines (an undefined y stays empty, a
// list cut short has a row "..." where its line has the dots) and a row for
// each entry of the sections after the search, "keine" for one without.
std::string BerichtAlsCsv(const Bericht& b);

} // namespace kurvilo
