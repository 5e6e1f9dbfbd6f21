// Window services under the offscreen platform: the poll of long work, the
// pointer, the window image, message boxes and the help viewer.
#include "platform/fensterbild.h"
#include "platform/hilfe.h"
#include "platform/langearbeit.h"
#include "platform/meldung.h"
#include "platform/zeiger.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <thread>

namespace kurvilo {
namespace {

// The events are posted, not sent: they wait in the queue until somebody processes it, which lets
// a test decide whether that happens during the work or after it. The queue takes ownership, hence
// the bare `new`.
void Klick(QWidget& w) {
    const QPointF innen(w.width() / 2.0, w.height() / 2.0);
    const QPointF global = w.mapToGlobal(innen);
    QCoreApplication::postEvent(&w,
                                new QMouseEvent(QEvent::MouseButtonPress, innen, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // A release names the button that changed but no longer lists it among those held down.
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonRelease, innen, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Queued like a click, press and release, for whoever next processes events.
void Taste(QWidget& w, int taste) {
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier));
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier));
}

// Polls as a tracing loop does, a few milliseconds of work between the steps.
bool PolleEineWeile(Abbruchabfrage& abbruch) {
    bool escape = false;
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The poll stands on the left of the `||` so that it still runs once Escape has been seen.
        // Swapped, the remaining rounds would no longer poll and would leave events waiting.
        escape = abbruch.EscapeGedrueckt() || escape;
    }
    return escape;
}

// A visible button that counts its clicks, so that a test can tell a delivered click from a
// swallowed one.
struct Knopffenster : testing::Test {
    void SetUp() override {
        knopf.resize(80, 30);
        knopf.show();
        QObject::connect(&knopf, &QPushButton::clicked, [this] { ++klicks; });
        QCoreApplication::processEvents();
    }
    QPushButton knopf{QStringLiteral("Knopf")};
    int klicks = 0;
};

// By default the work swallows input while it runs. Escape is reported to the poll, and a click is
// lost whether it comes during the polling or just before the end.
TEST_F(Knopffenster, LangeArbeitMeldetEscapeUndSchlucktDenKlick) {
    {
        LangeArbeit arbeit;
        EXPECT_TRUE(LangeArbeit::Laeuft());
        Klick(knopf);
        EXPECT_FALSE(PolleEineWeile(arbeit));
        Taste(knopf, Qt::Key_Escape);
        EXPECT_TRUE(PolleEineWeile(arbeit));
        EXPECT_FALSE(PolleEineWeile(arbeit)); // reported once, then cleared
        // No poll follows this click, so the end of the scope has to discard it. Otherwise the
        // next processing of events would deliver it and the count would be 1.
        Klick(knopf);                         // still waiting when the work ends
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(klicks, 0);
    EXPECT_FALSE(LangeArbeit::Laeuft());

    // The counterpart: with the work over, the same click gets through, so the zero above was not
    // due to a button that ignores it.
    Klick(knopf);
    QCoreApplication::processEvents();
    EXPECT_EQ(klicks, 1);
}

// In this mode the poll still reports Escape but also passes the input on. Both the click and the
// key therefore arrive within the polling, without a separate processing of events.
TEST_F(Knopffenster, ZustellendeArbeitLaesstDieEingabenDurch) {
    struct Tastenfenster : QWidget {
        void keyPressEvent(QKeyEvent* e) override { tasten += e->key() == Qt::Key_Escape; }
        int tasten = 0;
    } fenster;
    LangeArbeit arbeit(LangeArbeit::Eingaben::Zustellen);
    Klick(knopf);
    Taste(fenster, Qt::Key_Escape);
    EXPECT_TRUE(PolleEineWeile(arbeit));
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(fenster.tasten, 1); // the dialog still sees Escape as its Cancel
}

// Closing is refused only as long as the work object lives; the second attempt, after its scope,
// succeeds.
TEST_F(Knopffenster, KeinFensterSchliesstWaehrendDerArbeit) {
    {
        LangeArbeit arbeit;
        knopf.close();
        EXPECT_TRUE(knopf.isVisible());
    }
    knopf.close();
    EXPECT_FALSE(knopf.isVisible());
}

TEST(Zeiger, BegrenztAufDenClientbereichUndGibtFrei) {
    // Notes the position its handler receives, which shows whether a move was corrected before it
    // got there. The start value -1, -1 is none of the expected results.
    struct Fenster : QWidget {
        void mouseMoveEvent(QMouseEvent* e) override { zuletzt = e->position().toPoint(); }
        QPoint zuletzt{-1, -1};
    } fenster;
    fenster.setGeometry(100, 100, 200, 150);
    fenster.show();
    QCoreApplication::processEvents();

    // There and back through screen coordinates must give the same point, wherever the window
    // stands.
    SetzeZeiger(FensterZuBildschirm(fenster, {10, 20}));
    EXPECT_EQ(BildschirmZuFenster(fenster, ZeigerPosition()), (Punkt{10, 20}));

    BegrenzeZeiger(fenster);
    EXPECT_EQ(ZeigerBegrenztAuf(), &fenster);
    struct Fall {
        const char* name;
        QPoint nach, erwartet;
    };
    // The client area is 200 x 150, so its last pixel is 199, 149. A move to 350, 400 is drawn
    // back to that corner, one to -30, -5 to 0, 0.
    for (const Fall& fall :
         {Fall{"innen", {50, 60}, {50, 60}}, Fall{"rechts_unten_hinaus", {350, 400}, {199, 149}},
          Fall{"links_oben_hinaus", {-30, -5}, {0, 0}}}) {
        SCOPED_TRACE(fall.name);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(fall.nach),
                             QPointF(fenster.mapToGlobal(fall.nach)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(&fenster, &bewegung);
        EXPECT_EQ(fenster.zuletzt, fall.erwartet);
        // Made-up events do not move the real pointer, so for the point inside there is no
        // position to compare. Only a correction sets it.
        if (fall.nach != fall.erwartet) { // the pointer was put back onto the border
            EXPECT_EQ(BildschirmZuFenster(fenster, ZeigerPosition()),
                      (Punkt{fall.erwartet.x(), fall.erwartet.y()}));
        }
    }
    // Once released, a move to 300, 300 outside the window arrives unchanged.
    ZeigerFreigeben();
    EXPECT_EQ(ZeigerBegrenztAuf(), nullptr);
    QMouseEvent frei(QEvent::MouseMove, QPointF(300, 300),
                     QPointF(fenster.mapToGlobal(QPoint(300, 300))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &frei);
    EXPECT_EQ(fenster.zuletzt, QPoint(300, 300));
}

// The drawing lives in an image kept beside the widget, so it can be read without the window being
// shown and must survive a resize.
TEST(Fensterbild, HoleDcZeichntInsBildUndBleibtBeimVergroessern) {
    QWidget fenster;
    fenster.resize(40, 30);
    Fensterbild bild(fenster, Schrift::Fest());
    {
        auto dc = bild.HoleDC();
        // Black combined this way turns white into black and black back into white. The first line
        // on the white image is therefore black, which the last check of this test relies on.
        dc->SetROP2(Rasterop::NichtXor);
        dc->MoveTo(0, 5);
        dc->LineTo(40, 5);
    }
    // A line leaves out its end point: drawn to 40, it covers 39 as its last pixel.
    EXPECT_EQ(bild.Bild().pixel(39, 5), qRgb(0, 0, 0));
    fenster.resize(60, 50);
    // Resizing the widget does not change the image by itself; this call does. It keeps the old
    // pixels and fills the added area with white.
    bild.Anpassen();
    EXPECT_EQ(bild.Bild().size(), QSize(60, 50));
    EXPECT_EQ(bild.Bild().pixel(39, 5), qRgb(0, 0, 0));
    EXPECT_EQ(bild.Bild().pixel(50, 5), qRgb(255, 255, 255));
    {
        auto dc = bild.HoleDC(); // a fresh context: copy mode again
        dc->MoveTo(0, 5);
        dc->LineTo(40, 5);
    }
    // Had the earlier mode carried over, the second pass would have turned the line white again.
    EXPECT_EQ(bild.Bild().pixel(10, 5), qRgb(0, 0, 0));
}

// Presses the button with the given text of the modal box once it shows, and
// notes the box's text.
void DrueckeImDialog(const QString& text, QString* gesehen = nullptr) {
    // Call this before the box is shown, since showing it blocks. The timer fires inside the box's
    // own event loop, and `gesehen` must stay valid until then.
    QTimer::singleShot(0, [text, gesehen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                if (gesehen) *gesehen = box->text();
                // The caption is compared with its mnemonic mark, so callers pass "&Ja" and not
                // "Ja".
                for (QAbstractButton* k : box->buttons())
                    if (k->text() == text) k->click();
            }
    });
}

TEST(Meldung, JaNeinGibtDieAntwortUndOkBestaetigt) {
    QtMeldungen meldungen;
    struct Fall {
        const char* knopf;
        Knoepfe knoepfe;
        Antwort antwort;
    };
    for (const Fall& fall :
         {Fall{"&Ja", Knoepfe::JaNein, Antwort::Ja}, Fall{"&Nein", Knoepfe::JaNein, Antwort::Nein},
          Fall{"OK", Knoepfe::Ok, Antwort::Ok}}) {
        SCOPED_TRACE(fall.knopf);
        // Texts are UTF-8.
        QString gesehen;
        DrueckeImDialog(QString::fromLatin1(fall.knopf), &gesehen);
        // The path holds Cyrillic letters, which no single-byte Western code page could carry, so
        // a wrong conversion shows in the text read back.
        EXPECT_EQ(meldungen.Zeige("Kurvilo aus /home/Ярослава entfernen?", "Frage", Symbol::Frage,
                                  fall.knoepfe),
                  fall.antwort);
        EXPECT_EQ(gesehen.toStdString(), "Kurvilo aus /home/Ярослава entfernen?");
    }
}

// Writes a small help file into a temporary folder that is removed with the fixture. Tests find
// its two headings by their anchors.
class Hilfefenster : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        QFile datei(ordner.filePath(QStringLiteral("kurvlo.html")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        QByteArray html = "<html><body><h1><a name=\"Inhalt\">Inhalt</a></h1>";
        // These paragraphs push the second heading far down, so that reaching it needs real
        // scrolling.
        for (int i = 0; i < 200; ++i)
            html += "<p>Zeile</p>";
        // The file is UTF-8, so the anchor's umlaut takes two bytes. The literal is split because
        // "b" would be read as part of the hexadecimal escape.
        html += "<h2><a name=\"Funktions\xc3\xbc"
                "bersicht\">Funktions\xc3\xbc"
                "bersicht</a></h2>";
        // Without text below it the second heading could not be scrolled to the top, as the end of
        // the document would stop the view first.
        for (int i = 0; i < 200; ++i)
            html += "<p>Zeile</p>";
        html += "</body></html>";
        datei.write(html);
    }
    QTemporaryDir ordner;
};

TEST_F(Hilfefenster, OeffnetAmSchluesselwortUndSchliesst) {
    Hilfe hilfe(ordner.filePath(QStringLiteral("kurvlo.html")));
    EXPECT_FALSE(hilfe.Offen());
    hilfe.Schliesse(); // nothing open: nothing happens

    // The keyword comes with a single byte for the umlaut and must be converted to match the
    // anchor in the file.
    ASSERT_TRUE(hilfe.Zeige("Funktions\xfc"
                            "bersicht"));
    ASSERT_TRUE(hilfe.Offen());
    QTextBrowser* fenster = hilfe.Fenster();
    ASSERT_NE(fenster, nullptr);
    const int weitUnten = fenster->verticalScrollBar()->value();
    EXPECT_GT(weitUnten, 1000);

    ASSERT_TRUE(hilfe.Zeige("Inhalt"));
    EXPECT_EQ(hilfe.Fenster(), fenster);                  // the same window, brought forward
    EXPECT_LT(fenster->verticalScrollBar()->value(), 50); // the heading's margin above

    hilfe.Schliesse();
    EXPECT_FALSE(hilfe.Offen());
    EXPECT_EQ(hilfe.Fenster(), nullptr);

    // Escape closes it as it closes a dialog; other keys go to the text.
    ASSERT_TRUE(hilfe.Zeige("Inhalt"));
    // Page Down stands for any other key and must leave the window open.
    QTest::keyClick(hilfe.Fenster(), Qt::Key_PageDown);
    EXPECT_TRUE(hilfe.Offen());
    QTest::keyClick(hilfe.Fenster(), Qt::Key_Escape);
    EXPECT_FALSE(hilfe.Offen());
}

// Minimised, the help stayed an icon when it was asked for again; a new
// window opened where the window manager chose, its bottom off the screen.
TEST_F(Hilfefenster, KommtWiederHervorUndOeffnetBeiSeinemFenster) {
    Hilfe hilfe(ordner.filePath(QStringLiteral("kurvlo.html")));
    QWidget haupt;
    haupt.resize(500, 310);
    haupt.move(40, 30);
    haupt.show();
    QApplication::processEvents();
    ASSERT_TRUE(hilfe.Zeige("Inhalt", &haupt));
    QTextBrowser* fenster = hilfe.Fenster();
    const QRect frei = haupt.screen()->availableGeometry();
    // The new window has no frame to measure before it is shown, so the main window's frame
    // margins are added to its size.
    const QSize rahmen = haupt.frameGeometry().size() - haupt.size();
    EXPECT_EQ(fenster->pos(), Hilfeort(haupt.frameGeometry(), fenster->size() + rahmen, frei));

    fenster->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(fenster->isMinimized());
    const QPoint ort = fenster->pos();
    ASSERT_TRUE(hilfe.Zeige("Inhalt", &haupt));
    EXPECT_EQ(hilfe.Fenster(), fenster);
    EXPECT_FALSE(fenster->isMinimized());
    EXPECT_TRUE(fenster->isVisible());
    // Asking again restores the window but must not place it anew, although the main window is
    // passed once more.
    EXPECT_EQ(fenster->pos(), ort); // an open window keeps the place the user gave it
}

// The order is right, left, then centred and pushed back onto the screen. Right of 0 + 640 there
// is room, as 640 + 562 = 1202. In the second case 1200 + 562 is too far, so 700 - 562 = 138.
// Centred gives 320 + (642 - 562) / 2 = 360; in the fourth case the bottom would pass 1024, so the
// top becomes 1024 - 505 = 519.
TEST(Hilfeort, NebenDemFensterSonstDarueberGanzAufDemSchirm) {
    const QRect frei(0, 0, 1280, 1024);
    const QSize groesse(562, 505);
    const struct {
        const char* name;
        QRect bei;
        QPoint ort;
    } faelle[] = {
        {"room on the right", {0, 0, 640, 480}, {640, 0}},
        {"room on the left only", {700, 100, 500, 400}, {138, 100}},
        {"no room beside: centred over it", {320, 270, 642, 505}, {360, 270}},
        {"centred, its bottom kept on the screen", {320, 560, 642, 480}, {360, 519}},
        {"larger than the screen: its top left corner", {0, 0, 1280, 1024}, {0, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Only the last case has the window fill the screen, and it alone uses a help size too
        // large to fit. It is therefore left out of the check below that the whole window is
        // visible.
        const QSize g = fall.bei == frei ? QSize(1400, 1100) : groesse;
        EXPECT_EQ(Hilfeort(fall.bei, g, frei), fall.ort);
        if (g == groesse) EXPECT_TRUE(frei.contains(QRect(Hilfeort(fall.bei, g, frei), g)));
    }
}

// A missing file is reported by the return value, and no empty window stays behind.
TEST_F(Hilfefenster, OhneDateiKeinFenster) {
    Hilfe hilfe(ordner.filePath(QStringLiteral("fehlt.html")));
    EXPECT_FALSE(hilfe.Zeige("Inhalt"));
    EXPECT_FALSE(hilfe.Offen());
}

} // namespace
} // namespace kurvilo
