// The mouse tools of the graph view: values, tangent and area on the left
// button, the zoom rectangle on the right. One state across press, move and
// release; what is drawn outside a paint is drawn by inversion, so drawing it
// again removes it.
#pragma once

#include "platform/dienste.h"
#include "plot/graphumgebung.h"
#include "plot/werkzeugsicht.h"

#include <optional>
#include <string>

namespace kurvilo {

// The tools carry the numbers of their buttons in the bar.
enum class Werkzeug { Werte = 107, Tangente = 108, Flaeche = 109 };

// The tool of a button number; nothing for a number that is no tool's.
std::optional<Werkzeug> WerkzeugMitNummer(int nummer);
constexpr int Knopfnummer(Werkzeug w) {
    return static_cast<int>(w);
}

enum class Mausmodus { Ruhe, Werkzeug, Zoom };

// The line y = m x + b across the graph's window in inverting mode, from edge
// to edge: drawing it again removes it.
void ZeichneTangente(Zeichenflaeche& dc, const Werkzeugsicht& graph, double m, double b);

// The tangent at x as the readout shows it: the value v (already rounded by
// the caller), the slope and the intercept rounded to one pixel of y.
struct Tangentenwerte {
    double v, m, b;
    bool Definiert() const;
};
Tangentenwerte TangenteBei(const Werkzeugsicht& graph, double x, double v, double steigung);

// "Tangente ( x = ... ) : y = m * x + b", with n.def. where it is undefined.
std::string Tangententext(double x, const Tangentenwerte& t);

class Mauswerkzeuge {
public:
    Mauswerkzeuge(Werkzeugsicht& graph, Graphumgebung& umgebung, Statusausgabe& status);

    void SetzeWerkzeug(Werkzeug w) { werkzeug_ = w; }
    Werkzeug AktivesWerkzeug() const { return werkzeug_; }
    Mausmodus Modus() const { return modus_; }

    void LinksGedrueckt(const Mausereignis& e);
    void LinksLosgelassen(const Mausereignis& e);
    void RechtsGedrueckt(const Mausereignis& e);
    void RechtsLosgelassen(const Mausereignis& e);
    void MausBewegt(const Mausereignis& e);

private:
    struct Weltpunkt {
        double x, y;
    };
    Weltpunkt Welt(const Mausereignis& e) const;
    void Fangen();
    // False when the pointer stayed in its column: nothing changes.
    bool Werkzeugbewegung(const Mausereignis& e, std::string& text);
    void Zoombewegung(const Mausereignis& e);
    void ZeichneTangente(double m, double b);
    // A line above the window: drawing it changes nothing.
    void TangenteUnsichtbar();

    Werkzeugsicht& graph_;
    Graphumgebung& umgebung_;
    Statusausgabe& status_;
    Werkzeug werkzeug_ = Werkzeug::Werte;
    Mausmodus modus_ = Mausmodus::Ruhe;
    int letztesX_ = -1;
    Punkt16 zoomstart_;
    Rechteck16 zoomrechteck_;
    double tangenteM_ = 0;
    double tangenteB_ = 0;
};

} // namespace kurvilo
