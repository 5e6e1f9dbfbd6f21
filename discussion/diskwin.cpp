/*
 * Shows a function's discussion as three formula bands above a scrolling text report. The report
 * is built on demand: a resize, a paint or a new a queues one zero-delay timer, whose callback
 * runs the search, measures the widest line, sets the scroll ranges and requests a repaint. Three
 * flags steer this: one for a finished report, one for a running search and one for a queued
 * timer. Painting only draws a finished report, from the scroll bars' current positions.
 */
#include "diskwin.h"

#include "platform/aufzeichnung.h"
#include "platform/langearbeit.h"
#include "platform/malflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kurvilo {

// status and abbruch are kept as a reference and a pointer, so both must outlive this widget.
// masse_ is computed from schrift_, which therefore has to stay declared before it.
Disktext::Disktext(QWidget* parent, const Funktionsdaten& daten, const Koordinaten& koord, int p,
                   double a, Statusausgabe& status, Abbruchabfrage* abbruch, Schrift schrift)
    : QAbstractScrollArea(parent), daten_(daten), koord_(koord), p_(p), a_(a), status_(status),
      abbruch_(abbruch), schrift_(std::move(schrift)), masse_(Schriftmasse(schrift_)) {
    setWindowTitle("Disktext");
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    SetzeBereiche();
}

void Disktext::SetzeA(double a) {
    a_ = a;
    fertig_ = false;
    bericht_ = Bericht{};
    zeilenbreite_ = 0;
    Vormerken();
}

// Until a search has finished, the line count comes from the empty default report, 15 lines, and
// the width is 0.
Berichtsbereich Disktext::Bereich() const {
    return Scrollbereich(zeilenbreite_, viewport()->width(), viewport()->height(), masse_,
                         static_cast<int>(bericht_.zeilen.size()));
}

int Disktext::Spalte() const {
    return horizontalScrollBar()->value();
}
int Disktext::Zeile() const {
    return verticalScrollBar()->value();
}

// The search lets the event loop run while it polls for Escape, so it never
// runs inside an event handler of this window but from the event loop itself.
void Disktext::Vormerken() {
    viewport()->update();
    if (fertig_ || geplant_) return;
    geplant_ = true;
    // Passing this as context drops the callback if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        geplant_ = false;
        BaueBerichtWennNoetig();
    });
}

void Disktext::BaueBerichtWennNoetig() {
    if (fertig_ || rechnet_) return;
    if (LangeArbeit::Laeuft()) {
        // Other long work is polling the queue; build once it is over.
        if (!geplant_) {
            geplant_ = true;
            QTimer::singleShot(20, this, [this] {
                geplant_ = false;
                BaueBerichtWennNoetig();
            });
        }
        // Returns with the report still unbuilt, so a direct caller has to check BerichtFertig()
        // before using Inhalt().
        return;
    }
    rechnet_ = true;
    Bericht neu;
    if (abbruch_) {
        neu = BaueBericht(daten_, koord_, p_, a_, status_, *abbruch_, true);
    } else {
        LangeArbeit arbeit;
        neu = BaueBericht(daten_, koord_, p_, a_, status_, arbeit, true);
    }
    rechnet_ = false;
    // A cancelled search keeps what it found and is not run again until a changes.
    bericht_ = std::move(neu);
    Aufzeichnung mess(schrift_);
    zeilenbreite_ = Zeilenbreite(bericht_, mess);
    fertig_ = true;
    // The ranges depend on both the new line count and zeilenbreite_, so they follow those
    // assignments.
    SetzeBereiche();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void Disktext::SetzeBereiche() {
    const Berichtsbereich r = Bereich();
    const int w = viewport()->width();
    const int h = viewport()->height();
    horizontalScrollBar()->setRange(0, std::max(0, r.horizontal));
    verticalScrollBar()->setRange(0, std::max(0, r.vertikal));
    // A page is the visible width in units of ten characters: 640 pixels at an average width of 8
    // give 640 / 80 = 8 units. The test avoids a division by zero, and a tiny window still pages
    // by 1.
    if (masse_.mittlereBreite > 0)
        horizontalScrollBar()->setPageStep(std::max(1, w / (10 * masse_.mittlereBreite)));
    if (masse_.hoehe > 0) verticalScrollBar()->setPageStep(std::max(1, h / masse_.hoehe));
}

void Disktext::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetzeBereiche();
    Vormerken();
}

// Positions count characters and lines, not pixels, so the view is redrawn rather than shifted.
void Disktext::scrollContentsBy(int, int) {
    viewport()->update();
}

void Disktext::paintEvent(QPaintEvent* event) {
    if (!fertig_) {
        // Nothing of an old report is shown while the new one is searched.
        if (!rechnet_) Vormerken();
        return;
    }
    QPainter maler(viewport());
    Malflaeche flaeche(maler, schrift_);
    const QRect r = event->rect();
    ZeichneBericht(flaeche, bericht_, masse_, Spalte(), Zeile(), r.top(), r.bottom());
}

Diskwin::Diskwin(QWidget* parent, const Funktionsdaten& daten, const Koordinaten& koord,
                 const Optionen& optionen, Statusausgabe& status, Abbruchabfrage* abbruch,
                 Schrift schrift)
    : QFrame(parent), daten_(daten) {
    setWindowTitle("Diskwin");
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // The pointers come from the member copy, not from the parameter, whose lifetime ends with the
    // caller.
    const std::array<const Knoten*, 3> terme{daten_.f.get(), daten_.f1.get(), daten_.f2.get()};
    for (int i = 0; i < 3; ++i)
        formeln_[i] = new Formelansicht(this, terme[i], i);
    text_ = new Disktext(this, daten_, koord, Suchgenauigkeit(optionen.Zeichengenauigkeit),
                         daten_.avon, status, abbruch, std::move(schrift));
}

std::optional<Formelbild> Diskwin::Bild(int i) const {
    if (i < 0 || i > 2) return std::nullopt;
    return formeln_[i]->Bild();
}

void Diskwin::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect c = contentsRect();
    // Each band is one pixel taller than its spacing, so neighbours share a border row: a height
    // of 400 gives tops at 0, 100, 200 and 300, each 101 high.
    const int q = c.height() / 4;
    for (int k = 0; k < 4; ++k) {
        QWidget* kind = k < 3 ? static_cast<QWidget*>(formeln_[k]) : text_;
        kind->setGeometry(c.x(), c.y() + k * q, c.width(), q + 1);
        kind->update();
    }
}

} // namespace kurvilo
