#include "plot/vorausrechnung.h"

#include "plot/graphumgebung.h"
#include "plot/kurvenspur.h"

#include <algorithm>

namespace kurvilo {

// The surface a worker traces onto: it keeps the moves and lines, and a mark
// at each poll, which asks whether the workers are to stop.
class Aufnehmer final : public LeereFlaeche, public Abbruchabfrage {
public:
    Aufnehmer(Spuraufnahme& spur, const std::atomic<bool>& halt) : spur_(spur), halt_(halt) {
        spur_.zuege_.clear();
        spur_.marken_.clear();
    }

    void MoveTo(int x, int y) override { spur_.zuege_.push_back({x, y, false}); }
    void LineTo(int x, int y) override { spur_.zuege_.push_back({x, y, true}); }
    bool EscapeGedrueckt() override {
        spur_.marken_.push_back(spur_.zuege_.size());
        return halt_.load(std::memory_order_relaxed);
    }

private:
    Spuraufnahme& spur_;
    const std::atomic<bool>& halt_;
};

bool Spuraufnahme::Zeichne(Zeichenflaeche& dc, Abbruchabfrage& abbruch) const {
    // The pieces go over in runs, each asking its marks first: up to a mark
    // that says yes, what is drawn is what the trace itself drew.
    constexpr std::size_t Lauf = 256;
    std::size_t gezeichnet = 0;
    for (std::size_t m = 0; m < marken_.size();) {
        const std::size_t ende = std::min(m + Lauf, marken_.size());
        bool halt = false;
        while (m < ende && !halt)
            halt = abbruch.EscapeGedrueckt(), ++m;
        const std::size_t bis = marken_[m - 1];
        dc.Zuege(zuege_.data() + gezeichnet, bis - gezeichnet);
        gezeichnet = bis;
        if (halt) return true;
    }
    dc.Zuege(zuege_.data() + gezeichnet, zuege_.size() - gezeichnet);
    return false;
}

Vorausrechnung::Vorausrechnung(std::vector<Aufgabe> aufgaben,
                               const std::array<const Termprogramm*, Kurvenplaetze>& programme,
                               const Zeilenraster& raster, int hoehe, const std::vector<int>& stellen,
                               int helfer)
    : aufgaben_(std::move(aufgaben)), raster_(raster), hoehe_(hoehe), stellen_(stellen) {
    if (stellen.empty() || aufgaben_.empty()) return;
    helfer = std::clamp(helfer, 0, int(aufgaben_.size()));
    // The drawn task, one ahead for each worker, and one more for each so
    // that a worker finds work while the drawing takes the next one.
    const std::size_t ring = std::min(aufgaben_.size(), std::size_t(2 * helfer + 1));
    spuren_.resize(ring);
    fertig_ = std::make_unique<bool[]>(aufgaben_.size());
    for (int h = 0; h < helfer; ++h) {
        auto& kopie = programme_.emplace_back();
        for (std::size_t i = 0; i < Kurvenplaetze; ++i)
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
    const int ring = int(spuren_.size());
    for (;;) {
        int n;
        {
            // Task n takes the slot of task n - ring, which the drawing is done
            // with once it draws a later one.
            std::unique_lock<std::mutex> l(sperre_);
            frei_.wait(l, [&] { return halt_ || naechste_ < verbraucht_ + ring; });
            if (halt_ || naechste_ >= int(aufgaben_.size())) return;
            n = naechste_++;
        }
        const Aufgabe& auf = aufgaben_[std::size_t(n)];
        const Termprogramm* p = programme[std::size_t(auf.kurve)].get();
        Spuraufnahme& spur = spuren_[std::size_t(n % ring)];
        Aufnehmer aufnehmer(spur, halt_);
        Kurvenspur verfolgung(p, raster_, hoehe_, auf.a);
        verfolgung.Zeichne(aufnehmer, stellen_, aufnehmer);
        spur.auswertungen_ = verfolgung.Auswertungen();
        {
            const std::lock_guard<std::mutex> l(sperre_);
            fertig_[std::size_t(n)] = true;
        }
        gemeldet_.notify_all();
    }
}

const Spuraufnahme* Vorausrechnung::Warte(int n) {
    if (helfer_.empty()) return nullptr;
    std::unique_lock<std::mutex> l(sperre_);
    if (n > verbraucht_) {
        verbraucht_ = n;
        frei_.notify_all();
    }
    gemeldet_.wait(l, [&] { return fertig_[std::size_t(n)]; });
    return &spuren_[std::size_t(n) % spuren_.size()];
}

} // namespace kurvilo
