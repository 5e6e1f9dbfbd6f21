// Message boxes (MessageBox) and the warning beep (MessageBeep). Only the
// installer asks questions; a test or a batch run puts its own Meldungsdienst in.
#pragma once

#include <string_view>

class QWidget;

namespace kurvilo {

enum class Symbol { Keins, Information, Frage, Warnung, Stop };
enum class Knoepfe { Ok, JaNein };
enum class Antwort { Ok, Ja, Nein };

class Meldungsdienst {
public:
    virtual ~Meldungsdienst() = default;
    // A modal box with text and caption (UTF-8: the installer's messages name
    // paths, whose letters code page 1252 mostly lacks) and the icon; the
    // button pressed. Closing a Yes/No box any other way answers No.
    virtual Antwort Zeige(std::string_view text, std::string_view titel, Symbol symbol,
                          Knoepfe knoepfe) = 0;
    virtual void Warnton() = 0;
};

// Boxes over the given window (or the active one) and the desktop's beep.
class QtMeldungen final : public Meldungsdienst {
public:
    explicit QtMeldungen(QWidget* eltern = nullptr) : eltern_(eltern) {}
    Antwort Zeige(std::string_view text, std::string_view titel, Symbol symbol,
                  Knoepfe knoepfe) override;
    void Warnton() override;

private:
    QWidget* eltern_;
};

// MessageBeep(0) for those that need only the beep.
void Warnton();

} // namespace kurvilo
