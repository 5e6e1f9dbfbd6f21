#include "hilfen.h"
#include "model/ableitungen.h"
#include "plot/graphansicht.h"
#include "plot/ortskurven.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

namespace kurvilo::test {
namespace {

// The status log must stay declared before the window, whose constructor receives it.
struct Ansicht {
    Statusprotokoll status;
    Graphansicht fenster;
    Ansicht(const std::string& f, const std::string& f1)
        : fenster(nullptr, Daten(f, f1), Koordinaten{}, Optionen{}, status) {
        fenster.resize(400, 300);
        fenster.show();
        Warte();
    }
    static Funktionsdaten Daten(const std::string& f, const std::string& f1) {
        Funktionsdaten d;
        d.f = T(f);
        d.f1 = T(f1);
        return d;
    }
    // Painting happens inside the event loop, so events are processed at least once. The limit of
    // 5 s ends the wait without an error; a test that needs the finished picture has to check
    // Veraltet itself.
    void Warte() {
        QElapsedTimer uhr;
        uhr.start();
        do
            QApplication::processEvents();
        while (fenster.Veraltet() && uhr.elapsed() < 5000);
    }
    // sendEvent delivers at once, so the effect can be checked on the next line. On release no
    // button counts as held any more.
    void Maus(QEvent::Type art, Qt::MouseButton taste, QPoint p) {
        const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : taste;
        QMouseEvent e(art, QPointF(p), QPointF(fenster.mapToGlobal(p)), taste, gehalten,
                      Qt::NoModifier);
        QApplication::sendEvent(&fenster, &e);
    }
};

bool Schwarz(const QImage& bild, int x, int y) {
    return qGray(bild.pixel(x, y)) < 64;
}

TEST(Graphansicht, ZeichnetBeimZeigenBisFertig) {
    Ansicht a("sin(x)", "cos(x)");
    ASSERT_FALSE(a.fenster.Veraltet());
    EXPECT_EQ(a.status.letzte(), "Fertig");
    const QImage& bild = a.fenster.Bildpuffer();
    EXPECT_TRUE(Schwarz(bild, 100, 150)); // x axis
    EXPECT_TRUE(Schwarz(bild, 200, 100)); // y axis
    // Column 231 is x = 1.55, close to pi/2, and y = 1 lies 15 rows above the axis.
    EXPECT_TRUE(Schwarz(bild, 231, 135)); // sin(pi/2) = 1
    EXPECT_FALSE(Schwarz(bild, 300, 50));
}

TEST(Graphansicht, TangenteVerschwindetBeimLoslassen) {
    Ansicht a("x^2", "2*x");
    a.fenster.SetzeWerkzeug(Werkzeug::Tangente);
    // A deep copy keeps the pixels from before the press, whatever is drawn into the buffer later.
    const QImage vorher = a.fenster.Bildpuffer().copy();
    // Column 220 is x = 1; the tangent belongs to that x although row 10 is far from the curve
    // point (1, 1).
    a.Maus(QEvent::MouseButtonPress, Qt::LeftButton, {220, 10});
    EXPECT_EQ(a.status.letzte(), "Tangente ( x = 1 ) : y = 2 * x  - 1");
    // In column 277, x = 3.85 gives y = 6.7 on the tangent, hence row 50 below.
    EXPECT_NE(a.fenster.Bildpuffer(), vorher);
    // Inverted: white turns black, and the grid dot at x = 3, y = 5 turns white.
    EXPECT_TRUE(Schwarz(a.fenster.Bildpuffer(), 277, 50));
    EXPECT_FALSE(Schwarz(a.fenster.Bildpuffer(), 260, 75));
    a.Maus(QEvent::MouseButtonRelease, Qt::LeftButton, {220, 10});
    // There is no Warte before this: the line must be gone once the release is handled.
    EXPECT_EQ(a.fenster.Bildpuffer(), vorher);
    EXPECT_EQ(a.status.letzte(), "Kurvilo V2.8");
}

TEST(Graphansicht, ZoomZeichntNeu) {
    Ansicht a("sin(x)", "cos(x)");
    a.Maus(QEvent::MouseButtonPress, Qt::RightButton, {100, 100});
    a.Maus(QEvent::MouseMove, Qt::RightButton, {300, 200});
    a.Maus(QEvent::MouseButtonRelease, Qt::RightButton, {300, 200});
    // The release only marks the picture as out of date; the new one needs the event loop.
    EXPECT_TRUE(a.fenster.Veraltet());
    a.Warte();
    // Columns 100 and 300 were x = -5 and x = 5 in the old range.
    EXPECT_DOUBLE_EQ(a.fenster.Rechnung().Koord().xlinks, -5);
    EXPECT_DOUBLE_EQ(a.fenster.Rechnung().Koord().xrechts, 5);
    EXPECT_EQ(a.status.letzte(), "Fertig");
    EXPECT_TRUE(Schwarz(a.fenster.Bildpuffer(), 200, 50)); // the y axis in the middle again
}

// A family traced on worker threads, turned with the wheel: once it rests,
// the picture is the one a fresh view of the same window paints.
TEST(Graphansicht, NachDemRadWieFrischGezeichnet) {
    Funktionsdaten d;
    d.f = T("a*sin(x)/x + x^2/(a+3)");
    d.f1 = T("a*cos(x)/x - a*sin(x)/x^2 + 2*x/(a+3)");
    d.avon = -2;
    d.abis = 2;
    d.astep = 0.25;
    Optionen o;
    o.plotteF1 = 1;
    o.Zeichengenauigkeit = 1;
    Statusprotokoll status;
    Graphansicht gedreht(nullptr, d, Koordinaten{}, o, status);
    gedreht.resize(900, 300);
    gedreht.show();
    const auto warte = [](const Graphansicht& f) {
        QElapsedTimer uhr;
        uhr.start();
        do
            QApplication::processEvents();
        while (f.Veraltet() && uhr.elapsed() < 10000);
    };
    warte(gedreht);
    for (const int winkel : {120, 120, -120, 240}) {
        const QPointF p(610, 120);
        QWheelEvent e(p, gedreht.mapToGlobal(p), QPoint(), QPoint(0, winkel), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&gedreht, &e);
    }
    warte(gedreht);
    const Koordinaten k = gedreht.Rechnung().Koord();
    EXPECT_LT(k.xrechts - k.xlinks, 20);
    Graphansicht frisch(nullptr, d, k, o, status);
    frisch.resize(900, 300);
    frisch.show();
    warte(frisch);
    ASSERT_FALSE(gedreht.Veraltet() || frisch.Veraltet());
    EXPECT_EQ(gedreht.Bildpuffer(), frisch.Bildpuffer());
}

// Escape while the second member of a family is traced, through the real
// Escape poll: the key goes to the application while the paint runs.
TEST(Graphansicht, EscapeBeimZeichnen) {
    struct Status final : Statusausgabe {
        std::vector<std::string> texte;
        int fehler = 0;
        QWidget* fenster = nullptr;
        void ZeigeStatus(std::string_view t) override {
            texte.emplace_back(t);
            if (t != "Zeichne Funktionsgraph a = -1") return;
            // The event must come from the heap, because postEvent takes ownership of it.
            QApplication::postEvent(
                fenster, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            // The poll looks at the queue every few milliseconds.
            QThread::msleep(20);
        }
        void ZeigeFehler(std::string_view t) override {
            texte.emplace_back(t);
            ++fehler;
        }
    } status;
    Funktionsdaten d;
    d.f = T("sin(a*x)");
    d.avon = -2;
    d.abis = 2;
    d.astep = 1;
    Optionen o;
    o.Zeichengenauigkeit = 1;
    Graphansicht fenster(nullptr, d, Koordinaten{}, o, status);
    // Must be set before the window is shown, since painting is what triggers the posted key.
    status.fenster = &fenster;
    fenster.resize(400, 300);
    fenster.show();
    QElapsedTimer uhr;
    uhr.start();
    do
        QApplication::processEvents();
    while (fenster.Veraltet() && uhr.elapsed() < 10000);
    ASSERT_FALSE(status.texte.empty());
    EXPECT_EQ(status.texte.back(), "Abgebrochen!");
    EXPECT_EQ(status.fehler, 1);
    // The member after the interrupted one never starts, so Escape ends the whole family and not
    // just one curve.
    EXPECT_EQ(std::count(status.texte.begin(), status.texte.end(), "Zeichne Funktionsgraph a = 0"),
              0);
}

// "Ortskurven zeigen" on: the family is computed beside the event loop, never
// in the paint, and the loci are drawn once they are back; off again, the
// picture is the one before.
TEST(Graphansicht, OrtskurvenVomArbeitsfaden) {
    Statusprotokoll status;
    Funktionsdaten d;
    d.f = T("x^3-a*x");
    BerechneAbleitungen(d);
    Graphansicht fenster(nullptr, d, Koordinaten{-2, 2, 4, -4, 1, 1}, Optionen{}, status);
    fenster.resize(400, 300);
    fenster.show();
    const auto warte = [&] {
        QElapsedTimer uhr;
        uhr.start();
        do
            QApplication::processEvents();
        while (fenster.Veraltet() && uhr.elapsed() < 5000);
    };
    warte();
    const QImage ohne = fenster.Bildpuffer().copy();
    Darstellung an;
    an.ortskurven = true;
    fenster.SetzeDarstellung(an);
    EXPECT_TRUE(fenster.OrtskurvenLaufen());
    EXPECT_FALSE(fenster.Rechnung().Ortskurven());
    // A copy taken meanwhile waits for them.
    const std::size_t linien = fenster.Bild().Linien().size();
    EXPECT_FALSE(fenster.OrtskurvenLaufen());
    ASSERT_TRUE(fenster.Rechnung().Ortskurven());
    EXPECT_EQ(fenster.Rechnung().Ortskurven()->linien.size(), 2u); // maxima and minima
    warte();
    // y=-2x^3 between x=-1.2 and -0.9, where no member runs: dashes there.
    int schwarz = 0;
    for (int c = 80; c <= 110; ++c) {
        const double x = (c - 200) / 100.0;
        const int r = static_cast<int>(std::lround(150 + 75 * x * x * x));
        for (int z = r - 1; z <= r + 1; ++z) schwarz += Schwarz(fenster.Bildpuffer(), c, z);
    }
    EXPECT_GE(schwarz, 10);
    EXPECT_NE(fenster.Bildpuffer(), ohne);
    EXPECT_EQ(fenster.Bild().Linien().size(), linien);
    fenster.SetzeDarstellung(Darstellung{});
    warte();
    EXPECT_EQ(fenster.Bildpuffer(), ohne);
}

// Escape while the Ortskurven are computed: the engine stops, the members'
// points are what is drawn, and the item on again computes them anew.
TEST(Graphansicht, EscapeBeiDenOrtskurven) {
    Statusprotokoll status;
    Funktionsdaten d;
    d.f = T("x^3-a*x");
    BerechneAbleitungen(d);
    Graphansicht fenster(nullptr, d, Koordinaten{}, Optionen{}, status);
    Darstellung an;
    an.ortskurven = true;
    fenster.SetzeDarstellung(an);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&fenster, &escape);
    fenster.WarteAufOrtskurven();
    ASSERT_TRUE(fenster.Rechnung().Ortskurven());
    if (fenster.Rechnung().Ortskurven()->ende != exakt::Ende::Abgebrochen)
        GTEST_SKIP() << "done before the Escape";
    for (const Ortskurvenlinie& l : fenster.Rechnung().Ortskurven()->linien)
        EXPECT_FALSE(l.y);
    fenster.SetzeDarstellung(Darstellung{});
    EXPECT_FALSE(fenster.OrtskurvenLaufen());
    fenster.SetzeDarstellung(an);
    EXPECT_TRUE(fenster.OrtskurvenLaufen());
    fenster.WarteAufOrtskurven();
    EXPECT_EQ(fenster.Rechnung().Ortskurven()->ende, exakt::Ende::Fertig);
    EXPECT_EQ(fenster.Rechnung().Ortskurven()->linien.size(), 2u);
}

// Lines through the members' points (e^x-a*x^2 has no closed Ortskurve of its
// extrema) follow the window: in -0.3..3 no two members' minima lie in it, in
// -1..3 the minima at a=-2 and a=-0.75 do. Zoomed out, the view shows and
// copies what a view opened on that window does; zoomed back, what it had.
TEST(Graphansicht, OrtskurvenFolgenDemFenster) {
    Funktionsdaten d;
    d.f = T("e^x-a*x^2");
    BerechneAbleitungen(d);
    const Koordinaten eng{-0.3, 3, 3, -1, 1, 1}, weit{-1, 3, 3, -1, 1, 1};
    Darstellung an;
    an.ortskurven = true;
    struct Offen {
        Statusprotokoll status;
        Graphansicht fenster;
        Offen(const Funktionsdaten& d, const Koordinaten& k, const Darstellung& an)
            : fenster(nullptr, d, k, Optionen{}, status) {
            fenster.resize(400, 300);
            fenster.show();
            fenster.SetzeDarstellung(an);
            Fertig();
        }
        void Fertig() {
            QElapsedTimer uhr;
            uhr.start();
            do {
                fenster.WarteAufOrtskurven();
                QApplication::processEvents();
            } while ((fenster.Veraltet() || fenster.OrtskurvenLaufen()) && uhr.elapsed() < 20000);
        }
        std::size_t Punktlinien() const {
            std::size_t n = 0;
            for (const Ortskurvenlinie& l : fenster.Rechnung().Ortskurven()->linien)
                n += !l.punkte.empty();
            return n;
        }
    };
    Offen zoom(d, eng, an);
    ASSERT_TRUE(zoom.fenster.Rechnung().Ortskurven());
    EXPECT_EQ(zoom.Punktlinien(), 0u);
    const QImage vorher = zoom.fenster.Bildpuffer().copy();
    const std::string kopieVorher = zoom.fenster.Bild().AlsText();

    ASSERT_TRUE(zoom.fenster.Rechnung().NeuesFenster(weit));
    zoom.Fertig();
    ASSERT_EQ(zoom.Punktlinien(), 1u);
    Offen frisch(d, weit, an);
    EXPECT_EQ(zoom.fenster.Bildpuffer(), frisch.fenster.Bildpuffer());
    EXPECT_EQ(zoom.fenster.Bild().AlsText(), frisch.fenster.Bild().AlsText());
    EXPECT_NE(zoom.fenster.Bildpuffer(), vorher);

    ASSERT_TRUE(zoom.fenster.ZoomZurueck());
    zoom.Fertig();
    EXPECT_EQ(zoom.fenster.Bildpuffer(), vorher);
    EXPECT_EQ(zoom.fenster.Bild().AlsText(), kopieVorher);
}

} // namespace
} // namespace kurvilo::test
