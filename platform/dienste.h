// Services for long work on the GUI thread: status output and the Escape poll.
// Tracing, area and the discussion search see only these interfaces.
#pragma once

#include <string_view>

namespace kurvilo {

class Statusausgabe {
public:
    virtual ~Statusausgabe() = default;
    virtual void ZeigeStatus(std::string_view text) = 0; // code page 1252
    virtual void ZeigeFehler(std::string_view text) = 0; // with the warning beep
};

class Abbruchabfrage {
public:
    virtual ~Abbruchabfrage() = default;
    // True when Escape was pressed since the last poll. Other input is swallowed
    // while the work runs.
    virtual bool EscapeGedrueckt() = 0;
};

// For computations run without a window (batch, tests): never cancelled.
class KeinAbbruch final : public Abbruchabfrage {
public:
    bool EscapeGedrueckt() override { return false; }
};

} // namespace kurvilo
