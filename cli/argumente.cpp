#include "argumente.h"

#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace kurvilo::cli {
namespace {

bool EnthaeltVariable(const Knoten* t) {
    if (!t) return false;
    if (t->Art == Knotenart::X || t->Art == Knotenart::A) return true;
    return EnthaeltVariable(t->Links.get()) || EnthaeltVariable(t->Rechts.get());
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
