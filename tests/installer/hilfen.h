// Test helpers of the installer: a temporary home per test, a dialog stand-in
// whose message boxes the test answers, and a recording of the bars.
#pragma once

#include "installer/installation.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kurvilo::installer::test {

// The temporary directory of the whole test run; main() points HOME and the
// XDG directories into it, so no test touches the real home.
const std::string& Testwurzel();

// A fresh home per test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a
// new directory that holds a source directory "quelle" with the four files.
class Heimtest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    std::string heim_;
    std::string quelle_; // the source directory, filled by SetUp
    std::string Heimpfad(const std::string& rel) const { return heim_ + "/" + rel; }
    void SchreibeProfil(const std::string& inhalt) const;
};

void SchreibeDatei(const std::string& pfad, const std::string& inhalt, unsigned rechte = 0644);
std::string LiesDatei(const std::string& pfad);
bool Existiert(const std::string& pfad);
// Content of the given length that differs from byte to byte.
std::string Muster(std::size_t laenge, char saat = 'a');

// The sizes of the four test files: one of exactly two chunks, one empty.
inline constexpr std::array<std::size_t, 4> Testgroessen{10000, 8192, 0, 5};
void FuelleQuelle(const std::string& verzeichnis);

struct Meldungseintrag {
    std::string text, titel;
    Symbol symbol;
    Knoepfe knoepfe;
};

struct Rechteck {
    int l, t, r, b;
    bool schwarz;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// Records the rectangles with the colour of the brush they were filled with.
class Balkenaufzeichnung final : public Zeichenflaeche {
public:
    std::vector<Rechteck> rechtecke;
    Pinsel pinsel = WeisserPinsel;

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int l, int t, int r, int b) override {
        rechtecke.push_back({l, t, r, b, pinsel == SchwarzerPinsel});
    }
    void TextOut(int, int, std::string_view) override {}
    void SetTextAlign(Ausrichtung) override {}
    Groesse GetTextExtent(std::string_view) override { return {}; }
    Textmasse GetTextMetrics() override { return {}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift& s) override { return s; }
    Pinsel SelectBrush(const Pinsel& p) override { return std::exchange(pinsel, p); }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

class Testoberflaeche final : public Installationsoberflaeche {
public:
    std::map<int, std::string> felder;
    bool okAktiv = true;
    int piepse = 0;
    std::vector<Meldungseintrag> meldungen;
    std::deque<Antwort> antworten; // for Yes/No boxes; Ja when empty
    std::optional<bool> geschlossen;
    Groesse client{442, 462};
    Balkenaufzeichnung dc;
    int offeneDcs = 0;
    std::function<void()> beiNachrichten; // runs inside the copy loop's queue poll

    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& m : meldungen)
            t.push_back(m.text);
        return t;
    }

    std::string LiesText(int id) override { return felder[id]; }
    void SetzeText(int id, std::string_view text) override { felder[id] = std::string(text); }
    void AktiviereOk(bool an) override { okAktiv = an; }
    void FokusAufOk() override {}
    void FokusAufDialog() override {}
    void Piep() override { ++piepse; }
    Antwort Meldung(std::string_view text, std::string_view titel, Symbol symbol,
                    Knoepfe knoepfe) override {
        meldungen.push_back({std::string(text), std::string(titel), symbol, knoepfe});
        if (knoepfe == Knoepfe::Ok) return Antwort::Ok;
        if (antworten.empty()) return Antwort::Ja;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    Groesse Clientgroesse() override { return client; }
    Zeichenflaeche& HoleDC() override {
        ++offeneDcs;
        dc.pinsel = WeisserPinsel;
        return dc;
    }
    void GibDCFrei() override { --offeneDcs; }
    void VerarbeiteNachrichten() override {
        if (beiNachrichten) beiNachrichten();
    }
    void Schliesse(bool ok) override { geschlossen = ok; }
};

// Delivers what was posted.
void Zustellen();

} // namespace kurvilo::installer::test
