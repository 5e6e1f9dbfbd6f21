// Placement of dialog controls in dialog units: a quarter of the average
// character width across, an eighth of the character height down.
#pragma once

#include <QFontMetrics>
#include <QFrame>
#include <QWidget>

namespace kurvilo {

class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QWidget& dialog) {
        const QFontMetrics m(dialog.font());
        ex_ = m.averageCharWidth() / 4.0;
        ey_ = m.height() / 8.0;
    }
    int Breite(int einheiten) const { return qRound(einheiten * ex_); }
    int Hoehe(int einheiten) const { return qRound(einheiten * ey_); }
    QRect Rechteck(int x, int y, int b, int h) const {
        return {Breite(x), Hoehe(y), Breite(b), Hoehe(h)};
    }
    void Setze(QWidget* w, int x, int y, int b, int h) const {
        w->setGeometry(Rechteck(x, y, b, h));
    }

private:
    double ex_ = 1, ey_ = 1;
};

// The recessed group frames and lines of the dialogs; the dialog never
// addresses them.
class Schattierung final : public QFrame {
public:
    Schattierung(QWidget& dialog, QFrame::Shape form) : QFrame(&dialog) {
        setFrameShape(form);
        setFrameShadow(QFrame::Sunken);
        lower();
    }
};

} // namespace kurvilo
