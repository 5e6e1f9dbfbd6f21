// Any byte string of up to 255 bytes through the term engine: the number
// reader, the three parser passes, evaluation at a few points and the number
// text of every result. Besides the sanitizers it checks that the infix form of
// a tree is itself an accepted term, and that the compiled form of a term and
// of its derivatives gives the tree's values bit for bit.
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/infix.h"
#include "term/knoten.h"
#include "term/parser.h"
#include "term/termprogramm.h"
#include "term/vereinfache_intern.h"
#include "term/zahltext.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace kurvilo;

constexpr double Stellen[] = {0, 1, -1, 0.5, -2.5, 1e-7, 3.14159265358979, 1e10, -1e12, 1e24};
constexpr double Parameter[] = {0, 2, -0.001};

void Zahlentext(double v) {
    (void)ZahlText(v);
    (void)WissForm(v, 17);
    (void)Dezimalstellen(v);
    (void)RundeAufSchritt(v, 0.01);
    (void)RundeAufSchritt(v, 1000);
}

// With and without a column, the columns reused for other x.
void GleichKompiliert(const Knoten& t) {
    Termprogramm p(t);
    p.Spalten(0, 3);
    int spalte = 0;
    for (const double a : Parameter)
        for (const double x : Stellen) {
            const auto soll = std::bit_cast<std::uint64_t>(Auswerten(t, x, a));
            if (std::bit_cast<std::uint64_t>(p.Auswerten(x, a)) != soll) __builtin_trap();
            if (std::bit_cast<std::uint64_t>(p.Auswerten(x, a, spalte++ % 5)) != soll)
                __builtin_trap();
        }
}

}  // namespace

// The derivatives allocate from deep recursions: with the sanitizer's defaults
// its store of allocation stacks and its quarantine of freed nodes grow past
// the fuzzer's memory limit within minutes, without any leak.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=3:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse > MaxTermLaenge) return 0;
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);

    const Zahlgelesen zahl = LiesZahl(eingabe);
    if (zahl.ok) Zahlentext(zahl.wert);

    std::string text = eingabe;
    if (!PruefeTerm(text) || !NormiereTerm(text)) return 0;
    Term t = NeuerKnoten(Knotenart::Zahl);
    BaueTerm(*t, text);

    for (const double x : Stellen)
        for (const double a : Parameter) Zahlentext(Auswerten(*t, x, a));
    GleichKompiliert(*t);

    const Term kopie = KopiereTerm(t.get());
    const std::string infix = InfixText(kopie.get());
    if (infix.size() <= MaxTermLaenge && !ParseTerm(infix)) __builtin_trap();

    // Both derivatives, or nullptr past the work bound; the argument stays as it
    // was. A tighter bound than the program's keeps every input well inside
    // the fuzzer's timeout and takes the way out of the rules more often.
    const Arbeitsgrenze grenze(3'000'000);
    const Term f1 = Ableiten(*t);
    const Term f2 = f1 ? Ableiten(*f1) : nullptr;
    for (const Knoten* d : {f1.get(), f2.get()})
        if (d) GleichKompiliert(*d);
    if (InfixText(t.get()) != infix) __builtin_trap();
    LoescheTerm(t);
    return 0;
}
