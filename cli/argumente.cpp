/*
 * Turns a subcommand's argument list into options, positional texts and checked values, and prints
 * results and messages. A subcommand declares its options, lets one parser walk the list, then
 * hands the texts to readers that convert them to code page 1252, parse them and store terms or
 * numbers. An option may carry a callback that writes into the caller's variables during that
 * walk, so defaults and session values have to be in place before it. A bad term or constant comes
 * back as a nonzero exit code whose message is already printed.
 */
#include "argumente.h"

#include "model/ableitungen.h"
#include "model/pruefung.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

namespace kurvilo::cli {
namespace {

// ParseTerm accepts terms in x and a, and evaluating those at 0 would quietly turn "x+1" into 1,
// so LiesKonstante asks this first.
bool EnthaeltVariable(const Knoten* t) {
    return EnthaeltX(t) || EnthaeltA(t);
}

} // namespace

// A declaration holds a view of its name and, in lies, may refer to the caller's variables; both
// must outlive the call of Lies.
Aufruf::Aufruf(std::string_view verwendung, std::size_t mindestens, std::size_t hoechstens,
               std::vector<Optionsangabe> optionen, Pruefung pruefung)
    : verwendung_(verwendung), mindestens_(mindestens), hoechstens_(hoechstens),
      angaben_(std::move(optionen)), pruefung_(pruefung) {}

// Danach: keeps the first reason and reads on; Sofort: reports at once.
int Aufruf::Weiter(std::string grund, const std::string& arg) {
    // grund is dropped here: the message quotes the whole argument, so "--a=3" is reported as
    // typed.
    if (pruefung_ == Pruefung::Sofort) return Fehler("unbekannte Angabe '" + arg + "'");
    if (fehler_.empty()) fehler_ = std::move(grund);
    return 0;
}

// Sorts each argument into positionen_ or optionen_ and checks the counts at the end. The members
// are not reset, so one Aufruf serves one call.
int Aufruf::Lies(const Argumente& argumente) {
    const bool sofort = pruefung_ == Pruefung::Sofort;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (optionenZuEnde || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            // With a limit of 1 the second positional ends the call here, so under Sofort the
            // later check for too many cannot fire.
            if (sofort && positionen_.size() == hoechstens_) return Weiter({}, arg);
            positionen_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionenZuEnde = true;
            continue;
        }
        // Under Sofort npos makes substr take the whole argument as the name, so there is no
        // "--name=WERT" form. Under Danach "--a=3" splits at index 3 into "--a" and "3".
        const auto gleich = sofort ? std::string::npos : arg.find('=');
        const std::string name = arg.substr(0, gleich);
        const auto angabe = std::find_if(angaben_.begin(), angaben_.end(),
                                         [&](const Optionsangabe& o) { return o.name == name; });
        if (angabe == angaben_.end()) {
            // Under Danach this returns 0 and reading goes on. Values behind an unknown option
            // then count as positionals, which does not change the message, since the first reason
            // is kept.
            if (const int rc = Weiter("unbekannte Option '" + name + "'", arg)) return rc;
            continue;
        }
        std::vector<std::string> werte;
        if (gleich != std::string::npos) {
            if (angabe->werte != 1) {
                // The result needs no check: gleich differs from npos under Danach alone, where
                // Weiter returns 0.
                Weiter("Option '" + name + "' nimmt keinen Wert", arg);
                continue;
            }
            werte.push_back(arg.substr(gleich + 1));
        } else if (argumente.size() - i - 1 < angabe->werte) {
            if (sofort) return Fehler(angabe->fehlt);
            Weiter("Option '" + name + "' braucht einen Wert", arg);
            // Ends the loop, so that the too few arguments left are not taken for positionals.
            i = argumente.size();
            continue;
        } else {
            werte.assign(argumente.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         argumente.begin() + static_cast<std::ptrdiff_t>(i + 1 + angabe->werte));
            // Steps over the values: with "--koord" at i = 2, arguments 3 to 8 are taken and the
            // loop goes on at 9.
            i += angabe->werte;
        }
        // Runs at each occurrence, so a later "--a 2" overwrites what "--a 1" stored.
        if (angabe->lies)
            if (const int rc = angabe->lies(werte)) return rc;
        // Keeps just the first value; an option with several has to pass them on through lies. A
        // flag gets an empty text, so that Hat finds it.
        optionen_.emplace_back(name, werte.empty() ? std::string() : werte.front());
    }
    // Comes before the counts, because a misread option may have distorted them.
    if (!fehler_.empty()) return Falsch(fehler_);
    if (positionen_.size() < mindestens_) return Falsch(sofort ? "" : "zu wenige Argumente");
    if (positionen_.size() > hoechstens_) return Falsch("zu viele Argumente");
    return 0;
}

int Aufruf::Falsch(std::string_view grund) const {
    const std::string zeile = "Aufruf: kurvlo-cli " + verwendung_;
    return Fehler(grund.empty() ? zeile : std::string(grund) + "\n" + zeile);
}

bool Aufruf::Hat(std::string_view option) const {
    return std::any_of(optionen_.begin(), optionen_.end(),
                       [&](const auto& o) { return o.first == option; });
}

// Searches from the back, so "--a 1 --a 2" gives "2". A flag that was given yields an empty text,
// not nullopt.
std::optional<std::string> Aufruf::Wert(std::string_view option) const {
    for (auto it = optionen_.rbegin(); it != optionen_.rend(); ++it)
        if (it->first == option) return it->second;
    return std::nullopt;
}

int LiesTermtext(std::string_view utf8, std::string& text) {
    text = Utf8NachCp1252(utf8);
    // Counts after the conversion, one byte per character, so an "ü" with its two UTF-8 bytes
    // counts once.
    if (text.size() > MaxTermLaenge)
        return Fehler("Term länger als 255 Zeichen (" + std::to_string(text.size()) + ")");
    return 0;
}

int LiesTerm(std::string_view utf8, Term& term) {
    std::string text;
    if (const int rc = LiesTermtext(utf8, text)) return rc;
    term = ParseTerm(text);
    if (term) return 0;
    // Fehler's code is passed over, so that a rejected term can be told from a bad call such as an
    // overlong text.
    Fehler("Funktionsterm fehlerhaft");
    return ExitAbgelehnt;
}

int LiesKonstante(std::string_view utf8, std::string_view wofuer, double& wert) {
    const std::string name = "´" + std::string(wofuer) + "´";
    const std::string text = Utf8NachCp1252(utf8);
    if (text.size() > 63) return Fehler(name + ": Wert länger als 63 Zeichen");
    const Term t = ParseTerm(text);
    if (!t || EnthaeltVariable(t.get()))
        return Fehler(name + " ist kein konstanter Term: '" + std::string(utf8) + "'");
    // Neither x nor a occurs in t by now, so the two zeros have no influence.
    wert = Auswerten(*t, 0, 0);
    if (wert >= undefiniert) return Fehler(name + ": undefinierte Konstante");
    return 0;
}

bool LiesGanzzahl(const std::string& text, int& wert) {
    const char* ende = text.data() + text.size();
    // from_chars skips no blanks, takes no "+" and stops at the first foreign character. "12x"
    // therefore fails, though wert is then already 12.
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc() && p == ende;
}

namespace {

// The values as constant terms, named by the option in messages.
int LiesKonstanten(std::string_view name, std::span<const std::string> werte,
                   std::initializer_list<double*> ziele) {
    // werte must hold at least as many entries as ziele, so an option's declared count has to
    // match its targets. After an error the earlier targets keep their new values.
    std::size_t i = 0;
    for (double* z : ziele)
        if (const int rc = LiesKonstante(werte[i++], name, *z)) return rc;
    return 0;
}

} // namespace

Optionsangabe KoordOption(Koordinaten& k) {
    return {"--koord", 6,
            [&k](std::span<const std::string> w) {
                return LiesKonstanten("--koord", w,
                                      {&k.xlinks, &k.xrechts, &k.yoben, &k.yunten, &k.xskal, &k.yskal});
            },
            "--koord braucht sechs Zahlen: XL XR YO YU XS YS"};
}

Optionsangabe AOption(double& a) {
    return {"--a", 1, [&a](std::span<const std::string> w) { return LiesKonstanten("--a", w, {&a}); },
            "--a braucht eine Zahl"};
}

Optionsangabe GroesseOption(Groesse& groesse) {
    static constexpr std::string_view Meldung =
        "--groesse braucht Breite und Höhe in Pixeln (1 bis 32767)";
    return {"--groesse", 2,
            [&groesse](std::span<const std::string> w) {
                // Read into a local first, so a rejected pair leaves groesse as it was.
                Groesse g;
                if (!LiesGanzzahl(w[0], g.breite) || !LiesGanzzahl(w[1], g.hoehe) || g.breite < 1 ||
                    g.hoehe < 1 || g.breite > 32767 || g.hoehe > 32767)
                    return Fehler(Meldung);
                groesse = g;
                return 0;
            },
            std::string(Meldung)};
}

Optionsangabe GenauigkeitOption(int& p) {
    static constexpr std::string_view Meldung = "--genauigkeit braucht eine ganze Zahl von 1 bis 20";
    return {"--genauigkeit", 1,
            [&p](std::span<const std::string> w) {
                double g = 0;
                if (const int rc = LiesKonstanten("--genauigkeit", w, {&g})) return rc;
                // The value comes from a constant term and may be fractional: 2.5 fails because
                // floor gives 2. The range is settled before the cast to int.
                if (g != std::floor(g) || g < 1 || g > 20) return Fehler(Meldung);
                p = static_cast<int>(g);
                return 0;
            },
            std::string(Meldung)};
}

Optionsangabe GOption(std::optional<std::string>& g) {
    return {"--g", 1,
            [&g](std::span<const std::string> w) {
                g = w[0];
                return 0;
            },
            "--g braucht einen Term"};
}

Optionsangabe ScharOption(std::string_view name, Funktionsdaten& daten) {
    return {name, 3,
            [name, &daten](std::span<const std::string> w) {
                if (const int rc = LiesKonstanten(name, w, {&daten.avon, &daten.abis, &daten.astep}))
                    return rc;
                // Checks the three values together after storing them, so daten holds them even
                // when the check refuses.
                return Melde(PruefeScharbereich(daten.avon, daten.abis, daten.astep));
            },
            std::string(name) + " braucht VON BIS SCHRITT"};
}

int Melde(const Fehlermeldung& meldung) {
    return meldung ? Fehler(Cp1252NachUtf8(*meldung)) : 0;
}

int LiesFunktion(std::string_view utf8, Funktionsdaten& daten) {
    Term f;
    // Parses into a local first, so a rejected term returns before daten is touched.
    if (const int rc = LiesTerm(utf8, f)) return rc;
    if (const int rc = LiesTermtext(utf8, daten.termtext)) return rc;
    daten.f = std::move(f);
    BerechneAbleitungen(daten);
    if (!daten.f1 || !daten.f2)
        std::cerr << (daten.f1 ? "2." : "1.") << "Ableitung zu umfangreich, nicht berechnet\n";
    return 0;
}

int LiesG(const std::optional<std::string>& utf8, Funktionsdaten& daten) {
    if (!utf8) return 0;
    std::string text;
    if (const int rc = LiesTermtext(*utf8, text)) return rc;
    // The check's own answer gives way to a message naming g, with the exit code of a rejected
    // term, which Melde would not return.
    if (PruefeFunktionG(text)) {
        Fehler("g: Funktionsterm fehlerhaft");
        return ExitAbgelehnt;
    }
    SetzeG(daten, text, text.empty() ? nullptr : GeteilterTerm(ParseTerm(text)));
    return 0;
}

int NimmSitzung(Argumente& args, std::optional<Sitzung>& sitzung) {
    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        if (arg == "--") break;
        std::string pfad;
        std::size_t anzahl = 1;
        if (arg == "--sitzung") {
            if (n + 1 >= args.size()) return Fehler("--sitzung braucht einen Dateinamen");
            pfad = args[n + 1];
            anzahl = 2;
        } else if (arg.starts_with("--sitzung=")) {
            pfad = arg.substr(10);
        } else {
            continue;
        }
        if (sitzung) return Fehler("--sitzung darf nur einmal stehen");
        // A second --sitzung has been refused by now, before its file is read.
        Sitzungslesung l = LiesSitzungsdatei(pfad);
        if (!l.sitzung) return Fehler("--sitzung '" + pfad + "': " + l.fehler);
        sitzung = std::move(l.sitzung);
        // arg refers into args and must not be used after this; pfad is a copy.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(n),
                   args.begin() + static_cast<std::ptrdiff_t>(n + anzahl));
        // The next argument has moved to index n. At n = 0 the decrement wraps to the largest
        // size_t and ++n brings it back to 0.
        --n;
    }
    return 0;
}

std::string SitzungsTerm(const Sitzung& s) {
    return Cp1252NachUtf8(s.funktion.termtext);
}

std::optional<std::string> SitzungsG(const std::optional<Sitzung>& s) {
    const Zusatzfunktion* g = s ? FunktionG(s->funktion) : nullptr;
    if (!g) return std::nullopt;
    return Cp1252NachUtf8(g->termtext);
}

double SitzungsA(const Sitzung& s) {
    if (s.a) return *s.a;
    // Going through the number text yields the value as displayed, with any rounding; avon itself
    // is the fallback if that text does not read.
    const Zahlgelesen z = LiesZahl(ZahlText(s.funktion.avon));
    return z.ok ? z.wert : s.funktion.avon;
}

void Fehlerausgabe::ZeigeStatus(std::string_view text) {
    std::cerr << Cp1252NachUtf8(text) << '\n';
}

void Fehlerausgabe::ZeigeFehler(std::string_view text) {
    std::cerr << Cp1252NachUtf8(text) << '\n';
}

void GibAus(std::string_view text) {
    std::cout << Cp1252NachUtf8(text) << '\n';
}

std::string Roh(double v) {
    // Ample for a sign, 17 digits, point and exponent, so ec is not examined. 0.1 comes out as
    // 0.10000000000000001.
    char puffer[64];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 17);
    return std::string(puffer, ende.ptr);
}

std::string WertText(double v) {
    return v >= undefiniert ? "n.def." : ZahlText(v);
}

} // namespace kurvilo::cli
