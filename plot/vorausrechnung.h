// The samples of a family's curves computed ahead on worker threads while the
// GUI thread traces the curves in their order: every member needs its values at
// the same whole and half columns, and a value depends on nothing but its
// column, so the tracing takes them from here and draws exactly as before. The
// searches between samples still evaluate on the GUI thread.
#pragma once

#include "term/auswerten.h"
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

// How a term's value becomes a picture row (in pixels from the top).
struct Zeilenraster {
    double yoben, xlinks, xProPixel, pixelProY;
};

// The row of the curve at column px; p may be null (no such curve).
inline double Zeilenwert(const Termprogramm* p, const Zeilenraster& z, double px, double a) {
    // Samples lie on whole columns and the pole search's first midpoints on
    // half ones, the same for every curve: their x parts are kept per half column.
    const double halbe = px * 2;
    const bool raster = halbe > -65536 && halbe < 65536 && halbe == static_cast<int>(halbe);
    const int spalte = raster ? static_cast<int>(halbe) : Termprogramm::KeineSpalte;
    const double w = p ? p->Auswerten(z.xlinks + px * z.xProPixel, a, spalte) : undefiniert;
    return (z.yoben - w) * z.pixelProY;
}

class Vorausrechnung {
public:
    struct Aufgabe {
        int kurve; // index into the programs
        double a;
    };
    // stellen: the whole columns a trace samples, in order; the half columns
    // between neighbours are computed too. The programs are copied here, so
    // the workers share nothing with the caller's.
    Vorausrechnung(std::vector<Aufgabe> aufgaben, const std::array<const Termprogramm*, Kurvenplaetze>& programme,
                   const Zeilenraster& raster, const std::vector<int>& stellen, int helfer);
    // Stops the workers and waits for them.
    ~Vorausrechnung();
    Vorausrechnung(const Vorausrechnung&) = delete;
    Vorausrechnung& operator=(const Vorausrechnung&) = delete;

    // Waits until task n is computed (at most the time of one task); false
    // when nothing is computed ahead (no workers). The tasks before n are done
    // with: their rows may be overwritten from then on.
    bool Warte(int n);
    // The row of task n at half column halbe, if it was computed ahead.
    bool Wert(int n, int halbe, double& y) const {
        const long k = long(halbe) - erste_;
        if (k < 0 || k >= long(vorhanden_.size()) || !vorhanden_[k]) return false;
        y = werte_[std::size_t(n) % werte_.size()][k];
        return true;
    }

    // How many curves' rows are held at once.
    std::size_t Plaetze() const { return werte_.size(); }

private:
    void Arbeite(int helfer);
    void Halte();

    std::vector<Aufgabe> aufgaben_;
    Zeilenraster raster_;
    int erste_ = 0; // the first half column
    std::vector<char> vorhanden_;
    // The rows of the tasks being traced and of those computed ahead, a ring
    // of a few tasks: memory stays that of a few curves, however large the family.
    std::vector<std::vector<double>> werte_;
    std::vector<std::array<std::unique_ptr<Termprogramm>, Kurvenplaetze>> programme_; // per worker
    std::unique_ptr<bool[]> fertig_;
    int naechste_ = 0;   // the next task a worker takes
    int verbraucht_ = 0; // the task being traced; the ring holds it and those after it
    bool halt_ = false;
    std::mutex sperre_;
    std::condition_variable gemeldet_; // a task is computed
    std::condition_variable frei_;     // a slot of the ring is free, or stop
    std::vector<std::thread> helfer_;
};

} // namespace kurvilo
