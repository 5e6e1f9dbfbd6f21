// Any term through the exact pass of the discussion under a short budget:
// the search and the analysis find their points, the engine its exact values.
// Besides the sanitizers it checks that every exact value the pass keeps reads
// back as a term whose value, by the program's evaluator, agrees with Giac's
// own at 30 digits, as far as doubles resolve it. An input "f;g" also takes
// the intersections of f and g.
#include "analyse/exaktewerte.h"
#include "analyse/kurvenanalyse.h"
#include "analyse/schnitt.h"
#include "analyse/suche.h"
#include "exakt/lader.h"
#include "model/ableitungen.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using namespace kurvilo;

struct Still final : Statusausgabe {
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

std::string Eintrag(const Kurvenpunkt& p) {
    return "P(" + ZahlText(p.x) + "|" + ZahlText(p.y) + ") ";
}

// A copy of a term whose numbers and intermediate results are each moved by a
// few units in the last place, up or down as the bits say: what rounding in
// doubles may do to them. Pi moves by what the program's 3.14159265359 lacks.
Term Verschoben(const Knoten* t, std::uint32_t& bits) {
    if (!t) return nullptr;
    Term k = NeuerKnoten(t->Art);
    k->Wert = t->Wert;
    k->Code = t->Code;
    k->Links = Verschoben(t->Links.get(), bits);
    // A whole power's exponent stays the number node it must be.
    k->Rechts = t->Art == Knotenart::GanzHoch ? KopiereTerm(t->Rechts.get())
                                              : Verschoben(t->Rechts.get(), bits);
    if (t->Art == Knotenart::X || t->Art == Knotenart::A) return k;
    bits = bits * 1664525u + 1013904223u;
    double weg = 8 * std::numeric_limits<double>::epsilon();
    if (t->Art == Knotenart::Pi) weg += 2 * std::fabs(t->Wert / M_PI - 1);
    const double faktor = bits >> 31 ? 1 + weg : 1 - weg;
    if (t->Art == Knotenart::Zahl || t->Art == Knotenart::Pi || t->Art == Knotenart::E) {
        k->Wert *= faktor;
        return k;
    }
    Term mal = NeuerKnoten(Knotenart::Mal);
    mal->Links = std::move(k);
    mal->Rechts = NeueZahl(faktor);
    return mal;
}

// How far the evaluator's value of a term moves under such roundings: what
// evaluating it in doubles can resolve at all. 2/ln(50000000000002/50000000000001),
// exact and right, is off by a per mille in doubles, the quotient's rounding
// being all the logarithm sees.
double Spielraum(const Knoten& t, double eigen) {
    double weite = 0;
    for (std::uint32_t muster = 1; muster <= 6; ++muster) {
        std::uint32_t bits = muster;
        const Term kopie = Verschoben(&t, bits);
        const double v = Auswerten(*kopie, 0, 0);
        if (v == undefiniert) return std::numeric_limits<double>::infinity();
        weite = std::max(weite, std::fabs(v - eigen));
    }
    return weite;
}

void Pruefe(exakt::Rechner& r, const std::string& term) {
    const Term t = ParseTerm(term);
    if (!t) __builtin_trap(); // an exact value the program cannot read
    const double eigen = Auswerten(*t, 0, 0);
    const exakt::Antwort giac = r.Numerisch(term, 30);
    if (giac.status != exakt::Status::Ok || eigen == undefiniert) return;
    const double genau = std::strtod(giac.terme[0].c_str(), nullptr);
    if (!std::isfinite(genau) || std::fabs(genau) > 1E15) return;
    const double abstand = std::fabs(eigen - genau);
    if (abstand > 1E-8 * std::max(1.0, std::fabs(genau)) && abstand > 16 * Spielraum(*t, eigen))
        __builtin_trap();
}

} // namespace

// Freed memory waits in the sanitizer's quarantine before it is used again;
// with its 256 MB the big integers that NTL grows by reallocation for Giac's
// factorisations held 2.3 GB for one input (x*415440*x*4154-4000^213087),
// beyond the fuzzer's memory limit. 16 MB hold 0.4 GB.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxTermLaenge) return 0;
    exakt::Rechner* r = exakt::GiacRechner();
    if (!r) __builtin_trap(); // the fuzzer runs beside the engine it was built with
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    const std::size_t trenner = eingabe.find(';');
    Funktionsdaten daten;
    daten.f = GeteilterTerm(ParseTerm(eingabe.substr(0, trenner)));
    if (!daten.f) return 0;
    if (trenner != std::string::npos) {
        GeteilterTerm g(ParseTerm(eingabe.substr(trenner + 1)));
        if (!g) return 0;
        SetzeG(daten, eingabe.substr(trenner + 1), std::move(g));
    }
    BerechneAbleitungen(daten);
    const Koordinaten k;
    const double a = 0.5;
    Still still;
    KeinAbbruch nie;
    const Diskussionsergebnis e =
        Diskutiere({daten.f.get(), daten.f1.get(), daten.f2.get()}, k, 10, a, Eintrag, still, nie);
    const auto an = AnalysiereKurve(daten, k, 10, a, e);
    if (!an) return 0;
    std::optional<Punktliste> schnitt;
    if (const Zusatzfunktion* g = FunktionG(daten))
        schnitt = Schnittpunkte(*daten.f, *g->baum, k, 10, a, still, nie).punkte;
    const ExakteWerte w = BerechneExakt(*r, daten, k, a, e, *an, std::chrono::milliseconds(300), {},
                                        nullptr, schnitt ? &*schnitt : nullptr);
    // The values are checked under a budget of their own, far above what a
    // check takes: a call of the pass the engine goes on with after its stop
    // (factorisations do not look at it) holds the engine, and a check that
    // waits for it is no finding, it answers Unterbrochen and is left out.
    exakt::MitBudget(*r, exakt::Standardbudget, {}, [&] {
        for (const auto& zeile : w.zeilen)
            for (const Exakteintrag& eintrag : zeile)
                for (const Exaktwert& wert : eintrag.werte)
                    if (wert.exakt) Pruefe(*r, wert.text);
        if (w.schnitt)
            for (const Exakteintrag& eintrag : *w.schnitt)
                for (const Exaktwert& wert : eintrag.werte)
                    if (wert.exakt) Pruefe(*r, wert.text);
    });
    (void)Exaktzeilentexte(w);
    return 0;
}
