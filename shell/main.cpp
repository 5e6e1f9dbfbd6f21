// kurvlo: the desktop program.
#include "bilder.h"
#include "hauptfenster.h"
#include "programmzustand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

int main(int argc, char** argv) {
    QApplication programm(argc, argv);
    programm.setApplicationName("MyProgram");
    // The desktop finds the entry and the icon of the windows by this name.
    QGuiApplication::setDesktopFileName("de.kurvilo.Kurvilo");
    QApplication::setWindowIcon(kurvilo::Programmsymbol());
    // The default term is parsed before the main window copies the defaults.
    kurvilo::Standardwerte::Werte();
    kurvilo::Hauptfenster fenster;
    fenster.show();
    // The window manager places the window once it is mapped; the About dialog,
    // which comes before the message loop, then opens at its place over it.
    QElapsedTimer warten;
    warten.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed()) && warten.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    fenster.Ueber();
    return programm.exec();
}
