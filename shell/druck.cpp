/*
 * Lays out the graph, the discussion and the value table as pages of recorded pictures, and
 * replays such pages onto a paint device. The layout functions work from a page size in device
 * pixels and a font, draw their text through Textseite and hand back pieces with place and scale;
 * DruckeSeiten alone paints. SetzeMindestraender has to run before Druckflaeche, because the
 * printable area follows from the margins.
 */
#include "druck.h"

#include "model/schar.h"
#include "platform/malflaeche.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace kurvilo {
namespace {

constexpr int MaxPixel = 32767; // the tracing's pixel range

// A page of text lines, drawn into one recording over the printable area.
class Textseite {
public:
    // The recording spans the whole page, so text coordinates are page coordinates. The
    // transparent background keeps lines from covering formulas drawn before them on the same
    // page.
    Textseite(Groesse seite, const Schrift& schrift) : bild_(schrift) {
        bild_.SetWindowExt(seite.breite, seite.hoehe);
        bild_.SetBkMode(Hintergrund::Transparent);
    }
    void Text(int x, int y, std::string_view text) { bild_.TextOut(x, y, text); }
    int Breite(std::string_view text) { return bild_.GetTextExtent(text).breite; }
    int Zeilenhoehe() { return bild_.GetTextMetrics().hoehe; }
    Druckstueck Stueck() && { return {std::move(bild_), 0, 0, 1}; }

private:
    Aufzeichnung bild_;
};

// Breaks a line at its blanks into pieces no wider than breite; a word wider
// than that stays whole.
std::vector<std::string> Umbrochen(const std::string& zeile, int breite, Textseite& mass) {
    std::vector<std::string> teile;
    std::string aktuell;
    std::size_t i = 0;
    while (i < zeile.size()) {
        // The search starts behind i, so a word keeps its leading blank and each round advances:
        // "ab cd" splits into "ab" and " cd".
        const std::size_t ende = std::min(zeile.find(' ', i + 1), zeile.size());
        const std::string wort = zeile.substr(i, ende - i);
        // An empty piece takes the word unmeasured, which is how an overwide word stays whole.
        if (!aktuell.empty() && mass.Breite(aktuell + wort) > breite) {
            teile.push_back(aktuell);
            aktuell = wort.substr(wort.find_first_not_of(' ') == std::string::npos ? 0 : 1);
        } else {
            aktuell += wort;
        }
        i = ende;
    }
    // An empty line gives one empty piece and so still takes up a row of the page.
    teile.push_back(aktuell);
    return teile;
}

} // namespace

std::optional<Groesse> Massstabsgroesse(const Koordinaten& k, double mmJeEinheit, int dpi) {
    // An inch is 25.4 mm: 10 mm per unit at 300 dpi make about 118.11 pixels, and a range of 10
    // units 1181.
    const double jeEinheit = mmJeEinheit * dpi / 25.4;
    const double b = std::round(std::fabs(k.xrechts - k.xlinks) * jeEinheit);
    const double h = std::round(std::fabs(k.yoben - k.yunten) * jeEinheit);
    // Negated as a whole, because comparisons with NaN are false: NaN, infinity and the scale 0
    // all end here, before the cast to int.
    if (!(b >= 1 && h >= 1 && b <= MaxPixel && h <= MaxPixel)) return std::nullopt;
    return Groesse{static_cast<int>(b), static_cast<int>(h)};
}

void SetzeMindestraender(QPagedPaintDevice& geraet) {
    const QMarginsF r = geraet.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF neu(std::max(r.left(), MindestrandMm), std::max(r.top(), MindestrandMm),
                        std::max(r.right(), MindestrandMm), std::max(r.bottom(), MindestrandMm));
    if (neu != r) geraet.setPageMargins(neu, QPageLayout::Millimeter);
}

std::string Graphkopf(const Funktionsdaten& d) {
    std::string kopf = "f(x) = " + d.termtext;
    // The page names what it draws: g as well, before the values of the a of both.
    if (const Zusatzfunktion* g = FunktionG(d)) kopf += " ; g(x) = " + g->termtext;
    if (MitA(d)) {
        kopf += " ; a =";
        // A value goes in only if it, up to 3 characters of separator and the 4 of " ..." still
        // fit into 120: after 110 characters a value of 3 is taken, one of 4 gives the dots.
        for (const std::string& a : AEintraege(d)) {
            // Room kept for the dots.
            if (kopf.size() + 3 + a.size() + 4 > 120) {
                kopf += " ...";
                break;
            }
            kopf += (kopf.back() == '=' ? " " : " ; ") + a;
        }
    }
    if (kopf.size() > 120) kopf.resize(120);
    return kopf;
}

Groesse Graphflaeche(Groesse seite, const Schrift& schrift) {
    Textseite mass(seite, schrift);
    return {seite.breite, seite.hoehe - 2 * std::max(1, mass.Zeilenhoehe())};
}

Groesse Druckflaeche(const QPrinter& drucker) {
    const QSize seite = drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
    return {seite.width(), seite.height()};
}

std::optional<Groesse> Seitenraster(Groesse bild, Groesse seite) {
    if (bild.breite <= 0 || bild.hoehe <= 0 || seite.breite <= 0 || seite.hoehe <= 0) return {};
    // Rounded up: a picture 2500 wide on pages of 1000 needs (2500 + 999) / 1000 = 3.
    const int nx = (bild.breite + seite.breite - 1) / seite.breite;
    const int ny = (bild.hoehe + seite.hoehe - 1) / seite.hoehe;
    if (static_cast<long>(nx) * ny > MaxDruckseiten) return {};
    return Groesse{nx, ny};
}

std::vector<Druckseite> GraphSeiten(const Aufzeichnung& graph, Groesse seite, bool anpassen,
                                    std::string_view kopf, const Schrift& schrift) {
    const Groesse g = graph.WindowExt();
    const Groesse flaeche = Graphflaeche(seite, schrift);
    if (g.breite <= 0 || g.hoehe <= 0 || flaeche.breite <= 0 || flaeche.hoehe <= 0) return {};
    const int oben = seite.hoehe - flaeche.hoehe;
    const auto ueberschrift = [&] {
        Textseite text(seite, schrift);
        text.Text(0, 0, kopf);
        return std::move(text).Stueck();
    };
    if (anpassen) {
        // The smaller ratio fits both sides and may enlarge: a 500 by 500 graph on 1000 by 960
        // gets 1.92.
        const double skala =
            std::min(double(flaeche.breite) / g.breite, double(flaeche.hoehe) / g.hoehe);
        return {{ueberschrift(), {graph, 0, oben, skala, oben}}};
    }
    const std::optional<Groesse> raster = Seitenraster(g, flaeche);
    if (!raster) return {};
    std::vector<Druckseite> seiten;
    // Each page holds the whole graph, shifted; DruckeSeiten clips the rest away, also above oben,
    // where the heading stands. With an area of 1000 by 960 and oben 40, page i = 1, j = 1 puts
    // the graph at (-1000, -920).
    for (int j = 0; j < raster->hoehe; ++j)
        for (int i = 0; i < raster->breite; ++i)
            seiten.push_back({ueberschrift(),
                              {graph, -i * flaeche.breite, oben - j * flaeche.hoehe, 1, oben}});
    return seiten;
}

std::vector<Druckseite> DiskussionSeiten(const std::array<Formelbild, 3>& formeln,
                                         const Bericht& bericht, Groesse seite,
                                         const Schrift& schrift) {
    std::vector<Druckseite> seiten(1);
    int y = 0;
    Textseite text(seite, schrift);
    const int lh = std::max(1, text.Zeilenhoehe());
    for (const Formelbild& f : formeln) {
        const Groesse a = f.ausdehnung;
        if (a.breite <= 0 || a.hoehe <= 0) continue;
        // Formulas are shrunk but not enlarged: 2000 wide on a page of 1000 gives 0.5, and a
        // height of 301 is rounded up to 151.
        const double skala = std::min(1.0, double(seite.breite) / a.breite);
        const int h = static_cast<int>(std::ceil(a.hoehe * skala));
        // With y at 0 no page is added, so a formula taller than the page leaves no empty page
        // before it.
        if (y > 0 && y + h > seite.hoehe) {
            seiten.emplace_back();
            y = 0;
        }
        seiten.back().push_back({f.bild, 0, y, skala});
        y += h + lh;
    }
    for (const auto& zeile : bericht.zeilen) {
        for (const std::string& teil : Umbrochen(zeile.value_or(""), seite.breite, text)) {
            if (y > 0 && y + lh > seite.hoehe) {
                // The finished text belongs to the page that is still last, so it is pushed before
                // the new page is added; being moved out, text then needs a fresh recording.
                seiten.back().push_back(std::move(text).Stueck());
                seiten.emplace_back();
                text = Textseite(seite, schrift);
                y = 0;
            }
            text.Text(0, y, teil);
            y += lh;
        }
    }
    seiten.back().push_back(std::move(text).Stueck());
    return seiten;
}

std::vector<Druckseite> TabellenSeiten(const Wertetabelle& tabelle, Groesse client, Groesse seite,
                                       const Schrift& schrift) {
    const std::vector<Tabellenzeile> zeilen = tabelle.Zeilen(client);
    Textseite probe(seite, schrift);
    const int lh = std::max(1, probe.Zeilenhoehe());
    // Heading, column heads, a gap above the rows; the foot below them.
    const int kopf = 3 * lh, fuss = 2 * lh;
    // With 1000 pixels of height and lines of 20, (1000 - 60 - 40) / 20 = 45 rows fit. The minimum
    // of 1 keeps the next line from dividing by zero.
    const int jeSeite = std::max(1, (seite.hoehe - kopf - fuss) / lh);
    // 100 rows at 45 a page make 3 pages; a table without rows still gets one page with its heads.
    const int anzahl = std::max(1, static_cast<int>((zeilen.size() + jeSeite - 1) / jeSeite));
    const int spalte = seite.breite / tabelle.Spalten();
    std::vector<Druckseite> seiten;
    for (int s = 0; s < anzahl; ++s) {
        Textseite text(seite, schrift);
        text.Text(0, 0, tabelle.Ueberschrift());
        for (int j = 0; j < tabelle.Spalten(); ++j)
            text.Text(j * spalte, lh, Spaltenkoepfe[std::size_t(j)]);
        for (int i = 0; i < jeSeite; ++i) {
            const std::size_t r = static_cast<std::size_t>(s) * jeSeite + i;
            if (r >= zeilen.size()) break;
            for (int j = 0; j < tabelle.Spalten(); ++j)
                text.Text(j * spalte, kopf + i * lh, zeilen[r][std::size_t(j)]);
        }
        const std::string fussText =
            "Seite " + std::to_string(s + 1) + " von " + std::to_string(anzahl);
        text.Text(seite.breite - text.Breite(fussText), seite.hoehe - lh, fussText);
        seiten.push_back({std::move(text).Stueck()});
    }
    return seiten;
}

bool DruckeSeiten(QPagedPaintDevice& geraet, const std::vector<Druckseite>& seiten) {
    QPainter maler;
    if (!maler.begin(&geraet)) return false;
    // Nothing is drawn into the margins, also where a graph goes on on the next page.
    const QRect flaeche(QPoint(0, 0),
                        geraet.pageLayout().paintRectPixels(geraet.logicalDpiX()).size());
    bool erste = true;
    for (const Druckseite& seite : seiten) {
        // begin has already opened the first page, so only later ones need newPage.
        if (!erste) geraet.newPage();
        erste = false;
        for (const Druckstueck& s : seite) {
            maler.save();
            const Groesse ext = s.bild.WindowExt();
            // A clip is read in the coordinates in force when it is set: the page's edge comes
            // before translate and scale, the picture's own bounds after them, intersected with
            // the first.
            maler.setClipRect(flaeche.adjusted(0, s.oben, 0, 0));
            maler.translate(s.x, s.y);
            maler.scale(s.skala, s.skala);
            maler.setClipRect(0, 0, ext.breite, ext.hoehe, Qt::IntersectClip);
            {
                Malflaeche flaeche(maler, s.bild.Font());
                s.bild.Abspielen(flaeche);
            }
            maler.restore();
        }
    }
    return maler.end();
}

} // namespace kurvilo
