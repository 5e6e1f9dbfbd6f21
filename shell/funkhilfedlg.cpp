#include "funkhilfedlg.h"

#include "dialogeinheiten.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kurvilo {

Funktionsuebersichtsdialog::Funktionsuebersichtsdialog(QWidget& eltern, Statusausgabe& status)
    : QDialog(&eltern), status_(status) {
    setObjectName("FUNKHELPDLG");
    setWindowTitle(QStringLiteral("Funktionsübersicht"));
    const Dialogeinheiten du(*this);
    setFixedSize(du.Breite(142), du.Hoehe(159));
    // Placed relative to its owner, as the resource says.
    const QPoint ursprung = eltern.mapToGlobal(QPoint(0, 0));
    move(ursprung + QPoint(du.Breite(118), du.Hoehe(-39)));

    du.Setze(new Schattierung(*this, QFrame::Box), 0, 4, 143, 15);
    auto* titel = new QLabel(QStringLiteral("Verfügbare Funktionen"), this);
    titel->setAlignment(Qt::AlignCenter);
    du.Setze(titel, 32, 7, 78, 8);
    liste_ = new QListWidget(this);
    liste_->setObjectName("102");
    for (const Funktionshilfe& e : Funktionsuebersicht)
        liste_->addItem(QString::fromUtf8(e.name.data(), static_cast<int>(e.name.size())));
    du.Setze(liste_, 9, 23, 123, 49);
    du.Setze(new Schattierung(*this, QFrame::Box), 0, 84, 143, 15);
    auto* kopf = new QLabel(QStringLiteral("Bedeutung"), this);
    kopf->setAlignment(Qt::AlignCenter);
    du.Setze(kopf, 51, 87, 39, 10);
    bedeutung_ = new QLineEdit(this);
    bedeutung_->setObjectName("101");
    bedeutung_->setEnabled(false);
    du.Setze(bedeutung_, 10, 106, 122, 12);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    du.Setze(ok, 49, 135, 43, 14);

    connect(liste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile < 0 || zeile >= static_cast<int>(Funktionsuebersicht.size())) return;
        const std::string_view b = Funktionsuebersicht[static_cast<std::size_t>(zeile)].bedeutung;
        bedeutung_->setText(QString::fromUtf8(b.data(), static_cast<int>(b.size())));
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Funktionsuebersichtsdialog::changeEvent(QEvent* ereignis) {
    QDialog::changeEvent(ereignis);
    if (ereignis->type() == QEvent::ActivationChange) status_.ZeigeStatus("Hilfe zu Funktionen");
}

void ZeigeFunktionsuebersicht(QWidget& eltern, Statusausgabe& status) {
    Funktionsuebersichtsdialog dialog(eltern, status);
    dialog.exec();
}

} // namespace kurvilo
