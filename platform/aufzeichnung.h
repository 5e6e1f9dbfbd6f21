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
#include <unordered_map>
#include <variant>
#include <vector>

namespace kurvilo {

enum class Abbildung { Pixel, Anisotrop }; // MM_TEXT, MM_ANISOTROPIC

namespace satz {
// MoveTo to the first point, LineTo to each further one. Consecutive lines
// that join are one record: a MoveTo to where the pen stands draws nothing.
struct Linienzug {
    std::vector<Punkt> punkte;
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

using Satz = std::variant<satz::Linienzug, satz::SetPixel, satz::Rectangle, satz::TextOut,
                          satz::SetTextAlign, satz::SetBkMode, satz::SetROP2, satz::DrawFocusRect,
                          satz::SelectPen, satz::SelectBrush, satz::BitBlt, Punktmaske>;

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

// Memory is bounded by the picture, not by how often it is drawn over: a line
// drawn again in the same pen while nothing else came between is kept once,
// and once the line records of such a run take more memory than one bit per
// pixel of the extent, and more than a bound that keeps ordinary pictures
// vector pictures, the run becomes a pixel mask (the same pixels). Beyond
// Speichergrenze the recording stops and reports itself incomplete.
class Aufzeichnung final : public Zeichenflaeche {
public:
    static constexpr std::size_t Speichergrenze = std::size_t(256) << 20;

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
    void SetzePunkte(const Punktmaske& maske) override;

    // True once records were dropped at the memory limit: the picture lacks them.
    bool Unvollstaendig() const { return unvollstaendig_; }
    void SetzeSpeichergrenze(std::size_t grenze) { grenze_ = grenze; }
    // The memory the records take, about.
    std::size_t Speicher() const { return speicher_; }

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
    // Every record but a line ends the current run of lines.
    void Satzhinzu(Satz satz, std::size_t groesse);
    void SchliesseZug();
    void BeendeLauf();
    bool Maskierbar() const;
    void WandleInMaske();

    // The current run of lines in one pen: where it starts, its points, and
    // its closed line records by a hash of their points.
    std::size_t laufAnfang_ = 0;
    std::size_t laufPunkte_ = 0;
    std::size_t laufSpeicher_ = 0; // what the run's line records take
    bool zugOffen_ = false;   // the last record is a line record the next line may extend
    bool maskiert_ = false;   // the run is the mask at the end of the records
    std::unordered_multimap<std::size_t, std::size_t> laufZuege_;
    std::size_t speicher_ = 0;
    std::size_t grenze_ = Speichergrenze;
    bool unvollstaendig_ = false;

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
