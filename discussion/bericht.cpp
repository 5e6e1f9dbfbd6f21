/*
 * Builds the curve discussion's report as a list of rows and gives it out as a drawing, as plain
 * text or as CSV. BaueBericht puts headings and results at fixed rows, five to a section, and
 * leaves the rows between them unset; the CSV export depends on these positions. For a scrolling
 * view, Zeilenbreite measures the widest row, Scrollbereich turns the overhang into steps, and
 * ZeichneBericht takes its position in the same steps: ten average character widths across, one
 * text line down.
 */
#include "bericht.h"

#include "discussion/kurvenanalyse.h"
#include "term/zahltext.h"

#include <algorithm>

namespace kurvilo {
namespace {

constexpr std::size_t MaxKopfLaenge = 80;

void Kuerze(std::string& text) {
    if (text.size() > MaxKopfLaenge) text.resize(MaxKopfLaenge);
}

} // namespace

std::string Berichtskopf(const Knoten* f, const Koordinaten& k, double a) {
    std::string kopf = "Funktionsdiskussion von f(x) im Bereich ] " +
                       ZahlText(Min(k.xlinks, k.xrechts)) + " ; " +
                       ZahlText(Max(k.xlinks, k.xrechts)) + " [";
    // Cut both before and after the part for a: a head that already fills 80 characters shows
    // nothing of it, a shorter one as much as fits.
    Kuerze(kopf);
    if (f && EnthaeltA(f)) {
        kopf += " ; a = " + ZahlText(a);
        Kuerze(kopf);
    }
    return kopf;
}

Bericht BaueBericht(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                    Statusausgabe& status, Abbruchabfrage& abbruch, bool vollstaendig) {
    Bericht b;
    b.zeilen[0] = Berichtskopf(daten.f.get(), k, a);
    b.zeilen[2] = "Nullstellen | f(x)=0";
    b.zeilen[7] = "Extrema | f\xB4(x)=0 , f\xB4\xB4(x)<>0";
    b.zeilen[12] = "Wendestellen | f\xB4\xB4(x)=0 , f\xB4\xB4\xB4(x)<>0";
    const Diskussionsergebnis e =
        Diskutiere({daten.f.get(), daten.f1.get(), daten.f2.get()}, k, p, a, status, abbruch);
    // Results land in rows 4, 9 and 14, two below their headings. breite becomes the character
    // count of the longest result; headings do not enter into it.
    for (int i = 0; i < 3; ++i) {
        b.breite = std::max(b.breite, static_cast<int>(e.L[i].size()));
        b.zeilen[4 + 5 * i] = e.L[i];
    }
    b.abgebrochen = e.abgebrochen;
    // The further analysis builds on the extrema and inflection lines, which a cancelled search
    // may have left incomplete.
    if (!vollstaendig || e.abgebrochen) return b;

    // "Definitionsl\xFC" is a literal of its own because the c after it is a hex digit and would
    // be taken into the escape.
    static const char* const ueberschriften[] = {
        "Symmetrie",
        "Schnittpunkt mit der y-Achse | x=0",
        "Definitionsl\xFC" "cken und Polstellen | f(x) n.def.",
        "Verhalten im Unendlichen | x -> -unendlich ; x -> +unendlich",
        "Asymptoten",
        "Monotonie | f\xB4(x)>0 steigend , f\xB4(x)<0 fallend",
        "Kr\xFCmmung | f\xB4\xB4(x)>0 links , f\xB4\xB4(x)<0 rechts",
    };
    const Kurvenanalyse analyse = AnalysiereKurve(daten, k, p, a, e.L[1], e.L[2]);
    // Resizing keeps the rows filled so far. The last index written below is Berichtszeilen + 34,
    // for i = 6, so VolleBerichtszeilen must be larger than that.
    b.zeilen.resize(VolleBerichtszeilen);
    for (int i = 0; i < 7; ++i) {
        b.zeilen[Berichtszeilen + 2 + 5 * i] = ueberschriften[i];
        b.zeilen[Berichtszeilen + 4 + 5 * i] = analyse.zeilen[i];
        b.breite = std::max(b.breite, static_cast<int>(analyse.zeilen[i].size()));
    }
    return b;
}

int Zeilenbreite(const Bericht& b, Zeichenflaeche& mess) {
    int breite = 0;
    for (const auto& zeile : b.zeilen)
        if (zeile) breite = std::max(breite, mess.GetTextExtent(*zeile).breite);
    return breite;
}

Berichtsbereich Scrollbereich(int zeilenbreite, int breite, int hoehe, const Textmasse& masse,
                             int zeilen) {
    Berichtsbereich r;
    // Counted in characters of average width, digits wider than the average
    // left the end of a long line out of reach; so is a remainder below a step.
    const int schritt = 10 * masse.mittlereBreite;
    if (schritt > 0) {
        const int rest = zeilenbreite - breite;
        // Rounded up while something overhangs: with a step of 80 and an overhang of 90, (90 + 79)
        // / 80 gives 2. If the row fits, the result is 0 or negative.
        r.horizontal = rest > 0 ? (rest + schritt - 1) / schritt : rest / schritt;
    }
    // 15 rows of height 16 in a window of 200 give 15 - 12 = 3; with room to spare the value is
    // negative.
    if (masse.hoehe > 0) r.vertikal = zeilen - hoehe / masse.hoehe;
    return r;
}

void ZeichneBericht(Zeichenflaeche& flaeche, const Bericht& b, const Textmasse& masse, int spalte,
                    int zeile, int oben, int unten) {
    const int lh = masse.hoehe;
    if (lh <= 0) return;
    const int dx = spalte * 10 * masse.mittlereBreite;
    const int dy = zeile * lh;
    flaeche.SetTextAlign(Ausrichtung::LinksOben);
    // Only rows that touch the strip from oben to unten are drawn. With lh = 16, zeile = 3, oben =
    // 32 and unten = 80 these are rows 5 to 8, and row 5 lands at 80 - 48 = 32.
    for (int z = oben / lh + zeile; z <= unten / lh + zeile; ++z) {
        if (z < 0 || z >= static_cast<int>(b.zeilen.size()) || !b.zeilen[z]) continue;
        flaeche.TextOut(-dx, z * lh - dy, *b.zeilen[z]);
    }
}

std::string BerichtAlsText(const Bericht& b) {
    std::string aus;
    for (const auto& zeile : b.zeilen) {
        // An unset row still adds its line break, so row positions survive in the text.
        if (zeile) aus += *zeile;
        aus += '\n';
    }
    return aus;
}

namespace {

std::string_view Art(char buchstabe) {
    switch (buchstabe) {
    case 'N': return "Nullstelle";
    case 'H': return "Hochpunkt";
    case 'T': return "Tiefpunkt";
    case 'W': return "Wendestelle";
    default: return "Extremum"; // E: f´´ undefined there
    }
}

} // namespace

std::string BerichtAlsCsv(const Bericht& b) {
    std::string aus = "Art,x,y\n";
    for (int z : {4, 9, 14}) {
        if (!b.zeilen[z]) continue;
        const std::string& l = *b.zeilen[z];
        for (std::size_t i = 0; i < l.size();) {
            // Without a further space, find returns npos and min makes it the line's end; i then
            // passes the size and the loop stops.
            const std::size_t ende = std::min(l.find(' ', i), l.size());
            const std::string_view e = std::string_view(l).substr(i, ende - i);
            i = ende + 1;
            if (e.empty()) continue;
            if (e == "...") {
                // Two commas keep the three columns, with x and y empty.
                aus += "...,,\n";
                continue;
            }
            // B(x|y): numbers hold neither '(' nor '|'; y is the letter y where f is undefined.
            const std::size_t auf = e.find('('), strich = e.find('|');
            if (auf == std::string_view::npos || strich == std::string_view::npos || strich < auf)
                continue;
            std::string_view y = e.substr(strich + 1);
            if (!y.empty() && y.back() == ')') y.remove_suffix(1);
            if (y == "y") y = {};
            // N(-2|0) becomes "Nullstelle,-2,0": x lies between the bracket and the bar, y after
            // the bar without the closing bracket.
            aus += std::string(Art(e[0])) + ',' + std::string(e.substr(auf + 1, strich - auf - 1)) +
                   ',' + std::string(y) + '\n';
        }
    }
    return aus;
}

} // namespace kurvilo
