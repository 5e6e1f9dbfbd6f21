/*
 * Finds the polynomial of degree grad that meets conditions typed as text, such as "H(1|2)" or
 * "f'(0)=3". Lies turns each condition into linear equations in the coefficients, and for extrema
 * and inflection points also into a check to be made later. Eintraege writes each equation out as
 * a matrix row, which the engine brings to echelon form under a time budget. The rank then decides
 * between a unique solution, missing conditions and a contradiction. Only a unique solution
 * reaches the checks, because a vanishing derivative alone does not prove the kind of point.
 */
#include "analyse/steckbrief.h"

#include "analyse/tangente.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <cctype>
#include <cmath>

namespace kurvilo {
namespace {

// f^(k)(x) = y, or with koeffizient >= 0: that coefficient is 0.
struct Zeile {
    // Order of the derivative; 0 is f itself.
    int k = 0;
    std::string x, y;
    // Index j of a_j. When it is set, k, x and y are ignored and the right side is 0.
    int koeffizient = -1;
};

// A condition that is only necessary: checked on the solution.
struct Pruefung {
    char art; // 'H', 'T', 'W'
    std::string x;
};

// Accepts a term free of x and a whose value is finite and below the undefined mark, so evaluating
// it at 0, 0 loses nothing.
bool Konstant(const std::string& text) {
    const Term t = ParseTerm(text);
    if (!t || EnthaeltX(t.get()) || EnthaeltA(t.get())) return false;
    const double v = Auswerten(*t, 0, 0);
    return std::isfinite(v) && std::fabs(v) < undefiniert;
}

// NaN for unreadable text, which makes a comparison such as Wert(x) != 0 true and so refuses it.
double Wert(const std::string& text) {
    const Term t = ParseTerm(text);
    return t ? Auswerten(*t, 0, 0) : std::nan("");
}

// "(inhalt)" as the whole of s from start on.
bool Geklammert(const std::string& s, std::size_t start, std::string& inhalt) {
    if (start >= s.size() || s[start] != '(' || s.back() != ')') return false;
    int tiefe = 0;
    // The last character is left out of the scan: in "(1)(2)" the depth is back at 0 before the
    // end, so the outer brackets are no pair.
    for (std::size_t i = start; i + 1 < s.size(); ++i) {
        if (s[i] == '(') ++tiefe;
        if (s[i] == ')' && --tiefe == 0) return false; // closes before the end
    }
    inhalt = s.substr(start + 1, s.size() - start - 2);
    return true;
}

bool Punkt(const std::string& inhalt, std::string& x, std::string& y) {
    const std::size_t strich = inhalt.find('|');
    if (strich == std::string::npos) return false;
    x = inhalt.substr(0, strich);
    y = inhalt.substr(strich + 1);
    return Konstant(x) && Konstant(y);
}

// Apostrophe, the acute accent as a Latin-1 byte, and the backtick all count as derivative
// strokes.
bool Strich(char c) {
    return c == '\'' || c == '\xB4' || c == '`';
}

// Appends to zeilen and pruefungen and returns false for text it cannot read. Blanks go first; the
// lower-case copy keeps the length, so positions found in klein also hold in s.
bool Lies(const std::string& roh, int grad, std::vector<Zeile>& zeilen, std::vector<Pruefung>& pruefungen) {
    std::string s;
    for (char c : roh)
        if (c != ' ' && c != '\t') s += c;
    std::string klein = s;
    for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string inhalt, x, y;
    if (klein == "punktsymmetrisch" || klein == "achsensymmetrisch") {
        // Point symmetry about the origin forbids even powers, axis symmetry odd ones: for degree
        // 3, "punktsymmetrisch" gives the rows a2=0 and a0=0.
        const int rest = klein[0] == 'p' ? 0 : 1;
        for (int j = grad; j >= 0; --j)
            if (j % 2 == rest) zeilen.push_back({0, {}, {}, j});
        return true;
    }
    if (klein.starts_with("steigung")) {
        const std::size_t bei = klein.rfind("beix=");
        if (bei == std::string::npos) return false;
        // "Steigung 2 bei x=1" has become "Steigung2beix=1", so y is "2", x is "1" and the row
        // says f'(1)=2.
        y = s.substr(8, bei - 8);
        x = s.substr(bei + 5);
        if (!Konstant(x) || !Konstant(y)) return false;
        zeilen.push_back({1, x, y});
        return true;
    }
    if (klein.starts_with("sy(")) {
        if (!Geklammert(s, 2, inhalt) || !Punkt(inhalt, x, y) || Wert(x) != 0) return false;
        zeilen.push_back({0, x, y});
        return true;
    }
    if (klein.size() > 1 && std::string_view("nhtwp").find(klein[0]) != std::string_view::npos &&
        klein[1] == '(') {
        if (!Geklammert(s, 1, inhalt)) return false;
        const char art = static_cast<char>(std::toupper(static_cast<unsigned char>(klein[0])));
        if (art == 'N') {
            if (!Konstant(inhalt)) return false;
            zeilen.push_back({0, inhalt, "0"});
            return true;
        }
        if (!Punkt(inhalt, x, y)) return false;
        // H(1|2) gives f(1)=2 and f'(1)=0, so one condition can supply two equations. P gives the
        // point alone and needs no check.
        zeilen.push_back({0, x, y});
        if (art == 'H' || art == 'T') zeilen.push_back({1, x, "0"});
        if (art == 'W') zeilen.push_back({2, x, "0"});
        if (art != 'P') pruefungen.push_back({art, x});
        return true;
    }
    if (klein[0] == 'f') {
        std::size_t i = 1;
        while (i < s.size() && Strich(s[i])) ++i;
        const std::size_t gleich = s.rfind('=');
        if (gleich == std::string::npos || gleich < i) return false;
        y = s.substr(gleich + 1);
        if (!Geklammert(s.substr(0, gleich), i, x) || !Konstant(x) || !Konstant(y)) return false;
        // i stands behind the strokes, so i - 1 counts them: "f''(1)=0" has i = 3 and order 2.
        zeilen.push_back({static_cast<int>(i - 1), x, y});
        return true;
    }
    return false;
}

// The factor left when x^j is differentiated k times: j=4, k=2 gives 3*4 = 12. With k=0 the loop
// is empty and the result is 1. Callers keep j >= k.
double Fakultaetsquotient(int j, int k) { // j! / (j-k)!
    double q = 1;
    for (int i = j - k + 1; i <= j; ++i) q *= i;
    return q;
}

std::string Ganz(double v) {
    return std::to_string(static_cast<long long>(v));
}

// The row's coefficients of a_grad down to a_0.
std::vector<std::string> Eintraege(const Zeile& z, int grad) {
    // For f'(2) and degree 3 the row is "3*(2)^2", "2*(2)^1", "1", "0". The brackets keep the sign
    // of a negative x inside the power, and the case j == k avoids writing 0^0 at x=0.
    std::vector<std::string> e;
    for (int j = grad; j >= 0; --j) {
        if (z.koeffizient >= 0) e.push_back(j == z.koeffizient ? "1" : "0");
        else if (j < z.k) e.push_back("0");
        else if (j == z.k) e.push_back(Ganz(Fakultaetsquotient(j, z.k)));
        else e.push_back(Ganz(Fakultaetsquotient(j, z.k)) + "*(" + z.x + ")^" + std::to_string(j - z.k));
    }
    return e;
}

// The entries "12", "4", "1", "0" with right side "0" become "12*a3+4*a2+a1=0". Zero entries are
// dropped; a row of nothing but zeros shows "0" on the left.
std::string Gleichungstext(const std::vector<std::string>& links, const std::string& rechts, int grad) {
    std::string aus;
    for (int i = 0; i <= grad; ++i) {
        const std::string& c = links[i];
        if (c == "0") continue;
        const std::string name = "a" + std::to_string(grad - i);
        std::string glied = c == "1" ? name : c == "-1" ? "-" + name
                                       : AlsFaktor(c) + "*" + name;
        if (!aus.empty() && glied[0] != '-') aus += '+';
        aus += glied;
    }
    return (aus.empty() ? "0" : aus) + "=" + rechts;
}

// A number text as it is, else the engine's simplified form.
std::string Einfach(exakt::Rechner& r, const std::string& text) {
    if (text.find_first_not_of("-0123456789") == std::string::npos) return text;
    const Term t = ParseTerm(text);
    if (!t) return text;
    const exakt::Antwort a = r.Vereinfache(*t);
    return a.status == exakt::Status::Ok && a.terme.size() == 1 ? a.terme.front() : text;
}

// Looks for the first derivative that does not vanish at x, from order 2 for extrema and 3 for
// inflection points. An even order with v > 0 is a minimum, with v < 0 a maximum; an odd order is
// an inflection point. For x^4 at 0 the first is order 4 with v=24, so T passes while H and W get
// a hint.
std::string Hinweis(const Pruefung& p, const std::vector<double>& c, int grad) {
    const double x = Wert(p.x);
    const int ab = p.art == 'W' ? 3 : 2;
    int k = ab;
    double v = 0;
    for (; k <= grad; ++k) {
        v = 0;
        double skala = 0;
        for (int j = k; j <= grad; ++j) {
            const double s = c[grad - j] * Fakultaetsquotient(j, k) * std::pow(x, j - k);
            v += s;
            skala += std::fabs(s);
        }
        // The threshold grows with the size of the summands, so that rounding left over from
        // cancelling terms still counts as zero.
        if (std::fabs(v) > 1e-9 * (1 + skala)) break;
    }
    const bool gefunden = k <= grad;
    std::string was;
    if (p.art == 'H' && !(gefunden && k % 2 == 0 && v < 0)) was = "kein Maximum";
    if (p.art == 'T' && !(gefunden && k % 2 == 0 && v > 0)) was = "kein Minimum";
    if (p.art == 'W' && !(gefunden && k % 2 == 1)) was = "keinen Wendepunkt";
    if (was.empty()) return {};
    return "Hinweis: f hat bei x=" + p.x + " " + was + ".";
}

} // namespace

Steckbriefergebnis LoeseSteckbrief(int grad, const std::vector<std::string>& bedingungen,
                                   exakt::Rechner* r, std::chrono::milliseconds budget,
                                   std::stop_token stop) {
    Steckbriefergebnis e;
    std::vector<Zeile> zeilen;
    std::vector<Pruefung> pruefungen;
    for (const std::string& b : bedingungen) {
        if (!Lies(b, grad, zeilen, pruefungen)) {
            e.fehler = "Bedingung nicht verstanden: '" + b + "'";
            return e;
        }
    }
    // Stays in force for the failures below, where fehler carries the reason; the later outcomes
    // overwrite it.
    e.status = Steckbriefstatus::OhneRechner;
    if (zeilen.empty()) {
        e.status = Steckbriefstatus::Unterbestimmt;
        e.fehlend = grad + 1;
        return e;
    }
    if (!r) {
        e.fehler = exakt::Ladefehler();
        return e;
    }
    const std::size_t n = static_cast<std::size_t>(grad) + 1;
    // Owns the trees that matrix and rechts merely point into, so it has to outlive the call of
    // Stufenform.
    std::vector<Term> baeume;
    std::vector<std::vector<const Knoten*>> matrix;
    std::vector<const Knoten*> rechts;
    std::vector<std::vector<std::string>> texte;
    std::vector<std::string> rechtsTexte;
    for (const Zeile& z : zeilen) {
        texte.push_back(Eintraege(z, grad));
        rechtsTexte.push_back(z.koeffizient >= 0 ? "0" : z.y);
        matrix.emplace_back();
        for (const std::string& t : texte.back()) {
            baeume.push_back(ParseTerm(t));
            if (!baeume.back()) {
                e.fehler = "Bedingung zu lang";
                return e;
            }
            matrix.back().push_back(baeume.back().get());
        }
        // Needs no test like the entries: each right side is "0" or has already passed Konstant.
        baeume.push_back(ParseTerm(rechtsTexte.back()));
        rechts.push_back(baeume.back().get());
    }
    exakt::Antwort stufe;
    const exakt::Ende ende = exakt::MitBudget(*r, budget, stop, [&] {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            // The simplified texts serve the displayed system only; the matrix keeps the trees of
            // the entries as first written.
            for (std::string& t : texte[i]) t = Einfach(*r, t);
            e.system.push_back(Gleichungstext(texte[i], Einfach(*r, rechtsTexte[i]), grad));
        }
        stufe = r->Stufenform(matrix, rechts);
    });
    // The loop below cuts terme into rows of n + 1 texts, so the count must match exactly.
    if (ende != exakt::Ende::Fertig || stufe.status != exakt::Status::Ok ||
        stufe.terme.size() != zeilen.size() * (n + 1)) {
        // The literal is split after \xFC because the following "be" would be read as further hex
        // digits.
        e.fehler = ende == exakt::Ende::Fertig  ? "Das Gleichungssystem wurde nicht exakt gel\xF6st."
                   : ende == exakt::Ende::Budget ? "Das Gleichungssystem: Zeit \xFC" "berschritten."
                                                 : "Das Gleichungssystem: Rechnung abgebrochen.";
        return e;
    }
    std::vector<std::string> loesung(n, "0");
    std::size_t rang = 0;
    bool widerspruch = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::vector<std::string> z(stufe.terme.begin() + static_cast<std::ptrdiff_t>(i * (n + 1)),
                                         stufe.terme.begin() + static_cast<std::ptrdiff_t>((i + 1) * (n + 1)));
        std::size_t pivot = 0;
        while (pivot < n && z[pivot] == "0") ++pivot;
        // A row without pivot reads 0 = z[n]: a repeated condition leaves "0" and is skipped, any
        // other right side is a contradiction.
        if (pivot == n) {
            if (z[n] != "0") widerspruch = true;
            continue;
        }
        ++rang;
        // Taking the right side as the coefficient relies on a reduced form, with pivot 1 and
        // zeros in the other pivot columns.
        loesung[pivot] = z[n];
        e.stufen.push_back(Gleichungstext({z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n)}, z[n], grad));
    }
    // Comes before the rank test, since a contradictory system can also lack rank.
    if (widerspruch) {
        e.status = Steckbriefstatus::Widerspruch;
        return e;
    }
    if (rang < n) {
        e.status = Steckbriefstatus::Unterbestimmt;
        // Degree 3 has n = 4 unknowns; rank 3 leaves 1 condition missing.
        e.fehlend = static_cast<int>(n - rang);
        return e;
    }
    e.status = Steckbriefstatus::Eindeutig;
    e.koeffizienten = loesung;
    e.term = Polynomtext(loesung);
    std::vector<double> c;
    // Numeric values are needed for the hints alone; c[0] belongs to the highest power, as Hinweis
    // expects.
    for (const std::string& t : loesung) c.push_back(Wert(t));
    for (const Pruefung& p : pruefungen)
        if (std::string h = Hinweis(p, c, grad); !h.empty()) e.hinweise.push_back(h);
    return e;
}

// Empty text means there is a unique solution and nothing to report.
std::string Steckbriefmeldung(const Steckbriefergebnis& e) {
    switch (e.status) {
    case Steckbriefstatus::Eindeutig: return {};
    case Steckbriefstatus::Unterbestimmt:
        return "Die Bedingungen legen die Funktion nicht fest: " +
               (e.fehlend == 1 ? std::string("1 Bedingung fehlt.")
                               : std::to_string(e.fehlend) + " Bedingungen fehlen.");
    case Steckbriefstatus::Widerspruch: return "Die Bedingungen widersprechen sich.";
    case Steckbriefstatus::Unlesbar:
    case Steckbriefstatus::OhneRechner: return e.fehler;
    }
    return e.fehler;
}

} // namespace kurvilo
