/*
 * Draws the bar of picture buttons with the box for a, and turns clicks into command numbers for
 * the target ziel_. Push buttons act on release, tool buttons on press, and both report to
 * KnopfBefehl, which looks up the command and keeps track of the chosen tool. PlotwerkzeugeEin and
 * PlotwerkzeugeAus create and delete the tool buttons, so code that looks for one must expect
 * null. A button reports its hint through the bar's status output.
 */
#include "buttonzeile.h"

#include "befehle.h"
#include "bilder.h"
#include "leisten.h"
#include "platform/malflaeche.h"
#include "platform/qtbild.h"
#include "platform/text.h"
#include "plot/maus.h"
#include "programmzustand.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

namespace kurvilo {
namespace {

// The buttons stand edge to edge: the x values in the tables rise by this size, as from 371 to 410
// to 449. The large pictures are read as 78 by 78.
constexpr int Knopfgroesse = 39;
// The bar has a one-pixel border; positions of its children and drawings are
// given in its client area inside that border.
constexpr int Rand = 1;

// bild is the stem of the picture names, to which Knopf appends "1" for up and "2" for down. x
// counts from inside the border.
struct Knopfangabe {
    int nummer;
    const char* bild;
    int x;
    const char* hinweis; // code page 1252
    Befehlsnummer befehl;
};

using B = Befehlsnummer;

constexpr Knopfangabe Druckknoepfe[] = {
    {101, "btfx", 0, "Funktionseingabe", B::Funktion},
    {102, "btkoord", 39, "Koordinateneingabe", B::Koordinaten},
    {103, "btplot", 78, "Funktionsgraph", B::Graph},
    {104, "btdisk", 117, "Funktionsdiskussion", B::Diskussion},
    {110, "bttab", 156, "Wertetabelle", B::Wertetabelle},
    {105, "btfunkhelp", 195, "Hilfe zu Kurvilo", B::Hilfe},
};

// The literal with \xE4 is split because the following c would be read as another hex digit. The
// first entry must stay Werte, since PlotwerkzeugeEin presses the button at index 0.
constexpr Knopfangabe Werkzeugknoepfe[] = {
    {Knopfnummer(Werkzeug::Werte), "btxy", 371, "Funktionswerte", B::Werkzeug},
    {Knopfnummer(Werkzeug::Tangente), "bttan", 410, "Tangente an Graphen", B::Werkzeug},
    {Knopfnummer(Werkzeug::Flaeche), "btint", 449,
     "Fl\xE4"
     "che zwischen Nullstellen",
     B::Werkzeug},
};

bool IstWerkzeug(int nummer) {
    return WerkzeugMitNummer(nummer).has_value();
}

} // namespace

Knopf::Knopf(Buttonzeile& zeile, int nummer, Knopfart art, std::string_view bildname, int x,
             std::string_view hinweis)
    : QWidget(&zeile), zeile_(zeile), nummer_(nummer), art_(art), hinweis_(hinweis),
      oben_(LadeBild(std::string(bildname) + "1")), unten_(LadeBild(std::string(bildname) + "2")),
      obenGross_(LadeBild(std::string(bildname) + "1_2x")),
      untenGross_(LadeBild(std::string(bildname) + "2_2x")) {
    // The top edge lies at 0, on the bar's border line, while x starts inside the border: an x of
    // 371 puts the left edge at 372.
    setGeometry(Rand + x, Rand - 1, Knopfgroesse, Knopfgroesse);
    setObjectName(QString::fromLatin1(bildname.data(), bildname.size()));
    // The hint the status line shows while the button is held, also before.
    setToolTip(AusCp1252(hinweis));
    // Tool buttons are created while the bar may already be visible, and Qt keeps such late
    // children hidden until they are shown.
    show();
}

// Does nothing without a change, so moving the mouse over a held button does not write the status
// line again. A tool that is released leaves the line alone, because the newly pressed tool has
// already put its hint there.
void Knopf::SetzeGedrueckt(bool gedrueckt) {
    if (gedrueckt == gedrueckt_) return;
    gedrueckt_ = gedrueckt;
    if (gedrueckt_)
        zeile_.Status().ZeigeStatus(hinweis_);
    else if (!IstWerkzeug(nummer_))
        zeile_.Status().ZeigeStatus(Produkttitel);
    // Paints at once instead of queueing an update, so the button looks right before a command
    // that may take long.
    repaint();
}

void Knopf::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const Bitmap& gross = gedrueckt_ ? untenGross_ : obenGross_;
    // At a ratio of 2 the 78 pixels fit the screen one to one and need no smoothing. An empty
    // large picture falls through to the small one below.
    if (devicePixelRatioF() > 1 && !gross.Leer()) {
        // The picture drawn at twice the size instead of the small one enlarged.
        if (devicePixelRatioF() != 2) maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRect(0, 0, Knopfgroesse, Knopfgroesse), AlsQImage(gross),
                        QRect(0, 0, 2 * Knopfgroesse, 2 * Knopfgroesse));
        return;
    }
    Malflaeche flaeche(maler);
    flaeche.BitBlt(0, 0, Knopfgroesse, Knopfgroesse, gedrueckt_ ? unten_ : oben_, 0, 0);
}

void Knopf::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    SetzeGedrueckt(true);
    switch (art_) {
    case Knopfart::Druck:
        // Qt holds the mouse for this button until the release; the button
        // looks pressed exactly while the pointer is over it.
        verfolgt_ = true;
        break;
    // A tool acts on the press and stays down. verfolgt_ remains false for it, so the move and
    // release handlers ignore it.
    case Knopfart::Werkzeug: zeile_.KnopfBefehl(nummer_); break;
    }
}

void Knopf::mouseMoveEvent(QMouseEvent* ereignis) {
    if (verfolgt_) SetzeGedrueckt(rect().contains(ereignis->position().toPoint()));
}

void Knopf::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!verfolgt_ || ereignis->button() != Qt::LeftButton) return;
    verfolgt_ = false;
    const bool innen = rect().contains(ereignis->position().toPoint());
    // The button goes up before the command is sent. Letting go outside the button sends nothing,
    // which is how a press is taken back.
    SetzeGedrueckt(false);
    if (innen) zeile_.KnopfBefehl(nummer_);
}

Buttonzeile::Buttonzeile(QWidget* eltern, Statusausgabe& status, Befehlsziel ziel)
    : QWidget(eltern), status_(status), ziel_(std::move(ziel)) {
    setObjectName("Buttonzeile");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(Hellgrau.r, Hellgrau.g, Hellgrau.b));
    setPalette(p);
    for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
        const Knopfangabe& k = Druckknoepfe[i];
        knoepfe_[i] = new Knopf(*this, k.nummer, Knopfart::Druck, k.bild, k.x, k.hinweis);
    }
    aListe_ = new QComboBox(this);
    aListe_->setObjectName("ABox");
    aListe_->setEditable(false);
    aListe_->move(Rand + 249, Rand + 10);
    aListe_->resize(117, aListe_->sizeHint().height());
    aListe_->setEnabled(false);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so WaehleA does not
    // trigger the command.
    connect(aListe_, &QComboBox::activated, this, [this] { ziel_(Nummer(B::NeuesA), 0); });
}

void Buttonzeile::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(Qt::black);
    maler.drawRect(0, 0, width() - 1, height() - 1);
    // The border is drawn in the widget's own coordinates; from here on, 0,0 is the corner inside
    // it.
    maler.translate(Rand, Rand);
    Malflaeche flaeche(maler);
    ZeichneButtonzeile(flaeche);
}

void Buttonzeile::PlotwerkzeugeEin() {
    werkzeug_ = Knopfnummer(Werkzeug::Werte);
    for (std::size_t i = 0; i < werkzeuge_.size(); ++i) {
        if (werkzeuge_[i]) continue;
        const Knopfangabe& k = Werkzeugknoepfe[i];
        werkzeuge_[i] = new Knopf(*this, k.nummer, Knopfart::Werkzeug, k.bild, k.x, k.hinweis);
    }
    // Sets the look and the hint alone; no tool command goes to ziel_.
    werkzeuge_[0]->SetzeGedrueckt(true);
}

void Buttonzeile::PlotwerkzeugeAus() {
    werkzeug_ = Knopfnummer(Werkzeug::Werte);
    // The loop variable is a reference to the pointer, so the null reaches the array that KnopfMit
    // and PlotwerkzeugeEin test.
    for (Knopf*& k : werkzeuge_) {
        delete k;
        k = nullptr;
    }
}

Knopf* Buttonzeile::KnopfMit(int nummer) const {
    for (Knopf* k : knoepfe_)
        if (k->Nummer() == nummer) return k;
    for (Knopf* k : werkzeuge_)
        if (k && k->Nummer() == nummer) return k;
    return nullptr;
}

// A push button's command goes out with parameter 0 and leaves the chosen tool as it is. A tool
// goes out as Werkzeug with its button's number as the parameter.
void Buttonzeile::KnopfBefehl(int nummer) {
    for (const Knopfangabe& k : Druckknoepfe) {
        if (k.nummer == nummer) {
            ziel_(Nummer(k.befehl), 0);
            return;
        }
    }
    if (werkzeug_ != nummer) {
        if (Knopf* alt = IstWerkzeug(werkzeug_) ? KnopfMit(werkzeug_) : nullptr)
            alt->SetzeGedrueckt(false);
    } else if (nummer == Knopfnummer(Werkzeug::Flaeche)) {
        // Pressing the area tool while it is already chosen sends Integral first and then Werkzeug
        // as usual. The first press, coming from another tool, raises that button and sends
        // Werkzeug alone.
        ziel_(Nummer(B::Integral), 0);
    }
    ziel_(Nummer(B::Werkzeug), nummer);
    werkzeug_ = nummer;
}

void Buttonzeile::LeereAListe() {
    aListe_->clear();
}

void Buttonzeile::FuegeAHinzu(std::string_view text) {
    aListe_->addItem(AusCp1252(text));
}

void Buttonzeile::AktiviereAListe(bool aktiv) {
    aListe_->setEnabled(aktiv);
}

void Buttonzeile::WaehleA(int index) {
    aListe_->setCurrentIndex(index);
}

// Gives the text of the entry in code page 1252, not its index; with nothing selected it is empty.
std::string Buttonzeile::GewaehltesA() const {
    if (aListe_->currentIndex() < 0) return {};
    return NachCp1252(aListe_->currentText());
}

} // namespace kurvilo
