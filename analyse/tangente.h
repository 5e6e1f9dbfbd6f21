// The tangent and the normal of f at a chosen x0: exact where the engine
// gives it and the decimals agree, else the decimals. Window-free.
#pragma once

#include "exakt/lader.h"
#include "term/knoten.h"

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo {

// A value as a term of the program's syntax (exakt) or its number text.
struct Tangentenwert {
    std::string text; // code page 1252 (terms are ASCII)
    double wert = 0;
    bool exakt = false;
};

struct Tangentenergebnis {
    bool definiert = false; // f and f´ defined at x0, and f differentiable there
    Tangentenwert x0, y0, m, b;
    Tangentenwert nx; // where the tangent meets the x-axis, for m <> 0
    bool normaleSenkrecht = false; // f´(x0) = 0: the normal is x = x0
    Tangentenwert nm, nb;          // the normal's slope and intercept
};

// f´ is f's derivative, atext the value of a as a constant term (for a family).
// r may be nullptr: decimals only. The engine works under the budget.
Tangentenergebnis BerechneTangente(const Knoten& f, const Knoten& f1, std::string_view x0text,
                                   std::string_view atext, exakt::Rechner* r,
                                   std::chrono::milliseconds budget = exakt::Standardbudget,
                                   std::stop_token stop = {});
// At an extremum the search found (f´(x0) = 0) whose x0 is only a decimal, the
// slope left over from its rounding is taken as 0: the tangent is y≈y0, the
// normal x≈x0, all in decimals. An exact 0, or a slope that is not small, stays.
void AlsWaagerecht(Tangentenergebnis& t);
// The value of a as a constant term: every digit of the double, no exponent.
std::string ATerm(double a);

// m*x+b in the program's syntax; m and b terms of it.
std::string Geradentext(const std::string& m, const std::string& b);
// "y=…" or "y≈…"; UTF-8.
std::string Tangentenzeile(const Tangentenwert& m, const Tangentenwert& b);
// The lines "Tangente: y=…", "Normale: …", "Steigung: …", UTF-8.
std::vector<std::string> Tangentenzeilen(const Tangentenergebnis& t);

// The lines of the dialog's result box and of the discussion view's section
// (UTF-8): P(x0|y0); with tangente y=m*x+b, the point-slope form, the
// decimals and both axis intercepts; with normale its equation and its
// y-intercept; the slope.
std::vector<std::string> Tangentenausgabe(const Tangentenergebnis& t, bool tangente, bool normale);

// The tangent of a family at x0 as terms in a (x0 may hold a as well): slope
// and intercept of the tangent and the normal, and the values of a where
// f´(x0) = 0, at which the normal is x = x0.
struct Tangentenschar {
    bool geschlossen = false; // the engine gave every term and each passed the check
    std::string m, b, nm, nb; // terms in a of the program's syntax
    bool normaleSenkrecht = false; // f´(x0) = 0 for every a
    std::vector<std::string> waagerecht; // a = … where f´(x0) = 0
    bool normaleOffen = false; // f´(x0) = 0 at a family of a (cos(a) = 0): no normal's line
};

// Every term is checked against the decimals at a few members; what does not
// pass leaves the family open. The engine runs under the budget.
Tangentenschar BerechneTangentenschar(exakt::Rechner& r, const Knoten& f, const Knoten& f1,
                                      std::string_view x0text, std::chrono::milliseconds budget,
                                      std::stop_token stop = {});
// "Tangente: y=(2-a)*x-1" and "Normale: y=… für a<>2 ; x=1 für a=2" as the
// lines are chosen, the normal's only where its exceptions are listed; empty
// when the family is open. UTF-8.
std::vector<std::string> Tangentenscharzeilen(const Tangentenschar& s, std::string_view x0text,
                                              bool tangente, bool normale);

// The polynomial with the coefficients of x^grad down to x^0 (terms of the
// program's syntax) as one term: 1/4*x^3-x, (1+sqrt(2))*x^2.
std::string Polynomtext(const std::vector<std::string>& absteigend);
// A term of the program's syntax as a factor: in parentheses where it is a sum.
std::string AlsFaktor(const std::string& t);

} // namespace kurvilo
