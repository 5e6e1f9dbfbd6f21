// Tracing f, f´, f´´ and g column by column, for every member of a family.
#include "model/schar.h"
#include "plot/graphfenster.h"
#include "plot/kurvenspur.h"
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

using runden::Trunc16;

// Returned by value, so whoever traces with it, a worker included, reads this copy and not the
// window's members.
Zeilenraster Graphfenster::Zeilen() const {
    return {koord_.yoben, koord_.xlinks, xProPixel_, pixelProY_};
}

std::vector<int> Graphfenster::Abtaststellen(int links, int rechts) const {
    // The columns a curve is sampled at: a step of the precision from one step
    // left of the range until past its right end or at the window's edge.
    std::vector<int> stellen;
    // With links 0, rechts 10, a precision of 3 and a window 100 wide the columns are -3, 0, 3, 6,
    // 9, 12: the first past the range is kept so that the last piece covers its end.
    const int s = Trunc16(opt_.Zeichengenauigkeit);
    // A step of zero would never reach the end of the loop below. The empty list makes
    // Kurvenspur::Zeichne draw nothing.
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

// The quotient counts steps from avon: avon 1, astep 0.5 and a_ 2.1 give 2.2, so member 2. A zero
// astep makes it infinite or NaN, which becomes member 0. The clamp needs Gliederzahl() to be at
// least 1.
int Graphfenster::AktuellesGlied() const {
    // The a box shows rounded values: the member nearest to the chosen one.
    const double k = std::round((a_ - funktion_.avon) / funktion_.astep);
    return std::isfinite(k) ? static_cast<int>(std::clamp(k, 0.0, Gliederzahl() - 1.0)) : 0;
}

// The derivatives have no say of their own: f´ and f´´ count as depending on a when the term of f
// does, only g is asked for itself.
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

// The order here is the drawing order, later curves lying on top. A curve without a is the same
// for every member, so it is listed once, with the last one: three members of an f with a and a g
// without it give f0, f1, f2, g2.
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
        // A curve without a carries the last member's number, which would get a pale pen; taking
        // the chosen member gives it the full colour.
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
    } else {
        // The end of the family farther from the chosen member. The second row takes the pen
        // halfway there as a typical pale shade: of 9 members with 2 chosen, fern is 8 and the pen
        // is that of member 5.
        const int fern = aktuell >= glieder / 2 ? 0 : glieder - 1;
        for (int i = 0; i < int(Kurvenplaetze); ++i) {
            if (!Gewaehlt(i)) continue;
            if (!MitA(i)) {
                e.push_back(eintrag(i, aktuell, namen[i]));
                continue;
            }
            e.push_back(eintrag(i, aktuell, namen[i] + a(aktuell)));
            e.push_back(
                eintrag(i, (aktuell + fern) / 2,
                        namen[i] + a(0) + " \x85 " + ZahlText(Scharwert(funktion_, glieder - 1))));
        }
    }
    for (Legendeneintrag& o : OrtskurvenLegende()) e.push_back(std::move(o));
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
    // Asked anew because glieder is 1 with colours off, while the status text must still name the
    // a of each member.
    const bool familie = Gliederzahl() > 1;
    const std::vector<Kurvenplatz> kurven = GezeichneteKurven();
    bool abgebrochen = false;
    const std::vector<int> stellen = Abtaststellen(links, rechts);
    // The curves traced on worker threads, drawn here in their order. Workers
    // pay only for curves of many samples: for short ones handing each curve
    // over costs more than its samples (a family of thousands of flat
    // members).
    std::unique_ptr<Vorausrechnung> vorrat;
    // One hardware thread stays free for the drawing here. An unknown count is reported as 0,
    // which gives -1 and so no workers.
    const int helfer = std::min(int(std::thread::hardware_concurrency()) - 1, 8);
    if (kurven.size() >= 2 && helfer >= 1 && stellen.size() >= 512) {
        std::vector<Vorausrechnung::Aufgabe> aufgaben;
        // Tasks go in the order of kurven, so that the index n in the drawing loop also names the
        // task to wait for.
        for (const Kurvenplatz& c : kurven)
            aufgaben.push_back({c.i, Scharwert(funktion_, c.glied)});
        // Plain pointers: programme_ remains the owner and must not replace a program while vorrat
        // exists.
        std::array<const Termprogramm*, Kurvenplaetze> programme{};
        for (std::size_t i = 0; i < Kurvenplaetze; ++i)
            programme[i] = programme_[i].get();
        try {
            vorrat = std::make_unique<Vorausrechnung>(std::move(aufgaben), programme, Zeilen(),
                                                      hoehe_, stellen, helfer);
        } catch (const std::exception&) {
            vorrat.reset(); // no threads: everything is traced here
        }
    }
    for (std::size_t n = 0; n < kurven.size() && !abgebrochen; ++n) {
        const int i = kurven[n].i;
        const double a = Scharwert(funktion_, kurven[n].glied);
        const Spuraufnahme* spur = vorrat ? vorrat->Warte(int(n)) : nullptr;
        std::string text = i == 0        ? std::string("Zeichne Funktionsgraph")
                           : i == KurveG ? std::string("Zeichne Funktion g")
                                         : "Zeichne " + ZahlText(i) + ". Ableitung";
        if (familie && MitA(i)) text += " a = " + ZahlText(a);
        if (text.size() > 30) text.resize(30);
        status_.ZeigeStatus(text);
        // Made anew for each curve so that its pattern starts with a full dash. Dashes and gaps
        // grow with the pen, otherwise a wide pen would close the gaps.
        Strichelflaeche gestrichelt(dc, Strich * stiftbreite_, Strichluecke * stiftbreite_);
        Zeichenflaeche& flaeche = Strichelt(i) ? gestrichelt : dc;
        // Either way gives true when the user broke off, and either way the evaluations are added
        // to auswertungen_ here, by the drawing thread.
        const auto zeichne = [&] {
            if (!spur) return ZeichneKurve(flaeche, i, stellen, a);
            auswertungen_ += spur->Auswertungen();
            return spur->Zeichne(flaeche, abbruch_);
        };
        if (farbig || stiftbreite_ > 1) {
            const int glied = MitA(i) ? kurven[n].glied : aktuell;
            Stift stift = farbig ? Kurvenstift(i, glied, glieder, aktuell) : StandardStift;
            // Scales the width from Kurvenstift, so the chosen member stays twice as wide as the
            // others: at stiftbreite_ 3 it is 6 against 3.
            stift.breite *= stiftbreite_;
            const Stift alt = dc.SelectPen(stift);
            abgebrochen = zeichne();
            // Reached after a break as well, since that is only a return value; the caller gets
            // its pen back in both cases.
            dc.SelectPen(alt);
        } else {
            abgebrochen = zeichne();
        }
    }
    if (abgebrochen)
        status_.ZeigeFehler("Abgebrochen!");
    else
        status_.ZeigeStatus("Fertig");
}

bool Graphfenster::ZeichneKurve(Zeichenflaeche& dc, int i, const std::vector<int>& stellen, double a) {
    Kurvenspur spur(programme_[std::size_t(i)].get(), Zeilen(), hoehe_, a);
    const bool abgebrochen = spur.Zeichne(dc, stellen, abbruch_);
    auswertungen_ += spur.Auswertungen();
    return abgebrochen;
}

} // namespace kurvilo
