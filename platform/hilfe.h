// The help viewer: the program's own help window over an HTML help file whose
// keywords are anchors (<a name="Inhalt">). Zeige stands for WinHelp(HELP_KEY),
// Schliesse for WinHelp(HELP_QUIT).
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <string_view>

class QTextBrowser;
class QWidget;

namespace kurvilo {

class Hilfe {
public:
    explicit Hilfe(QString datei);
    ~Hilfe();
    Hilfe(const Hilfe&) = delete;
    Hilfe& operator=(const Hilfe&) = delete;

    // Opens the help window, or brings it forward and restores it when it was
    // minimised, at the keyword (code page 1252); an unknown keyword shows the
    // file's beginning. A new window opens beside or over bei, on the screen.
    // False, and no window, when the file cannot be read.
    bool Zeige(std::string_view schluessel, const QWidget* bei = nullptr);
    // Closes the window this object opened; nothing when none is open.
    void Schliesse();

    bool Offen() const;
    QTextBrowser* Fenster() const; // the open window, or nullptr
    const QString& Datei() const { return datei_; }

private:
    QString datei_;
    std::unique_ptr<QTextBrowser> fenster_;
};

// Where a window whose frame has the size groesse opens for the window with the
// frame bei: beside it at its top where frei has room, right before left, else
// centred over it; moved into frei as far as it fits there.
QPoint Hilfeort(const QRect& bei, QSize groesse, const QRect& frei);

// The help file beside the program: the directory of the running program + name.
QString DateiNebenProgramm(const QString& name);

} // namespace kurvilo
