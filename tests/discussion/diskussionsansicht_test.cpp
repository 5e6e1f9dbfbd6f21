#include "discussion/diskussionsansicht.h"

#include "tests/analyse/hilfen.h"
#include "platform/langearbeit.h"
#include "term/ableitung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <functional>

namespace kurvilo {
namespace {

using test::Funktion;

// Calls a check at every status text, so a test can look at the view while
// its search runs.
struct Beobachter final : Statusausgabe {
    std::vector<std::string> texte;
    std::function<void()> beiText;
    void ZeigeStatus(std::string_view text) override {
        texte.emplace_back(text);
        if (beiText) beiText();
    }
    void ZeigeFehler(std::string_view text) override { ZeigeStatus(text); }
};

struct Diskussionsansichtprobe : ::testing::Test {
    Beobachter status;
    KeinAbbruch nie;
    Koordinaten koord;
    Optionen optionen;

    std::unique_ptr<Diskussionsansicht> Zeige(const Funktionsdaten& d, int w = 640, int h = 400,
                                              Abbruchabfrage* abbruch = nullptr) {
        auto fenster = std::make_unique<Diskussionsansicht>(
            nullptr, d, koord, optionen, status, abbruch ? abbruch : &nie, Schrift::Fest(8, 16));
        fenster->resize(w, h);
        fenster->show();
        Warte();
        return fenster;
    }

    // Lets the event loop run the pending build.
    static void Warte() {
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
    }
};

// The three formulas in bands of equal height above, the report below taking
// half of the height: at 640 x 480 more than three of its lines show.
TEST_F(Diskussionsansichtprobe, FormelnUeberDemBerichtAufDerHalbenHoehe) {
    auto fenster = Zeige(Funktion("x^2-1", "2*x", "2"), 642, 402);
    const QSplitter& teiler = fenster->Teiler();
    const int frei = 400 - teiler.handleWidth();
    const auto oben = [&](const QWidget& w) { return w.mapTo(fenster.get(), QPoint(0, 0)).y(); };
    EXPECT_EQ(oben(fenster->Formel(0)), 1);
    EXPECT_EQ(fenster->Text().height(), frei / 2);
    EXPECT_EQ(oben(fenster->Text()) + fenster->Text().height(), 401);
    EXPECT_EQ(fenster->Text().width(), 640);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fenster->Formel(i).height(), (frei - frei / 2) / 3.0, 1);
        EXPECT_EQ(fenster->Formel(i).width(), 640);
        EXPECT_EQ(fenster->Formel(i).Ableitungsgrad(), i);
    }
    EXPECT_EQ(fenster->windowTitle(), "Diskwin");
    EXPECT_EQ(fenster->Text().windowTitle(), "Disktext");
}

// The user's split: dragging the handle reports the new share, and a share
// given to a new view places the handle there.
TEST_F(Diskussionsansichtprobe, TeilerVerschiebtUndMeldetDenAnteil) {
    auto fenster = Zeige(Funktion("x^2-1", "2*x", "2"), 642, 402);
    std::vector<double> gemeldet;
    fenster->BeiNeuerAufteilung([&](double a) { gemeldet.push_back(a); });
    QWidget* griff = fenster->Teiler().handle(1);
    const QPoint mitte = griff->rect().center();
    const auto maus = [&](QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, p, griff->mapToGlobal(p), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(griff, &e);
    };
    maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
    maus(QEvent::MouseMove, mitte - QPoint(0, 100), Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, mitte - QPoint(0, 100), Qt::NoButton);
    ASSERT_FALSE(gemeldet.empty());
    const int frei = 400 - fenster->Teiler().handleWidth();
    EXPECT_EQ(fenster->Text().height(), frei / 2 + 100);
    EXPECT_NEAR(gemeldet.back(), double(frei / 2 + 100) / frei, 0.01);
    EXPECT_EQ(fenster->Berichtsanteil(), gemeldet.back());

    auto neu = Zeige(Funktion("x^2-1", "2*x", "2"), 642, 402);
    neu->SetzeBerichtsanteil(0.75);
    EXPECT_NEAR(neu->Text().height(), frei * 0.75, 1);
    // Kept within bounds: neither part vanishes.
    neu->SetzeBerichtsanteil(1);
    EXPECT_NEAR(neu->Text().height(), frei * 0.9, 1);
}

// The report scrolls by the keys: a page, and to its beginning and end.
TEST_F(Diskussionsansichtprobe, BerichtBlaettertMitDenTasten) {
    auto fenster = Zeige(Funktion("x^2-1", "2*x", "2"));
    Disktext& text = fenster->Text();
    QScrollBar& senkrecht = *text.verticalScrollBar();
    ASSERT_GT(senkrecht.maximum(), senkrecht.pageStep());
    const auto taste = [&](int t, Qt::KeyboardModifiers mod) {
        QKeyEvent e(QEvent::KeyPress, t, mod);
        QApplication::sendEvent(&text, &e);
        return senkrecht.value();
    };
    EXPECT_EQ(taste(Qt::Key_PageDown, Qt::NoModifier), senkrecht.pageStep());
    EXPECT_EQ(taste(Qt::Key_End, Qt::ControlModifier), senkrecht.maximum());
    EXPECT_EQ(taste(Qt::Key_PageUp, Qt::NoModifier), senkrecht.maximum() - senkrecht.pageStep());
    EXPECT_EQ(taste(Qt::Key_Home, Qt::ControlModifier), 0);
}

TEST_F(Diskussionsansichtprobe, BerichtEntstehtWennDasFensterErstmalsSeineGroesseBekommt) {
    auto fenster =
        std::make_unique<Diskussionsansicht>(nullptr, Funktion("x^2-1", "2*x", "2"), koord,
                                             optionen, status, &nie, Schrift::Fest(8, 16));
    EXPECT_FALSE(fenster->Text().BerichtFertig());
    EXPECT_TRUE(status.texte.empty());
    fenster->resize(640, 400);
    fenster->show();
    Warte();
    const Disktext& text = fenster->Text();
    ASSERT_TRUE(text.BerichtFertig());
    EXPECT_EQ(*text.Inhalt().zeilen[0], "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [");
    // The options' precision 6 steps by 6/1024 of the range.
    EXPECT_EQ(*text.Inhalt().zeilen[4], " N(-1|0) N(1|0) ");
    EXPECT_EQ(*text.Inhalt().zeilen[9], " T(0|-1) ");
    ASSERT_FALSE(status.texte.empty());
    EXPECT_EQ(status.texte.front(), "Diskutiere Funktion: x = -10");
    EXPECT_EQ(status.texte.back(), "Fertig");
    // Resizing and painting again do not search again.
    const std::size_t n = status.texte.size();
    fenster->resize(500, 300);
    fenster->Text().viewport()->repaint();
    Warte();
    EXPECT_EQ(status.texte.size(), n);
}

TEST_F(Diskussionsansichtprobe, OhneEigeneAbfrageLaeuftDieSucheAlsLangeArbeit) {
    bool langeArbeit = true;
    status.beiText = [&] { langeArbeit &= LangeArbeit::Laeuft(); };
    auto fenster =
        std::make_unique<Diskussionsansicht>(nullptr, Funktion("x^2-1", "2*x", "2"), koord,
                                             optionen, status, nullptr, Schrift::Fest(8, 16));
    fenster->resize(640, 400);
    fenster->show();
    Warte();
    status.beiText = nullptr;
    ASSERT_TRUE(fenster->Text().BerichtFertig());
    EXPECT_EQ(*fenster->Text().Inhalt().zeilen[4], " N(-1|0) N(1|0) ");
    EXPECT_TRUE(langeArbeit) << "input was not swallowed during the search";
    EXPECT_FALSE(LangeArbeit::Laeuft());
}

TEST_F(Diskussionsansichtprobe, NeuerScharparameterBautDenBerichtNeu) {
    Funktionsdaten d = Funktion("a*x^2-1", "2*a*x", "2*a");
    auto fenster = Zeige(d);
    Disktext& text = fenster->Text();
    EXPECT_EQ(text.A(), d.avon);
    EXPECT_EQ(*text.Inhalt().zeilen[0],
              "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = -2");
    EXPECT_EQ(*text.Inhalt().zeilen[9], " H(0|-1) ");
    // The sections after the search belong to the same a.
    ASSERT_EQ(text.Inhalt().zeilen.size(), 50u);
    EXPECT_EQ(*text.Inhalt().zeilen[44], " steigend(-10;0) fallend(0;10) ");
    EXPECT_EQ(*text.Inhalt().zeilen[49], " rechts(-10;10) ");

    bool alteZeilenGesehen = false;
    status.beiText = [&] {
        for (const auto& z : text.Inhalt().zeilen)
            alteZeilenGesehen |= z.has_value();
        alteZeilenGesehen |= text.BerichtFertig();
    };
    status.texte.clear();
    fenster->SetzeA(0.25);
    EXPECT_FALSE(text.BerichtFertig());
    EXPECT_FALSE(text.Inhalt().zeilen[0]);
    Warte();
    status.beiText = nullptr;
    EXPECT_FALSE(alteZeilenGesehen) << "the old report showed while the new one was searched";
    ASSERT_TRUE(text.BerichtFertig());
    EXPECT_EQ(status.texte.front(), "Diskutiere Funktion: x = -10");
    EXPECT_EQ(*text.Inhalt().zeilen[0],
              "Funktionsdiskussion von f(x) im Bereich ] -10 ; 10 [ ; a = 0.25");
    EXPECT_EQ(*text.Inhalt().zeilen[4], " N(-2|0) N(2|0) ");
    EXPECT_EQ(*text.Inhalt().zeilen[9], " T(0|-1) ");
    ASSERT_EQ(text.Inhalt().zeilen.size(), 50u);
    EXPECT_EQ(*text.Inhalt().zeilen[44], " fallend(-10;0) steigend(0;10) ");
    EXPECT_EQ(*text.Inhalt().zeilen[49], " links(-10;10) ");
}

TEST_F(Diskussionsansichtprobe, RolltQuerInSchrittenVonZehnZeichen) {
    // The zeros of sin(10x) fill a line of 243 characters.
    const Funktionsdaten d = Funktion("sin(10*x)/100", "cos(10*x)/10", "-sin(10*x)");
    optionen.Zeichengenauigkeit = 1;
    auto fenster = Zeige(d, 402, 1202);
    Disktext& text = fenster->Text();
    ASSERT_TRUE(text.BerichtFertig());
    const int breite = text.Inhalt().breite;
    EXPECT_GT(breite, 240);
    const int w = text.viewport()->width();
    // Scrolled fully right, the line's end is in view; one step less, it is not.
    const int ganz = text.horizontalScrollBar()->maximum();
    EXPECT_EQ(text.Bereich().horizontal, ganz);
    EXPECT_GE(ganz * 80 + w, breite * 8);
    EXPECT_LT((ganz - 1) * 80 + w, breite * 8);
    // 300 pixels hold 18 of the 50 lines of 16: the rest scrolls down.
    const int hoch = 50 - text.viewport()->height() / 16;
    EXPECT_GT(hoch, 0);
    EXPECT_EQ(text.Bereich().vertikal, hoch);
    EXPECT_EQ(text.verticalScrollBar()->maximum(), hoch);

    text.horizontalScrollBar()->setValue(3);
    EXPECT_EQ(text.Spalte(), 3);
    const QImage bild = text.viewport()->grab().toImage();
    EXPECT_FALSE(bild.isNull());

    // A low window scrolls down by lines.
    fenster->resize(402, 82);
    Warte();
    EXPECT_EQ(text.verticalScrollBar()->maximum(), 50 - text.viewport()->height() / 16);
}

TEST_F(Diskussionsansichtprobe, EscapeBehaeltDasGefundeneUndSuchtNichtErneut) {
    const Funktionsdaten d = Funktion("sin(x)", "cos(x)", "-sin(x)");
    optionen.Zeichengenauigkeit = 1;
    test::EscapeNach escape(899); // during step 300 of 1024, at x = -4.16
    auto fenster = Zeige(d, 640, 400, &escape);
    Disktext& text = fenster->Text();
    ASSERT_TRUE(text.BerichtFertig());
    EXPECT_EQ(*text.Inhalt().zeilen[4], " N(-9.425|0) N(-6.283|0) ");
    EXPECT_EQ(status.texte.back(), "Abgebrochen!");
    // Nothing is built on a cancelled search: the 15 lines, and a range for them.
    EXPECT_EQ(text.Inhalt().zeilen.size(), 15u);
    EXPECT_EQ(text.Bereich().vertikal, 15 - text.viewport()->height() / 16);
    const int abfragen = escape.abfragen;
    text.viewport()->repaint();
    fenster->resize(600, 380);
    Warte();
    EXPECT_EQ(escape.abfragen, abfragen);
    EXPECT_EQ(status.texte.back(), "Abgebrochen!");
}

TEST_F(Diskussionsansichtprobe, BilderDerDreiFormeln) {
    auto fenster = Zeige(Funktion("x^3-3*x", "3*x^2-3", "6*x"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto bild = fenster->Bild(i);
        ASSERT_TRUE(bild);
        const Formelmasse& m = fenster->Formel(i).Masse();
        EXPECT_EQ(bild->ausdehnung, (Groesse{m.Gesamtbreite + 1, m.Gesamthoehe}));
        EXPECT_EQ(bild->bild.WindowExt(), bild->ausdehnung);
        EXPECT_FALSE(bild->bild.Texte().empty());
    }
    // The label tells the three apart: f´´ is wider than f´, which is wider than f.
    EXPECT_LT(fenster->Bild(0)->bild.Texte().front().text.size(),
              fenster->Bild(2)->bild.Texte().front().text.size());
    EXPECT_FALSE(fenster->Bild(3));
    EXPECT_FALSE(fenster->Bild(-1));
}

// The exact section: the message while the engine works, then the values
// below the report, reached by scrolling; Escape cancels a running pass and
// leaves the decimals.
TEST_F(Diskussionsansichtprobe, ExakteWerteUnterDemBericht) {
    auto fenster = Zeige(Funktion("x^3-3x", "3x^2-3", "6x"));
    Disktext& text = fenster->Text();
    const int ohne = text.Bereich().vertikal;
    text.SetzeExakt(true);
    EXPECT_TRUE(text.ExaktLaeuft());
    EXPECT_EQ(text.Exakt().meldung, "Exakte Werte werden berechnet ...");
    text.WarteAufExakt();
    ASSERT_FALSE(text.ExaktLaeuft());
    ASSERT_TRUE(text.Exakt().werte);
    EXPECT_EQ(Exaktzeilentexte(*text.Exakt().werte)[0], "Nullstellen: N(-sqrt(3)|0) N(0|0) N(sqrt(3)|0)");
    EXPECT_EQ(text.Bereich().vertikal, ohne + Exakthoehe(text.Exakt()));
    // The way to the result follows, and the copy takes both.
    const std::string kopie = ExaktAlsText(text.Exakt());
    EXPECT_NE(kopie.find("\nExakte Werte\n\nNullstellen: N(-sqrt(3)|0)"), std::string::npos) << kopie;
    EXPECT_NE(kopie.find("\nRechenweg\n\nNullstellen\nf(x)=0\n"), std::string::npos) << kopie;
    EXPECT_TRUE(text.Exakt().schar.empty()); // no a, no family

    text.SetzeExakt(false);
    EXPECT_FALSE(text.Exakt().werte);
    EXPECT_EQ(text.Bereich().vertikal, ohne);

    text.SetzeExakt(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&text, &escape);
    text.WarteAufExakt();
    ASSERT_TRUE(text.Exakt().werte);
    EXPECT_NE(text.Exakt().werte->ende, exakt::Ende::Budget);
}

// A term whose exact pass goes through PARI (the factorisation of x^4+1) and
// whose engine work takes the whole budget.
Funktionsdaten MitPari() {
    const std::string term = "ln(sin(x)+2)^3/(x^4+1)";
    Funktionsdaten d;
    d.termtext = term;
    d.f = ParseTerm(term);
    d.f1 = Ableiten(*d.f);
    d.f2 = Ableiten(*d.f1);
    return d;
}

// The engine can take seconds to notice a stop (on this term it goes on in a
// numeric solver whose every error sleeps). A new a and closing the view stop
// the pass without waiting for it; its late answer is dropped.
TEST_F(Diskussionsansichtprobe, GestoppteExakteRechnungWirdNichtAbgewartet) {
    const Funktionsdaten d = MitPari();
    const auto InDerRechnung = [] {
        // Well inside the engine's work, which takes its whole budget here.
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    auto fenster = Zeige(d);
    Disktext& text = fenster->Text();
    text.SetzeExakt(true);
    ASSERT_TRUE(text.ExaktLaeuft());
    InDerRechnung();
    text.SetzeA(1);
    EXPECT_FALSE(text.ExaktLaeuft());
    Warte(); // the report for the new a, and a new pass
    InDerRechnung();
    fenster.reset();
    QElapsedTimer uhr;
    uhr.start();
    while (ExakteRechnungLaeuft() && uhr.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(ExakteRechnungLaeuft());
    QApplication::processEvents(); // a late answer finds no window
}

// What a process writes to its standard error while f runs.
std::string Fehlerausgabe(const std::function<void()>& f) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath("stderr").toStdString();
    std::fflush(stderr);
    const int alt = dup(2);
    const int neu = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(neu, 2);
    close(neu);
    f();
    std::fflush(stderr);
    dup2(alt, 2);
    close(alt);
    std::ifstream datei(pfad);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The engine's answers that go through PARI (here the factorisation of
// x^4+1 in the way to the result) arrive in the desktop program as in the
// batch program, whose libraries define other functions of PARI's names, and
// nothing is written to the standard error on the way.
TEST_F(Diskussionsansichtprobe, ExakteRechnungUeberPariVerliertNichts) {
    const Funktionsdaten d = MitPari();
    auto fenster = Zeige(d);
    Disktext& text = fenster->Text();
    const std::string fehler = Fehlerausgabe([&] {
        text.SetzeExakt(true);
        text.WarteAufExakt();
    });
    EXPECT_EQ(fehler, "");
    ASSERT_TRUE(text.Exakt().werte);
    const std::string kopie = ExaktAlsText(text.Exakt());
    EXPECT_NE(kopie.find("\nf(x)=0\nln(sin(x)+2)^3/((x^2-sqrt(2)*x+1)*(x^2+sqrt(2)*x+1))=0\n"),
              std::string::npos)
        << kopie;
}

// With g the intersections are exact too, in the section, its height and the copy.
TEST_F(Diskussionsansichtprobe, ExakteSchnittpunkte) {
    Funktionsdaten d = Funktion("x^2", "2*x", "2");
    SetzeG(d, "x+2", ParseTerm("x+2"));
    auto fenster = Zeige(d);
    Disktext& text = fenster->Text();
    const int ohne = text.Bereich().vertikal;
    text.SetzeExakt(true);
    text.WarteAufExakt();
    ASSERT_TRUE(text.Exakt().werte);
    EXPECT_EQ(Exaktzeilentexte(*text.Exakt().werte)[3], "Schnittpunkte von f und g: S(-1|1) S(2|4)");
    EXPECT_EQ(text.Bereich().vertikal, ohne + Exakthoehe(text.Exakt()));
    const std::string kopie = ExaktAlsText(text.Exakt());
    EXPECT_NE(kopie.find("\nSchnittpunkte von f und g\nf(x)=g(x)\n(x-2)*(x+1)=0\nx1=-1 ; x2=2\n"),
              std::string::npos)
        << kopie;
}

// A term with a adds the family's section after the steps, in the height and the copy.
TEST_F(Diskussionsansichtprobe, ScharInA) {
    auto fenster = Zeige(Funktion("a*x^2+x", "2*a*x+1", "2*a"));
    Disktext& text = fenster->Text();
    text.SetzeExakt(true);
    text.WarteAufExakt();
    ASSERT_EQ(text.Exakt().schar.size(), 6u);
    EXPECT_EQ(text.Exakt().schar[1],
              "Extrema: H(-1/(2*a)|-1/(4*a)) f\u00fcr a<0 ; T(-1/(2*a)|-1/(4*a)) f\u00fcr a>0");
    const std::string kopie = ExaktAlsText(text.Exakt());
    EXPECT_NE(kopie.find("\nSchar in a\n\nNullstellen: N(0|0) ; N(-1/a|0) f\u00fcr a<>0\n"),
              std::string::npos)
        << kopie;
    EXPECT_GE(Exakthoehe(text.Exakt()), 3 + 6 + 3 + 6);
}

// The tangent dialog's choice in a section of its own below the report: in
// the scroll range and the copy, gone again when the choice is.
TEST_F(Diskussionsansichtprobe, TangenteUnterDemBericht) {
    auto fenster = Zeige(Funktion("x^3-3x", "3x^2-3", "6x"));
    Disktext& text = fenster->Text();
    const int ohne = text.Bereich().vertikal;
    text.SetzeTangente(Tangentenwahl{"0", true, true, 'W'});
    EXPECT_TRUE(text.TangenteLaeuft());
    text.WarteAufExakt();
    ASSERT_FALSE(text.TangenteLaeuft());
    // f(0) = 0, f´(0) = -3: y = -3x, the normal y = x/3.
    EXPECT_EQ(text.Tangente().kopf, "Wendetangente und Normale bei x0=0");
    EXPECT_EQ(text.Tangente().zeilen,
              (std::vector<std::string>{"P(0|0)", "Tangente: y=-3*x", "  y=-3*(x-0)",
                                        "  y\u2248-3*x", "  y-Achse: (0|0)", "  x-Achse: (0|0)",
                                        "Normale: y=1/3*x", "  y\u22480.33333333333*x",
                                        "  y-Achse: (0|0)", "Steigung: -3"}));
    EXPECT_EQ(text.Bereich().vertikal, ohne + 3 + 10);
    EXPECT_EQ(AbschnittAlsText(text.Tangente()).rfind(
                  "\nWendetangente und Normale bei x0=0\n\nP(0|0)\nTangente: y=-3*x\n", 0),
              0u);
    // With the exact section, below it.
    text.SetzeExakt(true);
    text.WarteAufExakt();
    ASSERT_TRUE(text.Exakt().werte);
    EXPECT_EQ(text.Bereich().vertikal, ohne + Exakthoehe(text.Exakt()) + 13);
    EXPECT_EQ(text.Tangente().zeilen.size(), 10u);

    // An extremum offered with a decimal x0: the slope its rounding leaves is 0.
    text.SetzeTangente(Tangentenwahl{"1.0000000001", true, true, 'T'});
    text.WarteAufExakt();
    EXPECT_EQ(text.Tangente().zeilen,
              (std::vector<std::string>{"P(1.0000000001|-2)", "Tangente: y\u2248-2", "  y\u2248-2",
                                        "  y\u2248-2", "  y-Achse: (0|\u2248-2)",
                                        "Normale: x\u22481.0000000001", "Steigung: \u22480"}));

    text.SetzeTangente(std::nullopt);
    EXPECT_TRUE(text.Tangente().kopf.empty());
    EXPECT_EQ(text.Bereich().vertikal, ohne + Exakthoehe(text.Exakt()));
    EXPECT_TRUE(AbschnittAlsText(text.Tangente()).empty());
}

// A family: the lines at the view's a, then the tangent as terms in a.
TEST_F(Diskussionsansichtprobe, TangenteEinerScharInA) {
    auto fenster = Zeige(Funktion("x^2-a*x", "2*x-a", "2"));
    Disktext& text = fenster->Text();
    text.SetzeTangente(Tangentenwahl{"1", true, false, 0});
    text.WarteAufExakt();
    // a = -2: f(1) = 3, f´(1) = 4.
    EXPECT_EQ(text.Tangente().kopf, "Tangente bei x0=1 ; a = -2");
    const std::vector<std::string>& z = text.Tangente().zeilen;
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[1], "Tangente: y=4*x-1");
    EXPECT_EQ(z[z.size() - 2], "Als Term in a:");
    EXPECT_EQ(z.back(), "  Tangente: y=(-a+2)*x-1");
    fenster->SetzeA(1);
    Warte();
    text.WarteAufExakt();
    EXPECT_EQ(text.Tangente().kopf, "Tangente bei x0=1 ; a = 1");
    EXPECT_EQ(text.Tangente().zeilen[1], "Tangente: y=x-1");
}

// A family's W moves with a (x^3-a*x^2: x = a/3): the offer is its term in a,
// and the section gives the Wendetangente of every member.
TEST_F(Diskussionsansichtprobe, WendetangenteEinerScharMitXInA) {
    auto fenster = Zeige(Funktion("x^3-a*x^2", "3*x^2-2*a*x", "6*x-2*a"));
    Disktext& text = fenster->Text();
    text.SetzeExakt(true);
    text.WarteAufExakt();
    ASSERT_FALSE(text.Exakt().schar.empty());
    ASSERT_EQ(text.Punkte().size(), 3u);
    text.Waehle(2);
    const std::optional<Tangentenangebot> a = text.Angebot();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->eintrag, "W(-0.667|0.593)");
    EXPECT_EQ(a->x0, "a/3");
    text.SetzeTangente(Tangentenwahl{a->x0, true, false, 'W'});
    text.WarteAufExakt();
    // At a = -2: f(-2/3) = 16/27, f´(-2/3) = -4/3, b = 16/27-8/9; in a y = -a^2/3*x + a^3/27.
    const std::vector<std::string>& z = text.Tangente().zeilen;
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(text.Tangente().kopf, "Wendetangente bei x0=a/3 ; a = -2");
    EXPECT_EQ(z[1], "Tangente: y=-4/3*x-8/27");
    EXPECT_EQ(z.back(), "  Tangente: y=-a^2/3*x+a^3/27");
}

// H, T and W are chosen by a click or by Tab; Enter and a double click offer
// the chosen entry's tangent, with its exact x where the exact section has it.
// Nothing chosen, the report looks as before.
TEST_F(Diskussionsansichtprobe, EintragWaehlenBietetSeineTangenteAn) {
    // f´ = 3x^2-6: H and T at -+sqrt(2), W at 0.
    auto fenster = Zeige(Funktion("x^3-6x", "3x^2-6", "6x"));
    Disktext& text = fenster->Text();
    ASSERT_EQ(*text.Inhalt().zeilen[9], " H(-1.414|5.657) T(1.414|-5.657) ");
    ASSERT_EQ(text.Punkte().size(), 3u);
    std::vector<Tangentenangebot> angeboten;
    text.BeiTangente([&](const Tangentenangebot& a) { angeboten.push_back(a); });
    const QImage vorher = text.viewport()->grab().toImage();

    const auto taste = [&](int t, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, t, mod);
        QApplication::sendEvent(&text, &e);
    };
    taste(Qt::Key_Return);
    EXPECT_TRUE(angeboten.empty()) << "nothing chosen, nothing offered";
    taste(Qt::Key_Tab);
    EXPECT_EQ(text.Gewaehlt(), 0u);
    EXPECT_EQ(status.texte.back(),
              "H(-1.414|5.657) gew\xE4hlt: Eingabetaste oder Doppelklick zeigt die Tangente");
    EXPECT_NE(text.viewport()->grab().toImage(), vorher) << "the chosen entry is marked";
    taste(Qt::Key_Return);
    ASSERT_EQ(angeboten.size(), 1u);
    EXPECT_EQ(angeboten[0].x0, "-1.4142135624");
    EXPECT_EQ(angeboten[0].punkt, 'H');
    EXPECT_EQ(angeboten[0].eintrag, "H(-1.414|5.657)");
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text.Gewaehlt(), std::nullopt) << "before the first, the focus moves on";
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text.Gewaehlt(), 2u);
    EXPECT_EQ(status.texte.back(), "W(0|0) gew\xE4hlt: Eingabetaste oder Doppelklick zeigt die Wendetangente");
    EXPECT_GT(text.Zeile(), 0) << "W is scrolled into view";
    taste(Qt::Key_Escape);
    EXPECT_EQ(text.Gewaehlt(), std::nullopt);
    text.verticalScrollBar()->setValue(0);
    EXPECT_EQ(text.viewport()->grab().toImage(), vorher);

    // The mouse: a click on T chooses it, one beside the entries clears, a
    // double click offers at once.
    text.SetzeExakt(true);
    text.WarteAufExakt();
    ASSERT_TRUE(text.Exakt().werte);
    const QPoint t = text.Eintragsrechteck(1).center();
    QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, t);
    EXPECT_EQ(text.Gewaehlt(), 1u);
    QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(text.Gewaehlt(), std::nullopt);
    QTest::mouseDClick(text.viewport(), Qt::LeftButton, {}, t);
    ASSERT_EQ(angeboten.size(), 2u);
    EXPECT_EQ(angeboten[1].x0, "sqrt(2)");
    EXPECT_EQ(angeboten[1].punkt, 'T');
    // A new a builds a new report: the choice is gone.
    fenster->SetzeA(1);
    EXPECT_EQ(text.Gewaehlt(), std::nullopt);
}

} // namespace
} // namespace kurvilo
