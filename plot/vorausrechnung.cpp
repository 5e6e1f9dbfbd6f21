#include "plot/vorausrechnung.h"

#include <algorithm>

namespace kurvilo {

Vorausrechnung::Vorausrechnung(std::vector<Aufgabe> aufgaben,
                               const std::array<const Termprogramm*, 3>& programme,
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
    werte_.assign(aufgaben_.size(), std::vector<double>(vorhanden_.size()));
    fertig_ = std::make_unique<bool[]>(aufgaben_.size());
    helfer = std::clamp(helfer, 0, int(aufgaben_.size()));
    for (int h = 0; h < helfer; ++h) {
        auto& kopie = programme_.emplace_back();
        for (int i = 0; i < 3; ++i)
            if (programme[i]) kopie[i] = std::make_unique<Termprogramm>(*programme[i]);
    }
    try {
        for (int h = 0; h < helfer; ++h)
            helfer_.emplace_back(&Vorausrechnung::Arbeite, this, h);
    } catch (...) {
        halt_ = true;
        for (std::thread& t : helfer_)
            t.join();
        throw;
    }
}

Vorausrechnung::~Vorausrechnung() {
    halt_ = true;
    for (std::thread& t : helfer_)
        t.join();
}

void Vorausrechnung::Arbeite(int helfer) {
    const auto& programme = programme_[std::size_t(helfer)];
    for (;;) {
        const int n = naechste_.fetch_add(1);
        if (n >= int(aufgaben_.size())) return;
        const Aufgabe& auf = aufgaben_[std::size_t(n)];
        const Termprogramm* p = programme[std::size_t(auf.kurve)].get();
        std::vector<double>& werte = werte_[std::size_t(n)];
        for (std::size_t k = 0; k < vorhanden_.size(); ++k) {
            if (!vorhanden_[k]) continue;
            if ((k & 255) == 0 && halt_) return;
            werte[k] = Zeilenwert(p, raster_, (erste_ + long(k)) * 0.5, auf.a);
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
    gemeldet_.wait(l, [&] { return fertig_[std::size_t(n)]; });
    return true;
}

} // namespace kurvilo
