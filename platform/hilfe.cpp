#include "platform/hilfe.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>

namespace kurvilo {

Hilfe::Hilfe(QString datei) : datei_(std::move(datei)) {}

Hilfe::~Hilfe() = default;

bool Hilfe::Zeige(std::string_view schluessel) {
    const QFileInfo info(datei_);
    if (!info.isFile() || !info.isReadable()) return false;
    if (!fenster_) {
        fenster_ = std::make_unique<QTextBrowser>();
        fenster_->setWindowTitle(QStringLiteral("Kurvilo - Hilfe"));
        fenster_->setOpenExternalLinks(true);
        fenster_->resize(560, 480);
        fenster_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    } else {
        // Back to the file itself, should a link have led elsewhere.
        const QUrl datei = QUrl::fromLocalFile(info.absoluteFilePath());
        if (fenster_->source().adjusted(QUrl::RemoveFragment) != datei) fenster_->setSource(datei);
    }
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
    const QString anker = AusCp1252(schluessel);
    if (anker.isEmpty())
        fenster_->verticalScrollBar()->setValue(0);
    else
        fenster_->scrollToAnchor(anker);
    return true;
}

void Hilfe::Schliesse() {
    fenster_.reset();
}

bool Hilfe::Offen() const {
    return fenster_ && fenster_->isVisible();
}

QTextBrowser* Hilfe::Fenster() const {
    return Offen() ? fenster_.get() : nullptr;
}

QString DateiNebenProgramm(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace kurvilo
