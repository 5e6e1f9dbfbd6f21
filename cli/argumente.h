// Reading the arguments of kurvlo-cli subcommands: options, terms and constant
// values. Every reader prints its German message itself and returns the exit
// code, so that a subcommand only passes it on:
//     if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
#pragma once

#include "befehl.h"
#include "model/pruefung.h"
#include "model/zustand.h"
#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "model/sitzung.h"
#include "term/knoten.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::cli {

inline constexpr int ExitAbgelehnt = 1; // the term itself was rejected
inline constexpr int ExitFehler = 2;    // bad call: unknown option, missing argument, bad value
inline constexpr int ExitSpeicher = 3;  // the memory ran out

struct Optionsangabe {
    std::string_view name; // with its dashes: "--roh"
    bool mitWert = false;  // "--koord WERT" or "--koord=WERT"
};

// Splits the arguments into options and positional ones. Only '--name' is an
// option and '--' ends them; a single leading '-' makes no option, so '-x' and
// '-2' stay terms.
class Aufruf {
public:
    Aufruf(const Argumente& argumente, std::string_view verwendung,
           std::initializer_list<Optionsangabe> optionen = {});

    // 0, or ExitFehler after a message when an option was unknown or lacked its
    // value, or the number of positional arguments is outside [mindestens, hoechstens].
    int Pruefe(std::size_t mindestens, std::size_t hoechstens) const;

    bool Hat(std::string_view option) const;
    // The last value given for an option that takes one.
    std::optional<std::string> Wert(std::string_view option) const;
    const std::vector<std::string>& Positionen() const { return positionen_; }
    const std::string& Position(std::size_t i) const { return positionen_.at(i); }

private:
    std::string verwendung_;
    std::vector<std::string> positionen_;
    std::vector<std::pair<std::string, std::string>> optionen_;
    std::string fehler_;
};

// The term text of an argument in code page 1252 (at most 255 characters).
int LiesTermtext(std::string_view utf8, std::string& text);
// All three passes; "Funktionsterm fehlerhaft" and ExitAbgelehnt when rejected.
int LiesTerm(std::string_view utf8, Term& term);
// A value read as a numeric field reads it: a constant term of at most 63
// characters, evaluated at x = 0, a = 0. 'wofuer' names it in messages ("X").
// A term in x or a, a rejected one and an undefined value are errors.
int LiesKonstante(std::string_view utf8, std::string_view wofuer, double& wert);

// A whole decimal number, the whole text.
bool LiesGanzzahl(const std::string& text, int& wert);

// Readers of the options that several view subcommands share, for their own
// argument loops: called with n at the option's name, each reads the values
// after it, leaves n at the last one and returns 0 or the exit code after a
// message.
//     --koord XL XR YO YU XS YS: six constant terms, checked later as a whole
int LiesKoordOption(const Argumente& args, std::size_t& n, Koordinaten& k);
//     --a A: one constant term
int LiesAOption(const Argumente& args, std::size_t& n, double& a);
//     --groesse B H: the client size in pixels, 1 to 32767 each
int LiesGroesseOption(const Argumente& args, std::size_t& n, Groesse& groesse);
//     --genauigkeit P: a whole number 1 to 20
int LiesGenauigkeitOption(const Argumente& args, std::size_t& n, int& p);
//     --g TERM: the second function's term, read by LiesG once f is in
int LiesGOption(const Argumente& args, std::size_t& n, std::optional<std::string>& g);
// The first argument that is no option is the term; any further one is refused.
int LiesTermangabe(const std::string& arg, std::optional<std::string>& term);

// 0 when a check of the dialogs passed, else ExitFehler after its message. The
// views divide by the ranges and draw or list every tick, so a batch call gets
// no window, a range or options the program's dialogs would refuse.
int Melde(const Fehlermeldung& meldung);

// The function as the function dialog stores it: the term text, the term and
// both derivatives. A derivative past the work bound stays empty, with a note
// on standard error; the view then draws or lists without it.
int LiesFunktion(std::string_view utf8, Funktionsdaten& daten);

// g of --g (UTF-8) beside f in daten: the check of g's dialog, an empty term
// is no g; "Funktionsterm fehlerhaft" and ExitAbgelehnt when rejected.
int LiesG(const std::optional<std::string>& utf8, Funktionsdaten& daten);

// --sitzung DATEI.kurv (or --sitzung=DATEI.kurv) anywhere before a "--": the
// session read, every value through the dialogs' checks, and taken out of the
// arguments, so that the options given beside it win whatever their order.
int NimmSitzung(Argumente& args, std::optional<Sitzung>& sitzung);
// The session's term text in UTF-8, as an argument gives it.
std::string SitzungsTerm(const Sitzung& s);
// The session's g in UTF-8, as --g gives it; nothing without a session or g.
std::optional<std::string> SitzungsG(const std::optional<Sitzung>& s);
// The value of a the session's view shows: the one chosen in the a box, else
// the box's first entry (´a´von as its number text reads).
double SitzungsA(const Sitzung& s);

// Progress and error texts of a view, one a line on standard error.
class Fehlerausgabe final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view text) override;
    void ZeigeFehler(std::string_view text) override;
};

// One line on standard output, converted from code page 1252 to UTF-8.
void GibAus(std::string_view text);
// The value with 17 significant digits, for scripts that need every bit.
std::string Roh(double v);
// ZahlText, or "n.def." for the undefined value.
std::string WertText(double v);

} // namespace kurvilo::cli
