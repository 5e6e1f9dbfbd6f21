#include "zahltext.h"

#include "auswerten.h"
#include "parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kurvilo {
namespace {

// Digits of |v| correctly rounded to 'stellen' significant digits; returns the
// decimal exponent. ziffern receives exactly 'stellen' digits.
int Ziffern(double betrag, int stellen, char* ziffern) {
    char puffer[900];
    // The precision counts digits after the point, hence one less than stellen. The buffer holds
    // the longest request, 780 digits, with point and exponent.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                              std::chars_format::scientific, stellen - 1);
    (void)fehler;
    const char* p = puffer;
    int n = 0;
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.') ziffern[n++] = *p;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so the plus of e+05 is stepped over.
    if (p < ende) std::from_chars(p + 1 + (p[1] == '+'), ende, exponent);
    return exponent;
}

// Adds one at the last of the first n digits; true when the carry ran out of the first.
bool ErhoeheUm1(char* ziffern, int n) {
    for (int i = n - 1; i >= 0; --i) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return false;
        }
        ziffern[i] = '0';
    }
    // Reached only when all n digits were 9: 999 becomes 100, so the caller must raise the
    // exponent or append a zero.
    ziffern[0] = '1';
    return true;
}

std::string NichtEndlich(double v) {
    if (std::isnan(v)) return "nan";
    return v < 0 ? "-inf" : "inf";
}

} // namespace

Elfstellig RundeElfstellig(double v) {
    Elfstellig r;
    r.ziffern.fill('0');
    r.negativ = v < 0;
    if (v == 0 || !std::isfinite(v)) return r;
    const double betrag = std::fabs(v);

    // 25 correctly rounded digits decide the 12th exact digit, except when they
    // read ...5000...0: then the exact value may lie just below the half.
    char ziffern[800];
    int exponent = Ziffern(betrag, 25, ziffern);
    if (ziffern[11] == '5' &&
        std::all_of(ziffern + 12, ziffern + 25, [](char c) { return c == '0'; }))
        exponent = Ziffern(betrag, 780, ziffern); // every double has fewer exact digits

    // Works on the magnitude, so negative halves round away from zero. After a carry 9.99999999996
    // reads 1.0000000000 with exponent 1.
    if (ziffern[11] >= '5' && ErhoeheUm1(ziffern, 11)) ++exponent;
    std::copy(ziffern, ziffern + 11, r.ziffern.begin());
    r.exponent = exponent;
    return r;
}

std::string FestForm(double v, int w, int d) {
    std::string text;
    if (!std::isfinite(v)) {
        text = NichtEndlich(v);
    } else {
        d = std::clamp(d, 0, 11);
        const Elfstellig r = RundeElfstellig(v);
        // The 11 digits as an integer M: value * 10^d = M * 10^s.
        const int s = r.exponent - 10 + d;
        std::string n;
        if (v == 0) {
            n = "0";
        } else if (s >= 0) {
            n.assign(r.ziffern.begin(), r.ziffern.end());
            n.append(static_cast<std::size_t>(s), '0');
        } else if (-s > 11) {
            // M is below 10^11, so the value is less than a tenth of the last decimal.
            n = "0";
        } else {
            // 1234.5 with d = 2 has s = -5, so the six digits 123450 stay. With none kept the
            // first digit can still round up: 0.05 with d = 1 gives 0.1.
            const int behalten = 11 + s;
            n.assign(r.ziffern.begin(), r.ziffern.begin() + behalten);
            if (r.ziffern[behalten] >= '5') {
                if (n.empty())
                    n = "1";
                else if (ErhoeheUm1(n.data(), behalten))
                    n.push_back('0'); // 999 -> 1000
            }
            if (n.empty()) n = "0";
        }
        const auto erste = n.find_first_not_of('0');
        n.erase(0, erste == std::string::npos ? n.size() - 1 : erste);
        // Ensures a digit before the point: 0.05 with d = 2 goes from 5 to 005, then 0.05.
        if (n.size() < static_cast<std::size_t>(d) + 1) n.insert(0, d + 1 - n.size(), '0');
        if (d > 0) n.insert(n.size() - d, 1, '.');
        text = r.negativ ? "-" + n : n;
    }
    if (text.size() < static_cast<std::size_t>(std::max(w, 0)))
        text.insert(0, w - text.size(), ' ');
    return text;
}

std::string WissForm(double v, int w) {
    std::string text;
    if (!std::isfinite(v)) {
        text = NichtEndlich(v);
    } else {
        // Signs, first digit, point, E and a two-digit exponent take seven characters.
        const int k = w == 0 ? 1 : std::clamp(w - 7, 1, 10);
        Elfstellig r = RundeElfstellig(v);
        // At k = 10 every digit is shown, and the first test keeps the index inside the array. For
        // w = 0 the carry turns 9.96 into 1.0E+01.
        if (k + 1 < 11 && r.ziffern[k + 1] >= '5' && ErhoeheUm1(r.ziffern.data(), k + 1))
            ++r.exponent;
        text += r.negativ ? '-' : ' ';
        text += r.ziffern[0];
        text += '.';
        text.append(r.ziffern.begin() + 1, r.ziffern.begin() + 1 + k);
        text += 'E';
        text += r.exponent < 0 ? '-' : '+';
        const int betrag = std::abs(r.exponent);
        if (betrag < 10) text += '0';
        text += std::to_string(betrag);
    }
    if (text.size() < static_cast<std::size_t>(std::max(w, 0)))
        text.insert(0, w - text.size(), ' ');
    return text;
}

int Dezimalstellen(double v) {
    const int e = RundeElfstellig(v).exponent;
    if (e >= 10) return 0;
    // Shows all significant digits within 11 decimals: 0.25 gives 0.25000000000, hence 2.
    const std::string text = FestForm(v, 0, std::min(10 - e, 11));
    const auto punkt = text.find('.');
    // Only nan and inf arrive here without a point.
    if (punkt == std::string::npos) return 0;
    // For a whole number the search stops at the point itself, giving 0.
    const auto letzte = text.find_last_not_of('0');
    return static_cast<int>(letzte - punkt);
}

std::string ZahlText(double v) {
    std::string text = FestForm(v, 0, Dezimalstellen(v));
    if (text.size() <= MaxZahlTextLaenge) return text;
    // Cutting the fixed form would write another number (10^20 as 10^19): the
    // 11 digits go into m*10^k instead, which the term syntax reads back.
    const Elfstellig r = RundeElfstellig(v);
    std::string m(r.ziffern.begin(), r.ziffern.end());
    m.erase(m.find_last_not_of('0') + 1);
    if (m.size() > 1) m.insert(1, 1, '.');
    text = r.negativ ? "-" : "";
    if (m != "1") text += m + "*";
    return text + "10^" + std::to_string(r.exponent);
}

double RundeAufSchritt(double v, double s) {
    if (v == undefiniert) return v;
    const double lg = Eintrag(Funktionsart::Ln).Auswertung(std::fabs(s)) / Ln10;
    // s = 0 is not allowed; the clamp only keeps a wrong call from overflowing int.
    const double n = std::clamp(std::round(1 - lg), -1000.0, 1000.0);
    const std::string text = n >= 0 ? FestForm(v, 0, static_cast<int>(n)) : WissForm(v, 0);
    return LiesZahl(text).wert;
}

} // namespace kurvilo
