#include "plot/flaeche.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

namespace {

constexpr int Zeilen = 10;

// Ten trapezoid rows of f (of |f| with betrag) and Richardson's extrapolation
// in place: T[1] is the estimate of all rows, T[2] that of rows 2 to 10. False
// where f is undefined at a sample or a row reaches undefiniert.
bool Rombergzeilen(const Kurvenwert& f, double A, double B, bool betrag, double (&T)[Zeilen + 1]) {
    const auto wert = [&](double x) {
        const double v = f(x);
        return betrag || v == undefiniert ? std::fabs(v) : v;
    };
    const double h = std::fabs(B - A);
    for (int k = 1; k <= Zeilen; ++k) {
        const long n = 1L << (k - 1);
        const double vA = wert(A);
        if (vA == undefiniert) return false;
        T[k] = vA;
        const double vB = wert(B);
        if (vB == undefiniert) return false;
        T[k] = (T[k] + vB) * h / static_cast<double>(1L << k);
        for (long i = 1; i <= n - 1; ++i) {
            const double x = (B - A) * i / n + A;
            const double v = wert(x);
            if (v == undefiniert || std::fabs(T[k]) >= undefiniert) return false;
            T[k] = v * h / n + T[k];
        }
    }
    for (int j = 2; j <= Zeilen; ++j) {
        const double p = std::pow(4.0, j - 1);
        const double c = p - 1;
        for (int m = 1; m <= Zeilen + 1 - j; ++m)
            T[m] = T[m + 1] * (p / c) - T[m] / c;
    }
    return true;
}

} // namespace

double Romberg(const Kurvenwert& f, double A, double B) {
    double T[Zeilen + 1];
    if (!Rombergzeilen(f, A, B, true, T)) return undefiniert;
    if (T[1] + T[2] == 0) return undefiniert;
    if (std::fabs((T[1] - T[2]) / (T[1] + T[2])) > 0.001) return undefiniert;
    return T[1];
}

double SigniertesIntegral(const Kurvenwert& f, double A, double B, double flaeche) {
    if (flaeche == undefiniert || !(flaeche > 0)) return undefiniert;
    double T[Zeilen + 1];
    if (!Rombergzeilen(f, A, B, false, T)) return undefiniert;
    // Measured against the area: an integral near 0 (as of x over [-1;1]) is
    // as certain as the area it comes from.
    if (std::fabs(T[1] - T[2]) > 0.001 * flaeche) return undefiniert;
    return T[1];
}

namespace {

// Newton gave up (a flat f´, a step out of the bracket, too many steps), yet
// [P, Q] still holds the change of sign: halving finds the zero all the same.
// Both ends must come below the accuracy, so that a pole, which grows, and a
// jump, which keeps one end away, give no zero; a bracket too narrow to split
// is where that shows.
double Halbierte(const Kurvenwert& f, double P, double yP, double Q, double yQ, double genau) {
    for (;;) {
        const double m = P + (Q - P) / 2;
        if (m == P || m == Q) return undefiniert;
        const double v = f(m);
        if (v == 0) return m;
        // The midpoint replaces the end on its own side of zero, so the change of sign stays
        // between P and Q.
        if ((yP > 0) == (v > 0)) {
            P = m;
            yP = v;
        } else {
            Q = m;
            yQ = v;
        }
        if (std::fabs(Q - P) < genau && std::fabs(yP) < genau && std::fabs(yQ) < genau)
            return std::fabs(yP) <= std::fabs(yQ) ? P : Q;
    }
}

} // namespace

double Nullstelle(const Kurvenwert& f, const Kurvenwert& f1, const Flaechenraster& r, double X,
                  bool nachRechts) {
    // With the default raster a step is 6 * 0.05 = 0.3 in world units.
    double d = r.Zeichengenauigkeit * r.xProPixel;
    if (!nachRechts) d = -d;
    const double rechterRand = Max(r.xlinks, r.xrechts);
    const double linkerRand = Min(r.xlinks, r.xrechts);

    // Undefined values are 1E25 and so count as positive.
    double y = f(X);
    double yAlt = y;
    do {
        X += d;
        // Checked before f is called, so the search does not sample beyond the window.
        if (X > rechterRand) return rechterRand;
        if (X < linkerRand) return linkerRand;
        yAlt = y;
        y = f(X);
    } while ((yAlt > 0) == (y > 0));

    double P = X - d, yP = yAlt;
    double Q = X, yQ = y;
    // Newton starts where the chord between the bracket's ends crosses zero: P = 1, d = 0.3, yP =
    // -1 and y = 2 give X = 1.1.
    X = P - yP * d / (y - yP);

    const double genau = std::fabs(r.xProPixel * 0.00001);
    bool fehler = false;
    double v = 0;
    int n = 0;
    do {
        const double s = f1(X);
        fehler = std::fabs(s) < 0.001 / std::fabs(r.PixelProY) || n > 10;
        v = f(X);
        double Xn = X;
        if (!fehler) {
            Xn = X - v / s;
            // The step is tested against the bracket as it was before X narrows it below. The
            // narrowing happens even in a failing pass, so Halbierte gets the smallest bracket
            // known.
            fehler = Xn < Min(P, Q) || Xn > Max(P, Q);
        }
        if ((yP > 0) == (v > 0)) {
            P = X;
            yP = v;
        } else {
            Q = X;
            yQ = v;
        }
        X = Xn;
        ++n;
    } while (!(std::fabs(v) < genau || fehler || v == 0));
    // X is already one Newton step beyond the point whose value passed the test.
    if (!fehler) return X;
    return Halbierte(f, P, yP, Q, yQ, genau);
}

Flaechenergebnis NullstellenFlaeche(const Kurvenwert& f, const Kurvenwert& f1,
                                    const Flaechenraster& r, double X) {
    Flaechenergebnis e;
    e.untere = Nullstelle(f, f1, r, X, false);
    e.obere = Nullstelle(f, f1, r, X, true);
    // A window edge returned for want of a zero counts as an ordinary bound here.
    e.Inhalt = e.untere != undefiniert && e.obere != undefiniert ? Romberg(f, e.untere, e.obere)
                                                                 : undefiniert;
    return e;
}

Flaechenergebnis BerechneFlaeche(const Kurvenwert& f, const Kurvenwert& f1, const Flaechenraster& r,
                                 double A, double B) {
    Flaechenergebnis e =
        A != B ? Flaechenergebnis{A, B, Romberg(f, A, B)} : NullstellenFlaeche(f, f1, r, A);
    e.Integral = SigniertesIntegral(f, e.untere, e.obere, e.Inhalt);
    return e;
}

std::string Flaechentext(const Flaechenergebnis& e, double xProPixel, bool mitIntegral) {
    std::string text;
    if (e.Inhalt == undefiniert) {
        text = "Fl\xE4"
               "che konnte nicht berechnet werden.";
    } else {
        const double g = xProPixel / 10;
        text = "Fl\xE4"
               "che [ " +
               ZahlText(RundeAufSchritt(e.untere, g)) + " ; " +
               ZahlText(RundeAufSchritt(e.obere, g)) +
               " ] :  " + ZahlText(RundeAufSchritt(e.Inhalt, g));
        if (mitIntegral)
            text += "   Integral:  " +
                    (e.Integral == undefiniert ? std::string("n.def.")
                                               : ZahlText(RundeAufSchritt(e.Integral, g)));
    }
    if (text.size() > 80) text.resize(80);
    return text;
}

} // namespace kurvilo
