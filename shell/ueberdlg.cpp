#include "ueberdlg.h"

#include "bilder.h"
#include "platform/text.h"
#include "programmzustand.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kurvilo {

void ZeigeUeberdialog(QWidget& eltern, Statusausgabe& status) {
    QDialog dlg(&eltern);
    dlg.setObjectName("UEBERDLG");
    dlg.setWindowTitle(AusCp1252("\xDC"
                                 "ber"));
    status.ZeigeStatus("\xDC"
                       "ber Kurvilo");
    const QFontMetrics m(dlg.font());
    const double ex = m.averageCharWidth() / 4.0, ey = m.height() / 8.0;
    auto px = [&](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(qRound(x * ex), qRound(y * ey), qRound(b * ex), qRound(h * ey));
    };
    dlg.setFixedSize(qRound(124 * ex), qRound(169 * ey));
    auto* rahmen = new QFrame(&dlg);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);
    px(rahmen, 0, 2, 125, 38);
    auto* titel = new QLabel(AusCp1252(Produkttitel), &dlg);
    titel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    px(titel, 26, 7, 71, 8);
    auto* logo = new QLabel(&dlg);
    logo->setPixmap(Programmsymbol().pixmap(32, 32));
    px(logo, 54, 19, 16, 16);
    auto* ok = new QPushButton("&OK", &dlg);
    px(ok, 44, 149, 37, 14);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.exec();
}

} // namespace kurvilo
