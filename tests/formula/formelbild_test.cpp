// The formula picture and the Qt view around the placement.
#include "formula/formelansicht.h"
#include "formula/formelbild.h"

#include "aufzeichnung.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kurvilo {
namespace {

using namespace test;

// sqrt(1/x) + x^2: lines, pens, brackets and a raised exponent.
Term Beispiel() {
    return Op(Knotenart::Plus, Fn("SQRT", Op(Knotenart::Durch, Zahl(1), Var(Knotenart::X))),
              Op(Knotenart::GanzHoch, Var(Knotenart::X), Zahl(2)));
}

TEST(Formelbild, WieAufDemSchirmEinPixelNachRechts) {
    const Term t = Beispiel();
    // The right bar of |x| is a drawn line, not a character, so this case puts a pen stroke at the
    // right edge of the extent checked below.
    const Term betrag = Op(Knotenart::Minus, Var(Knotenart::X), Fn("ABS", Var(Knotenart::X)));
    const struct {
        const char* name;
        const Knoten* term;
    } faelle[] = {{"sqrt(1/x) + x^2", t.get()},
                  {"x - |x|: a bar at the end", betrag.get()},
                  {"leer", nullptr}};
    for (const auto& fall : faelle) {
        const Knoten* k = fall.term;
        SCOPED_TRACE(fall.name);
        Aufzeichnung schirm = NeueAufzeichnung();
        const Formelmasse m = MissFormel(k, 1, schirm);
        Formelsatz satz = NeuerSatz(schirm);
        // The degree has to match the 1 given to MissFormel and ZeichneFormelbild, or the name in
        // front would get another number of strokes and everything behind it would shift.
        satz.Ableitungsgrad = 1;
        satz.ZeichneFormel(k, 0, m.Grundlinie);

        const Formelbild bild = ZeichneFormelbild(k, 1, Schrift::Fest(W, H));
        // One pixel wider than the formula: it is drawn one pixel from the left.
        EXPECT_EQ(bild.ausdehnung, (Groesse{m.Gesamtbreite + 1, m.Gesamthoehe}));
        EXPECT_EQ(bild.bild.WindowExt(), bild.ausdehnung);
        EXPECT_EQ(bild.bild.MapMode(), Abbildung::Anisotrop);

        std::vector<Text> texte = Texte(schirm);
        // Only x is moved; y stays as recorded, so a picture that also shifted the formula
        // vertically would fail the comparison.
        for (Text& text : texte)
            ++text.x;
        EXPECT_EQ(Texte(bild.bild), texte);
        std::vector<Linie> linien = Linien(schirm);
        for (Linie& l : linien)
            ++l.x1, ++l.x2;
        EXPECT_EQ(Linien(bild.bild), linien);
        // Everything lies inside the extent, the last pixel column included.
        for (const Text& text : Texte(bild.bild)) {
            EXPECT_GE(text.y, 0);
            EXPECT_LE(text.y + H, bild.ausdehnung.hoehe);
            // x + W * size is the first column past the text, so it may equal the width. The check
            // for lines below works on the last column touched and has to be strictly less.
            EXPECT_LE(text.x + W * static_cast<int>(text.s.size()), bild.ausdehnung.breite) << text;
        }
        for (const Linie& l : Linien(bild.bild)) {
            // The end point is not drawn.
            const int rechts = l.x2 > l.x1 ? l.x2 - 1 : l.x1;
            // A pen of width w reaches (w - 1) / 2 pixels to the right of its line: 0 for width 1,
            // 1 for width 3.
            EXPECT_LT(rechts + (l.breite - 1) / 2, bild.ausdehnung.breite) << l;
        }
    }
}

// ((x/2)/2)/...: the numerators pile up above the baseline line.
Term Turm(int n) {
    // Each round adds a bar and a denominator line below what is there, so n quotients take 2n + 1
    // lines and the outer bar is the baseline line. For n = 12 that is 25 lines, 23 of them above
    // the bar.
    Term t = Var(Knotenart::X);
    for (int i = 0; i < n; ++i)
        t = Op(Knotenart::Durch, std::move(t), Zahl(2));
    return t;
}

TEST(FormelansichtFenster, RichtetSichNachTermUndGroesse) {
    const Term schmal = Var(Knotenart::X);
    const Term breit = Summe(80);
    const Term hoch = Turm(12);
    // The view hands back the very pointer it was given, so the terms are declared before it and
    // outlive it.
    Formelansicht ansicht(nullptr, schmal.get(), 0);
    ansicht.resize(324, 82);
    ansicht.show();
    QApplication::processEvents();

    struct Fall {
        const char* name;
        const Knoten* term;
        bool waagrecht, senkrecht; // scroll bars in use
    };
    const Fall faelle[] = {
        {"schmal", schmal.get(), false, false},
        {"breit", breit.get(), true, false},
        {"hoch", hoch.get(), false, true},
        {"leer", nullptr, false, false},
    };
    // One view runs through all the cases in turn, so each also shows that the scroll ranges of
    // the one before are gone: the tall term must lose the horizontal range of the wide one.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ansicht.SetzeTerm(f.term);
        QApplication::processEvents();
        EXPECT_EQ(ansicht.Term(), f.term);
        const QWidget* vp = ansicht.viewport();
        // The expectation uses the viewport, not the 324 x 82 of the widget, because frame and
        // scroll bars take their share. It is read after processEvents, when the layout has
        // settled.
        const Bildlauf soll = Anfangsbildlauf(ansicht.Masse(), vp->width(), vp->height());
        const Bildlauf ist = ansicht.Lauf();
        EXPECT_EQ(ansicht.horizontalScrollBar()->maximum() > 0, f.waagrecht);
        EXPECT_EQ(ansicht.verticalScrollBar()->maximum() > 0, f.senkrecht);
        EXPECT_EQ(ist.xPos, 0);
        EXPECT_EQ(ist.yPos, soll.yPos);
        EXPECT_EQ(ist.yPos, 0); // a tall formula opens at its top
        const Formelbild bild = ansicht.Bild();
        // The picture holds the whole formula at its measured size, however little of it the
        // viewport shows.
        EXPECT_EQ(bild.ausdehnung,
                  (Groesse{ansicht.Masse().Gesamtbreite + 1, ansicht.Masse().Gesamthoehe}));
        EXPECT_FALSE(ansicht.grab().isNull());
    }
}

TEST(FormelansichtFenster, ZeigtDieStricheDesGrades) {
    Formelansicht ansicht(nullptr, nullptr, 2);
    EXPECT_EQ(ansicht.Ableitungsgrad(), 2);
    const Formelbild bild = ansicht.Bild();
    // Without a term only the name is drawn, as a single text; the size is asserted first because
    // the next line reads element 0.
    ASSERT_EQ(bild.bild.Texte().size(), 1u);
    EXPECT_EQ(bild.bild.Texte()[0].text, "f\xB4\xB4(x)= ");
}

// Scrolling moves the formula: what the view shows after a step to the right
// is what it showed 80 pixels further right before.
TEST(FormelansichtFenster, BildlaufVerschiebtDieFormel) {
    const Term breit = Summe(80);
    Formelansicht ansicht(nullptr, breit.get(), 0);
    ansicht.resize(324, 82);
    ansicht.show();
    QApplication::processEvents();
    // QScrollBar clamps setValue to its range, so without this room the step to 1 might not move
    // anything.
    ASSERT_GT(ansicht.horizontalScrollBar()->maximum(), 1);
    const QImage vorher = ansicht.viewport()->grab().toImage();
    ansicht.horizontalScrollBar()->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(ansicht.Lauf().xPos, 1);
    const QImage nachher = ansicht.viewport()->grab().toImage();
    // Only the columns visible in both pictures can be compared. In a viewport 324 wide that is
    // 324 - 80 = 244: columns 80 to 323 before the step are columns 0 to 243 after it.
    const int w = vorher.width() - Bildlaufschritt;
    ASSERT_GT(w, 0);
    // Guards the comparison below, which two blank pictures would pass as well.
    EXPECT_NE(vorher, nachher);
    EXPECT_EQ(vorher.copy(Bildlaufschritt, 0, w, vorher.height()),
              nachher.copy(0, 0, w, nachher.height()));
}

} // namespace
} // namespace kurvilo
