// What the graph view's computation needs of the window it lives in, and the
// mouse events it takes. The mouse tools draw outside a paint, confine and
// move the pointer, and the zoom and the area ask for paints.
#pragma once

#include "platform/zeichenflaeche.h"

#include <memory>

namespace kurvilo {

struct Punkt16 {
    int x = 0, y = 0;
};

struct Rechteck16 {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    friend bool operator==(const Rechteck16&, const Rechteck16&) = default;
};

struct Mausereignis {
    int x = 0, y = 0; // client pixels
    bool strg = false;
};

class Graphumgebung {
public:
    virtual ~Graphumgebung() = default;
    // A fresh surface on the window for drawing outside a paint (defaults as
    // after GetDC); releasing it shows what was drawn.
    virtual std::unique_ptr<Zeichenflaeche> Fensterflaeche() = 0;
    virtual void ZeigerFangen() = 0; // confine the pointer to the client area
    virtual void ZeigerFreigeben() = 0;
    virtual void ZeigerSetzen(int x, int y) = 0; // client pixels
    virtual void AllesNeuZeichnen() = 0;         // invalidate the whole client area
    virtual void AusstehendesZeichnen() = 0;     // run a pending paint now
};

// A surface that draws nothing: what a window without a screen gives, and the
// base of surfaces that keep only the moves and lines.
class LeereFlaeche : public Zeichenflaeche {
public:
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void SetTextAlign(Ausrichtung) override {}
    Groesse GetTextExtent(std::string_view) override { return {}; }
    Textmasse GetTextMetrics() override { return {}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift&) override { return StandardStift; }
    Pinsel SelectBrush(const Pinsel&) override { return WeisserPinsel; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

// For a window without a screen (batch pictures, tests of the tracing).
class KeineUmgebung : public Graphumgebung {
public:
    std::unique_ptr<Zeichenflaeche> Fensterflaeche() override;
    void ZeigerFangen() override {}
    void ZeigerFreigeben() override {}
    void ZeigerSetzen(int, int) override {}
    void AllesNeuZeichnen() override {}
    void AusstehendesZeichnen() override {}
};

} // namespace kurvilo
