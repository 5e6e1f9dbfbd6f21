#include "platform/langearbeit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <utility>

namespace kurvilo {

namespace {
int laufend = 0;

bool IstBenutzereingabe(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::Close: // closing a window would pull the work's data away
        return true;
    default: return false;
    }
}
} // namespace

class LangeArbeit::Filter final : public QObject {
public:
    explicit Filter(bool schlucken) : schlucken_(schlucken) {}
    bool eventFilter(QObject* ziel, QEvent* e) override {
        // ShortcutOverride comes first and, should Escape be a shortcut, alone.
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            escape = true;
        if (!schlucken_) return QObject::eventFilter(ziel, e);
        if (IstBenutzereingabe(e->type())) return true;
        // Closing a window would pull the work's data away. Qt marks the
        // program's own close calls alike, so no window closes meanwhile.
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        return QObject::eventFilter(ziel, e);
    }
    bool escape = false;

private:
    bool schlucken_;
};

LangeArbeit::LangeArbeit(Eingaben eingaben, std::chrono::milliseconds takt)
    : filter_(std::make_unique<Filter>(eingaben == Eingaben::Schlucken)), takt_(takt),
      letzte_(std::chrono::steady_clock::now()) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(filter_.get());
    ++laufend;
}

LangeArbeit::~LangeArbeit() {
    // Input that came while the work ran and still waits is swallowed too, not
    // handed on once the work is over.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    --laufend;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(filter_.get());
}

bool LangeArbeit::EscapeGedrueckt() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - letzte_ >= takt_ && QCoreApplication::instance()) {
        letzte_ = jetzt;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return std::exchange(filter_->escape, false);
}

bool LangeArbeit::Laeuft() {
    return laufend > 0;
}

} // namespace kurvilo
