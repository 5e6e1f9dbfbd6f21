// The status line at the bottom of the main window: one line of hints,
// progress texts and error messages, the latter with a warning beep.
#pragma once

#include "platform/dienste.h"

#include <QWidget>
#include <functional>
#include <string>

namespace kurvilo {

class Statuszeile final : public QWidget, public Statusausgabe {
public:
    explicit Statuszeile(QWidget* eltern);

    // Stores the text (cut to 120 characters) and draws the line at once.
    void ZeigeStatus(std::string_view text) override;
    // The same with a warning beep, sounded once with the next drawing.
    void ZeigeFehler(std::string_view text) override;

    const std::string& Text() const { return text_; }
    // The warning beep; tests count it.
    void SetzePiep(std::function<void()> piep) { piep_ = std::move(piep); }
    // Sees every text shown, in order; for tests.
    void SetzeMitschrift(std::function<void(const std::string&)> mitschrift) {
        mitschrift_ = std::move(mitschrift);
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void Piepe();

    std::string text_ = " ";
    bool alarm_ = false;
    std::function<void()> piep_;
    std::function<void(const std::string&)> mitschrift_;
};

} // namespace kurvilo
