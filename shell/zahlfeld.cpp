#include "zahlfeld.h"

#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QLineEdit>

namespace kurvilo {

double Feldwert(std::string_view text) {
    return Konstante(text.substr(0, 63));
}

std::string Feldtext(double wert) {
    return ZahlText(wert).substr(0, 15);
}

bool PruefeFeldwert(double wert, bool nurPositiv, Statusausgabe& status) {
    if (wert == undefiniert) {
        status.ZeigeFehler("undefinierte Konstante");
        return false;
    }
    if (wert < 0 && nurPositiv) {
        status.ZeigeFehler("nur positive Zahlen zul\xE4ssig");
        return false;
    }
    return true;
}

ZahlFeld::ZahlFeld(QLineEdit& feld, bool nurPositiv) : feld_(feld), nurPositiv_(nurPositiv) {}

double ZahlFeld::Feldwert() const {
    return kurvilo::Feldwert(Utf8NachCp1252(feld_.text().toStdString()));
}

void ZahlFeld::Fuelle(double wert) {
    feld_.setText(QString::fromStdString(Cp1252NachUtf8(Feldtext(wert))));
}

bool ZahlFeld::Pruefe(Statusausgabe& status) const {
    return PruefeFeldwert(Feldwert(), nurPositiv_, status);
}

} // namespace kurvilo
