/*
 * Runs a marker along the drawn curves by key and paints it by inversion, together with a tangent
 * while that tool is chosen. A key first takes the old figure off, then changes x_ or kurve_, and
 * Zeige works out the new figure in Ort, paints it with Figur and writes Text to the status line.
 * Figur is a toggle that relies on the fields Ort filled, so Ort may run only while no figure is
 * on the screen. After a repaint, BildVerworfen has to clear gezeichnet_ before BildFertig, which
 * otherwise does nothing.
 */
#include "plot/tastatur.h"

#include "model/schar.h"
#include "plot/runden.h"
#include "plot/vorausrechnung.h"
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

using runden::Runde16;

namespace {

const char* const Namen[Kurvenplaetze] = {"f(x)", "f\xB4(x)", "f\xB4\xB4(x)", "g(x)"};

} // namespace

Tastenverfolgung::Tastenverfolgung(Werkzeugsicht& graph, const Mauswerkzeuge& maus,
                                   Graphumgebung& umgebung, Statusausgabe& status)
    : graph_(graph), maus_(maus), umgebung_(umgebung), status_(status) {}

Tastenverfolgung::~Tastenverfolgung() = default;

int Tastenverfolgung::Kurvenzahl() const {
    return static_cast<int>(graph_.GezeichneteKurven().size());
}

Tastenverfolgung::Stelle Tastenverfolgung::StelleVon(int kurve) const {
    const std::vector<Kurvenplatz> kurven = graph_.GezeichneteKurven();
    // kurve_ is kept between keys while the list is fetched anew, so an index past its end falls
    // back to curve 0 of member 0.
    if (kurve < 0 || kurve >= int(kurven.size())) return {0, 0};
    return {kurven[std::size_t(kurve)].glied, kurven[std::size_t(kurve)].i};
}

double Tastenverfolgung::AVon(const Stelle& s) const {
    // A term without a is drawn once, with the tools' a as a click uses it.
    if (graph_.Gliederzahl() <= 1 || !graph_.MitA(s.i)) return graph_.A();
    return Scharwert(graph_.Funktion(), s.glied);
}

double Tastenverfolgung::Wert(int i, double x, double a) const {
    return graph_.Wert(i, x, a);
}

double Tastenverfolgung::Steigung(int i, double x, double a) const {
    // The graph's next curve is the derivative of f and f´. For f´´ and g the term derived in Ort
    // is used, and the slope is undefined while there is none.
    if (i < 2) return graph_.Wert(i + 1, x, a);
    const Term& t = i == KurveG ? g1_ : f3_;
    return t ? Auswerten(*t, x, a) : undefiniert;
}

bool Tastenverfolgung::Taste(Verfolgungstaste t, bool umschalt) {
    const Werkzeug w = maus_.AktivesWerkzeug();
    if (w == Werkzeug::Flaeche || maus_.Modus() != Mausmodus::Ruhe) return false;
    const int n = Kurvenzahl();
    const double xp = graph_.XProPixel();
    // Guards the modulo by n and the divisions by xp below.
    if (n == 0 || graph_.Breite() <= 0 || xp == 0) return false;
    const Koordinaten& k = graph_.Koord();
    if (gezeichnet_) Figur();
    if (!aktiv_) {
        aktiv_ = true;
        // The first key only places the marker in the middle column, whichever key it was.
        x_ = RundeAufSchritt(k.xlinks + graph_.Breite() / 2 * xp, xp);
        // The chosen member's first drawn curve.
        const std::vector<Kurvenplatz> kurven = graph_.GezeichneteKurven();
        kurve_ = 0;
        // With members 0, 0, 1, 1 and current member 1 this stops at index 2; if no curve reaches
        // the member, it stops at the last one.
        while (kurve_ + 1 < n && kurven[std::size_t(kurve_)].glied < graph_.AktuellesGlied())
            ++kurve_;
    } else {
        switch (t) {
        case Verfolgungstaste::Hoch: kurve_ = (kurve_ + 1) % n; break;
        // Adding n keeps the dividend from going negative: from curve 0 of 3, (0 + 3 - 1) % 3
        // gives 2.
        case Verfolgungstaste::Runter: kurve_ = (kurve_ + n - 1) % n; break;
        case Verfolgungstaste::Links:
        case Verfolgungstaste::Rechts: {
            const int richtung = t == Verfolgungstaste::Rechts ? 1 : -1;
            const double spalte = std::round((x_ - k.xlinks) / xp);
            if (umschalt) {
                // The next tick on the screen's side; ticks lie on multiples of xskal.
                const double schritt = richtung * (xp > 0 ? 1 : -1);
                const double t0 = x_ / k.xskal;
                // The 1E-9 counts a position a rounding error short of a tick as being on it, so
                // the key moves on. With xskal 0.5, going right from 1.2 gives t0 = 2.4, tick 3
                // and x = 1.5; from 1.5 it gives 2.
                const double naechste =
                    schritt > 0 ? std::floor(t0 + 1E-9) + 1 : std::ceil(t0 - 1E-9) - 1;
                const double ziel = naechste * k.xskal;
                const double c = (ziel - k.xlinks) / xp;
                // A tick more than half a column outside the picture leaves the marker where it
                // is.
                if (c >= -0.5 && c <= graph_.Breite() + 0.5) x_ = RundeAufSchritt(ziel, xp);
            } else {
                const double c = std::clamp(spalte + richtung, 0.0, double(graph_.Breite()));
                x_ = RundeAufSchritt(k.xlinks + c * xp, xp);
            }
            break;
        }
        }
    }
    Zeige();
    return true;
}

std::string Tastenverfolgung::Text() const {
    const Stelle s = StelleVon(kurve_);
    const double a = AVon(s);
    const double v = RundeAufSchritt(Wert(s.i, x_, a), graph_.XProPixel());
    std::string text;
    if (maus_.AktivesWerkzeug() == Werkzeug::Tangente) {
        text = Tangententext(x_, TangenteBei(graph_, x_, v, Steigung(s.i, x_, a)));
    } else {
        text = "x = " + ZahlText(x_) + " ; " + Namen[s.i] + " = " +
               (v == undefiniert ? "n.def." : ZahlText(v));
    }
    if (graph_.Gliederzahl() > 1 && graph_.MitA(s.i)) text += " (a = " + ZahlText(a) + ")";
    if (text.size() > 80) text.resize(80);
    return text;
}

void Tastenverfolgung::Zeige() {
    Ort();
    Figur();
    status_.ZeigeStatus(Text());
}

void Tastenverfolgung::Ort() {
    const Stelle s = StelleVon(kurve_);
    if (s.i == 2 && maus_.AktivesWerkzeug() == Werkzeug::Tangente && !f3Versucht_) {
        // Set before deriving, so that a missing f´´ is not tried again at each key. Nothing
        // resets the flag or the term, so an instance serves one function.
        f3Versucht_ = true;
        if (const Knoten* f2 = graph_.Funktion().f2.get()) f3_ = Ableiten(*f2);
    }
    if (s.i == KurveG && maus_.AktivesWerkzeug() == Werkzeug::Tangente && !g1Versucht_) {
        g1Versucht_ = true;
        if (const Zusatzfunktion* g = FunktionG(graph_.Funktion()); g && g->baum)
            g1_ = Ableiten(*g->baum);
    }
    const double a = AVon(s);
    const Koordinaten& k = graph_.Koord();
    const double xp = graph_.XProPixel(), py = graph_.PixelProY();
    const double v = RundeAufSchritt(Wert(s.i, x_, a), xp);
    const double zeile = (k.yoben - v) * py;
    spalte_ = Runde16((x_ - k.xlinks) / xp);
    zeile_ = Runde16(zeile);
    // The range is tested on the unrounded row. The tangent below does not depend on it and can
    // show while the marker's point lies above or below the picture.
    mitMarke_ = v != undefiniert && zeile >= 0 && zeile <= graph_.Hoehe();
    mitTangente_ = false;
    if (maus_.AktivesWerkzeug() == Werkzeug::Tangente) {
        const Tangentenwerte t = TangenteBei(graph_, x_, v, Steigung(s.i, x_, a));
        if (t.Definiert()) {
            mitTangente_ = true;
            m_ = t.m;
            b_ = t.b;
        }
    }
}

void Tastenverfolgung::Figur() {
    // Flips even when there is nothing to paint, so that drawing and removing stay paired.
    gezeichnet_ = !gezeichnet_;
    if (!mitMarke_ && !mitTangente_) return;
    auto dc = umgebung_.Fensterflaeche();
    // Painting the same shape twice in this mode restores the pixels, which is why removal needs
    // the unchanged fields.
    dc->SetROP2(Rasterop::NichtXor);
    if (mitMarke_) {
        // A small square around the point, each pixel of its frame once.
        dc->SelectBrush(LeererPinsel);
        dc->Rectangle(spalte_ - 3, zeile_ - 3, spalte_ + 4, zeile_ + 4);
    }
    if (mitTangente_) ZeichneTangente(*dc, graph_, m_, b_);
}

void Tastenverfolgung::Ende() {
    // Must come before the flag is cleared, or the figure would stay on the screen.
    if (gezeichnet_) Figur();
    gezeichnet_ = false;
    aktiv_ = false;
}

void Tastenverfolgung::BildFertig() {
    if (!aktiv_ || gezeichnet_) return;
    // The window may have changed: the same point, placed anew. The status
    // line said "Fertig" after the curves; it shows the marker's value again.
    Zeige();
}

} // namespace kurvilo
