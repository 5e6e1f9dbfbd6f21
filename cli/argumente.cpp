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

bool EnthaeltVariable(const Knoten* t) {
    return EnthaeltX(t) || EnthaeltA(t);
}

} // namespace

Aufruf::Aufruf(const Argumente& argumente, std::string_view verwendung,
               std::initializer_list<Optionsangabe> optionen)
    : verwendung_(verwendung) {
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (optionenZuEnde || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            positionen_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionenZuEnde = true;
            continue;
        }
        const auto gleich = arg.find('=');
        const std::string name = arg.substr(0, gleich);
        const auto angabe = std::find_if(optionen.begin(), optionen.end(),
                                         [&](const Optionsangabe& o) { return o.name == name; });
        if (angabe == optionen.end()) {
            if (fehler_.empty()) fehler_ = "unbekannte Option '" + name + "'";
            continue;
        }
        std::string wert;
        if (angabe->mitWert) {
            if (gleich != std::string::npos) {
                wert = arg.substr(gleich + 1);
            } else if (i + 1 < argumente.size()) {
                wert = argumente[++i];
            } else if (fehler_.empty()) {
                fehler_ = "Option '" + name + "' braucht einen Wert";
            }
        } else if (gleich != std::string::npos && fehler_.empty()) {
            fehler_ = "Option '" + name + "' nimmt keinen Wert";
        }
        optionen_.emplace_back(name, wert);
    }
}

int Aufruf::Pruefe(std::size_t mindestens, std::size_t hoechstens) const {
    std::string fehler = fehler_;
    if (fehler.empty() && positionen_.size() < mindestens) fehler = "zu wenige Argumente";
    if (fehler.empty() && positionen_.size() > hoechstens) fehler = "zu viele Argumente";
    if (fehler.empty()) return 0;
    return Fehler(fehler + "\nAufruf: kurvlo-cli " + verwendung_);
}

bool Aufruf::Hat(std::string_view option) const {
    return std::any_of(optionen_.begin(), optionen_.end(),
                       [&](const auto& o) { return o.first == option; });
}

std::optional<std::string> Aufruf::Wert(std::string_view option) const {
    for (auto it = optionen_.rbegin(); it != optionen_.rend(); ++it)
        if (it->first == option) return it->second;
    return std::nullopt;
}

int LiesTermtext(std::string_view utf8, std::string& text) {
    text = Utf8NachCp1252(utf8);
    if (text.size() > MaxTermLaenge)
        return Fehler("Term länger als 255 Zeichen (" + std::to_string(text.size()) + ")");
    return 0;
}

int LiesTerm(std::string_view utf8, Term& term) {
    std::string text;
    if (const int rc = LiesTermtext(utf8, text)) return rc;
    term = ParseTerm(text);
    if (term) return 0;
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
    wert = Auswerten(*t, 0, 0);
    if (wert >= undefiniert) return Fehler(name + ": undefinierte Konstante");
    return 0;
}

bool LiesGanzzahl(const std::string& text, int& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc() && p == ende;
}

int LiesKoordOption(const Argumente& args, std::size_t& n, Koordinaten& k) {
    if (args.size() - n - 1 < 6) return Fehler("--koord braucht sechs Zahlen: XL XR YO YU XS YS");
    double* ziel[] = {&k.xlinks, &k.xrechts, &k.yoben, &k.yunten, &k.xskal, &k.yskal};
    for (double* z : ziel)
        if (const int rc = LiesKonstante(args[++n], "--koord", *z)) return rc;
    return 0;
}

int LiesAOption(const Argumente& args, std::size_t& n, double& a) {
    if (args.size() - n - 1 < 1) return Fehler("--a braucht eine Zahl");
    return LiesKonstante(args[++n], "--a", a);
}

int LiesGroesseOption(const Argumente& args, std::size_t& n, Groesse& groesse) {
    Groesse g;
    if (args.size() - n - 1 < 2 || !LiesGanzzahl(args[n + 1], g.breite) ||
        !LiesGanzzahl(args[n + 2], g.hoehe) || g.breite < 1 || g.hoehe < 1 || g.breite > 32767 ||
        g.hoehe > 32767)
        return Fehler("--groesse braucht Breite und Höhe in Pixeln (1 bis 32767)");
    n += 2;
    groesse = g;
    return 0;
}

int LiesGenauigkeitOption(const Argumente& args, std::size_t& n, int& p) {
    constexpr std::string_view Meldung = "--genauigkeit braucht eine ganze Zahl von 1 bis 20";
    double g = 0;
    if (args.size() - n - 1 < 1) return Fehler(Meldung);
    if (const int rc = LiesKonstante(args[++n], "--genauigkeit", g)) return rc;
    if (g != std::floor(g) || g < 1 || g > 20) return Fehler(Meldung);
    p = static_cast<int>(g);
    return 0;
}

int LiesGOption(const Argumente& args, std::size_t& n, std::optional<std::string>& g) {
    if (args.size() - n - 1 < 1) return Fehler("--g braucht einen Term");
    g = args[++n];
    return 0;
}

int LiesTermangabe(const std::string& arg, std::optional<std::string>& term) {
    if (term || (arg.size() > 1 && arg.starts_with("--")))
        return Fehler("unbekannte Angabe '" + arg + "'");
    term = arg;
    return 0;
}

int Melde(const Fehlermeldung& meldung) {
    return meldung ? Fehler(Cp1252NachUtf8(*meldung)) : 0;
}

int LiesFunktion(std::string_view utf8, Funktionsdaten& daten) {
    Term f;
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
        Sitzungslesung l = LiesSitzungsdatei(pfad);
        if (!l.sitzung) return Fehler("--sitzung '" + pfad + "': " + l.fehler);
        sitzung = std::move(l.sitzung);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(n),
                   args.begin() + static_cast<std::ptrdiff_t>(n + anzahl));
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
    char puffer[64];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, 17);
    return std::string(puffer, ende.ptr);
}

std::string WertText(double v) {
    return v >= undefiniert ? "n.def." : ZahlText(v);
}

} // namespace kurvilo::cli
