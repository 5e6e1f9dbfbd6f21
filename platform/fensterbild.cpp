/*
 * Keeps a window's picture in an image and lends out drawing surfaces on it. HoleDC first fits the
 * image to the window, then returns a surface whose calls pass to a Malflaeche on that image.
 * Destroying the surface ends the painter and requests a repaint, in which Zeichne copies the
 * image. Release a surface before asking for the next: Qt allows one active painter per image, and
 * fitting may replace the image.
 */
#include "platform/fensterbild.h"

#include "platform/malflaeche.h"

#include <QPainter>
#include <QWidget>

namespace kurvilo {

namespace {

// The surface of HoleDC: ends its painter before it asks the window to show it.
class Fensterflaeche final : public Zeichenflaeche {
public:
    Fensterflaeche(QImage& bild, QWidget& fenster, const Schrift& schrift)
        : maler_(&bild), flaeche_(maler_, schrift), fenster_(fenster) {}
    ~Fensterflaeche() override {
        maler_.end();
        fenster_.update();
    }
    void MoveTo(int x, int y) override { flaeche_.MoveTo(x, y); }
    void LineTo(int x, int y) override { flaeche_.LineTo(x, y); }
    void SetPixel(int x, int y, Farbe f) override { flaeche_.SetPixel(x, y, f); }
    void Rectangle(int l, int t, int r, int b) override { flaeche_.Rectangle(l, t, r, b); }
    void TextOut(int x, int y, std::string_view t) override { flaeche_.TextOut(x, y, t); }
    void SetTextAlign(Ausrichtung a) override { flaeche_.SetTextAlign(a); }
    Groesse GetTextExtent(std::string_view t) override { return flaeche_.GetTextExtent(t); }
    Textmasse GetTextMetrics() override { return flaeche_.GetTextMetrics(); }
    int GetTextCharacterExtra() override { return flaeche_.GetTextCharacterExtra(); }
    void SetBkMode(Hintergrund m) override { flaeche_.SetBkMode(m); }
    void SetROP2(Rasterop op) override { flaeche_.SetROP2(op); }
    void DrawFocusRect(int l, int t, int r, int b) override { flaeche_.DrawFocusRect(l, t, r, b); }
    Stift SelectPen(const Stift& s) override { return flaeche_.SelectPen(s); }
    Pinsel SelectBrush(const Pinsel& p) override { return flaeche_.SelectBrush(p); }
    void BitBlt(int x, int y, int w, int h, const Bitmap& q, int sx, int sy) override {
        flaeche_.BitBlt(x, y, w, h, q, sx, sy);
    }

private:
    // Must stay declared before flaeche_, which is built on it.
    QPainter maler_;
    Malflaeche flaeche_;
    QWidget& fenster_;
};

} // namespace

Fensterbild::Fensterbild(QWidget& fenster, Schrift schrift)
    : fenster_(fenster), schrift_(std::move(schrift)) {
    Anpassen();
}

void Fensterbild::Anpassen() {
    // A window of size zero still gets one pixel, as a painter cannot begin on a null image.
    const QSize groesse = fenster_.size().expandedTo(QSize(1, 1));
    if (bild_.size() == groesse) return;
    QImage neu(groesse, QImage::Format_RGB32);
    neu.fill(Qt::white);
    if (!bild_.isNull()) {
        // From 300 x 200 to 400 x 150, the top left 300 x 150 survive, the new columns are white
        // and the lower 50 rows are lost for good.
        QPainter maler(&neu);
        maler.drawImage(0, 0, bild_);
    }
    bild_ = std::move(neu);
}

std::unique_ptr<Zeichenflaeche> Fensterbild::HoleDC() {
    Anpassen();
    return std::make_unique<Fensterflaeche>(bild_, fenster_, schrift_);
}

void Fensterbild::Zeichne(QPainter& maler) const {
    maler.drawImage(0, 0, bild_);
}

void Fensterbild::Loesche() {
    // Asks for no repaint; the window shows the white at its next paint.
    bild_.fill(Qt::white);
}

} // namespace kurvilo
