#include "plot/graphansicht.h"

#include "platform/langearbeit.h"
#include "platform/malflaeche.h"
#include "platform/zeiger.h"
#include "plot/malfeinbild.h"
#include "plot/graphbild.h"
#include "plot/ortskurven.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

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
    // arbeit is null outside a paint or a recording, and then nothing is reported as cancelled.
    return arbeit && arbeit->EscapeGedrueckt();
}

Graphansicht::Graphansicht(QWidget* eltern, const Funktionsdaten& F, const Koordinaten& K,
                           const Optionen& O, Statusausgabe& S)
    : QWidget(eltern), abbruch_(*this), g_(F, K, O, S, abbruch_, *this), status_(S) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void Graphansicht::SetzeA(double a) {
    g_.SetzeA(a);
    // The chosen member is drawn strongest and named first; its asymptotes are drawn.
    const Darstellung& d = g_.Ansicht();
    if (d.farbigeKurven || d.legende || d.asymptoten) AllesNeuZeichnen();
}

void Graphansicht::SetzeDarstellung(const Darstellung& d) {
    const Darstellung& alt = g_.Ansicht();
    if (alt.farbigeKurven == d.farbigeKurven && alt.legende == d.legende &&
        alt.asymptoten == d.asymptoten && alt.ortskurven == d.ortskurven &&
        alt.geraden == d.geraden)
        return;
    g_.SetzeDarstellung(d);
    // What Escape cut short is computed again the next time the item goes on.
    const Ortskurvenbild* da = g_.Ortskurven();
    if (d.ortskurven && !ortskurvenLaufen_ && (!da || da->ende == exakt::Ende::Abgebrochen))
        StarteOrtskurven();
    AllesNeuZeichnen();
}

// The function and the family of a view stay as it was opened: what the
// worker brings back serves the view's whole life, in the window it was
// computed for (OrtskurvenFolgen takes it to others).
void Graphansicht::StarteOrtskurven() {
    if (!EnthaeltA(g_.Funktion().f.get())) return;
    Rechne([](const Funktionsdaten& daten, const Koordinaten& k, int p, std::stop_token stop) {
        return BerechneOrtskurven(daten, k, p, stop);
    });
}

// Lines through the members' points hold for the window they were found in:
// in another the points are found again, and meanwhile those lines are not drawn.
void Graphansicht::OrtskurvenFolgen() {
    const Ortskurvenbild* da = g_.Ortskurven();
    if (!g_.Ansicht().ortskurven || ortskurvenLaufen_ || !da || !da->Veraltet(g_.Koord())) return;
    Rechne([alt = *da](const Funktionsdaten& daten, const Koordinaten& k, int p,
                       std::stop_token stop) { return OrtskurvenImFenster(alt, daten, k, p, stop); });
}

template <class Arbeit>
void Graphansicht::Rechne(Arbeit arbeit) {
    ortskurvenLaufen_ = true;
    const int p = Suchgenauigkeit(g_.Opt().Zeichengenauigkeit);
    ortskurvenlauf_ = std::jthread([this, arbeit = std::move(arbeit), daten = g_.Funktion(),
                                    k = g_.Koord(), p](std::stop_token stop) {
        auto bild = std::make_shared<const Ortskurvenbild>(arbeit(daten, k, p, stop));
        QMetaObject::invokeMethod(
            this,
            [this, bild] {
                ortskurvenLaufen_ = false;
                g_.SetzeOrtskurven(bild);
                if (g_.Ansicht().ortskurven) AllesNeuZeichnen();
            },
            Qt::QueuedConnection);
    });
}

void Graphansicht::WarteAufOrtskurven() {
    if (!ortskurvenLaufen_ || !ortskurvenlauf_.joinable()) return;
    ortskurvenlauf_.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool Graphansicht::ZoomZurueck() {
    return g_.ZoomZurueck();
}

bool Graphansicht::ZoomVor() {
    return g_.ZoomVor();
}

bool Graphansicht::UrspruenglicherAusschnitt() {
    return g_.UrspruenglicherAusschnitt();
}

Graphansicht::~Graphansicht() {
    // Another view may have taken over the confinement meanwhile; that one must stay.
    if (ZeigerBegrenztAuf() == this) kurvilo::ZeigerFreigeben();
}

// g_ is given the logical size, while the image is made in device pixels: at scale 1.5 a width of
// 801 becomes 1202. The minimum of 1 keeps the image from being null in an empty window. This only
// marks the image as stale; queuing the paint is left to the caller.
void Graphansicht::Groesse(int breite, int hoehe) {
    massstab_ = std::max(devicePixelRatioF(), 1.0);
    g_.SetzeFeinheit(massstab_);
    g_.GroesseGeaendert(breite, hoehe);
    const auto geraet = [this](int n) {
        return std::max(static_cast<int>(std::lround(n * massstab_)), 1);
    };
    bild_ = QImage(geraet(breite), geraet(hoehe), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and it may be shown before the graph is painted.
    bild_.fill(Qt::white);
    g_.BildVerworfen();
    veraltet_ = true;
}

void Graphansicht::resizeEvent(QResizeEvent*) {
    // While a paint runs into the image, the new size waits for its end.
    if (zeichnet_) {
        // Replacing bild_ now would take the image away from the surface painting into it.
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
    // With this as the context, the timer does not fire once the view is gone.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the paint, because ZeichneBild may queue another one at its end, which
        // Vormerken would otherwise drop.
        vorgemerkt_ = false;
        ZeichneBild();
    });
}

// The paint of the old window: coordinate system and curves into the image.
// It runs from the event loop, never inside paintEvent, because its Escape
// poll lets events through; paints meanwhile only copy the image.
void Graphansicht::ZeichneBild() {
    if (!veraltet_ || zeichnet_ || LangeArbeit::Laeuft()) return;
    OrtskurvenFolgen();
    if (g_.Breite() != width() || g_.Hoehe() != height() ||
        massstab_ != std::max(devicePixelRatioF(), 1.0))
        Groesse(width(), height());
    veraltet_ = false;
    zeichnet_ = true;
    bild_.fill(Qt::white);
    g_.BildVerworfen();
    {
        LangeArbeit arbeit;
        abbruch_.arbeit = &arbeit;
        if (massstab_ > 1) {
            Malfeinbild fein(bild_, massstab_);
            g_.Zeichnen(fein, {0, 0, g_.Breite(), g_.Hoehe()});
        } else {
            Malflaeche dc(bild_);
            g_.Zeichnen(dc, {0, 0, g_.Breite(), g_.Hoehe()});
        }
        abbruch_.arbeit = nullptr;
    }
    zeichnet_ = false;
    g_.BildFertig();
    if (ortskurvenLaufen_ && g_.Ansicht().ortskurven) status_.ZeigeStatus("Berechne Ortskurven");
    update();
    if (veraltet_ || g_.Breite() != width() || g_.Hoehe() != height()) {
        veraltet_ = true;
        Vormerken();
    }
}

Aufzeichnung Graphansicht::Bild() {
    // Copies, exports and prints take the finished Ortskurven of this window.
    if (g_.Ansicht().ortskurven) {
        WarteAufOrtskurven();
        OrtskurvenFolgen();
        WarteAufOrtskurven();
    }
    const bool warZeichnend = zeichnet_;
    zeichnet_ = true;
    Aufzeichnung bild;
    {
        LangeArbeit arbeit;
        abbruch_.arbeit = &arbeit;
        try {
            bild = Graphbild(g_);
        } catch (...) {
            // Out of memory: the view stays usable.
            abbruch_.arbeit = nullptr;
            zeichnet_ = warZeichnend;
            throw;
        }
        abbruch_.arbeit = nullptr;
    }
    zeichnet_ = warZeichnend;
    if (veraltet_) Vormerken();
    return bild;
}

Aufzeichnung Graphansicht::Bild(kurvilo::Groesse groesse) {
    const int breite = g_.Breite(), hoehe = g_.Hoehe();
    g_.GroesseGeaendert(groesse.breite, groesse.hoehe);
    Aufzeichnung bild = Bild();
    g_.GroesseGeaendert(breite, hoehe);
    return bild;
}

void Graphansicht::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    // While panning, the old image is drawn shifted and the uncovered strips stay white; the graph
    // is not computed until the button is released.
    if (verschiebt_) {
        maler.fillRect(ereignis->rect(), Qt::white);
        maler.drawImage(QRect(verschiebung_, size()), bild_);
        return;
    }
    // A finer image is copied pixel for pixel onto the screen's device pixels.
    if (massstab_ > 1)
        maler.drawImage(QRect(QPoint(0, 0), size()), bild_);
    else
        maler.drawImage(ereignis->rect(), bild_, ereignis->rect());
}

void Graphansicht::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) g_.LinksGedrueckt(Ereignis(*e));
    if (e->button() == Qt::RightButton) g_.RechtsGedrueckt(Ereignis(*e));
    // Panning starts only while no other mouse action is under way, as mouseMoveEvent then
    // withholds the moves from g_.
    if (e->button() == Qt::MiddleButton && g_.Maus().Modus() == Mausmodus::Ruhe && !verschiebt_) {
        verschiebt_ = true;
        verschiebStart_ = e->position().toPoint();
        verschiebung_ = {};
    }
}

void Graphansicht::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) g_.LinksLosgelassen(Ereignis(*e));
    if (e->button() == Qt::RightButton) g_.RechtsLosgelassen(Ereignis(*e));
    if (e->button() == Qt::MiddleButton && verschiebt_) {
        verschiebt_ = false;
        const QPoint d = e->position().toPoint() - verschiebStart_;
        // What was under the pointer at the press stays under it.
        if (!g_.Verschiebe(-d.x(), -d.y())) update();
    }
}

void Graphansicht::mouseMoveEvent(QMouseEvent* e) {
    if (verschiebt_) {
        verschiebung_ = e->position().toPoint() - verschiebStart_;
        update();
        return;
    }
    g_.MausBewegt(Ereignis(*e));
}

void Graphansicht::wheelEvent(QWheelEvent* e) {
    // Shift turns a wheel into a horizontal one on some systems.
    const QPoint winkel = e->angleDelta();
    // Fine wheels send less than a notch at a time, so the rest is kept: three deltas of 50 make
    // one notch of 120 and leave 30. Division truncates towards zero, so turning back works the
    // same way.
    radRest_ += winkel.y() != 0 ? winkel.y() : winkel.x();
    const int rasten = radRest_ / QWheelEvent::DefaultDeltasPerStep;
    if (rasten == 0) return;
    radRest_ -= rasten * QWheelEvent::DefaultDeltasPerStep;
    // Two notches forward give 1.25² = 1.5625, one notch back gives 0.8.
    const double f = std::pow(Zoomfaktor, rasten);
    const bool nurX = (e->modifiers() & Qt::ControlModifier) != 0;
    // Control limits the zoom to x and Shift to y; with both held, Control wins.
    const bool nurY = (e->modifiers() & Qt::ShiftModifier) != 0 && !nurX;
    const QPointF p = e->position();
    g_.Zoome(p.x(), p.y(), nurY ? 1 : f, nurX ? 1 : f);
}

void Graphansicht::keyPressEvent(QKeyEvent* e) {
    const auto mod = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int zehntelX = std::max(1, g_.Breite() / 10), zehntelY = std::max(1, g_.Hoehe() / 10);
    switch (e->key()) {
    case Qt::Key_Escape:
        if (ortskurvenLaufen_)
            ortskurvenlauf_.request_stop();
        else
            QWidget::keyPressEvent(e);
        return;
    case Qt::Key_Backspace:
        if (mod == Qt::NoModifier) g_.ZoomZurueck();
        return;
    case Qt::Key_Home:
        if (mod == Qt::NoModifier) g_.UrspruenglicherAusschnitt();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: break;
    default: QWidget::keyPressEvent(e); return;
    }
    const int key = e->key();
    if (mod == Qt::AltModifier) {
        if (key == Qt::Key_Left) g_.ZoomZurueck();
        if (key == Qt::Key_Right) g_.ZoomVor();
    } else if (mod == Qt::ControlModifier) {
        if (key == Qt::Key_Left) g_.Verschiebe(-zehntelX, 0);
        if (key == Qt::Key_Right) g_.Verschiebe(zehntelX, 0);
        if (key == Qt::Key_Up) g_.Verschiebe(0, -zehntelY);
        if (key == Qt::Key_Down) g_.Verschiebe(0, zehntelY);
    } else if (mod == Qt::NoModifier || mod == Qt::ShiftModifier) {
        const Verfolgungstaste t = key == Qt::Key_Left    ? Verfolgungstaste::Links
                                   : key == Qt::Key_Right ? Verfolgungstaste::Rechts
                                   : key == Qt::Key_Up    ? Verfolgungstaste::Hoch
                                                          : Verfolgungstaste::Runter;
        g_.Verfolge(t, mod == Qt::ShiftModifier);
    }
}

std::unique_ptr<Zeichenflaeche> Graphansicht::Fensterflaeche() {
    // The screen shows the image at the next paint, after this surface is gone.
    update();
    return std::make_unique<Malflaeche>(bild_, Schrift::System(), massstab_);
}

void Graphansicht::ZeigerFangen() {
    BegrenzeZeiger(*this);
}

void Graphansicht::ZeigerFreigeben() {
    kurvilo::ZeigerFreigeben();
}

void Graphansicht::ZeigerSetzen(int x, int y) {
    // The pointer is set in screen coordinates, while x and y count from the view's corner.
    SetzeZeiger(FensterZuBildschirm(*this, {x, y}));
}

// Several calls before the event loop runs again lead to a single paint.
void Graphansicht::AllesNeuZeichnen() {
    veraltet_ = true;
    Vormerken();
}

// Paints now instead of waiting for the timer, which then finds nothing stale unless a new change
// has come in.
void Graphansicht::AusstehendesZeichnen() {
    ZeichneBild();
}

} // namespace kurvilo
