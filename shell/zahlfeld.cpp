#include "zahlfeld.h"

#include "term/zeichensatz.h"

#include "platform/dialog.h"

#include <QLineEdit>
#include <algorithm>

namespace kurvilo {

bool Bestanden(const Fehlermeldung& meldung, Statusausgabe& status) {
    if (!meldung) return true;
    status.ZeigeFehler(*meldung);
    return false;
}

ZahlFeld::ZahlFeld(QLineEdit& feld, bool nurPositiv) : feld_(feld), nurPositiv_(nurPositiv) {
    // Room for the longest text the program fills in, where the dialog has it.
    if (auto* dialog = qobject_cast<Dialog*>(feld.parentWidget()))
        dialog->Verbreitere(dialog->NummerVon(&feld), Textbreite(feld));
}

int ZahlFeld::Textbreite(const QLineEdit& feld) {
    // The widest character a number text has, 15 times, with the field's frame
    // and margins around the text, and the cursor.
    const QFontMetrics m = feld.fontMetrics();
    int zeichen = 0;
    for (const QChar c : QStringLiteral("0123456789-.E"))
        zeichen = std::max(zeichen, m.horizontalAdvance(c));
    const int rand = feld.sizeHint().width() - 17 * m.horizontalAdvance(QLatin1Char('x'));
    return 15 * zeichen + rand + 1;
}

double ZahlFeld::Feldwert() const {
    return kurvilo::Feldwert(Utf8NachCp1252(feld_.text().toStdString()));
}

void ZahlFeld::Fuelle(double wert) {
    feld_.setText(QString::fromStdString(Cp1252NachUtf8(Feldtext(wert))));
    // The beginning, minus sign included, is what a narrow field must show.
    feld_.setCursorPosition(0);
}

bool ZahlFeld::Pruefe(Statusausgabe& status) const {
    return Bestanden(PruefeFeldwert(Feldwert(), nurPositiv_), status);
}

} // namespace kurvilo
