/*
 * Records drawing calls as a list of records that can be replayed on another surface, queried by
 * kind, or written as text and read back. Successive lines form a run: LineTo gathers them into
 * polylines, SchliesseZug drops repeats within the run, and a run that grows too large becomes one
 * pixel mask. Every other record goes through Satzhinzu, which ends the run first, so pen and mode
 * stay the same within one. All additions count towards one memory limit; once it is passed the
 * recording is marked incomplete and takes nothing more.
 */
#include "platform/aufzeichnung.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <utility>

namespace kurvilo {

namespace {

// Joins several lambdas into one overload set for std::visit. Where no generic lambda is among
// them, as in Abspielen and AlsText, a new kind of record does not compile until it is handled
// there.
template <class... F> struct Faelle : F... { using F::operator()...; };

// The drawing state while walking the records, as a fresh context starts.
struct Zustand {
    // Abspielen sets these same starting values on its target by hand, so a change here has to be
    // made there as well. Otherwise the queries and a replay would disagree about records that
    // come before the first change of state.
    Punkt position{};
    Stift stift = StandardStift;
    Pinsel pinsel = WeisserPinsel;
    Ausrichtung ausrichtung = Ausrichtung::LinksOben;
    Hintergrund hintergrund = Hintergrund::Deckend;
    Rasterop op = Rasterop::Kopieren;
};

} // namespace

// The font serves only for measuring and for the text form; no record carries it.
Aufzeichnung::Aufzeichnung(Schrift schrift) : schrift_(std::move(schrift)) {}

namespace {

// The fixed share each record costs in the memory count, the same for every kind because a variant
// is as large as its largest member needs. Points, text, mask words and pixels are added on top.
constexpr std::size_t Satzgroesse = sizeof(Satz);
// A run stays lines while its records take no more than this, whatever the
// extent, so that ordinary pictures stay vector pictures (a curve traced at
// the finest accuracy over 800 columns takes about 100 KB). The records are
// counted, not only their points: a family's short pieces cost a record each,
// and each becomes a polyline element of the SVG file.
constexpr std::size_t MindestLauf = std::size_t(1) << 20;

// A key for finding equal polylines quickly. Equal lists give equal values, but the reverse does
// not hold, so SchliesseZug still compares the points themselves.
std::size_t Streuwert(const std::vector<Punkt>& punkte) {
    std::uint64_t h = 14695981039346656037ull;
    for (const Punkt& p : punkte) {
        // The cast to 32 bits first keeps a negative coordinate from being sign-extended over the
        // upper half of h.
        h = (h ^ std::uint32_t(p.x)) * 1099511628211ull;
        h = (h ^ std::uint32_t(p.y)) * 1099511628211ull;
    }
    return std::size_t(h);
}

// The pixels of a thin line from von up to but not including bis, as the
// surfaces draw it.
template <class Setze> void Linienpunkte(Punkt von, Punkt bis, Setze&& setze) {
    // dy is kept negative, so that fehler balances the two directions in one sum. Example: from
    // (0,0) to (3,1) gives dx = 3, dy = -1 and a starting fehler of 2; the pixels set are (0,0),
    // (1,0) and (2,1), and (3,1) is left out. Where von equals bis, nothing is set.
    const int dx = std::abs(bis.x - von.x), dy = -std::abs(bis.y - von.y);
    const int sx = von.x < bis.x ? 1 : -1, sy = von.y < bis.y ? 1 : -1;
    int fehler = dx + dy, px = von.x, py = von.y;
    while (px != bis.x || py != bis.y) {
        setze(px, py);
        // Taken once for both tests: after the x step fehler has changed, and a y test on the new
        // value would choose other pixels. Both tests can hold in the same pass, which gives a
        // diagonal step.
        const int f2 = 2 * fehler;
        if (f2 >= dy) fehler += dy, px += sx;
        if (f2 <= dx) fehler += dx, py += sy;
    }
}

} // namespace

// Adds any record that is not a line. groesse is what the record costs in total, Satzgroesse
// included.
void Aufzeichnung::Satzhinzu(Satz satz, std::size_t groesse) {
    // Comes before the record is added, since SchliesseZug looks for the open polyline at the end
    // of saetze_. The setters below change their member only after this call, so the polyline is
    // still judged by the mode it was drawn in.
    BeendeLauf();
    if (unvollstaendig_) return;
    if (speicher_ + groesse > grenze_) {
        // From here on smaller records that would still fit are refused too. What is kept is
        // therefore the beginning of the drawing without gaps.
        unvollstaendig_ = true;
        return;
    }
    saetze_.push_back(std::move(satz));
    speicher_ += groesse;
}

// Ends the open polyline, which is always the last record, and either notes it for later
// comparison or removes it as a repeat. Without an open one it does nothing, so it may be called
// at any time.
void Aufzeichnung::SchliesseZug() {
    if (!zugOffen_) return;
    zugOffen_ = false;
    // Not-xor lines drawn twice cancel out: those are all kept.
    if (op_ != Rasterop::Kopieren) return;
    const auto& punkte = std::get<satz::Linienzug>(saetze_.back()).punkte;
    const std::size_t h = Streuwert(punkte);
    // Different polylines can share a hash value, hence the walk over all entries with it. Each
    // entry holds an index into saetze_; these stay valid because within a run records are only
    // taken off the end, and the one taken off has not been entered yet.
    for (auto [i, ende] = laufZuege_.equal_range(h); i != ende; ++i) {
        if (std::get<satz::Linienzug>(saetze_[i->second]).punkte == punkte) {
            // The same pixels in the same pen, with nothing between: kept once.
            laufPunkte_ -= punkte.size();
            // The same sum that LineTo charged for this polyline: one record and all its points.
            // Taking it back means that repeats bring a run no nearer to becoming a mask.
            laufSpeicher_ -= Satzgroesse + punkte.size() * sizeof(Punkt);
            speicher_ -= Satzgroesse + punkte.size() * sizeof(Punkt);
            saetze_.pop_back();
            return;
        }
    }
    laufZuege_.emplace(h, saetze_.size() - 1);
}

// Forgets the run but leaves its records in place. The open polyline has to be closed first, as
// that step still needs laufZuege_. Clearing maskiert_ makes the next LineTo start a new polyline
// instead of drawing into the old mask.
void Aufzeichnung::BeendeLauf() {
    SchliesseZug();
    laufZuege_.clear();
    laufPunkte_ = 0;
    laufSpeicher_ = 0;
    maskiert_ = false;
}

// A mask has one colour and can only set pixels, so it can replace nothing but thin, visible lines
// in copy mode. The extent must be known, and its upper bound of 32767 is also the largest mask
// size AusText accepts.
bool Aufzeichnung::Maskierbar() const {
    return ausdehnung_.breite > 0 && ausdehnung_.hoehe > 0 && ausdehnung_.breite <= 32767 &&
           ausdehnung_.hoehe <= 32767 && !stift_.leer && stift_.breite <= 1 &&
           op_ == Rasterop::Kopieren;
}

void Aufzeichnung::WandleInMaske() {
    // The run's lines all have this pen and copy mode: in any order they set
    // the same pixels. Pixels outside the extent are no part of the picture.
    Punktmaske maske(ausdehnung_.breite, ausdehnung_.hoehe, stift_.farbe);
    std::size_t frei = 0;
    // Everything from laufAnfang_ to the end is a polyline, because any other record would have
    // ended the run; std::get relies on that. The polyline still open is converted along with the
    // rest.
    for (std::size_t i = laufAnfang_; i < saetze_.size(); ++i) {
        const auto& punkte = std::get<satz::Linienzug>(saetze_[i]).punkte;
        for (std::size_t k = 1; k < punkte.size(); ++k)
            Linienpunkte(punkte[k - 1], punkte[k], [&](int x, int y) { maske.Setze(x, y); });
        frei += Satzgroesse + punkte.size() * sizeof(Punkt);
    }
    saetze_.erase(saetze_.begin() + std::ptrdiff_t(laufAnfang_), saetze_.end());
    // The lines are taken off before the mask is added, so speicher_ never counts both. If the sum
    // is still over the limit, the mask stays and only what follows is refused.
    speicher_ -= frei;
    speicher_ += Satzgroesse + maske.bits.size() * sizeof(std::uint64_t);
    saetze_.push_back(std::move(maske));
    laufZuege_.clear();
    zugOffen_ = false;
    // While this is set, the mask is the last record and LineTo draws straight into it.
    maskiert_ = true;
    if (speicher_ > grenze_) unvollstaendig_ = true;
}

// Makes no record of its own. A move to the current position leaves the polyline open: a line to
// (5,5), a move to (5,5) and a line to (9,5) become one polyline, not two.
void Aufzeichnung::MoveTo(int x, int y) {
    if (Punkt{x, y} != position_) SchliesseZug();
    position_ = {x, y};
}

void Aufzeichnung::LineTo(int x, int y) {
    const Punkt von = position_, bis{x, y};
    // Set even when the line is not recorded, so that the position stays that of the caller's
    // drawing.
    position_ = bis;
    if (unvollstaendig_) return;
    if (maskiert_) {
        // Lines after the conversion cost no further memory, since the mask already has its full
        // size.
        auto& maske = std::get<Punktmaske>(saetze_.back());
        Linienpunkte(von, bis, [&](int px, int py) { maske.Setze(px, py); });
        return;
    }
    // The first line of a polyline costs a record and two points, each further line one point. The
    // limit is tested with the whole sum before anything changes, so a polyline with a single
    // point cannot arise; Abspielen and the queries count on at least two.
    const std::size_t neu = sizeof(Punkt) + (zugOffen_ ? 0 : Satzgroesse + sizeof(Punkt));
    if (speicher_ + neu > grenze_) {
        unvollstaendig_ = true;
        return;
    }
    if (!zugOffen_) {
        // No points counted yet means that this polyline opens the run. WandleInMaske later
        // replaces everything from this index on.
        if (laufPunkte_ == 0) laufAnfang_ = saetze_.size();
        saetze_.push_back(satz::Linienzug{{von}});
        speicher_ += Satzgroesse + sizeof(Punkt);
        laufSpeicher_ += Satzgroesse + sizeof(Punkt);
        ++laufPunkte_;
        zugOffen_ = true;
    }
    std::get<satz::Linienzug>(saetze_.back()).punkte.push_back(bis);
    speicher_ += sizeof(Punkt);
    laufSpeicher_ += sizeof(Punkt);
    ++laufPunkte_;
    if (Maskierbar()) {
        // One bit a pixel, roughly what the mask will take. With 800 x 600 that is 60000 bytes, so
        // MindestLauf decides; with 4000 x 3000 it is 1500000 bytes, more than MindestLauf, and
        // the lines stay until they cost more than that.
        const std::size_t maskenbytes =
            std::size_t(ausdehnung_.breite) * std::size_t(ausdehnung_.hoehe) / 8;
        if (laufSpeicher_ > std::max(MindestLauf, maskenbytes)) WandleInMaske();
    }
}
void Aufzeichnung::SetPixel(int x, int y, Farbe farbe) {
    Satzhinzu(satz::SetPixel{x, y, farbe}, Satzgroesse);
}
void Aufzeichnung::Rectangle(int l, int t, int r, int b) {
    Satzhinzu(satz::Rectangle{l, t, r, b}, Satzgroesse);
}
void Aufzeichnung::TextOut(int x, int y, std::string_view text) {
    Satzhinzu(satz::TextOut{x, y, std::string(text)}, Satzgroesse + text.size());
}
void Aufzeichnung::SetTextAlign(Ausrichtung ausrichtung) {
    Satzhinzu(satz::SetTextAlign{ausrichtung}, Satzgroesse);
    ausrichtung_ = ausrichtung;
}
// Measuring adds no record and does not end the run, so text may be measured between two lines of
// a polyline.
Groesse Aufzeichnung::GetTextExtent(std::string_view text) {
    return Textausdehnung(schrift_, text);
}
Textmasse Aufzeichnung::GetTextMetrics() {
    return Schriftmasse(schrift_);
}
void Aufzeichnung::SetBkMode(Hintergrund modus) {
    Satzhinzu(satz::SetBkMode{modus}, Satzgroesse);
    hintergrund_ = modus;
}
void Aufzeichnung::SetROP2(Rasterop op) {
    Satzhinzu(satz::SetROP2{op}, Satzgroesse);
    op_ = op;
}
void Aufzeichnung::DrawFocusRect(int l, int t, int r, int b) {
    Satzhinzu(satz::DrawFocusRect{l, t, r, b}, Satzgroesse);
}
// Returns the pen that was selected before, so that the caller can put it back. The member changes
// even when the record was refused, which keeps that answer right in an incomplete recording.
Stift Aufzeichnung::SelectPen(const Stift& stift) {
    Satzhinzu(satz::SelectPen{stift}, Satzgroesse);
    return std::exchange(stift_, stift);
}
Pinsel Aufzeichnung::SelectBrush(const Pinsel& pinsel) {
    Satzhinzu(satz::SelectBrush{pinsel}, Satzgroesse);
    return std::exchange(pinsel_, pinsel);
}
void Aufzeichnung::BitBlt(int x, int y, int w, int h, const Bitmap& quelle, int sx, int sy) {
    // Parts left of or above the source bitmap shift the target like the clip does.
    const int dx = sx < 0 ? -sx : 0, dy = sy < 0 ? -sy : 0;
    // Only the part inside the source is kept. With sx = -3 the target moves 3 to the right, to
    // where the first existing column belongs. If nothing is left, no record is made and the run
    // goes on.
    Bitmap teil = quelle.Ausschnitt(sx, sy, w, h);
    if (teil.Leer()) return;
    const std::size_t groesse =
        Satzgroesse + std::size_t(teil.Breite()) * std::size_t(teil.Hoehe()) * sizeof(Farbe);
    Satzhinzu(satz::BitBlt{x + dx, y + dy, std::move(teil)}, groesse);
}
// A mask handed in is a record like any other: maskiert_ stays off, so lines that follow are not
// drawn into it.
void Aufzeichnung::SetzePunkte(const Punktmaske& maske) {
    Satzhinzu(maske, Satzgroesse + maske.bits.size() * sizeof(std::uint64_t));
}

// Draws the records on ziel in their order. They hold only changes of state, so the target is
// first brought to the state a recording starts from. Pen and brush are given back at the end;
// alignment, background, mode and position stay as the replay left them.
void Aufzeichnung::Abspielen(Zeichenflaeche& ziel) const {
    const Stift alterStift = ziel.SelectPen(StandardStift);
    const Pinsel alterPinsel = ziel.SelectBrush(WeisserPinsel);
    ziel.SetTextAlign(Ausrichtung::LinksOben);
    ziel.SetBkMode(Hintergrund::Deckend);
    ziel.SetROP2(Rasterop::Kopieren);
    ziel.MoveTo(0, 0);
    for (const Satz& s : saetze_) {
        std::visit(
            Faelle{
                [&](const satz::Linienzug& m) {
                    // Each polyline brings its own starting point, which is why moves need no
                    // record and a dropped repeat leaves no trace in the lines after it.
                    ziel.MoveTo(m.punkte.front().x, m.punkte.front().y);
                    for (std::size_t k = 1; k < m.punkte.size(); ++k)
                        ziel.LineTo(m.punkte[k].x, m.punkte[k].y);
                },
                [&](const Punktmaske& m) { ziel.SetzePunkte(m); },
                [&](const satz::SetPixel& m) { ziel.SetPixel(m.x, m.y, m.farbe); },
                [&](const satz::Rectangle& m) { ziel.Rectangle(m.l, m.t, m.r, m.b); },
                [&](const satz::TextOut& m) { ziel.TextOut(m.x, m.y, m.text); },
                [&](const satz::SetTextAlign& m) { ziel.SetTextAlign(m.ausrichtung); },
                [&](const satz::SetBkMode& m) { ziel.SetBkMode(m.modus); },
                [&](const satz::SetROP2& m) { ziel.SetROP2(m.op); },
                [&](const satz::DrawFocusRect& m) { ziel.DrawFocusRect(m.l, m.t, m.r, m.b); },
                [&](const satz::SelectPen& m) { ziel.SelectPen(m.stift); },
                [&](const satz::SelectBrush& m) { ziel.SelectBrush(m.pinsel); },
                [&](const satz::BitBlt& m) {
                    // The clipping was done while recording, so the whole stored piece is drawn
                    // from its corner.
                    ziel.BitBlt(m.x, m.y, m.bild.Breite(), m.bild.Hoehe(), m.bild, 0, 0);
                },
            },
            s);
    }
    ziel.SelectPen(alterStift);
    ziel.SelectBrush(alterPinsel);
}

// Calls sicht for each record with the state in force before it, then applies the record. The
// generic lambda lets records without influence on the state pass; a new record that changes state
// needs its own case here, as the compiler will not ask for it.
template <class Sicht> void Aufzeichnung::Durchlaufe(Sicht&& sicht) const {
    Zustand z;
    for (const Satz& s : saetze_) {
        sicht(s, z);
        std::visit(Faelle{
                       [&](const satz::Linienzug& m) { z.position = m.punkte.back(); },
                       [&](const satz::SetTextAlign& m) { z.ausrichtung = m.ausrichtung; },
                       [&](const satz::SetBkMode& m) { z.hintergrund = m.modus; },
                       [&](const satz::SetROP2& m) { z.op = m.op; },
                       [&](const satz::SelectPen& m) { z.stift = m.stift; },
                       [&](const satz::SelectBrush& m) { z.pinsel = m.pinsel; },
                       [](const auto&) {},
                   },
                   s);
    }
}

// Splits every polyline into single lines: n points give n - 1 entries. Lines that were dropped as
// repeats or went into a mask do not appear.
std::vector<Liniensatz> Aufzeichnung::Linien() const {
    std::vector<Liniensatz> v;
    Durchlaufe([&](const Satz& s, const Zustand& z) {
        if (const auto* m = std::get_if<satz::Linienzug>(&s))
            for (std::size_t k = 1; k < m->punkte.size(); ++k)
                v.push_back({m->punkte[k - 1], m->punkte[k], z.stift, z.op});
    });
    return v;
}

std::vector<Textsatz> Aufzeichnung::Texte() const {
    std::vector<Textsatz> v;
    Durchlaufe([&](const Satz& s, const Zustand& z) {
        if (const auto* m = std::get_if<satz::TextOut>(&s))
            v.push_back({m->x, m->y, m->text, z.ausrichtung, z.hintergrund});
    });
    return v;
}

std::vector<Rechtecksatz> Aufzeichnung::Rechtecke() const {
    std::vector<Rechtecksatz> v;
    Durchlaufe([&](const Satz& s, const Zustand& z) {
        if (const auto* m = std::get_if<satz::Rectangle>(&s))
            v.push_back({m->l, m->t, m->r, m->b, z.stift, z.pinsel, z.op});
    });
    return v;
}

std::vector<Pixelsatz> Aufzeichnung::Pixel() const {
    std::vector<Pixelsatz> v;
    for (const Satz& s : saetze_)
        if (const auto* m = std::get_if<satz::SetPixel>(&s)) v.push_back({m->x, m->y, m->farbe});
    return v;
}

std::vector<satz::DrawFocusRect> Aufzeichnung::Fokusrechtecke() const {
    std::vector<satz::DrawFocusRect> v;
    for (const Satz& s : saetze_)
        if (const auto* m = std::get_if<satz::DrawFocusRect>(&s)) v.push_back(*m);
    return v;
}

std::vector<satz::BitBlt> Aufzeichnung::Bitmaps() const {
    std::vector<satz::BitBlt> v;
    for (const Satz& s : saetze_)
        if (const auto* m = std::get_if<satz::BitBlt>(&s)) v.push_back(*m);
    return v;
}

// ---- the record format ---------------------------------------------------

namespace {

constexpr std::string_view Kennung = "KURVILO-BILD 1";

// Writing bytes as digits keeps blanks and line ends in a text from breaking the line format. The
// loop variable is unsigned because a negative char would index before the table: the byte 0xe4
// becomes "e4".
std::string Hex(std::string_view bytes) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s;
    for (unsigned char c : bytes) {
        s += ziffern[c >> 4];
        s += ziffern[c & 15];
    }
    return s;
}

std::string FarbeText(Farbe f) {
    return std::to_string(f.r) + ' ' + std::to_string(f.g) + ' ' + std::to_string(f.b);
}

// Reads whitespace-separated fields of one line; any fault leaves ok false.
class Felder {
public:
    // Only a view of the line is held, and Wort returns views into it, so the text has to outlive
    // both.
    explicit Felder(std::string_view zeile) : rest_(zeile) {}
    // Blanks alone separate fields. A missing field comes back empty and clears ok, so callers
    // need not test for the end of the line.
    std::string_view Wort() {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
        const auto ende = rest_.find(' ');
        std::string_view w = rest_.substr(0, ende);
        rest_.remove_prefix(ende == std::string_view::npos ? rest_.size() : ende);
        if (w.empty()) ok = false;
        return w;
    }
    // The whole word must be a number in the range: "12x" fails because characters remain. Once ok
    // is false every later call returns 0, so a line can be read to its end and tested once.
    int Zahl(int min = -32768, int max = 32767) {
        std::string_view w = Wort();
        int wert = 0;
        auto [p, fehler] = std::from_chars(w.data(), w.data() + w.size(), wert);
        if (fehler != std::errc{} || p != w.data() + w.size() || wert < min || wert > max)
            ok = false;
        return ok ? wert : 0;
    }
    Farbe FarbeLesen() {
        // Read one after the other in a declaration, where the order is fixed. As arguments of a
        // call the three could be read in any order. AusText reads coordinates into variables for
        // the same reason.
        const int r = Zahl(0, 255), g = Zahl(0, 255), b = Zahl(0, 255);
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
    }
    std::string Bytes() {
        std::string_view w = Wort();
        // A lone "-" stands for no bytes, since an empty field could not be told from a missing
        // one. Otherwise two digits make a byte: "4a6f" gives "Jo".
        if (w == "-") return {};
        std::string s;
        if (w.size() % 2 != 0) ok = false;
        for (std::size_t i = 0; ok && i + 1 < w.size(); i += 2) {
            int wert = 0;
            auto [p, fehler] = std::from_chars(w.data() + i, w.data() + i + 2, wert, 16);
            if (fehler != std::errc{} || p != w.data() + i + 2) ok = false;
            s += static_cast<char>(wert);
        }
        return s;
    }
    bool Ende() {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
        return rest_.empty();
    }
    bool ok = true;

private:
    std::string_view rest_;
};

} // namespace

// Writes the header values first, then one record after the other. The extent has to come before
// the lines, because AusText records them anew and LineTo needs the extent to decide about a mask.
std::string Aufzeichnung::AlsText() const {
    std::ostringstream o;
    o << Kennung << '\n';
    o << "abbildung " << (abbildung_ == Abbildung::Anisotrop ? "anisotrop" : "pixel") << '\n';
    o << "ausdehnung " << ausdehnung_.breite << ' ' << ausdehnung_.hoehe << '\n';
    // Optional lines are written only where a value is set; without them AusText keeps what a new
    // recording has.
    if (hundertstelmm_ != Groesse{})
        o << "hundertstelmm " << hundertstelmm_.breite << ' ' << hundertstelmm_.hoehe << '\n';
    if (schrift_.IstFest())
        o << "schrift " << schrift_.festeBreite << ' ' << schrift_.festeHoehe << '\n';
    for (const Satz& s : saetze_) {
        std::visit(
            Faelle{
                [&](const satz::Linienzug& m) {
                    o << "moveto " << m.punkte.front().x << ' ' << m.punkte.front().y;
                    for (std::size_t k = 1; k < m.punkte.size(); ++k)
                        o << "\nlineto " << m.punkte[k].x << ' ' << m.punkte[k].y;
                },
                [&](const Punktmaske& m) {
                    // The mask's words, each as eight bytes lowest first.
                    std::string bytes;
                    bytes.reserve(m.bits.size() * 8);
                    for (std::uint64_t w : m.bits)
                        for (int b = 0; b < 8; ++b)
                            bytes += static_cast<char>((w >> (8 * b)) & 0xff);
                    o << "maske " << m.breite << ' ' << m.hoehe << ' ' << FarbeText(m.farbe) << ' '
                      << Hex(bytes);
                },
                [&](const satz::SetPixel& m) {
                    o << "pixel " << m.x << ' ' << m.y << ' ' << FarbeText(m.farbe);
                },
                [&](const satz::Rectangle& m) {
                    o << "rechteck " << m.l << ' ' << m.t << ' ' << m.r << ' ' << m.b;
                },
                [&](const satz::TextOut& m) {
                    o << "text " << m.x << ' ' << m.y << ' '
                      << (m.text.empty() ? "-" : Hex(m.text));
                },
                [&](const satz::SetTextAlign& m) {
                    o << "ausrichtung " << static_cast<int>(m.ausrichtung);
                },
                [&](const satz::SetBkMode& m) { o << "hintergrund " << static_cast<int>(m.modus); },
                [&](const satz::SetROP2& m) { o << "rop " << static_cast<int>(m.op); },
                [&](const satz::DrawFocusRect& m) {
                    o << "fokus " << m.l << ' ' << m.t << ' ' << m.r << ' ' << m.b;
                },
                [&](const satz::SelectPen& m) {
                    o << "stift " << m.stift.breite << ' ' << FarbeText(m.stift.farbe) << ' '
                      << (m.stift.leer ? 1 : 0);
                },
                [&](const satz::SelectBrush& m) {
                    o << "pinsel " << FarbeText(m.pinsel.farbe) << ' ' << (m.pinsel.leer ? 1 : 0);
                },
                [&](const satz::BitBlt& m) {
                    std::string bytes;
                    // Row by row from y = 0, three bytes a pixel. A 2 x 1 piece gives 6 bytes and
                    // so 12 digits; AusText demands exactly this length.
                    for (int y = 0; y < m.bild.Hoehe(); ++y)
                        for (int x = 0; x < m.bild.Breite(); ++x) {
                            const Farbe f = m.bild.Pixel(x, y);
                            bytes += static_cast<char>(f.r);
                            bytes += static_cast<char>(f.g);
                            bytes += static_cast<char>(f.b);
                        }
                    o << "bitblt " << m.x << ' ' << m.y << ' ' << m.bild.Breite() << ' '
                      << m.bild.Hoehe() << ' ' << Hex(bytes);
                },
            },
            s);
        o << '\n';
    }
    return o.str();
}

// Reads the text by making the recorded calls again, so runs, repeats, masks and the memory limit
// work as in live drawing. Any faulty line gives nullopt for the whole text. Exceeding the limit
// does not: the result is then a recording marked incomplete.
std::optional<Aufzeichnung> Aufzeichnung::AusText(std::string_view text) {
    auto naechsteZeile = [&text]() {
        // The last line may lack its line end: the view is then emptied, which ends the loop
        // below. A carriage return before the line end is dropped.
        const auto ende = text.find('\n');
        std::string_view z = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        return z;
    };
    if (naechsteZeile() != Kennung) return std::nullopt;
    Aufzeichnung a;
    while (!text.empty()) {
        std::string_view zeile = naechsteZeile();
        if (zeile.empty()) continue;
        Felder f(zeile);
        const std::string_view art = f.Wort();
        if (art == "abbildung") {
            const std::string_view w = f.Wort();
            if (w == "anisotrop")
                a.abbildung_ = Abbildung::Anisotrop;
            else if (w == "pixel")
                a.abbildung_ = Abbildung::Pixel;
            else
                return std::nullopt;
        } else if (art == "ausdehnung") {
            const int w = f.Zahl(0), h = f.Zahl(0);
            a.ausdehnung_ = {w, h};
        } else if (art == "hundertstelmm") {
            const int w = f.Zahl(0, 1000000), h = f.Zahl(0, 1000000);
            a.hundertstelmm_ = {w, h};
        } else if (art == "schrift") {
            const int w = f.Zahl(1, 1000), h = f.Zahl(1, 1000);
            a.schrift_ = Schrift::Fest(w, h);
        } else if (art == "moveto") {
            const int x = f.Zahl(), y = f.Zahl();
            a.MoveTo(x, y);
        } else if (art == "lineto") {
            const int x = f.Zahl(), y = f.Zahl();
            a.LineTo(x, y);
        } else if (art == "pixel") {
            const int x = f.Zahl(), y = f.Zahl();
            a.SetPixel(x, y, f.FarbeLesen());
        } else if (art == "rechteck" || art == "fokus") {
            const int l = f.Zahl(), t = f.Zahl(), r = f.Zahl(), b = f.Zahl();
            if (art == "fokus")
                a.DrawFocusRect(l, t, r, b);
            else
                a.Rectangle(l, t, r, b);
        } else if (art == "text") {
            const int x = f.Zahl(), y = f.Zahl();
            const std::string s = f.Bytes();
            a.TextOut(x, y, s);
        } else if (art == "ausrichtung") {
            // The range keeps the cast within 0..2. A number outside it arrives here as 0, and the
            // test at the end of the loop then discards the recording.
            a.SetTextAlign(static_cast<Ausrichtung>(f.Zahl(0, 2)));
        } else if (art == "hintergrund") {
            a.SetBkMode(static_cast<Hintergrund>(f.Zahl(0, 1)));
        } else if (art == "rop") {
            a.SetROP2(static_cast<Rasterop>(f.Zahl(0, 1)));
        } else if (art == "stift") {
            Stift s;
            s.breite = f.Zahl(0, 1000);
            s.farbe = f.FarbeLesen();
            s.leer = f.Zahl(0, 1) == 1;
            a.SelectPen(s);
        } else if (art == "pinsel") {
            Pinsel p;
            p.farbe = f.FarbeLesen();
            p.leer = f.Zahl(0, 1) == 1;
            a.SelectBrush(p);
        } else if (art == "maske") {
            const int w = f.Zahl(1), h = f.Zahl(1);
            const Farbe farbe = f.FarbeLesen();
            const std::string bytes = f.Bytes();
            // Tested early, since a faulty size has come back as 0 and must not be used to build
            // the mask. The number of bytes is then compared with the words the mask really has
            // before any are read.
            if (!f.ok) return std::nullopt;
            Punktmaske m(w, h, farbe);
            if (bytes.size() != m.bits.size() * 8) return std::nullopt;
            // Puts the words together as AlsText took them apart, lowest byte first. The cast to
            // unsigned char matters: a signed char from 0x80 upwards would fill all higher bits of
            // the word with ones.
            for (std::size_t i = 0; i < m.bits.size(); ++i)
                for (int b = 0; b < 8; ++b)
                    m.bits[i] |= std::uint64_t(static_cast<unsigned char>(bytes[i * 8 + b]))
                                 << (8 * b);
            a.SetzePunkte(m);
        } else if (art == "bitblt") {
            const int x = f.Zahl(), y = f.Zahl(), w = f.Zahl(1, 4096), h = f.Zahl(1, 4096);
            const std::string bytes = f.Bytes();
            if (!f.ok || bytes.size() != static_cast<std::size_t>(w) * h * 3) return std::nullopt;
            Bitmap b(w, h);
            std::size_t i = 0;
            for (int j = 0; j < h; ++j)
                for (int k = 0; k < w; ++k, i += 3)
                    b.SetzePixel(k, j,
                                 Farbe{static_cast<std::uint8_t>(bytes[i]),
                                       static_cast<std::uint8_t>(bytes[i + 1]),
                                       static_cast<std::uint8_t>(bytes[i + 2])});
            // Goes to Satzhinzu directly, since the piece was clipped when it was first recorded.
            a.Satzhinzu(satz::BitBlt{x, y, std::move(b)}, Satzgroesse + bytes.size());
        } else {
            return std::nullopt;
        }
        // One test for all kinds: every field must have been valid and none may be left over. The
        // call has already been recorded by then, but a is given up along with it.
        if (!f.ok || !f.Ende()) return std::nullopt;
    }
    return a;
}

} // namespace kurvilo
