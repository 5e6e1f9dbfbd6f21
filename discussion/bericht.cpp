/*
 * Turns the results of a curve discussion into report lines, and those into drawing calls, plain
 * text or CSV. BaueBericht runs the search, then the intersections with g, then the analysis, and
 * BerichtAus places the texts in a grid of five rows per section. The row numbers are shared
 * knowledge: BerichtAus writes entry lines at 4 + 5 * i, and Waehlbare looks there again. Line and
 * CSV output draw on the same section entries, so their texts agree. Rows without text stay empty
 * optionals, which drawing skips and the text export turns into blank lines.
 */
#include "bericht.h"

#include "model/csv.h"
#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <map>

namespace kurvilo {
namespace {

// Counted in bytes. The literals here use one byte per character, such as \xFC for ü, so it is a
// limit in characters as well.
constexpr std::size_t MaxKopfLaenge = 80;
// The headings of the sections after the search.
constexpr const char* Abschnittsueberschriften[7] = {
    "Symmetrie",
    "Schnittpunkt mit der y-Achse | x=0",
    "Definitionsl\xFC" "cken und Polstellen | f(x) n.def.",
    "Verhalten im Unendlichen | x -> -unendlich ; x -> +unendlich",
    "Asymptoten",
    "Monotonie | f\xB4(x)>0 steigend , f\xB4(x)<0 fallend",
    "Kr\xFCmmung | f\xB4\xB4(x)>0 links , f\xB4\xB4(x)<0 rechts",
};
// The limit of a point's entry in its result line.
constexpr std::size_t MaxEintragLaenge = 40;

void Kuerze(std::string& text) {
    if (text.size() > MaxKopfLaenge) text.resize(MaxKopfLaenge);
}

} // namespace

// Min and Max put the range in rising order even if the window runs from right to left: xlinks = 5
// and xrechts = -5 give "] -5 ; 5 [". f may be null, in which case gMitA alone decides whether a
// is shown.
std::string Berichtskopf(const Knoten* f, const Koordinaten& k, double a, bool gMitA) {
    std::string kopf = "Funktionsdiskussion von f(x) im Bereich ] " +
                       ZahlText(Min(k.xlinks, k.xrechts)) + " ; " +
                       ZahlText(Max(k.xlinks, k.xrechts)) + " [";
    // Cut before and after the addition of a. If the range alone fills the limit, the addition is
    // cut away again completely.
    Kuerze(kopf);
    if ((f && EnthaeltA(f)) || gMitA) {
        kopf += " ; a = " + ZahlText(a);
        Kuerze(kopf);
    }
    return kopf;
}

// Gives a letter, then for example "(2|0) "; an undefined y is written as the letter y. The
// trailing blank separates entries and is part of the text, but a cut to the limit can remove it
// together with the bracket.
std::string Punkteintrag(const Kurvenpunkt& p) {
    std::string e = std::string(1, Buchstabe(p.art)) + "(" + ZahlText(p.x) + "|" +
                    (p.y != undefiniert ? ZahlText(p.y) + ") " : std::string("y) "));
    if (e.size() > MaxEintragLaenge) e.resize(MaxEintragLaenge);
    return e;
}

// A backward search has its cut-off end on the left, so "..." leads and the blank closes the line;
// forwards it is the other way round. Waehlbare computes its start offsets from exactly this
// layout.
std::string Ergebniszeile(const Punktliste& l, bool rueckwaerts) {
    std::string z;
    if (rueckwaerts && l.abgeschnitten) z += "...";
    if (!rueckwaerts) z += ' ';
    for (const Kurvenpunkt& p : l.punkte)
        z += Punkteintrag(p);
    if (rueckwaerts) z += ' ';
    if (!rueckwaerts && l.abgeschnitten) z += "...";
    return z;
}

namespace {

// Written as the search's lines are: the line full, "..." ends it; gezeigt
// receives the points it has room for.
std::string Schnittzeile(const Schnittergebnis& e, Punktliste* gezeigt) {
    std::string z = " ";
    bool voll = false;
    for (const Kurvenpunkt& p : e.punkte.punkte) {
        std::string s = Punkteintrag(p);
        // Replaces the letter of the point's kind, since an intersection is listed with S whatever
        // kind the point carries.
        s[0] = 'S';
        // The assignment inside the condition is intended: voll is needed after the loop. A point
        // whose entry no longer fits leaves the loop before it is recorded in gezeigt.
        if ((voll = Hinzufuegen(z, s, true))) break;
        if (gezeigt) gezeigt->punkte.push_back(p);
    }
    // A full line already ends in dots, so they are added here just for a list that was itself cut
    // off.
    if (!voll && e.punkte.abgeschnitten) z += "...";
    // Looking at the finished text covers both causes of dots, the full line and the cut list.
    if (gezeigt) gezeigt->abgeschnitten = z.ends_with("...");
    return z;
}

} // namespace

std::string Schnittzeile(const Schnittergebnis& e) {
    return Schnittzeile(e, nullptr);
}

// Runs the same layout as the visible line and drops the text, so the points returned are the ones
// the line has room for.
Punktliste Schnittzeilenpunkte(const Schnittergebnis& e) {
    Punktliste l;
    Schnittzeile(e, &l);
    return l;
}

namespace {

std::string Grenztext(const Grenzverhalten& g) {
    switch (g.art) {
    case Grenzart::PlusUnendlich: return "f(x) -> +unendlich";
    case Grenzart::MinusUnendlich: return "f(x) -> -unendlich";
    case Grenzart::Wert: return "f(x) -> " + ZahlText(g.c);
    case Grenzart::Unbestimmt: return "f(x) unbestimmt";
    case Grenzart::NichtDefiniert: return "f(x) n.def.";
    }
    // The switch returns for the kinds it lists; this line serves a value outside them.
    return "f(x) unbestimmt";
}

// Leaves out what a reader would not write: m = -1, b = 2 gives "y=-x+2", m = 2, b = -1 gives
// "y=2*x-1", and m = 0 gives just the constant. A negative b brings its own minus sign, so no
// operator is added for it.
std::string Geradentext(const Gerade& g) {
    if (g.m == 0) return "y=" + ZahlText(g.b);
    std::string t = "y=";
    if (g.m == -1)
        t += "-";
    else if (g.m != 1)
        t += ZahlText(g.m) + "*";
    t += "x";
    if (g.b > 0) t += "+" + ZahlText(g.b);
    if (g.b < 0) t += ZahlText(g.b);
    return t;
}

const char* Symmetrietext(Symmetrie s) {
    switch (s) {
    case Symmetrie::Achse: return "achsensymmetrisch zur y-Achse";
    case Symmetrie::Punkt: return "punktsymmetrisch zum Ursprung";
    case Symmetrie::Keine: break;
    }
    return "keine Symmetrie zur y-Achse oder zum Ursprung";
}

// One kind of piece serves both monotony and curvature; the flag selects the words. Constant
// becomes "keine" for curvature, since a straight piece bends neither way.
const char* Verlaufstext(Verlaufsart art, bool kruemmung) {
    switch (art) {
    case Verlaufsart::Steigend: return kruemmung ? "links" : "steigend";
    case Verlaufsart::Fallend: return kruemmung ? "rechts" : "fallend";
    case Verlaufsart::Konstant: break;
    }
    return kruemmung ? "keine" : "konstant";
}

} // namespace

// Each entry carries its text for the report line and, separately, the columns for CSV. Both
// outputs are built from this one result, so a change of wording or rounding here reaches both.
std::array<std::vector<Abschnittseintrag>, 7>
Abschnittseintraege(const Kurvenanalyse& an, const Diskussionsergebnis& e, const Koordinaten& k) {
    std::array<std::vector<Abschnittseintrag>, 7> abschnitte;
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    // Positions are rounded to a 1024th of the window: from -8 to 8 the step is 16 / 1024 =
    // 0.015625. For a reversed window the step is negative.
    const double dx = (k.xrechts - k.xlinks) / 1024, dy = (k.yoben - k.yunten) / 1024;
    const auto stelle = [&](double x) { return ZahlText(RundeAufSchritt(x, dx)); };
    // Arguments left out become empty columns. The index i is the section's place in
    // Abschnittsueberschriften.
    const auto neu = [&](int i, std::string text, std::string art, std::string x = {},
                         std::string y = {}, std::string bis = {}) {
        abschnitte[i].push_back(
            {std::move(text), std::move(art), std::move(x), std::move(y), std::move(bis)});
    };
    // The window's own ends are written as the heading writes them. Neighbouring
    // pieces share their ends, and writing a number costs more than finding it.
    std::map<double, std::string> geschrieben;
    // Hands out references into the map. std::map keeps them valid when more keys are inserted, so
    // one expression can use the texts of two ends.
    const auto ende = [&](double x) -> const std::string& {
        auto [it, neu] = geschrieben.try_emplace(x);
        // Only a new key gets a text. The window's ends are compared exactly and written
        // unrounded; other positions go through the rounding to dx.
        if (neu) it->second = x == von ? ZahlText(von) : x == bis ? ZahlText(bis) : stelle(x);
        return it->second;
    };

    neu(0, Symmetrietext(an.symmetrie), Symmetrietext(an.symmetrie));
    if (an.y0 == undefiniert)
        neu(1, "keiner: f(0) n.def.", "keiner: f(0) n.def.", "0");
    else
        neu(1, "Sy(0|" + ZahlText(an.y0) + ")", "Sy", "0", ZahlText(an.y0));

    // Pairs an entry with its unrounded position, so that single points and intervals can be
    // sorted together although the entry holds only text.
    struct Stelle {
        double schluessel;
        Abschnittseintrag eintrag;
    };
    std::vector<Stelle> luecken;
    for (const Sonderstelle& s : an.luecken.stellen) {
        const std::string x = stelle(s.x);
        switch (s.art) {
        case Stellenart::PolMitVZW:
            luecken.push_back({s.x, {"Pol(" + x + "|VZW)", "Pol mit VZW", x}});
            break;
        case Stellenart::PolOhneVZW:
            luecken.push_back({s.x, {"Pol(" + x + "|ohne VZW)", "Pol ohne VZW", x}});
            break;
        case Stellenart::PolEinseitig:
            luecken.push_back({s.x, {"Pol(" + x + "|einseitig)", "Pol einseitig", x}});
            break;
        case Stellenart::Unstetig:
            // Written as an interval of no width, with the same x as start and end, so it has the
            // form of the undefined intervals below.
            luecken.push_back({s.x, {"n.def.(" + x + ";" + x + ")", "n.def.", x, "", x}});
            break;
        case Stellenart::Luecke: {
            // The value at the gap is a y, so it is rounded to the vertical step and not to dx.
            const std::string c = ZahlText(RundeAufSchritt(s.c, dy));
            luecken.push_back({s.x, {"L\xFC" "cke(" + x + "|" + c + ")", "L\xFC" "cke", x, c}});
            break;
        }
        }
    }
    // An interval is sorted by its middle: one from 1 to 3 counts as 2 and comes after a pole at
    // 1.5.
    for (const Luecke& l : an.luecken.intervalle)
        luecken.push_back({(l.von + l.bis) / 2,
                           {"n.def.(" + ende(l.von) + ";" + ende(l.bis) + ")", "n.def.",
                            ende(l.von), "", ende(l.bis)}});
    // Being stable, the sort leaves equal keys in the order of insertion, single points before
    // intervals.
    std::stable_sort(luecken.begin(), luecken.end(),
                     [](const Stelle& u, const Stelle& v) { return u.schluessel < v.schluessel; });
    for (Stelle& l : luecken)
        abschnitte[2].push_back(std::move(l.eintrag));

    const char* const seiten[2] = {"-unendlich", "+unendlich"};
    // Adds exactly two entries, left side first. Abschnittszeilen reads them by index without a
    // test, so neither may be left out, even if the behaviour is undefined.
    for (int i = 0; i < 2; ++i) {
        const Grenzverhalten& g = an.unendlich[i];
        neu(3, Grenztext(g), Grenztext(g), seiten[i],
            g.art == Grenzart::Wert ? ZahlText(g.c) : std::string());
    }

    const Asymptoten& as = an.asymptoten;
    for (double x : as.senkrecht)
        neu(4, "x=" + stelle(x), "senkrecht", stelle(x));
    // A line that holds on one side only names that side (e^x+x: y=x for x -> -unendlich).
    const auto gerade = [&](const Gerade& g, const std::string& seite) {
        const std::string text = Geradentext(g) + seite;
        if (g.m == 0)
            neu(4, text, "waagerecht", "", ZahlText(g.b));
        else
            neu(4, text, "schr\xE4g");
    };
    // The same line on both sides becomes one entry without a side. Both optionals are tested
    // before they are dereferenced.
    if (as.links && as.rechts && *as.links == *as.rechts) {
        gerade(*as.links, "");
    } else {
        if (as.links) gerade(*as.links, " (x -> -unendlich)");
        if (as.rechts) gerade(*as.rechts, " (x -> +unendlich)");
    }

    const std::array<const std::optional<std::vector<Abschnitt>>*, 2> verlauf{&an.monotonie,
                                                                                &an.kruemmung};
    // Round 0 is monotony, section 5, and round 1 curvature, section 6. They pair with search
    // lists 1 and 2, the extrema and the inflection points.
    for (int i = 0; i < 2; ++i) {
        const int zeile = 5 + i;
        // A missing vector means the derivative was not available and gets an entry saying so. An
        // empty vector is a different case: it adds nothing, and the outputs write "keine".
        if (!*verlauf[i]) {
            neu(zeile, "n.def. (Ableitung zu umfangreich)", "n.def. (Ableitung zu umfangreich)");
            continue;
        }
        // The search's points keep the text their own line gave them.
        for (const Kurvenpunkt& p : e.listen[1 + i].punkte)
            geschrieben.try_emplace(p.x, ZahlText(p.x));
        // The search's texts must be in the cache before this loop, because the first text stored
        // for a key stays. Keys are exact doubles, so an end takes over such a text only if it
        // equals the point's x exactly.
        for (const Abschnitt& s : **verlauf[i]) {
            // Compares the texts, not the numbers. With a step of 0.015625 a piece from 2.0001 to
            // 2.0003 would read as 2 to 2, so it is dropped.
            if (ende(s.von) == ende(s.bis)) continue;
            const std::string art = Verlaufstext(s.art, i == 1);
            neu(zeile, art + "(" + ende(s.von) + ";" + ende(s.bis) + ")", art, ende(s.von), "",
                ende(s.bis));
        }
    }
    return abschnitte;
}

std::array<std::string, 7> Abschnittszeilen(const Kurvenanalyse& an, const Diskussionsergebnis& e,
                                            const Koordinaten& k) {
    const std::array<std::vector<Abschnittseintrag>, 7> abschnitte = Abschnittseintraege(an, e, k);
    std::array<std::string, 7> zeilen;
    for (int i = 0; i < 7; ++i) {
        std::string& z = zeilen[i];
        z = " ";
        // This line is joined before it is added, so that the two ends stay together as a single
        // entry.
        if (i == 3) {
            // Both ends in one entry.
            Hinzufuegen(z, abschnitte[3][0].text + " ; " + abschnitte[3][1].text + " ", true);
            continue;
        }
        // Hinzufuegen reports a full line, and later entries of the section are then left out of
        // the line; the CSV still goes through them.
        for (const Abschnittseintrag& a : abschnitte[i])
            if (Hinzufuegen(z, a.text + " ", true)) break;
        // A section the analysis found nothing for says so; an empty line
        // would read as a section not worked out.
        if (abschnitte[i].empty()) z = " keine ";
    }
    return zeilen;
}

// Finds the place of each extremum and inflection point in its finished line by building the
// entries again and walking along the text. Zeros are not offered. Punkteintrag must therefore
// yield the same text here as when the line was made.
std::vector<Berichtspunkt> Waehlbare(const Bericht& b) {
    std::vector<Berichtspunkt> w;
    const Diskussionsergebnis& e = b.ergebnis;
    for (int liste = 1; liste <= 2; ++liste) {
        // Gives row 9 for the extrema and row 14 for the inflection points, the rows BerichtAus
        // fills.
        const int zeile = 4 + 5 * liste;
        if (zeile >= static_cast<int>(b.zeilen.size()) || !b.zeilen[zeile]) continue;
        const std::string& text = *b.zeilen[zeile];
        const Punktliste& l = e.listen[liste];
        // Skips what Ergebniszeile puts before the first entry: three dots or nothing when
        // searching backwards, one blank when searching forwards.
        std::size_t n = e.rueckwaerts ? (l.abgeschnitten ? 3 : 0) : 1;
        for (std::size_t i = 0; i < l.punkte.size(); ++i) {
            const std::string eintrag = Punkteintrag(l.punkte[i]);
            // Once an entry does not match, the offsets of those after it would be wrong too, so
            // the walk along this line ends.
            if (text.compare(n, eintrag.size(), eintrag) != 0) break;
            // The selectable part leaves out the separating blank: an entry "H(2|0) " of 7 bytes
            // counts 6. A shortened entry may have no blank at its end.
            const std::size_t laenge = eintrag.size() - (eintrag.back() == ' ' ? 1 : 0);
            w.push_back({zeile, liste, i, n, laenge});
            n += eintrag.size();
        }
    }
    return w;
}

// Does no computing of its own on the curve; it lays out results that are already there and takes
// ownership of them. Without vollstaendig the seven sections after the search are left out.
Bericht BerichtAus(const Knoten* f, const Koordinaten& k, double a, Diskussionsergebnis e,
                   bool vollstaendig, std::optional<Kurvenanalyse> analyse,
                   std::optional<Schnittergebnis> schnitt) {
    Bericht b;
    b.zeilen[0] = Berichtskopf(f, k, a, schnitt && schnitt->gMitA);
    b.zeilen[2] = "Nullstellen | f(x)=0";
    b.zeilen[7] = "Extrema | f\xB4(x)=0 , f\xB4\xB4(x)<>0";
    b.zeilen[12] = "Wendestellen | f\xB4\xB4(x)=0 , f\xB4\xB4\xB4(x)<>0";
    for (int i = 0; i < 3; ++i) {
        std::string zeile = Ergebniszeile(e.listen[i], e.rueckwaerts);
        // Counts characters of the entry lines, not pixels, and ignores headings. Zeilenbreite is
        // the measured counterpart.
        b.breite = std::max(b.breite, static_cast<int>(zeile.size()));
        b.zeilen[4 + 5 * i] = std::move(zeile);
    }
    b.abgebrochen = e.abgebrochen;
    // After the search's sections in their layout: two empty lines, heading,
    // empty line, entries.
    if (schnitt) {
        b.zeilen.resize(Berichtszeilen + 5);
        b.zeilen[Berichtszeilen + 2] = "Schnittpunkte von f und g | f(x)=g(x)";
        std::string zeile = Schnittzeile(*schnitt);
        b.breite = std::max(b.breite, static_cast<int>(zeile.size()));
        b.zeilen[Berichtszeilen + 4] = std::move(zeile);
        b.abgebrochen = b.abgebrochen || schnitt->abgebrochen;
    }
    // If the sections are wanted but there is no analysis, their headings still appear above lines
    // holding one blank. Such a line exists, unlike a row with no text.
    if (vollstaendig) {
        std::array<std::string, 7> zeilen;
        if (analyse)
            zeilen = Abschnittszeilen(*analyse, e, k);
        else
            zeilen.fill(" ");
        // Taken after the intersections may have added five rows, so the sections follow whatever
        // is there. The last one writes to vor + 4 + 30, which means the resize has to add at
        // least 35 rows.
        const std::size_t vor = b.zeilen.size();
        b.zeilen.resize(vor + VolleBerichtszeilen - Berichtszeilen);
        for (std::size_t i = 0; i < 7; ++i) {
            // The width is read before the line is moved into the report two statements later.
            b.breite = std::max(b.breite, static_cast<int>(zeilen[i].size()));
            b.zeilen[vor + 2 + 5 * i] = Abschnittsueberschriften[i];
            b.zeilen[vor + 4 + 5 * i] = std::move(zeilen[i]);
        }
    }
    // The moves come last because the code above still reads e, analyse and schnitt.
    b.ergebnis = std::move(e);
    b.analyse = std::move(analyse);
    b.koord = k;
    b.schnitt = std::move(schnitt);
    return b;
}

Bericht BaueBericht(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                    Statusausgabe& status, Abbruchabfrage& abbruch, bool vollstaendig) {
    // Punkteintrag is handed to the search so that it works with the same entry text the report
    // later prints.
    Diskussionsergebnis e = Diskutiere({daten.f.get(), daten.f1.get(), daten.f2.get()}, k, p, a,
                                       Punkteintrag, status, abbruch);
    // A cancelled search keeps only what it found.
    if (e.abgebrochen) vollstaendig = false;
    std::optional<Schnittergebnis> schnitt;
    const Zusatzfunktion* g = FunktionG(daten);
    // Needs a g with a parsed tree, an f and a search that ran to its end. Otherwise schnitt stays
    // empty and the report has no section for it.
    if (g && g->baum && daten.f && !e.abgebrochen) {
        schnitt = Schnittpunkte(*daten.f, *g->baum, k, p, a, status, abbruch);
        // A cancelled intersection search also suppresses the analysis, but the points found so
        // far stay in the report.
        if (schnitt->abgebrochen) vollstaendig = false;
    }
    std::optional<Kurvenanalyse> analyse;
    // Reads the search result, so it must run before e is moved away in the return statement.
    if (vollstaendig) analyse = AnalysiereKurve(daten, k, p, a, e);
    return BerichtAus(daten.f.get(), k, a, std::move(e), vollstaendig, std::move(analyse),
                      std::move(schnitt));
}

// Measures with the surface's font and includes the headings. Empty rows are skipped, and a report
// without text gives 0.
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
        // Rounds up when something sticks out: with an average width of 7 a step is 70, and a
        // remainder of 71 gives (71 + 69) / 70 = 2 steps. If the text fits, the result is zero or
        // negative.
        r.horizontal = rest > 0 ? (rest + schritt - 1) / schritt : rest / schritt;
    }
    // Counts whole lines that fit, so a partly visible one counts as hidden. The result is
    // negative if there is room to spare: 40 lines at height 16 in 800 pixels give 40 - 50 = -10.
    if (masse.hoehe > 0) r.vertikal = zeilen - hoehe / masse.hoehe;
    return r;
}

void ZeichneBericht(Zeichenflaeche& flaeche, const Bericht& b, const Textmasse& masse, int spalte,
                    int zeile, int oben, int unten) {
    const int lh = masse.hoehe;
    if (lh <= 0) return;
    // The horizontal unit must stay the same as schritt in Scrollbereich, or the end of the scroll
    // range would miss the end of the longest line.
    const int dx = spalte * 10 * masse.mittlereBreite;
    const int dy = zeile * lh;
    flaeche.SetTextAlign(Ausrichtung::LinksOben);
    // Visits only the rows touching the strip from oben to unten. With lh = 16, zeile = 3 and oben
    // = 32 it starts at row 5, drawn at 5 * 16 - 48 = 32.
    for (int z = oben / lh + zeile; z <= unten / lh + zeile; ++z) {
        // The strip can reach beyond the report, so the index is checked at both ends before the
        // row is looked at.
        if (z < 0 || z >= static_cast<int>(b.zeilen.size()) || !b.zeilen[z]) continue;
        flaeche.TextOut(-dx, z * lh - dy, *b.zeilen[z]);
    }
}

// Empty rows also give a line break, so row numbers in the text match those of the report.
std::string BerichtAlsText(const Bericht& b) {
    std::string aus;
    for (const auto& zeile : b.zeilen) {
        if (zeile) aus += *zeile;
        aus += '\n';
    }
    return aus;
}

namespace {

std::string_view Art(Punktart art) {
    switch (art) {
    case Punktart::Nullstelle: return "Nullstelle";
    case Punktart::Hochpunkt: return "Hochpunkt";
    case Punktart::Tiefpunkt: return "Tiefpunkt";
    case Punktart::Wendestelle: return "Wendestelle";
    case Punktart::Extremum: break; // f´´ undefined there
    }
    return "Extremum";
}

} // namespace


// Writes the heading, the column names and then one row per entry with five columns. Numbers come
// from the stored results and not from the report lines, so a line that was full does not shorten
// the lists here.
std::string BerichtAlsCsv(const Bericht& b) {
    const Diskussionsergebnis& e = b.ergebnis;
    std::string aus = CsvZelle(b.zeilen[0].value_or("")) + '\n';
    aus += "Abschnitt;Art;x;y;bis\n";
    static const char* const suche[] = {"Nullstellen", "Extrema", "Wendestellen"};
    for (int i = 0; i < 3; ++i) {
        const Punktliste& l = e.listen[static_cast<std::size_t>(i)];
        // The marker for a cut list fills the row's five columns. It goes before or after the
        // points, on the side where the line shows its dots.
        const std::string abgeschnitten = CsvReihe({suche[i], "...", "", "", ""});
        if (e.rueckwaerts && l.abgeschnitten) aus += abgeschnitten;
        for (const Kurvenpunkt& p : l.punkte) {
            // The length of x limits how much of y is kept. Letter, bracket and bar take 3 of the
            // 40 characters, so an x of one digit leaves 36 for y.
            const std::string x = ZahlText(p.x);
            // A point too long for its entry keeps here as much of y as its line shows.
            const std::string y = p.y == undefiniert ? std::string()
                                                     : ZahlText(p.y).substr(
                                                           0, MaxEintragLaenge - 3 - x.size());
            aus += CsvReihe({suche[i], Art(p.art), CsvZahl(x), CsvZahl(y), ""});
        }
        if (!e.rueckwaerts && l.abgeschnitten) aus += abgeschnitten;
    }
    // Goes through the points found, including those the report line had no room for; the dots row
    // appears only if the search's own list was cut.
    if (b.schnitt) {
        constexpr const char* Abschnitt = "Schnittpunkte von f und g";
        for (const Kurvenpunkt& p : b.schnitt->punkte.punkte)
            aus += CsvReihe({Abschnitt, "Schnittpunkt", CsvZahl(ZahlText(p.x)),
                             CsvZahl(ZahlText(p.y)), ""});
        if (b.schnitt->punkte.abgeschnitten) aus += CsvReihe({Abschnitt, "...", "", "", ""});
    }
    if (!b.analyse) return aus;
    // The window stored with the report is used again, so rounding and texts come out as they did
    // in the lines.
    const auto abschnitte = Abschnittseintraege(*b.analyse, e, b.koord);
    for (std::size_t i = 0; i < 7; ++i) {
        // A section is named by its heading up to the bar.
        const std::string_view kopf = Abschnittsueberschriften[i];
        // "Monotonie | ..." gives "Monotonie". "Asymptoten" has no bar: find then returns npos,
        // and substr takes the whole heading.
        const std::string_view name = kopf.substr(0, kopf.find(" |"));
        const auto& eintraege = abschnitte[i];
        if (eintraege.empty()) aus += CsvReihe({name, "keine", "", "", ""});
        std::vector<std::string> gesehen; // the line shows an entry once
        for (const Abschnittseintrag& a : eintraege) {
            // Compares the line text, so two neighbouring places that round to the same text give
            // one row.
            if (std::find(gesehen.begin(), gesehen.end(), a.text) != gesehen.end()) continue;
            gesehen.push_back(a.text);
            aus += CsvReihe({name, a.art, CsvZahl(a.x), CsvZahl(a.y), CsvZahl(a.bis)});
        }
    }
    return aus;
}

} // namespace kurvilo
