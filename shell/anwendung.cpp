#include "anwendung.h"

#include "bilder.h"

#include <QApplication>

namespace kurvilo {

void BenenneAnwendung() {
    // Qt names the windows' class after the application.
    QCoreApplication::setApplicationName(QString::fromLatin1(Fensterklasse));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Desktopeintrag));
    QApplication::setWindowIcon(Programmsymbol());
}

} // namespace kurvilo
