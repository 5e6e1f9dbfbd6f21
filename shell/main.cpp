// kurvlo: the desktop program.
#include "hauptfenster.h"
#include "programmzustand.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication programm(argc, argv);
    programm.setApplicationName("MyProgram");
    // The default term is parsed before the main window copies the defaults.
    kurvilo::Standardwerte::Werte();
    kurvilo::Hauptfenster fenster;
    fenster.show();
    // The About dialog comes before the message loop.
    fenster.Ueber();
    return programm.exec();
}
