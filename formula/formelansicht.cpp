/*
 * Shows a term as a drawn formula in a scrollable widget. Setters and resizes go through Layout,
 * which measures the formula into masse_ and sets the scroll bars from it. Painting measures
 * nothing itself: it combines masse_ with the bars' current values, so a change to term, degree or
 * name needs Layout before the repaint.
 */
#include "formelansicht.h"

#include "platform/malflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kurvilo {

Formelansicht::Formelansicht(QWidget* parent, const Knoten* term, int ableitungsgrad)
    : QAbstractScrollArea(parent), term_(term), ableitungsgrad_(ableitungsgrad) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    Layout();
}

void Formelansicht::SetzeTerm(const Knoten* term) {
    SetzeTerm(term, ableitungsgrad_);
}

// Only the pointer is kept, and every later layout or paint reads through it, so the term must
// outlive its use here.
void Formelansicht::SetzeTerm(const Knoten* term, int ableitungsgrad) {
    term_ = term;
    ableitungsgrad_ = ableitungsgrad;
    Layout();
    viewport()->update();
}

void Formelansicht::SetzeName(char name) {
    name_ = name;
    Layout();
    viewport()->update();
}

Formelbild Formelansicht::Bild() const {
    return ZeichneFormelbild(term_, ableitungsgrad_, Schrift::System(), name_);
}

Bildlauf Formelansicht::Lauf() const {
    // Ranges come from the initial state, positions from the bars.
    Bildlauf b = Anfangsbildlauf(masse_, viewport()->width(), viewport()->height());
    b.xPos = horizontalScrollBar()->value();
    b.yPos = verticalScrollBar()->value();
    return b;
}

void Formelansicht::Layout() {
    Aufzeichnung mess(Schrift::System());
    masse_ = MissFormel(term_, ableitungsgrad_, mess, name_);
    const int cw = viewport()->width();
    const int ch = viewport()->height();
    // masse_ is already fresh here; the bars wait for a resize that gives the viewport an area.
    if (cw <= 0 || ch <= 0) return;
    const Bildlauf b = Anfangsbildlauf(masse_, cw, ch);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setPageStep(std::max(1, cw / Bildlaufschritt));
    // Integer division gives 0 for a viewport lower than one line (15 / 20), hence the minimum of
    // 1.
    verticalScrollBar()->setPageStep(std::max(1, ch / masse_.Zeilenhoehe));
    horizontalScrollBar()->setRange(0, std::max(0, b.xBereich));
    verticalScrollBar()->setRange(0, std::max(0, b.yBereich));
    // After setRange, because a scroll bar clamps its value to the current range. This also drops
    // the user's scroll position on every layout, resizes included.
    horizontalScrollBar()->setValue(b.xPos);
    verticalScrollBar()->setValue(b.yPos);
}

void Formelansicht::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Layout();
}

void Formelansicht::scrollContentsBy(int, int) {
    viewport()->update();
}

void Formelansicht::paintEvent(QPaintEvent* event) {
    const int cw = viewport()->width();
    const int ch = viewport()->height();
    if (cw <= 0 || ch <= 0) return;
    // Positions count steps, not pixels: yPos 3 at a line height of 20 shifts the drawing up by
    // 60.
    const Bildlauf b = Lauf();
    QPainter maler(viewport());
    // Formula coordinates are document coordinates: the scroller's origin applies.
    maler.translate(-b.xPos * Bildlaufschritt, -b.yPos * masse_.Zeilenhoehe);
    Malflaeche flaeche(maler, Schrift::System());
    // The right bound is exclusive: left 10 and width 50 pass 10 and 60.
    const QRect r = event->rect();
    ZeichneAnsicht(term_, ableitungsgrad_, masse_, b, cw, ch, r.left(), r.left() + r.width(),
                   flaeche, name_);
}

} // namespace kurvilo
