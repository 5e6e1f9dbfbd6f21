// What the discussion benchmarks share: a term with its derivatives, and a
// status output that keeps nothing.
#pragma once

#include "model/ableitungen.h"
#include "platform/dienste.h"
#include "term/parser.h"

#include <cstdio>
#include <cstdlib>

namespace kurvilo::bench {

struct Stumm final : Statusausgabe {
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

inline Funktionsdaten Daten(const char* term) {
    Funktionsdaten d;
    d.termtext = term;
    Term f = ParseTerm(term);
    if (!f) {
        std::fprintf(stderr, "term rejected: %s\n", term);
        std::exit(1);
    }
    d.f = std::move(f);
    BerechneAbleitungen(d);
    return d;
}

} // namespace kurvilo::bench
