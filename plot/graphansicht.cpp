#include "plot/graphansicht.h"

#include "platform/langearbeit.h"
#include "platform/malflaeche.h"
#include "platform/zeiger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace kurvilo {

namespace {

Mausereignis Ereignis(const QMouseEvent& e) {
    const QPoint p = e.position().toPoint();
    return {p.x(), p.y(), (e.modifiers() & Qt::ControlModifier) != 0};
}

} // namespace

bool Graphansicht::Abbruch::EscapeGedrueckt() {
    // Now and then the image drawn so far goes to the screen.
    if ((++abfragen_ & 0xFF) == 0) fenster_.update();
    return arbeit && arbeit->EscapeGedrueckt();
}

Graphansicht::Graphansicht(QWidget* eltern, const Funktionsdaten& F, const Koordinaten& K,
                           const Optionen& O, Statusausgabe& S)
    : QWidget(eltern), abbruch_(*this), g_(F, K, O, S, abbruch_, *this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Graphansicht::~Graphansicht() {
    if (ZeigerBegrenztAuf() == this) kurvilo::ZeigerFreigeben();
}

void Graphansicht::Groesse(int breite, int hoehe) {
    g_.GroesseGeaendert(breite, hoehe);
    bild_ = QImage(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    bild_.fill(Qt::white);
    veraltet_ = true;
}

void Graphansicht::resizeEvent(QResizeEvent*) {
    // While a paint runs into the image, the new size waits for its end.
    if (zeichnet_) {
        veraltet_ = true;
        return;
    }
    Groesse(width(), height());
    Vormerken();
}

void Graphansicht::Vormerken() {
    update();
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    QTimer::singleShot(0, this, [this] {
        vorgemerkt_ = false;
        ZeichneBild();
    });
}

// The paint of the old window: coordinate system and curves into the image.
// It runs from the event loop, never inside paintEvent, because its Escape
// poll lets events through; paints meanwhile only copy the image.
void Graphansicht::ZeichneBild() {
    if (!veraltet_ || zeichnet_ || LangeArbeit::Laeuft()) return;
    if (g_.Breite != width() || g_.Hoehe != height()) Groesse(width(), height());
    veraltet_ = false;
    zeichnet_ = true;
    bild_.fill(Qt::white);
    {
        LangeArbeit arbeit;
        abbruch_.arbeit = &arbeit;
        {
            Malflaeche dc(bild_);
            g_.Zeichnen(dc, {0, 0, g_.Breite, g_.Hoehe});
        }
        abbruch_.arbeit = nullptr;
    }
    zeichnet_ = false;
    update();
    if (veraltet_ || g_.Breite != width() || g_.Hoehe != height()) {
        veraltet_ = true;
        Vormerken();
    }
}

Aufzeichnung Graphansicht::Bild() {
    const bool warZeichnend = zeichnet_;
    zeichnet_ = true;
    Aufzeichnung bild;
    {
        LangeArbeit arbeit;
        abbruch_.arbeit = &arbeit;
        bild = g_.Bild();
        abbruch_.arbeit = nullptr;
    }
    zeichnet_ = warZeichnend;
    if (veraltet_) Vormerken();
    return bild;
}

void Graphansicht::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    maler.drawImage(ereignis->rect(), bild_, ereignis->rect());
}

void Graphansicht::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) g_.LinksGedrueckt(Ereignis(*e));
    if (e->button() == Qt::RightButton) g_.RechtsGedrueckt(Ereignis(*e));
}

void Graphansicht::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) g_.LinksLosgelassen(Ereignis(*e));
    if (e->button() == Qt::RightButton) g_.RechtsLosgelassen(Ereignis(*e));
}

void Graphansicht::mouseMoveEvent(QMouseEvent* e) {
    g_.MausBewegt(Ereignis(*e));
}

std::unique_ptr<Zeichenflaeche> Graphansicht::Fensterflaeche() {
    // The screen shows the image at the next paint, after this surface is gone.
    update();
    return std::make_unique<Malflaeche>(bild_);
}

void Graphansicht::ZeigerFangen() {
    BegrenzeZeiger(*this);
}

void Graphansicht::ZeigerFreigeben() {
    kurvilo::ZeigerFreigeben();
}

void Graphansicht::ZeigerSetzen(int x, int y) {
    SetzeZeiger(FensterZuBildschirm(*this, {x, y}));
}

void Graphansicht::AllesNeuZeichnen() {
    veraltet_ = true;
    Vormerken();
}

void Graphansicht::AusstehendesZeichnen() {
    ZeichneBild();
}

} // namespace kurvilo
