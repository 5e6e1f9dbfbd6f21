// kurvlo: the desktop program.
#include "anwendung.h"
#include "dateibefehle.h"
#include "hauptfenster.h"
#include "programmzustand.h"
#include "discussion/diskussionsansicht.h"
#include "platform/zwischenablage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include "platform/poolfaeden.h"

namespace {

// --help and --version answer before Qt starts, so they need no display.
// Everything else goes to Qt and the program.
bool Auskunft(int argc, char** argv, int& rc) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--version") {
            std::cout << "kurvlo (Kurvilo) " KURVILO_VERSION "\n";
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "Aufruf: kurvlo [DATEI.kurv]\n"
                         "\n"
                         "Kurvilo zeichnet eine Funktion von x mit ihrer ersten und zweiten\n"
                         "Ableitung, diskutiert sie und zeigt ihre Wertetabelle.\n"
                         "\n"
                         "  DATEI.kurv   öffnet die Sitzung aus dieser Datei\n"
                         "  -h, --help   zeigt diese Hilfe\n"
                         "  --version    zeigt die Version\n"
                         "\n"
                         "Mehr in \"man kurvlo\"; die Kommandozeile bietet kurvlo-cli.\n";
        } else {
            continue;
        }
        rc = std::cout.flush() ? 0 : 1;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = 0; Auskunft(argc, argv, rc)) return rc;
    const kurvilo::Poolfaedenende poolende;
    QApplication programm(argc, argv);
    kurvilo::BenenneAnwendung();
    // kurvlo [DATEI.kurv]; Qt has taken its own options already.
    QStringList argumente = QCoreApplication::arguments().mid(1);
    if (!argumente.isEmpty() && argumente[0] == "--") argumente.removeFirst();
    if (argumente.size() > 1 || (argumente.size() == 1 && argumente[0].startsWith("-"))) {
        std::fputs("Aufruf: kurvlo [DATEI.kurv]\n", stderr);
        return 2;
    }
    // Qt's own dialogs (files, printing, print preview) speak German, as the
    // program does, where the translations are installed.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexte);
    // The default term is parsed before the main window copies the defaults.
    kurvilo::Standardwerte::Werte();
    kurvilo::Hauptfenster fenster;
    fenster.StelleGeometrieHer();
    fenster.show();
    // The window manager places the window once it is mapped; the About dialog,
    // which comes before the message loop, then opens at its place over it.
    QElapsedTimer warten;
    warten.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed()) && warten.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    fenster.Ueber();
    // The session opens once the program stands as at every start; a bad
    // file is reported and the program goes on without it.
    if (argumente.size() == 1) fenster.Datei().Lade(argumente[0]);
    const int rc = programm.exec();
    // The window is gone; a copied picture or term goes to the clipboard
    // manager without keeping the ended program waiting for long.
    kurvilo::UebergibZwischenablage(std::chrono::milliseconds(500));
    // Everything is saved; an exact pass the engine has not let go of yet is
    // not waited for, nor torn down around its running call.
    if (kurvilo::ExakteRechnungLaeuft()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
