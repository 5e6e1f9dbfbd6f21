#include "exakt/lader.h"

#include <condition_variable>
#include <dlfcn.h>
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

const Geladen& Einmal() {
    static const Geladen g = Lade();
    return g;
}

} // namespace

Rechner* GiacRechner() {
    return Einmal().rechner;
}

std::string Ladefehler() {
    return Einmal().fehler;
}

Ende MitBudget(Rechner& r, std::chrono::milliseconds budget, std::stop_token stop,
               const std::function<void()>& arbeit) {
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
// process; the leak check would count them at every exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgiac.so\n";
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
