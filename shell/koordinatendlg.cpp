#include "koordinatendlg.h"

#include "zahlfeld.h"

#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kurvilo {
namespace {

constexpr double Grenze = 1000000;
constexpr double MaxSkalenstriche = 40;

// The ends must differ in more than the last digits the number text shows.
bool ZuNah(double a, double b) {
    const double d = std::fabs(a - b);
    return d <= 1E-6 || d < 1E-5 * std::max(std::fabs(a), std::fabs(b));
}

// A tick distance of 0 gives more ticks than any bound.
bool ZuVieleStriche(double a, double b, double skal) {
    return skal == 0 || std::fabs(a - b) / skal > MaxSkalenstriche;
}

} // namespace

bool PruefeKoordinaten(const Koordinaten& k, Statusausgabe& status) {
    const struct {
        double wert;
        bool nurPositiv;
    } felder[] = {{k.xlinks, false}, {k.xrechts, false}, {k.yoben, false},
                  {k.yunten, false}, {k.xskal, true},    {k.yskal, true}};
    for (const auto& feld : felder)
        if (!PruefeFeldwert(feld.wert, feld.nurPositiv, status)) return false;

    const auto fehler = [&status](const std::string& utf8) {
        status.ZeigeFehler(Utf8NachCp1252(utf8));
        return false;
    };
    if (ZuNah(k.xlinks, k.xrechts))
        return fehler("´x´links und ´x´rechts müssen weiter auseinander liegen");
    if (ZuNah(k.yoben, k.yunten))
        return fehler("´y´oben und ´y´unten müssen weiter auseinander liegen");
    for (const double w : {k.xlinks, k.xrechts, k.yoben, k.yunten})
        if (std::fabs(w) >= Grenze)
            return fehler("Koordinaten müssen im Intervall ] -" + ZahlText(Grenze) + " ; +" +
                          ZahlText(Grenze) + " [ liegen");
    if (ZuVieleStriche(k.xlinks, k.xrechts, k.xskal) || ZuVieleStriche(k.yoben, k.yunten, k.yskal))
        return fehler("´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche "
                      "entstehen");
    return true;
}

} // namespace kurvilo
