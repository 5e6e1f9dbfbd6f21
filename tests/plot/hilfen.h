// Stand-ins for the plot tests: a surface that keeps every line, dot and text
// as drawn, an Escape at a chosen status text, and a window environment that
// records pointer moves and the figures drawn outside a paint.
#pragma once

#include <utility>

#include "platform/aufzeichnung.h"
#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "plot/graphbild.h"
#include "plot/graphfenster.h"
#include "model/zustand.h"
#include "tests/gemeinsam/hilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kurvilo::test {

struct Strecke {
    int x1, y1, x2, y2;
    Rasterop op = Rasterop::Kopieren;
    Farbe farbe = Schwarz; // of the pen; not compared
    friend bool operator==(const Strecke& a, const Strecke& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    }
};
inline std::ostream& operator<<(std::ostream& o, const Strecke& s) {
    return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

struct Beschriftung {
    int x, y;
    std::string text;
    Ausrichtung ausrichtung;
};

struct Protokoll {
    std::vector<Strecke> strecken;
    std::vector<std::pair<int, int>> punkte;
    std::vector<Beschriftung> texte;
    std::vector<Rechteck16> fokus;
    std::vector<Rechteck16> rechtecke;
};

// Keeps what is drawn in a Protokoll; several surfaces may share one, each
// with its own state, as device contexts of one window do.
class Spion final : public Zeichenflaeche {
public:
    explicit Spion(std::shared_ptr<Protokoll> p = std::make_shared<Protokoll>())
        : p(std::move(p)) {}
    Protokoll& protokoll() { return *p; }

    void MoveTo(int x, int y) override { px = x, py = y; }
    void LineTo(int x, int y) override {
        p->strecken.push_back({px, py, x, y, op, stift.farbe});
        px = x, py = y;
    }
    void SetPixel(int x, int y, Farbe) override { p->punkte.emplace_back(x, y); }
    void Rectangle(int l, int t, int r, int b) override { p->rechtecke.push_back({l, t, r, b}); }
    void TextOut(int x, int y, std::string_view text) override {
        p->texte.push_back({x, y, std::string(text), ausrichtung});
    }
    void SetTextAlign(Ausrichtung a) override { ausrichtung = a; }
    Groesse GetTextExtent(std::string_view text) override {
        return {static_cast<int>(text.size()) * 8, 16};
    }
    Textmasse GetTextMetrics() override { return {16, 8}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop o) override { op = o; }
    void DrawFocusRect(int l, int t, int r, int b) override { p->fokus.push_back({l, t, r, b}); }
    Stift SelectPen(const Stift& s) override { return std::exchange(stift, s); }
    Pinsel SelectBrush(const Pinsel&) override { return WeisserPinsel; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}

private:
    std::shared_ptr<Protokoll> p;
    int px = 0, py = 0;
    Stift stift = StandardStift;
    Ausrichtung ausrichtung = Ausrichtung::LinksOben;
    Rasterop op = Rasterop::Kopieren;
};

// The records of a paint, read from the recording surface.
inline Protokoll Lies(const Aufzeichnung& a) {
    Protokoll p;
    for (const auto& l : a.Linien())
        p.strecken.push_back({l.von.x, l.von.y, l.bis.x, l.bis.y, l.op});
    for (const auto& px : a.Pixel())
        p.punkte.emplace_back(px.x, px.y);
    for (const auto& t : a.Texte())
        p.texte.push_back({t.x, t.y, t.text, t.ausrichtung});
    for (const auto& f : a.Fokusrechtecke())
        p.fokus.push_back({f.l, f.t, f.r, f.b});
    return p;
}

// A recording with the fixed-metric font, so that positions do not depend on fonts.
struct Aufnahme {
    Aufzeichnung dc{Schrift::Fest()};
    Protokoll protokoll() const { return Lies(dc); }
};

// Reports Escape at the first poll after the status line showed a given text.
struct EscapeBeiText final : Abbruchabfrage {
    const Statusprotokoll& status;
    std::string text;
    int abfragen = 0;
    int abfragenDanach = 0;
    bool gemeldet = false;
    EscapeBeiText(const Statusprotokoll& s, std::string t) : status(s), text(std::move(t)) {}
    bool EscapeGedrueckt() override {
        ++abfragen;
        if (gemeldet) ++abfragenDanach;
        if (!gemeldet && status.letzte() == text) return gemeldet = true;
        return false;
    }
};

struct Fenster final : Graphumgebung {
    std::shared_ptr<Protokoll> bildschirm = std::make_shared<Protokoll>();
    int gefangen = 0, freigegeben = 0, neuZeichnen = 0, ausstehend = 0;
    std::vector<std::pair<int, int>> zeiger;

    std::unique_ptr<Zeichenflaeche> Fensterflaeche() override {
        return std::make_unique<Spion>(bildschirm);
    }
    void ZeigerFangen() override { ++gefangen; }
    void ZeigerFreigeben() override { ++freigegeben; }
    void ZeigerSetzen(int x, int y) override { zeiger.emplace_back(x, y); }
    void AllesNeuZeichnen() override { ++neuZeichnen; }
    void AusstehendesZeichnen() override { ++ausstehend; }
};

// A plot window on a 400 x 300 client with the default records unless told otherwise.
struct Aufbau {
    Funktionsdaten F;
    Koordinaten K;
    Optionen O;
    Statusprotokoll status;
    KeinAbbruch keinAbbruch;
    Fenster fenster;
    std::unique_ptr<Graphfenster> g;

    explicit Aufbau(const std::string& f, const std::string& f1 = "") {
        F.termtext = f;
        F.f = T(f);
        if (!f1.empty()) F.f1 = T(f1);
    }
    Graphfenster& Oeffne(int breite = 400, int hoehe = 300, Abbruchabfrage* abbruch = nullptr) {
        g = std::make_unique<Graphfenster>(F, K, O, status, abbruch ? *abbruch : keinAbbruch,
                                           fenster);
        g->GroesseGeaendert(breite, hoehe);
        return *g;
    }
};

} // namespace kurvilo::test
