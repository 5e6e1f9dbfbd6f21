// Test helper: a term tree in prefix form that shows every tag, so that rows can
// tell the whole-number power ('#') from the general one ('^').
#pragma once

#include "term/knoten.h"

#include <charconv>
#include <string>

namespace kurvilo::test {

inline std::string Struktur(const Knoten* t) {
    if (!t) return "nil";
    switch (t->Art) {
    case Knotenart::Zahl: {
        char puffer[32];
        return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, t->Wert).ptr);
    }
    case Knotenart::X: return "x";
    case Knotenart::A: return "a";
    case Knotenart::E: return "e";
    case Knotenart::Pi: return "pi";
    case Knotenart::Funktion: {
        std::string name(Eintrag(t->Code).Name);
        for (char& c : name)
            c = static_cast<char>(c - 'A' + 'a');
        return name + "(" + Struktur(t->Links.get()) + ")";
    }
    case Knotenart::GanzHoch:
        return "#(" + Struktur(t->Links.get()) + "," + Struktur(t->Rechts.get()) + ")";
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::Hoch:
        return std::string(1, static_cast<char>(t->Art)) + "(" + Struktur(t->Links.get()) + "," +
               Struktur(t->Rechts.get()) + ")";
    }
    return "?";
}

} // namespace kurvilo::test
