// Dialogs from templates: controls at the converted positions, transfer to and
// from a record, notifications, modal and modeless running, the library's look.
#include "platform/dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace kurvilo {
namespace {

using bwcc::BorKnopf;
using bwcc::BorPruefkasten;
using bwcc::BorSchatten;

// With the fixed 8 x 16 font one dialog unit is two pixels either way.
const Dialogvorlage Vorlage{
    "TESTDLG",
    "BorDlg",
    "Pr\xfc"
    "fung",
    10,
    20,
    150,
    120,
    {
        {-1, Steuerart::Schattierung, "", 0, 0, 2, 150, 15, 1},
        {-1, Steuerart::Text, "&Wert:", stil::Zentriert, 4, 5, 30, 8},
        {101, Steuerart::Eingabe, "", stil::AutoHScroll, 36, 4, 46, 12},
        {102, Steuerart::Pruefkasten, "&Grundfunktion f(x)", 0, 4, 25, 71, 10},
        {103, Steuerart::Kombiliste, "", 0, 4, 40, 100, 44},
        {104, Steuerart::Liste, "", 0, 4, 56, 60, 30},
        {105, Steuerart::Rollbalken, "", stil::Senkrecht, 84, 4, 9, 12},
        {106, Steuerart::Eingabe, "", stil::Gesperrt, 70, 56, 40, 12},
        {-1, Steuerart::Schattierung, "", 0, 0, 90, 150, 1, 2},
        {1, Steuerart::Knopf, "&Ok", 0, 15, 100, 46, 14},
        {2, Steuerart::Knopf, "&Abbruch", 0, 90, 100, 46, 14},
    }};

// The record behind the dialog. Its defaults are what the tests expect to find in the controls
// once the dialog runs, and what must still be there after a cancel.
struct Satz {
    std::string text = "sin(x)";
    std::int16_t pruef = 1;
    std::string wert = "2";
};

// The fixture ties three controls to one record and logs what the dialog reports. Binding alone
// moves no data: the controls are filled when the dialog runs, and the record is written on an
// accepted OK.
struct Prueffenster : testing::Test {
    void SetUp() override {
        dialog = std::make_unique<Dialog>(Vorlage, nullptr, Schrift::Fest());
        dialog->BindeText(101, satz.text, 255);
        dialog->BindePruefzustand(102, satz.pruef);
        // The first function fills the control, the second reads it back. The added "!" makes the
        // reading visible: "2" turns into "2!" only if the second function has run, though nobody
        // edits the field.
        dialog->BindeFeld([this] { dialog->SetzeText(106, satz.wert); },
                          [this] { satz.wert = dialog->Text(106) + "!"; });
        dialog->beiMeldung = [this](int n, Meldung m) { meldungen.emplace_back(n, m); };
        dialog->beiFokus = [this](int n) { fokus.push_back(n); };
    }
    // Runs the dialog modally and does `tun` once it is open.
    Dialogergebnis Modal(std::function<void()> tun) {
        // This must be queued before the blocking call below. The timer fires only when the modal
        // loop handles events, so `tun` meets an open dialog, and `tun` has to end it or the call
        // does not return.
        QTimer::singleShot(0, [tun] { tun(); });
        return dialog->Ausfuehren();
    }
    // Declared ahead of the dialog, so it is destroyed after it. The dialog's bindings refer to
    // these fields, not to copies.
    Satz satz;
    std::unique_ptr<Dialog> dialog;
    std::vector<std::pair<int, Meldung>> meldungen;
    std::vector<int> fokus;
};

TEST_F(Prueffenster, BautDieElementeAnDenUmgerechnetenStellen) {
    // 150 x 120 units at two pixels each.
    EXPECT_EQ(dialog->size(), QSize(300, 240));
    // The template's title is one byte per character, \xfc for the umlaut, while the expected
    // string is UTF-8. The literal is split because "f" is a hexadecimal digit and would otherwise
    // be read into the escape before it.
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Pr\xc3\xbc"
                                                       "fung"));
    struct Fall {
        int nummer;
        const char* klasse;
        QRect ort;
        const char* text;
    };
    // Each rectangle is the template's times two: field 101 at 36, 4 with 46 x 12 units gives 72,
    // 8 with 92 x 24 pixels. Its text is still empty although "sin(x)" is bound, as the dialog has
    // not run yet.
    for (const Fall& fall : {
             Fall{101, "QLineEdit", {72, 8, 92, 24}, ""},
             Fall{102, "kurvilo::bwcc::BorPruefkasten", {8, 50, 142, 20}, "&Grundfunktion f(x)"},
             Fall{104, "QListWidget", {8, 112, 120, 60}, ""},
             Fall{105, "QScrollBar", {168, 8, 18, 24}, ""},
             Fall{1, "kurvilo::bwcc::BorKnopf", {30, 200, 92, 28}, "&Ok"},
             Fall{2, "kurvilo::bwcc::BorKnopf", {180, 200, 92, 28}, "&Abbruch"},
         }) {
        SCOPED_TRACE(fall.nummer);
        QWidget* w = dialog->Element(fall.nummer);
        ASSERT_NE(w, nullptr);
        // The class name from the meta-object carries its namespaces, so moving a control class to
        // another namespace changes this string.
        EXPECT_STREQ(w->metaObject()->className(), fall.klasse);
        EXPECT_EQ(w->geometry(), fall.ort);
        EXPECT_EQ(dialog->Text(fall.nummer), fall.text);
        EXPECT_EQ(dialog->NummerVon(w), fall.nummer);
    }
    // The combo box keeps the template's place, but not the dropped list's height.
    QWidget* kombi = dialog->Element(103);
    // The template gives 4, 40 with 100 x 44 units. Position and width double to 8, 80 and 200,
    // but a height of 88 would be that of the opened list.
    EXPECT_EQ(kombi->pos(), QPoint(8, 80));
    EXPECT_EQ(kombi->width(), 200);
    EXPECT_LT(kombi->height(), 88);

    EXPECT_FALSE(dialog->Element(106)->isEnabled());
    EXPECT_TRUE(dialog->Element<BorKnopf>(1)->HatGlyphe());
    EXPECT_TRUE(dialog->Element<BorKnopf>(2)->HatGlyphe());
    EXPECT_EQ(dialog->Element(999), nullptr);

    std::vector<int> schatten;
    for (auto* s : dialog->findChildren<BorSchatten*>())
        schatten.push_back(s->Stil());
    // Qt lists children in the order they were added, so this also checks that the controls are
    // created in template order.
    EXPECT_EQ(schatten, (std::vector<int>{1, 2}));
    // The label's mnemonic leads to the next control.
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), dialog->Element(101));
    EXPECT_EQ(label->geometry(), QRect(8, 10, 60, 16));
}

// A one-line label that is wider in our font than the template allows grows
// to fit instead of wrapping into a second line that its height cuts off.
TEST(Dialogtexte, EinzeiligerTextWaechstStattUmzubrechen) {
    const Dialogvorlage vorlage{
        "TEXTDLG",
        "BorDlg",
        "",
        0,
        0,
        150,
        60,
        {{-1, Steuerart::Schattierung, "", 0, 2, 2, 44, 12, 1},
         {-1, Steuerart::Text, "Grenzen des Integrals:", 0, 4, 4, 40, 8}}};
    Dialog dialog(vorlage, nullptr, Schrift::Fest());
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // The template's 40 units would make the label 80 pixels wide. Only the width may grow; left
    // edge and height stay at the converted 8 and 16.
    EXPECT_EQ(label->x(), 8);
    EXPECT_EQ(label->height(), 16);
    EXPECT_GT(label->width(), 80);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // Its frame keeps the four-pixel margin on the side it grew to.
    auto* rahmen = dialog.findChild<BorSchatten*>();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->x(), 4);
    // Before growing, the frame ends at 4 + 88 - 1 = 91 and the label at 8 + 80 - 1 = 87. The
    // frame has to move its right edge by as much as the label does to keep those four pixels.
    EXPECT_EQ(rahmen->geometry().right(), label->geometry().right() + 4);
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height.
// Results go to the nearest pixel, halves away from zero: 3 * 6 / 4 = 4.5 gives 5, and -1 * 6 / 4
// = -1.5 gives -2. With base 7 x 13, one unit is 1.75 across and 1.625 down, both 2.
TEST(Dialogeinheiten, RechnenWieDasAlteSystem) {
    struct Fall {
        const char* name;
        Dialogbasis basis;
        int einheiten, px, py;
    };
    for (const Fall& f :
         {Fall{"fest", {8, 16}, 46, 92, 92}, Fall{"halb_aufrunden", {6, 13}, 3, 5, 5},
          Fall{"abrunden", {7, 13}, 1, 2, 2}, Fall{"negativ", {6, 12}, -1, -2, -2},
          Fall{"null", {7, 15}, 0, 0, 0}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EinheitenInPixelX(f.einheiten, f.basis), f.px);
        EXPECT_EQ(EinheitenInPixelY(f.einheiten, f.basis), f.py);
    }
    const Dialogbasis system = BasisAus(Schrift::System());
    EXPECT_GT(system.x, 0);
    EXPECT_GT(system.y, system.x);
}

// Follows the data both ways: record to controls on opening, controls to record on OK. The record
// is checked after the modal call has returned.
TEST_F(Prueffenster, OkUebertraegtDieFelderInDenSatz) {
    const Dialogergebnis ergebnis = Modal([this] {
        EXPECT_EQ(dialog->Text(101), "sin(x)");
        EXPECT_EQ(dialog->Pruefzustand(102), 1);
        EXPECT_EQ(dialog->Text(106), "2");
        // The control holds Unicode, the record one byte per character, so the two UTF-8 pairs
        // here must come back as the single bytes \xb2 and \xe4.
        dialog->Element<QLineEdit>(101)->setText(QString::fromUtf8("x\xc2\xb2-\xc3\xa4"));
        // The box opens checked from the record's 1, so one click leaves it at 0.
        dialog->Element<QCheckBox>(102)->click();
        dialog->Element<QPushButton>(1)->click();
    });
    EXPECT_EQ(ergebnis, Dialogergebnis::Ok);
    EXPECT_EQ(satz.text, "x\xb2-\xe4"); // code page 1252
    EXPECT_EQ(satz.pruef, 0);
    EXPECT_EQ(satz.wert, "2!");
}

// Three ways out must all count as a cancel. The same dialog object runs three times in a row, so
// it must also survive being reopened.
TEST_F(Prueffenster, AbbruchUndEscapeLassenDenSatz) {
    struct Fall {
        const char* name;
        std::function<void(Dialog&)> beenden;
    };
    for (const Fall& fall : {Fall{"abbruch", [](Dialog& d) { d.Element<QPushButton>(2)->click(); }},
                             Fall{"escape",
                                  [](Dialog& d) {
                                      // The key is sent to the edit field, where the focus would
                                      // be, and has to travel from there up to the dialog.
                                      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape,
                                                      Qt::NoModifier);
                                      QCoreApplication::sendEvent(d.Element(101), &taste);
                                  }},
                             Fall{"schliessen", [](Dialog& d) { d.close(); }}}) {
        SCOPED_TRACE(fall.name);
        const Dialogergebnis ergebnis = Modal([this, &fall] {
            // The field is changed first; without that, a cancel that wrongly wrote the record
            // would go unnoticed.
            dialog->Element<QLineEdit>(101)->setText(QStringLiteral("cos(x)"));
            fall.beenden(*dialog);
        });
        EXPECT_EQ(ergebnis, Dialogergebnis::Abbruch);
        EXPECT_EQ(satz.text, "sin(x)");
    }
}

TEST_F(Prueffenster, EnterIstOkUndKannSchliessenHaeltOffen) {
    bool erlaubt = false;
    int gefragt = 0;
    // Asked on each attempt to confirm. The counter shows that the first Enter really reached this
    // question and was not simply lost.
    dialog->kannSchliessen = [&] {
        ++gefragt;
        return erlaubt;
    };
    const Dialogergebnis ergebnis = Modal([this, &erlaubt, &gefragt] {
        dialog->Element<QLineEdit>(101)->setText(QStringLiteral("tan(x)"));
        dialog->Element(101)->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog->Element(101), &enter);
        EXPECT_EQ(gefragt, 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(satz.text, "sin(x)"); // a refused OK reads nothing
        erlaubt = true;
        // With permission given, the same key now closes the dialog, and the text typed before the
        // refusal is still there to be read.
        QCoreApplication::sendEvent(dialog->Element(101), &enter);
    });
    EXPECT_EQ(ergebnis, Dialogergebnis::Ok);
    EXPECT_EQ(satz.text, "tan(x)");
}

TEST_F(Prueffenster, MeldetAenderungKlickAuswahlPfeileUndFokus) {
    dialog->ZeigeNichtmodal();
    // Qt gives the keyboard focus only within the active window, so the focus checks further down
    // need this.
    QApplication::setActiveWindow(dialog.get());
    // Opening fills the bound fields, which may itself be reported; only what follows is compared.
    meldungen.clear();
    dialog->Element<QLineEdit>(101)->setText(QStringLiteral("x"));
    dialog->Element<QCheckBox>(102)->click();
    auto* liste = dialog->Element<QListWidget>(104);
    liste->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Adding the items selects nothing; this line makes the one selection that is expected.
    liste->setCurrentRow(1);
    auto* pfeile = dialog->Element<QScrollBar>(105);
    pfeile->triggerAction(QAbstractSlider::SliderSingleStepSub);
    pfeile->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    dialog->Element<QComboBox>(103)->setEditText(QStringLiteral("y"));
    // The whole list is compared, so an extra message, a missing one or a changed order fails the
    // test.
    const std::vector<std::pair<int, Meldung>> erwartet{
        {101, Meldung::Geaendert}, {102, Meldung::Geklickt},    {104, Meldung::Auswahl},
        {105, Meldung::ZeileHoch}, {105, Meldung::ZeileRunter}, {103, Meldung::Geaendert}};
    EXPECT_EQ(meldungen, erwartet);

    fokus.clear();
    dialog->Fokus(102);
    dialog->Fokus(101);
    EXPECT_EQ(fokus, (std::vector<int>{102, 101}));

    Dialogergebnis beendet = Dialogergebnis::Offen;
    // A modeless dialog returns at once and has no return value to wait for, so its result arrives
    // by this signal.
    QObject::connect(dialog.get(), &Dialog::beendet, [&](Dialogergebnis e) { beendet = e; });
    dialog->Element<QPushButton>(1)->click();
    EXPECT_EQ(beendet, Dialogergebnis::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(satz.text, "x");
}

TEST(Dialog, OhneBorDlgSchlichteKnoepfeUndSymbolInEigenerGroesse) {
    Bitmap logo(32, 32, Schwarz);
    RegistriereSymbol("Logo", logo);
    // An empty class name, in place of "BorDlg", is what selects the plain buttons. The symbol is
    // registered as "Logo" and named "logo" here, so the lookup must ignore case.
    const Dialogvorlage vorlage{"SCHLICHT",
                                "",
                                "x",
                                0,
                                0,
                                100,
                                60,
                                {{1, Steuerart::Knopf, "OK", stil::Vorgabe, 5, 40, 40, 14},
                                 {-1, Steuerart::Symbol, "logo", 0, 54, 19, 16, 16},
                                 {-1, Steuerart::Rechteck, "", 0, 50, 50, 10, 6}}};
    Dialog d(vorlage, nullptr, Schrift::Fest());
    auto* knopf = d.Element<QPushButton>(1);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(qobject_cast<BorKnopf*>(knopf), nullptr);
    EXPECT_TRUE(knopf->isDefault());
    // Both the symbol and the rectangle carry -1. The number finds the first of them, so the
    // symbol has to stay ahead of the rectangle in the template.
    auto* symbol = qobject_cast<QLabel*>(d.Element(-1));
    ASSERT_NE(symbol, nullptr);
    // Units 54, 19 become pixels 108, 38.
    EXPECT_EQ(symbol->geometry(), QRect(108, 38, 32, 32));
}

} // namespace
} // namespace kurvilo
