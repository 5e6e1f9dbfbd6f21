// Tracing f, f´ and f´´ column by column, for every member of a family.
// Exits and entries are found by bisection so that lines end on the border,
// and a pole between two samples is never bridged by a line.
#include "model/schar.h"
#include "plot/graphfenster.h"
#include "plot/kurvenstil.h"
#include "plot/runden.h"
#include "plot/vorausrechnung.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

namespace kurvilo {

using runden::Runde16;
using runden::Trunc16;

double Graphfenster::Pixelzeile(int i, double px, double a) const {
    if (vorrat_) {
        const double halbe = px * 2;
        double y = 0;
        if (halbe > -65536 && halbe < 65536 && halbe == static_cast<int>(halbe) &&
            vorrat_->Wert(vorratAufgabe_, static_cast<int>(halbe), y)) {
            ++auswertungen_;
            return y;
        }
    }
    ++auswertungen_;
    return Zeilenwert(programme_[i].get(), Zeilen(), px, a);
}

Zeilenraster Graphfenster::Zeilen() const {
    return {koord_.yoben, koord_.xlinks, xProPixel_, pixelProY_};
}

std::vector<int> Graphfenster::Abtaststellen(int links, int rechts) const {
    // The columns a curve is sampled at: a step of the precision from one step
    // left of the range until past its right end or at the window's edge.
    std::vector<int> stellen;
    const int s = Trunc16(opt_.Zeichengenauigkeit);
    if (s <= 0) return stellen;
    int x = Trunc16(links - opt_.Zeichengenauigkeit);
    stellen.push_back(x);
    do {
        x += s;
        if (x > breite_) x = breite_;
        stellen.push_back(x);
    } while (!(x > rechts || x >= breite_));
    return stellen;
}

int Graphfenster::Gliederzahl() const {
    return Scharglieder(funktion_);
}

int Graphfenster::AktuellesGlied() const {
    // The a box shows rounded values: the member nearest to the chosen one.
    const double k = std::round((a_ - funktion_.avon) / funktion_.astep);
    return std::isfinite(k) ? static_cast<int>(std::clamp(k, 0.0, Gliederzahl() - 1.0)) : 0;
}

bool Graphfenster::MitA(int i) const {
    const Knoten* t = terme_[std::size_t(i == KurveG ? KurveG : 0)];
    return t && EnthaeltA(t);
}

bool Graphfenster::Gewaehlt(int i) const {
    switch (i) {
    case 0: return opt_.plotteF != 0;
    case 1: return opt_.plotteF1 != 0;
    case 2: return opt_.plotteF2 != 0;
    }
    return i == KurveG && terme_[KurveG] != nullptr;
}

std::vector<Kurvenplatz> Graphfenster::GezeichneteKurven() const {
    std::vector<Kurvenplatz> kurven;
    const int alle = Gliederzahl();
    for (int k = 0; k < alle; ++k)
        for (int i = 0; i < int(Kurvenplaetze); ++i)
            if (Gewaehlt(i) && (MitA(i) || k == alle - 1)) kurven.push_back({k, i});
    return kurven;
}

std::vector<Legendeneintrag> Graphfenster::Legende() const {
    const char* namen[Kurvenplaetze] = {"f", "f\xB4", "f\xB4\xB4", NameG};
    const int glieder = Gliederzahl();
    const int aktuell = AktuellesGlied();
    const bool farbig = darstellung_.farbigeKurven;
    const auto eintrag = [&](int i, int k, std::string text) {
        const int glied = MitA(i) ? k : aktuell;
        return Legendeneintrag{farbig ? Kurvenstift(i, glied, glieder, aktuell) : StandardStift,
                               std::move(text), Strichelt(i)};
    };
    const auto a = [&](int k) { return "  a = " + ZahlText(Scharwert(funktion_, k)); };
    const std::vector<Kurvenplatz> kurven = GezeichneteKurven();
    std::vector<Legendeneintrag> e;
    // Up to twelve rows name each curve; more collapse to two rows per curve.
    if (kurven.size() <= 12 || glieder == 1) {
        for (const Kurvenplatz& c : kurven)
            e.push_back(eintrag(c.i, c.glied,
                                namen[c.i] + (glieder > 1 && MitA(c.i) ? a(c.glied) : "")));
        return e;
    }
    const int fern = aktuell >= glieder / 2 ? 0 : glieder - 1;
    for (int i = 0; i < int(Kurvenplaetze); ++i) {
        if (!Gewaehlt(i)) continue;
        if (!MitA(i)) {
            e.push_back(eintrag(i, aktuell, namen[i]));
            continue;
        }
        e.push_back(eintrag(i, aktuell, namen[i] + a(aktuell)));
        e.push_back(eintrag(i, (aktuell + fern) / 2,
                            namen[i] + a(0) + " \x85 " + ZahlText(Scharwert(funktion_, glieder - 1))));
    }
    return e;
}

bool Graphfenster::Strichelt(int i) const {
    const Zusatzfunktion* g = FunktionG(funktion_);
    return i == KurveG && g && g->stil.gestrichelt && !darstellung_.farbigeKurven;
}

void Graphfenster::ZeichneKurven(Zeichenflaeche& dc, int links, int rechts) {
    const bool farbig = darstellung_.farbigeKurven;
    const int glieder = farbig ? Gliederzahl() : 1;
    const int aktuell = farbig ? AktuellesGlied() : 0;
    const bool familie = Gliederzahl() > 1;
    const std::vector<Kurvenplatz> kurven = GezeichneteKurven();
    bool abgebrochen = false;
    const std::vector<int> stellen = Abtaststellen(links, rechts);
    // The members' samples on worker threads, the tracing here in its order.
    // Workers pay only for curves of many samples: for short ones handing each
    // curve over costs more than its samples (a family of thousands of flat
    // members). Beyond four the workers wait on each other more than they gain.
    std::unique_ptr<Vorausrechnung> vorrat;
    const int helfer = std::min(int(std::thread::hardware_concurrency()) - 1, 4);
    if (kurven.size() >= 2 && helfer >= 1 && stellen.size() >= 512) {
        std::vector<Vorausrechnung::Aufgabe> aufgaben;
        for (const Kurvenplatz& c : kurven)
            aufgaben.push_back({c.i, Scharwert(funktion_, c.glied)});
        std::array<const Termprogramm*, Kurvenplaetze> programme{};
        for (std::size_t i = 0; i < Kurvenplaetze; ++i)
            programme[i] = programme_[i].get();
        try {
            vorrat = std::make_unique<Vorausrechnung>(std::move(aufgaben), programme, Zeilen(),
                                                      stellen, helfer);
        } catch (const std::exception&) {
            vorrat.reset(); // no threads: everything is computed here
        }
    }
    for (std::size_t n = 0; n < kurven.size() && !abgebrochen; ++n) {
        const int i = kurven[n].i;
        const double a = Scharwert(funktion_, kurven[n].glied);
        if (vorrat && vorrat->Warte(int(n))) {
            vorrat_ = vorrat.get();
            vorratAufgabe_ = int(n);
        }
        struct Ende {
            const Vorausrechnung*& v;
            ~Ende() { v = nullptr; }
        } ende{vorrat_};
        std::string text = i == 0        ? std::string("Zeichne Funktionsgraph")
                           : i == KurveG ? std::string("Zeichne Funktion g")
                                         : "Zeichne " + ZahlText(i) + ". Ableitung";
        if (familie && MitA(i)) text += " a = " + ZahlText(a);
        if (text.size() > 30) text.resize(30);
        status_.ZeigeStatus(text);
        Strichelflaeche gestrichelt(dc, Strich * stiftbreite_, Strichluecke * stiftbreite_);
        Zeichenflaeche& flaeche = Strichelt(i) ? gestrichelt : dc;
        if (farbig || stiftbreite_ > 1) {
            const int glied = MitA(i) ? kurven[n].glied : aktuell;
            Stift stift = farbig ? Kurvenstift(i, glied, glieder, aktuell) : StandardStift;
            stift.breite *= stiftbreite_;
            const Stift alt = dc.SelectPen(stift);
            abgebrochen = ZeichneKurve(flaeche, i, stellen, a);
            dc.SelectPen(alt);
        } else {
            abgebrochen = ZeichneKurve(flaeche, i, stellen, a);
        }
    }
    if (abgebrochen)
        status_.ZeigeFehler("Abgebrochen!");
    else
        status_.ZeigeStatus("Fertig");
}

bool Graphfenster::ZeichneKurve(Zeichenflaeche& dc, int i, const std::vector<int>& stellen, double a) {
    if (stellen.empty()) return false;
    int xAlt = stellen[0];
    double yAlt = Pixelzeile(i, xAlt, a);
    dc.MoveTo(xAlt, RundePixel(yAlt));
    bool abwaerts = true;
    for (std::size_t j = 1; j < stellen.size(); ++j) {
        // A border point moves the next piece's start, not the sample.
        int xNeu = stellen[j];
        yAlt = Teilstueck(dc, i, xNeu, xAlt, yAlt, a, abwaerts);
        xAlt = xNeu;
        if (abbruch_.EscapeGedrueckt()) return true;
    }
    return false;
}

double Graphfenster::Teilstueck(Zeichenflaeche& dc, int i, int& x, int xAlt, double yAlt, double a,
                                bool& abwaerts) {
    double y = Pixelzeile(i, x, a);
    const bool innenAlt = ImBild(yAlt);
    const bool innen = ImBild(y);
    if (innenAlt && innen) {
        if (!Polsuche(dc, i, xAlt, yAlt, x, y, a, abwaerts)) {
            dc.MoveTo(xAlt, Runde16(yAlt));
            dc.LineTo(x, Runde16(y));
        }
    } else if (innen) {
        // Entering: start the next line on the border point.
        x = Randpunkt(i, x, xAlt, a, y);
    } else if (innenAlt) {
        dc.MoveTo(xAlt, Runde16(yAlt));
        double yb = 0;
        const int xb = Randpunkt(i, xAlt, x, a, yb);
        dc.LineTo(xb, Runde16(yb));
        y = hoehe_ + 1;
    }
    abwaerts = y > yAlt;
    return y;
}

int Graphfenster::Randpunkt(int i, double xInnen, double xAussen, double a, double& y) const {
    bool gefunden = false;
    for (int n = 0; n < 30; ++n) {
        const double h = (xAussen - xInnen) / 2;
        const double ym = Pixelzeile(i, xInnen + h, a);
        if (ImBild(ym)) {
            xInnen += h;
            y = ym;
            gefunden = true;
        } else {
            xAussen -= h;
        }
    }
    if (!gefunden) y = Pixelzeile(i, xInnen, a);
    return Runde16(xInnen);
}

bool Graphfenster::Polsuche(Zeichenflaeche& dc, int i, double x1, double y1, double x2, double y2,
                            double a, bool abwaerts) {
    double xl = x1, yl = y1, xr = x2, yr = y2;
    double h = 0;
    int zustand = 0;
    // The interval is exhausted long before this bound; it only guards against
    // end rows that are not exactly the values at the ends.
    for (int schritte = 0; zustand == 0; ++schritte) {
        h = (xr - xl) / 2;
        const double ym = Pixelzeile(i, xl + h, a);
        if (!ImBild(ym)) {
            zustand = 2;
        } else if (schritte < 1100 &&
                   ((abwaerts && yl > yr && ym > yl) || (!abwaerts && yl < yr && ym < yl))) {
            xl += h;
            yl = ym;
        } else if (schritte < 1100 &&
                   ((abwaerts && yl > yr && ym < yr) || (!abwaerts && yl < yr && ym > yr))) {
            xr -= h;
            yr = ym;
        } else {
            zustand = 1;
        }
    }
    if (zustand != 2) return false;
    const double m = xl + h;
    double y = 0;
    dc.MoveTo(Runde16(x1), Runde16(y1));
    int c = Randpunkt(i, x1, m, a, y);
    dc.LineTo(c, Runde16(y));
    dc.MoveTo(Runde16(x2), Runde16(y2));
    c = Randpunkt(i, x2, m, a, y);
    dc.LineTo(c, Runde16(y));
    return true;
}

} // namespace kurvilo
