// The recording surface: the program's metafile. It keeps every drawing call as
// a record, together with a mapping mode and a logical extent, and replays them
// onto any other surface. Graph and formula pictures are recordings; tests draw
// into one and check its records.
#pragma once

#include "platform/bitmap.h"
#include "platform/schrift.h"
#include "platform/zeichenflaeche.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kurvilo {

enum class Abbildung { Pixel, Anisotrop }; // MM_TEXT, MM_ANISOTROPIC

namespace satz {
struct MoveTo {
    int x, y;
};
struct LineTo {
    int x, y;
};
struct SetPixel {
    int x, y;
    Farbe farbe;
};
struct Rectangle {
    int l, t, r, b;
};
struct TextOut {
    int x, y;
    std::string text;
};
struct SetTextAlign {
    Ausrichtung ausrichtung;
};
struct SetBkMode {
    Hintergrund modus;
};
struct SetROP2 {
    Rasterop op;
};
struct DrawFocusRect {
    int l, t, r, b;
};
struct SelectPen {
    Stift stift;
};
struct SelectBrush {
    Pinsel pinsel;
};
// Holds the copied part itself, so that the recording outlives the bitmap.
struct BitBlt {
    int x, y;
    Bitmap bild;
};
} // namespace satz

using Satz = std::variant<satz::MoveTo, satz::LineTo, satz::SetPixel, satz::Rectangle,
                          satz::TextOut, satz::SetTextAlign, satz::SetBkMode, satz::SetROP2,
                          satz::DrawFocusRect, satz::SelectPen, satz::SelectBrush, satz::BitBlt>;

// Views of the records with the state that was current when each was drawn.
struct Liniensatz {
    Punkt von, bis; // bis itself is not drawn
    Stift stift;
    Rasterop op;
};
struct Textsatz {
    int x, y;
    std::string text;
    Ausrichtung ausrichtung;
    Hintergrund hintergrund;
};
struct Rechtecksatz {
    int l, t, r, b;
    Stift stift;
    Pinsel pinsel;
    Rasterop op;
};
struct Pixelsatz {
    int x, y;
    Farbe farbe;
};

class Aufzeichnung final : public Zeichenflaeche {
public:
    explicit Aufzeichnung(Schrift schrift = Schrift::System());

    // CreateMetaFile / SetMapMode / SetWindowExt: the picture's logical size.
    void SetMapMode(Abbildung abbildung) { abbildung_ = abbildung; }
    void SetWindowExt(int breite, int hoehe) { ausdehnung_ = {breite, hoehe}; }
    Abbildung MapMode() const { return abbildung_; }
    Groesse WindowExt() const { return ausdehnung_; }
    // The physical size in hundredths of a millimetre, as a copied picture carries
    // it; zero until set.
    void SetzeHundertstelmm(Groesse groesse) { hundertstelmm_ = groesse; }
    Groesse Hundertstelmm() const { return hundertstelmm_; }
    const Schrift& Font() const { return schrift_; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, Farbe farbe) override;
    void Rectangle(int l, int t, int r, int b) override;
    void TextOut(int x, int y, std::string_view text) override;
    void SetTextAlign(Ausrichtung ausrichtung) override;
    Groesse GetTextExtent(std::string_view text) override;
    Textmasse GetTextMetrics() override;
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund modus) override;
    void SetROP2(Rasterop op) override;
    void DrawFocusRect(int l, int t, int r, int b) override;
    Stift SelectPen(const Stift& stift) override;
    Pinsel SelectBrush(const Pinsel& pinsel) override;
    void BitBlt(int x, int y, int w, int h, const Bitmap& quelle, int sx, int sy) override;

    // Replays every record onto ziel, which starts from the defaults of a fresh
    // context; its pen and brush are selected back afterwards.
    void Abspielen(Zeichenflaeche& ziel) const;

    const std::vector<Satz>& Saetze() const { return saetze_; }
    std::vector<Liniensatz> Linien() const;
    std::vector<Textsatz> Texte() const;
    std::vector<Rechtecksatz> Rechtecke() const;
    std::vector<Pixelsatz> Pixel() const;
    std::vector<satz::DrawFocusRect> Fokusrechtecke() const;
    std::vector<satz::BitBlt> Bitmaps() const;

    // The state a further call would draw with.
    Punkt Position() const { return position_; }
    Stift Pen() const { return stift_; }
    Pinsel Brush() const { return pinsel_; }
    Ausrichtung TextAlign() const { return ausrichtung_; }
    Hintergrund BkMode() const { return hintergrund_; }
    Rasterop ROP2() const { return op_; }

    // The program's own record format, one record a line (clipboard, batch output).
    std::string AlsText() const;
    static std::optional<Aufzeichnung> AusText(std::string_view text);

private:
    template <class Sicht> void Durchlaufe(Sicht&& sicht) const;

    Schrift schrift_;
    Abbildung abbildung_ = Abbildung::Pixel;
    Groesse ausdehnung_{};
    Groesse hundertstelmm_{};
    std::vector<Satz> saetze_;
    Punkt position_{};
    Stift stift_ = StandardStift;
    Pinsel pinsel_ = WeisserPinsel;
    Ausrichtung ausrichtung_ = Ausrichtung::LinksOben;
    Hintergrund hintergrund_ = Hintergrund::Deckend;
    Rasterop op_ = Rasterop::Kopieren;
};

} // namespace kurvilo
