/*
 * Prints a term tree as text by recursion, with every call appending to the same string from left
 * to right. Schreibe picks the output by node tag and hands the operands of binary nodes to
 * SchreibeKind, which calls it back and adds parentheses where needed.
 */
#include "infix.h"

#include "zahltext.h"

namespace kurvilo {
namespace {

bool IstBinaer(const Knoten& k) {
    switch (k.Art) {
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::Hoch:
    case Knotenart::GanzHoch: return true;
    case Knotenart::Zahl:
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi:
    case Knotenart::Funktion: return false;
    }
    return false;
}

void Schreibe(const Knoten* t, std::string& aus);

// Precedence plays no part: a sum of three x prints as (x+x)+x, so the grouping of the tree stays
// visible. Numbers get their parentheses in Schreibe.
void SchreibeKind(const Knoten* t, std::string& aus) {
    const bool klammern = t && IstBinaer(*t);
    if (klammern) aus += '(';
    Schreibe(t, aus);
    if (klammern) aus += ')';
}

void Schreibe(const Knoten* t, std::string& aus) {
    if (!t) return;
    switch (t->Art) {
    case Knotenart::Zahl: {
        // A negative number and the form m*10^k are no single operand.
        const std::string text = ZahlText(t->Wert);
        if (t->Wert < 0 || text.find('^') != std::string::npos)
            aus += '(' + text + ')';
        else
            aus += text;
        return;
    }
    case Knotenart::X: aus += 'x'; return;
    case Knotenart::A: aus += 'a'; return;
    case Knotenart::E: aus += 'e'; return;
    case Knotenart::Pi: aus += "pi"; return;
    case Knotenart::Funktion:
        // The shift is right only for names made of 'A' to 'Z'.
        for (const char c : Eintrag(t->Code).Name)
            aus += static_cast<char>(c - 'A' + 'a');
        aus += '(';
        // Not SchreibeKind, which would double the parentheses: sin((pi*x)).
        Schreibe(t->Links.get(), aus);
        aus += ')';
        return;
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::Hoch:
    case Knotenart::GanzHoch: {
        SchreibeKind(t->Links.get(), aus);
        const bool potenz = t->Art == Knotenart::Hoch || t->Art == Knotenart::GanzHoch;
        // Tags of + - * / are their own characters; GanzHoch (0xB0) is not, hence the mapping.
        aus += potenz ? '^' : static_cast<char>(t->Art);
        SchreibeKind(t->Rechts.get(), aus);
        return;
    }
    }
}

} // namespace

std::string InfixText(const Knoten* t) {
    std::string aus;
    Schreibe(t, aus);
    return aus;
}

} // namespace kurvilo
