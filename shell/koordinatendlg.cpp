#include "koordinatendlg.h"

#include "dialogeinheiten.h"

#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>

namespace kurvilo {
namespace {

constexpr double Grenze = 1000000;
constexpr double MaxSkalenstriche = 40;

// The ends must differ in more than the last digits the number text shows.
bool ZuNah(double a, double b) {
    const double d = std::fabs(a - b);
    return d <= 1E-6 || d < 1E-5 * std::max(std::fabs(a), std::fabs(b));
}

// A tick distance of 0 gives more ticks than any bound.
bool ZuVieleStriche(double a, double b, double skal) {
    return skal == 0 || std::fabs(a - b) / skal > MaxSkalenstriche;
}

} // namespace

bool PruefeKoordinaten(const Koordinaten& k, Statusausgabe& status) {
    const struct {
        double wert;
        bool nurPositiv;
    } felder[] = {{k.xlinks, false}, {k.xrechts, false}, {k.yoben, false},
                  {k.yunten, false}, {k.xskal, true},    {k.yskal, true}};
    for (const auto& feld : felder)
        if (!PruefeFeldwert(feld.wert, feld.nurPositiv, status)) return false;

    const auto fehler = [&status](const std::string& utf8) {
        status.ZeigeFehler(Utf8NachCp1252(utf8));
        return false;
    };
    if (ZuNah(k.xlinks, k.xrechts))
        return fehler("´x´links und ´x´rechts müssen weiter auseinander liegen");
    if (ZuNah(k.yoben, k.yunten))
        return fehler("´y´oben und ´y´unten müssen weiter auseinander liegen");
    for (const double w : {k.xlinks, k.xrechts, k.yoben, k.yunten})
        if (std::fabs(w) >= Grenze)
            return fehler("Koordinaten müssen im Intervall ] -" + ZahlText(Grenze) + " ; +" +
                          ZahlText(Grenze) + " [ liegen");
    if (ZuVieleStriche(k.xlinks, k.xrechts, k.xskal) || ZuVieleStriche(k.yoben, k.yunten, k.yskal))
        return fehler("´x´skal und ´y´skal müssen so gewählt werden, daß max. 40 Skalenstriche "
                      "entstehen");
    return true;
}

namespace {

const struct {
    const char* text; // UTF-8
    int lx, ly, lb, lh;
    int ex, ey;
    const char* hinweis;
} Feldangaben[] = {
    {"´x´&links:", 5, 31, 30, 8, 41, 29, "Startwert der x-Achse"},
    {"´x´&rechts:", 100, 31, 36, 8, 138, 29, "Endwert der x-Achse"},
    {"´y´&oben:", 5, 52, 32, 8, 41, 50, "Startwert der y-Achse"},
    {"´y´&unten:", 100, 52, 31, 8, 138, 50, "Endwert der y-Achse"},
    {"´&x´Skalierung:", 23, 93, 46, 8, 20, 111, "Abstand der Skalenstriche auf der x-Achse"},
    {"´&y´Skalierung:", 112, 93, 49, 9, 111, 111, "Abstand der Skalenstriche auf der y-Achse"},
};

} // namespace

Koordinatendialog::Koordinatendialog(QWidget& eltern, Programmzustand& zustand)
    : QDialog(&eltern), zustand_(zustand) {
    setObjectName("KOORDINATENDLG");
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    const Dialogeinheiten du(*this);
    setFixedSize(du.Breite(192), du.Hoehe(172));

    du.Setze(new Schattierung(*this, QFrame::Box), 0, 2, 192, 12);
    auto* titel = new QLabel(QStringLiteral("Festlegen des Koordinatensystems"), this);
    du.Setze(titel, 37, 4, 118, 8);
    du.Setze(new Schattierung(*this, QFrame::Box), -1, 27, 193, 16);
    du.Setze(new Schattierung(*this, QFrame::Box), 0, 48, 192, 16);
    du.Setze(new Schattierung(*this, QFrame::HLine), 0, 75, 193, 3);
    du.Setze(new Schattierung(*this, QFrame::Box), -2, 89, 194, 42);
    du.Setze(new Schattierung(*this, QFrame::HLine), 0, 102, 192, 1);

    for (int i = 0; i < 6; ++i) {
        const auto& a = Feldangaben[i];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(101 + i));
        if (i >= 4) edit->setAlignment(Qt::AlignHCenter);
        du.Setze(edit, a.ex, a.ey, 52, 12);
        auto* l = new QLabel(QString::fromUtf8(a.text), this);
        l->setBuddy(edit);
        du.Setze(l, a.lx, a.ly, a.lb, a.lh);
        edit->installEventFilter(this);
        edits_[static_cast<std::size_t>(i)] = edit;
        felder_[static_cast<std::size_t>(i)] = new ZahlFeld(*edit, i >= 4);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    du.Setze(ok, 13, 150, 46, 14);
    auto* start = new QPushButton(QStringLiteral("&Startwerte"), this);
    start->setObjectName("107");
    start->setAutoDefault(false);
    du.Setze(start, 73, 150, 46, 14);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName("2");
    abbruch->setAutoDefault(false);
    du.Setze(abbruch, 130, 150, 46, 14);

    Fuelle(zustand_.koordinaten);
    connect(ok, &QPushButton::clicked, this, &Koordinatendialog::Ok);
    connect(start, &QPushButton::clicked, this, &Koordinatendialog::Startwerte);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    edits_[0]->setFocus();
}

Koordinatendialog::~Koordinatendialog() {
    for (ZahlFeld* f : felder_)
        delete f;
}

QLineEdit& Koordinatendialog::Feld(int i) const {
    return *edits_.at(static_cast<std::size_t>(i));
}

void Koordinatendialog::Fuelle(const Koordinaten& k) {
    const double werte[] = {k.xlinks, k.xrechts, k.yoben, k.yunten, k.xskal, k.yskal};
    for (std::size_t i = 0; i < 6; ++i)
        felder_[i]->Fuelle(werte[i]);
}

Koordinaten Koordinatendialog::Werte() const {
    return {felder_[0]->Feldwert(), felder_[1]->Feldwert(), felder_[2]->Feldwert(),
            felder_[3]->Feldwert(), felder_[4]->Feldwert(), felder_[5]->Feldwert()};
}

void Koordinatendialog::Startwerte() {
    Fuelle(Standardwerte::Werte().koordinaten);
}

void Koordinatendialog::Ok() {
    const Koordinaten k = Werte();
    if (!PruefeKoordinaten(k, zustand_.statuszeile)) return;
    zustand_.koordinaten = k;
    accept();
}

bool Koordinatendialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn)
        for (std::size_t i = 0; i < 6; ++i)
            if (objekt == edits_[i]) zustand_.statuszeile.ZeigeStatus(Feldangaben[i].hinweis);
    return QDialog::eventFilter(objekt, ereignis);
}

void ZeigeKoordinatendialog(QWidget& eltern, Programmzustand& zustand) {
    Koordinatendialog dialog(eltern, zustand);
    dialog.exec();
}

} // namespace kurvilo
