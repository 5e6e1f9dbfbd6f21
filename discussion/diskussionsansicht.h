// The discussion view: the typeset f, f´ and f´´ in three bands of equal
// height and, below a splitter the user can move, the scrolling report of the
// search and the sections after it, all 50 lines; the report takes half the
// height at first. The report is built lazily, the first time its window is
// sized or painted after creation or a new a.
#pragma once

#include "discussion/bericht.h"
#include "discussion/exaktbild.h"
#include "discussion/tangentenabschnitt.h"
#include "formula/formelansicht.h"
#include "platform/schrift.h"

#include <QAbstractScrollArea>
#include <QFrame>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QSplitter;

namespace kurvilo {

// True while an exact pass still runs on its worker, also one that was
// stopped: the engine can take seconds to notice a stop, and the program's
// end need not wait for it.
bool ExakteRechnungLaeuft();

// "Disktext": the report window, scrolled in steps of ten characters across
// and one line down.
class Disktext final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Without abbruch the search polls the platform's long-work service, which
    // swallows other input while it runs.
    Disktext(QWidget* parent, const Funktionsdaten& daten, const Koordinaten& koord, int p,
             double a, Statusausgabe& status, Abbruchabfrage* abbruch = nullptr,
             Schrift schrift = Schrift::System());
    // A running exact pass is stopped, not waited for.
    ~Disktext() override;

    // Drops the report; it is built again with the new a as soon as the event
    // loop runs, before anything else is drawn.
    void SetzeA(double a);
    // Builds the report now if it is not built yet: copying, exporting and
    // printing take it before the window has painted.
    void BaueBerichtWennNoetig();

    // The exact section below the report: on, the engine runs on a worker
    // thread once the report is built (Escape cancels it); off, there is none.
    void SetzeExakt(bool an);
    bool ExaktAn() const { return exaktAn_; }
    bool ExaktLaeuft() const { return exaktLaeuft_; }
    const Exaktanzeige& Exakt() const { return exakt_; }
    // Cancels the engine as Escape does.
    void BrichExaktAb();
    // Waits for a running exact pass (at most its budget) and takes its
    // section: copies and exports take the finished section.
    void WarteAufExakt();

    // The tangent dialog's last choice, shown in a section below the exact
    // one for this view's a; nullopt: none.
    void SetzeTangente(std::optional<Tangentenwahl> wahl);
    const Textabschnitt& Tangente() const { return tangente_; }
    bool TangenteLaeuft() const { return tangenteLaeuft_; }

    // The entries H, T, E and W can be chosen: by a click, or Tab and
    // Shift+Tab through them. Enter, a double click or the context menu
    // offers the chosen entry's tangent to the callback. Nothing chosen, the
    // view is drawn as it always was.
    std::vector<Berichtspunkt> Punkte() const;
    std::optional<std::size_t> Gewaehlt() const { return gewaehlt_; }
    void Waehle(std::optional<std::size_t> punkt);
    // The chosen entry as an offer: its x exact where the exact section has it.
    std::optional<Tangentenangebot> Angebot() const;
    void BeiTangente(std::function<void(const Tangentenangebot&)> anbieten) {
        anbieten_ = std::move(anbieten);
    }
    // The entry under a point of the viewport.
    std::optional<std::size_t> PunktBei(QPoint ort) const;
    // An entry's rectangle in viewport pixels.
    QRect Eintragsrechteck(std::size_t punkt) const;

    double A() const { return a_; }
    bool BerichtFertig() const { return fertig_; }
    const Bericht& Inhalt() const { return bericht_; }
    const Textmasse& Masse() const { return masse_; }
    // The ranges of the scroller in its units (0 or less: no scrolling).
    Berichtsbereich Bereich() const;
    // Scroll positions: columns of ten characters, lines.
    int Spalte() const;
    int Zeile() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Ctrl+Home and Ctrl+End go to the report's beginning and end; the page
    // and arrow keys scroll as in every scrolled window.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Vormerken();
    void SetzeBereiche();
    // exaktNeu: the exact section is worked out again, else only the tangent's.
    void StarteExakt(bool exaktNeu = true);
    void StoppeExakt();
    void BieteAn();
    // The text of an entry's menu item: "Tangente in H(1|2)...".
    std::string Angebotstext(const Tangentenangebot& a) const;
    void UebernimmExakt(unsigned nummer, bool exakt, Exaktanzeige neu, Textabschnitt tangente);
    // Cuts the running pass off from this window and lets it wind down unwaited.
    void LoeseExaktlauf();

    // Where a pass's worker hands its section over; cut off when the pass is
    // stopped or the window goes, so that the worker never waits to be joined.
    struct Postfach;

    Funktionsdaten daten_;
    Koordinaten koord_;
    int p_;
    double a_;
    Statusausgabe& status_;
    Abbruchabfrage* abbruch_;
    Schrift schrift_;
    Textmasse masse_;
    Bericht bericht_;
    int zeilenbreite_ = 0; // the widest line of the report in pixels
    bool fertig_ = false;
    bool rechnet_ = false; // the search polls the input queue: paints must not start it again
    bool geplant_ = false;
    bool exaktAn_ = false;
    bool exaktLaeuft_ = false;
    Exaktanzeige exakt_;
    int exaktbreite_ = 0;
    std::optional<Tangentenwahl> wahl_;
    Textabschnitt tangente_;
    bool tangenteLaeuft_ = false;
    int tangentenbreite_ = 0;
    std::optional<std::size_t> gewaehlt_;
    std::function<void(const Tangentenangebot&)> anbieten_;
    unsigned exaktnummer_ = 0; // answers of an earlier run are dropped
    std::shared_ptr<Postfach> postfach_;
    std::shared_ptr<std::atomic<bool>> exaktFertig_; // set by the worker as its last step
    std::jthread exaktlauf_;
};

// The discussion view (window title "Diskwin") in the main window's view area.
class Diskussionsansicht final : public QFrame {
    Q_OBJECT

public:
    Diskussionsansicht(QWidget* parent, const Funktionsdaten& daten, const Koordinaten& koord,
                       const Optionen& optionen, Statusausgabe& status,
                       Abbruchabfrage* abbruch = nullptr, Schrift schrift = Schrift::System());

    void SetzeA(double a) { text_->SetzeA(a); }

    // The picture of f, f´ or f´´ (i = 0, 1, 2) with its extent in screen pixels;
    // any other i has none.
    std::optional<Formelbild> Bild(int i) const;

    Formelansicht& Formel(int i) const { return *formeln_.at(i); }
    Disktext& Text() const { return *text_; }
    QSplitter& Teiler() const { return *teiler_; }

    // The report's share of the height (0.1 to 0.9; 0.5 at first).
    double Berichtsanteil() const;
    void SetzeBerichtsanteil(double anteil);
    // Called with the new share when the user has moved the splitter.
    void BeiNeuerAufteilung(std::function<void(double)> melde) { melde_ = std::move(melde); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Teile();

    Funktionsdaten daten_; // keeps the trees the formula views show alive
    std::array<Formelansicht*, 3> formeln_{};
    QWidget* formelfeld_ = nullptr; // the three formula views, one above the other
    Disktext* text_ = nullptr;
    QSplitter* teiler_ = nullptr;
    double anteil_ = 0.5;
    std::function<void(double)> melde_;
};

} // namespace kurvilo
