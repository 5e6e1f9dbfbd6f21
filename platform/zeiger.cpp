/*
 * Reads, converts and moves the pointer through QCursor, and confines it to one window at a time
 * with an event filter. BegrenzeZeiger installs the filter and pulls the pointer inside; after
 * that, a move outside the client rectangle is replaced by one on its border. The filter lives in
 * a single function-local static, so ZeigerFreigeben ends the confinement by deleting it and
 * ZeigerBegrenztAuf asks it for the window.
 */
#include "platform/zeiger.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace kurvilo {

namespace {

// Clamps the confined window's mouse moves: the event goes on with the clamped
// position, and the pointer is put where the window believes it is.
class Zaun final : public QObject {
public:
    explicit Zaun(QWidget& fenster) : fenster_(&fenster) { fenster.installEventFilter(this); }
    ~Zaun() override {
        if (fenster_) fenster_->removeEventFilter(this);
    }
    const QWidget* Fenster() const { return fenster_; }

    bool eventFilter(QObject* ziel, QEvent* e) override {
        // innen_ is set while the clamped event is being sent, so that event passes through to the
        // window unfiltered.
        if (ziel != fenster_ || e->type() != QEvent::MouseMove || innen_) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        const QRect r = fenster_->rect();
        const QPoint p = m->position().toPoint();
        // QRect::right() is the last column inside: in a window 200 wide, x = 250 becomes 199 and
        // x = -5 becomes 0.
        const QPoint k(std::clamp(p.x(), r.left(), r.right()),
                       std::clamp(p.y(), r.top(), r.bottom()));
        if (k == p) return false;
        QCursor::setPos(fenster_->mapToGlobal(k));
        QMouseEvent geklemmt(QEvent::MouseMove, QPointF(k), QPointF(fenster_->mapToGlobal(k)),
                             m->button(), m->buttons(), m->modifiers());
        innen_ = true;
        QCoreApplication::sendEvent(fenster_, &geklemmt);
        innen_ = false;
        return true;
    }

private:
    // Turns null when the widget is destroyed; the destructor then skips the removal and Fenster()
    // gives nullptr.
    QPointer<QWidget> fenster_;
    bool innen_ = false;
};

std::unique_ptr<Zaun>& AktuellerZaun() {
    static std::unique_ptr<Zaun> zaun;
    return zaun;
}

} // namespace

Punkt ZeigerPosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

Punkt BildschirmZuFenster(const QWidget& fenster, Punkt b) {
    const QPoint p = fenster.mapFromGlobal(QPoint(b.x, b.y));
    return {p.x(), p.y()};
}

Punkt FensterZuBildschirm(const QWidget& fenster, Punkt c) {
    const QPoint p = fenster.mapToGlobal(QPoint(c.x, c.y));
    return {p.x(), p.y()};
}

void SetzeZeiger(Punkt b) {
    QCursor::setPos(b.x, b.y);
}

void BegrenzeZeiger(QWidget& fenster) {
    // The new filter is installed before the old one is deleted. Even for the same window this
    // works, because each removes only itself.
    AktuellerZaun() = std::make_unique<Zaun>(fenster);
    // The pointer starts inside: a confinement begins with a button press there.
    const QPoint p = fenster.mapFromGlobal(QCursor::pos());
    const QRect r = fenster.rect();
    if (!r.contains(p))
        QCursor::setPos(fenster.mapToGlobal(QPoint(std::clamp(p.x(), r.left(), r.right()),
                                                   std::clamp(p.y(), r.top(), r.bottom()))));
}

void ZeigerFreigeben() {
    AktuellerZaun().reset();
}

const QWidget* ZeigerBegrenztAuf() {
    const auto& zaun = AktuellerZaun();
    return zaun ? zaun->Fenster() : nullptr;
}

} // namespace kurvilo
