#include "installer/installdlg.h"

#include "platform/bitmap.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kurvilo::installer {

namespace {

Steuerelement Element(int nummer, Steuerart art, std::string text, int x, int y, int b, int h,
                      std::uint32_t stilbits = 0, int schattierung = 0) {
    return {nummer, art, std::move(text), stilbits, x, y, b, h, schattierung};
}

} // namespace

Dialogvorlage Dialog1() {
    if (const auto logo = Bitmap::Lade(":/installer/logo.xpm")) RegistriereSymbol("Logo", *logo);
    using enum Steuerart;
    return {"Dialog_1",
            "BorDlg",
            "Kurvilo V2.8 Installation",
            0,
            0,
            221,
            231,
            {
                Element(-1, Schattierung, "", 7, 6, 207, 64, 0, bwcc::SchattenGruppe),
                Element(-1, Symbol, "Logo", 14, 14, 20, 20),
                Element(-1, Text, "Quellverzeichnis:", 50, 12, 120, 8),
                Element(IdQuelle, Eingabe, "", 50, 22, 156, 12, stil::AutoHScroll),
                Element(-1, Text, "Zielverzeichnis:", 50, 40, 120, 8),
                Element(IdZiel, Eingabe, "", 50, 50, 156, 12, stil::AutoHScroll),
                Element(-1, Schattierung, "", 7, 78, 207, 44, 0, bwcc::SchattenGruppe),
                Element(-1, Text, "Status", 15, 86, 60, 8),
                Element(IdStatus, Eingabe, "", 15, 98, 191, 12, stil::Gesperrt),
                Element(-1, Schattierung, "", 7, 136, 207, 60, 0, bwcc::SchattenGruppe),
                Element(-1, Text, "Datei", 15, 152, 32, 8),
                Element(-1, Rechteck, "", 50, 150, 150, 12),
                Element(-1, Text, "Gesamt", 15, 177, 32, 8),
                Element(-1, Rechteck, "", 50, 175, 150, 12),
                Element(107, Schattierung, "", 7, 202, 207, 2, 0, bwcc::SchattenWaagrecht),
                Element(IdOk, Knopf, "OK", 10, 207, 60, 20, stil::Vorgabe),
                Element(IdDeinstallieren, Knopf, "Deinstallieren", 80, 207, 61, 20),
                Element(IdAbbrechen, Knopf, "Abbrechen", 151, 207, 60, 20),
            }};
}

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
    : Dialog(Dialog1(), eltern), meldungen_(meldungen) {
    balken_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    balken_.fill(Qt::transparent);
    schicht_ = new Balkenschicht(this, balken_);
    schicht_->setGeometry(rect());
    schicht_->raise();
    logik_ = std::make_unique<Installation>(*this, dde, pfade, dateien);
}

Installationsdialog::~Installationsdialog() = default;

void Installationsdialog::Einrichten() {
    logik_->Einrichten();
}

void Installationsdialog::Ereignis(int nummer, kurvilo::Meldung meldung) {
    if (meldung != kurvilo::Meldung::Geklickt) return;
    if (nummer == IdOk) logik_->Installieren();
    if (nummer == IdAbbrechen) logik_->Abbrechen();
    if (nummer == IdDeinstallieren) logik_->Deinstallieren();
}

// The status field shows what the button would do while it has the focus and
// nothing runs; it is emptied again when the focus moves on.
void Installationsdialog::Fokussiert(int nummer) {
    Dialog::Fokussiert(nummer);
    if (logik_->Kopiert()) return;
    const std::string hinweis(DeinstallierenHinweis);
    if (nummer == IdDeinstallieren)
        SetzeText(IdStatus, hinweis);
    else if (LiesText(IdStatus) == hinweis)
        SetzeText(IdStatus, "");
}

QPushButton* Installationsdialog::Knopf(int id) const {
    return Element<QPushButton>(id);
}

QLineEdit* Installationsdialog::Feld(int id) const {
    return Element<QLineEdit>(id);
}

// Paths are read and shown as the file system spells them, not through code
// page 1252, which has no letters for most of the world's directory names.
std::string Installationsdialog::LiesText(int id) {
    const QLineEdit* feld = Feld(id);
    return feld ? feld->text().toStdString() : std::string();
}

void Installationsdialog::SetzeText(int id, std::string_view text) {
    if (QLineEdit* feld = Feld(id))
        feld->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void Installationsdialog::AktiviereOk(bool an) {
    Sperre(IdOk, !an);
}

void Installationsdialog::FokusAufOk() {
    Fokus(IdOk);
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
    return meldungen_.Zeige(text, titel, symbol, knoepfe);
}

Groesse Installationsdialog::Clientgroesse() {
    return {width(), height()};
}

// A file is copied while the context is held; its buttons and Escape keep
// working meanwhile.
Zeichenflaeche& Installationsdialog::HoleDC() {
    dc_.reset();
    dc_.emplace(balken_);
    if (!arbeit_) arbeit_.emplace(LangeArbeit::Eingaben::Zustellen);
    return *dc_;
}

void Installationsdialog::GibDCFrei() {
    dc_.reset();
    arbeit_.reset();
    schicht_->update();
}

void Installationsdialog::VerarbeiteNachrichten() {
    // The bars drawn so far become visible with the next paint; a repaint for
    // every chunk would take longer than the copy itself.
    if (dc_ && (!seitMalen_.isValid() || seitMalen_.elapsed() >= 20)) {
        schicht_->update();
        seitMalen_.start();
    }
    // Escape goes on to the dialog as its cancel command.
    if (arbeit_)
        arbeit_->EscapeGedrueckt();
    else
        QCoreApplication::processEvents();
}

void Installationsdialog::Schliesse(bool ok) {
    Beende(ok ? Dialogergebnis::Ok : Dialogergebnis::Abbruch);
}

} // namespace kurvilo::installer
