#include "funktionsdlg.h"

#include "dialogeinheiten.h"
#include "funkhilfedlg.h"

#include "formula/formelansicht.h"
#include "platform/text.h"
#include "term/parser.h"
#include "term/zeichensatz.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kurvilo {

bool PruefeFunktionseingabe(std::string termtext, double avon, double abis, double astep,
                            Statusausgabe& status) {
    if (!PruefeFeldwert(avon, false, status) || !PruefeFeldwert(abis, false, status) ||
        !PruefeFeldwert(astep, true, status))
        return false;
    const auto fehler = [&status](const char* utf8) {
        status.ZeigeFehler(Utf8NachCp1252(utf8));
        return false;
    };
    if (!PruefeTerm(termtext)) return fehler("Funktionsterm fehlerhaft");
    if (avon > abis) return fehler("´a´von muß kleiner als ´a´bis sein");
    if (astep == 0) return fehler("´a´step muß größer Null sein");
    return true;
}

namespace {

QLabel* Beschriftung(QWidget& dialog, const char* utf8, Qt::Alignment ausrichtung = Qt::AlignLeft) {
    auto* l = new QLabel(QString::fromUtf8(utf8), &dialog);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

constexpr const char* Feldhinweise[] = {"Scharparameter Anfangswert", "Scharparameter Endwert",
                                        "Scharparameter Schrittweite"};

} // namespace

Funktionsdialog::Funktionsdialog(QWidget& eltern, Programmzustand& zustand)
    : QDialog(&eltern), zustand_(zustand), geliehen_(zustand.funktionsdaten.f) {
    setObjectName("FXEINGABEDLG");
    setWindowTitle(QStringLiteral("Funktion"));
    const Dialogeinheiten du(*this);
    setFixedSize(du.Breite(190), du.Hoehe(186));

    du.Setze(new Schattierung(*this, QFrame::Box), 0, 5, 190, 20);
    du.Setze(new Schattierung(*this, QFrame::Box), 0, 32, 190, 53);
    du.Setze(new Schattierung(*this, QFrame::HLine), 0, 90, 190, 1);
    du.Setze(new Schattierung(*this, QFrame::Box), 0, 96, 190, 15);
    du.Setze(new Schattierung(*this, QFrame::Box), -1, 119, 190, 15);
    du.Setze(new Schattierung(*this, QFrame::Box), 0, 139, 189, 15);

    termfeld_ = new QComboBox(this);
    termfeld_->setObjectName("101");
    termfeld_->setEditable(true);
    // A plain drop-down combo box: no completion from the list, no entries
    // added by Enter.
    termfeld_->setCompleter(nullptr);
    termfeld_->setInsertPolicy(QComboBox::NoInsert);
    termfeld_->lineEdit()->setMaxLength(static_cast<int>(MaxTermLaenge));
    termfeld_->setGeometry(du.Breite(27), du.Hoehe(9), du.Breite(149),
                           termfeld_->sizeHint().height());
    auto* fx = Beschriftung(*this, "&f(x)=", Qt::AlignHCenter);
    fx->setBuddy(termfeld_);
    du.Setze(fx, 8, 11, 17, 9);

    // The preview lies in the frame below the term.
    vorschau_ = new Formelansicht(this, nullptr, 0);
    du.Setze(vorschau_, 14, 38, 162, 41);

    du.Setze(Beschriftung(*this, "Scharparameter ´a´", Qt::AlignHCenter), 56, 99, 77, 8);
    const struct {
        const char* text;
        int lx, ly, lb;
        int ex, ey;
    } felder[] = {{"´a´&von:", 8, 122, 24, 35, 120},
                  {"´a´&bis:", 102, 122, 25, 128, 120},
                  {"´a´&step:", 43, 142, 27, 73, 140}};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(102 + i));
        du.Setze(edit, felder[i].ex, felder[i].ey, 46, 12);
        auto* l = Beschriftung(*this, felder[i].text);
        l->setBuddy(edit);
        du.Setze(l, felder[i].lx, felder[i].ly, felder[i].lb, 8);
        edit->installEventFilter(this);
        edits_[i] = edit;
        felder_[i] = new ZahlFeld(*edit, i == 2);
    }

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    du.Setze(ok, 15, 165, 46, 14);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName("105");
    hilfe->setAutoDefault(false);
    du.Setze(hilfe, 72, 165, 46, 14);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName("2");
    abbruch->setAutoDefault(false);
    du.Setze(abbruch, 131, 165, 46, 14);

    // Filling: text, borrowed tree and preview, the three values; then the
    // term list with the current text in front, leaving the text as it is.
    const Funktionsdaten& d = zustand_.funktionsdaten;
    zustand_.termverlauf.NachVorne(d.termtext);
    for (const std::string& eintrag : zustand_.termverlauf.Eintraege())
        termfeld_->addItem(AusCp1252(eintrag));
    termfeld_->setEditText(AusCp1252(d.termtext));
    vorschau_->SetzeTerm(geliehen_.get());
    felder_[0]->Fuelle(d.avon);
    felder_[1]->Fuelle(d.abis);
    felder_[2]->Fuelle(d.astep);

    connect(termfeld_, &QComboBox::editTextChanged, this, &Funktionsdialog::Neuparse);
    connect(termfeld_, &QComboBox::textActivated, this, &Funktionsdialog::Neuparse);
    // The combo box takes the focus and hands it on to its edit part.
    termfeld_->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &Funktionsdialog::Ok);
    connect(hilfe, &QPushButton::clicked, this, &Funktionsdialog::Hilfe);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    termfeld_->setFocus();
}

Funktionsdialog::~Funktionsdialog() {
    for (ZahlFeld* f : felder_)
        delete f;
}

QLineEdit& Funktionsdialog::Feld(int i) const {
    return *edits_.at(static_cast<std::size_t>(i));
}

Funktionsuebersichtsdialog* Funktionsdialog::Uebersicht() const {
    return uebersicht_;
}

void Funktionsdialog::Neuparse() {
    std::string text = NachCp1252(termfeld_->currentText()).substr(0, MaxTermLaenge);
    termfeld_->hidePopup();
    Term neu = ParseTerm(std::move(text));
    // An invalid text leaves the last valid term on show.
    if (!neu) return;
    vorschau_->SetzeTerm(neu.get());
    eigener_ = std::move(neu);
}

bool Funktionsdialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) {
        if (objekt == termfeld_) zustand_.statuszeile.ZeigeStatus("Funktionseingabe");
        for (int i = 0; i < 3; ++i)
            if (objekt == edits_[i]) zustand_.statuszeile.ZeigeStatus(Feldhinweise[i]);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Funktionsdialog::Hilfe() {
    if (uebersicht_) return;
    uebersicht_ = new Funktionsuebersichtsdialog(*this, zustand_.statuszeile);
    uebersicht_->setAttribute(Qt::WA_DeleteOnClose);
    uebersicht_->setModal(false);
    uebersicht_->show();
}

void Funktionsdialog::Ok() {
    const std::string text = NachCp1252(termfeld_->currentText()).substr(0, MaxTermLaenge);
    if (!PruefeFunktionseingabe(text, felder_[0]->Feldwert(), felder_[1]->Feldwert(),
                                felder_[2]->Feldwert(), zustand_.statuszeile))
        return;
    zustand_.AbleitungenVeraltet = true;
    Funktionsdaten& d = zustand_.funktionsdaten;
    d.termtext = text;
    // The replaced f lives on in any view that still shares it.
    if (eigener_) d.f = GeteilterTerm(std::move(eigener_));
    d.avon = felder_[0]->Feldwert();
    d.abis = felder_[1]->Feldwert();
    d.astep = felder_[2]->Feldwert();
    accept();
}

void Funktionsdialog::done(int ergebnis) {
    // The overview goes at the latest with this dialog.
    if (uebersicht_) uebersicht_->close();
    QDialog::done(ergebnis);
}

void ZeigeFunktionsdialog(QWidget& eltern, Programmzustand& zustand) {
    Funktionsdialog dialog(eltern, zustand);
    dialog.exec();
}

} // namespace kurvilo
