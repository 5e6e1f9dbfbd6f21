// Long work on the GUI thread: tracing, the discussion search, the installer's
// copy. While a LangeArbeit lives, its poll lets the event loop run for a moment
// every few milliseconds and tells whether Escape was pressed since the last
// poll. With Eingaben::Schlucken every other user input to the program is
// swallowed meanwhile and no window closes, so that no command can start and
// the running work is never re-entered; paints still arrive and must only copy what is drawn
// (LangeArbeit::Laeuft tells them).
#pragma once

#include "platform/dienste.h"

#include <chrono>
#include <memory>

namespace kurvilo {

class LangeArbeit final : public Abbruchabfrage {
public:
    enum class Eingaben {
        Schlucken, // plot and discussion: only Escape counts
        Zustellen, // installer: its dialog's buttons keep working
    };
    explicit LangeArbeit(Eingaben eingaben = Eingaben::Schlucken,
                         std::chrono::milliseconds takt = std::chrono::milliseconds(5));
    ~LangeArbeit() override;
    LangeArbeit(const LangeArbeit&) = delete;
    LangeArbeit& operator=(const LangeArbeit&) = delete;

    bool EscapeGedrueckt() override;

    // True while any long work runs.
    static bool Laeuft();

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
    std::chrono::milliseconds takt_;
    std::chrono::steady_clock::time_point letzte_;
};

} // namespace kurvilo
