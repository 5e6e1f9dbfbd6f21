/*
 * Shows the table of values as a heading, a line of column heads and a scrolling field of rows.
 * Tabellenansicht owns the table and hands it by reference to Zeilenfeld, which asks it for the
 * scroll range and lets it draw the exposed area. The scroll bar counts rows, not pixels, so the
 * row height converts between the two. A new value of a goes into the table first, then the
 * heading and rows are renewed.
 */
#include "tabellenansicht.h"

#include "platform/malflaeche.h"
#include "platform/text.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace kurvilo {
namespace {

// The rows are drawn in the system font, so its line height sets their spacing.
int Zeilenhoehe(const QWidget&) {
    return Schriftmasse(Schrift::System()).hoehe;
}

} // namespace

Zeilenfeld::Zeilenfeld(QWidget* eltern, Wertetabelle& tabelle, std::function<void()> ganzGezeichnet)
    : QAbstractScrollArea(eltern), tabelle_(tabelle), ganzGezeichnet_(std::move(ganzGezeichnet)),
      zeilenhoehe_(kurvilo::Zeilenhoehe(*this)) {
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // its range is 0
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setSingleStep(1);
}

int Zeilenfeld::Position() const {
    return verticalScrollBar()->value();
}

void Zeilenfeld::Neuzeichnen() {
    viewport()->update();
}

void Zeilenfeld::SetzeBereich() {
    const int ch = viewport()->height();
    verticalScrollBar()->setRange(0, tabelle_.Scrollbereich(ch, zeilenhoehe_));
    // A page is the number of whole rows that fit: 205 pixels at 16 per row give 12. It is at
    // least 1, and a row height of 0 is kept out of the division.
    verticalScrollBar()->setPageStep(zeilenhoehe_ > 0 ? std::max(1, ch / zeilenhoehe_) : 1);
}

void Zeilenfeld::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    SetzeBereich();
}

// Qt passes the old scroll value minus the new one. Moving three rows down gives dy = -3, which at
// 16 pixels per row shifts the picture up by 48.
void Zeilenfeld::scrollContentsBy(int, int dy) {
    // Only the uncovered lines are painted, and so computed, again.
    viewport()->scroll(0, dy * zeilenhoehe_);
}

void Zeilenfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(viewport());
    Malflaeche flaeche(maler);
    const QRect r = ereignis->rect();
    // QRect::right and bottom name the last pixel inside, so adding 1 makes the end exclusive: a
    // width of 100 from 0 ends at 100, not 99.
    const Bereich bereich{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    const QSize client = viewport()->size();
    // Calling an empty std::function would throw, hence the second test. The callback runs inside
    // the paint event, while the painter is still open.
    if (tabelle_.Zeichne(flaeche, bereich, {client.width(), client.height()}, Position(),
                         zeilenhoehe_) &&
        ganzGezeichnet_)
        ganzGezeichnet_();
}

Tabellenansicht::Tabellenansicht(QWidget* eltern, const Funktionsdaten& daten,
                                 const Koordinaten& koord, double a,
                                 std::function<void()> ganzGezeichnet)
    : QWidget(eltern), tabelle_(daten, koord, a), zeilenhoehe_(kurvilo::Zeilenhoehe(*this)) {
    setObjectName("Tabelle");
    setWindowTitle("Tabelle");
    // Label 0 is the heading and the others are column heads, so labels_ needs room for Spalten()
    // + 1 entries and label i takes head i - 1.
    for (int i = 0; i <= tabelle_.Spalten(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setGeometry(0, 0, 200, 20);
        if (i > 0) labels_[i]->setText(AusCp1252(Spaltenkoepfe[std::size_t(i - 1)]));
    }
    labels_[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Has to exist before SetzeA, which asks it to repaint.
    zeilen_ = new Zeilenfeld(this, tabelle_, std::move(ganzGezeichnet));
    SetzeA(a);
}

void Tabellenansicht::SetzeA(double a) {
    tabelle_.SetzeA(a);
    labels_[0]->setText(AusCp1252(tabelle_.Ueberschrift()));
    zeilen_->Neuzeichnen();
}

void Tabellenansicht::resizeEvent(QResizeEvent*) {
    const int w = width();
    const int h = zeilenhoehe_;
    labels_[0]->setGeometry(0, 0, w, h);
    // The heads line up with the columns of the rows below; the real width
    // of the frame and the scroll bar takes the place of a fixed 15.
    const int rand = zeilen_->frameWidth();
    const int spalten = tabelle_.Spalten();
    // Integer division leaves a remainder at the right: 403 usable pixels over four columns give
    // 100 each and 3 unused.
    const int spalte =
        (w - 2 * rand - zeilen_->verticalScrollBar()->sizeHint().width()) / spalten;
    for (int i = 1; i <= spalten; ++i)
        labels_[i]->setGeometry(rand + (i - 1) * spalte, h + 3, spalte, h);
    // With h = 16 the column heads cover 19 to 35 and the rows begin at 42.
    zeilen_->setGeometry(0, 2 * h + 10, w, height() - 2 * h - 10);
}

} // namespace kurvilo
