#include "platform/steuerelemente/bwcc.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>

namespace kurvilo::bwcc {

namespace {
const QColor Flaeche(192, 192, 192);
const QColor Schatten(128, 128, 128);
const QColor Licht(255, 255, 255);
} // namespace

const char* Version() {
    return "2.8";
}

BorDialog::BorDialog(QWidget* eltern) : QDialog(eltern) {
    // The grey face as the palette of the class, set once: a palette set on
    // each dialog is a new palette every time, and the style keeps the
    // pictures of its controls in the pixmap cache by palette, so every dialog
    // opened would store them anew, up to the cache's 10 MB.
    static const bool klassenpalette = [] {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, Flaeche);
        p.setColor(QPalette::Button, Flaeche);
        // Taken whole, as a widget's natural palette: one palette for all.
        p.setResolveMask(0);
        QApplication::setPalette(p, "kurvilo::bwcc::BorDialog");
        return true;
    }();
    (void)klassenpalette;
    setAutoFillBackground(false);
}

void BorDialog::paintEvent(QPaintEvent* e) {
    QPainter maler(this);
    maler.fillRect(e->rect(), Flaeche);
    // Every fourth pixel of every other row lighter: the old library's face.
    const QRect r = e->rect();
    maler.setPen(QColor(208, 208, 208));
    for (int y = r.top() & ~1; y <= r.bottom(); y += 2)
        for (int x = (r.left() & ~3) + (y & 2); x <= r.right(); x += 4)
            maler.drawPoint(x, y);
}

BorSchatten::BorSchatten(int stil, const QString& text, QWidget* eltern)
    : QWidget(eltern), stil_(stil), text_(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BorSchatten::SetzeText(const QString& text) {
    text_ = text;
    update();
}

void BorSchatten::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QRect r = rect();
    const int art = stil_ & 0xff;
    // Recessed: dark above and left, light below and right; raised the other way.
    auto rahmen = [&](const QRect& q, bool vertieft) {
        const QColor oben = vertieft ? Schatten : Licht, unten = vertieft ? Licht : Schatten;
        maler.setPen(oben);
        maler.drawLine(q.topLeft(), q.topRight());
        maler.drawLine(q.topLeft(), q.bottomLeft());
        maler.setPen(unten);
        maler.drawLine(q.bottomLeft(), q.bottomRight());
        maler.drawLine(q.topRight(), q.bottomRight());
    };
    switch (art) {
    case SchattenWaagrecht:
    case SchattenWulstWaagrecht: {
        const int y = r.top() + (r.height() - 2) / 2;
        maler.setPen(art == SchattenWaagrecht ? Schatten : Licht);
        maler.drawLine(r.left(), y, r.right(), y);
        maler.setPen(art == SchattenWaagrecht ? Licht : Schatten);
        maler.drawLine(r.left(), y + 1, r.right(), y + 1);
        break;
    }
    case SchattenSenkrecht:
    case SchattenWulstSenkrecht: {
        const int x = r.left() + (r.width() - 2) / 2;
        maler.setPen(art == SchattenSenkrecht ? Schatten : Licht);
        maler.drawLine(x, r.top(), x, r.bottom());
        maler.setPen(art == SchattenSenkrecht ? Licht : Schatten);
        maler.drawLine(x + 1, r.top(), x + 1, r.bottom());
        break;
    }
    default: rahmen(r, art != SchattenGruppeErhaben); break;
    }
    if ((stil_ & SchattenTitel) && !text_.trimmed().isEmpty()) {
        const QFontMetrics m(font());
        const QRect feld(8, 0, m.horizontalAdvance(text_) + 4, m.height());
        maler.fillRect(feld, Flaeche);
        maler.setPen(Qt::black);
        maler.drawText(feld, Qt::AlignCenter | Qt::TextShowMnemonic, text_);
    }
}

QPixmap Glyphe(int nummer, int groesse) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const double s = groesse / 16.0;
    auto stift = [&](QColor farbe, double breite) {
        maler.setPen(QPen(farbe, breite * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    switch (nummer) {
    case 1: // OK: a green check mark
    case 6: // Yes
        stift(QColor(0, 128, 0), 2.6);
        maler.drawPolyline(QPolygonF{{2.5 * s, 8.5 * s}, {6.5 * s, 12.5 * s}, {13.5 * s, 3.5 * s}});
        break;
    case 2: // Cancel: a red cross
    case 7: // No
        stift(QColor(192, 0, 0), 2.6);
        maler.drawLine(QPointF(3.5 * s, 3.5 * s), QPointF(12.5 * s, 12.5 * s));
        maler.drawLine(QPointF(12.5 * s, 3.5 * s), QPointF(3.5 * s, 12.5 * s));
        break;
    case 3: // Abort: a stop sign
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(192, 0, 0));
        maler.drawEllipse(QRectF(2 * s, 2 * s, 12 * s, 12 * s));
        stift(Qt::white, 2);
        maler.drawLine(QPointF(5 * s, 8 * s), QPointF(11 * s, 8 * s));
        break;
    case 4: { // Retry: a turning arrow
        stift(QColor(0, 0, 160), 2);
        QPainterPath bogen;
        bogen.arcMoveTo(QRectF(3 * s, 3 * s, 10 * s, 10 * s), 90);
        bogen.arcTo(QRectF(3 * s, 3 * s, 10 * s, 10 * s), 90, 270);
        maler.drawPath(bogen);
        maler.drawPolyline(QPolygonF{{5 * s, 1 * s}, {8 * s, 3 * s}, {5 * s, 5.5 * s}});
        break;
    }
    case 5: // Ignore: a dash
        stift(QColor(96, 96, 96), 2.6);
        maler.drawLine(QPointF(3 * s, 8 * s), QPointF(13 * s, 8 * s));
        break;
    case 998: { // Help: a question mark
        QFont f = maler.font();
        f.setBold(true);
        f.setPixelSize(groesse);
        maler.setFont(f);
        maler.setPen(QColor(0, 0, 160));
        maler.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default: return {};
    }
    return bild;
}

namespace {

// One icon per glyph for all buttons. The style keeps the pictures it derives
// from an icon (pressed, disabled) in the pixmap cache under the icon's
// pixmap: a fresh pixmap for every button would store them anew for every
// dialog opened. Kept to the end of the program, never destroyed.
const QIcon& Glyphensymbol(int nummer) {
    static auto* symbole = new std::map<int, QIcon>;
    auto [eintrag, neu] = symbole->try_emplace(nummer);
    if (neu) {
        const QPixmap g = Glyphe(nummer);
        if (!g.isNull()) eintrag->second = QIcon(g);
    }
    return eintrag->second;
}

} // namespace

BorKnopf::BorKnopf(int nummer, const QString& text, QWidget* eltern)
    : QPushButton(text, eltern), nummer_(nummer) {
    const QIcon& symbol = Glyphensymbol(nummer);
    if (!symbol.isNull()) {
        setIcon(symbol);
        setIconSize(QSize(16, 16));
    }
    setAutoDefault(false);
}

BorPruefkasten::BorPruefkasten(const QString& text, QWidget* eltern) : QCheckBox(text, eltern) {}

QSize BorPruefkasten::sizeHint() const {
    const QFontMetrics m(font());
    return {17 + m.horizontalAdvance(QString(text()).remove(QLatin1Char('&'))) + 2,
            std::max(13, m.height())};
}

bool BorPruefkasten::hitButton(const QPoint& punkt) const {
    return rect().contains(punkt);
}

void BorPruefkasten::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const int k = std::min(13, height());
    const QRect kasten(0, (height() - k) / 2, k, k);
    maler.fillRect(kasten, isEnabled() ? Licht : Flaeche);
    maler.setPen(Schatten);
    maler.drawLine(kasten.topLeft(), kasten.topRight());
    maler.drawLine(kasten.topLeft(), kasten.bottomLeft());
    maler.setPen(Licht);
    maler.drawLine(kasten.bottomLeft(), kasten.bottomRight());
    maler.drawLine(kasten.topRight(), kasten.bottomRight());
    maler.setPen(QColor(64, 64, 64));
    maler.drawRect(kasten.adjusted(1, 1, -2, -2));
    if (checkState() != Qt::Unchecked) {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(checkState() == Qt::Checked ? QColor(0, 0, 0) : Schatten, 2));
        const QPointF o = kasten.topLeft();
        maler.drawPolyline(
            QPolygonF{o + QPointF(3, 6.5), o + QPointF(5.5, 9.5), o + QPointF(10, 3.5)});
        maler.setRenderHint(QPainter::Antialiasing, false);
    }
    const QRect textfeld = rect().adjusted(k + 4, 0, 0, 0);
    maler.setPen(isEnabled() ? palette().color(QPalette::WindowText) : Schatten);
    maler.drawText(textfeld, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect =
            maler
                .boundingRect(textfeld, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
                              text())
                .adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &maler, this);
    }
}

} // namespace kurvilo::bwcc
