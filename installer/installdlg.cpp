#include "installer/installdlg.h"

#include "term/zeichensatz.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace kurvilo::installer {

namespace {

// The template "Dialog_1" in dialog units: x in quarters of the average
// character width, y in eighths of the character height of the dialog font.
enum class Art { Text, Feld, FeldGesperrt, Weiss, Knopf, Symbol, Rahmen, Linie };

struct Steuerelement {
    Art art;
    int id;
    const char* text;
    int x, y, b, h;
};

constexpr int DialogBreite = 221, DialogHoehe = 231;

constexpr Steuerelement Vorlage[] = {
    {Art::Rahmen, -1, "", 7, 6, 207, 64},
    {Art::Symbol, -1, "Logo", 14, 14, 20, 20},
    {Art::Text, -1, "Quellverzeichnis:", 50, 12, 120, 8},
    {Art::Feld, IdQuelle, "", 50, 22, 156, 12},
    {Art::Text, -1, "Zielverzeichnis:", 50, 40, 120, 8},
    {Art::Feld, IdZiel, "", 50, 50, 156, 12},
    {Art::Rahmen, -1, "", 7, 78, 207, 44},
    {Art::Text, -1, "Status", 15, 86, 60, 8},
    {Art::FeldGesperrt, IdStatus, "", 15, 98, 191, 12},
    {Art::Rahmen, -1, "", 7, 136, 207, 60},
    {Art::Text, -1, "Datei", 15, 152, 32, 8},
    {Art::Weiss, -1, "", 50, 150, 150, 12},
    {Art::Text, -1, "Gesamt", 15, 177, 32, 8},
    {Art::Weiss, -1, "", 50, 175, 150, 12},
    {Art::Linie, 107, "", 7, 203, 207, 2},
    {Art::Knopf, IdOk, "OK", 40, 208, 60, 19},
    {Art::Knopf, IdAbbrechen, "Abbrechen", 121, 208, 60, 19},
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Lies over the controls, as a window's device context draws over them, and
// keeps what was drawn so that a repaint shows it again.
class Installationsdialog::Balkenschicht final : public QWidget {
public:
    Balkenschicht(QWidget* eltern, const QImage& bild) : QWidget(eltern), bild_(bild) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.drawImage(0, 0, bild_);
    }

private:
    const QImage& bild_;
};

Installationsdialog::Installationsdialog(Ddesystem& dde, Pfaddienst& pfade, Dateidienst& dateien,
                                         Meldungsdienst& meldungen, QWidget* eltern)
    : QDialog(eltern), meldungen_(meldungen) {
    setWindowTitle("Kurvilo V2.8 Installation");
    setObjectName("Dialog_1");

    const QFontMetrics fm(font());
    const double einheitX =
        fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 / 4.0;
    const double einheitY = fm.height() / 8.0;
    auto px = [&](int du, double e) { return int(std::lround(du * e)); };
    auto rechteck = [&](const Steuerelement& s) {
        return QRect(px(s.x, einheitX), px(s.y, einheitY), px(s.b, einheitX), px(s.h, einheitY));
    };
    setFixedSize(px(DialogBreite, einheitX), px(DialogHoehe, einheitY));

    for (const Steuerelement& s : Vorlage) {
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Text: w = new QLabel(s.text, this); break;
        case Art::Feld:
        case Art::FeldGesperrt: {
            auto* feld = new QLineEdit(this);
            feld->setEnabled(s.art == Art::Feld);
            felder_[s.id] = feld;
            w = feld;
            break;
        }
        case Art::Weiss: {
            auto* flaeche = new QFrame(this);
            flaeche->setAutoFillBackground(true);
            QPalette p = flaeche->palette();
            p.setColor(QPalette::Window, Qt::white);
            flaeche->setPalette(p);
            w = flaeche;
            break;
        }
        case Art::Knopf: {
            auto* knopf = new QPushButton(s.text, this);
            knopf->setIcon(style()->standardIcon(s.id == IdOk ? QStyle::SP_DialogOkButton
                                                              : QStyle::SP_DialogCancelButton));
            knopf->setAutoDefault(false);
            knoepfe_[s.id] = knopf;
            w = knopf;
            break;
        }
        case Art::Symbol: {
            auto* symbol = new QLabel(this);
            symbol->setPixmap(QPixmap(":/installer/logo.xpm"));
            w = symbol;
            break;
        }
        case Art::Rahmen:
        case Art::Linie: {
            auto* rahmen = new QFrame(this);
            rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = rahmen;
            break;
        }
        }
        w->setGeometry(rechteck(s));
        if (s.id > 0) w->setObjectName(QString::number(s.id));
    }
    knoepfe_[IdOk]->setDefault(true);

    balken_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    balken_.fill(Qt::transparent);
    schicht_ = new Balkenschicht(this, balken_);
    schicht_->setGeometry(rect());
    schicht_->raise();

    logik_ = std::make_unique<Installation>(*this, dde, pfade, dateien);
    connect(knoepfe_[IdOk], &QPushButton::clicked, this, [this] { logik_->Installieren(); });
    connect(knoepfe_[IdAbbrechen], &QPushButton::clicked, this, [this] { logik_->Abbrechen(); });
    logik_->Einrichten();
}

Installationsdialog::~Installationsdialog() = default;

QPushButton* Installationsdialog::Knopf(int id) const {
    const auto k = knoepfe_.find(id);
    return k == knoepfe_.end() ? nullptr : k->second;
}

QLineEdit* Installationsdialog::Feld(int id) const {
    const auto f = felder_.find(id);
    return f == felder_.end() ? nullptr : f->second;
}

std::string Installationsdialog::LiesText(int id) {
    const QLineEdit* feld = Feld(id);
    return feld ? feld->text().toStdString() : std::string();
}

void Installationsdialog::SetzeText(int id, std::string_view text) {
    if (QLineEdit* feld = Feld(id)) feld->setText(Q(text));
}

void Installationsdialog::AktiviereOk(bool an) {
    knoepfe_[IdOk]->setEnabled(an);
}

void Installationsdialog::FokusAufOk() {
    knoepfe_[IdOk]->setFocus();
}

void Installationsdialog::FokusAufDialog() {
    activateWindow();
    setFocus();
}

void Installationsdialog::Piep() {
    meldungen_.Warnton();
}

Antwort Installationsdialog::Meldung(std::string_view text, std::string_view titel, Symbol symbol,
                                     Knoepfe knoepfe) {
    return meldungen_.Zeige(Utf8NachCp1252(text), Utf8NachCp1252(titel), symbol, knoepfe);
}

Groesse Installationsdialog::Clientgroesse() {
    return {width(), height()};
}

Zeichenflaeche& Installationsdialog::HoleDC() {
    dc_.reset();
    dc_.emplace(balken_);
    return *dc_;
}

void Installationsdialog::GibDCFrei() {
    dc_.reset();
    schicht_->update();
}

void Installationsdialog::VerarbeiteNachrichten() {
    // The bars drawn so far become visible with the next paint; a repaint for
    // every chunk would take longer than the copy itself.
    if (dc_ && (!seitMalen_.isValid() || seitMalen_.elapsed() >= 20)) {
        schicht_->update();
        seitMalen_.start();
    }
    QCoreApplication::processEvents();
}

void Installationsdialog::Schliesse(bool ok) {
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void Installationsdialog::reject() {
    logik_->Abbrechen();
}

} // namespace kurvilo::installer
