#include "platform/dialog.h"

#include "platform/qtbild.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <optional>

namespace kurvilo {

namespace {

// A one-line text's natural width: with word wrap a label reports the width it
// would wrap to, which never exceeds the template's, so the text was cut.
int EinzeiligeBreite(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
        l->setWordWrap(false);
        const int breite = l->sizeHint().width();
        l->setWordWrap(true);
        return breite;
    }
    return w->sizeHint().width();
}

// Where a label's text lies: its one-line width placed by its alignment. The box
// may be wider than the text, so the box is not what a neighbour must avoid.
QRect Textort(QLabel* l) {
    const int breite = EinzeiligeBreite(l);
    const QRect g = l->geometry();
    const Qt::Alignment a = l->alignment();
    const int links = (a & Qt::AlignHCenter) ? g.center().x() - breite / 2
                      : (a & Qt::AlignRight) ? g.right() + 1 - breite
                                             : g.left();
    return {links, g.top(), breite, g.height()};
}

// What a control in a row must keep clear of: the text of a label, the whole
// of any other visible control; frames and lines are no obstacle.
std::optional<QRect> Hindernis(QWidget* w) {
    if (!w->isVisibleTo(w->parentWidget()) || qobject_cast<bwcc::BorSchatten*>(w)) return {};
    if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) return Textort(l);
    return w->geometry();
}

bool InDerZeile(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const long long h = p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
    return static_cast<int>(h);
}

std::map<std::string, Bitmap>& Symbole() {
    static std::map<std::string, Bitmap> symbole;
    return symbole;
}

std::string Klein(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool NimmtFokus(Steuerart art) {
    switch (art) {
    case Steuerart::Eingabe:
    case Steuerart::Knopf:
    case Steuerart::Pruefkasten:
    case Steuerart::Kombiliste:
    case Steuerart::Liste:
    case Steuerart::Rollbalken: return true;
    case Steuerart::Text:
    case Steuerart::Schattierung:
    case Steuerart::Rechteck:
    case Steuerart::Symbol: return false;
    }
    return false;
}

Meldung RollMeldung(int aktion) {
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepSub: return Meldung::ZeileHoch;
    case QAbstractSlider::SliderSingleStepAdd: return Meldung::ZeileRunter;
    case QAbstractSlider::SliderPageStepSub: return Meldung::SeiteHoch;
    case QAbstractSlider::SliderPageStepAdd: return Meldung::SeiteRunter;
    default: return Meldung::Gerollt;
    }
}

} // namespace

Dialogbasis BasisAus(const Schrift& schrift) {
    // The old system's dialog base: the mean width of the 52 letters, rounded,
    // rather than the font's own average width, which proportional fonts set low.
    const Groesse buchstaben =
        Textausdehnung(schrift, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const Textmasse m = Schriftmasse(schrift);
    return {std::max((buchstaben.breite / 26 + 1) / 2, 1), std::max(m.hoehe, 1)};
}

int EinheitenInPixelX(int e, const Dialogbasis& b) {
    return MulDiv(e, b.x, 4);
}
int EinheitenInPixelY(int e, const Dialogbasis& b) {
    return MulDiv(e, b.y, 8);
}

QRect EinheitenInPixel(const Dialogbasis& b, int x, int y, int breite, int hoehe) {
    return QRect(EinheitenInPixelX(x, b), EinheitenInPixelY(y, b), EinheitenInPixelX(breite, b),
                 EinheitenInPixelY(hoehe, b));
}

void RegistriereSymbol(const std::string& name, const Bitmap& bild) {
    Symbole()[Klein(name)] = bild;
}

Dialog::Dialog(const Dialogvorlage& vorlage, QWidget* eltern, Schrift schrift)
    : bwcc::BorDialog(eltern), vorlage_(vorlage), schrift_(std::move(schrift)),
      basis_(BasisAus(schrift_)) {
    setObjectName(QString::fromStdString(vorlage_.name));
    setWindowTitle(AusCp1252(vorlage_.titel));
    // A modal frame with caption and system menu, no resizing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (vorlage_.klasse != "BorDlg") {
        // The face of the platform's dialogs, not the grey of the library's.
        QPalette normal = QGuiApplication::palette();
        normal.setColor(QPalette::Window, normal.color(QPalette::Window));
        normal.setColor(QPalette::Button, normal.color(QPalette::Button));
        setPalette(normal);
    }
    Baue();
}

Dialog::~Dialog() = default;

void Dialog::Baue() {
    const bool bor = vorlage_.klasse == "BorDlg";
    const QRect r =
        EinheitenInPixel(basis_, vorlage_.x, vorlage_.y, vorlage_.breite, vorlage_.hoehe);
    setFixedSize(r.size());
    Platziere();

    QWidget* vorige = nullptr;
    std::vector<QLabel*> ohnePartner;
    std::vector<std::pair<QRect, QRect>> gewachsen; // template place, grown place
    for (const Steuerelement& e : vorlage_.elemente) {
        QWidget* w = BaueElement(e, bor);
        const QRect g = EinheitenInPixel(basis_, e.x, e.y, e.breite, e.hoehe);
        if (auto* l = qobject_cast<QLabel*>(w);
            l && e.art == Steuerart::Symbol && !l->pixmap().isNull()) {
            // An icon keeps its own size, whatever the template says.
            w->setGeometry(QRect(g.topLeft(), l->pixmap().size()));
        } else if (e.art == Steuerart::Kombiliste) {
            // The template's height holds the dropped-down list as well.
            w->setGeometry(g.x(), g.y(), g.width(), std::min(g.height(), w->sizeHint().height()));
        } else if ((e.art == Steuerart::Text || e.art == Steuerart::Pruefkasten) &&
                   g.height() < 2 * basis_.y && EinzeiligeBreite(w) > g.width()) {
            // A one-line text wider in this font than in the old one grows to
            // fit, about its centre when centred, instead of being cut.
            const int mehr = EinzeiligeBreite(w) - g.width();
            const int links = (e.stil & stil::Zentriert) ? g.x() - mehr / 2
                              : (e.stil & stil::Rechts)  ? g.x() - mehr
                                                         : g.x();
            w->setGeometry(links, g.y(), g.width() + mehr, g.height());
            gewachsen.emplace_back(g, w->geometry());
        } else {
            w->setGeometry(g);
        }
        w->setProperty("nummer", e.nummer);
        w->setObjectName(QString::number(e.nummer));
        w->setEnabled(!(e.stil & stil::Gesperrt));
        w->setVisible(!(e.stil & stil::Unsichtbar));
        elemente_.emplace_back(e.nummer, w);
        if (NimmtFokus(e.art)) {
            w->setFocusPolicy((e.stil & stil::KeinTabstopp) ? Qt::ClickFocus : Qt::StrongFocus);
            if (vorige) setTabOrder(vorige, w);
            vorige = w;
            w->installEventFilter(this);
            // A label's mnemonic goes to the next control that takes the focus.
            for (QLabel* l : ohnePartner)
                l->setBuddy(w);
            ohnePartner.clear();
        } else if (auto* l = qobject_cast<QLabel*>(w); l && e.text.find('&') != std::string::npos) {
            ohnePartner.push_back(l);
        }
    }
    UmschliesseGewachsene(gewachsen);
    MachePlatzFuerTexte();
}

// A text wider in this font than the old one may run into the edit field beside
// it, which lies above it and would hide its end: the field gives way, down to
// two thirds of its width, so the text stays whole.
void Dialog::MachePlatzFuerTexte() {
    const int abstand = std::max(1, EinheitenInPixelX(1, basis_) / 2);
    for (auto* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->pixmap().isNull() || !l->isVisibleTo(this)) continue;
        const QRect text = Textort(l);
        for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) continue;
            QRect g = w->geometry();
            if (!InDerZeile(text, g) || !text.adjusted(-abstand, 0, abstand, 0).intersects(g))
                continue;
            if (g.center().x() > text.center().x())
                g.setLeft(text.right() + 1 + abstand);
            else
                g.setRight(text.left() - 1 - abstand);
            if (3 * g.width() >= 2 * w->width()) w->setGeometry(g);
        }
    }
}

void Dialog::Verbreitere(int nummer, int breite) {
    QWidget* feld = Element(nummer);
    if (!feld || feld->width() >= breite) return;
    const QRect g = feld->geometry();
    const int abstand = EinheitenInPixelX(2, basis_);
    // The room in its row up to the next control or text, inside the
    // innermost group frame around it, or else inside the dialog.
    int links = abstand, rechts = width() - 1 - abstand;
    QRect rahmen;
    for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == feld) continue;
        if (auto* s = qobject_cast<bwcc::BorSchatten*>(w)) {
            const int art = s->Stil() & 0xFF;
            const QRect r = s->geometry();
            if ((art == bwcc::SchattenGruppe || art == bwcc::SchattenGruppeErhaben) &&
                r.contains(g) && (rahmen.isNull() || rahmen.contains(r)))
                rahmen = r;
            continue;
        }
        const std::optional<QRect> h = Hindernis(w);
        if (!h || !InDerZeile(*h, g)) continue;
        if (h->left() > g.right())
            rechts = std::min(rechts, h->left() - 1 - abstand);
        else if (h->right() < g.left())
            links = std::max(links, h->right() + 1 + abstand);
    }
    if (!rahmen.isNull()) {
        links = std::max(links, rahmen.left() + abstand);
        rechts = std::min(rechts, rahmen.right() - abstand);
    }
    const int mehr = breite - g.width();
    if (auto* e = qobject_cast<QLineEdit*>(feld); e && (e->alignment() & Qt::AlignHCenter)) {
        // A centred field grows about its centre.
        const int seite = std::min((mehr + 1) / 2, std::min(g.left() - links, rechts - g.right()));
        if (seite > 0) feld->setGeometry(g.adjusted(-seite, 0, seite, 0));
    } else {
        const int dazu = std::min(mehr, rechts - g.right());
        if (dazu > 0) feld->setGeometry(g.adjusted(0, 0, dazu, 0));
    }
}

// A recessed frame around a text that grew keeps its margins around the grown
// text, within the dialog, so the text does not run over the frame's edge.
void Dialog::UmschliesseGewachsene(const std::vector<std::pair<QRect, QRect>>& gewachsen) {
    for (auto* rahmen : findChildren<bwcc::BorSchatten*>(Qt::FindDirectChildrenOnly)) {
        if ((rahmen->Stil() & 0x7FFF) != 1) continue;
        QRect ort = rahmen->geometry();
        for (const auto& [vorher, nachher] : gewachsen) {
            if (!ort.contains(vorher)) continue;
            const int links = std::max(0, nachher.left() - (vorher.left() - ort.left()));
            const int rechts =
                std::min(width() - 1, nachher.right() + (ort.right() - vorher.right()));
            ort.setLeft(std::min(ort.left(), links));
            ort.setRight(std::max(ort.right(), rechts));
        }
        rahmen->setGeometry(ort);
    }
}

QWidget* Dialog::BaueElement(const Steuerelement& e, bool bor) {
    const QString text = AusCp1252(e.text);
    const int nummer = e.nummer;
    switch (e.art) {
    case Steuerart::Text: {
        auto* l = new QLabel(text, this);
        l->setWordWrap(true);
        Qt::Alignment a = Qt::AlignTop;
        a |= (e.stil & stil::Zentriert) ? Qt::AlignHCenter
             : (e.stil & stil::Rechts)  ? Qt::AlignRight
                                        : Qt::AlignLeft;
        l->setAlignment(a);
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    case Steuerart::Eingabe: {
        auto* f = new QLineEdit(text, this);
        connect(f, &QLineEdit::textChanged, this,
                [this, nummer] { Melde(nummer, Meldung::Geaendert); });
        return f;
    }
    case Steuerart::Knopf: {
        QPushButton* k = bor ? new bwcc::BorKnopf(nummer, text, this) : new QPushButton(text, this);
        k->setAutoDefault(false);
        if (e.stil & stil::Vorgabe) k->setDefault(true);
        connect(k, &QPushButton::clicked, this,
                [this, nummer] { Melde(nummer, Meldung::Geklickt); });
        return k;
    }
    case Steuerart::Pruefkasten: {
        QCheckBox* k = bor ? new bwcc::BorPruefkasten(text, this) : new QCheckBox(text, this);
        connect(k, &QCheckBox::clicked, this, [this, nummer] { Melde(nummer, Meldung::Geklickt); });
        return k;
    }
    case Steuerart::Kombiliste: {
        auto* k = new QComboBox(this);
        k->setEditable(!(e.stil & stil::Auswahlliste));
        k->setInsertPolicy(QComboBox::NoInsert);
        if (e.stil & stil::Sortiert) k->model()->sort(0);
        if (k->isEditable()) {
            k->setEditText(text);
            connect(k, &QComboBox::editTextChanged, this,
                    [this, nummer] { Melde(nummer, Meldung::Geaendert); });
        }
        connect(k, &QComboBox::activated, this,
                [this, nummer] { Melde(nummer, Meldung::Auswahl); });
        return k;
    }
    case Steuerart::Liste: {
        auto* l = new QListWidget(this);
        l->setSortingEnabled(e.stil & stil::Sortiert);
        connect(l, &QListWidget::currentRowChanged, this,
                [this, nummer] { Melde(nummer, Meldung::Auswahl); });
        connect(l, &QListWidget::itemDoubleClicked, this,
                [this, nummer] { Melde(nummer, Meldung::Doppelklick); });
        return l;
    }
    case Steuerart::Rollbalken: {
        auto* b = new QScrollBar((e.stil & stil::Senkrecht) ? Qt::Vertical : Qt::Horizontal, this);
        // Spin arrows: a wide range, so that both arrows always act.
        b->setRange(-1000000, 1000000);
        b->setValue(0);
        connect(b, &QScrollBar::actionTriggered, this,
                [this, nummer](int aktion) { Melde(nummer, RollMeldung(aktion)); });
        return b;
    }
    case Steuerart::Schattierung: return new bwcc::BorSchatten(e.schattierung, text, this);
    case Steuerart::Rechteck: {
        auto* r = new QWidget(this);
        r->setAutoFillBackground(true);
        QPalette p = r->palette();
        p.setColor(QPalette::Window, (e.stil & stil::Schwarz) ? QColor(Qt::black)
                                     : (e.stil & stil::Grau)  ? QColor(128, 128, 128)
                                                              : QColor(Qt::white));
        r->setPalette(p);
        return r;
    }
    case Steuerart::Symbol: {
        auto* l = new QLabel(this);
        const auto gefunden = Symbole().find(Klein(e.text));
        if (gefunden != Symbole().end())
            l->setPixmap(QPixmap::fromImage(AlsQImage(gefunden->second)));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    }
    return new QWidget(this);
}

QWidget* Dialog::Element(int nummer) const {
    for (const auto& [n, w] : elemente_)
        if (n == nummer) return w;
    return nullptr;
}

int Dialog::NummerVon(const QWidget* element) const {
    for (const auto& [n, w] : elemente_)
        if (w == element) return n;
    return -1;
}

void Dialog::SetzeText(int nummer, std::string_view text) {
    QWidget* w = Element(nummer);
    const QString t = AusCp1252(text);
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        // As SetDlgItemText: a field filled by the program shows its beginning.
        f->setText(t);
        f->setCursorPosition(0);
    } else if (auto* k = qobject_cast<QComboBox*>(w)) {
        if (k->isEditable())
            k->setEditText(t);
        else
            k->setCurrentIndex(k->findText(t));
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* s = qobject_cast<bwcc::BorSchatten*>(w))
        s->SetzeText(t);
}

std::string Dialog::Text(int nummer, std::size_t max) const {
    QWidget* w = Element(nummer);
    QString t;
    if (auto* f = qobject_cast<QLineEdit*>(w))
        t = f->text();
    else if (auto* k = qobject_cast<QComboBox*>(w))
        t = k->currentText();
    else if (auto* l = qobject_cast<QLabel*>(w))
        t = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        t = b->text();
    else if (auto* s = qobject_cast<bwcc::BorSchatten*>(w))
        t = s->Text();
    std::string s = NachCp1252(t);
    if (s.size() > max) s.resize(max);
    return s;
}

int Dialog::Pruefzustand(int nummer) const {
    auto* k = Element<QCheckBox>(nummer);
    return k && k->isChecked() ? 1 : 0;
}

void Dialog::SetzePruefzustand(int nummer, int zustand) {
    if (auto* k = Element<QCheckBox>(nummer)) k->setChecked(zustand == 1);
}

void Dialog::Sperre(int nummer, bool gesperrt) {
    if (QWidget* w = Element(nummer)) w->setEnabled(!gesperrt);
}

void Dialog::Fokus(int nummer) {
    if (QWidget* w = Element(nummer)) w->setFocus(Qt::OtherFocusReason);
}

void Dialog::BindeText(int nummer, std::string& feld, std::size_t max) {
    BindeFeld([this, nummer, &feld] { SetzeText(nummer, feld); },
              [this, nummer, &feld, max] { feld = Text(nummer, max); });
}

void Dialog::BindePruefzustand(int nummer, std::int16_t& feld) {
    BindeFeld([this, nummer, &feld] { SetzePruefzustand(nummer, feld); },
              [this, nummer, &feld] { feld = static_cast<std::int16_t>(Pruefzustand(nummer)); });
}

void Dialog::BindeFeld(std::function<void()> fuellen, std::function<void()> lesen) {
    felder_.emplace_back(std::move(fuellen), std::move(lesen));
}

void Dialog::FelderFuellen() {
    for (auto& [fuellen, lesen] : felder_)
        if (fuellen) fuellen();
}

void Dialog::FelderLesen() {
    for (auto& [fuellen, lesen] : felder_)
        if (lesen) lesen();
}

void Dialog::Einrichten() {
    FelderFuellen();
}

// The template's place is relative to the owner's client area as it is when the
// dialog opens: a window manager may have moved the owner since the dialog was
// built. The dialog stays on the screen, where the old window manager kept it.
void Dialog::Platziere() {
    QPoint ort(EinheitenInPixel(basis_, vorlage_.x, vorlage_.y, 0, 0).topLeft());
    QWidget* eltern = parentWidget();
    if (eltern) ort = eltern->mapToGlobal(ort);
    if (const QScreen* schirm = eltern ? eltern->screen() : screen()) {
        const QRect frei = schirm->availableGeometry();
        ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() - width())));
        ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() - height())));
    }
    move(ort);
}

Dialogergebnis Dialog::Ausfuehren() {
    if (!eingerichtet_) {
        eingerichtet_ = true;
        Einrichten();
    }
    ergebnis_ = Dialogergebnis::Offen;
    setModal(true);
    Platziere();
    return static_cast<Dialogergebnis>(exec());
}

std::optional<int> OrtDaneben(const QRect& neben, int breite, const QRect& frei) {
    if (neben.right() + breite <= frei.right()) return neben.right() + 1;
    if (neben.left() - breite >= frei.left()) return neben.left() - breite;
    return std::nullopt;
}

void Dialog::ZeigeNichtmodal(const QWidget* daneben) {
    if (!eingerichtet_) {
        eingerichtet_ = true;
        Einrichten();
    }
    ergebnis_ = Dialogergebnis::Offen;
    setModal(false);
    Platziere();
    // A window manager may keep a modal owner above the windows it owns, which
    // the old system never did: beside it, this dialog stays in view.
    if (const QScreen* schirm = daneben ? daneben->screen() : nullptr) {
        // Before the first showing the frame is not known: the owner's will do.
        const QRect neben = daneben->frameGeometry();
        const int rand = frameGeometry() != geometry() ? frameGeometry().width() - width()
                                                       : neben.width() - daneben->width();
        const int breite = width() + rand;
        // move() places a window's frame.
        if (const auto links = OrtDaneben(neben, breite, schirm->availableGeometry()))
            move(*links, y());
    }
    show();
    raise();
    activateWindow();
}

void Dialog::Beende(Dialogergebnis ergebnis) {
    ergebnis_ = ergebnis;
    done(static_cast<int>(ergebnis));
    emit beendet(ergebnis);
}

void Dialog::Ok() {
    if (!KannSchliessen()) return;
    FelderLesen();
    Beende(Dialogergebnis::Ok);
}

void Dialog::Ereignis(int nummer, Meldung meldung) {
    if (meldung != Meldung::Geklickt) return;
    if (nummer == KnopfOk)
        Ok();
    else if (nummer == KnopfAbbruch)
        Beende(Dialogergebnis::Abbruch);
}

void Dialog::Fokussiert(int nummer) {
    if (beiFokus) beiFokus(nummer);
}

void Dialog::Aktiviert(bool aktiv) {
    if (beiAktivierung) beiAktivierung(aktiv);
}

void Dialog::Melde(int nummer, Meldung meldung) {
    if (beiMeldung) beiMeldung(nummer, meldung);
    Ereignis(nummer, meldung);
}

void Dialog::reject() {
    // Escape and the system menu's close are the Cancel command, as in the old
    // system, even when the template has no Cancel button.
    Melde(KnopfAbbruch, Meldung::Geklickt);
}

void Dialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the focused button, else the default one, else it is OK.
        if (auto* k = qobject_cast<QPushButton*>(focusWidget()); k && NummerVon(k) != -1) {
            k->click();
            return;
        }
        for (const auto& [n, w] : elemente_)
            if (auto* k = qobject_cast<QPushButton*>(w); k && k->isDefault()) {
                if (k->isEnabled()) k->click();
                return;
            }
        Melde(KnopfOk, Meldung::Geklickt);
        return;
    }
    bwcc::BorDialog::keyPressEvent(e);
}

void Dialog::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) Aktiviert(isActiveWindow());
    bwcc::BorDialog::changeEvent(e);
}

bool Dialog::eventFilter(QObject* ziel, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(ziel)) Fokussiert(NummerVon(w));
    return bwcc::BorDialog::eventFilter(ziel, e);
}

} // namespace kurvilo
