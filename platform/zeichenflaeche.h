// The drawing surface: a device context in the old sense. Integer pixels, origin
// top left, y downwards; a current position, pen, brush, alignment, background
// mode and raster operation. Screen, recorded pictures and tests draw alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kurvilo {

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Farbe, Farbe) = default;
};
inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Hellgrau{192, 192, 192};
inline constexpr Farbe Grau{128, 128, 128};

// A solid pen; leer draws nothing (NULL_PEN).
struct Stift {
    int breite = 1;
    Farbe farbe = Schwarz;
    bool leer = false;
    friend bool operator==(const Stift&, const Stift&) = default;
};
inline constexpr Stift StandardStift{};
inline constexpr Stift WeisserStift{1, Weiss, false}; // WHITE_PEN

// A solid brush; leer fills nothing (NULL_BRUSH).
struct Pinsel {
    Farbe farbe = Weiss;
    bool leer = false;
    friend bool operator==(const Pinsel&, const Pinsel&) = default;
};
inline constexpr Pinsel WeisserPinsel{};
inline constexpr Pinsel HellgrauerPinsel{Hellgrau, false}; // LTGRAY_BRUSH
inline constexpr Pinsel SchwarzerPinsel{Schwarz, false};   // BLACK_BRUSH
inline constexpr Pinsel LeererPinsel{Weiss, true};         // NULL_BRUSH

enum class Ausrichtung { LinksOben, MitteOben, RechtsOben };
enum class Hintergrund { Deckend, Transparent };
enum class Rasterop { Kopieren, NichtXor }; // R2_COPYPEN, R2_NOTXORPEN

struct Groesse {
    int breite = 0, hoehe = 0;
    friend bool operator==(Groesse, Groesse) = default;
};

struct Punkt {
    int x = 0, y = 0;
    friend bool operator==(Punkt, Punkt) = default;
};

struct Textmasse {
    int hoehe = 0;          // tmHeight: the line height
    int mittlereBreite = 0; // tmAveCharWidth
};

class Bitmap; // a resource bitmap, see bitmap.h

// One move (MoveTo) or line (LineTo) of a run handed over at once.
struct Zug {
    int x, y;
    bool linie;
};

// Pixels of one colour over breite x hoehe from (0, 0), one bit each: what a
// run of thin lines in one pen set, kept when the lines themselves would take
// more memory than the picture.
struct Punktmaske {
    Punktmaske() = default;
    Punktmaske(int b, int h, Farbe f)
        : breite(b), hoehe(h), farbe(f), woerter((b + 63) / 64),
          bits(std::size_t(woerter) * std::size_t(h)) {}
    int breite = 0, hoehe = 0;
    Farbe farbe;
    int woerter = 0; // per row
    std::vector<std::uint64_t> bits;
    bool Gesetzt(int x, int y) const {
        return (bits[std::size_t(y) * woerter + std::size_t(x >> 6)] >> (x & 63)) & 1;
    }
    void Setze(int x, int y) {
        if (x >= 0 && y >= 0 && x < breite && y < hoehe)
            bits[std::size_t(y) * woerter + std::size_t(x >> 6)] |= std::uint64_t(1) << (x & 63);
    }
    friend bool operator==(const Punktmaske&, const Punktmaske&) = default;
};

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position up to but not including (x, y).
    virtual void LineTo(int x, int y) = 0;
    virtual void SetPixel(int x, int y, Farbe farbe) = 0;
    // Outline with the pen, filled with the brush; r and b excluded.
    virtual void Rectangle(int l, int t, int r, int b) = 0;
    // Text in code page 1252, placed by the current alignment.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void SetTextAlign(Ausrichtung ausrichtung) = 0;
    virtual Groesse GetTextExtent(std::string_view text) = 0;
    virtual Textmasse GetTextMetrics() = 0;
    virtual int GetTextCharacterExtra() = 0;
    virtual void SetBkMode(Hintergrund modus) = 0;
    virtual void SetROP2(Rasterop op) = 0;
    // Dotted rectangle that vanishes when drawn a second time; r and b excluded.
    virtual void DrawFocusRect(int l, int t, int r, int b) = 0;
    // Select a pen or brush; the previous one is returned, as SelectObject does.
    virtual Stift SelectPen(const Stift& stift) = 0;
    virtual Pinsel SelectBrush(const Pinsel& pinsel) = 0;
    // Copies w x h pixels of the bitmap from (sx, sy) to (x, y), pixel for pixel.
    virtual void BitBlt(int x, int y, int w, int h, const Bitmap& quelle, int sx, int sy) = 0;
    // The moves and lines one after another, as MoveTo and LineTo draw them:
    // a traced curve's pieces, so that a surface checks its state once.
    virtual void Zuege(const Zug* zuege, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k)
            zuege[k].linie ? LineTo(zuege[k].x, zuege[k].y) : MoveTo(zuege[k].x, zuege[k].y);
    }
    // Sets every pixel of the mask in its colour, as SetPixel does.
    virtual void SetzePunkte(const Punktmaske& maske) {
        for (int y = 0; y < maske.hoehe; ++y)
            for (int x = 0; x < maske.breite; ++x)
                if (maske.Gesetzt(x, y)) SetPixel(x, y, maske.farbe);
    }
};

} // namespace kurvilo
