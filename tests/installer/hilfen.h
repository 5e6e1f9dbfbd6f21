// Test helpers of the installer: a temporary home per test, and a dialog
// stand-in whose message boxes the test answers and whose context records.
#pragma once

#include "installer/installation.h"
#include "platform/aufzeichnung.h"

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
// Makes the folder read-only for this test process, root included: it is
// bound onto itself read-only in a mount namespace of this process only.
// False where the system allows none. Beschreibbar undoes it.
bool NurLesbar(const std::string& ordner);
void Beschreibbar(const std::string& ordner);
// Every file and directory below the folder, with the files' contents.
std::map<std::string, std::string> Bestand(const std::string& wurzel);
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

// A rectangle of the recording, with whether the black brush filled it.
struct Rechteck {
    int l, t, r, b;
    bool schwarz;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};
std::vector<Rechteck> Rechtecke(const Aufzeichnung& aufzeichnung);

class Testoberflaeche final : public Installationsoberflaeche {
public:
    std::map<int, std::string> felder;
    bool okAktiv = true;
    int piepse = 0;
    std::vector<Meldungseintrag> meldungen;
    std::deque<Antwort> antworten; // for Yes/No boxes; Ja when empty
    std::optional<bool> geschlossen;
    Groesse client{442, 462};
    Aufzeichnung dc{Schrift::Fest()};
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
        // GetDC: every context starts with the white brush.
        ++offeneDcs;
        dc.SelectBrush(WeisserPinsel);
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
