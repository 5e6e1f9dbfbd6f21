// A window that draws outside its paint (the inverting tangent, the zoom frame,
// the installer's bars) keeps its picture in an image. HoleDC stands for GetDC:
// a surface on the image, and releasing it (ReleaseDC) has the window show the
// image. The window's paint only copies the image, which is also all a paint
// may do while long work runs.
#pragma once

#include "platform/schrift.h"
#include "platform/zeichenflaeche.h"

#include <QImage>
#include <memory>

class QPainter;
class QWidget;

namespace kurvilo {

class Fensterbild {
public:
    explicit Fensterbild(QWidget& fenster, Schrift schrift = Schrift::System());

    // To the window's size; what fits is kept, new parts are white.
    void Anpassen();
    std::unique_ptr<Zeichenflaeche> HoleDC();
    // In paintEvent: copies the image to the window.
    void Zeichne(QPainter& maler) const;
    // White, as after erasing the background.
    void Loesche();

    QImage& Bild() { return bild_; }
    const QImage& Bild() const { return bild_; }

private:
    QWidget& fenster_;
    Schrift schrift_;
    QImage bild_;
};

} // namespace kurvilo
