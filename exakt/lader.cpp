#include "exakt/lader.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <dlfcn.h>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace kurvilo::exakt {
namespace {

constexpr const char* Bibliothek = "libkurvlo_exakt.so";

struct Geladen {
    Rechner* rechner = nullptr;
    std::string fehler;
};

std::string Programmordner() {
    char pfad[4096];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0) return {};
    const std::string p(pfad, static_cast<std::size_t>(n));
    const std::size_t schnitt = p.rfind('/');
    return schnitt == std::string::npos ? std::string() : p.substr(0, schnitt + 1);
}

Geladen Lade() {
    Geladen g;
    // Beside the program (the build, lib/kurvilo), then where an installed
    // kurvlo-cli in bin finds its libraries.
    const std::string ordner = Programmordner();
    void* h = dlopen((ordner + Bibliothek).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) h = dlopen((ordner + "../lib/kurvilo/" + Bibliothek).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        g.fehler = "Exakte Werte nicht verf\xFC" "gbar: " + std::string(Bibliothek) + " fehlt";
        return g;
    }
    using Einstieg = Rechner* (*)(int);
    const auto einstieg = reinterpret_cast<Einstieg>(dlsym(h, "kurvilo_exakt_rechner"));
    g.rechner = einstieg ? einstieg(Schnittstellenversion) : nullptr;
    if (!g.rechner)
        g.fehler = "Exakte Werte nicht verf\xFC" "gbar: " + std::string(Bibliothek) + " passt nicht";
    // The library stays open for the rest of the process.
    return g;
}

// A copy of a caller's term, owned by the call that reads it.
using Kopie = std::shared_ptr<const Knoten>;
Kopie Kopiere(const Knoten* t) {
    return Kopie(KopiereTerm(t).release());
}

// One call handed to the engine thread. It owns copies of everything it reads,
// so that a caller who gives up leaves it nothing to point into.
struct Auftrag {
    std::function<void(Rechner&)> tun;
    const Rechenlauf* von = nullptr; // the caller's run: compared, never read
    Rechenlauf lauf;                 // the run the library sees; lives as long as the call
    bool fertig = false;
};

// The engine thread. The library is opened on it and every call into it runs
// on it: PARI, which Giac calls for some terms (factorisations, roots of
// polynomials), keeps its stack per thread and has one only in the thread that
// opened the library; on any other it fails with "not enough memory" and the
// answer is lost. A caller hands its call over and waits for it or for its
// run's stop; at the stop it gives up at once, and the interrupted call ends in
// the engine on its own time (some of Giac's work never looks at the
// interruption). The next calls wait behind it, each until its own run stops.
class Motor final : public Rechner {
public:
    Motor() {
        std::thread([this] { Laufe(); }).detach();
        std::unique_lock sperre(m_);
        fertig_.wait(sperre, [&] { return geladen_; });
        if (!innen_) return;
        // After the library's own globals, so that this runs before their
        // destructors at exit.
        on_exit(Schluss, this);
    }

    Rechner* Innen() const { return innen_; }
    const std::string& Fehler() const { return fehler_; }

    Antwort Loese(const Gleichung& g, Variable v, std::optional<Bereich> bereich) override {
        return Rufe<Antwort>([l = Kopiere(g.links), r = Kopiere(g.rechts), v, bereich](Rechner& e) {
            return e.Loese({l.get(), r.get()}, v, bereich);
        });
    }
    Grenzantwort Grenzwert(const Knoten& f, Variable v, std::optional<std::string_view> stelle,
                           int seite) override {
        std::optional<std::string> s;
        if (stelle) s.emplace(*stelle);
        return Rufe<Grenzantwort>([f = Kopiere(&f), v, s, seite](Rechner& e) {
            return e.Grenzwert(*f, v, s ? std::optional<std::string_view>(*s) : std::nullopt, seite);
        });
    }
    Antwort Vereinfache(const Knoten& t) override {
        return Rufe<Antwort>([t = Kopiere(&t)](Rechner& e) { return e.Vereinfache(*t); });
    }
    Antwort Faktorisiere(const Knoten& t) override {
        return Rufe<Antwort>([t = Kopiere(&t)](Rechner& e) { return e.Faktorisiere(*t); });
    }
    Antwort Einsetzen(const Knoten& t, Variable v, std::string_view wert) override {
        return Rufe<Antwort>([t = Kopiere(&t), v, w = std::string(wert)](Rechner& e) {
            return e.Einsetzen(*t, v, w);
        });
    }
    Antwort Eliminiere(const Knoten& xVonA, const Knoten& yVonA) override {
        return Rufe<Antwort>([x = Kopiere(&xVonA), y = Kopiere(&yVonA)](Rechner& e) {
            return e.Eliminiere(*x, *y);
        });
    }
    Antwort LoeseLinear(const std::vector<std::vector<const Knoten*>>& matrix,
                        const std::vector<const Knoten*>& rechts) override {
        return Rufe<Antwort>([s = System(matrix, rechts)](Rechner& e) {
            return e.LoeseLinear(s->matrix, s->rechts);
        });
    }
    Antwort Stufenform(const std::vector<std::vector<const Knoten*>>& matrix,
                       const std::vector<const Knoten*>& rechts) override {
        return Rufe<Antwort>([s = System(matrix, rechts)](Rechner& e) {
            return e.Stufenform(s->matrix, s->rechts);
        });
    }
    Antwort Numerisch(std::string_view term, int stellen) override {
        return Rufe<Antwort>([t = std::string(term), stellen](Rechner& e) {
            return e.Numerisch(t, stellen);
        });
    }

    void Binde(Rechenlauf* lauf) override { gebunden = lauf; }

    void Unterbrechen(Rechenlauf& lauf) override {
        lauf.halt = true;
        std::lock_guard sperre(m_);
        if (drin_ && drin_->von == &lauf) HalteAn(*drin_);
        fertig_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable arbeit_; // a call was handed over
    std::condition_variable fertig_; // loaded, a call ended, or a run stopped
    bool geladen_ = false;
    Rechner* innen_ = nullptr; // the library's engine, called on the engine thread only
    std::string fehler_;
    std::deque<std::shared_ptr<Auftrag>> schlange_; // first in first, so that no run starves another
    std::shared_ptr<Auftrag> drin_;                 // the call in the engine
    bool geschlossen_ = false;                      // the process is ending

    static thread_local Rechenlauf* gebunden;

    struct Gleichungssystem {
        std::vector<Kopie> kopien;
        std::vector<std::vector<const Knoten*>> matrix;
        std::vector<const Knoten*> rechts;
    };
    static std::shared_ptr<const Gleichungssystem> System(
        const std::vector<std::vector<const Knoten*>>& matrix, const std::vector<const Knoten*>& rechts) {
        auto s = std::make_shared<Gleichungssystem>();
        const auto Nimm = [&](const Knoten* t) { return s->kopien.emplace_back(Kopiere(t)).get(); };
        for (const auto& zeile : matrix) {
            auto& z = s->matrix.emplace_back();
            for (const Knoten* t : zeile) z.push_back(Nimm(t));
        }
        for (const Knoten* t : rechts) s->rechts.push_back(Nimm(t));
        return s;
    }

    void Laufe() {
        const Geladen g = Lade();
        std::unique_lock sperre(m_);
        innen_ = g.rechner;
        fehler_ = g.fehler;
        geladen_ = true;
        fertig_.notify_all();
        if (!innen_) return;
        for (;;) {
            arbeit_.wait(sperre, [&] { return !schlange_.empty() && !geschlossen_; });
            const std::shared_ptr<Auftrag> a = drin_ = schlange_.front();
            schlange_.pop_front();
            sperre.unlock();
            innen_->Binde(&a->lauf);
            a->tun(*innen_);
            innen_->Binde(nullptr);
            sperre.lock();
            a->fertig = true;
            drin_.reset();
            fertig_.notify_all();
        }
    }

    // With m_ held.
    void HalteAn(Auftrag& a) {
        a.lauf.halt = true;
        innen_->Unterbrechen(a.lauf);
    }

    // Hands the call over and waits for it; false when the caller's run
    // stopped first.
    bool Warte(const std::shared_ptr<Auftrag>& a) {
        const Rechenlauf* von = a->von = gebunden;
        const auto Halt = [&] { return von && von->halt; };
        std::unique_lock sperre(m_);
        if (geschlossen_ || Halt()) return false;
        schlange_.push_back(a);
        arbeit_.notify_one();
        fertig_.wait(sperre, [&] { return a->fertig || Halt() || geschlossen_; });
        if (a->fertig) return true;
        if (const auto it = std::find(schlange_.begin(), schlange_.end(), a); it != schlange_.end())
            schlange_.erase(it);
        else if (drin_ == a)
            HalteAn(*a); // the stop came while it went in
        return false;
    }

    template <class A, class F>
    A Rufe(F tun) {
        auto antwort = std::make_shared<A>();
        auto a = std::make_shared<Auftrag>();
        a->tun = [antwort, tun = std::move(tun)](Rechner& e) {
            try {
                *antwort = tun(e);
            } catch (...) {
                *antwort = A{}; // a copy that failed: Fehler
            }
        };
        if (!Warte(a)) {
            A unterbrochen;
            unterbrochen.status = Status::Unterbrochen;
            return unterbrochen;
        }
        return *antwort;
    }

    // At exit no call goes in any more, and calls waiting give up. With a
    // call still in the engine the process ends at once, streams flushed,
    // without the destructors of the libraries' globals, which that call may
    // still be reading; otherwise exit goes on as usual.
    static void Schluss(int status, void* motor) {
        Motor& m = *static_cast<Motor*>(motor);
        {
            std::lock_guard sperre(m.m_);
            m.geschlossen_ = true;
            m.fertig_.notify_all();
            if (!m.drin_) return;
        }
        std::cout.flush();
        std::cerr.flush();
        std::clog.flush();
        std::fflush(nullptr);
        _exit(status);
    }
};

thread_local Rechenlauf* Motor::gebunden = nullptr;

// Never destroyed: its thread runs to the end of the process.
Motor& Der() {
    static Motor* m = new Motor;
    return *m;
}

} // namespace

Rechner* GiacRechner() {
    return Der().Innen() ? &Der() : nullptr;
}

std::string Ladefehler() {
    return Der().Fehler();
}

Ende MitBudget(Rechner& r, std::chrono::milliseconds budget, std::stop_token stop,
               const std::function<void()>& arbeit) {
    // Stopped before it starts (Escape already pressed), it does not start.
    if (stop.stop_requested()) return Ende::Abgebrochen;
    std::mutex m;
    std::condition_variable_any fertigSignal;
    bool fertig = false;
    Rechenlauf lauf;
    std::thread arbeiter([&] {
        r.Binde(&lauf);
        arbeit();
        r.Binde(nullptr);
        std::lock_guard sperre(m);
        fertig = true;
        fertigSignal.notify_all();
    });
    const auto frist = std::chrono::steady_clock::now() + budget;
    Ende ende = Ende::Fertig;
    {
        std::unique_lock sperre(m);
        if (!fertigSignal.wait_until(sperre, stop, frist, [&] { return fertig; }))
            ende = stop.stop_requested() ? Ende::Abgebrochen : Ende::Budget;
    }
    if (ende != Ende::Fertig) {
        lauf.halt = true;
        r.Unterbrechen(lauf);
    }
    arbeiter.join();
    return ende;
}

} // namespace kurvilo::exakt

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Giac keeps its identifiers and cached expressions for the life of the
// process; the leak check would count them at every exit. A call cut off by a
// stop loses the numbers GMP gave it (Giac frees them at the end of its work,
// which the stop's exception skips); their stack ends in GMP, which has no
// frame pointers, so only GMP's name matches them. Nothing of the program's
// own allocates through GMP.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgiac.so\nleak:libgmp.so\n";
}
// Without print_suppressions=0 the list of suppressions used would end every
// program's standard error, which the command-line tests compare. The engine's
// libraries keep thread-local storage of their own (MPFR, NTL, PARI); the leak
// check's walk over such blocks of an opened library reads a bogus range on
// this C library and crashes the check at exit, after a passed run, so it
// stays off. Their blocks hold caches, never the only pointer to our memory.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
