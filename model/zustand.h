// The records of the program state that the dialogs write and the views read.
// A view gets copies of the records when it opens; the trees inside are shared
// with the state, so a tree the function dialog replaces lives on while the
// view that draws with it exists.
#pragma once

#include "term/knoten.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kurvilo {

using GeteilterTerm = std::shared_ptr<const Knoten>;

// Which view is open, in the main window and in a session; Keine before the
// first one.
enum class Modus { Keine = 0, Graph = 1, Diskussion = 2, Tabelle = 3 };

// How a function beside f is drawn: dashed in the default black, and in
// colour (with "Farbige Kurven") in the colour of the curves' scheme whose
// number is farbe.
struct Funktionsstil {
    bool gestrichelt = true;
    int farbe = 3;
};

// A function beside f, with its own term in x and the same a. Views draw it
// after f and its derivatives; the searches compare it with f.
struct Zusatzfunktion {
    std::string name;     // "g"
    std::string termtext; // code page 1252, at most 255 characters
    GeteilterTerm baum;
    Funktionsstil stil;
};

inline constexpr char NameG[] = "g";

struct Funktionsdaten {
    std::string termtext = "sin(x)"; // code page 1252, at most 255 characters
    GeteilterTerm f;                 // filled at start-up from termtext
    GeteilterTerm f1;                // f´, empty until computed
    GeteilterTerm f2;                // f´´
    double avon = -2;
    double abis = 2;
    double astep = 1.25;
    // The further functions, in the order they are drawn; g is the first.
    std::vector<Zusatzfunktion> weitere;
};

// The function g, if there is one.
inline const Zusatzfunktion* FunktionG(const Funktionsdaten& d) {
    for (const Zusatzfunktion& z : d.weitere)
        if (z.name == NameG) return &z;
    return nullptr;
}
// g set to termtext and its tree, or removed for an empty text.
inline void SetzeG(Funktionsdaten& d, std::string termtext, GeteilterTerm baum) {
    std::erase_if(d.weitere, [](const Zusatzfunktion& z) { return z.name == NameG; });
    if (termtext.empty()) return;
    d.weitere.insert(d.weitere.begin(), {NameG, std::move(termtext), std::move(baum), {}});
}
// f or one of the further functions has a: the terms form a family.
bool MitA(const Funktionsdaten& d);

struct Koordinaten {
    double xlinks = -10;
    double xrechts = 10;
    double yoben = 10;
    double yunten = -10;
    double xskal = 2;
    double yskal = 2;

    friend bool operator==(const Koordinaten&, const Koordinaten&) = default;
};

struct Optionen {
    int plotteF = 1; // check states: 1 checked, 0 not
    int plotteF1 = 0;
    int plotteF2 = 0;
    double Zeichengenauigkeit = 6; // a whole number 1..20: pixels between computed points
};

// Additions to the graph's picture, all off by default so that it looks as
// it always has until the user asks for them.
// A straight line drawn over the graph: y = m*x + b, or x = b where senkrecht.
struct Zusatzgerade {
    bool senkrecht = false;
    double m = 0, b = 0;
    bool operator==(const Zusatzgerade&) const = default;
};

// What the tangent dialog last drew, until f changes: the discussion view
// shows its equations in a section of their own.
struct Tangentenwahl {
    std::string x0; // code page 1252, as entered
    bool tangente = false, normale = false;
    char punkt = 0; // H, T, E or W: x0 is the x of that entry of the discussion view
    bool operator==(const Tangentenwahl&) const = default;
};

// An entry H, T, E or W of the discussion view, offered for its tangent.
struct Tangentenangebot {
    std::string x0;      // its x as a term (code page 1252): exact where the view has it
    char punkt = 0;      // H T E W
    std::string eintrag; // as its line writes it: "W(0|0)"
};

struct Darstellung {
    bool farbigeKurven = false; // f, f´, f´´ in colours, a family in shades
    bool legende = false;       // a box naming every drawn curve
    bool asymptoten = false;    // the asymptotes of the discussion, dashed
    bool exakteWerte = true;    // the discussion's exact section, where the engine is installed
    bool ortskurven = false;    // the Ortskurven of a family's points, dashed
    // The tangent and the normal of the tangent dialog, until f changes; not in the session.
    std::vector<Zusatzgerade> geraden;
    std::optional<Tangentenwahl> tangentenwahl; // with geraden, not in the session
};

struct Integralgrenzen {
    double untereGrenze = -1;
    double obereGrenze = 1;
    // The integral dialog's "zwischen f und g": the area between f and g,
    // split at their intersections, instead of f's; only with g.
    bool zwischenFundG = false;
};

// The entries of the tangent dialog and of the conditions dialog, kept for
// their next opening and in the session.
struct Aufgabeneingaben {
    std::string tangenteX0 = "1"; // code page 1252, a constant term (a term in a for a family)
    std::int16_t tangente = 1;    // the check boxes
    std::int16_t normale = 1;
    std::string grad = "3";
    std::string bedingungen; // one a line, code page 1252
    bool operator==(const Aufgabeneingaben&) const = default;
};

} // namespace kurvilo
