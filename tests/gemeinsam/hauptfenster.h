// Helpers for the tests that drive the main window.
#pragma once

#include "shell/hauptfenster.h"
#include "term/parser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace kurvilo::test {

// A new function in the state, as the function dialog leaves it: the
// derivatives follow when a view asks for them.
inline void SetzeFunktion(Hauptfenster& fenster, const char* text) {
    Funktionsdaten& d = fenster.Zustand().funktionsdaten;
    d.termtext = text;
    d.f = ParseTerm(text);
    fenster.Zustand().AbleitungenVeraltet = true;
}

// Runs `tun` once a modal dialog is open and active. A zero-delay timer alone
// may fire before the dialog is shown, when the command processes events first
// (the cancellation poll of a tracing that is still running), and under load a
// click can reach a dialog whose activation is still queued; the dialog then
// waits for a key that never comes. The timer polls instead, for ten seconds
// at most, and after two seconds takes the dialog even if it is not active.
template <typename F>
void BeiModalemDialog(F tun) {
    auto* uhr = new QTimer;
    auto* seit = new QElapsedTimer;
    seit->start();
    QObject::connect(uhr, &QTimer::timeout, [uhr, seit, tun] {
        QWidget* d = QApplication::activeModalWidget();
        const bool bereit = d && d->isVisible() &&
                            (QApplication::activeWindow() == d || seit->elapsed() > 2000);
        if (!bereit && seit->elapsed() < 10000) return;
        uhr->stop();
        uhr->deleteLater();
        delete seit;
        if (bereit)
            tun();
        else
            ADD_FAILURE() << "no modal dialog opened";
    });
    uhr->start(2);
}

} // namespace kurvilo::test
