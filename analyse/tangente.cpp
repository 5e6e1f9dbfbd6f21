/*
 * Computes the tangent and normal of a curve at one x0, for a fixed a or as terms in a, and writes
 * them as text lines. For a fixed a the decimals come first and already make a full result; the
 * engine then proposes terms, and one replaces a decimal's text only if it evaluates to the same
 * number. For a family no single number exists to compare with, so the terms are built first and
 * tested afterwards at sample values of a. The flags definiert and geschlossen tell whether the
 * other fields mean anything.
 */
#include "analyse/tangente.h"

#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zeichensatz.h"
#include "term/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kurvilo {
namespace {

// Rejects NaN and infinity as well as the evaluator's marker undefiniert, which is itself a finite
// number and would otherwise enter the arithmetic.
bool Definiert(double v) {
    return std::isfinite(v) && std::fabs(v) < undefiniert;
}

Tangentenwert Dezimal(double v) {
    return {ZahlText(v), v, false};
}

// The engine's term, kept only where its value is the decimal's.
bool Passt(const std::string& text, double soll) {
    const Term t = ParseTerm(text);
    // A term that still holds x or a has no single value; evaluating it at 0 below would compare
    // an arbitrary one.
    if (!t || EnthaeltX(t.get()) || EnthaeltA(t.get())) return false;
    const double ist = Auswerten(*t, 0, 0);
    // The tolerance is absolute near 0 and relative for large values: 1e-9 at soll = 0, about 1e-6
    // at soll = 1000.
    return Definiert(ist) && std::fabs(ist - soll) <= 1e-9 * (1 + std::fabs(soll));
}

// Exactly one term counts as an answer; a failed status, no term or several terms all give
// nullopt, which callers treat as no proposal.
std::optional<std::string> Eins(const exakt::Antwort& a) {
    if (a.status != exakt::Status::Ok || a.terme.size() != 1) return std::nullopt;
    return a.terme.front();
}

// The forms the engine gives for t, the preferred first: simplified, the
// product form of that, and the product form of t as it stands. Simplifying
// rewrites sin and cos of one argument as tan of its half (sin(1)-cos(1) as a
// quotient in tan(1/2)); the product form of t itself keeps its functions.
std::vector<std::string> Formen(exakt::Rechner& r, const Knoten& t) {
    std::vector<std::string> f;
    if (const auto s = Eins(r.Vereinfache(t))) {
        f.push_back(*s);
        if (const Term st = ParseTerm(*s))
            if (const auto p = Eins(r.Faktorisiere(*st))) f.push_back(*p);
    }
    // The list may hold equal forms or be empty; Kuerzeste copes with both.
    if (const auto p = Eins(r.Faktorisiere(t))) f.push_back(*p);
    return f;
}

std::vector<std::string> Formen(exakt::Rechner& r, const std::string& text) {
    const Term t = ParseTerm(text);
    return t ? Formen(r, *t) : std::vector<std::string>{};
}

// The shortest form (the first of equal length) that passes, if any.
template <class Pruefung>
std::optional<std::string> Kuerzeste(const std::vector<std::string>& formen, Pruefung passt) {
    std::optional<std::string> k;
    for (const std::string& f : formen)
        if ((!k || f.size() < k->size()) && passt(f)) k = f;
    return k;
}

std::optional<std::string> Kuerzeste(const std::vector<std::string>& formen) {
    return Kuerzeste(formen, [](const std::string&) { return true; });
}

// t with x replaced by wert.
Term MitX(const Knoten& t, const Knoten& wert) {
    // Each x gets its own copy of wert, since every node owns its children and one tree cannot
    // hang in two places.
    if (t.Art == Knotenart::X) return KopiereTerm(&wert);
    Term k = NeuerKnoten(t.Art);
    k->Wert = t.Wert;
    k->Code = t.Code;
    if (t.Links) k->Links = MitX(*t.Links, wert);
    if (t.Rechts) k->Rechts = MitX(*t.Rechts, wert);
    return k;
}

// The value of t at x0: as the engine substitutes it, and the product form of
// t with x0 put in, which keeps the functions of t (2*sin(1)+cos(1)).
std::vector<std::string> Werte(exakt::Rechner& r, const Knoten& t, const std::string& x0) {
    std::vector<std::string> f;
    if (const auto e = Eins(r.Einsetzen(t, exakt::Variable::X, x0))) f.push_back(*e);
    if (const Term w = ParseTerm(x0))
        if (const auto p = Eins(r.Faktorisiere(*MitX(t, *w)))) f.push_back(*p);
    return f;
}

// f with a replaced by its value, as a tree again.
Term OhneA(exakt::Rechner& r, const Knoten& f, std::string_view atext) {
    if (!EnthaeltA(&f)) return KopiereTerm(&f);
    const auto e = Eins(r.Einsetzen(f, exakt::Variable::A, atext));
    return e ? ParseTerm(*e) : nullptr;
}

// The normal's intercept y0 + x0/m as a student writes it, the quotient
// simplified on its own (sin(1)+1/cos(1)), beside the engine's forms of the
// whole, which bring it on one fraction bar.
std::vector<std::string> MitNormalenabschnitt(exakt::Rechner& r, std::vector<std::string> formen,
                                              const std::string& y0, const std::string& x0,
                                              const std::string& m) {
    // With x0 = 1, m = cos(1) and y0 = sin(1) the quotient is 1/cos(1) and the added form
    // sin(1)+1/cos(1). A quotient with a leading minus brings its own sign. A zero part would add
    // nothing, so then the list stays as it is.
    const auto q = Kuerzeste(Formen(r, "(" + x0 + ")/(" + m + ")"));
    if (!q || y0 == "0" || *q == "0") return formen;
    formen.push_back(y0 + ((*q)[0] == '-' ? "" : "+") + *q);
    return formen;
}

// Takes the shortest form that agrees with ziel.wert. The number itself is left alone, and if no
// form passes, ziel keeps its decimal text and exakt stays false.
void Wird(Tangentenwert& ziel, const std::vector<std::string>& formen) {
    if (const auto e = Kuerzeste(formen, [&](const std::string& f) { return Passt(f, ziel.wert); })) {
        ziel.text = *e;
        ziel.exakt = true;
    }
}

} // namespace

std::string ATerm(double a) {
    // Room for the longest fixed notation: a double has up to 309 digits before the point, or,
    // when tiny, over 300 zeros after it followed by up to 17 digits.
    char puffer[400];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, a, std::chars_format::fixed);
    return ende.ec == std::errc() ? std::string(puffer, ende.ptr) : "0";
}

// Looks for a plus or minus outside all parentheses: 1+sqrt(2) becomes (1+sqrt(2)), while
// sqrt(1+a) stays. A leading sign does not count (i > 0), so -2 stays bare too.
std::string AlsFaktor(const std::string& t) {
    int tiefe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++tiefe;
        else if (t[i] == ')') --tiefe;
        // A sign after '^' belongs to a number's exponent: 1*10^-12.
        else if (tiefe == 0 && i > 0 && (t[i] == '+' || t[i] == '-') && t[i - 1] != '^')
            return "(" + t + ")";
    }
    return t;
}

// The index runs from the highest power down, so potenz = grad - i. For {1/4, 0, -1, 0} grad is 3:
// 1/4*x^3, nothing, -x, nothing, joined to 1/4*x^3-x. If every coefficient is 0, or the list is
// empty, the result is 0.
std::string Polynomtext(const std::vector<std::string>& absteigend) {
    std::string aus;
    const int grad = static_cast<int>(absteigend.size()) - 1;
    for (int i = 0; i <= grad; ++i) {
        const std::string& c = absteigend[i];
        const int potenz = grad - i;
        if (c == "0") continue;
        const std::string x = potenz == 0 ? "" : potenz == 1 ? "x" : "x^" + std::to_string(potenz);
        std::string glied;
        if (x.empty()) glied = c;
        else if (c == "1") glied = x;
        else if (c == "-1") glied = "-" + x;
        else glied = AlsFaktor(c) + "*" + x;
        // A part that starts with a minus supplies its own joining sign; a plus before it would
        // give +-.
        if (!aus.empty() && glied[0] != '-') aus += '+';
        aus += glied;
    }
    return aus.empty() ? "0" : aus;
}

std::string Geradentext(const std::string& m, const std::string& b) {
    return Polynomtext({m, b});
}

Tangentenergebnis BerechneTangente(const Knoten& f, const Knoten& f1, std::string_view x0text,
                                   std::string_view atext, exakt::Rechner* r,
                                   std::chrono::milliseconds budget, std::stop_token stop) {
    Tangentenergebnis t;
    const Term x0Term = ParseTerm(std::string(x0text));
    const Term aTerm = ParseTerm(std::string(atext));
    if (!x0Term || !aTerm) return t;
    const double a = Auswerten(*aTerm, 0, 0);
    // A family's x0 may depend on a (an inflection point at x=a/3).
    const double x0 = Auswerten(*x0Term, 0, a);
    const double y0 = Auswerten(f, x0, a);
    const double m = Auswerten(f1, x0, a);
    if (!Definiert(x0) || !Definiert(y0) || !Definiert(m)) return t;
    // A kink (abs(x) at 0) has a derivative term that is defined there: the
    // slopes from both sides must agree where f is defined on both.
    const double h = 1e-6 * std::max(1.0, std::fabs(x0));
    // For abs(x) at 0, h is 1e-6 and the slopes are -1 and 1; their difference of 2 is far over
    // the limit, so the result stays undefined. The second condition catches a derivative value
    // that does not match the curve although both slopes agree. At an edge of the domain one side
    // is undefined and the test is skipped.
    const double links = Auswerten(f, x0 - h, a);
    const double rechts = Auswerten(f, x0 + h, a);
    if (Definiert(links) && Definiert(rechts)) {
        const double sl = (y0 - links) / h;
        const double sr = (rechts - y0) / h;
        if (std::fabs(sl - sr) > 1e-3 * (1 + std::fabs(m)) || std::fabs(sr - m) > 1e-2 * (1 + std::fabs(m)))
            return t;
    }
    // From here on the result counts as defined, and the decimals fill it completely before the
    // engine is asked. For x^2 at x0 = 3: y0 = 9, m = 6, b = -9, nx = 1.5, nm = -1/6, nb = 9.5.
    t.definiert = true;
    t.x0 = Dezimal(x0);
    t.y0 = Dezimal(y0);
    t.m = Dezimal(m);
    t.b = Dezimal(y0 - m * x0);
    t.normaleSenkrecht = m == 0;
    // Division by m is possible only here and below for m <> 0; otherwise nx, nm and nb keep their
    // empty defaults.
    if (m != 0) t.nx = Dezimal(-t.b.wert / m);
    if (!t.normaleSenkrecht) {
        t.nm = Dezimal(-1 / m);
        t.nb = Dezimal(y0 + x0 / m);
    }
    if (!r) return t;
    // A return inside the lambda ends only the exact part. Values are written into t one by one,
    // so those not reached remain decimals.
    exakt::MitBudget(*r, budget, stop, [&] {
        std::string x0s(x0text);
        // The value of a has to go in first: Passt refuses any term that still contains a. The
        // same holds for f and f1 below.
        if (EnthaeltA(x0Term.get())) {
            const auto e = Eins(r->Einsetzen(*x0Term, exakt::Variable::A, atext));
            if (!e) return;
            x0s = *e;
        }
        Wird(t.x0, Formen(*r, x0s));
        const Term fa = OhneA(*r, f, atext);
        const Term f1a = OhneA(*r, f1, atext);
        if (!fa || !f1a) return;
        Wird(t.y0, Werte(*r, *fa, x0s));
        Wird(t.m, Werte(*r, *f1a, x0s));
        // The remaining terms are built from the texts of these three, so one decimal among them
        // would spoil every term derived from it.
        if (!t.x0.exakt || !t.y0.exakt || !t.m.exakt) return;
        // The parentheses keep sums and negative values whole as operands: 1, -2 and 3 give
        // (1)-(-2)*(3).
        const std::string X = "(" + t.x0.text + ")", Y = "(" + t.y0.text + ")", M = "(" + t.m.text + ")";
        if (t.m.text == "0") {
            // The decimal may be noise (cos(pi/2)): the line is horizontal.
            t.m.wert = 0;
            // nx, nm and nb may still hold numbers computed from the noisy slope. The output
            // functions do not read them once m.wert is 0 and normaleSenkrecht is set, so both
            // must be set together.
            t.normaleSenkrecht = true;
            t.b = t.y0;
            return;
        }
        Wird(t.b, Formen(*r, Y + "-" + M + "*" + X));
        // Where the tangent meets the x-axis: x0 - y0/m.
        Wird(t.nx, Formen(*r, X + "-" + Y + "/" + M));
        Wird(t.nm, Formen(*r, "-1/" + M));
        Wird(t.nb, MitNormalenabschnitt(*r, Formen(*r, Y + "+" + X + "/" + M), t.y0.text, t.x0.text,
                                        t.m.text));
    });
    return t;
}

// Expects a result with definiert set and does not test it. The lines of Tangentenzeilen are used
// by position: 0 tangent, 1 normal, 2 slope.
std::vector<std::string> Tangentenausgabe(const Tangentenergebnis& e, bool tangente, bool normale) {
    std::vector<std::string> zeilen;
    const std::string x0t = Cp1252NachUtf8(e.x0.text), y0t = Cp1252NachUtf8(e.y0.text);
    const std::string ist = e.x0.exakt && e.y0.exakt ? "=" : "\u2248";
    zeilen.push_back("P(" + x0t + "|" + y0t + ")");
    const std::vector<std::string> gleichungen = Tangentenzeilen(e);
    if (tangente) {
        zeilen.push_back(gleichungen[0]);
        const std::string m = e.m.exakt ? e.m.text : ZahlText(e.m.wert);
        // AlsFaktor changes only sums, so a lone negative number needs the second test: x0 = -2
        // gives (x-(-2)), x0 = 1+sqrt(2) gives (x-(1+sqrt(2))).
        const std::string klammer = AlsFaktor(x0t) != x0t || x0t[0] == '-' ? "(" + x0t + ")" : x0t;
        // y0 = 0 is dropped and a negative y0 brings its sign: slope 2 at P(1|-3) reads 2*(x-1)-3.
        const std::string summand = y0t == "0" ? "" : y0t[0] == '-' ? y0t : "+" + y0t;
        // A horizontal tangent has no slope to write before (x-x0).
        zeilen.push_back(e.m.wert == 0 ? "  y" + ist + y0t
                                       : "  y" + ist + AlsFaktor(m) + "*(x-" + klammer + ")" + summand);
        zeilen.push_back("  y\u2248" + Geradentext(ZahlText(e.m.wert), ZahlText(e.b.wert)));
        zeilen.push_back("  y-Achse: (0|" + std::string(e.b.exakt ? "" : "\u2248") + e.b.text + ")");
        if (e.m.wert != 0)
            zeilen.push_back("  x-Achse: (" + std::string(e.nx.exakt ? "" : "\u2248") + e.nx.text + "|0)");
    }
    if (normale) {
        zeilen.push_back(gleichungen[1]);
        if (!e.normaleSenkrecht) {
            zeilen.push_back("  y\u2248" + Geradentext(ZahlText(e.nm.wert), ZahlText(e.nb.wert)));
            zeilen.push_back("  y-Achse: (0|" + std::string(e.nb.exakt ? "" : "\u2248") + e.nb.text + ")");
        }
    }
    zeilen.push_back(gleichungen[2]);
    return zeilen;
}

// For x^2-a*x at x0 = 1: y0 = 1-a, m = 2-a, b = -1, nm = -1/(2-a), nb = 1-a+1/(2-a), and
// waagerecht holds 2.
Tangentenschar BerechneTangentenschar(exakt::Rechner& r, const Knoten& f, const Knoten& f1,
                                      std::string_view x0text, std::chrono::milliseconds budget,
                                      std::stop_token stop) {
    Tangentenschar s;
    const Term x0Term = ParseTerm(std::string(x0text));
    if (!x0Term || EnthaeltX(x0Term.get())) return s;
    const std::string X = "(" + std::string(x0text) + ")";
    exakt::MitBudget(r, budget, stop, [&] {
        // Without a decimal to test against, simply the shortest form is taken; the sample members
        // further down do the checking.
        const auto y0 = Kuerzeste(Werte(r, f, std::string(x0text)));
        const auto m0 = Kuerzeste(Werte(r, f1, std::string(x0text)));
        if (!y0 || !m0) return;
        const auto m = Kuerzeste(Formen(r, *m0));
        const std::string Y = "(" + *y0 + ")", M = "(" + *m0 + ")";
        const auto b = Kuerzeste(Formen(r, Y + "-" + M + "*" + X));
        if (!m || !b) return;
        s.m = *m;
        s.b = *b;
        s.normaleSenkrecht = s.m == "0";
        if (!s.normaleSenkrecht) {
            const auto nm = Kuerzeste(Formen(r, "-1/" + M));
            const auto nb = Kuerzeste(Formen(r, Y + "+" + X + "/" + M));
            if (!nm || !nb) return;
            s.nm = *nm;
            s.nb = *nb;
            const Term mt = ParseTerm(s.m);
            if (!mt) return;
            const exakt::Antwort null = r.Loese({mt.get(), nullptr}, exakt::Variable::A, std::nullopt);
            // KeineForm leaves the list empty and goes on; every other failure returns with
            // geschlossen still false.
            if (null.status == exakt::Status::Ok) s.waagerecht = null.terme;
            else if (null.status != exakt::Status::KeineForm) return;
            // Without a range the engine leaves out solutions in families
            // (a*cos(a) = 0 at every pi/2+k*pi); where a range shows one more,
            // the normal's exceptions cannot be listed.
            const exakt::Antwort probe = r.Loese({mt.get(), nullptr}, exakt::Variable::A, exakt::Bereich{-10, 10});
            if (probe.status == exakt::Status::Ok) {
                const auto zahl = [](const std::string& t) {
                    const Term k = ParseTerm(t);
                    return k ? Auswerten(*k, 0, 0) : undefiniert;
                };
                for (const std::string& l : probe.terme) {
                    const double w = zahl(l);
                    const bool gelistet = std::any_of(s.waagerecht.begin(), s.waagerecht.end(), [&](const std::string& g) {
                        return std::fabs(zahl(g) - w) <= 1e-9 * (1 + std::fabs(w));
                    });
                    // A solution from the range must match a listed one within the tolerance. One
                    // unmatched or unreadable solution is enough to open the normal, while the
                    // tangent remains usable.
                    s.normaleOffen = s.normaleOffen || !Definiert(w) || !gelistet;
                }
            } else if (probe.status != exakt::Status::KeineForm) {
                return;
            }
        }
        // Set last, so that every early return above leaves it false and the half-filled terms are
        // discarded below.
        s.geschlossen = true;
    });
    if (!s.geschlossen) return {};
    // The terms against the decimals at a few members.
    const auto wert = [](const std::string& t, double a) {
        const Term k = ParseTerm(t);
        return k && !EnthaeltX(k.get()) ? Auswerten(*k, 0, a) : undefiniert;
    };
    int geprueft = 0;
    // In the example, a = 0.5 gives y0 = 0.5 and m = 1.5, so the terms must yield 1.5, -1, -2/3
    // and 7/6. Members where the curve or its slope is undefined are skipped, and at least two
    // must remain.
    for (const double a : std::array{-2.5, -1.25, 0.5, 1.75, 3.25, 4.5}) {
        const double x0 = Auswerten(*x0Term, 0, a);
        const double y0 = Auswerten(f, x0, a), m = Auswerten(f1, x0, a);
        if (!Definiert(x0) || !Definiert(y0) || !Definiert(m)) continue;
        const std::array<std::pair<double, double>, 4> paare{
            std::pair{wert(s.m, a), m}, {wert(s.b, a), y0 - m * x0}, {wert(s.nm, a), -1 / m},
            {wert(s.nb, a), y0 + x0 / m}};
        // The tangent's pairs stand first in the array, so n = 2 leaves out exactly the normal's,
        // which have no finite value at m = 0.
        const std::size_t n = s.normaleSenkrecht || m == 0 ? 2 : 4; // the normal is x = x0 there
        for (std::size_t i = 0; i < n; ++i)
            if (!Definiert(paare[i].first) ||
                std::fabs(paare[i].first - paare[i].second) > 1e-7 * (1 + std::fabs(paare[i].second)))
                return {};
        ++geprueft;
    }
    if (geprueft < 2) return {};
    return s;
}

std::vector<std::string> Tangentenscharzeilen(const Tangentenschar& s, std::string_view x0text,
                                              bool tangente, bool normale) {
    std::vector<std::string> z;
    if (!s.geschlossen) return z;
    if (tangente) z.push_back("Tangente: y=" + Geradentext(s.m, s.b));
    if (normale && !s.normaleOffen) {
        const std::string senkrecht = "x=" + std::string(x0text);
        if (s.normaleSenkrecht) {
            z.push_back("Normale: " + senkrecht);
        } else {
            std::string n = "Normale: y=" + Geradentext(s.nm, s.nb);
            std::string ausnahme;
            // Every exception extends the condition and adds its own vertical line: for 2 and 3
            // the text has a<>2 und a<>3, then one x= part for each.
            for (std::size_t i = 0; i < s.waagerecht.size(); ++i) {
                const std::string& a = s.waagerecht[i];
                n += (i ? " und a<>" : " f\u00fcr a<>") + a;
                ausnahme += " ; " + senkrecht + " f\u00fcr a=" + a;
            }
            z.push_back(n + ausnahme);
        }
    }
    return z;
}

void AlsWaagerecht(Tangentenergebnis& t) {
    // The limit grows with the height of the point: 1e-6 at y0 = 0, about 1e-3 at y0 = 999. An
    // exact zero slope returns here and keeps its exact texts.
    if (!t.definiert || (t.m.exakt && t.m.wert == 0) ||
        std::fabs(t.m.wert) > 1e-6 * (1 + std::fabs(t.y0.wert)))
        return;
    // x0 is a rounded decimal: its exact form would be a long fraction.
    t.x0 = Dezimal(t.x0.wert);
    t.y0 = Dezimal(t.y0.wert);
    t.m = Dezimal(0);
    t.b = t.y0;
    t.normaleSenkrecht = true;
}

// One inexact part turns the whole equation into decimals, so a term and a rounded number never
// share a line.
std::string Tangentenzeile(const Tangentenwert& m, const Tangentenwert& b) {
    if (m.exakt && b.exakt) return "y=" + Geradentext(m.text, b.text);
    return "y\u2248" + Geradentext(ZahlText(m.wert), ZahlText(b.wert));
}

// Three lines in a fixed order; Tangentenausgabe picks them by index, so a new line may only go at
// the end.
std::vector<std::string> Tangentenzeilen(const Tangentenergebnis& t) {
    std::vector<std::string> z;
    z.push_back("Tangente: " + Tangentenzeile(t.m, t.b));
    if (t.normaleSenkrecht)
        z.push_back("Normale: x" + std::string(t.x0.exakt ? "=" : "\u2248") + t.x0.text);
    else
        z.push_back("Normale: " + Tangentenzeile(t.nm, t.nb));
    z.push_back("Steigung: " + std::string(t.m.exakt ? "" : "\u2248") + t.m.text);
    return z;
}

} // namespace kurvilo
