/*
 * Lays out the exact section on the report's grid of text lines and measures, draws or exports it.
 * Zeilen turns the values into lines of pieces, each a text or a parsed term, and height, width
 * and drawing all start from that same list. The height must therefore count exactly the lines
 * that drawing advances, or what follows the section would overlap it. Without values the message
 * takes the place of the whole section. The text export bypasses the pieces and works on UTF-8
 * strings.
 */
#include "discussion/exaktbild.h"

#include "formula/formelsatz.h"
#include "term/parser.h"
#include "term/zeichensatz.h"

#include <algorithm>

namespace kurvilo {
namespace {

constexpr const char* Ueberschrift = "Exakte Werte";

// One value: its tree when exact (drawn as a formula), else its text.
struct Stueck {
    std::string text; // code page 1252
    // Null marks a text piece; measuring and drawing choose their branch by it.
    Term term;
};

// The entries of one line as pieces: texts and terms in order.
std::vector<Stueck> Stuecke(const Exakteintrag& e) {
    std::vector<Stueck> s;
    const auto wert = [&](const Exaktwert& w) {
        // An exact value that yields no tree falls back to its text and gets no "~", since it is
        // still exact. A decimal 0.5 becomes "~0.5", while the bare text "y" stays unmarked.
        Term t = w.exakt ? ParseTerm(w.text) : nullptr;
        if (t)
            s.push_back({"", std::move(t)});
        else
            s.push_back({(w.exakt || w.text == "y" ? "" : "~") + w.text, nullptr});
    };
    switch (e.form) {
    case Eintragsform::Punkt:
        s.push_back({e.name + "(", nullptr});
        wert(e.werte[0]);
        s.push_back({"|", nullptr});
        wert(e.werte[1]);
        s.push_back({")", nullptr});
        break;
    case Eintragsform::Pol:
        // A pole has one value only; what follows the bar is zusatz, taken as plain text.
        s.push_back({e.name + "(", nullptr});
        wert(e.werte[0]);
        s.push_back({"|" + e.zusatz + ")", nullptr});
        break;
    case Eintragsform::Unstetig:
        s.push_back({e.name + "(", nullptr});
        wert(e.werte[0]);
        s.push_back({";", nullptr});
        wert(e.werte[1]);
        s.push_back({")", nullptr});
        break;
    case Eintragsform::Senkrechte:
    case Eintragsform::Gerade:
        s.push_back({e.name + "=", nullptr});
        wert(e.werte[0]);
        break;
    }
    return s;
}

struct Zeile {
    std::vector<Stueck> stuecke;
    // Both counts include the baseline, so a line takes oben + unten - 1 grid lines: 1 for pure
    // text, 3 for a term with 2 and 2.
    int oben = 1, unten = 1; // lines above and below the baseline, each with it
};

std::vector<Zeile> Zeilen(const ExakteWerte& w) {
    std::vector<Zeile> z;
    for (const Exaktzeile& l : Exaktzeilenfolge(w)) {
        Zeile& neu = z.emplace_back();
        neu.stuecke.push_back({Utf8NachCp1252(l.name) + ":", nullptr});
        for (const Exakteintrag& e : *l.eintraege) {
            neu.stuecke.push_back({" ", nullptr});
            for (Stueck& s : Stuecke(e)) neu.stuecke.push_back(std::move(s));
        }
        if (l.abgeschnitten) neu.stuecke.push_back({" ...", nullptr});
        if (l.leer) neu.stuecke.push_back({l.leer, nullptr});
        // The tallest term sets the line's extent; texts need no check because the starting values
        // of 1 already cover them.
        for (const Stueck& s : neu.stuecke) {
            if (!s.term) continue;
            neu.oben = std::max(neu.oben, Formelsatz::Oben(s.term.get()));
            neu.unten = std::max(neu.unten, Formelsatz::Unten(s.term.get()));
        }
    }
    return z;
}

constexpr const char* Wegueberschrift = "Rechenweg";

// A step in the view's character set: the arrow and the sign the report's
// headings write as "=>" and "<>".
std::string Schritt(const std::string& utf8) {
    // The replacement has to come before the conversion, as code page 1252 has neither sign. Each
    // search resumes behind the inserted text, so that is not scanned again.
    std::string s = utf8;
    for (const auto& [von, nach] : {std::pair<std::string, std::string>{"\u21d2", "=>"}, {"\u2260", "<>"}})
        for (std::size_t n = s.find(von); n != std::string::npos; n = s.find(von, n + nach.size()))
            s.replace(n, von.size(), nach);
    return Utf8NachCp1252(s);
}

// Lines of the way to the result below the values: empty line, heading, empty
// line, the steps.
int Weghoehe(const Exaktanzeige& a) {
    // Has to match the advance in ZeichneExakt: 3 lines, then one per step, so 4 steps take 7.
    return a.weg.empty() ? 0 : 3 + static_cast<int>(a.weg.size());
}

constexpr const char* Scharueberschrift = "Schar in a";

int Scharhoehe(const Exaktanzeige& a) {
    return a.schar.empty() ? 0 : 3 + static_cast<int>(a.schar.size());
}

} // namespace

int Exakthoehe(const Exaktanzeige& a) {
    // The message takes two lines: the empty one before it and its own.
    if (!a.werte) return a.meldung.empty() ? 0 : 2;
    int h = 3; // empty line, heading, empty line
    for (const Zeile& z : Zeilen(*a.werte)) h += z.oben + z.unten - 1;
    return h + Weghoehe(a) + Scharhoehe(a);
}

int Exaktbreite(const Exaktanzeige& a, Zeichenflaeche& mess, int zeilenhoehe) {
    Formelsatz satz;
    satz.Flaeche = &mess;
    satz.Messflaeche = &mess;
    satz.Zeilenhoehe = zeilenhoehe;
    satz.VorzeichenAngelehnt = true;
    int breite = satz.Textbreite(a.werte ? Ueberschrift : a.meldung);
    if (!a.werte) return breite;
    for (const Zeile& z : Zeilen(*a.werte)) {
        int b = 0;
        for (const Stueck& s : z.stuecke) b += s.term ? satz.Breite(s.term.get()) : satz.Textbreite(s.text);
        breite = std::max(breite, b);
    }
    // Measured after Schritt, because "=>" and "<>" are what gets drawn.
    for (const std::string& s : a.weg) breite = std::max(breite, satz.Textbreite(Schritt(s)));
    for (const std::string& s : a.schar) breite = std::max(breite, satz.Textbreite(Schritt(s)));
    return breite;
}

void ZeichneExakt(Zeichenflaeche& flaeche, Zeichenflaeche& mess, const Exaktanzeige& a,
                  int zeilenhoehe, int x, int zeile) {
    Formelsatz satz;
    satz.Flaeche = &flaeche;
    satz.Messflaeche = &mess;
    satz.Zeilenhoehe = zeilenhoehe;
    satz.VorzeichenAngelehnt = true;
    flaeche.SetTextAlign(Ausrichtung::LinksOben);
    if (!a.werte) {
        if (!a.meldung.empty()) satz.ZeichneText(x, (zeile + 1) * zeilenhoehe, a.meldung);
        return;
    }
    satz.ZeichneText(x, (zeile + 1) * zeilenhoehe, Ueberschrift);
    int l = zeile + 3;
    for (const Zeile& z : Zeilen(*a.werte)) {
        // From l = 13, a line with oben 2 and unten 2 has its baseline on 14, and the next line
        // begins at 16. ZeichneTerm takes this grid line itself, ZeichneText the pixel position.
        const int grundlinie = l + z.oben - 1;
        int p = x;
        for (const Stueck& s : z.stuecke) {
            if (s.term) {
                p = satz.ZeichneTerm(s.term.get(), p, grundlinie, false);
            } else {
                satz.ZeichneText(p, grundlinie * zeilenhoehe, s.text);
                p += satz.Textbreite(s.text);
            }
        }
        l += z.oben + z.unten - 1;
    }
    if (!a.weg.empty()) {
        satz.ZeichneText(x, (l + 1) * zeilenhoehe, Wegueberschrift);
        l += 3;
        // Leaves l just behind the last step, which becomes the empty line before the next
        // heading.
        for (const std::string& s : a.weg) satz.ZeichneText(x, l++ * zeilenhoehe, Schritt(s));
    }
    if (a.schar.empty()) return;
    satz.ZeichneText(x, (l + 1) * zeilenhoehe, Scharueberschrift);
    l += 3;
    for (const std::string& s : a.schar) satz.ZeichneText(x, l++ * zeilenhoehe, Schritt(s));
}

std::string ExaktAlsText(const Exaktanzeige& a) {
    if (!a.werte) return a.meldung.empty() ? "" : "\n" + Cp1252NachUtf8(a.meldung) + "\n";
    std::string t = "\nExakte Werte\n\n";
    for (const std::string& z : Exaktzeilentexte(*a.werte)) t += z + "\n";
    if (!a.weg.empty()) {
        t += "\nRechenweg\n\n";
        // The steps stay UTF-8 here and keep their original signs, unlike on the screen.
        for (const std::string& z : a.weg) t += z + "\n";
    }
    if (a.schar.empty()) return t;
    t += std::string("\n") + Scharueberschrift + "\n\n";
    for (const std::string& z : a.schar) t += z + "\n";
    return t;
}

} // namespace kurvilo
