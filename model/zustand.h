// The records of the program state that the dialogs write and the views read.
// A view gets copies of the records when it opens; the trees inside are shared
// with the state, so a tree the function dialog replaces lives on while the
// view that draws with it exists.
#pragma once

#include "term/knoten.h"

#include <memory>
#include <string>

namespace kurvilo {

using GeteilterTerm = std::shared_ptr<const Knoten>;

struct Funktionsdaten {
    std::string termtext = "sin(x)"; // code page 1252, at most 255 characters
    GeteilterTerm f;                 // filled at start-up from termtext
    GeteilterTerm f1;                // f´, empty until computed
    GeteilterTerm f2;                // f´´
    double avon = -2;
    double abis = 2;
    double astep = 1.25;
};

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
struct Darstellung {
    bool farbigeKurven = false; // f, f´, f´´ in colours, a family in shades
    bool legende = false;       // a box naming every drawn curve
    bool asymptoten = false;    // the asymptotes of the discussion, dashed
    bool exakteWerte = true;    // the discussion's exact section, where the engine is installed
};

struct Integralgrenzen {
    double untereGrenze = -1;
    double obereGrenze = 1;
};

} // namespace kurvilo
