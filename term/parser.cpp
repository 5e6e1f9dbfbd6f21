#include "parser.h"

#include "auswerten.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace kurvilo {
namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}
bool IstGross(char c) {
    return c >= 'A' && c <= 'Z';
}

// True when the first character at or after pos that is no blank is a digit.
bool ZifferFolgt(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos < text.size() && IstZiffer(text[pos]);
}

// Length of the run of letters 'A'..'Z' starting at pos.
std::size_t Buchstabenlauf(std::string_view text, std::size_t pos) {
    std::size_t ende = pos;
    while (ende < text.size() && IstGross(text[ende]))
        ++ende;
    return ende - pos;
}

const Funktionseintrag* Funktion(std::string_view name) {
    for (const Funktionseintrag& f : Funktionstabelle)
        if (f.Name == name) return &f;
    return nullptr;
}

// Inserts c at pos within the 255-character limit; false when that pushed out a
// character other than a blank (the term would no longer be what was typed).
bool FuegeEin(std::string& text, std::size_t pos, char c) {
    text.insert(pos, 1, c);
    if (text.size() <= MaxTermLaenge) return true;
    const char verloren = text.back();
    text.pop_back();
    return verloren == ' ';
}

// The operator character is itself the tag, for example '+' is 0x2B and so is Plus; no table is
// needed. Each half gets a fresh node that BaueTerm then fills, and Wert stays 0 from the failed
// number reading before the split.
void Teile(Knoten& knoten, std::string_view s, std::size_t i) {
    knoten.Art = static_cast<Knotenart>(static_cast<unsigned char>(s[i]));
    knoten.Links = NeuerKnoten(Knotenart::Zahl);
    BaueTerm(*knoten.Links, s.substr(0, i));
    knoten.Rechts = NeuerKnoten(Knotenart::Zahl);
    BaueTerm(*knoten.Rechts, s.substr(i + 1));
}

// The position of the rightmost `a` or `b` at parenthesis depth 0, from the
// end down to the second character (a leading sign splits nothing); 0 if none.
std::size_t RechtesterOperator(std::string_view s, char a, char b) {
    // The text must not be empty, since s.size() - 1 would wrap around; BaueTerm returns early for
    // an empty part. Walking from the end, ')' opens a level and '(' closes it. In "1-2-3" the
    // result is 3, which gives (1-2)-3.
    int tiefe = 0;
    for (std::size_t i = s.size() - 1; i >= 1; --i) {
        const char c = s[i];
        if (c == ')')
            ++tiefe;
        else if (c == '(')
            --tiefe;
        else if (tiefe == 0 && (c == a || c == b))
            return i;
    }
    return 0;
}

} // namespace

Zahlgelesen LiesZahl(std::string_view s) {
    // Turns the 0-based index into the 1-based position: for "2x" the reading stops at index 1 and
    // reports 2.
    const auto fehler = [](std::size_t pos) { return Zahlgelesen{false, 0.0, pos + 1}; };
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    const std::size_t ganzAnfang = i;
    while (i < s.size() && IstZiffer(s[i]))
        ++i;
    const std::string_view ganz = s.substr(ganzAnfang, i - ganzAnfang);
    bool punkt = false;
    std::string_view bruch;
    if (i < s.size() && s[i] == '.') {
        punkt = true;
        const std::size_t anfang = ++i;
        while (i < s.size() && IstZiffer(s[i]))
            ++i;
        bruch = s.substr(anfang, i - anfang);
    }
    // Digits may be missing on either side of the point, so "5.", ".5" and even a lone "." are
    // accepted, the last as 0.
    if (ganz.empty() && !punkt) return fehler(i);
    bool exponentNegativ = false;
    long exponent = 0;
    bool mitExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        mitExponent = true;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponentNegativ = s[i++] == '-';
        if (i >= s.size() || !IstZiffer(s[i])) return fehler(i);
        // The exponent stops growing once it has six digits, so it cannot overflow a long; 999999
        // is already far outside the range of a double. The remaining digits are still consumed.
        for (; i < s.size() && IstZiffer(s[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (exponentNegativ) exponent = -exponent;
    }
    if (i < s.size()) return fehler(i);

    // "d.d" or "d.de<exp>" for from_chars; missing digits on either side of the point are 0.
    std::string zahl;
    zahl.reserve(ganz.size() + bruch.size() + 16);
    // A '+' is left out here because from_chars does not accept one.
    if (negativ) zahl += '-';
    zahl += ganz.empty() ? "0" : ganz;
    zahl += '.';
    zahl += bruch.empty() ? "0" : bruch;
    if (mitExponent) zahl += 'e' + std::to_string(exponent);
    double wert = 0;
    const auto [ende, fehlerart] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    if (fehlerart == std::errc::result_out_of_range) {
        // Too large fails; too small to hold is 0.
        const auto ersteGanz = ganz.find_first_not_of('0');
        // The rough decimal size tells the two range errors apart: the count of integer digits
        // from the first nonzero one, or minus the zeros that follow the point. "1e400" gives 1 +
        // 400 > 0 and fails, while "0.001e-400" gives -2 - 400 and becomes 0.
        const long groesse = ersteGanz != std::string_view::npos
                                 ? static_cast<long>(ganz.size() - ersteGanz)
                                 : -static_cast<long>(bruch.find_first_not_of('0'));
        if (groesse + exponent > 0) return Zahlgelesen{false, 0.0, 1};
        wert = negativ ? -0.0 : 0.0;
    }
    return Zahlgelesen{true, wert, 0};
}

bool PruefeTerm(std::string& text) {
    if (text.size() > MaxTermLaenge) text.resize(MaxTermLaenge);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The blank lets every look-ahead stop inside the text; the walk removes it again.
    if (text.size() < MaxTermLaenge) text += ' ';

    bool ok = true;
    bool operandErwartet = true;
    bool nachFunktion = false;
    int tiefe = 0;
    bool vorherZiffer = false;
    std::size_t zahlAnfang = 0;
    std::size_t pos = 0;
    // An implied multiplication: '*' before the current character when an operand
    // precedes it. False when the insertion cost a typed character.
    const auto stern = [&] {
        if (operandErwartet) return true;
        if (!FuegeEin(text, pos, '*')) return false;
        ++pos;
        return true;
    };

    while (ok && pos < text.size()) {
        const char c = text[pos];
        if (c == ' ') {
            text.erase(pos, 1);
            continue;
        }
        if (c == ',' && pos > 0 && IstZiffer(text[pos - 1]) && ZifferFolgt(text, pos + 1)) {
            // A decimal comma, as German schools write it: nothing else in the
            // syntax is separated by commas.
            text[pos] = '.';
            continue;
        }
        if (c == '(') {
            ok = stern();
            operandErwartet = true;
            ++tiefe;
            nachFunktion = false;
        } else if (c == ')') {
            if (operandErwartet || nachFunktion || tiefe == 0)
                ok = false;
            else
                --tiefe;
        } else if ((c == '+' || c == '-') && (pos == 0 || text[pos - 1] == '(')) {
            if (c == '+') {
                text.erase(pos, 1);
                continue;
            }
        } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
            if (nachFunktion || operandErwartet)
                ok = false;
            else
                operandErwartet = true;
        } else if (IstZiffer(c) || c == '.') {
            if (nachFunktion) {
                ok = false;
            } else if (vorherZiffer) {
                ok = LiesZahl(std::string_view(text).substr(zahlAnfang, pos - zahlAnfang + 1)).ok;
            } else {
                ok = stern();
                operandErwartet = false;
                zahlAnfang = pos;
            }
        } else {
            const std::size_t lauf = Buchstabenlauf(text, pos);
            if (nachFunktion) {
                // Only '(' may follow a function name: 'sin x' is no term.
                ok = false;
            } else if (lauf > 0 && Funktion(std::string_view(text).substr(pos, lauf))) {
                ok = stern();
                operandErwartet = true;
                nachFunktion = true;
                pos += lauf - 1;
            } else if (c == 'A' || c == 'X' || c == 'E') {
                ok = stern();
                operandErwartet = false;
                text[pos] = static_cast<char>(c - 'A' + 'a');
            } else if (c == 'P' && pos + 1 < text.size() && text[pos + 1] == 'I') {
                ok = stern();
                operandErwartet = false;
                ++pos;
            } else {
                ok = false;
            }
        }
        if (!ok) break;
        vorherZiffer = IstZiffer(text[pos]) || text[pos] == '.';
        ++pos;
    }
    return ok && tiefe == 0 && !operandErwartet && !nachFunktion && !text.empty();
}

bool NormiereTerm(std::string& text) {
    bool vollstaendig = true;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '-' && (pos == 0 || text[pos - 1] == '(')) {
            vollstaendig = FuegeEin(text, pos, '0') && vollstaendig;
            ++pos; // on to the '-'; the loop then passes it
            continue;
        }
        const std::size_t lauf = Buchstabenlauf(text, pos);
        const std::string_view name = std::string_view(text).substr(pos, lauf);
        if (const Funktionseintrag* f = lauf > 0 ? Funktion(name) : nullptr) {
            text.replace(pos, lauf, 1, Buchstabe(f->Art));
        } else if (name == "PI") {
            text.replace(pos, lauf, 1, ZeichenPi);
        } else if (c == '^') {
            const std::string_view rest = std::string_view(text).substr(pos + 1, 10);
            std::size_t laenge = rest.size();
            Zahlgelesen z = LiesZahl(rest);
            if (!z.ok && z.fehlerPosition > 1) {
                laenge = z.fehlerPosition - 1;
                z = LiesZahl(rest.substr(0, laenge));
            }
            const std::size_t danach = pos + 1 + laenge;
            if (z.ok && z.wert == std::trunc(z.wert) && z.wert <= 6 &&
                (danach >= text.size() || text[danach] != '^'))
                text[pos] = ZeichenGanzHoch;
        }
    }
    return vollstaendig;
}

void BaueTerm(Knoten& knoten, std::string_view s) {
    knoten.Links.reset();
    knoten.Rechts.reset();
    const Zahlgelesen z = LiesZahl(s);
    knoten.Wert = z.wert;
    knoten.Art = Knotenart::Zahl;
    // An empty part occurs only in text that NormiereTerm did not produce; it stays 0.
    if (z.ok || s.empty()) return;

    if (s.size() == 1) {
        switch (s[0]) {
        case 'x': knoten.Art = Knotenart::X; return;
        case 'a': knoten.Art = Knotenart::A; return;
        case 'e':
            knoten.Art = Knotenart::E;
            knoten.Wert = std::exp(1.0);
            return;
        case ZeichenPi:
            knoten.Art = Knotenart::Pi;
            knoten.Wert = std::numbers::pi;
            return;
        default: break;
        }
    }

    // Lowest precedence first, the rightmost operator at depth 0, so that
    // '+' '-' and '*' '/' group from the left.
    if (const std::size_t i = RechtesterOperator(s, '+', '-')) return Teile(knoten, s, i);
    if (const std::size_t i = RechtesterOperator(s, '*', '/')) return Teile(knoten, s, i);
    // Powers group from the right: the leftmost one splits.
    int tiefe = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '(')
            ++tiefe;
        else if (c == ')')
            --tiefe;
        else if (tiefe == 0 && (c == '^' || c == ZeichenGanzHoch))
            return Teile(knoten, s, i);
    }

    if (const std::optional<Funktionsart> f = FunktionDesBuchstabens(s[0])) {
        knoten.Art = Knotenart::Funktion;
        knoten.Code = *f;
        knoten.Links = NeuerKnoten(Knotenart::Zahl);
        BaueTerm(*knoten.Links, s.substr(1));
        return;
    }
    BaueTerm(knoten, s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string_view());
}

Term ParseTerm(std::string text) {
    // The order matters: NormiereTerm is not run on a text that PruefeTerm refused, and a text cut
    // during normalising is never built.
    if (!PruefeTerm(text) || !NormiereTerm(text)) return nullptr;
    Term t = NeuerKnoten(Knotenart::Zahl);
    BaueTerm(*t, text);
    return t;
}

double Konstante(std::string_view text) {
    // Longer input is cut to 63 characters before it is checked, so the cut itself can make the
    // text invalid.
    const Term t = ParseTerm(std::string(text.substr(0, 63)));
    return t ? Auswerten(*t, 0, 0) : undefiniert;
}

} // namespace kurvilo
