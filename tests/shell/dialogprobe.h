#pragma once

// The dialog tests' fixture: a parent window, the status line and the
// program's state; a dialog shown without a loop of its own, its buttons
// clicked and its fields typed into as by a user.
#include "shell/programmzustand.h"

#include "platform/dialog.h"
#include "tests/gemeinsam/hilfen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace kurvilo::test {

class Dialogprobe : public ::testing::Test {
protected:
    Dialogprobe() { eltern.resize(600, 400); }

    template <class D, class... Weitere>
    std::unique_ptr<D> Oeffne(Weitere... weitere) {
        auto d = std::make_unique<D>(eltern, zustand, weitere...);
        d->ZeigeNichtmodal();
        QApplication::processEvents();
        return d;
    }
    static void Druecke(Dialog& d, int nummer) { QTest::mouseClick(d.Element(nummer), Qt::LeftButton); }
    static void Ersetze(QLineEdit& feld, const char* text) {
        feld.selectAll();
        QTest::keyClick(&feld, Qt::Key_Delete);
        QTest::keyClicks(&feld, QString::fromUtf8(text));
    }

    QWidget eltern;
    Mitschrift status;
    Programmzustand zustand{status};
};

} // namespace kurvilo::test
