/*
 * Turns a session into text of the form key=value and back. One table ties most keys to their
 * fields and drives both directions, so the two cannot drift apart; keys that are optional,
 * repeated or specially checked are handled beside it. Reading goes from the file to LiesSitzung,
 * which takes the text line by line and notes where each value stood, and then to PruefeWerte,
 * which runs the dialogs' checks on the finished session and uses those notes to name the lines.
 * The first error ends the reading, and no partly filled session is returned.
 */
#include "sitzung.h"

#include "model/pruefung.h"
#include "model/schar.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace kurvilo {
namespace {

// How one key is written and read. Adding a setting to the file is one row
// in Schluessel below.
struct Schluessel {
    std::string_view name;
    // The kind decides which accessor below is called, and it is called without a test for null. A
    // row must therefore set the one that belongs to its kind; Ansicht needs none and is handled
    // by name.
    enum class Art { Zahl, Schalter, Wahr, Text, Ansicht } art;
    double& (*zahl)(Sitzung&) = nullptr;
    int& (*schalter)(Sitzung&) = nullptr; // a check state 0 or 1
    std::string& (*text)(Sitzung&) = nullptr;
    bool& (*wahr)(Sitzung&) = nullptr; // a setting on (1) or off (0)
};

using A = Schluessel::Art;

// The position is the numeric value of Modus. Writing indexes the array with it and reading casts
// the position back, so the order must follow the enumeration.
constexpr std::string_view NamenDerAnsichten[] = {"keine", "graph", "diskussion", "tabelle"};

// The rows are written in this order, but may come in any order when read. The accessors are given
// by position, which is why nullptr fills the places before the one a row uses.
const Schluessel Schluesseltabelle[] = {
    {"term", A::Text, nullptr, nullptr,
     [](Sitzung& s) -> std::string& { return s.funktion.termtext; }},
    {"avon", A::Zahl, [](Sitzung& s) -> double& { return s.funktion.avon; }},
    {"abis", A::Zahl, [](Sitzung& s) -> double& { return s.funktion.abis; }},
    {"astep", A::Zahl, [](Sitzung& s) -> double& { return s.funktion.astep; }},
    {"xlinks", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.xlinks; }},
    {"xrechts", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.xrechts; }},
    {"yoben", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.yoben; }},
    {"yunten", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.yunten; }},
    {"xskal", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.xskal; }},
    {"yskal", A::Zahl, [](Sitzung& s) -> double& { return s.koordinaten.yskal; }},
    {"plotteF", A::Schalter, nullptr, [](Sitzung& s) -> int& { return s.optionen.plotteF; }},
    {"plotteF1", A::Schalter, nullptr, [](Sitzung& s) -> int& { return s.optionen.plotteF1; }},
    {"plotteF2", A::Schalter, nullptr, [](Sitzung& s) -> int& { return s.optionen.plotteF2; }},
    {"zeichengenauigkeit", A::Zahl,
     [](Sitzung& s) -> double& { return s.optionen.Zeichengenauigkeit; }},
    {"farbigeKurven", A::Wahr, nullptr, nullptr, nullptr,
     [](Sitzung& s) -> bool& { return s.darstellung.farbigeKurven; }},
    {"legende", A::Wahr, nullptr, nullptr, nullptr,
     [](Sitzung& s) -> bool& { return s.darstellung.legende; }},
    {"asymptoten", A::Wahr, nullptr, nullptr, nullptr,
     [](Sitzung& s) -> bool& { return s.darstellung.asymptoten; }},
    {"exakteWerte", A::Wahr, nullptr, nullptr, nullptr,
     [](Sitzung& s) -> bool& { return s.darstellung.exakteWerte; }},
    {"ortskurven", A::Wahr, nullptr, nullptr, nullptr,
     [](Sitzung& s) -> bool& { return s.darstellung.ortskurven; }},
    {"untereGrenze", A::Zahl, [](Sitzung& s) -> double& { return s.integralgrenzen.untereGrenze; }},
    {"obereGrenze", A::Zahl, [](Sitzung& s) -> double& { return s.integralgrenzen.obereGrenze; }},
    {"ansicht", A::Ansicht},
};
// Written after the table's keys: the chosen a, then one line per used term.
constexpr std::string_view SchluesselA = "a";
// Written only when the function g is set, so that a session without it
// stays as it was.
constexpr std::string_view SchluesselG = "g";
constexpr std::string_view SchluesselVerlauf = "verlauf";
// The dialogs' entries of the tangent and of the conditions, each written only
// where it is not the default; a condition a line.
constexpr std::string_view SchluesselX0 = "tangenteX0";
constexpr std::string_view SchluesselTangente = "tangente";
constexpr std::string_view SchluesselNormale = "normale";
constexpr std::string_view SchluesselGrad = "steckbriefGrad";
constexpr std::string_view SchluesselBedingung = "bedingung";
// The integral dialog's "zwischen f und g", written only when checked.
constexpr std::string_view SchluesselZwischenFundG = "zwischenFundG";

// The shortest text that reads back as the same double.
std::string Zahl(double v) {
    // The longest shortest form of a double has 24 characters, such as -2.2250738585072014e-308,
    // so the conversion cannot run out of room and its error code needs no look.
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, v);
    return std::string(puffer, ende.ptr);
}

bool LiesDouble(std::string_view text, double& v) {
    if (text.empty()) return false;
    // from_chars knows a minus sign but no plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be used up: "1,5" stops at the comma and is refused. from_chars also
    // accepts "inf" and "nan", which the last condition keeps out of the session.
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(v);
}

std::string Zeilenangabe(std::size_t zeile) {
    return "Zeile " + std::to_string(zeile) + ": ";
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool GueltigesUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        // n is the number of continuation bytes the lead byte announces; -1 stands for a byte that
        // cannot start a character.
        int n = b < 0x80             ? 0
                : (b & 0xE0) == 0xC0 ? 1
                : (b & 0xF0) == 0xE0 ? 2
                : (b & 0xF8) == 0xF0 ? 3
                                     : -1;
        // For n = 0 the added 1 makes the comparison false, as i is within the text. Otherwise it
        // refuses a sequence cut off by the end: a two-byte lead as the last byte gives i + 1 >=
        // size.
        if (n < 0 || i + n >= t.size() + (n == 0)) return false;
        // The mask keeps the lead byte's payload, five, four or three bits for n = 1, 2 or 3. The
        // bytes C3 A4 give 3, and the loop makes (3 << 6) | 0x24 = 0xE4 of it.
        char32_t c = n == 0 ? b : b & (0x7F >> (n + 1));
        for (int k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(t[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            c = (c << 6) | (f & 0x3F);
        }
        // The smallest code point that needs n continuation bytes. C0 80 decodes to 0, below 0x80,
        // and is thus recognised as overlong.
        static constexpr char32_t Kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (c < Kleinste[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// A term text in code page 1252, or a message.
std::optional<std::string> Termtext(std::string_view utf8, std::string& cp1252) {
    cp1252 = Utf8NachCp1252(utf8);
    // Converting back shows whether anything was lost: a character without a place in the code
    // page does not return as it was.
    if (Cp1252NachUtf8(cp1252) != utf8)
        return std::string("enthält ein Zeichen, das Kurvilo nicht darstellen kann");
    // Measured after the conversion, where a character takes one byte; in UTF-8 an umlaut would
    // count twice.
    if (cp1252.size() > MaxTermLaenge)
        return "Term länger als " + std::to_string(MaxTermLaenge) + " Zeichen";
    return std::nullopt;
}

// Where each key stood in the file, and each used term.
struct Fundstellen {
    std::map<std::string_view, std::size_t> schluessel;
    // Runs in step with Sitzung::verlauf, so a term dropped as a duplicate must not add a line
    // number here either.
    std::vector<std::size_t> verlauf; // one per term of Sitzung::verlauf
    std::size_t bedingungen = 0;      // the conditions read
};

// "Zeile 4: xlinks: " or "Zeilen 4 und 5: xlinks, xrechts: " for the keys of
// the values a check is about, those the file gives; without one of them (all
// at their defaults) the part of the session, "Koordinaten: ".
std::string Ort(std::string_view teil, const std::vector<std::string_view>& namen,
                const Fundstellen& f) {
    std::vector<std::size_t> zeilen;
    std::string schluessel;
    for (std::string_view n : namen) {
        const auto it = f.schluessel.find(n);
        // A value the file leaves out has no line to name and is skipped; the message then names
        // only the others.
        if (it == f.schluessel.end()) continue;
        zeilen.push_back(it->second);
        schluessel += (schluessel.empty() ? "" : ", ") + std::string(n);
    }
    if (zeilen.empty()) return std::string(teil) + ": ";
    std::string ort = zeilen.size() == 1 ? "Zeile " : "Zeilen ";
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Three lines read "Zeilen 4, 5 und 7". They follow the order of namen, not of the file,
        // and so match the keys listed after them.
        if (i) ort += i + 1 == zeilen.size() ? " und " : ", ";
        ort += std::to_string(zeilen[i]);
    }
    return ort + ": " + schluessel + ": ";
}

// The names of the values whose bit is set, in the order of namen.
template <std::size_t N>
std::vector<std::string_view> Gesetzt(unsigned bits, const std::string_view (&namen)[N]) {
    std::vector<std::string_view> v;
    // For bits = 3 and the coordinate names this gives xlinks and xrechts.
    for (std::size_t i = 0; i < N; ++i)
        if (bits & (1u << i)) v.push_back(namen[i]);
    return v;
}

// The first message of the dialogs' checks, in the dialogs' order, with the
// lines and keys of the values it is about.
std::string PruefeWerte(const Sitzung& s, const Fundstellen& f) {
    // The positions must match the bits set by Funktionsbefund, here and for the coordinates below
    // those of Koordinatenbefund; "term" at position 3 answers to bit 8.
    static constexpr std::string_view Funktionswerte[] = {"avon", "abis", "astep", "term"};
    static constexpr std::string_view Koordinatenwerte[] = {"xlinks", "xrechts", "yoben",
                                                            "yunten", "xskal",   "yskal"};
    // The checks give their messages in code page 1252, while everything the reading reports is
    // UTF-8. m must hold a message.
    const auto mit = [](const std::string& ort, const Fehlermeldung& m) {
        return ort + Cp1252NachUtf8(*m);
    };
    const Funktionsdaten& d = s.funktion;
    if (const Befund b = Funktionsbefund(d.termtext, d.avon, d.abis, d.astep); b.meldung)
        return mit(Ort("Funktion", Gesetzt(b.werte, Funktionswerte), f), b.meldung);
    // A text that passes the check can still grow past 255 characters when normalised.
    const Term baum = ParseTerm(d.termtext);
    if (!baum) return Ort("Funktion", {"term"}, f) + "Funktionsterm fehlerhaft";
    // LiesSitzung puts no trees into the session, so both terms are parsed here; the search for an
    // a further down needs them.
    Term gBaum;
    if (const Zusatzfunktion* z = FunktionG(d)) {
        if (auto m = PruefeFunktionG(z->termtext)) return mit(Ort("Funktion g", {"g"}, f), m);
        gBaum = ParseTerm(z->termtext);
    }
    if (const Befund b = Koordinatenbefund(s.koordinaten); b.meldung)
        return mit(Ort("Koordinaten", Gesetzt(b.werte, Koordinatenwerte), f), b.meldung);
    const Optionen& o = s.optionen;
    if (auto m = PruefeOptionen(o)) {
        // PruefeOptionen returns only a message, so its first condition is repeated to find out
        // which keys it is about.
        const bool keineKurve = !o.plotteF && !o.plotteF1 && !o.plotteF2;
        return mit(keineKurve ? Ort("Optionen", {"plotteF", "plotteF1", "plotteF2"}, f)
                              : Ort("Optionen", {"zeichengenauigkeit"}, f),
                   m);
    }
    const Integralgrenzen& g = s.integralgrenzen;
    // Comes after the coordinates, because the bounds are compared with an x range that must
    // itself be valid.
    if (auto m = PruefeIntegralgrenzen(g.untereGrenze, g.obereGrenze, s.koordinaten))
        return mit(Ort("Integral", {"untereGrenze", "obereGrenze"}, f), m);
    for (std::size_t i = 0; i < s.verlauf.size(); ++i) {
        // The check gets a copy, so that the message can quote the term as the session holds it.
        std::string t = s.verlauf[i];
        if (!PruefeTerm(t))
            return Zeilenangabe(f.verlauf.at(i)) + "verlauf: Funktionsterm fehlerhaft: \u201E" +
                   Cp1252NachUtf8(s.verlauf[i]) + "\u201C";
    }
    // Without an a in f or g the value is neither checked nor refused.
    if (s.a && (EnthaeltA(baum.get()) || (gBaum && EnthaeltA(gBaum.get())))) {
        const auto liste = AListe(d.avon, d.abis, d.astep);
        const bool gefunden = std::any_of(liste.begin(), liste.end(), [&](const std::string& e) {
            const Zahlgelesen z = LiesZahl(e);
            // Compared with the value of the entry's text, not with avon + k·astep, since the text
            // may be rounded. The comparison is exact: a value between two members is an error and
            // is not moved to the nearest one.
            return z.ok && z.wert == *s.a;
        });
        if (!gefunden)
            return Ort("a", {"a"}, f) + "´a´ = " + Zahl(*s.a) + " ist kein Wert von ´a´von bis ´a´bis";
    }
    return {};
}

Sitzungslesung Fehler(std::string text) {
    return {std::nullopt, std::move(text)};
}

} // namespace

std::vector<std::string> AListe(double avon, double abis, double astep) {
    std::vector<std::string> liste;
    // Works from the three numbers alone, without asking whether a term has an a, so the caller
    // has to know that. It can therefore be used before there are any trees.
    const int glieder = Scharglieder(avon, abis, astep);
    for (int k = 0; k < glieder; ++k)
        liste.push_back(ZahlText(avon + k * astep));
    return liste;
}

std::string SchreibeSitzung(const Sitzung& s) {
    Sitzung w = s; // the accessors give references into a session of their own
    std::string aus = std::string(SitzungsKennung) + ' ' + std::to_string(SitzungsVersion) + '\n';
    for (const Schluessel& k : Schluesseltabelle) {
        std::string wert;
        switch (k.art) {
        case A::Zahl: wert = Zahl(k.zahl(w)); break;
        case A::Schalter: wert = std::to_string(k.schalter(w)); break;
        case A::Wahr: wert = k.wahr(w) ? "1" : "0"; break;
        case A::Text: wert = Cp1252NachUtf8(k.text(w)); break;
        case A::Ansicht: wert = NamenDerAnsichten[static_cast<int>(s.ansicht)]; break;
        }
        aus += std::string(k.name) + '=' + wert + '\n';
    }
    if (const Zusatzfunktion* g = FunktionG(s.funktion))
        aus += std::string(SchluesselG) + '=' + Cp1252NachUtf8(g->termtext) + '\n';
    // Serves as the measure for what may be left out: LiesSitzung starts from the same defaults,
    // so a missing line reads back as the value it stood for.
    const Aufgabeneingaben vorgabe;
    const Aufgabeneingaben& e = s.aufgaben;
    if (e.tangenteX0 != vorgabe.tangenteX0)
        aus += std::string(SchluesselX0) + '=' + Cp1252NachUtf8(e.tangenteX0) + '\n';
    if (e.tangente != vorgabe.tangente)
        aus += std::string(SchluesselTangente) + '=' + std::to_string(e.tangente) + '\n';
    if (e.normale != vorgabe.normale)
        aus += std::string(SchluesselNormale) + '=' + std::to_string(e.normale) + '\n';
    if (e.grad != vorgabe.grad) aus += std::string(SchluesselGrad) + '=' + e.grad + '\n';
    if (s.integralgrenzen.zwischenFundG) aus += std::string(SchluesselZwischenFundG) + "=1\n";
    // Every line, empty ones and one after a last line break included, so
    // that the conditions read back are the same text.
    for (std::size_t von = 0; !e.bedingungen.empty();) {
        // The text "a\nb\n" gives three lines, a, b and an empty one: after the last break von
        // equals the size, find returns npos and bis becomes the size, which ends the loop. An
        // empty text writes no line.
        const std::size_t bis = std::min(e.bedingungen.find('\n', von), e.bedingungen.size());
        aus += std::string(SchluesselBedingung) + '=' +
               Cp1252NachUtf8(std::string_view(e.bedingungen).substr(von, bis - von)) + '\n';
        if (bis == e.bedingungen.size()) break;
        von = bis + 1;
    }
    if (s.a) aus += std::string(SchluesselA) + '=' + Zahl(*s.a) + '\n';
    // Written in the order of the list, so the most recent term is again the first when the lines
    // are appended on reading.
    for (const std::string& t : s.verlauf)
        aus += std::string(SchluesselVerlauf) + '=' + Cp1252NachUtf8(t) + '\n';
    return aus;
}

Sitzungslesung LiesSitzung(std::string_view text) {
    if (text.size() > MaxSitzungsGroesse) return Fehler("Die Datei ist zu groß für eine Sitzung.");
    // A byte order mark, as some editors put it before UTF-8 text, would otherwise make the first
    // line fail.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A zero byte is valid UTF-8 and has to be looked for separately.
    if (text.find('\0') != std::string_view::npos || !GueltigesUtf8(text))
        return Fehler("Die Datei ist keine Kurvilo-Sitzung (kein Text in UTF-8).");

    // Keys the file does not give keep the defaults set here.
    Sitzung s;
    Fundstellen fund;
    // The views may point into the text being read. That holds because remove_prefix only moves
    // the view and leaves the bytes in place.
    std::set<std::string_view> gelesen;
    std::set<std::string> imVerlauf;
    std::size_t nummer = 0;
    bool kopf = false;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        std::string_view zeile = text.substr(0, ende);
        // A last line without a line break has ende equal to the size; the min keeps the step
        // within the text, which becomes empty and ends the loop.
        text.remove_prefix(std::min(ende + 1, text.size()));
        ++nummer;
        // Files with CR LF line ends are read like those with LF.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);

        if (!kopf) {
            // "Kurvilo-Sitzung 1", or "1.2" of a later minor version.
            const std::string kennung = std::string(SitzungsKennung) + ' ';
            if (!zeile.starts_with(kennung))
                return Fehler(
                    "Die Datei ist keine Kurvilo-Sitzung (die erste Zeile ist nicht \u201E" +
                    std::string(SitzungsKennung) + " " + std::to_string(SitzungsVersion) +
                    "\u201C).");
            std::string_view version = zeile.substr(kennung.size());
            // Only the part before the point counts, so a minor version is accepted whatever it
            // is. Without a point find returns npos and the whole text is taken.
            version = version.substr(0, version.find('.'));
            int major = 0;
            const auto [p, ec] =
                std::from_chars(version.data(), version.data() + version.size(), major);
            // "1x" leaves a rest and a number too large for int sets ec; both are reported as an
            // unknown version.
            if (ec != std::errc() || p != version.data() + version.size() || major < 1)
                return Fehler("Die Datei ist keine Kurvilo-Sitzung (unbekannte Version \u201E" +
                              std::string(zeile.substr(kennung.size())) + "\u201C).");
            if (major > SitzungsVersion)
                return Fehler("Die Sitzung hat die Version " + std::to_string(major) +
                              "; dieses Kurvilo liest Sitzungen bis zur Version " +
                              std::to_string(SitzungsVersion) + ".");
            kopf = true;
            continue;
        }
        if (zeile.empty() || zeile.front() == '#') continue;
        // The first '=' separates, so a value may itself contain one. Blanks are not trimmed and
        // belong to the key or the value.
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos)
            return Fehler(Zeilenangabe(nummer) + "kein Eintrag der Form Schlüssel=Wert");
        const std::string_view name = zeile.substr(0, gleich);
        const std::string_view wert = zeile.substr(gleich + 1);
        const std::string ort = Zeilenangabe(nummer) + std::string(name) + ": ";

        if (name == SchluesselVerlauf) {
            std::string t;
            if (auto m = Termtext(wert, t)) return Fehler(ort + *m);
            // A repeated term is dropped without an error and its first place counts, which gives
            // Termverlauf::Setze the list without duplicates it expects.
            if (imVerlauf.insert(t).second) {
                s.verlauf.push_back(std::move(t));
                fund.verlauf.push_back(nummer);
            }
            continue;
        }
        if (name == SchluesselBedingung) {
            std::string t;
            if (auto m = Termtext(wert, t)) return Fehler(ort + *m);
            std::string& alle = s.aufgaben.bedingungen;
            // The count decides on the line break, not whether alle is empty: an empty first
            // condition followed by x must give "\nx", or the text written by SchreibeSitzung
            // would lose a line.
            alle += (fund.bedingungen++ ? "\n" : "") + t;
            continue;
        }
        // These keys are fully checked on the spot and PruefeWerte does not ask about them, so
        // their line is not recorded in fund.
        if (name == SchluesselX0 || name == SchluesselTangente || name == SchluesselNormale ||
            name == SchluesselGrad || name == SchluesselZwischenFundG) {
            if (!gelesen.insert(name).second) return Fehler(ort + "steht mehr als einmal in der Datei");
            Aufgabeneingaben& e = s.aufgaben;
            if (name == SchluesselX0) {
                if (auto m = Termtext(wert, e.tangenteX0)) return Fehler(ort + *m);
                if (e.tangenteX0.size() > 63) return Fehler(ort + "Wert l\u00e4nger als 63 Zeichen");
            } else if (name == SchluesselGrad) {
                if (wert.size() != 1 || wert[0] < '1' || wert[0] > '6')
                    return Fehler(ort + "erwartet eine ganze Zahl von 1 bis 6");
                e.grad = std::string(wert);
            } else {
                if (wert != "0" && wert != "1") return Fehler(ort + "erwartet 0 oder 1");
                if (name == SchluesselZwischenFundG) s.integralgrenzen.zwischenFundG = wert == "1";
                else (name == SchluesselTangente ? e.tangente : e.normale) = wert == "1";
            }
            continue;
        }
        const Schluessel* k = nullptr;
        for (const Schluessel& e : Schluesseltabelle)
            if (e.name == name) k = &e;
        if (!k && name != SchluesselA && name != SchluesselG) continue; // a later version's key
        // The map gets the constant's view, not the one into the file's text, so its keys do not
        // depend on that text.
        const std::string_view schluessel = k ? k->name : name == SchluesselG ? SchluesselG : SchluesselA;
        if (!gelesen.insert(schluessel).second)
            return Fehler(ort + "steht mehr als einmal in der Datei");
        fund.schluessel[schluessel] = nummer;
        if (name == SchluesselG) {
            // An empty value is no g, as an empty field of its dialog.
            std::string t;
            if (auto m = Termtext(wert, t)) return Fehler(ort + *m);
            SetzeG(s.funktion, std::move(t), nullptr);
            continue;
        }
        if (!k) {
            double v = 0;
            if (!LiesDouble(wert, v))
                return Fehler(ort + "\u201E" + std::string(wert) + "\u201C ist keine Zahl");
            // Whether a is a member of the family is left to PruefeWerte, because avon, abis and
            // astep may stand in later lines.
            s.a = v;
            continue;
        }
        switch (k->art) {
        case A::Zahl:
            // Writes straight into the session, even when the value is then refused; that does no
            // harm, as the session is dropped with the error.
            if (!LiesDouble(wert, k->zahl(s)))
                return Fehler(ort + "\u201E" + std::string(wert) + "\u201C ist keine Zahl");
            break;
        case A::Schalter:
            if (wert != "0" && wert != "1") return Fehler(ort + "erwartet 0 oder 1");
            k->schalter(s) = wert == "1";
            break;
        case A::Wahr:
            if (wert != "0" && wert != "1") return Fehler(ort + "erwartet 0 oder 1");
            k->wahr(s) = wert == "1";
            break;
        case A::Text:
            if (auto m = Termtext(wert, k->text(s))) return Fehler(ort + *m);
            break;
        case A::Ansicht: {
            const auto* n =
                std::find(std::begin(NamenDerAnsichten), std::end(NamenDerAnsichten), wert);
            if (n == std::end(NamenDerAnsichten))
                return Fehler(ort + "erwartet keine, graph, diskussion oder tabelle");
            s.ansicht = static_cast<Modus>(n - std::begin(NamenDerAnsichten));
            break;
        }
        }
    }
    // Reached without a header only when the text was empty or just a byte order mark, since a
    // wrong first line has already returned.
    if (!kopf) return Fehler("Die Datei ist leer.");
    // Has to wait for the last line: the checks compare values with each other, and those not
    // given take part with their defaults.
    if (std::string m = PruefeWerte(s, fund); !m.empty()) return Fehler(std::move(m));
    return {std::move(s), {}};
}

Sitzungslesung LiesSitzungsdatei(const std::string& pfad) {
    std::error_code fehler;
    // "It does not exist" only when it does not: a loop of links or a folder
    // that may not be searched is named as what it is.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) {
        switch (errno) {
        case ELOOP: return Fehler("Der Pfad enthält eine Schleife symbolischer Verknüpfungen.");
        case EACCES:
            return Fehler("Ein Ordner des Pfades darf nicht durchsucht werden (keine Berechtigung).");
        case ENOTDIR: return Fehler("Ein Teil des Pfades ist kein Ordner.");
        case ENAMETOOLONG: return Fehler("Der Pfad ist zu lang.");
        case ENOENT:
            // stat follows links and reports ENOENT for a dangling one too; lstat finds the link
            // itself and tells the two cases apart.
            if (::lstat(pfad.c_str(), &st) == 0)
                return Fehler("Die symbolische Verknüpfung zeigt auf nichts.");
            return Fehler("Die Datei gibt es nicht.");
        default: return Fehler("Die Datei kann nicht gelesen werden.");
        }
    }
    // Passing fehler chooses the overload that does not throw; on an error it returns false.
    if (std::filesystem::is_directory(pfad, fehler))
        return Fehler("Das ist ein Ordner, keine Datei.");
    // A pipe or a device would block the reader or never end.
    if (!std::filesystem::is_regular_file(pfad, fehler))
        return Fehler("Das ist keine gewöhnliche Datei.");
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return Fehler("Die Datei kann nicht gelesen werden.");
    // Read one byte past the bound: a larger file, or a pipe that never ends,
    // is refused without being read further.
    std::string inhalt(MaxSitzungsGroesse + 1, '\0');
    datei.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // Only bad is asked: a file shorter than the buffer also sets the fail bit, which is the
    // normal case here, and gcount tells how much arrived.
    if (datei.bad()) return Fehler("Die Datei kann nicht gelesen werden.");
    inhalt.resize(static_cast<std::size_t>(datei.gcount()));
    // A file of exactly the permitted size leaves the extra byte unread and passes.
    if (inhalt.size() > MaxSitzungsGroesse)
        return Fehler("Die Datei ist zu groß für eine Sitzung (mehr als 1 MB).");
    return LiesSitzung(inhalt);
}

} // namespace kurvilo
