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

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::cli {

inline constexpr int ExitAbgelehnt = 1; // the term itself was rejected
inline constexpr int ExitFehler = 2;    // bad call: unknown option, missing argument, bad value
inline constexpr int ExitSpeicher = 3;  // the memory ran out

// A declared option. Its values are the arguments after its name, whatever
// they look like, so "--g --koord" gives g the term "--koord".
struct Optionsangabe {
    std::string_view name;  // with its dashes: "--roh"
    std::size_t werte = 0;  // "--koord XL XR YO YU XS YS" has six
    // When given, reads the values as soon as the option is met, so that a bad
    // value is reported before anything after it; 0, or the exit code after its
    // message.
    std::function<int(std::span<const std::string>)> lies = {};
    // Aufruf::Pruefung::Sofort: the message when fewer values follow.
    std::string fehlt = {};
};

// The one reader of a subcommand's arguments, driven by its options'
// declarations. Only '--name' is an option and '--' ends them; a single
// leading '-' makes no option, so '-x' and '-2' stay terms.
class Aufruf {
public:
    // How a bad call is reported; each subcommand keeps the messages it gave.
    enum class Pruefung {
        // After the whole call is read, the first of: "unbekannte Option '--x'",
        // "Option '--x' braucht einen Wert", "Option '--x' nimmt keinen Wert",
        // "zu wenige Argumente", "zu viele Argumente", each with the usage line.
        // "--x=WERT" gives an option its one value. The subcommand reads the
        // values after that, in its own order.
        Danach,
        // At the first bad argument, in their order: "unbekannte Angabe 'ARG'"
        // for an unknown option and a positional one too many, the option's own
        // message (fehlt) for missing values, lies' message for a bad value; the
        // usage line alone when positional ones are missing.
        Sofort,
    };

    Aufruf(std::string_view verwendung, std::size_t mindestens, std::size_t hoechstens,
           std::vector<Optionsangabe> optionen = {}, Pruefung pruefung = Pruefung::Danach);

    // Reads the arguments: 0, or ExitFehler (or lies' code) after the message.
    int Lies(const Argumente& argumente);
    // ExitFehler after the message "GRUND\nAufruf: kurvlo-cli VERWENDUNG", or
    // the usage line alone without a reason.
    int Falsch(std::string_view grund = {}) const;

    bool Hat(std::string_view option) const;
    // The last value given for an option that takes one.
    std::optional<std::string> Wert(std::string_view option) const;
    const std::vector<std::string>& Positionen() const { return positionen_; }
    const std::string& Position(std::size_t i) const { return positionen_.at(i); }

private:
    int Weiter(std::string grund, const std::string& arg);

    std::string verwendung_;
    std::size_t mindestens_;
    std::size_t hoechstens_;
    std::vector<Optionsangabe> angaben_;
    Pruefung pruefung_;
    std::vector<std::string> positionen_;
    std::vector<std::pair<std::string, std::string>> optionen_;
    std::string fehler_;
};

// Declarations of the options that several view subcommands share. Each reads
// its values as they come (Pruefung::Sofort) into the variable it is given.
//     --koord XL XR YO YU XS YS: six constant terms, checked later as a whole
Optionsangabe KoordOption(Koordinaten& k);
//     --a A: one constant term
Optionsangabe AOption(double& a);
//     --groesse B H: the client size in pixels, 1 to 32767 each
Optionsangabe GroesseOption(Groesse& groesse);
//     --genauigkeit P: a whole number 1 to 20
Optionsangabe GenauigkeitOption(int& p);
//     --g TERM: the second function's term, read by LiesG once f is in
Optionsangabe GOption(std::optional<std::string>& g);
//     --schar / --a-bereich VON BIS SCHRITT: the family's range, checked as the
//     function dialog checks it
Optionsangabe ScharOption(std::string_view name, Funktionsdaten& daten);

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
