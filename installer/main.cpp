// install: copies Kurvilo into a directory and adds it to the program group
// "Mathe" of the desktop menu, or removes such an installation again. Reads no
// arguments.
#include "installer/installdlg.h"
#include "installer/menue.h"
#include "installer/profil.h"
#include "installer/programmmanager.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include "platform/poolfaeden.h"

int main(int argc, char** argv) {
    const kurvilo::Poolfaedenende poolende;
    QApplication app(argc, argv);
    // The program's icon, as its menu entry shows it; "Logo" stays the dialog's picture.
    QIcon symbol;
    for (int s : kurvilo::installer::Symbolgroessen)
        symbol.addFile(QStringLiteral(":/installer/symbol/%1.png").arg(s), QSize(s, s));
    QApplication::setWindowIcon(symbol);

    using namespace kurvilo::installer;
    Ddesystem dde;
    // The desktop's program manager, under the name the old one answered to.
    Programmmanager programmManager(dde, Menueablage::AusUmgebung());
    Pfaddienst pfade(LaufwerkeAusProfil());
    Dateidienst dateien;
    kurvilo::QtMeldungen meldungen;
    Installationsdialog dialog(dde, pfade, dateien, meldungen);
    // The dialog has no owner to be placed by; it is the program's window.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        dialog.move(bildschirm->availableGeometry().center() - dialog.rect().center());
    dialog.Ausfuehren();
    // An execute posted just before the dialog closed is still carried out.
    QCoreApplication::processEvents();
    return 0;
}
