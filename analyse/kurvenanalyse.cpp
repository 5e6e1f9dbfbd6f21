/*
 * Assembles, for one value of a, the description of the curve that goes with the finished point
 * search. The gaps come first, because they can revoke the symmetry, give asymptotes together with
 * the limits at both ends, and split the monotony and curvature pieces. Those pieces are sign
 * sections of f´ and f´´, also cut at the jumps Sprungstellen collects and at the search's own
 * extrema and inflection points.
 */
#include "kurvenanalyse.h"

#include "analyse/halbieren.h"
#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {
namespace {

// Where f jumps although it is defined on both sides: sign(u) at the zeros of
// u ((x^2-1)*sign(x) at 0). A monotony or curvature piece ends there.
void Sprungstellen(const Knoten* t, const Knoten& f, double a, double von, double bis, double dx,
                   std::vector<double>& stellen) {
    // A subterm without x keeps its value along the curve, so no function inside it can jump as x
    // moves.
    if (!t || !EnthaeltX(t)) return;
    Sprungstellen(t->Links.get(), f, a, von, bis, dx, stellen);
    Sprungstellen(t->Rechts.get(), f, a, von, bis, dx, stellen);
    if (t->Art != Knotenart::Funktion || !Eintrag(t->Code).Sprung) return;
    const Knoten& u = *t->Links;
    const int n = std::clamp(static_cast<int>(std::ceil((bis - von) / dx)), 64, 4096);
    const double nah = 1E-9 * (bis - von);
    // A sign change of u is not yet a jump of f: in x*sign(x) the factor x closes the step at 0,
    // while (x^2-1)*sign(x) goes from 1 to -1. So f itself is compared just left and right of the
    // point.
    const auto springt = [&](double x) {
        const double l = Auswerten(f, x - nah, a), r = Auswerten(f, x + nah, a);
        return l != undefiniert && r != undefiniert &&
               std::fabs(l - r) > 1E-6 * (1 + std::fabs(l) + std::fabs(r));
    };
    double xl = von, wl = Auswerten(u, von, a);
    for (int j = 1; j <= n; ++j) {
        const double xr = von + (bis - von) * j / n, wr = Auswerten(u, xr, a);
        // A zero at the left grid point was already handled as the right end of the step before.
        // The else branch takes a zero at xr reached from below, which this sign test does not see
        // because neither value is above 0.
        if (wl != undefiniert && wr != undefiniert && wl != 0 && (wl > 0) != (wr > 0)) {
            const bool links = wl > 0;
            const double x0 = analyse::Halbiere(xl, xr, [&](double x) {
                const double w = Auswerten(u, x, a);
                return w != undefiniert && w != 0 && (w > 0) == links;
            });
            if (x0 > von + nah && x0 < bis - nah && springt(x0)) stellen.push_back(x0);
        } else if (wr == 0 && xr < bis - nah && springt(xr)) {
            stellen.push_back(xr);
        }
        xl = xr;
        wl = wr;
    }
}

} // namespace

std::optional<Kurvenanalyse> AnalysiereKurve(const Funktionsdaten& daten, const Koordinaten& k,
                                             int p, double a, const Diskussionsergebnis& e) {
    if (!daten.f) return std::nullopt;
    const Knoten& f = *daten.f;
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    const double dx = (k.xrechts - k.xlinks) / 1024, dy = (k.yoben - k.yunten) / 1024;
    if (!(dx != 0 && dy != 0 && std::isfinite(dx) && std::isfinite(dy))) return std::nullopt;

    Kurvenanalyse an;
    an.symmetrie = BestimmeSymmetrie(f, k, a);
    an.y0 = RundeAufSchritt(Auswerten(f, 0, a), dy);
    an.luecken = FindeLuecken(f, k, p, a);
    // Values and trees may step over a single point where f is undefined on one
    // side only (x^2*(x-1)/(x-1) at 1, while f(-1) = 1): its mirror image must
    // be such a point too, where the window shows it.
    if (an.symmetrie != Symmetrie::Keine) {
        const double nah = 1E-7 * (bis - von);
        for (const Sonderstelle& st : an.luecken.stellen) {
            // A mirror image outside the window cannot be checked, so it does not count against
            // the symmetry.
            if (-st.x < von - nah || -st.x > bis + nah) continue;
            const bool gespiegelt =
                std::any_of(an.luecken.stellen.begin(), an.luecken.stellen.end(),
                            [&](const Sonderstelle& t) { return std::fabs(t.x + st.x) <= nah; });
            if (!gespiegelt) an.symmetrie = Symmetrie::Keine;
        }
    }
    an.unendlich = BeideEnden(f, k, a);
    an.asymptoten = AsymptotenAus(an.luecken, an.unendlich);

    std::vector<double> spruenge;
    Sprungstellen(&f, f, a, von, bis, std::fabs(dx), spruenge);
    // Index i ties three things together: f´ with the extrema in listen[1] and monotonie, f´´ with
    // the inflection points in listen[2] and kruemmung.
    const std::array<const Knoten*, 2> ableitungen{daten.f1.get(), daten.f2.get()};
    const std::array<std::optional<std::vector<Abschnitt>>*, 2> ziele{&an.monotonie, &an.kruemmung};
    for (int i = 0; i < 2; ++i) {
        if (!ableitungen[i]) continue;
        std::vector<double> stellen = spruenge;
        for (const Sonderstelle& s : an.luecken.stellen)
            stellen.push_back(s.x);
        for (const Kurvenpunkt& pt : e.listen[1 + i].punkte)
            stellen.push_back(pt.x);
        *ziele[i] = Vorzeichenabschnitte(*ableitungen[i], a, von, bis, stellen,
                                         an.luecken.intervalle, std::fabs(dx));
    }
    return an;
}

} // namespace kurvilo
