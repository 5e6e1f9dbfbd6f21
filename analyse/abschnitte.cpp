#include "abschnitte.h"

#include "analyse/halbieren.h"
#include "term/auswerten.h"
#include "term/rauschen.h"
#include "term/termprogramm.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

using analyse::Halbiere;

std::vector<Abschnitt> Vorzeichenabschnitte(const Knoten& g, double a, double xmin, double xmax,
                                            const std::vector<double>& trennstellen,
                                            const std::vector<Luecke>& ohne, double unschaerfe) {
    std::vector<Abschnitt> ergebnis;
    if (!(xmax > xmin)) return ergebnis;
    const double nah = 1E-9 * (xmax - xmin);
    std::vector<double> grenzen{xmin, xmax};
    for (double t : trennstellen)
        if (t > xmin + nah && t < xmax - nah) grenzen.push_back(t);
    for (const Luecke& l : ohne) {
        if (l.von > xmin + nah && l.von < xmax - nah) grenzen.push_back(l.von);
        if (l.bis > xmin + nah && l.bis < xmax - nah) grenzen.push_back(l.bis);
    }
    std::sort(grenzen.begin(), grenzen.end());

    // Up to a thousand samples a piece: the compiled form gives Auswerten's
    // values at a fraction of its cost.
    const Termprogramm programm(g);
    const bool mitX = EnthaeltX(&g);
    // Noise of the rounding counts as 0: x/abs(x) has f´ = 0 on both sides.
    const auto vorzeichenVon = [&](double x, double w) {
        if (w == undefiniert) return 2;
        // A 0 whose parts all vanished too is an underflow (3x^2 e^(x^3) far
        // left), not a stretch where g is 0.
        if (w == 0 && mitX && Rundungsgroesse(g, x, a) == 0) return 3;
        if (w == 0) return 0;
        return w > 0 ? 1 : -1;
    };
    const auto vorzeichen = [&](double x) { return vorzeichenVon(x, programm.Auswerten(x, a)); };
    // Noise only where the value is small beside the piece's others: the
    // rounding's size costs a walk over the whole term.
    const auto mitRauschen = [&](double x, double w, int vz, double groesste) {
        if (vz != 1 && vz != -1) return vz;
        if ((std::fabs(w) <= 1E-6 * groesste || groesste <= 1E-6) && IstRauschen(w, g, x, a))
            return 0;
        return vz;
    };
    const auto art = [](int vz) {
        return vz > 0 ? Verlaufsart::Steigend : vz < 0 ? Verlaufsart::Fallend : Verlaufsart::Konstant;
    };
    std::size_t stueckAnfang = 0; // pieces of the current break interval begin here
    const auto anfuegen = [&](int vz, double von, double bis) {
        if (!(bis > von)) return;
        if (ergebnis.size() > stueckAnfang && ergebnis.back().art == art(vz))
            ergebnis.back().bis = bis;
        else
            ergebnis.push_back({art(vz), von, bis});
    };
    for (std::size_t n = 0; n + 1 < grenzen.size(); ++n) {
        const double l = grenzen[n], r = grenzen[n + 1];
        if (r - l <= nah) continue;
        const double mitte = l + (r - l) / 2;
        const bool ausgelassen = std::any_of(ohne.begin(), ohne.end(), [&](const Luecke& u) {
            return mitte > u.von && mitte < u.bis;
        });
        if (ausgelassen) continue;
        // Every x resolution of the piece is checked, so that no stretch of
        // another sign is missed (abs(x^2-2x) is rechts on ]0; 2[). The breaks
        // may be off by unschaerfe, so no sample comes closer to them.
        const double rand = std::min(unschaerfe, (r - l) / 8);
        const int m = std::clamp(static_cast<int>(std::ceil((r - l) / unschaerfe)), 8, 4096);
        struct Probe {
            double x;
            int vz;
            double w = 0;
        };
        std::vector<Probe> proben, unterlauf;
        proben.reserve(std::size_t(m) + 1);
        double groesste = 0;
        for (int j = 0; j <= m; ++j) {
            const double x = l + rand + (r - l - 2 * rand) * j / m;
            const double w = programm.Auswerten(x, a);
            const int vz = vorzeichenVon(x, w);
            if (vz == 3) unterlauf.push_back({x, 0});
            if (vz != 2 && vz != 3) {
                proben.push_back({x, vz, w});
                groesste = std::max(groesste, std::fabs(w));
            }
        }
        for (Probe& pr : proben)
            pr.vz = mitRauschen(pr.x, pr.w, pr.vz, groesste);
        // Nothing but underflow: as flat as the doubles can tell.
        if (proben.empty()) proben = unterlauf;
        if (proben.empty()) continue;
        stueckAnfang = ergebnis.size();
        // Runs of one sign; a single 0 between two equal signs is a saddle,
        // a run of 0s a stretch where g vanishes.
        struct Lauf {
            std::size_t erste; // index of its first sample
            int vz, laenge;
        };
        std::vector<Lauf> laeufe;
        for (std::size_t j = 0; j < proben.size(); ++j) {
            if (!laeufe.empty() && laeufe.back().vz == proben[j].vz) {
                ++laeufe.back().laenge;
                continue;
            }
            laeufe.push_back({j, proben[j].vz, 1});
        }
        // A single 0 (a saddle, or an extremum on a sample) decides nothing.
        std::vector<Lauf> behalten;
        for (const Lauf& u : laeufe) {
            if (u.vz == 0 && u.laenge == 1 && laeufe.size() > 1) continue;
            if (!behalten.empty() && behalten.back().vz == u.vz) continue;
            behalten.push_back(u);
        }
        if (behalten.empty()) behalten.push_back(laeufe.front());
        double start = l;
        for (std::size_t k = 0; k + 1 < behalten.size(); ++k) {
            const int alt = behalten[k].vz;
            // The change lies between the run's last sample and the next run's first.
            std::size_t letzte = behalten[k + 1].erste;
            while (letzte > behalten[k].erste && proben[letzte].vz != alt)
                --letzte;
            const double t = Halbiere(proben[letzte].x, proben[behalten[k + 1].erste].x,
                                      [&](double u) { return vorzeichen(u) == alt; });
            anfuegen(alt, start, t);
            start = t;
        }
        anfuegen(behalten.back().vz, start, r);
    }
    return ergebnis;
}

} // namespace kurvilo
