/*
 * Checks the table window as a widget: where heading, column heads and rows lie, how much a scroll
 * repaints, and how a new value of a reaches the heading. Each test builds a window from a parsed
 * term and its two derivatives, then reads labels and geometry back. The scrolling test shows the
 * window and runs the event loop first, because layout and paints arrive as events. Full paints
 * are counted through the callback given to the window, partial ones through an event filter on
 * the viewport.
 */
#include "table/tabellenansicht.h"

#include "platform/schrift.h"
#include "term/ableitung.h"
#include "term/parser.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

// Counts the paints of the rows and their areas.
class Zaehler : public QObject {
public:
    // Returning false passes the event on, so the rows are still painted while being watched.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) bereiche.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
    std::vector<QRect> bereiche;
};

Funktionsdaten Funktion(const char* text) {
    Funktionsdaten d;
    d.termtext = text;
    Term f = ParseTerm(text);
    // Both derivatives are taken before any term is moved into d, since a moved-from term could no
    // longer be dereferenced.
    Term f1 = Ableiten(*f);
    Term f2 = Ableiten(*f1);
    d.f = std::move(f);
    d.f1 = std::move(f1);
    d.f2 = std::move(f2);
    return d;
}

TEST(Tabellenansicht, AufbauUndBlaetternUmEineZeile) {
    int ganz = 0;
    Tabellenansicht fenster(nullptr, Funktion("x^2"), Koordinaten{}, 0, [&] { ++ganz; });
    fenster.resize(600, 400);
    fenster.show();
    QApplication::processEvents();

    const int h = Schriftmasse(Schrift::System()).hoehe;
    Zeilenfeld& ansicht = fenster.Zeilen();
    EXPECT_EQ(fenster.Label(100).geometry(), QRect(0, 0, 600, h));
    EXPECT_EQ(fenster.Label(100).text().toStdString(), "Funktionswerte [-10, 10]");
    EXPECT_EQ(ansicht.geometry(), QRect(0, 2 * h + 10, 600, 400 - 2 * h - 10));
    // The heads stand over the four columns of the rows.
    const int spalte = ansicht.viewport()->width() / 4;
    for (int i = 1; i <= 4; ++i) {
        const QPoint oben = fenster.Label(100 + i).mapTo(&fenster, QPoint(0, 0));
        const QPoint zeile = ansicht.viewport()->mapTo(&fenster, QPoint((i - 1) * spalte, 0));
        EXPECT_EQ(oben.x(), zeile.x()) << i;
        EXPECT_EQ(oben.y(), h + 3);
    }
    EXPECT_GE(ganz, 1);
    const int ch = ansicht.viewport()->height();
    // The same rule as Wertetabelle::Scrollbereich, with 100 as the number of the last row.
    EXPECT_EQ(ansicht.verticalScrollBar()->maximum(),
              static_cast<int>(100 - static_cast<double>(ch) / h) + 2);

    Zaehler zaehler;
    // Installed only after the first paint, so the list holds just what the scroll causes.
    ansicht.viewport()->installEventFilter(&zaehler);
    const int vorher = ganz;
    ansicht.verticalScrollBar()->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(ansicht.Position(), 1);
    ASSERT_FALSE(zaehler.bereiche.empty());
    // Scrolling by one row may repaint no more than the strip of one line that comes into view.
    for (const QRect& r : zaehler.bereiche)
        EXPECT_LE(r.height(), h) << r.y();
    EXPECT_EQ(ganz, vorher); // no full paint, so the status line keeps its text
}

TEST(Tabellenansicht, NeuesAAendertDenKopfNurBeiEinerSchar) {
    Tabellenansicht ohne(nullptr, Funktion("sin(x)"), Koordinaten{}, 0, nullptr);
    ohne.SetzeA(2);
    EXPECT_EQ(ohne.Label(100).text().toStdString(), "Funktionswerte [-10, 10]");
    Tabellenansicht schar(nullptr, Funktion("a*x^2"), Koordinaten{}, -2, nullptr);
    EXPECT_EQ(schar.Label(100).text().toStdString(), "Funktionswerte [-10, 10]; a= -2");
    schar.SetzeA(0.5);
    EXPECT_EQ(schar.Label(100).text().toStdString(), "Funktionswerte [-10, 10]; a= 0.5");
    // The value must reach the table too, not just the label.
    EXPECT_EQ(schar.Tabelle().A(), 0.5);
}

} // namespace
} // namespace kurvilo
