// Two-dimensional layout and drawing of a term on a grid of text lines: a text
// on line L has its top at y = L*h, a quotient bar runs through the middle of a
// line of its own, an exponent sits on the line above the top line of its base.
#pragma once

#include "platform/zeichenflaeche.h"
#include "term/knoten.h"

#include <string>
#include <string_view>

namespace kurvilo {

enum class Klammerart { Runde, Striche };

// Width of the root sign before its bracketed argument.
inline constexpr int Wurzelbreite = 15;

// True when the child of a node of art needs parentheses around it. Quotient
// parts, exponents and function arguments are never decided by this rule.
bool BrauchtKlammern(Knotenart eltern, const Knoten* kind, bool links);

// The label before a formula: "f" (or the name given), one prime per
// derivative order, "(x)= ".
std::string Formelname(int ableitungsgrad, char name = 'f');

// The layout state of one drawing. Flaeche receives the drawing, Messflaeche
// measures texts; for a recorded picture the two differ.
struct Formelsatz {
    Zeichenflaeche* Flaeche = nullptr;
    Zeichenflaeche* Messflaeche = nullptr;
    int Zeilenhoehe = 1; // h, the font's character height
    int Ableitungsgrad = 0;
    char Name = 'f'; // of the function in the label
    int SichtLinks = -1; // texts outside this horizontal range are not sent
    int SichtRechts = 32767;
    // A leading minus glued to what it negates, "-1" (the exact values);
    // the formulas of f and its derivatives draw it as "- 1".
    bool VorzeichenAngelehnt = false;

    int Textbreite(std::string_view s) const;
    std::string_view Vorzeichen() const { return VorzeichenAngelehnt ? "-" : "- "; }
    int Klammernbreite() const;
    void ZeichneText(int x, int y, std::string_view s);

    // Lines of t above and including its baseline line (oben), or from the
    // baseline line down (not oben); ganz counts the whole height.
    static int Zeilen(const Knoten* t, bool ganz, bool oben);
    static int Oben(const Knoten* t) { return Zeilen(t, false, true); }
    static int Unten(const Knoten* t) { return Zeilen(t, false, false); }

    int Breite(const Knoten* t) const;
    // Draws t with its baseline on line zeile from pen position x; returns the
    // pen position after it.
    int ZeichneTerm(const Knoten* t, int x, int zeile, bool inKlammern);
    void ZeichneKlammern(const Knoten* t, int& x, int zeile, Klammerart art);
    void ZeichneWurzel(int x, int y); // y: top of the line
    void ZeichneFormel(const Knoten* t, int x, int y);

    // Label and term together.
    int Formelbreite(const Knoten* t) const;
};

// The text of a number node as drawn and measured.
std::string Zahlbild(double wert);

} // namespace kurvilo
