/*
 * Turns the chosen tangent and normal into a headed block of text lines, and measures, draws or
 * exports that block. The heading and the decimal lines come first; for a family the engine then
 * adds terms in a. The section holds UTF-8, converted only for measuring and drawing. An empty
 * heading marks an empty section, which the output functions skip.
 */
#include "discussion/tangentenabschnitt.h"

#include "analyse/tangente.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>

namespace kurvilo {
namespace {

// A line in the report's character set: "≈" as the exact section writes it.
std::string Anzeigetext(const std::string& utf8) {
    std::string t = utf8;
    // The sign takes three bytes in UTF-8, hence the 3; it is replaced before the conversion
    // because code page 1252 lacks it.
    for (std::size_t n; (n = t.find("\u2248")) != std::string::npos;) t.replace(n, 3, "~");
    return Utf8NachCp1252(t);
}

} // namespace

std::string Tangentenkopf(const Tangentenwahl& w, bool mitA, double a) {
    std::string kopf = w.tangente ? (w.punkt == 'W' ? "Wendetangente" : "Tangente") : "";
    if (w.normale) kopf += kopf.empty() ? "Normale" : " und Normale";
    kopf += " bei x0=" + Cp1252NachUtf8(w.x0);
    if (mitA) kopf += " ; a = " + ZahlText(a);
    return kopf;
}

Textabschnitt Tangentenabschnitt(const Tangentenwahl& w, const Funktionsdaten& d, double a,
                                 exakt::Rechner* r, std::stop_token stop) {
    const bool mitA = d.f && EnthaeltA(d.f.get());
    Textabschnitt t{Tangentenkopf(w, mitA, a), {}};
    if (!d.f || !d.f1) {
        t.zeilen.push_back("Ableitung zu umfangreich");
        return t;
    }
    Tangentenergebnis e = BerechneTangente(*d.f, *d.f1, w.x0, ATerm(a), r, exakt::Standardbudget, stop);
    // Has to precede the formatting below, which reads e.
    if (w.punkt == 'H' || w.punkt == 'T' || w.punkt == 'E') AlsWaagerecht(e);
    if (!e.definiert) {
        t.zeilen.push_back("Tangente in x0 nicht definiert.");
        return t;
    }
    t.zeilen = Tangentenausgabe(e, w.tangente, w.normale);
    // The decimal lines are already in t, so a missing engine or a stop costs only the terms in a.
    if (!mitA || !r || stop.stop_requested()) return t;
    const std::vector<std::string> schar = Tangentenscharzeilen(
        BerechneTangentenschar(*r, *d.f, *d.f1, w.x0, exakt::Standardbudget, stop), w.x0,
        w.tangente, w.normale);
    if (!schar.empty()) t.zeilen.push_back("Als Term in a:");
    for (const std::string& z : schar) t.zeilen.push_back("  " + z);
    return t;
}

int Abschnittshoehe(const Textabschnitt& t) {
    return t.kopf.empty() ? 0 : 3 + static_cast<int>(t.zeilen.size());
}

int Abschnittsbreite(const Textabschnitt& t, Zeichenflaeche& mess) {
    if (t.kopf.empty()) return 0;
    int breite = mess.GetTextExtent(Anzeigetext(t.kopf)).breite;
    for (const std::string& z : t.zeilen) breite = std::max(breite, mess.GetTextExtent(Anzeigetext(z)).breite);
    return breite;
}

void ZeichneAbschnitt(Zeichenflaeche& flaeche, const Textabschnitt& t, int zeilenhoehe, int x,
                      int zeile) {
    if (t.kopf.empty()) return;
    flaeche.SetTextAlign(Ausrichtung::LinksOben);
    flaeche.TextOut(x, (zeile + 1) * zeilenhoehe, Anzeigetext(t.kopf));
    int l = zeile + 3;
    for (const std::string& z : t.zeilen) flaeche.TextOut(x, l++ * zeilenhoehe, Anzeigetext(z));
}

std::string AbschnittAlsText(const Textabschnitt& t) {
    if (t.kopf.empty()) return "";
    std::string aus = "\n" + t.kopf + "\n\n";
    for (const std::string& z : t.zeilen) aus += z + "\n";
    return aus;
}

} // namespace kurvilo
