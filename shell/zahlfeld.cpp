#include "zahlfeld.h"

#include "term/zeichensatz.h"

#include <QLineEdit>

namespace kurvilo {

bool Bestanden(const Fehlermeldung& meldung, Statusausgabe& status) {
    if (!meldung) return true;
    status.ZeigeFehler(*meldung);
    return false;
}

ZahlFeld::ZahlFeld(QLineEdit& feld, bool nurPositiv) : feld_(feld), nurPositiv_(nurPositiv) {}

double ZahlFeld::Feldwert() const {
    return kurvilo::Feldwert(Utf8NachCp1252(feld_.text().toStdString()));
}

void ZahlFeld::Fuelle(double wert) {
    feld_.setText(QString::fromStdString(Cp1252NachUtf8(Feldtext(wert))));
}

bool ZahlFeld::Pruefe(Statusausgabe& status) const {
    return Bestanden(PruefeFeldwert(Feldwert(), nurPositiv_), status);
}

} // namespace kurvilo
