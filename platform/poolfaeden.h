#pragma once

namespace kurvilo {

// Qt's raster engine fills large areas on the threads of its global pool. The
// application object joins them when it goes, but each still frees its thread
// data after that, while the process is already ending; the sanitizer build's
// leak check at exit can run inside that window and count the data as lost.
// Declared before the application object, so that it goes after it: its end
// waits (at most two seconds) until no pooled thread is left.
class Poolfaedenende {
public:
    Poolfaedenende() = default;
    ~Poolfaedenende();
    Poolfaedenende(const Poolfaedenende&) = delete;
    Poolfaedenende& operator=(const Poolfaedenende&) = delete;
};

} // namespace kurvilo
