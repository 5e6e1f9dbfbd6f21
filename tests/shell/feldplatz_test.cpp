// Every dialog as the user sees it: labels stay whole beside their fields, and
// the numeric fields show the beginning of what the program filled in, with
// room for 15 characters where the dialog has it.
#include "shell/funkhilfedlg.h"
#include "shell/funktionsdlg.h"
#include "shell/integraldlg.h"
#include "shell/koordinatendlg.h"
#include "shell/optionendlg.h"
#include "shell/ueberdlg.h"

#include "platform/steuerelemente/bwcc.h"
#include "tests/gemeinsam/hilfen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

namespace kurvilo {
namespace {

using test::Mitschrift;

// The text of a label as it is drawn: one line, the mnemonic's '&' not shown.
QRect Textort(const QLabel& l) {
    QString text = l.text();
    if (l.buddy()) text.remove(QLatin1Char('&'));
    const int breite = l.fontMetrics().horizontalAdvance(text);
    const QRect g = l.geometry();
    const int links = (l.alignment() & Qt::AlignHCenter) ? g.center().x() - breite / 2
                      : (l.alignment() & Qt::AlignRight) ? g.right() + 1 - breite
                                                         : g.left();
    return {links, g.top(), breite, g.height()};
}

struct Dialoge : ::testing::Test {
    Mitschrift status;
    Programmzustand zustand{status};
    QWidget eltern;

    // Each dialog of the program, made over the state as it is.
    std::vector<std::pair<const char*, std::function<std::unique_ptr<Dialog>()>>> Alle() {
        return {
            {"Funktion", [&] { return std::make_unique<Funktionsdialog>(eltern, zustand); }},
            {"Koordinaten", [&] { return std::make_unique<Koordinatendialog>(eltern, zustand); }},
            {"Optionen", [&] { return std::make_unique<Optionendialog>(&eltern, zustand); }},
            {"Integral", [&] { return std::make_unique<Integraldialog>(&eltern, zustand); }},
            {"Funktionsuebersicht",
             [&] { return std::make_unique<Funktionsuebersichtsdialog>(eltern, status); }},
        };
    }
};

// Where this font is wider than the old one, a label ran under the edit field
// beside it ("<=" and "<= x <=" of the integral dialog).
TEST_F(Dialoge, KeinTextLiegtUnterEinemFeld) {
    for (auto& [name, mache] : Alle()) {
        SCOPED_TRACE(name);
        const auto dialog = mache();
        const QRect innen = dialog->rect();
        for (auto* l : dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!l->pixmap().isNull()) continue;
            const QRect text = Textort(*l);
            for (auto* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (qobject_cast<QLabel*>(w) || qobject_cast<bwcc::BorSchatten*>(w)) continue;
                EXPECT_FALSE(text.intersects(w->geometry()))
                    << l->text().toStdString() << " under control "
                    << w->objectName().toStdString();
            }
        }
        for (auto* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<bwcc::BorSchatten*>(w)) continue;
            EXPECT_TRUE(innen.contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

// Opened again after 2*pi and -2*pi were entered, a field showed "6.2831853072"
// and ".2831853072": the beginning of the text, minus sign included, was out of view.
TEST_F(Dialoge, ZahlfelderZeigenDenAnfangIhresTextes) {
    const double pi = std::numbers::pi;
    zustand.koordinaten = {-pi / 3, 2 * pi / 3, 2 * pi, -2 * pi, pi / 7, 1 / 7.0};
    zustand.funktionsdaten.avon = -2 * pi;
    zustand.funktionsdaten.abis = 2 * pi;
    zustand.funktionsdaten.astep = std::numbers::e;
    zustand.integralgrenzen = {-pi / 3, pi / 2};
    for (auto& [name, mache] : Alle()) {
        SCOPED_TRACE(name);
        const auto dialog = mache();
        dialog->ZeigeNichtmodal();
        QApplication::processEvents();
        // Also the field that has the focus when the dialog opens.
        for (auto* f : dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(f->objectName().toStdString());
            EXPECT_EQ(f->cursorPosition(), 0) << f->text().toStdString();
        }
        dialog->Beende(Dialogergebnis::Abbruch);
    }
}

// A number text has up to 15 characters; a field as wide as its template held
// eight of them. Where the row leaves room, the field takes it, never more.
TEST_F(Dialoge, ZahlfelderNehmenDenPlatzDerZeile) {
    const struct {
        const char* name;
        int dialog; // index into Alle()
        int feld;
        bool breiter; // than its template
        bool ganz;    // room for all 15 characters
    } faelle[] = {
        {"astep", 0, 104, true, true},
        {"avon, up to the label of abis", 0, 102, true, false},
        {"x links, up to the label of x rechts", 1, 101, true, false},
        {"x rechts, at the dialog's edge", 1, 102, false, false},
        {"x Skalierung", 1, 105, true, true},
        {"y Skalierung", 1, 106, true, true},
        {"precision, beside its arrows", 2, 104, false, false},
        {"lower bound, between two labels", 3, 102, false, false},
    };
    auto alle = Alle();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto dialog = alle[static_cast<std::size_t>(fall.dialog)].second();
        auto* f = dialog->Element<QLineEdit>(fall.feld);
        ASSERT_TRUE(f);
        int vorlage = 0;
        for (const Steuerelement& e : dialog->Vorlage().elemente)
            if (e.nummer == fall.feld) vorlage = EinheitenInPixelX(e.breite, dialog->Basis());
        EXPECT_EQ(f->width() > vorlage, fall.breiter) << f->width() << " " << vorlage;
        const int noetig = ZahlFeld::Textbreite(*f);
        EXPECT_EQ(f->width() >= noetig, fall.ganz) << f->width() << " " << noetig;
        EXPECT_LE(f->width(), std::max(vorlage, noetig + 1));
    }
}

} // namespace
} // namespace kurvilo
