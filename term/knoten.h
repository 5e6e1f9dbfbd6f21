// Term trees: nodes and their tags.
#pragma once

#include "funktionen.h"

#include <memory>

namespace kurvilo {

// Node tags, with their byte values in code page 1252; the same characters
// stand for the operators in normalised term text.
enum class Knotenart : unsigned char {
    Zahl = 0x20,      // number constant, value in Wert
    X = 0x78,         // the variable x
    A = 0x61,         // the family parameter a
    E = 0x65,         // Euler's number, Wert = exp(1)
    Pi = 0xB6,        // pi, Wert = 3.14159265359 as a double holds it
    Plus = 0x2B,      // Links + Rechts
    Minus = 0x2D,     // Links - Rechts; unary minus is 0 - operand
    Mal = 0x2A,       // Links * Rechts
    Durch = 0x2F,     // Links / Rechts
    Hoch = 0x5E,      // general power Links ^ Rechts
    GanzHoch = 0xB0,  // power with a whole exponent 0..6 (Rechts is that number node)
    Funktion = 0xB9,  // elementary function of Links; Code names it
};

struct Knoten;
using Term = std::unique_ptr<Knoten>;

struct Knoten {
    Knotenart Art = Knotenart::Zahl;
    Term Links;
    Term Rechts;
    double Wert = 0.0;  // number and constant nodes only
    Funktionsart Code{}; // function nodes only
};

Term NeuerKnoten(Knotenart art);
Term NeueZahl(double r);

// Deep copy (KopiereUndVereinfache in vereinfache.h simplifies on the way).
Term KopiereTerm(const Knoten* t);

void LoescheTerm(Term& t);
bool EnthaeltA(const Knoten* t);
bool EnthaeltX(const Knoten* t);

// First number constant found as a factor (left before right under '*',
// numerator only under '/'), or nullptr.
Knoten* Zahlfaktor(Knoten* t);

}  // namespace kurvilo
