// The bisection the analysis's scans share. Internal to the analysis layer.
#pragma once

namespace kurvilo::analyse {

// Where w changes from one side's kind to the other's between l and r.
template <class Eigenschaft> double Halbiere(double l, double r, Eigenschaft linksArtig) {
    for (int i = 0; i < 80 && l != r; ++i) {
        const double m = l + (r - l) / 2;
        if (m == l || m == r) break;
        if (linksArtig(m))
            l = m;
        else
            r = m;
    }
    return l + (r - l) / 2;
}

} // namespace kurvilo::analyse
