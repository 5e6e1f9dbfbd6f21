// Terms from text and status/cancellation stand-ins shared by the discussion tests.
#pragma once

#include "platform/dienste.h"
#include "term/parser.h"
#include "term/zustand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kurvilo::test {

inline GeteilterTerm T(const std::string& text) {
    Term t = ParseTerm(text);
    EXPECT_TRUE(t) << text;
    return GeteilterTerm(std::move(t));
}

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

struct Statusprotokoll final : Statusausgabe {
    struct Zeile {
        std::string text;
        bool fehler;
    };
    std::vector<Zeile> zeilen;
    void ZeigeStatus(std::string_view text) override {
        zeilen.push_back({std::string(text), false});
    }
    void ZeigeFehler(std::string_view text) override {
        zeilen.push_back({std::string(text), true});
    }
};

// Reports Escape at the n-th poll (1-based) and counts every poll.
struct EscapeNach final : Abbruchabfrage {
    int n;
    int abfragen = 0;
    explicit EscapeNach(int n) : n(n) {}
    bool EscapeGedrueckt() override { return ++abfragen == n; }
};

} // namespace kurvilo::test
