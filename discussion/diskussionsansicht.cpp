/*
 * Shows the discussion report in a scrolling window and, in the frame around it, the three
 * formulas above it behind a splitter. The search runs from the event loop on the window's thread;
 * its finished report is drawn first, and then a worker thread computes the exact values and the
 * chosen tangent. The worker posts its sections back as a queued call, which is accepted only
 * while the pass number it started with is still current. A changed parameter, a new tangent or
 * the window's end detaches the running worker instead of waiting for it. Extrema and inflection
 * points can be chosen by mouse or keyboard, and the chosen one is handed on as an offer for its
 * tangent.
 */
#include "diskussionsansicht.h"

#include "analyse/schar.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"
#include "platform/aufzeichnung.h"
#include "platform/langearbeit.h"
#include "platform/malflaeche.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace kurvilo {

// Shared by the window and its worker, so it outlives whichever ends first. The window clears ziel
// under sperre and the worker checks and uses ziel under the same lock, so no call is posted to a
// window that has already let go.
struct Disktext::Postfach {
    std::mutex sperre;
    Disktext* ziel; // nullptr once the pass is stopped
};

namespace {

// Counts the passes from just before their thread starts until their work is done, including those
// already detached from a window.
std::atomic<int> laufendeExaktlaeufe{0};

// Stopped passes whose engine call has not ended yet. The window's thread
// never waits for them; they are joined when the application object goes,
// before the engine's library is torn down with the process.
struct Ruhestand {
    // Guards laeufe and angemeldet.
    std::mutex sperre;
    // Each thread travels with the flag its worker sets once it has posted its result, so a set
    // flag means that joining takes hardly any time.
    std::vector<std::pair<std::jthread, std::shared_ptr<std::atomic<bool>>>> laeufe;

    static Ruhestand& Der() {
        static Ruhestand r;
        return r;
    }
    // Takes over a stopped thread and, on the same occasion, clears out those that have finished.
    // beendet is declared before the locked block, so its threads are joined by their destructors
    // after the lock is released.
    void Nimm(std::jthread lauf, std::shared_ptr<std::atomic<bool>> fertig) {
        std::vector<std::jthread> beendet; // joined outside the lock, and at once
        {
            const std::lock_guard<std::mutex> l(sperre);
            // One post routine serves all the threads; WarteAufAlle resets the mark, so passes
            // retired after it register again.
            if (laeufe.empty() && !angemeldet) {
                angemeldet = true;
                qAddPostRoutine([] { Der().WarteAufAlle(); });
            }
            for (auto it = laeufe.begin(); it != laeufe.end();) {
                if (*it->second) {
                    beendet.push_back(std::move(it->first));
                    it = laeufe.erase(it);
                } else {
                    ++it;
                }
            }
            laeufe.emplace_back(std::move(lauf), std::move(fertig));
        }
    }
    void WarteAufAlle() {
        std::vector<std::pair<std::jthread, std::shared_ptr<std::atomic<bool>>>> alle;
        {
            // Only the swap happens under the lock; the joins below may take as long as the engine
            // calls do and must not hold it.
            const std::lock_guard<std::mutex> l(sperre);
            alle.swap(laeufe);
            angemeldet = false;
        }
        alle.clear(); // joins
    }
    bool angemeldet = false;
};

} // namespace

bool ExakteRechnungLaeuft() {
    return laufendeExaktlaeufe.load() > 0;
}

// No search starts here: the first resize or paint event schedules it. The scroll bars count in
// report units, ten average character widths across and one line down, hence the single steps of
// 1.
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

// Clears the worker's way back to this window before the members go; the thread itself moves to
// Ruhestand, so closing does not wait for the engine.
Disktext::~Disktext() {
    StoppeExakt();
}

// The choice is an index into the old report's entries and the sections belong to the old a, so
// all of it is dropped before the new search is scheduled. With fertig_ false nothing is drawn and
// no entry can be chosen until then.
void Disktext::SetzeA(double a) {
    StoppeExakt();
    gewaehlt_.reset();
    a_ = a;
    fertig_ = false;
    bericht_ = Bericht{};
    zeilenbreite_ = 0;
    Vormerken();
}

// The three parts stand below one another and scroll as one: their heights in lines add up, while
// the widest of them sets the horizontal range. 50 report lines, 8 exact lines and 3 for the
// tangent scroll as 61.
Berichtsbereich Disktext::Bereich() const {
    return Scrollbereich(std::max({zeilenbreite_, exaktbreite_, tangentenbreite_}),
                         viewport()->width(), viewport()->height(), masse_,
                         static_cast<int>(bericht_.zeilen.size()) + Exakthoehe(exakt_) +
                             Abschnittshoehe(tangente_));
}

// Stopping drops the tangent's section too, so the restart is needed even when the exact values
// are switched off: it then computes the tangent alone. Before the report is ready nothing is
// started, since BaueBerichtWennNoetig does that at its end.
void Disktext::SetzeExakt(bool an) {
    if (an == exaktAn_) return;
    exaktAn_ = an;
    StoppeExakt();
    if (fertig_) StarteExakt();
    SetzeBereiche();
    viewport()->update();
}

// Unlike StoppeExakt this keeps the pass number and the mailbox, so whatever the worker has when
// it returns is still taken over and shown.
void Disktext::BrichExaktAb() {
    exaktlauf_.request_stop();
}

// Passing false keeps an exact section that is already complete and computes the tangent only.
void Disktext::SetzeTangente(std::optional<Tangentenwahl> wahl) {
    if (wahl == wahl_) return;
    wahl_ = std::move(wahl);
    if (fertig_) StarteExakt(false);
    SetzeBereiche();
    viewport()->update();
}

// After the join the result is merely a posted event; delivering it here means UebernimmExakt has
// run when this returns. It has to be called on the window's thread.
void Disktext::WarteAufExakt() {
    if ((!exaktLaeuft_ && !tangenteLaeuft_) || !exaktlauf_.joinable()) return;
    exaktlauf_.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// The mailbox is emptied first: once ziel is null, the worker can finish at any time without
// posting. The resets give up only the window's shares; the worker's lambda holds its own.
void Disktext::LoeseExaktlauf() {
    if (postfach_) {
        const std::lock_guard<std::mutex> l(postfach_->sperre);
        postfach_->ziel = nullptr;
    }
    if (exaktlauf_.joinable()) {
        // The engine is interrupted; it may still take seconds to return.
        exaktlauf_.request_stop();
        Ruhestand::Der().Nimm(std::move(exaktlauf_), exaktFertig_);
    }
    postfach_.reset();
    exaktFertig_.reset();
}

void Disktext::StoppeExakt() {
    // A result may already lie in the event queue, where clearing ziel no longer reaches it. The
    // raised number makes UebernimmExakt discard it.
    ++exaktnummer_;
    LoeseExaktlauf();
    exaktLaeuft_ = false;
    exakt_ = Exaktanzeige{};
    exaktbreite_ = 0;
    tangenteLaeuft_ = false;
    tangente_ = Textabschnitt{};
    tangentenbreite_ = 0;
}

// The report is on the screen before the engine is even loaded: the worker
// opens it, runs the exact pass and the tangent under their budgets one after
// the other (the engine does one thing at a time) and hands the sections back
// to this window's thread.
void Disktext::StarteExakt(bool exaktNeu) {
    // A pass cut off by the new start is begun again.
    exaktNeu = exaktNeu || exaktLaeuft_;
    // The else branch leaves exakt_ and its width as they are and replaces only the tangent's
    // part.
    if (exaktNeu) {
        StoppeExakt();
    } else {
        ++exaktnummer_;
        LoeseExaktlauf();
        tangenteLaeuft_ = false;
        tangente_ = Textabschnitt{};
        tangentenbreite_ = 0;
    }
    const bool exakt = exaktNeu && exaktAn_;
    if (!exakt && !wahl_) return;
    if (exakt) {
        // These placeholders count as lines at once, so the scroll range covers them;
        // UebernimmExakt overwrites them.
        exakt_.meldung = "Exakte Werte werden berechnet ...";
        exaktLaeuft_ = true;
    }
    if (wahl_) {
        tangente_ = {Tangentenkopf(*wahl_, EnthaeltA(daten_.f.get()), a_), {"Wird berechnet ..."}};
        tangenteLaeuft_ = true;
    }
    // If this pass starts as number 7 and a change raises exaktnummer_ to 8, the result that
    // arrives with 7 is ignored.
    const unsigned nummer = exaktnummer_;
    std::optional<Punktliste> schnitt;
    if (bericht_.schnitt) schnitt = Schnittzeilenpunkte(*bericht_.schnitt);
    postfach_ = std::make_shared<Postfach>();
    postfach_->ziel = this;
    exaktFertig_ = std::make_shared<std::atomic<bool>>(false);
    // Raised here and not in the worker, so ExakteRechnungLaeuft is already true before the new
    // thread gets its first turn.
    ++laufendeExaktlaeufe;
    // The worker has its own copies of everything; of this window it knows only the Postfach.
    exaktlauf_ = std::jthread([postfach = postfach_, fertig = exaktFertig_, nummer, exakt,
                               wahl = wahl_, daten = daten_, koord = koord_, p = p_, a = a_,
                               e = bericht_.ergebnis, analyse = bericht_.analyse,
                               schnitt = std::move(schnitt)](std::stop_token stop) {
        // Shared, because the posted call reads the results after the worker has ended.
        auto neu = std::make_shared<Exaktanzeige>();
        auto tangente = std::make_shared<Textabschnitt>();
        // May be null when the engine cannot be loaded; the exact section then carries the load
        // error instead of values.
        exakt::Rechner* r = exakt::GiacRechner();
        if (exakt) {
            std::optional<Kurvenanalyse> an = analyse;
            // A report without an analysis, as after a cancelled search, has it made up for here,
            // off the window's thread.
            if (!an) an = AnalysiereKurve(daten, koord, p, a, e);
            if (!r) {
                neu->meldung = exakt::Ladefehler();
            } else if (an) {
                neu->werte = BerechneExakt(*r, daten, koord, a, e, *an, exakt::Standardbudget, stop,
                                           &neu->weg, schnitt ? &*schnitt : nullptr);
            }
            if (r && EnthaeltA(daten.f.get()) && !stop.stop_requested()) {
                neu->scharpunkte = BerechneSchar(*r, daten, koord, p, Scharbudget, stop);
                const auto zeilen = Scharzeilentexte(neu->scharpunkte);
                neu->schar.assign(zeilen.begin(), zeilen.end());
            }
        }
        // Called even after a stop and with a null r, so that the tangent's placeholder is
        // replaced in those cases as well.
        if (wahl) *tangente = Tangentenabschnitt(*wahl, daten, a, r, stop);
        {
            // Held while posting: the window cannot go in between, and a
            // posted call dies with its receiver.
            const std::lock_guard<std::mutex> l(postfach->sperre);
            if (Disktext* ziel = postfach->ziel)
                QMetaObject::invokeMethod(
                    ziel,
                    [ziel, nummer, exakt, neu, tangente] {
                        ziel->UebernimmExakt(nummer, exakt, std::move(*neu), std::move(*tangente));
                    },
                    Qt::QueuedConnection);
        }
        *fertig = true;
        // Together with the flag this comes last: after it the thread touches nothing of the pass
        // but its own captures.
        --laufendeExaktlaeufe;
    });
}

void Disktext::UebernimmExakt(unsigned nummer, bool exakt, Exaktanzeige neu, Textabschnitt tangente) {
    if (nummer != exaktnummer_) return;
    Aufzeichnung mess(schrift_);
    // A pass for the tangent alone brings an empty neu, which must not overwrite the exact section
    // on display.
    if (exakt) {
        exakt_ = std::move(neu);
        exaktLaeuft_ = false;
        exaktbreite_ = Exaktbreite(exakt_, mess, masse_.hoehe);
    }
    tangente_ = std::move(tangente);
    tangenteLaeuft_ = false;
    tangentenbreite_ = Abschnittsbreite(tangente_, mess);
    SetzeBereiche();
    viewport()->update();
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
    // A delay of 0 runs the call on the next turn of the event loop. geplant_ folds several
    // requests into one, and this as context cancels the timer if the window goes first.
    QTimer::singleShot(0, this, [this] {
        geplant_ = false;
        BaueBerichtWennNoetig();
    });
}

void Disktext::BaueBerichtWennNoetig() {
    // The search processes events, so a timer can arrive here while one is running; rechnet_ keeps
    // a second from starting inside the first.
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
        // Without a cancel query from outside, one of its own lives just as long as this search.
        LangeArbeit arbeit;
        neu = BaueBericht(daten_, koord_, p_, a_, status_, arbeit, true);
    }
    rechnet_ = false;
    // A cancelled search keeps what it found and is not run again until a changes.
    bericht_ = std::move(neu);
    Aufzeichnung mess(schrift_);
    zeilenbreite_ = Zeilenbreite(bericht_, mess);
    fertig_ = true;
    // Comes after bericht_ is set, because the worker's copies are taken from it, and before
    // SetzeBereiche, so that the placeholder lines are in the range.
    StarteExakt();
    SetzeBereiche();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Must run after every change to a section, its width or the viewport. A page is what fits: at 8
// pixels average width and 16 pixels line height, 640 x 400 pixels give 8 units across and 25
// lines down.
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

// No pixels are shifted: paintEvent reads the scroll positions itself and draws afresh.
void Disktext::scrollContentsBy(int, int) {
    viewport()->update();
}

void Disktext::keyPressEvent(QKeyEvent* event) {
    // A running pass has precedence over the choice: Escape first interrupts the engine, and
    // clears the chosen entry only once the pass has reported back.
    if (event->key() == Qt::Key_Escape && (exaktLaeuft_ || tangenteLaeuft_)) {
        BrichExaktAb();
        return;
    }
    if (gewaehlt_ && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape: Waehle(std::nullopt); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: BieteAn(); return;
        default: break;
        }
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
    if (gewaehlt_) {
        // A light tint of the highlight multiplied in: the black text stays legible.
        const QColor h = palette().color(QPalette::Highlight);
        // Moves a colour component two fifths of the way from white: 0 becomes 153, 255 stays 255.
        // Multiplied in, white paper takes the tint and black stays black.
        const auto hell = [](int c) { return 255 - (255 - c) * 2 / 5; };
        maler.setCompositionMode(QPainter::CompositionMode_Multiply);
        maler.fillRect(Eintragsrechteck(*gewaehlt_), QColor(hell(h.red()), hell(h.green()), hell(h.blue())));
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const int x = -Spalte() * 10 * masse_.mittlereBreite;
    // The row, counted from the top of the viewport, where the sections after the report begin: 50
    // lines scrolled by 45 give 5, and a negative row means their start is scrolled out above.
    const int unter = static_cast<int>(bericht_.zeilen.size()) - Zeile();
    ZeichneExakt(flaeche, flaeche, exakt_, masse_.hoehe, x, unter);
    ZeichneAbschnitt(flaeche, tangente_, masse_.hoehe, x, unter + Exakthoehe(exakt_));
}

std::vector<Berichtspunkt> Disktext::Punkte() const {
    return fertig_ ? Waehlbare(bericht_) : std::vector<Berichtspunkt>{};
}

QRect Disktext::Eintragsrechteck(std::size_t punkt) const {
    const std::vector<Berichtspunkt> punkte = Punkte();
    if (punkt >= punkte.size()) return {};
    const Berichtspunkt& b = punkte[punkt];
    const std::string& zeile = *bericht_.zeilen[b.zeile];
    Aufzeichnung mess(schrift_);
    const int links = mess.GetTextExtent(zeile.substr(0, b.anfang)).breite;
    const int breite = mess.GetTextExtent(zeile.substr(b.anfang, b.laenge)).breite;
    return {links - Spalte() * 10 * masse_.mittlereBreite, (b.zeile - Zeile()) * masse_.hoehe, breite,
            masse_.hoehe};
}

std::optional<std::size_t> Disktext::PunktBei(QPoint ort) const {
    const std::size_t n = Punkte().size();
    for (std::size_t i = 0; i < n; ++i)
        if (Eintragsrechteck(i).contains(ort)) return i;
    return std::nullopt;
}

namespace {

// The zero of g within a step of x, where g changes its sign there: the
// report's x is rounded to the window's steps, the tangent wants the point.
double Verfeinert(const Knoten* g, double x, double schritt, double a) {
    // x comes back unchanged when there is no derivative, no usable step, or x is already an exact
    // zero.
    if (!g || !(schritt > 0) || Auswerten(*g, x, a) == 0) return x;
    double l = x - schritt, r = x + schritt;
    double gl = Auswerten(*g, l, a);
    const double gr = Auswerten(*g, r, a);
    // Bisection needs finite, defined values of opposite sign at both ends; otherwise the report's
    // x stands. For g = x^2 - 2, x = 1.41 and a step of 1/64 the ends are about 1.394 and 1.426,
    // and the result is 1.41421356...
    if (!std::isfinite(gl) || !std::isfinite(gr) || std::fabs(gl) >= undefiniert ||
        std::fabs(gr) >= undefiniert || (gl < 0) == (gr < 0))
        return x;
    for (int i = 0; i < 80 && l < r; ++i) {
        const double m = (l + r) / 2;
        // The midpoint falls on an end once no double lies between them, so further halving would
        // change nothing.
        if (m == l || m == r) break;
        const double gm = Auswerten(*g, m, a);
        if (!std::isfinite(gm) || std::fabs(gm) >= undefiniert) return x;
        if (gm == 0) return m + 0.0; // no "-0"
        // l keeps the sign of gl and r the opposite one, so the change of sign stays between them.
        if ((gm < 0) == (gl < 0)) {
            l = m;
            gl = gm;
        } else {
            r = m;
        }
    }
    return (l + r) / 2 + 0.0;
}

} // namespace

// Builds the offer for the chosen entry, with x0 in rising order of preference: the refined
// number, the exact section's text, the term in a. It is empty without a valid choice.
std::optional<Tangentenangebot> Disktext::Angebot() const {
    const std::vector<Berichtspunkt> punkte = Punkte();
    if (!gewaehlt_ || *gewaehlt_ >= punkte.size()) return std::nullopt;
    const Berichtspunkt& b = punkte[*gewaehlt_];
    const Kurvenpunkt& p = bericht_.ergebnis.listen[b.liste].punkte[b.index];
    // One step is 1/1024 of the window's width: from -8 to 8 it is 0.015625.
    const double schritt = std::fabs(koord_.xrechts - koord_.xlinks) / 1024;
    const double x = Verfeinert(b.liste == 1 ? daten_.f1.get() : daten_.f2.get(), p.x, schritt, a_);
    Tangentenangebot a{ZahlText(x), Buchstabe(p.art), bericht_.zeilen[b.zeile]->substr(b.anfang, b.laenge)};
    // The exact section's x where it confirmed one for this entry.
    if (exakt_.werte) {
        const auto& zeile = exakt_.werte->zeilen[b.liste];
        // The exact list can be shorter than the report's, so the index is checked before use, and
        // only a value marked exact replaces the number.
        if (b.index < zeile.size() && !zeile[b.index].werte.empty() && zeile[b.index].werte[0].exakt)
            a.x0 = zeile[b.index].werte[0].text;
    }
    // A family's point as the term in a that gives it at this a: its tangent
    // in a is then the tangent at that point for every a (x = a/3, not x = 1).
    if (!exakt_.schar.empty()) {
        const Scharzeile& s = exakt_.scharpunkte.zeilen[b.liste];
        // Both arms yield a temporary vector, a copy or an empty one, which the loop keeps alive;
        // a line that is not geschlossen therefore offers no term.
        for (const Scharpunkt& sp : s.geschlossen ? s.punkte : std::vector<Scharpunkt>{}) {
            const Term t = ParseTerm(sp.x);
            if (sp.name != a.punkt || !t || EnthaeltX(t.get()) || sp.x.size() > 63 ||
                !BedingungGilt(sp.bedingung, a_))
                continue;
            const double w = Auswerten(*t, 0, a_);
            // The term has to meet the refined x at the current a. With x = a/3 and a = 3 it gives
            // 1, and for x = 1 the tolerance is 0.000002.
            if (std::fabs(w - x) <= 1e-6 * (1 + std::fabs(x))) {
                a.x0 = sp.x;
                break;
            }
        }
    }
    return a;
}

std::string Disktext::Angebotstext(const Tangentenangebot& a) const {
    return std::string(a.punkt == 'W' ? "Wendetangente" : "Tangente") + " in " + a.eintrag + "...";
}

// The one place where the choice changes. An index beyond the entries counts as no choice, and
// choosing the same entry again does nothing, not even to the status line.
void Disktext::Waehle(std::optional<std::size_t> punkt) {
    const std::size_t n = Punkte().size();
    if (punkt && *punkt >= n) punkt.reset();
    if (punkt == gewaehlt_) return;
    gewaehlt_ = punkt;
    viewport()->update();
    if (!gewaehlt_) {
        status_.ZeigeStatus("Fertig");
        return;
    }
    // Into view, line and column.
    const QRect r = Eintragsrechteck(*gewaehlt_);
    const int lh = std::max(1, masse_.hoehe), schritt = std::max(1, 10 * masse_.mittlereBreite);
    if (r.top() < 0 || r.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(Zeile() + r.top() / lh - viewport()->height() / lh / 2);
    if (r.left() < 0 || r.right() >= viewport()->width())
        horizontalScrollBar()->setValue(Spalte() + r.left() / schritt);
    // Has a value here, since the index was checked against the same entries above.
    const std::optional<Tangentenangebot> a = Angebot();
    status_.ZeigeStatus(a->eintrag + " gew\xE4hlt: Eingabetaste oder Doppelklick zeigt die " +
                        (a->punkt == 'W' ? "Wendetangente" : "Tangente"));
}

void Disktext::BieteAn() {
    const std::optional<Tangentenangebot> a = Angebot();
    if (a && anbieten_) anbieten_(*a);
}

void Disktext::mousePressEvent(QMouseEvent* event) {
    // A click beside the entries passes no index and so clears the choice.
    if (event->button() == Qt::LeftButton) Waehle(PunktBei(event->position().toPoint()));
    QAbstractScrollArea::mousePressEvent(event);
}

void Disktext::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
    Waehle(PunktBei(event->position().toPoint()));
    if (gewaehlt_) BieteAn();
}

// On an entry (or, from the keyboard, the chosen one) a menu with its tangent.
void Disktext::contextMenuEvent(QContextMenuEvent* event) {
    // With the mouse the entry under the pointer is chosen first; from the keyboard the existing
    // choice counts, and the menu opens below its rectangle.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const auto punkt = PunktBei(event->pos());
        if (!punkt) return;
        Waehle(punkt);
    }
    const std::optional<Tangentenangebot> a = Angebot();
    if (!a) return;
    QMenu menue(this);
    QAction* punkt = menue.addAction(QString::fromStdString(Cp1252NachUtf8(Angebotstext(*a))));
    const std::string hinweis = std::string(a->punkt == 'W' ? "Die Wendetangente" : "Die Tangente") +
                                " in diesem Punkt berechnen und zeichnen";
    connect(&menue, &QMenu::hovered, this, [this, hinweis] { status_.ZeigeStatus(hinweis); });
    const QPoint ort = event->reason() == QContextMenuEvent::Mouse
                           ? event->globalPos()
                           : viewport()->mapToGlobal(Eintragsrechteck(*gewaehlt_).bottomLeft());
    // exec returns null when the menu is dismissed. It runs its own event loop meanwhile, and
    // BieteAn asks for the offer again, so the choice as it then stands is used.
    if (menue.exec(ort) == punkt) BieteAn();
}

// Tab and Shift+Tab walk through the entries; past the last, the focus moves on.
bool Disktext::focusNextPrevChild(bool next) {
    // Returning true keeps the focus here. With three entries Tab chooses 0, 1 and 2; the next one
    // clears the choice and passes the focus on, as happens at once when there are no entries.
    const std::size_t n = Punkte().size();
    if (n > 0) {
        if (!gewaehlt_) {
            Waehle(next ? 0 : n - 1);
            return true;
        }
        if (next ? *gewaehlt_ + 1 < n : *gewaehlt_ > 0) {
            Waehle(next ? *gewaehlt_ + 1 : *gewaehlt_ - 1);
            return true;
        }
        Waehle(std::nullopt);
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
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
        // The view gets a plain pointer to a term held by daten_, which has to stay alive as long
        // as the view uses it.
        formeln_[i] = new Formelansicht(formelfeld_, terme[i], i);
        formeln_[i]->setMinimumHeight(1);
        spalte->addWidget(formeln_[i], 1);
    }
    text_ = new Disktext(teiler_, daten_, koord, Suchgenauigkeit(optionen.Zeichengenauigkeit),
                         daten_.avon, status, abbruch, std::move(schrift));
    text_->setMinimumHeight(1);
    // The order matters: sizes() and setSizes() take the formulas as index 0 and the report as
    // index 1.
    teiler_->addWidget(formelfeld_);
    teiler_->addWidget(text_);
    connect(teiler_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> h = teiler_->sizes();
        if (h.size() != 2 || h[0] + h[1] <= 0) return;
        // The report's share of both heights: 300 and 100 pixels give 0.25. The bounds keep a
        // tenth for either side.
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
    // clamp would let a NaN through, so a value that is not finite becomes an even split.
    anteil_ = std::isfinite(anteil) ? std::clamp(anteil, 0.1, 0.9) : 0.5;
    Teile();
}

// The splitter's handle between the formulas and the report at the share.
void Diskussionsansicht::Teile() {
    const int gesamt = teiler_->height() - teiler_->handleWidth();
    if (gesamt <= 0) return;
    // Only the report's height is rounded and the formulas get the rest, so both add up: 401
    // pixels at 0.5 become 200 and 201.
    const int bericht = static_cast<int>(std::lround(gesamt * anteil_));
    teiler_->setSizes({gesamt - bericht, bericht});
}

void Diskussionsansicht::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The geometry goes first because Teile reads the splitter's new height; the share, not the
    // pixel height, survives resizing.
    teiler_->setGeometry(contentsRect());
    Teile();
}

} // namespace kurvilo
