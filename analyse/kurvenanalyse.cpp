#include "kurvenanalyse.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {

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
    an.unendlich = BeideEnden(f, k, a);
    an.asymptoten = AsymptotenAus(an.luecken, an.unendlich);

    const std::array<const Knoten*, 2> ableitungen{daten.f1.get(), daten.f2.get()};
    const std::array<std::optional<std::vector<Abschnitt>>*, 2> ziele{&an.monotonie, &an.kruemmung};
    for (int i = 0; i < 2; ++i) {
        if (!ableitungen[i]) continue;
        std::vector<double> stellen;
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
