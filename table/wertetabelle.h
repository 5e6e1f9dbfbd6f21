// The value table's computation and drawing: one row per x from xlinks to
// xrechts in tenths of the x tick distance, with f, f´ and f´´. Rows are
// computed while drawing, only for the lines and columns asked for, and never
// kept. Plain code on a Zeichenflaeche; Tabellenansicht connects it to Qt.
#pragma once

#include "platform/zeichenflaeche.h"
#include "model/zustand.h"

#include <array>
#include <string>
#include <vector>

namespace kurvilo {

inline constexpr std::string_view NichtDefiniert = "n.def.";

// The heads of the four columns, code page 1252, and of the fifth, g(x), which
// the table has when g is set.
inline constexpr std::array<std::string_view, 5> Spaltenkoepfe = {
    "x-Wert", "Funktionswert f(x)", "1.Ableitung f\xB4(x)", "2.Ableitung f\xB4\xB4(x)",
    "Funktionswert g(x)"};

struct Bereich {
    int links = 0, oben = 0, rechts = 0, unten = 0; // client pixels, right and bottom excluded
    friend bool operator==(const Bereich&, const Bereich&) = default;
};

// The cell texts of one row, one per column; a cell of a derivative that
// could not be computed stays empty.
using Tabellenzeile = std::vector<std::string>;

class Wertetabelle {
public:
    // The trees inside the records are shared with the state.
    Wertetabelle(const Funktionsdaten& daten, const Koordinaten& koord, double a);

    // Points from xlinks towards xrechts.
    double Schrittweite() const { return schrittweite_; }
    double A() const { return a_; }
    const Funktionsdaten& Funktion() const { return daten_; }
    // 4 columns, 5 with g.
    int Spalten() const { return g_ ? 5 : 4; }

    // "Funktionswerte [xl, xr]" and, when f contains a, "; a= " and its value.
    const std::string& Ueberschrift() const { return ueberschrift_; }
    void SetzeA(double a);

    // Vertical scroll range in rows for a client height; 0 when every row fits.
    int Scrollbereich(int clienthoehe, int zeilenhoehe) const;

    // Draws the line slots and columns that meet the area, with the first shown
    // row `position`, at screen positions (row slot i at y = i * zeilenhoehe).
    // Answers whether the area was the whole client area.
    bool Zeichne(Zeichenflaeche& flaeche, const Bereich& bereich, Groesse client, int position,
                 int zeilenhoehe) const;

    // The texts of row `zeile` as Zeichne draws them for that client size;
    // false past the end of the table. For the batch interface.
    bool Zeile(int zeile, Groesse client, Tabellenzeile& texte) const;

    // Every row as Zeile gives it for that client size.
    std::vector<Tabellenzeile> Zeilen(Groesse client) const;

private:
    double RundesX(int zeile, double accx) const;
    std::string Zelle(int j, double x, double accy) const;

    Funktionsdaten daten_;
    Koordinaten koord_;
    double schrittweite_;
    double a_;
    std::string praefix_;
    std::string suffix_;
    std::string ueberschrift_;
    GeteilterTerm g_;
};

// The table as text, code page 1252, one line each: the heading (with
// mitUeberschrift), the column heads, then the rows; cells separated by a tab.
std::string TabelleAlsText(const Wertetabelle& tabelle, Groesse client, bool mitUeberschrift);
// The table for a spreadsheet (model/csv.h): the heading, the column heads,
// then the rows, numbers with a decimal comma; for a family a last column a.
std::string TabelleAlsCsv(const Wertetabelle& tabelle, Groesse client);

} // namespace kurvilo
