// The graph view's window: a Qt widget that keeps the plot's picture in an
// image, draws into it through Graphfenster, and hands mouse events to it.
// Tangent and zoom rectangle are drawn into the same image by inversion.
#pragma once

#include "platform/aufzeichnung.h"
#include "plot/graphfenster.h"

#include <QImage>
#include <QWidget>

#include <thread>

namespace kurvilo {

class LangeArbeit;

class Graphansicht final : public QWidget, private Graphumgebung {
public:
    // Init: the records are copies; the trees inside are shared with the state.
    Graphansicht(QWidget* eltern, const Funktionsdaten& F, const Koordinaten& K, const Optionen& O,
                 Statusausgabe& S);
    ~Graphansicht() override;

    void SetzeA(double a);
    // Colours, legend, asymptotes: the picture is traced again when they change.
    // "Ortskurven zeigen" on for the first time starts their computation on a
    // worker thread (Escape cancels it, and the next time on starts it again);
    // the picture has them once it is back.
    void SetzeDarstellung(const Darstellung& d);
    bool OrtskurvenLaufen() const { return ortskurvenLaufen_; }
    // The paint a change asked for, now: a result shown afterwards stays in
    // the status line instead of the paint's closing "Fertig".
    void ZeichneAusstehendes() { ZeichneBild(); }
    // Waits for a running computation of the Ortskurven and takes its result.
    void WarteAufOrtskurven();
    // The menu's navigation: Zoom zurück, Zoom vor, Ursprünglicher Ausschnitt.
    bool ZoomZurueck();
    bool ZoomVor();
    bool UrspruenglicherAusschnitt();
    void SetzeWerkzeug(Werkzeug w) { g_.SetzeWerkzeug(w); }
    void Flaeche(double A, double B, bool mitIntegral = false) { g_.Flaeche(A, B, mitIntegral); }
    void FlaecheZwischen(double A, double B) { g_.FlaecheZwischen(A, B); }
    // The graph for the clipboard, traced afresh over the whole client (after
    // the Ortskurven being computed, when they are shown).
    Aufzeichnung Bild();
    // The same at another client size (a print true to scale); the view's own
    // size is restored afterwards.
    Aufzeichnung Bild(Groesse groesse);

    Graphfenster& Rechnung() { return g_; }
    const Graphfenster& Rechnung() const { return g_; }
    const QImage& Bildpuffer() const { return bild_; }
    // True until the picture in the image is complete for the current records.
    bool Veraltet() const { return veraltet_ || zeichnet_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // The Escape poll of the running paint; between paints nothing is cancelled.
    class Abbruch final : public Abbruchabfrage {
    public:
        explicit Abbruch(QWidget& fenster) : fenster_(fenster) {}
        bool EscapeGedrueckt() override;
        LangeArbeit* arbeit = nullptr;

    private:
        QWidget& fenster_;
        unsigned abfragen_ = 0;
    };

    std::unique_ptr<Zeichenflaeche> Fensterflaeche() override;
    void ZeigerFangen() override;
    void ZeigerFreigeben() override;
    void ZeigerSetzen(int x, int y) override;
    void AllesNeuZeichnen() override;
    void AusstehendesZeichnen() override;

    void Vormerken();
    void ZeichneBild();
    void StarteOrtskurven();
    void OrtskurvenFolgen();
    // Runs arbeit(daten, k, p, stop) for the view's family and window on the
    // worker; its Ortskurvenbild is set once it is back.
    template <class Arbeit>
    void Rechne(Arbeit arbeit);
    void Groesse(int breite, int hoehe);

    Abbruch abbruch_;
    Graphfenster g_;
    QImage bild_;
    bool veraltet_ = true;
    bool zeichnet_ = false;
    bool vorgemerkt_ = false;
    // Device pixels per client pixel of the image: the screen's, when above 1.
    double massstab_ = 1;
    // A drag with the middle button: where it started and how far it went;
    // until the release the image is only shown moved.
    bool verschiebt_ = false;
    QPoint verschiebStart_, verschiebung_;
    int radRest_ = 0; // wheel movement short of a notch
    Statusausgabe& status_;
    bool ortskurvenLaufen_ = false;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread ortskurvenlauf_;
};

} // namespace kurvilo
