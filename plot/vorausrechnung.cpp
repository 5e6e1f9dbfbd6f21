#include "plot/vorausrechnung.h"

#include <algorithm>

namespace kurvilo {

Vorausrechnung::Vorausrechnung(std::vector<Aufgabe> aufgaben,
                               const std::array<const Termprogramm*, Kurvenplaetze>& programme,
                               const Zeilenraster& raster, const std::vector<int>& stellen,
                               int helfer)
    : aufgaben_(std::move(aufgaben)), raster_(raster) {
    if (stellen.empty() || aufgaben_.empty()) return;
    const auto [kleinste, groesste] = std::minmax_element(stellen.begin(), stellen.end());
    erste_ = 2 * *kleinste;
    vorhanden_.assign(std::size_t(2 * (*groesste - *kleinste) + 1), 0);
    for (std::size_t j = 0; j < stellen.size(); ++j) {
        vorhanden_[std::size_t(2 * stellen[j] - erste_)] = 1;
        if (j > 0) vorhanden_[std::size_t(stellen[j - 1] + stellen[j] - erste_)] = 1;
    }
    helfer = std::clamp(helfer, 0, int(aufgaben_.size()));
    // The traced task, one ahead for each worker, and one more for each so
    // that a worker finds work while the tracing takes the next one.
    const std::size_t ring = std::min(aufgaben_.size(), std::size_t(2 * helfer + 1));
    werte_.assign(ring, std::vector<double>(vorhanden_.size()));
    fertig_ = std::make_unique<bool[]>(aufgaben_.size());
    for (int h = 0; h < helfer; ++h) {
        auto& kopie = programme_.emplace_back();
        for (int i = 0; i < 3; ++i)
            if (programme[i]) kopie[i] = std::make_unique<Termprogramm>(*programme[i]);
    }
    try {
        for (int h = 0; h < helfer; ++h)
            helfer_.emplace_back(&Vorausrechnung::Arbeite, this, h);
    } catch (...) {
        Halte();
        throw;
    }
}

Vorausrechnung::~Vorausrechnung() { Halte(); }

void Vorausrechnung::Halte() {
    {
        const std::lock_guard<std::mutex> l(sperre_);
        halt_ = true;
    }
    frei_.notify_all();
    for (std::thread& t : helfer_)
        t.join();
}

void Vorausrechnung::Arbeite(int helfer) {
    const auto& programme = programme_[std::size_t(helfer)];
    const int ring = int(werte_.size());
    for (;;) {
        int n;
        {
            // Task n takes the slot of task n - ring, which the tracing is done
            // with once it traces a later one.
            std::unique_lock<std::mutex> l(sperre_);
            frei_.wait(l, [&] { return halt_ || naechste_ < verbraucht_ + ring; });
            if (halt_ || naechste_ >= int(aufgaben_.size())) return;
            n = naechste_++;
        }
        const Aufgabe& auf = aufgaben_[std::size_t(n)];
        const Termprogramm* p = programme[std::size_t(auf.kurve)].get();
        std::vector<double>& werte = werte_[std::size_t(n % ring)];
        for (std::size_t k = 0; k < vorhanden_.size(); ++k) {
            if (vorhanden_[k]) werte[k] = Zeilenwert(p, raster_, (erste_ + long(k)) * 0.5, auf.a);
        }
        {
            const std::lock_guard<std::mutex> l(sperre_);
            fertig_[std::size_t(n)] = true;
        }
        gemeldet_.notify_all();
    }
}

bool Vorausrechnung::Warte(int n) {
    if (helfer_.empty()) return false;
    std::unique_lock<std::mutex> l(sperre_);
    if (n > verbraucht_) {
        verbraucht_ = n;
        frei_.notify_all();
    }
    gemeldet_.wait(l, [&] { return fertig_[std::size_t(n)]; });
    return true;
}

} // namespace kurvilo
