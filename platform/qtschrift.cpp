// Fonts are Qt's: measuring a Schrift and its QFont.
#include "platform/qtschrift.h"

#include "platform/text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

namespace kurvilo {

namespace {
// A plain QCoreApplication does not count, since fonts need the GUI application; with no instance
// the cast gives null too.
bool QtBereit() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
// Both measuring functions pass through here first, so QFontMetrics is reached only when a GUI
// application exists.
Schrift Ersatz(const Schrift& s) {
    return s.IstFest() || QtBereit() ? s : Schrift::Fest();
}
} // namespace

QFont AlsQFont(const Schrift& schrift) {
    if (schrift.IstFest()) {
        // Drawn cell by cell; a monospaced face that fits the cell looks closest.
        QFont f(QStringLiteral("Monospace"));
        f.setStyleHint(QFont::TypeWriter);
        // A cell 16 high gives 12 pixels; a height of 1 would give 0, which Qt rejects, hence the
        // lower bound.
        f.setPixelSize(std::max(1, schrift.festeHoehe * 3 / 4));
        return f;
    }
    QFont f = QGuiApplication::font();
    if (!schrift.familie.empty()) f.setFamily(QString::fromStdString(schrift.familie));
    if (schrift.pixelgroesse > 0) f.setPixelSize(schrift.pixelgroesse);
    return f;
}

Groesse Textausdehnung(const Schrift& schrift, std::string_view text) {
    const Schrift s = Ersatz(schrift);
    // Code page 1252 has one byte per character, so three bytes in 8 x 16 cells measure 24 x 16.
    if (s.IstFest()) return {static_cast<int>(text.size()) * s.festeBreite, s.festeHoehe};
    QFontMetrics m(AlsQFont(s));
    return {m.horizontalAdvance(AusCp1252(text)), m.height()};
}

Textmasse Schriftmasse(const Schrift& schrift) {
    const Schrift s = Ersatz(schrift);
    // Height comes first in Textmasse, the reverse of Groesse.
    if (s.IstFest()) return {s.festeHoehe, s.festeBreite};
    QFontMetrics m(AlsQFont(s));
    return {m.height(), m.averageCharWidth()};
}

} // namespace kurvilo
