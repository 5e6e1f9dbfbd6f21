#include "abschnitte.h"

#include "analyse/halbieren.h"
#include "term/auswerten.h"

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

    const auto vorzeichen = [&](double x) {
        const double w = Auswerten(g, x, a);
        return w == undefiniert ? 2 : w > 0 ? 1 : w < 0 ? -1 : 0;
    };
    const auto art = [](int vz) {
        return vz > 0 ? Verlaufsart::Steigend : vz < 0 ? Verlaufsart::Fallend : Verlaufsart::Konstant;
    };
    for (std::size_t n = 0; n + 1 < grenzen.size(); ++n) {
        const double l = grenzen[n], r = grenzen[n + 1];
        if (r - l <= nah) continue;
        const double mitte = l + (r - l) / 2;
        const bool ausgelassen = std::any_of(ohne.begin(), ohne.end(), [&](const Luecke& u) {
            return mitte > u.von && mitte < u.bis;
        });
        if (ausgelassen) continue;
        // Several points, so that a saddle (g = 0 at one point) does not decide,
        // and some close to the ends, where a change the search missed hides.
        std::vector<double> proben;
        constexpr int K = 5;
        for (int j = 0; j < K; ++j)
            proben.push_back(l + (r - l) * (j + 0.5) / K);
        for (int j = 1; j <= 3; ++j) {
            const double d = (r - l) * std::pow(8.0, -j - 1);
            if (d < unschaerfe) break;
            proben.push_back(l + d);
            proben.push_back(r - d);
        }
        int positiv = 0, negativ = 0, null = 0;
        for (double x : proben) {
            const int vz = vorzeichen(x);
            positiv += vz == 1;
            negativ += vz == -1;
            null += vz == 0;
        }
        if (positiv + negativ + null == 0) continue;
        if (positiv == 0 || negativ == 0) {
            ergebnis.push_back({art(positiv > 0 ? 1 : negativ > 0 ? -1 : 0), l, r});
            continue;
        }
        // A change of sign the search did not list: split where the samples change.
        constexpr int M = 64;
        for (int j = 0; j <= M; ++j)
            proben.push_back(l + (r - l) * (j + 0.5) / (M + 1));
        std::sort(proben.begin(), proben.end());
        double start = l;
        int bisher = 0;
        double xb = l;
        for (double x : proben) {
            const int vz = vorzeichen(x);
            if (vz != 1 && vz != -1) continue;
            if (bisher != 0 && vz != bisher) {
                const int alt = bisher;
                const double t =
                    Halbiere(xb, x, [&](double u) { return vorzeichen(u) == alt; });
                ergebnis.push_back({art(alt), start, t});
                start = t;
            }
            bisher = vz;
            xb = x;
        }
        ergebnis.push_back({art(bisher), start, r});
    }
    return ergebnis;
}

} // namespace kurvilo
