// Tracing with the keyboard: with the values or the tangent tool chosen, a
// marker runs along one drawn curve, Left/Right by a pixel column (with Shift
// to the next tick), Up/Down to the next or previous drawn curve (f, f´, f´´
// and g of every member of the family, in the order they are drawn). The status
// line shows what a click at the marker shows. The marker and the tangent are
// drawn by inversion outside the paint, as the mouse tools draw.
#pragma once

#include "platform/dienste.h"
#include "plot/graphumgebung.h"
#include "plot/maus.h"
#include "plot/werkzeugsicht.h"
#include "term/knoten.h"

#include <string>

namespace kurvilo {

enum class Verfolgungstaste { Links, Rechts, Hoch, Runter };

class Tastenverfolgung {
public:
    // maus: the tool chosen, which decides what the marker shows.
    Tastenverfolgung(Werkzeugsicht& graph, const Mauswerkzeuge& maus, Graphumgebung& umgebung,
                     Statusausgabe& status);
    ~Tastenverfolgung();

    // A key; false when the chosen tool does not trace (the area tool).
    bool Taste(Verfolgungstaste t, bool umschalt);
    // The marker and tangent go; the next key starts again in the middle.
    void Ende();
    // The window's picture was drawn afresh without the figures, and is now
    // complete again: the figure is drawn once more where it was, and the
    // status line shows its text again instead of the tracing's "Fertig".
    void BildVerworfen() { gezeichnet_ = false; }
    void BildFertig();

    bool Aktiv() const { return aktiv_; }
    double X() const { return x_; }
    int Kurve() const { return kurve_; } // index into the drawn curves
    // The status text for the marker's place, as a click shows it.
    std::string Text() const;

private:
    struct Stelle {
        int glied, i; // member of the family, 0 f, 1 f´, 2 f´´, 3 g
    };
    int Kurvenzahl() const;
    Stelle StelleVon(int kurve) const;
    double AVon(const Stelle& s) const;
    double Wert(int i, double x, double a) const;
    // The slope of curve i, for its tangent.
    double Steigung(int i, double x, double a) const;
    void Ort();   // the figure for the marker's point in the window as it is
    void Figur(); // draws or removes, by inversion
    void Zeige();

    Werkzeugsicht& graph_;
    const Mauswerkzeuge& maus_;
    Graphumgebung& umgebung_;
    Statusausgabe& status_;
    bool aktiv_ = false, gezeichnet_ = false;
    double x_ = 0;
    int kurve_ = 0;
    // The figure as drawn, so that it can be removed exactly.
    int spalte_ = 0, zeile_ = 0;
    bool mitMarke_ = false, mitTangente_ = false;
    double m_ = 0, b_ = 0;
    Term f3_; // f´´´ for the tangent on f´´, derived when first needed
    bool f3Versucht_ = false;
    Term g1_; // g´ for the tangent on g
    bool g1Versucht_ = false;
};

} // namespace kurvilo
