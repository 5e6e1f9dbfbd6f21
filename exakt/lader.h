// Access to the exact engine. Its library is opened on first use, so that a
// program that never asks for exact values does not pay for loading it.
#pragma once

#include "exakt/rechner.h"

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

namespace kurvilo::exakt {

// The engine, or nullptr when its library is missing or does not fit; the
// library is looked for beside the running program and in ../lib/kurvilo.
// Thread-safe.
Rechner* GiacRechner();
// Why GiacRechner gave nullptr (German, for a status line), else empty.
std::string Ladefehler();

// The budget of one whole report.
inline constexpr std::chrono::milliseconds Standardbudget{2000};

enum class Ende { Fertig, Budget, Abgebrochen };

// Runs arbeit on a worker thread, as a run of its own (Rechenlauf), and waits
// for it. When the budget runs out or stop is requested, the run is stopped:
// its call in the engine or waiting for it and every later one answer
// Unterbrochen, so arbeit winds down with what it has. Other runs, on other
// threads at the same time, go on undisturbed.
Ende MitBudget(Rechner& r, std::chrono::milliseconds budget, std::stop_token stop,
               const std::function<void()>& arbeit);

} // namespace kurvilo::exakt
