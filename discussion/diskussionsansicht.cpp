#include "diskussionsansicht.h"

#include "analyse/schar.h"
#include "platform/aufzeichnung.h"
#include "platform/langearbeit.h"
#include "platform/malflaeche.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kurvilo {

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
    StoppeExakt();
    a_ = a;
    fertig_ = false;
    bericht_ = Bericht{};
    zeilenbreite_ = 0;
    Vormerken();
}

Berichtsbereich Disktext::Bereich() const {
    return Scrollbereich(std::max(zeilenbreite_, exaktbreite_), viewport()->width(),
                         viewport()->height(), masse_,
                         static_cast<int>(bericht_.zeilen.size()) + Exakthoehe(exakt_));
}

void Disktext::SetzeExakt(bool an) {
    if (an == exaktAn_) return;
    exaktAn_ = an;
    StoppeExakt();
    if (an && fertig_) StarteExakt();
    SetzeBereiche();
    viewport()->update();
}

void Disktext::BrichExaktAb() {
    exaktlauf_.request_stop();
}

void Disktext::WarteAufExakt() {
    if (!exaktLaeuft_ || !exaktlauf_.joinable()) return;
    exaktlauf_.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Disktext::StoppeExakt() {
    ++exaktnummer_;
    exaktlauf_ = std::jthread(); // requests stop and joins: the engine is interrupted
    exaktLaeuft_ = false;
    exakt_ = Exaktanzeige{};
    exaktbreite_ = 0;
}

// The report is on the screen before the engine is even loaded: the worker
// opens it, runs the exact pass under the budget and hands the section back
// to this window's thread.
void Disktext::StarteExakt() {
    StoppeExakt();
    if (!exaktAn_) return;
    exakt_.meldung = "Exakte Werte werden berechnet ...";
    exaktLaeuft_ = true;
    const unsigned nummer = exaktnummer_;
    std::optional<Punktliste> schnitt;
    if (bericht_.schnitt) schnitt = Schnittzeilenpunkte(*bericht_.schnitt);
    exaktlauf_ = std::jthread([this, nummer, daten = daten_, koord = koord_, p = p_, a = a_,
                               e = bericht_.ergebnis, analyse = bericht_.analyse,
                               schnitt = std::move(schnitt)](std::stop_token stop) {
        auto neu = std::make_shared<Exaktanzeige>();
        std::optional<Kurvenanalyse> an = analyse;
        if (!an) an = AnalysiereKurve(daten, koord, p, a, e);
        exakt::Rechner* r = exakt::GiacRechner();
        if (!r) {
            neu->meldung = exakt::Ladefehler();
        } else if (an) {
            neu->werte = BerechneExakt(*r, daten, koord, a, e, *an, exakt::Standardbudget, stop,
                                       &neu->weg, schnitt ? &*schnitt : nullptr);
        }
        if (r && EnthaeltA(daten.f.get()) && !stop.stop_requested()) {
            const auto zeilen = Scharzeilentexte(BerechneSchar(*r, daten, koord, p, Scharbudget, stop));
            neu->schar.assign(zeilen.begin(), zeilen.end());
        }
        QMetaObject::invokeMethod(
            this,
            [this, nummer, neu] {
                if (nummer != exaktnummer_) return;
                exakt_ = std::move(*neu);
                exaktLaeuft_ = false;
                Aufzeichnung mess(schrift_);
                exaktbreite_ = Exaktbreite(exakt_, mess, masse_.hoehe);
                SetzeBereiche();
                viewport()->update();
            },
            Qt::QueuedConnection);
    });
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
    StarteExakt();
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
    if (masse_.mittlereBreite > 0)
        horizontalScrollBar()->setPageStep(std::max(1, w / (10 * masse_.mittlereBreite)));
    if (masse_.hoehe > 0) verticalScrollBar()->setPageStep(std::max(1, h / masse_.hoehe));
}

void Disktext::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetzeBereiche();
    Vormerken();
}

void Disktext::scrollContentsBy(int, int) {
    viewport()->update();
}

void Disktext::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && exaktLaeuft_) {
        BrichExaktAb();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        QScrollBar& senkrecht = *verticalScrollBar();
        senkrecht.setValue(event->key() == Qt::Key_Home ? senkrecht.minimum() : senkrecht.maximum());
        horizontalScrollBar()->setValue(0);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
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
    ZeichneExakt(flaeche, flaeche, exakt_, masse_.hoehe, -Spalte() * 10 * masse_.mittlereBreite,
                 static_cast<int>(bericht_.zeilen.size()) - Zeile());
}

Diskussionsansicht::Diskussionsansicht(QWidget* parent, const Funktionsdaten& daten,
                                       const Koordinaten& koord, const Optionen& optionen,
                                       Statusausgabe& status, Abbruchabfrage* abbruch,
                                       Schrift schrift)
    : QFrame(parent), daten_(daten) {
    setWindowTitle("Diskwin");
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    teiler_ = new QSplitter(Qt::Vertical, this);
    teiler_->setChildrenCollapsible(false);
    formelfeld_ = new QWidget(teiler_);
    auto* spalte = new QVBoxLayout(formelfeld_);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    const std::array<const Knoten*, 3> terme{daten_.f.get(), daten_.f1.get(), daten_.f2.get()};
    for (int i = 0; i < 3; ++i) {
        formeln_[i] = new Formelansicht(formelfeld_, terme[i], i);
        formeln_[i]->setMinimumHeight(1);
        spalte->addWidget(formeln_[i], 1);
    }
    text_ = new Disktext(teiler_, daten_, koord, Suchgenauigkeit(optionen.Zeichengenauigkeit),
                         daten_.avon, status, abbruch, std::move(schrift));
    text_->setMinimumHeight(1);
    teiler_->addWidget(formelfeld_);
    teiler_->addWidget(text_);
    connect(teiler_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> h = teiler_->sizes();
        if (h.size() != 2 || h[0] + h[1] <= 0) return;
        anteil_ = std::clamp(double(h[1]) / (h[0] + h[1]), 0.1, 0.9);
        if (melde_) melde_(anteil_);
    });
}

std::optional<Formelbild> Diskussionsansicht::Bild(int i) const {
    if (i < 0 || i > 2) return std::nullopt;
    return formeln_[i]->Bild();
}

double Diskussionsansicht::Berichtsanteil() const {
    return anteil_;
}

void Diskussionsansicht::SetzeBerichtsanteil(double anteil) {
    anteil_ = std::isfinite(anteil) ? std::clamp(anteil, 0.1, 0.9) : 0.5;
    Teile();
}

// The splitter's handle between the formulas and the report at the share.
void Diskussionsansicht::Teile() {
    const int gesamt = teiler_->height() - teiler_->handleWidth();
    if (gesamt <= 0) return;
    const int bericht = static_cast<int>(std::lround(gesamt * anteil_));
    teiler_->setSizes({gesamt - bericht, bericht});
}

void Diskussionsansicht::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    teiler_->setGeometry(contentsRect());
    Teile();
}

} // namespace kurvilo
