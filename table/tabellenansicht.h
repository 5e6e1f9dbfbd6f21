// The value table view: a heading, four column heads and the scrolling
// Zeilenfeld, which draws the rows through Wertetabelle.
#pragma once

#include "table/wertetabelle.h"

#include <QAbstractScrollArea>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace kurvilo {

class Zeilenfeld final : public QAbstractScrollArea {
public:
    // ganzGezeichnet runs after a paint of the whole client area.
    Zeilenfeld(QWidget* eltern, Wertetabelle& tabelle, std::function<void()> ganzGezeichnet);

    int Zeilenhoehe() const { return zeilenhoehe_; }
    int Position() const;
    void Neuzeichnen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SetzeBereich();

    Wertetabelle& tabelle_;
    std::function<void()> ganzGezeichnet_;
    int zeilenhoehe_;
};

class Tabellenansicht final : public QWidget {
public:
    // The records are copies; their trees are shared with the state. The main
    // window learns through ganzGezeichnet that the whole table was drawn.
    Tabellenansicht(QWidget* eltern, const Funktionsdaten& daten, const Koordinaten& koord,
                    double a, std::function<void()> ganzGezeichnet);

    void SetzeA(double a);

    const Wertetabelle& Tabelle() const { return tabelle_; }
    Zeilenfeld& Zeilen() const { return *zeilen_; }
    // Label 100 the heading, 101 .. 104 the column heads.
    QLabel& Label(int nummer) const { return *labels_.at(nummer - 100); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    Wertetabelle tabelle_;
    int zeilenhoehe_;
    std::array<QLabel*, 6> labels_{}; // the heading and a head per column
    Zeilenfeld* zeilen_ = nullptr;
};

} // namespace kurvilo
