// Stand-ins shared by the tests of several subsystems: terms from text and
// status logs, in the code page of the views and in UTF-8.
#pragma once

#include "platform/dienste.h"
#include "term/parser.h"
#include "term/zeichensatz.h"
#include "model/zustand.h"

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

// Every status and error text in its order, as the view sent it (code page 1252).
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
    std::string letzte() const { return zeilen.empty() ? "" : zeilen.back().text; }
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        for (const auto& z : zeilen)
            t.push_back(z.text);
        return t;
    }
};

// Status and error texts apart, in UTF-8, for comparing with the dialogs' messages.
struct Mitschrift final : Statusausgabe {
    std::vector<std::string> texte, fehler;
    void ZeigeStatus(std::string_view t) override { texte.push_back(Cp1252NachUtf8(t)); }
    void ZeigeFehler(std::string_view t) override { fehler.push_back(Cp1252NachUtf8(t)); }
};

} // namespace kurvilo::test
