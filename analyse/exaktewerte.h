// The exact values of a curve discussion: what the exact engine finds for the
// search's and the analysis' points, each kept only where it matches the
// numeric result; everything else keeps its decimal, marked "≈". Window-free.
#pragma once

#include "analyse/kurvenanalyse.h"
#include "analyse/suche.h"
#include "exakt/lader.h"
#include "model/zustand.h"

#include <array>
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace kurvilo {

// One coordinate: a term of the program's syntax, or the decimal the report shows.
struct Exaktwert {
    std::string text; // code page 1252 like the report (terms are ASCII)
    bool exakt = false;
};

enum class Eintragsform {
    Punkt,      // Name(x|y)
    Pol,        // Pol(x|zusatz)
    Unstetig,   // n.def.(x;x) and n.def.(von;bis)
    Senkrechte, // x=x
    Gerade      // y=term
};

struct Exakteintrag {
    Eintragsform form = Eintragsform::Punkt;
    std::string name;            // N H T E W Sy Pol Lücke (code page 1252)
    std::vector<Exaktwert> werte; // x, y; for Unstetig von, bis
    std::string zusatz;          // VZW, ohne VZW, einseitig
};

// Zeros, extrema, inflection points, y-intercept, gaps and poles, asymptotes.
inline constexpr int Exaktzeilen = 6;
extern const std::array<const char*, Exaktzeilen> Exaktnamen; // UTF-8

struct ExakteWerte {
    std::array<std::vector<Exakteintrag>, Exaktzeilen> zeilen;
    std::array<bool, 3> abgeschnitten{}; // the search's lines that ended in "..."
    bool rueckwaerts = false;
    // With g: the intersections of f and g (S), and whether their line ended in "...".
    std::optional<std::vector<Exakteintrag>> schnitt;
    bool schnittAbgeschnitten = false;
    exakt::Ende ende = exakt::Ende::Fertig;
};

// A line of the section as it is shown: its name (UTF-8), its entries, and
// where it was cut, "..." before (vorn) or after them.
struct Exaktzeile {
    const char* name;
    const std::vector<Exakteintrag>* eintraege;
    bool abgeschnitten = false;
    bool vorn = false;
    // What the line says without entries, as the report's section does: " keine"
    // for gaps and poles or asymptotes the analysis found none of, " keiner:
    // f(0) n.def." for the y-axis where f(0) is undefined; an empty line would
    // read as not worked out. ASCII.
    const char* leer = nullptr;
};
// The lines in the report's order: zeros, extrema, inflection points, with g
// the intersections, y-intercept, gaps and poles, asymptotes.
std::vector<Exaktzeile> Exaktzeilenfolge(const ExakteWerte& w);

// The steps to the result for zeros, extrema, inflection points and with g
// the intersections, as text lines (UTF-8), empty when the engine is missing
// or found nothing exact.
using Rechenweg = std::vector<std::string>;

// Every entry with its decimal, as the report writes it (what is shown when
// the engine is missing or before it answers). schnitt: with g, the
// intersections the report's line shows, cut where it is.
ExakteWerte DezimaleWerte(const Diskussionsergebnis& e, const Kurvenanalyse& an,
                          const Koordinaten& k, const Punktliste* schnitt = nullptr);

// The exact pass for f at a: the engine runs under the budget on a worker
// thread (stop cancels it); whatever it has not confirmed by then keeps its
// decimal. rechenweg, when given, receives the steps. With schnitt (as for
// DezimaleWerte) the solutions of f(x) = g(x) are checked against it the same way.
ExakteWerte BerechneExakt(exakt::Rechner& r, const Funktionsdaten& daten, const Koordinaten& k,
                          double a, const Diskussionsergebnis& e, const Kurvenanalyse& an,
                          std::chrono::milliseconds budget, std::stop_token stop,
                          Rechenweg* rechenweg = nullptr, const Punktliste* schnitt = nullptr);

// An entry as text, UTF-8: N(-sqrt(3)|0), N(≈-2.255|0), Pol(1|VZW), y=x+1.
std::string Eintragstext(const Exakteintrag& e);
// The lines "Nullstellen: N(-sqrt(3)|0) N(0|0) ...", UTF-8, as
// Exaktzeilenfolge orders them (six, seven with g); a line without entries
// ends after its colon, or says Exaktzeile::leer.
std::vector<std::string> Exaktzeilentexte(const ExakteWerte& w);

} // namespace kurvilo
