// A family's curves traced ahead on worker threads while the GUI thread draws
// them in their order: every member needs its values at the same whole and
// half columns, and a trace depends on nothing but its curve and the grid, so
// a worker computes a curve's rows, traces it into a recording, and the GUI
// thread draws the recordings one after the other, exactly as its own trace
// would have drawn them.
#pragma once

#include "platform/dienste.h"
#include "platform/zeichenflaeche.h"
#include "plot/kurvenspur.h"
#include "term/termprogramm.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kurvilo {

// The curves a graph traces: 0 f, 1 f´, 2 f´´, 3 g.
inline constexpr std::size_t Kurvenplaetze = 4;
inline constexpr int KurveG = 3;

// A curve's trace as a worker recorded it: its moves and lines, a mark after
// each piece between two samples, and the evaluations it made.
class Spuraufnahme {
public:
    // Draws the trace on dc, asking abbruch at each mark as the trace itself
    // did; true when it answered yes (the rest is left).
    bool Zeichne(Zeichenflaeche& dc, Abbruchabfrage& abbruch) const;
    long Auswertungen() const { return auswertungen_; }

private:
    friend class Vorausrechnung;
    friend class Aufnehmer;
    std::vector<Zug> zuege_;
    std::vector<std::size_t> marken_; // the moves and lines before each mark
    long auswertungen_ = 0;
};

class Vorausrechnung {
public:
    struct Aufgabe {
        int kurve; // index into the programs
        double a;
    };
    // stellen: the whole columns a trace samples, in order. hoehe: the
    // picture's rows.
    // The programs are copied here, so the workers share nothing with the
    // caller's.
    Vorausrechnung(std::vector<Aufgabe> aufgaben, const std::array<const Termprogramm*, Kurvenplaetze>& programme,
                   const Zeilenraster& raster, int hoehe, const std::vector<int>& stellen, int helfer);
    // Stops the workers and waits for them.
    ~Vorausrechnung();
    Vorausrechnung(const Vorausrechnung&) = delete;
    Vorausrechnung& operator=(const Vorausrechnung&) = delete;

    // Waits until task n is traced (at most the time of one task) and gives
    // its trace; null when nothing is computed ahead (no workers). The tasks
    // before n are done with: their traces may be overwritten from then on.
    const Spuraufnahme* Warte(int n);

    // How many curves' traces are held at once.
    std::size_t Plaetze() const { return spuren_.size(); }

private:
    void Arbeite(int helfer);
    void Halte();

    std::vector<Aufgabe> aufgaben_;
    Zeilenraster raster_;
    int hoehe_ = 0;
    std::vector<int> stellen_;
    // The traces of the task being drawn and of those traced ahead, a ring of
    // a few tasks: memory stays that of a few curves, however large the family.
    std::vector<Spuraufnahme> spuren_;
    std::vector<std::array<std::unique_ptr<Termprogramm>, Kurvenplaetze>> programme_; // per worker
    std::unique_ptr<bool[]> fertig_;
    int naechste_ = 0;   // the next task a worker takes
    int verbraucht_ = 0; // the task being drawn; the ring holds it and those after it
    std::atomic<bool> halt_ = false;
    std::mutex sperre_;
    std::condition_variable gemeldet_; // a task is traced
    std::condition_variable frei_;     // a slot of the ring is free, or stop
    std::vector<std::thread> helfer_;
};

} // namespace kurvilo
