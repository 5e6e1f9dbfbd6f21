/*
 * Keeps one text and paints it, with a beep when the text is an error.
 */
#include "statuszeile.h"

#include "leisten.h"
#include "platform/malflaeche.h"

#include <QApplication>
#include <QPainter>

namespace kurvilo {

Statuszeile::Statuszeile(QWidget* eltern) : QWidget(eltern), piep_([] { QApplication::beep(); }) {
    setObjectName("Statuszeile");
}

void Statuszeile::ZeigeStatus(std::string_view text) {
    text_ = std::string(text.substr(0, MaxStatuslaenge));
    if (mitschrift_) mitschrift_(text_);
    repaint();
    // A hidden line draws nothing; the beep is due all the same.
    if (alarm_) Piepe();
}

void Statuszeile::ZeigeFehler(std::string_view text) {
    // Set before the text is shown, because ZeigeStatus already repaints and sounds the beep.
    alarm_ = true;
    ZeigeStatus(text);
}

void Statuszeile::Piepe() {
    // Cleared before the call, so the paint event and the test after repaint() do not both beep.
    alarm_ = false;
    if (piep_) piep_();
}

void Statuszeile::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    Malflaeche flaeche(maler);
    if (alarm_) Piepe();
    ZeichneStatuszeile(flaeche, {width(), height()}, text_);
}

} // namespace kurvilo
