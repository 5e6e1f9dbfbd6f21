/*
 * Measures and draws a term tree as a typeset formula. ZeichneFormel writes the label and hands
 * the tree to ZeichneTerm, which recurses with a pen position in pixels and a baseline given as a
 * line number. Vertical places come from Zeilen through Oben and Unten, horizontal ones from
 * Breite. Breite and ZeichneTerm go through the same node kinds and must add up the same pieces,
 * because brackets and quotient parts are placed by Breite before their contents are drawn. Both
 * surfaces and a Zeilenhoehe of at least 1 must be set before drawing; measuring alone needs only
 * Messflaeche.
 */
#include "formelsatz.h"

#include "term/zahltext.h"

#include <algorithm>

namespace kurvilo {
namespace {

// Numbers are cut to one length for measuring and drawing alike, so that a
// long number never runs into what follows it.
constexpr std::size_t MaxZahlLaenge = 16;

// A missing node is not zero, while a stored -0.0 is, since the two zeros compare equal.
bool IstNull(const Knoten* t) {
    return t && t->Art == Knotenart::Zahl && t->Wert == 0.0;
}

// 0 - u is how the tree holds a leading minus.
bool IstVorzeichen(const Knoten& t) {
    return t.Art == Knotenart::Minus && IstNull(t.Links.get());
}

std::string_view Funktionsname(const Knoten& t) {
    return Eintrag(t.Code).Name;
}

std::string_view Zeichen(Knotenart art) {
    // Static, because the returned views point into it after the call; each symbol is one byte
    // without a terminator, hence the explicit length 1.
    static const char zeichen[] = {'x', 'a', 'e', '\xB6'};
    switch (art) {
    case Knotenart::X: return {&zeichen[0], 1};
    case Knotenart::A: return {&zeichen[1], 1};
    case Knotenart::E: return {&zeichen[2], 1};
    case Knotenart::Pi: return {&zeichen[3], 1};
    case Knotenart::Zahl:
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::Hoch:
    case Knotenart::GanzHoch:
    case Knotenart::Funktion: break;
    }
    return {};
}

} // namespace

std::string Zahlbild(double wert) {
    std::string s = FestForm(wert, 1, Dezimalstellen(wert));
    if (s.size() > MaxZahlLaenge) s.resize(MaxZahlLaenge);
    return s;
}

std::string Formelname(int ableitungsgrad, char funktion) {
    // The clamp comes before the cast: an order of -1 would otherwise turn into an enormous repeat
    // count.
    std::string name(1, funktion);
    name.append(static_cast<std::size_t>(std::clamp(ableitungsgrad, 0, 2)), '\xB4');
    return name + "(x)= ";
}

bool BrauchtKlammern(Knotenart eltern, const Knoten* kind, bool links) {
    if (!kind) return false;
    const Knotenart k = kind->Art;
    switch (eltern) {
    case Knotenart::Mal: return k == Knotenart::Plus || k == Knotenart::Minus;
    case Knotenart::Hoch:
    case Knotenart::GanzHoch:
        return k == Knotenart::Mal || k == Knotenart::Plus || k == Knotenart::Minus ||
               k == Knotenart::Durch;
    // Only a leading minus on the right is bracketed, a + (- b); on the left, or for a + (b - c),
    // the plain text already reads correctly.
    case Knotenart::Plus: return !links && IstVorzeichen(*kind);
    // Without brackets a - (b + c) would read as a - b + c. A leading minus is a Minus node too,
    // so a - (- b) is covered here; the left side needs none, as differences read from left to
    // right.
    case Knotenart::Minus: return !links && (k == Knotenart::Plus || k == Knotenart::Minus);
    case Knotenart::Zahl:
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi:
    case Knotenart::Durch:
    case Knotenart::Funktion: return false;
    }
    return false;
}

int Formelsatz::Textbreite(std::string_view s) const {
    return Messflaeche->GetTextExtent(s).breite + Messflaeche->GetTextCharacterExtra();
}

// Measured piece by piece as they are drawn: a proportional font may measure
// "()" or "SIN()" narrower than its parts, and the pen would overrun the width.
int Formelsatz::Klammernbreite() const {
    return Textbreite("(") + Textbreite(")");
}

void Formelsatz::ZeichneText(int x, int y, std::string_view s) {
    // Only the horizontal range is tested, and a text that merely touches an edge is still sent.
    // Callers advance the pen by Textbreite themselves, so a skipped text shifts nothing after it.
    if (x > SichtRechts || x + Textbreite(s) < SichtLinks) return;
    Flaeche->TextOut(x, y, s);
}

// Both counts include the baseline line, so a plain symbol gives 1 and 1 and the lines from top to
// bottom are Oben + Unten - 1. For x/2 that is 2 + 2 - 1 = 3: numerator, bar, denominator. A
// missing node counts 0.
int Formelsatz::Zeilen(const Knoten* t, bool ganz, bool oben) {
    if (!t) return 0;
    const bool bruch = t->Art == Knotenart::Durch;
    const bool potenz = t->Art == Knotenart::Hoch || t->Art == Knotenart::GanzHoch;
    const int a = Zeilen(t->Links.get(), ganz || bruch, oben);
    // An exponent stands entirely above its base, so its full height is needed even when only the
    // upper part of the power is asked for.
    const int b = Zeilen(t->Rechts.get(), ganz || bruch || potenz, oben);
    switch (t->Art) {
    case Knotenart::Durch:
        // Numerator and denominator count whole; the bar line is the baseline.
        if (ganz) return a + 1 + b;
        return oben ? a + 1 : b + 1;
    case Knotenart::Hoch:
    // Below the baseline a power reaches no further than its base: x^2 has Oben 2 and Unten 1.
    case Knotenart::GanzHoch: return ganz || oben ? a + b : a;
    case Knotenart::Mal:
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Funktion: return std::max(a, b);
    case Knotenart::Zahl:
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi: return 1;
    }
    return 1;
}

// Brackets around t itself are not included; the parent adds them, as it alone knows whether they
// are needed.
int Formelsatz::Breite(const Knoten* t) const {
    if (!t) return 0;
    const int a = Breite(t->Links.get());
    const int b = Breite(t->Rechts.get());
    int w = 0;
    switch (t->Art) {
    case Knotenart::Plus: w = a + b + Textbreite(" + "); break;
    case Knotenart::Minus:
        // The zero of a leading minus is not drawn, so its width a is left out.
        w = IstVorzeichen(*t) ? Textbreite(Vorzeichen()) + b : a + b + Textbreite(" + ");
        break;
    case Knotenart::Mal: w = a + b + Textbreite(" "); break;
    case Knotenart::Durch: w = std::max(a, b) + Textbreite("--"); break;
    case Knotenart::Hoch:
    case Knotenart::GanzHoch: w = a + b; break;
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi: w = Textbreite(Zeichen(t->Art)); break;
    case Knotenart::Zahl: w = Textbreite(Zahlbild(t->Wert)); break;
    case Knotenart::Funktion: {
        const std::string_view name = Funktionsname(*t);
        if (name == "ABS")
            w = 2 * Textbreite("|") + a;
        else if (name == "SQRT")
            w = a + Wurzelbreite + Klammernbreite();
        else
            w = a + Textbreite(name) + Klammernbreite();
        break;
    }
    }
    if (BrauchtKlammern(t->Art, t->Links.get(), true)) w += Klammernbreite();
    // The rule ignores the side for powers, so asking it about an exponent such as a + b would add
    // width for brackets that ZeichneTerm does not draw.
    const bool rechtsFrei =
        t->Art == Knotenart::Durch || t->Art == Knotenart::Hoch || t->Art == Knotenart::GanzHoch;
    if (!rechtsFrei && BrauchtKlammern(t->Art, t->Rechts.get(), false)) w += Klammernbreite();
    return w;
}

int Formelsatz::ZeichneTerm(const Knoten* t, int x, int zeile, bool inKlammern) {
    if (!t) return x;
    const int h = Zeilenhoehe;
    int p = x;
    int e = 0;
    if (inKlammern) {
        ZeichneKlammern(t, p, zeile, Klammerart::Runde);
        // ZeichneKlammern has drawn both brackets and moved p past the opening one; e moves the
        // returned pen past the closing one.
        e = Textbreite("(");
    }
    const Knoten* l = t->Links.get();
    const Knoten* r = t->Rechts.get();
    int q = p;
    switch (t->Art) {
    case Knotenart::Durch: {
        const int wn = Breite(l);
        const int wd = Breite(r);
        const int w = std::max(wn, wd);
        const int rand = Textbreite(" ");
        // The numerator's lowest line lands directly above the bar, the denominator's top line
        // directly below it. With 10 pixels per character, x/12 has w = 20: the numerator starts
        // at p + 15, the denominator at p + 10, the bar ends at p + 30 and the pen at p + 40.
        ZeichneTerm(l, p + w / 2 - wn / 2 + rand, zeile - Unten(l), false);
        const int y = zeile * h + h / 2;
        Flaeche->MoveTo(p, y);
        Flaeche->LineTo(p + w + Textbreite("-"), y);
        ZeichneTerm(r, p + w / 2 - wd / 2 + rand, zeile + Oben(r), false);
        q = p + w + Textbreite("--");
        break;
    }
    case Knotenart::Mal:
        q = ZeichneTerm(l, p, zeile, BrauchtKlammern(Knotenart::Mal, l, true));
        q = ZeichneTerm(r, q + Textbreite(" "), zeile, BrauchtKlammern(Knotenart::Mal, r, false));
        break;
    case Knotenart::Plus:
    case Knotenart::Minus: {
        if (IstVorzeichen(*t)) {
            ZeichneText(p, zeile * h, Vorzeichen());
            p += Textbreite(Vorzeichen());
            q = ZeichneTerm(r, p, zeile, BrauchtKlammern(Knotenart::Minus, r, false));
            break;
        }
        q = ZeichneTerm(l, p, zeile, BrauchtKlammern(t->Art, l, true));
        // A difference is measured with the gap of a sum. Its sign sits in the
        // middle of that gap and the pen passes all of it: advancing by the
        // narrower " - " would leave the pen short of a closing bracket placed
        // by that measure, and an exponent would land inside the bracket.
        const std::string_view op = t->Art == Knotenart::Plus ? " + " : " - ";
        const int luecke = Textbreite(" + ");
        ZeichneText(q + (luecke - Textbreite(op)) / 2, zeile * h, op);
        q += luecke;
        q = ZeichneTerm(r, q, zeile, BrauchtKlammern(t->Art, r, false));
        break;
    }
    case Knotenart::Hoch:
    case Knotenart::GanzHoch:
        q = ZeichneTerm(l, p, zeile, BrauchtKlammern(t->Art, l, true));
        // Puts the exponent's lowest line just above the top line of the base. For x^2 the
        // baseline is zeile - 1 - 1 + 1 = zeile - 1; an exponent 1/2 has Unten 2 and goes to zeile
        // - 2, its denominator on zeile - 1.
        q = ZeichneTerm(r, q, zeile - Oben(l) - Unten(r) + 1, false);
        break;
    case Knotenart::X:
    case Knotenart::A:
    case Knotenart::E:
    case Knotenart::Pi: {
        const std::string_view z = Zeichen(t->Art);
        ZeichneText(p, zeile * h, z);
        q = p + Textbreite(z);
        break;
    }
    case Knotenart::Zahl: {
        const std::string z = Zahlbild(t->Wert);
        ZeichneText(p, zeile * h, z);
        q = p + Textbreite(z);
        break;
    }
    case Knotenart::Funktion: {
        const std::string_view name = Funktionsname(*t);
        if (name == "ABS") {
            // Advances p past the first bar, so the argument starts between the two; the closing
            // bar's width is added to the returned pen here, since the argument is drawn with
            // inKlammern false.
            ZeichneKlammern(l, p, zeile, Klammerart::Striche);
            q = ZeichneTerm(l, p, zeile, false) + Textbreite("|");
        } else if (name == "SQRT") {
            ZeichneWurzel(p, zeile * h);
            q = ZeichneTerm(l, p + Wurzelbreite, zeile, true);
        } else {
            ZeichneText(p, zeile * h, name);
            p += Textbreite(name);
            q = ZeichneTerm(l, p, zeile, true);
        }
        break;
    }
    }
    return q + e;
}

void Formelsatz::ZeichneKlammern(const Knoten* t, int& x, int zeile, Klammerart art) {
    const std::string_view auf = art == Klammerart::Runde ? "(" : "|";
    const std::string_view zu = art == Klammerart::Runde ? ")" : "|";
    const int d = Breite(t);
    const int e = Textbreite(auf);
    // Tall contents get a column of bracket characters, one per text line.
    for (int i = zeile - Oben(t) + 1; i <= zeile + Unten(t) - 1; ++i) {
        ZeichneText(x, i * Zeilenhoehe, auf);
        ZeichneText(x + d + e, i * Zeilenhoehe, zu);
    }
    x += e;
}

void Formelsatz::ZeichneWurzel(int x, int y) {
    const int h = Zeilenhoehe;
    // The previous pen is put back at the end, or quotient bars drawn later would take on the
    // root's pen.
    const Stift vorher = Flaeche->SelectPen(Stift{2, Schwarz, false});
    const int unten = y + h;
    // The strokes stay within Wurzelbreite, ending at x + 13 of 15, and within one text line: with
    // h = 18 they start at y + 12, dip to y + 18 and rise to y.
    Flaeche->MoveTo(x + 2, unten - h / 3);
    Flaeche->LineTo(x + 5, unten - h / 3);
    Flaeche->LineTo(x + 7, unten);
    Flaeche->LineTo(x + 10, unten - h);
    Flaeche->LineTo(x + 13, unten - h);
    Flaeche->SelectPen(vorher);
}

void Formelsatz::ZeichneFormel(const Knoten* t, int x, int y) {
    const std::string name = Formelname(Ableitungsgrad, Name);
    const int zeile = y / Zeilenhoehe;
    ZeichneText(x, zeile * Zeilenhoehe, name);
    ZeichneTerm(t, x + Textbreite(name), zeile, false);
}

int Formelsatz::Formelbreite(const Knoten* t) const {
    // Without a term Breite gives 0 and the label's width remains.
    return Textbreite(std::string(1, Name) + "(x)= ") + Ableitungsgrad * Textbreite("\xB4") + Breite(t);
}

} // namespace kurvilo
