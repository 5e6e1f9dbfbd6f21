// The formula view: a small scrolled child window that shows one term as a
// typeset formula labelled f, f´ or f´´ (or g). It never owns the term it shows.
#pragma once

#include "formelbild.h"
#include "formelmasse.h"

#include <QAbstractScrollArea>

namespace kurvilo {

class Formelansicht : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Formelansicht(QWidget* parent, const Knoten* term = nullptr, int ableitungsgrad = 0);

    // Shows another term (the old one stays with its owner); layout and
    // scrolling start afresh.
    void SetzeTerm(const Knoten* term);
    void SetzeTerm(const Knoten* term, int ableitungsgrad);
    // The function's name in the label: f unless set (g for the second function).
    void SetzeName(char name);

    const Knoten* Term() const { return term_; }
    int Ableitungsgrad() const { return ableitungsgrad_; }

    // The formula as a recorded picture with its extent in screen pixels.
    Formelbild Bild() const;

    const Formelmasse& Masse() const { return masse_; }
    // Ranges and the current scroll positions.
    Bildlauf Lauf() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Layout();

    const Knoten* term_;
    int ableitungsgrad_;
    char name_ = 'f';
    Formelmasse masse_;
};

} // namespace kurvilo
