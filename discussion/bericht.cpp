#include "bericht.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <map>

namespace kurvilo {
namespace {

constexpr std::size_t MaxKopfLaenge = 80;
// The limit of a point's entry in its result line.
constexpr std::size_t MaxEintragLaenge = 40;

char Buchstabe(Punktart art) {
    switch (art) {
    case Punktart::Nullstelle: return 'N';
    case Punktart::Hochpunkt: return 'H';
    case Punktart::Tiefpunkt: return 'T';
    case Punktart::Wendestelle: return 'W';
    case Punktart::Extremum: break;
    }
    return 'E';
}

void Kuerze(std::string& text) {
    if (text.size() > MaxKopfLaenge) text.resize(MaxKopfLaenge);
}

} // namespace

std::string Berichtskopf(const Knoten* f, const Koordinaten& k, double a) {
    std::string kopf = "Funktionsdiskussion von f(x) im Bereich ] " +
                       ZahlText(Min(k.xlinks, k.xrechts)) + " ; " +
                       ZahlText(Max(k.xlinks, k.xrechts)) + " [";
    Kuerze(kopf);
    if (f && EnthaeltA(f)) {
        kopf += " ; a = " + ZahlText(a);
        Kuerze(kopf);
    }
    return kopf;
}

std::string Punkteintrag(const Kurvenpunkt& p) {
    std::string e = std::string(1, Buchstabe(p.art)) + "(" + ZahlText(p.x) + "|" +
                    (p.y != undefiniert ? ZahlText(p.y) + ") " : std::string("y) "));
    if (e.size() > MaxEintragLaenge) e.resize(MaxEintragLaenge);
    return e;
}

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

std::string Grenztext(const Grenzverhalten& g) {
    switch (g.art) {
    case Grenzart::PlusUnendlich: return "f(x) -> +unendlich";
    case Grenzart::MinusUnendlich: return "f(x) -> -unendlich";
    case Grenzart::Wert: return "f(x) -> " + ZahlText(g.c);
    case Grenzart::Unbestimmt: return "f(x) unbestimmt";
    case Grenzart::NichtDefiniert: return "f(x) n.def.";
    }
    return "f(x) unbestimmt";
}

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

const char* Verlaufstext(Verlaufsart art, bool kruemmung) {
    switch (art) {
    case Verlaufsart::Steigend: return kruemmung ? "links" : "steigend";
    case Verlaufsart::Fallend: return kruemmung ? "rechts" : "fallend";
    case Verlaufsart::Konstant: break;
    }
    return kruemmung ? "keine" : "konstant";
}

} // namespace

std::array<std::string, 7> Abschnittszeilen(const Kurvenanalyse& an, const Diskussionsergebnis& e,
                                         const Koordinaten& k) {
    std::array<std::string, 7> zeilen;
    for (std::string& z : zeilen)
        z = " ";
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    const double dx = (k.xrechts - k.xlinks) / 1024, dy = (k.yoben - k.yunten) / 1024;
    const auto stelle = [&](double x) { return ZahlText(RundeAufSchritt(x, dx)); };
    std::array<bool, 7> voll{};
    const auto neu = [&](int zeile, const std::string& eintrag) {
        if (!voll[zeile]) voll[zeile] = Hinzufuegen(zeilen[zeile], eintrag + " ", true);
    };
    // The window's own ends are written as the heading writes them. Neighbouring
    // pieces share their ends, and writing a number costs more than finding it.
    std::map<double, std::string> geschrieben;
    const auto ende = [&](double x) -> const std::string& {
        auto [it, neu] = geschrieben.try_emplace(x);
        if (neu) it->second = x == von ? ZahlText(von) : x == bis ? ZahlText(bis) : stelle(x);
        return it->second;
    };

    neu(0, Symmetrietext(an.symmetrie));
    neu(1, an.y0 == undefiniert ? "keiner: f(0) n.def." : "Sy(0|" + ZahlText(an.y0) + ")");

    struct Eintrag {
        double schluessel;
        std::string text;
    };
    std::vector<Eintrag> luecken;
    for (const Sonderstelle& s : an.luecken.stellen) {
        const std::string x = stelle(s.x);
        switch (s.art) {
        case Stellenart::PolMitVZW: luecken.push_back({s.x, "Pol(" + x + "|VZW)"}); break;
        case Stellenart::PolOhneVZW: luecken.push_back({s.x, "Pol(" + x + "|ohne VZW)"}); break;
        case Stellenart::PolEinseitig: luecken.push_back({s.x, "Pol(" + x + "|einseitig)"}); break;
        case Stellenart::Unstetig: luecken.push_back({s.x, "n.def.(" + x + ";" + x + ")"}); break;
        case Stellenart::Luecke:
            luecken.push_back({s.x, "L\xFC" "cke(" + x + "|" + ZahlText(RundeAufSchritt(s.c, dy)) + ")"});
            break;
        }
    }
    for (const Luecke& l : an.luecken.intervalle)
        luecken.push_back({(l.von + l.bis) / 2, "n.def.(" + ende(l.von) + ";" + ende(l.bis) + ")"});
    std::stable_sort(luecken.begin(), luecken.end(),
                     [](const Eintrag& u, const Eintrag& v) { return u.schluessel < v.schluessel; });
    for (const Eintrag& l : luecken)
        neu(2, l.text);

    neu(3, Grenztext(an.unendlich[0]) + " ; " + Grenztext(an.unendlich[1]));

    const Asymptoten& as = an.asymptoten;
    for (double x : as.senkrecht)
        neu(4, "x=" + stelle(x));
    if (as.links) neu(4, Geradentext(*as.links));
    if (as.rechts && !(as.links && *as.links == *as.rechts)) neu(4, Geradentext(*as.rechts));

    const std::array<const std::optional<std::vector<Abschnitt>>*, 2> verlauf{&an.monotonie,
                                                                                &an.kruemmung};
    for (int i = 0; i < 2; ++i) {
        const int zeile = 5 + i;
        if (!*verlauf[i]) {
            neu(zeile, "n.def. (Ableitung zu umfangreich)");
            continue;
        }
        // The search's points keep the text their own line gave them.
        for (const Kurvenpunkt& p : e.listen[1 + i].punkte)
            geschrieben.try_emplace(p.x, ZahlText(p.x));
        for (const Abschnitt& s : **verlauf[i]) {
            if (ende(s.von) == ende(s.bis)) continue;
            neu(zeile, std::string(Verlaufstext(s.art, i == 1)) + "(" + ende(s.von) + ";" +
                           ende(s.bis) + ")");
        }
    }
    return zeilen;
}

Bericht BerichtAus(const Knoten* f, const Koordinaten& k, double a, Diskussionsergebnis e,
                   bool vollstaendig, std::optional<Kurvenanalyse> analyse) {
    Bericht b;
    b.zeilen[0] = Berichtskopf(f, k, a);
    b.zeilen[2] = "Nullstellen | f(x)=0";
    b.zeilen[7] = "Extrema | f\xB4(x)=0 , f\xB4\xB4(x)<>0";
    b.zeilen[12] = "Wendestellen | f\xB4\xB4(x)=0 , f\xB4\xB4\xB4(x)<>0";
    for (int i = 0; i < 3; ++i) {
        std::string zeile = Ergebniszeile(e.listen[i], e.rueckwaerts);
        b.breite = std::max(b.breite, static_cast<int>(zeile.size()));
        b.zeilen[4 + 5 * i] = std::move(zeile);
    }
    b.abgebrochen = e.abgebrochen;
    if (vollstaendig) {
        static const char* const ueberschriften[] = {
            "Symmetrie",
            "Schnittpunkt mit der y-Achse | x=0",
            "Definitionsl\xFC" "cken und Polstellen | f(x) n.def.",
            "Verhalten im Unendlichen | x -> -unendlich ; x -> +unendlich",
            "Asymptoten",
            "Monotonie | f\xB4(x)>0 steigend , f\xB4(x)<0 fallend",
            "Kr\xFCmmung | f\xB4\xB4(x)>0 links , f\xB4\xB4(x)<0 rechts",
        };
        std::array<std::string, 7> zeilen;
        if (analyse)
            zeilen = Abschnittszeilen(*analyse, e, k);
        else
            zeilen.fill(" ");
        b.zeilen.resize(VolleBerichtszeilen);
        for (int i = 0; i < 7; ++i) {
            b.breite = std::max(b.breite, static_cast<int>(zeilen[i].size()));
            b.zeilen[Berichtszeilen + 2 + 5 * i] = ueberschriften[i];
            b.zeilen[Berichtszeilen + 4 + 5 * i] = std::move(zeilen[i]);
        }
    }
    b.ergebnis = std::move(e);
    b.analyse = std::move(analyse);
    return b;
}

Bericht BaueBericht(const Funktionsdaten& daten, const Koordinaten& k, int p, double a,
                    Statusausgabe& status, Abbruchabfrage& abbruch, bool vollstaendig) {
    Diskussionsergebnis e = Diskutiere({daten.f.get(), daten.f1.get(), daten.f2.get()}, k, p, a,
                                       Punkteintrag, status, abbruch);
    // A cancelled search keeps only what it found.
    if (e.abgebrochen) vollstaendig = false;
    std::optional<Kurvenanalyse> analyse;
    if (vollstaendig) analyse = AnalysiereKurve(daten, k, p, a, e);
    return BerichtAus(daten.f.get(), k, a, std::move(e), vollstaendig, std::move(analyse));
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
        r.horizontal = rest > 0 ? (rest + schritt - 1) / schritt : rest / schritt;
    }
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
    for (int z = oben / lh + zeile; z <= unten / lh + zeile; ++z) {
        if (z < 0 || z >= static_cast<int>(b.zeilen.size()) || !b.zeilen[z]) continue;
        flaeche.TextOut(-dx, z * lh - dy, *b.zeilen[z]);
    }
}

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

std::string BerichtAlsCsv(const Bericht& b) {
    const Diskussionsergebnis& e = b.ergebnis;
    std::string aus = "Art,x,y\n";
    for (const Punktliste& l : e.listen) {
        if (e.rueckwaerts && l.abgeschnitten) aus += "...,,\n";
        for (const Kurvenpunkt& p : l.punkte) {
            const std::string x = ZahlText(p.x);
            // A point too long for its entry keeps here as much of y as its line shows.
            const std::string y = p.y == undefiniert ? std::string()
                                                     : ZahlText(p.y).substr(
                                                           0, MaxEintragLaenge - 3 - x.size());
            aus += std::string(Art(p.art)) + ',' + x + ',' + y + '\n';
        }
        if (!e.rueckwaerts && l.abgeschnitten) aus += "...,,\n";
    }
    return aus;
}

} // namespace kurvilo
