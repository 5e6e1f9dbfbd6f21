// Functions with hand-written derivatives and an Escape at a chosen poll, for
// the discussion tests; terms and status logs come from the shared helpers.
#pragma once

#include "platform/dienste.h"
#include "model/zustand.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kurvilo::test {

// f with its derivatives written out by hand, so the search does not depend on
// the symbolic derivative.
inline Funktionsdaten Funktion(const std::string& f, const std::string& f1, const std::string& f2) {
    Funktionsdaten d;
    d.termtext = f;
    d.f = T(f);
    d.f1 = T(f1);
    d.f2 = T(f2);
    return d;
}

// Reports Escape at the n-th poll (1-based) and counts every poll.
struct EscapeNach final : Abbruchabfrage {
    int n;
    int abfragen = 0;
    explicit EscapeNach(int n) : n(n) {}
    bool EscapeGedrueckt() override { return ++abfragen == n; }
};

} // namespace kurvilo::test
