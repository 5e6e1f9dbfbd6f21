/*
 * Checks the dialogs' values and says what is wrong and with which values. The Befund functions do
 * the work in a fixed order and stop at the first failure; the functions returning a Fehlermeldung
 * mostly pass on their message alone. The order matters beyond the choice of message, because the
 * later comparisons count on values that have already passed as defined numbers.
 */
#include "pruefung.h"

#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {
namespace {

constexpr double Koordinatengrenze = 1000000;
constexpr double MaxSkalenstriche = 40;

Fehlermeldung Meldung(std::string_view utf8) {
    return Utf8NachCp1252(utf8);
}

// The ends must differ in more than the last digits the number text shows.
bool ZuNah(double a, double b) {
    // The fixed bound serves ends near 0, the relative one large ends: 100000 and 100000.5 differ
    // by 0.5, less than 1E-5 of their size, and are refused.
    const double d = std::fabs(a - b);
    return d <= 1E-6 || d < 1E-5 * std::max(std::fabs(a), std::fabs(b));
}

// A tick distance of 0 gives more ticks than any bound.
bool ZuVieleStriche(double a, double b, double skal) {
    // From -10 to 10 a distance of 0.5 gives 40 and passes; 0.49 gives about 40.8 and fails.
    return skal == 0 || std::fabs(a - b) / skal > MaxSkalenstriche;
}

// The bits of the function dialog's values, as Funktionsbefund names them.
constexpr unsigned Avon = 1, Abis = 2, Astep = 4, Termbit = 8;

Befund PruefeScharfelder(double avon, double abis, double astep) {
    if (auto m = PruefeFeldwert(avon, false)) return {m, Avon};
    if (auto m = PruefeFeldwert(abis, false)) return {m, Abis};
    // A step of 0 passes here and is caught in PruefeScharordnung, after the term has been
    // checked.
    if (auto m = PruefeFeldwert(astep, true)) return {m, Astep};
    return {};
}

Befund PruefeScharordnung(double avon, double abis, double astep) {
    // Equal ends pass; they describe a family with the single member avon.
    if (avon > abis) return {Meldung("´a´von muß kleiner als ´a´bis sein"), Avon | Abis};
    // With a step of 0 every member would equal avon and Scharglieder would count up to its limit.
    if (astep == 0) return {Meldung("´a´step muß größer Null sein"), Astep};
    return {};
}

} // namespace

double Feldwert(std::string_view text) {
    return Konstante(text.substr(0, 63));
}

std::string Feldtext(double wert) {
    return ZahlText(wert).substr(0, 15);
}

Fehlermeldung PruefeFeldwert(double wert, bool nurPositiv) {
    // Asked before the sign, so that an undefined value gets its own message in a positive-only
    // field too.
    if (wert == undefiniert) return Meldung("undefinierte Konstante");
    if (wert < 0 && nurPositiv) return Meldung("nur positive Zahlen zulässig");
    return std::nullopt;
}

Befund Koordinatenbefund(const Koordinaten& k) {
    // The row number is the bit number: yskal, row 5, is reported as 32. A new order here would
    // point callers to the wrong fields.
    const struct {
        double wert;
        bool nurPositiv;
    } felder[] = {{k.xlinks, false}, {k.xrechts, false}, {k.yoben, false},
                  {k.yunten, false}, {k.xskal, true},    {k.yskal, true}};
    for (unsigned i = 0; i < 6; ++i)
        if (auto m = PruefeFeldwert(felder[i].wert, felder[i].nurPositiv)) return {m, 1u << i};

    if (ZuNah(k.xlinks, k.xrechts))
        return {Meldung("´x´links und ´x´rechts müssen weiter auseinander liegen"), 1 | 2};
    if (ZuNah(k.yoben, k.yunten))
        return {Meldung("´y´oben und ´y´unten müssen weiter auseinander liegen"), 4 | 8};
    // Unlike the checks before it, this one collects all offending ends: xlinks = -2000000 with
    // yoben = 1000000 gives 1 | 4. The bound itself is already outside.
    unsigned ausserhalb = 0;
    const double enden[] = {k.xlinks, k.xrechts, k.yoben, k.yunten};
    for (unsigned i = 0; i < 4; ++i)
        if (std::fabs(enden[i]) >= Koordinatengrenze) ausserhalb |= 1u << i;
    if (ausserhalb)
        return {Meldung("Koordinaten müssen im Intervall ] -" + ZahlText(Koordinatengrenze) +
                        " ; +" + ZahlText(Koordinatengrenze) + " [ liegen"),
                ausserhalb};
    // When both axes have too many ticks only x is reported. The bits include the axis ends, since
    // a narrower range helps as much as a larger distance.
    const bool x = ZuVieleStriche(k.xlinks, k.xrechts, k.xskal);
    if (x || ZuVieleStriche(k.yoben, k.yunten, k.yskal))
        return {Meldung("´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche "
                        "entstehen"),
                x ? 1u | 2u | 16u : 4u | 8u | 32u};
    return {};
}

Fehlermeldung PruefeKoordinaten(const Koordinaten& k) {
    return Koordinatenbefund(k).meldung;
}

Befund Funktionsbefund(std::string termtext, double avon, double abis, double astep) {
    if (Befund b = PruefeScharfelder(avon, abis, astep); b.meldung) return b;
    // The term is judged between the fields and the range of a, so a faulty term is reported
    // before a reversed range.
    if (!PruefeTerm(termtext)) return {Meldung("Funktionsterm fehlerhaft"), Termbit};
    return PruefeScharordnung(avon, abis, astep);
}

Fehlermeldung PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep) {
    return Funktionsbefund(std::move(termtext), avon, abis, astep).meldung;
}

Fehlermeldung PruefeFunktionG(std::string termtext) {
    if (termtext.empty()) return std::nullopt;
    // A text that passes the check can still grow past 255 characters when normalised.
    const std::string text = termtext;
    // The parse gets the copy made before PruefeTerm ran, and so the text as it was entered.
    if (!PruefeTerm(termtext) || !ParseTerm(text)) return Meldung("Funktionsterm fehlerhaft");
    return std::nullopt;
}

Fehlermeldung PruefeScharbereich(double avon, double abis, double astep) {
    if (Befund b = PruefeScharfelder(avon, abis, astep); b.meldung) return b.meldung;
    return PruefeScharordnung(avon, abis, astep).meldung;
}

Fehlermeldung PruefeOptionen(const Optionen& o) {
    if (!o.plotteF && !o.plotteF1 && !o.plotteF2)
        return Meldung("f(x), f´(x) oder f´´(x) muß angeklicked sein");
    const double g = o.Zeichengenauigkeit;
    if (auto m = PruefeFeldwert(g, true)) return m;
    // Zero passes the field check as not negative and is refused here; comparing with floor
    // refuses fractions such as 2.5.
    if (g < 1 || g > 20 || g != std::floor(g))
        return Meldung("Genauigkeit muß Ganzzahl zwischen 1 und 20 sein");
    return std::nullopt;
}

Fehlermeldung PruefeIntegralgrenzen(double untere, double obere, const Koordinaten& k) {
    // The ends may be given in reverse, so xlinks = 5 and xrechts = -5 allow bounds from -5 to 5.
    // The negated comparison refuses equal bounds as well.
    if (untere < Min(k.xlinks, k.xrechts) || obere > Max(k.xlinks, k.xrechts) || !(untere < obere))
        return Meldung("Integralgrenzen fehlerhaft!");
    if (auto m = PruefeFeldwert(untere, false)) return m;
    return PruefeFeldwert(obere, false);
}

} // namespace kurvilo
