/*
 * Edits the six numbers of the coordinate window: four edges and two tick distances. One index
 * from 0 to 5 links everything: control 101 + i, felder_[i], the member returned by Wert and the
 * hint text all belong together. The constructor binds each field to its member in the program
 * state. The closing check and the defaults button work on the fields instead, through Werte and
 * Fuelle.
 */
#include "koordinatendlg.h"

#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QLabel>

#include <algorithm>
#include <string>

namespace kurvilo {
namespace {

const Dialogvorlage& Koordinatenvorlage() {
    // Turns the UTF-8 literals with the acute accent into code page 1252 for the template.
    const auto t = [](const char* utf8) { return Utf8NachCp1252(utf8); };
    using enum Koordinatendialog::Steuer;
    static const Dialogvorlage vorlage{
        "KOORDINATENDLG",
        "BorDlg",
        "Koordinatensystem",
        18,
        18,
        192,
        172,
        {
            {-1, Steuerart::Schattierung, "", 0, 0, 2, 192, 12, 1},
            {-1, Steuerart::Text, "Festlegen des Koordinatensystems", 0, 37, 4, 118, 8},
            {-1, Steuerart::Schattierung, "", 0, -1, 27, 193, 16, 1},
            {-1, Steuerart::Text, t("´x´&links:"), 0, 5, 31, 30, 8},
            {XLinks, Steuerart::Eingabe, "", 0, 41, 29, 52, 12},
            {-1, Steuerart::Text, t("´x´&rechts:"), 0, 100, 31, 36, 8},
            {XRechts, Steuerart::Eingabe, "", 0, 138, 29, 52, 12},
            {-1, Steuerart::Schattierung, "", 0, 0, 48, 192, 16, 1},
            {-1, Steuerart::Text, t("´y´&oben:"), 0, 5, 52, 32, 8},
            {YOben, Steuerart::Eingabe, "", 0, 41, 50, 52, 12},
            {-1, Steuerart::Text, t("´y´&unten:"), 0, 100, 52, 31, 8},
            {YUnten, Steuerart::Eingabe, "", 0, 138, 50, 52, 12},
            {-1, Steuerart::Schattierung, "", 0, 0, 75, 193, 3, 2},
            {-1, Steuerart::Schattierung, "", 0, -2, 89, 194, 42, 1},
            {-1, Steuerart::Schattierung, "", 0, 0, 102, 192, 1, 2},
            {-1, Steuerart::Text, t("´&x´Skalierung:"), 0, 23, 93, 46, 8},
            {XSkal, Steuerart::Eingabe, "", stil::Zentriert, 20, 111, 52, 12},
            {-1, Steuerart::Text, t("´&y´Skalierung:"), 0, 112, 93, 49, 9},
            {YSkal, Steuerart::Eingabe, "", stil::Zentriert, 111, 111, 52, 12},
            {KnopfOk, Steuerart::Knopf, "OK", 0, 13, 150, 46, 14},
            {StartwerteKnopf, Steuerart::Knopf, "&Startwerte", 0, 73, 150, 46, 14},
            {KnopfAbbruch, Steuerart::Knopf, "&Abbruch", 0, 130, 150, 46, 14},
        }};
    return vorlage;
}

// Indexed by control number minus 101, so the order must follow the enum from XLinks to YSkal.
constexpr const char* Hinweise[] = {"Startwert der x-Achse",
                                    "Endwert der x-Achse",
                                    "Startwert der y-Achse",
                                    "Endwert der y-Achse",
                                    "Abstand der Skalenstriche auf der x-Achse",
                                    "Abstand der Skalenstriche auf der y-Achse"};

// Maps an index to a member of k, in the order of the controls 101 to 106. The index is not
// checked and must be below 6. The pointer leads into k itself and is valid only as long as k
// lives.
double* Wert(Koordinaten& k, std::size_t i) {
    double* werte[] = {&k.xlinks, &k.xrechts, &k.yoben, &k.yunten, &k.xskal, &k.yskal};
    return werte[i];
}

} // namespace

Koordinatendialog::Koordinatendialog(QWidget& eltern, Programmzustand& zustand)
    : Dialog(Koordinatenvorlage(), &eltern), zustand_(zustand) {
    // The heading is one line; in this font it is wider than the template's box.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Festlegen"))) {
            // Wrapping goes off first, so that sizeHint gives the width of the text on one line.
            // The max only ever widens the label.
            l->setWordWrap(false);
            l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
        }
    for (std::size_t i = 0; i < 6; ++i) {
        QLineEdit& feld = Feld(static_cast<int>(i));
        if (i >= 4) feld.setAlignment(Qt::AlignHCenter);
        // Indices 4 and 5 are the tick distances, the two fields that accept positive values only.
        // The field object has to exist before either bound function runs, since both reach it
        // through felder_[i].
        felder_[i] = std::make_unique<ZahlFeld>(feld, i >= 4);
        // Points into the program state, which therefore has to outlive the dialog.
        double* w = Wert(zustand_.koordinaten, i);
        BindeFeld([this, i, w] { felder_[i]->Fuelle(*w); },
                  [this, i, w] { *w = felder_[i]->Feldwert(); });
    }
}

Koordinatendialog::~Koordinatendialog() = default;

void Koordinatendialog::Fuelle(const Koordinaten& k) {
    // Wert needs a modifiable object, hence the copy.
    Koordinaten kopie = k;
    for (std::size_t i = 0; i < 6; ++i)
        felder_[i]->Fuelle(*Wert(kopie, i));
}

Koordinaten Koordinatendialog::Werte() const {
    Koordinaten k;
    for (std::size_t i = 0; i < 6; ++i)
        *Wert(k, i) = felder_[i]->Feldwert();
    return k;
}

void Koordinatendialog::Startwerte() {
    Fuelle(Standardwerte::Werte().koordinaten);
}

bool Koordinatendialog::KannSchliessen() {
    // Checks the six values as they stand in the fields, so a rejected entry is reported without
    // having been written to the state here.
    return Bestanden(PruefeKoordinaten(Werte()), zustand_.statuszeile);
}

void Koordinatendialog::Ereignis(int nummer, Meldung meldung) {
    // A click on the defaults button is finished here; its other messages still go to the base
    // class.
    if (nummer == StartwerteKnopf && meldung == Meldung::Geklickt) {
        Startwerte();
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Koordinatendialog::Fokussiert(int nummer) {
    // The range test guards the array access: 101 picks entry 0 and 106 entry 5, while the
    // buttons, such as 107, have no hint.
    if (nummer >= 101 && nummer <= 106) zustand_.statuszeile.ZeigeStatus(Hinweise[nummer - 101]);
    Dialog::Fokussiert(nummer);
}

Dialogergebnis ZeigeKoordinatendialog(QWidget& eltern, Programmzustand& zustand) {
    return Koordinatendialog(eltern, zustand).Ausfuehren();
}

} // namespace kurvilo
