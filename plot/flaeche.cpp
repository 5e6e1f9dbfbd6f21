// The area between the curve of f and the x axis: the integral of |f| by
// Romberg's method, between typed bounds or between the zeros around a point.
#include "plot/graphfenster.h"
#include "term/auswerten.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {

void Graphfenster::Flaeche(double A, double B) {
    Statusfeld.ZeigeStatus("Berechne Fl\xE4"
                           "che");
    const Flaechenergebnis e =
        A != B ? Flaechenergebnis{A, B, Romberg(A, B)} : NullstellenFlaeche(A);
    // A paint still pending (where a dialog covered the plot) must not put its
    // final status text over the result.
    umgebung.AusstehendesZeichnen();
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
    }
    if (text.size() > 80) text.resize(80);
    Statusfeld.ZeigeStatus(text);
}

double Graphfenster::Romberg(double A, double B) const {
    constexpr int Zeilen = 10;
    const double h = std::fabs(B - A);
    double T[Zeilen + 1];
    for (int k = 1; k <= Zeilen; ++k) {
        const long n = 1L << (k - 1);
        const double vA = std::fabs(Wert(0, A, aWerkzeug));
        if (vA == undefiniert) return undefiniert;
        T[k] = vA;
        const double vB = std::fabs(Wert(0, B, aWerkzeug));
        if (vB == undefiniert) return undefiniert;
        T[k] = (T[k] + vB) * h / static_cast<double>(1L << k);
        for (long i = 1; i <= n - 1; ++i) {
            const double x = (B - A) * i / n + A;
            const double v = std::fabs(Wert(0, x, aWerkzeug));
            if (v == undefiniert || T[k] >= undefiniert) return undefiniert;
            T[k] = v * h / n + T[k];
        }
    }
    for (int j = 2; j <= Zeilen; ++j) {
        const double p = std::pow(4.0, j - 1);
        const double c = p - 1;
        for (int m = 1; m <= Zeilen + 1 - j; ++m)
            T[m] = T[m + 1] * (p / c) - T[m] / c;
    }
    if (T[1] + T[2] == 0) return undefiniert;
    if (std::fabs((T[1] - T[2]) / (T[1] + T[2])) > 0.001) return undefiniert;
    return T[1];
}

double Graphfenster::Nullstelle(double X, bool nachRechts) const {
    const Koordinaten& k = Koord;
    double d = Opt.Zeichengenauigkeit * xProPixel;
    if (!nachRechts) d = -d;
    const double rechterRand = Max(k.xlinks, k.xrechts);
    const double linkerRand = Min(k.xlinks, k.xrechts);

    // Undefined values are 1E25 and so count as positive.
    double y = Wert(0, X, aWerkzeug);
    double yAlt = y;
    do {
        X += d;
        if (X > rechterRand) return rechterRand;
        if (X < linkerRand) return linkerRand;
        yAlt = y;
        y = Wert(0, X, aWerkzeug);
    } while ((yAlt > 0) == (y > 0));

    double P = X - d, yP = yAlt;
    double Q = X;
    X = P - yP * d / (y - yP);

    bool fehler = false;
    double v = 0;
    int n = 0;
    do {
        const double s = Wert(1, X, aWerkzeug);
        fehler = std::fabs(s) < 0.001 / std::fabs(PixelProY) || n > 10;
        v = Wert(0, X, aWerkzeug);
        double Xn = X;
        if (!fehler) {
            Xn = X - v / s;
            fehler = Xn < Min(P, Q) || Xn > Max(P, Q);
        }
        if ((yP > 0) == (v > 0)) {
            P = X;
            yP = v;
        } else {
            Q = X;
        }
        X = Xn;
        ++n;
    } while (!(std::fabs(v) < std::fabs(xProPixel * 0.00001) || fehler || v == 0));
    return fehler ? undefiniert : X;
}

Flaechenergebnis Graphfenster::NullstellenFlaeche(double X) const {
    Flaechenergebnis e;
    e.untere = Nullstelle(X, false);
    e.obere = Nullstelle(X, true);
    e.Inhalt = e.untere != undefiniert && e.obere != undefiniert ? Romberg(e.untere, e.obere)
                                                                 : undefiniert;
    return e;
}

} // namespace kurvilo
