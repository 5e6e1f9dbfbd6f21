/*
 * Shows a modal box and blocks until it is answered, turning the clicked button into an Antwort;
 * the beep goes straight to the application.
 */
#include "platform/meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kurvilo {

Antwort QtMeldungen::Zeige(std::string_view text, std::string_view titel, Symbol symbol,
                           Knoepfe knoepfe) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (symbol) {
    case Symbol::Keins: icon = QMessageBox::NoIcon; break;
    case Symbol::Information: icon = QMessageBox::Information; break;
    case Symbol::Frage: icon = QMessageBox::Question; break;
    case Symbol::Warnung: icon = QMessageBox::Warning; break;
    case Symbol::Stop: icon = QMessageBox::Critical; break;
    }
    // The lengths are passed because a string_view need not end in a zero byte. With no eltern_
    // the active window becomes the parent, which may be null.
    QMessageBox box(icon, QString::fromUtf8(titel.data(), qsizetype(titel.size())),
                    QString::fromUtf8(text.data(), qsizetype(text.size())), QMessageBox::NoButton,
                    eltern_ ? eltern_ : QApplication::activeWindow());
    switch (knoepfe) {
    case Knoepfe::Ok:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return Antwort::Ok;
    case Knoepfe::JaNein: {
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        // Escape or the window's close button now counts as a click on nein, so clickedButton()
        // below yields Antwort::Nein.
        box.setEscapeButton(nein);
        box.exec();
        return box.clickedButton() == ja ? Antwort::Ja : Antwort::Nein;
    }
    }
    return Antwort::Ok;
}

void QtMeldungen::Warnton() {
    // Qualified, because the bare name would find this member again and recurse without end.
    kurvilo::Warnton();
}

void Warnton() {
    QApplication::beep();
}

} // namespace kurvilo
