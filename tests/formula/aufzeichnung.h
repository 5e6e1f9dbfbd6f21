// Helpers of the formula tests: term builders and a view of what a drawing
// sent to the surface (texts and lines).
#pragma once

#include "formula/formelsatz.h"
#include "platform/aufzeichnung.h"
#include "term/knoten.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kurvilo::test {

inline Term Zahl(double v) {
    return NeueZahl(v);
}
inline Term Var(Knotenart art) {
    Term t = NeuerKnoten(art);
    if (art == Knotenart::E) t->Wert = 2.718281828459045;
    if (art == Knotenart::Pi) t->Wert = 3.14159265359;
    return t;
}
inline Term Op(Knotenart art, Term l, Term r) {
    Term t = NeuerKnoten(art);
    t->Links = std::move(l);
    t->Rechts = std::move(r);
    return t;
}
inline Term Fn(const char* name, Term u) {
    Term t = NeuerKnoten(Knotenart::Funktion);
    t->Code = *FunktionsCode(name);
    t->Links = std::move(u);
    return t;
}
// x + x + ... with n summands: 4n - 3 characters on one line.
inline Term Summe(int n) {
    Term t = Var(Knotenart::X);
    for (int i = 1; i < n; ++i)
        t = Op(Knotenart::Plus, std::move(t), Var(Knotenart::X));
    return t;
}

struct Text {
    int x, y;
    std::string s;
    friend bool operator==(const Text&, const Text&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Text& t) {
        return o << "(" << t.x << "," << t.y << ",\"" << t.s << "\")";
    }
};

struct Linie {
    int x1, y1, x2, y2;
    int breite; // of the pen it was drawn with
    friend bool operator==(const Linie&, const Linie&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Linie& l) {
        return o << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") w" << l.breite;
    }
};

} // namespace kurvilo::test

namespace kurvilo::test {

// The fixed-metric font of the recordings.
inline constexpr int W = 8;  // every character
inline constexpr int H = 16; // line height

inline Aufzeichnung NeueAufzeichnung() {
    return Aufzeichnung(Schrift::Fest(W, H));
}
inline void Leere(Aufzeichnung& a) {
    a = NeueAufzeichnung();
}

inline std::vector<Text> Texte(const Aufzeichnung& a) {
    std::vector<Text> texte;
    for (const Textsatz& t : a.Texte())
        texte.push_back({t.x, t.y, t.text});
    return texte;
}
inline std::vector<Linie> Linien(const Aufzeichnung& a) {
    std::vector<Linie> linien;
    for (const Liniensatz& l : a.Linien())
        linien.push_back({l.von.x, l.von.y, l.bis.x, l.bis.y, l.stift.breite});
    return linien;
}
inline Formelsatz NeuerSatz(Aufzeichnung& a) {
    Formelsatz s;
    s.Flaeche = &a;
    s.Messflaeche = &a;
    s.Zeilenhoehe = H;
    return s;
}

} // namespace kurvilo::test
