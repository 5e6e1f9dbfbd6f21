// Helpers of the formula tests: term builders and a view of what a drawing
// sent to the surface (texts and lines).
#pragma once

#include "formula/formelsatz.h"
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
    t->Code = FunktionsCode(name);
    t->Links = std::move(u);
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

inline constexpr int W = 8;  // every character
inline constexpr int H = 16; // line height

class Aufzeichnung final : public Zeichenflaeche {
public:
    std::vector<Text> texte;
    std::vector<Linie> linien;
    Stift stift;
    int px = 0, py = 0;

    void Leere() {
        texte.clear();
        linien.clear();
    }
    void MoveTo(int x, int y) override {
        px = x;
        py = y;
    }
    void LineTo(int x, int y) override {
        linien.push_back({px, py, x, y, stift.breite});
        px = x;
        py = y;
    }
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int x, int y, std::string_view s) override {
        texte.push_back({x, y, std::string(s)});
    }
    void SetTextAlign(Ausrichtung) override {}
    Groesse GetTextExtent(std::string_view s) override {
        return {W * static_cast<int>(s.size()), H};
    }
    Textmasse GetTextMetrics() override { return {H, W}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift& s) override { return std::exchange(stift, s); }
    Pinsel SelectBrush(const Pinsel& p) override { return p; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

inline const std::vector<Text>& Texte(const Aufzeichnung& a) {
    return a.texte;
}
inline const std::vector<Linie>& Linien(const Aufzeichnung& a) {
    return a.linien;
}
inline Stift AktuellerStift(const Aufzeichnung& a) {
    return a.stift;
}
inline Formelsatz NeuerSatz(Aufzeichnung& a) {
    Formelsatz s;
    s.Flaeche = &a;
    s.Messflaeche = &a;
    s.Zeilenhoehe = H;
    return s;
}

} // namespace kurvilo::test
