// The control library in the look of the old one: the dialog class "BorDlg",
// the shade frames and lines "BorShade", the bitmap push buttons "BorBtn" with
// their glyphs and the check boxes "BorCheck". A shared library of its own,
// which both programs link and the installer copies.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

namespace kurvilo::bwcc {

const char* Version();

// The dialog class: a light grey face with a fine pattern.
class BorDialog : public QDialog {
    Q_OBJECT
public:
    explicit BorDialog(QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Shade styles; the high bits may be or'ed to the kind.
inline constexpr int SchattenGruppe = 1;         // recessed group frame
inline constexpr int SchattenWaagrecht = 2;      // horizontal dip line
inline constexpr int SchattenSenkrecht = 3;      // vertical dip line
inline constexpr int SchattenWulstWaagrecht = 4; // horizontal bump
inline constexpr int SchattenWulstSenkrecht = 5; // vertical bump
inline constexpr int SchattenGruppeErhaben = 6;  // raised group frame
inline constexpr int SchattenTitel = 0x8000;     // the text set off in the frame's top edge

class BorSchatten : public QWidget {
    Q_OBJECT
public:
    BorSchatten(int stil, const QString& text = {}, QWidget* eltern = nullptr);
    int Stil() const { return stil_; }
    QString Text() const { return text_; }
    void SetzeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int stil_;
    QString text_;
};

// A push button with the glyph of its command number (1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No, 998 Help), beside its text.
class BorKnopf : public QPushButton {
    Q_OBJECT
public:
    BorKnopf(int nummer, const QString& text, QWidget* eltern = nullptr);
    int Nummer() const { return nummer_; }
    bool HatGlyphe() const { return !icon().isNull(); }

private:
    int nummer_;
};

// The glyph of a command number as a pixmap of size x size pixels; empty for
// numbers without one.
QPixmap Glyphe(int nummer, int groesse = 16);

// A check box drawn as a recessed box with a check mark.
class BorPruefkasten : public QCheckBox {
    Q_OBJECT
public:
    explicit BorPruefkasten(const QString& text, QWidget* eltern = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& punkt) const override;
};

} // namespace kurvilo::bwcc
