/*
 * Holds the program state and converts it to and from a session. A new state copies the shared
 * defaults; SitzungAus takes texts and numbers out of it but no trees, and Uebernimm parses the
 * trees again from the texts.
 */
#include "programmzustand.h"

#include "term/parser.h"

#include <algorithm>

namespace kurvilo {

const Standardwerte& Standardwerte::Werte() {
    static const Standardwerte werte = [] {
        Standardwerte w;
        w.funktionsdaten.f = ParseTerm(w.funktionsdaten.termtext);
        return w;
    }();
    return werte;
}

void Termverlauf::NachVorne(const std::string& termtext) {
    // Erasing before inserting keeps the list free of duplicates. termtext must not refer into
    // eintraege_, whose entries shift here.
    std::erase(eintraege_, termtext);
    eintraege_.insert(eintraege_.begin(), termtext);
}

Programmzustand::Programmzustand(Statusausgabe& statuszeile)
    : funktionsdaten(Standardwerte::Werte().funktionsdaten),
      koordinaten(Standardwerte::Werte().koordinaten), optionen(Standardwerte::Werte().optionen),
      integralgrenzen(Standardwerte::Werte().integralgrenzen), statuszeile(statuszeile) {}

Sitzung SitzungAus(const Programmzustand& z, Modus ansicht, double aDerListe,
                   std::optional<double> gemerktesA) {
    Sitzung s;
    s.funktion.termtext = z.funktionsdaten.termtext;
    s.funktion.avon = z.funktionsdaten.avon;
    s.funktion.abis = z.funktionsdaten.abis;
    s.funktion.astep = z.funktionsdaten.astep;
    for (const Zusatzfunktion& w : z.funktionsdaten.weitere)
        s.funktion.weitere.push_back({w.name, w.termtext, nullptr, w.stil});
    s.koordinaten = z.koordinaten;
    s.optionen = z.optionen;
    s.darstellung = z.darstellung;
    s.integralgrenzen = z.integralgrenzen;
    s.verlauf = z.termverlauf.Eintraege();
    s.aufgaben = z.aufgaben;
    s.ansicht = ansicht;
    // Before the derivatives the a box still lists the previous function's values.
    const bool mitA = MitA(z.funktionsdaten);
    // With a view open and the derivatives stale neither branch applies: s.a stays empty and does
    // not fall back on gemerktesA.
    if (ansicht != Modus::Keine && !z.AbleitungenVeraltet && mitA)
        s.a = aDerListe;
    else if (ansicht == Modus::Keine && mitA)
        s.a = gemerktesA;
    return s;
}

void Uebernimm(Programmzustand& z, const Sitzung& s) {
    // Built as a fresh record, so nothing of the previous function, its derivatives included, is
    // carried along when it replaces the old one.
    Funktionsdaten d;
    d.termtext = s.funktion.termtext;
    d.f = ParseTerm(d.termtext);
    d.avon = s.funktion.avon;
    d.abis = s.funktion.abis;
    d.astep = s.funktion.astep;
    // Of the additional functions only g is taken over.
    if (const Zusatzfunktion* g = FunktionG(s.funktion))
        SetzeG(d, g->termtext, ParseTerm(g->termtext));
    z.funktionsdaten = std::move(d);
    z.koordinaten = s.koordinaten;
    z.optionen = s.optionen;
    z.darstellung = s.darstellung;
    z.integralgrenzen = s.integralgrenzen;
    z.termverlauf.Setze(s.verlauf);
    z.aufgaben = s.aufgaben;
    z.AbleitungenVeraltet = true;
}

} // namespace kurvilo
