#include "plot/ausschnitt.h"

#include "term/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace kurvilo {
namespace {

// The coordinate dialog's limit.
constexpr double MaxSkalenstriche = 40;
// A wheel spun for a long time must not grow the history without end.
constexpr std::size_t MaxVerlauf = 1000;

// One axis: the ends a (column or row 0) and b (column or row n), scaled by f
// around position p.
struct Achse {
    double a, b, skal;
};

// The number of ticks of an axis, as the coordinate dialog allows it.
double Striche(double a, double b, double skal) {
    const double n = std::fabs(b - a) / skal;
    return std::isfinite(n) ? std::clamp(n, 1.0, MaxSkalenstriche) : 10;
}

Achse Skaliert(const Achse& alt, int n, double p, double f, double striche) {
    if (f == 1 || n <= 0) return alt;
    const double schrittAlt = (alt.b - alt.a) / n;
    const double mitte = alt.a + p * schrittAlt;
    // Zooming in rounds to the finer new step, zooming out to the old one.
    const double schritt = std::fabs(schrittAlt) / (f > 1 ? f : 1);
    Achse neu;
    neu.a = RundeAufSchritt(mitte - (mitte - alt.a) / f, schritt);
    neu.b = RundeAufSchritt(mitte + (alt.b - mitte) / f, schritt);
    neu.skal = RunderSkalenabstand(neu.b - neu.a, striche);
    return neu;
}

} // namespace

double RunderSkalenabstand(double weite, double striche) {
    weite = std::fabs(weite);
    if (!(weite > 0) || !std::isfinite(weite)) return 1;
    const double ziel = weite / std::clamp(striche, 1.0, MaxSkalenstriche);
    const int k = static_cast<int>(std::floor(std::log10(ziel)));
    // Between 10^k and 10^(k+2) lies one at least as large as ziel, which
    // gives at most 40 ticks. The distances come from their decimal text, so
    // that 0.005 is the double nearest to it and its labels have 3 decimals.
    double bester = 0;
    for (int e = k; e <= k + 1; ++e)
        for (const char* m : {"1e", "2e", "5e"}) {
            const double d = std::strtod((m + std::to_string(e)).c_str(), nullptr);
            if (weite / d > MaxSkalenstriche) continue;
            if (bester == 0 || std::fabs(std::log(d / ziel)) < std::fabs(std::log(bester / ziel)))
                bester = d;
        }
    return bester;
}

double Skalenabstand(double neu, double alt, double skal, double schritt) {
    const double weite = std::fabs(neu);
    double s = RundeAufSchritt(std::fabs(neu * skal / alt), schritt);
    if (s > 0 && weite / s <= MaxSkalenstriche) return s;
    // Rounding made the distance too small: the next value on the step's
    // decimals that gives at most 40 ticks.
    const double stellen =
        std::clamp(std::round(1 - std::log10(std::fabs(schritt))), -300.0, 300.0);
    const double einheit = std::pow(10.0, -stellen);
    s = RundeAufSchritt(weite / MaxSkalenstriche, schritt);
    for (int i = 0; i < 64 && !(s > 0 && weite / s <= MaxSkalenstriche); ++i)
        s = RundeAufSchritt(s + einheit, schritt);
    return s;
}

Koordinaten Gezoomt(const Koordinaten& k, int breite, int hoehe, double px, double py, double fx,
                    double fy, const Koordinaten* vorbild) {
    const Koordinaten& v = vorbild ? *vorbild : k;
    const Achse x = Skaliert({k.xlinks, k.xrechts, k.xskal}, breite, px, fx,
                             Striche(v.xlinks, v.xrechts, v.xskal));
    const Achse y = Skaliert({k.yoben, k.yunten, k.yskal}, hoehe, py, fy,
                             Striche(v.yoben, v.yunten, v.yskal));
    return {x.a, x.b, y.a, y.b, x.skal, y.skal};
}

Koordinaten Verschoben(const Koordinaten& k, int breite, int hoehe, int dx, int dy) {
    Koordinaten n = k;
    if (dx != 0 && breite > 0) {
        const double schritt = (k.xrechts - k.xlinks) / breite;
        n.xlinks = RundeAufSchritt(k.xlinks + dx * schritt, schritt);
        n.xrechts = RundeAufSchritt(k.xrechts + dx * schritt, schritt);
    }
    if (dy != 0 && hoehe > 0) {
        const double schritt = (k.yunten - k.yoben) / hoehe;
        n.yoben = RundeAufSchritt(k.yoben + dy * schritt, schritt);
        n.yunten = RundeAufSchritt(k.yunten + dy * schritt, schritt);
    }
    return n;
}

Zoomverlauf::Zoomverlauf(const Koordinaten& ursprung, Ausschnittspruefung pruefe)
    : ursprung_(ursprung), pruefe_(std::move(pruefe)), fenster_{ursprung} {}

bool Zoomverlauf::Neu(const Koordinaten& k) {
    if (k == Aktuell() || (pruefe_ && !pruefe_(k))) return false;
    fenster_.resize(stelle_ + 1);
    if (fenster_.size() >= MaxVerlauf) fenster_.erase(fenster_.begin());
    fenster_.push_back(k);
    stelle_ = fenster_.size() - 1;
    return true;
}

bool Zoomverlauf::Zurueck() {
    if (!KannZurueck()) return false;
    --stelle_;
    return true;
}

bool Zoomverlauf::Vor() {
    if (!KannVor()) return false;
    ++stelle_;
    return true;
}

} // namespace kurvilo
