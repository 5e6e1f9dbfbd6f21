// The Ortskurven of a family as the graph draws them: computed once for the
// family off the paint path (the engine may take its whole budget), kept, and
// drawn from what was kept. Window-free.
#pragma once

#include "analyse/schar.h"
#include "model/zustand.h"
#include "plot/kurvenstil.h"
#include "term/werte.h"

#include <array>
#include <stop_token>
#include <utility>
#include <vector>

namespace kurvilo {

// One piece of an Ortskurve: y as a term in x on the part of the x axis its
// range names, a vertical line x = c, the points as terms in a where a was not
// eliminated, or (without closed form) a line through the members' points in
// the order of a.
struct Ortskurvenlinie {
    int art = 0;                      // which locus: an index of Ortskurvennamen
    GeteilterTerm y;                  // y = y(x), evaluated by the program's evaluator
    double senkrecht = undefiniert;   // x = c
    // Where on the x axis it lies: x compared with grenze ("<", "<=", ">",
    // ">=", "<>"), or everywhere for an empty vergleich.
    std::string vergleich;
    double grenze = 0;
    bool Liegt(double x) const;
    std::vector<std::pair<double, double>> punkte;    // the fallback
    // (x(a)|y(a)) for every a where bedingung holds.
    GeteilterTerm xa, ya;
    std::string bedingung;
};

struct Ortskurvenbild {
    std::vector<Ortskurvenlinie> linien;
    exakt::Ende ende = exakt::Ende::Fertig;
    // The kinds drawn through the members' points, and the window the numeric
    // search found those points in: they hold for that window only.
    std::array<bool, Ortskurvenarten> durchPunkte{};
    Koordinaten fenster;
    // Whether lines through points belong to another window than k.
    bool Veraltet(const Koordinaten& k) const;
    // Whether the lines of kind art are drawn in window k: those through
    // points of another window wait for the points of this one.
    bool Gezeigt(int art, const Koordinaten& k) const { return !(durchPunkte[art] && Veraltet(k)); }
};

// The dashes and gaps of each kind's lines, in pixels, so that the legend
// tells them apart: the maxima's as the asymptotes', the minima's dotted, the
// inflection points' long.
inline constexpr std::array<std::pair<double, double>, Ortskurvenarten> Ortskurvenstriche = {
    {{Strich, Strichluecke}, {2, 3}, {12, 4}}};

// The lines of a family computed in window k: every kind's closed Ortskurven;
// for a kind whose points have a closed form but not its Ortskurve, the points
// as terms in a (also for a vertical Ortskurve, which a point may cover only
// in part); otherwise its members' points joined from member to member, each
// point to the nearest of the member before.
Ortskurvenbild Ortskurvenlinien(const Scharergebnis& s, const Koordinaten& k);

// The same Ortskurven for window k: the closed lines kept, the kinds through
// points found again by the numeric search in k (no engine involved). A stop
// leaves those kinds without lines in k, and the result Abgebrochen.
Ortskurvenbild OrtskurvenImFenster(const Ortskurvenbild& alt, const Funktionsdaten& daten,
                                   const Koordinaten& k, int p, std::stop_token stop = {});

// The family of daten.f (f´ and f´´ needed) with the engine under its budget,
// or the members' points only where the engine is missing; stop cancels it.
Ortskurvenbild BerechneOrtskurven(const Funktionsdaten& daten, const Koordinaten& k, int p,
                                  std::stop_token stop);

} // namespace kurvilo
