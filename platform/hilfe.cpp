/*
 * Keeps one window over an HTML help file and jumps to keyword anchors in it. The first Zeige
 * builds the window, gives it a place through Hilfeort and loads the file; later calls reuse it
 * where it stands. Closing it, by Escape too, only hides it, so the object and its loaded page
 * live on until Schliesse or the destructor drops them.
 */
#include "platform/hilfe.h"

#include "platform/dialog.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace kurvilo {
namespace {

// Escape closes the help as it closes a dialog.
class Hilfebrowser final : public QTextBrowser {
protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(e);
    }
};

} // namespace

Hilfe::Hilfe(QString datei) : datei_(std::move(datei)) {}

// Defined here because the header only declares QTextBrowser, and unique_ptr needs the complete
// type to delete it.
Hilfe::~Hilfe() = default;

QPoint Hilfeort(const QRect& bei, QSize groesse, const QRect& frei) {
    QPoint ort(bei.left() + (bei.width() - groesse.width()) / 2,
               bei.top() + (bei.height() - groesse.height()) / 2);
    if (const std::optional<int> x = OrtDaneben(bei, groesse.width(), frei)) ort = {*x, bei.top()};
    // QRect::right() is the last column inside, hence the + 1: with frei covering columns 0 to
    // 1919 and a width of 560, x ends at 1360 at most. The inner max keeps the upper bound from
    // falling below the lower, which std::clamp forbids; a window too wide for frei starts at its
    // left edge.
    ort.setX(std::clamp(ort.x(), frei.left(),
                        std::max(frei.left(), frei.right() + 1 - groesse.width())));
    ort.setY(std::clamp(ort.y(), frei.top(),
                        std::max(frei.top(), frei.bottom() + 1 - groesse.height())));
    return ort;
}

bool Hilfe::Zeige(std::string_view schluessel, const QWidget* bei) {
    // Checked on each call: if the file has gone since, the result is false and an open window
    // stays as it is.
    const QFileInfo info(datei_);
    if (!info.isFile() || !info.isReadable()) return false;
    if (!fenster_) {
        fenster_ = std::make_unique<Hilfebrowser>();
        fenster_->setWindowTitle(QStringLiteral("Kurvilo - Hilfe"));
        fenster_->setOpenExternalLinks(true);
        fenster_->resize(560, 480);
        fenster_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        // Left to the window manager it may open partly off the screen. Its
        // frame is not known before it shows: that of bei stands in for it.
        const QScreen* schirm = bei ? bei->screen() : QGuiApplication::primaryScreen();
        if (schirm) {
            const QRect rahmen = bei ? bei->frameGeometry() : QRect();
            const QSize rand = bei ? rahmen.size() - bei->size() : QSize();
            const QRect frei = schirm->availableGeometry();
            fenster_->move(Hilfeort(bei ? rahmen : frei, fenster_->size() + rand, frei));
        }
    } else {
        // Back to the file itself, should a link have led elsewhere.
        const QUrl datei = QUrl::fromLocalFile(info.absoluteFilePath());
        // A followed link may leave a fragment on the address; compared with it, the same file
        // would be loaded again.
        if (fenster_->source().adjusted(QUrl::RemoveFragment) != datei) fenster_->setSource(datei);
    }
    // Minimised, show() alone would leave it an icon.
    fenster_->setWindowState(fenster_->windowState() & ~Qt::WindowMinimized);
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
    const QString anker = AusCp1252(schluessel);
    // A reused window still has its old scroll position, so an empty keyword must go to the top
    // explicitly.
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
    // A window that was closed but not destroyed counts as not open.
    return fenster_ && fenster_->isVisible();
}

QTextBrowser* Hilfe::Fenster() const {
    return Offen() ? fenster_.get() : nullptr;
}

QString DateiNebenProgramm(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace kurvilo
