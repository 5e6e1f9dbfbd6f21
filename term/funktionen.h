// The 22 elementary functions, one row each: everything the evaluator, the
// derivative, the symmetry, the gaps and poles, the behaviour at infinity and
// the exact computation know of a function. A new function is one row here
// and its evaluator in funktionen.cpp.
#pragma once

#include "werte.h"

#include <array>
#include <optional>
#include <string_view>

namespace kurvilo {

// Each value is the function's code letter in normalised term text and in the
// stored picture, so these letters must never change.
enum class Funktionsart : char {
    Abs = 'A',
    Lb,
    Lg,
    Ln,
    Sin,
    Cos,
    Tan,
    Cot,
    Arcsin,
    Arccos,
    Arctan,
    Arccot,
    Sinh,
    Cosh,
    Tanh,
    Coth,
    Arcsinh,
    Arccosh,
    Arctanh,
    Arccoth,
    Sqrt,
    Sign,
};

inline constexpr int AnzahlFunktionen = 22;

constexpr char Buchstabe(Funktionsart f) {
    return static_cast<char>(f);
}
constexpr int Index(Funktionsart f) {
    return Buchstabe(f) - 'A';
}
// The function of a code letter, if it is one.
constexpr std::optional<Funktionsart> FunktionDesBuchstabens(char c) {
    if (c < 'A' || c >= 'A' + AnzahlFunktionen) return std::nullopt;
    return static_cast<Funktionsart>(c);
}

// The evaluator of one elementary function; undefiniert (1E25) means undefined.
using Elementarfunktion = double (*)(double);

// f(-u) against f(u), wherever f(u) is defined (and then f(-u) is too).
enum class Funktionsparitaet : unsigned char { Gerade, Ungerade, Keine };

// A place of u where f(u)'s domain ends or f has a pole: the value u = Wert,
// or every zero of sin(u) or cos(u).
enum class Randart : unsigned char { Keine, Wert, NullstellenSin, NullstellenCos };
struct Randstelle {
    Randart Art = Randart::Keine;
    double Wert = 0;
    bool Pol = false; // f grows beyond all bounds there
};

// The leading behaviour of f(u) when u's is known, for the behaviour at infinity.
// u grows beyond every bound (of either sign):
enum class Wachstum : unsigned char {
    Betrag,       // |u|, term by term
    Vorzeichen,   // the constant sign of u
    Logarithmus,  // the logarithm of u's leading term, divided by LnBasis
    Wurzel,       // half of u's powers; undefined for negative u
    Beschraenkt,  // bounded without a limit
    Polstellen,   // poles recur, no limit
    Grenzwert,    // the evaluator's value at +-infinity
    Exponentiell, // e^|u| / 2, and for negative u by the parity
    LnDoppelt,    // ln(2|u|), and for negative u by the parity
    Kehrwert,     // 1/u
    Undefiniert,
};
// u tends to 0 (or is exactly 0):
enum class Nullnaehe : unsigned char {
    WieWachstum,   // the rule for growing u applies to a vanishing term too
    WieArgument,   // f(u) ~ u
    Kehrwert,      // f(u) ~ 1/u
    Wert,          // f(0), exact where u is exactly 0
    GerundeterWert, // f(0) is a rounded constant (pi/2), never exact
    Undefiniert,
};
// u stays bounded without a limit, or oscillates unboundedly:
enum class Schwankung : unsigned char {
    Unbekannt,
    Beschraenkt, // f itself is bounded
    Stetig,      // f is continuous everywhere: bounded u, bounded f(u)
    Polstellen,  // poles of f recur where u oscillates unboundedly
};
struct Grenzregel {
    Wachstum Gross;
    Nullnaehe Klein;
    Schwankung Schwankend;
    double LnBasis = 0; // the logarithms' ln of their base
};

struct Funktionseintrag {
    Funktionsart Art;
    std::string_view Name;        // as the parser reads it: upper case, at most 7 letters
    Elementarfunktion Auswertung; // defined in funktionen.cpp
    std::string_view Ableitung;   // f'(x) as formula text; empty: f' is 0 where defined
    Funktionsparitaet Paritaet;
    std::array<Randstelle, 2> Raender; // where f(u) is undefined or has poles
    // Its exact form takes 1/u (arccoth u = artanh(1/u)), so u = 0 is a candidate
    // of the exact solving beside the Raender.
    bool KehrwertDesArguments;
    bool Sprung;                  // f jumps where u changes sign
    Grenzregel Grenze;
    std::string_view Rechnerform; // the usual computer algebra notation, # the argument
};

namespace elementar {
double Abs(double);
double Lb(double);
double Lg(double);
double Ln(double);
double Sin(double);
double Cos(double);
double Tan(double);
double Cot(double);
double Arcsin(double);
double Arccos(double);
double Arctan(double);
double Arccot(double);
double Sinh(double);
double Cosh(double);
double Tanh(double);
double Coth(double);
double Arcsinh(double);
double Arccosh(double);
double Arctanh(double);
double Arccoth(double);
double Sqrt(double);
double Sign(double);
} // namespace elementar

// Indexed by Index(art), in the order of the code letters.
inline constexpr std::array<Funktionseintrag, AnzahlFunktionen> Funktionstabelle = [] {
    // Written for C++17 too: the exact engine's library compiles this header so.
    using F = Funktionsart;
    constexpr auto Gerade = Funktionsparitaet::Gerade;
    constexpr auto Ungerade = Funktionsparitaet::Ungerade;
    constexpr auto Keine = Funktionsparitaet::Keine;
    using R = Randstelle;
    using W = Wachstum;
    using N = Nullnaehe;
    using S = Schwankung;
    namespace e = elementar;
    constexpr std::array<Randstelle, 2> Ohne{};
    constexpr Randstelle Bei0{Randart::Wert, 0, false};
    constexpr Randstelle Pol0{Randart::Wert, 0, true};
    return std::array<Funktionseintrag, AnzahlFunktionen>{{
        {F::Abs, "ABS", e::Abs, "sign(x)", Gerade, Ohne, false, false,
         {W::Betrag, N::WieWachstum, S::Stetig}, "abs(#)"},
        {F::Lb, "LB", e::Lb, "1/(x*ln(2))", Keine, {Bei0}, false, false,
         {W::Logarithmus, N::WieWachstum, S::Unbekannt, Ln2}, "(ln(#)/ln(2))"},
        {F::Lg, "LG", e::Lg, "1/(x*ln(10))", Keine, {Bei0}, false, false,
         {W::Logarithmus, N::WieWachstum, S::Unbekannt, Ln10}, "log10(#)"},
        {F::Ln, "LN", e::Ln, "1/x", Keine, {Bei0}, false, false,
         {W::Logarithmus, N::WieWachstum, S::Unbekannt, 1.0}, "ln(#)"},
        {F::Sin, "SIN", e::Sin, "cos(x)", Ungerade, Ohne, false, false,
         {W::Beschraenkt, N::WieArgument, S::Beschraenkt}, "sin(#)"},
        {F::Cos, "COS", e::Cos, "-sin(x)", Gerade, Ohne, false, false,
         {W::Beschraenkt, N::Wert, S::Beschraenkt}, "cos(#)"},
        {F::Tan, "TAN", e::Tan, "1/cos(x)^2", Ungerade, {R{Randart::NullstellenCos, 0, true}}, false,
         false, {W::Polstellen, N::WieArgument, S::Polstellen}, "tan(#)"},
        {F::Cot, "COT", e::Cot, "-1/sin(x)^2", Ungerade, {R{Randart::NullstellenSin, 0, true}}, false,
         false, {W::Polstellen, N::Kehrwert, S::Polstellen}, "cot(#)"},
        {F::Arcsin, "ARCSIN", e::Arcsin, "1/sqrt(1-x^2)", Ungerade,
         {R{Randart::Wert, 1, false}, R{Randart::Wert, -1, false}}, false, false,
         {W::Undefiniert, N::WieArgument, S::Unbekannt}, "asin(#)"},
        {F::Arccos, "ARCCOS", e::Arccos, "-1/sqrt(1-x^2)", Keine,
         {R{Randart::Wert, 1, false}, R{Randart::Wert, -1, false}}, false, false,
         {W::Undefiniert, N::GerundeterWert, S::Unbekannt}, "acos(#)"},
        {F::Arctan, "ARCTAN", e::Arctan, "1/(1+x^2)", Ungerade, Ohne, false, false,
         {W::Grenzwert, N::WieArgument, S::Beschraenkt}, "atan(#)"},
        // pi/2 - arctan u: from pi down to 0 without the jump at 0 of the usual acot
        {F::Arccot, "ARCCOT", e::Arccot, "-1/(1+x^2)", Keine, Ohne, false, false,
         {W::Grenzwert, N::GerundeterWert, S::Beschraenkt}, "(pi/2-atan(#))"},
        {F::Sinh, "SINH", e::Sinh, "cosh(x)", Ungerade, Ohne, false, false,
         {W::Exponentiell, N::WieArgument, S::Unbekannt}, "sinh(#)"},
        {F::Cosh, "COSH", e::Cosh, "sinh(x)", Gerade, Ohne, false, false,
         {W::Exponentiell, N::Wert, S::Unbekannt}, "cosh(#)"},
        {F::Tanh, "TANH", e::Tanh, "1/cosh(x)^2", Ungerade, Ohne, false, false,
         {W::Grenzwert, N::WieArgument, S::Unbekannt}, "tanh(#)"},
        {F::Coth, "COTH", e::Coth, "-1/sinh(x)^2", Ungerade, {Pol0}, false, false,
         {W::Grenzwert, N::Kehrwert, S::Unbekannt}, "(1/tanh(#))"},
        {F::Arcsinh, "ARCSINH", e::Arcsinh, "1/sqrt(x^2+1)", Ungerade, Ohne, false, false,
         {W::LnDoppelt, N::WieArgument, S::Unbekannt}, "asinh(#)"},
        {F::Arccosh, "ARCCOSH", e::Arccosh, "1/sqrt(x^2-1)", Keine, {R{Randart::Wert, 1, false}},
         false, false, {W::LnDoppelt, N::Undefiniert, S::Unbekannt}, "acosh(#)"},
        {F::Arctanh, "ARCTANH", e::Arctanh, "1/(1-x^2)", Ungerade,
         {R{Randart::Wert, 1, true}, R{Randart::Wert, -1, true}}, false, false,
         {W::Undefiniert, N::WieArgument, S::Unbekannt}, "atanh(#)"},
        {F::Arccoth, "ARCCOTH", e::Arccoth, "1/(1-x^2)", Ungerade,
         {R{Randart::Wert, 1, true}, R{Randart::Wert, -1, true}}, true, false,
         {W::Kehrwert, N::Undefiniert, S::Unbekannt}, "atanh(1/(#))"},
        {F::Sqrt, "SQRT", e::Sqrt, "0.5/sqrt(x)", Keine, {Bei0}, false, false,
         {W::Wurzel, N::WieWachstum, S::Unbekannt}, "sqrt(#)"},
        {F::Sign, "SIGN", e::Sign, "", Ungerade, Ohne, false, true,
         {W::Vorzeichen, N::WieWachstum, S::Unbekannt}, "sign(#)"},
    }};
}();

static_assert([] {
    for (int i = 0; i < AnzahlFunktionen; ++i)
        if (Index(Funktionstabelle[i].Art) != i) return false;
    return true;
}(), "the rows stand in the order of their code letters");

constexpr const Funktionseintrag& Eintrag(Funktionsart f) {
    return Funktionstabelle[Index(f)];
}

// The function given by name (cut to 7 letters, any case), if there is one.
std::optional<Funktionsart> FunktionsCode(std::string_view name);

} // namespace kurvilo
