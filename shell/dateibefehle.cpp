/*
 * Moves the program's state between the window, session files, export files, the clipboard and the
 * printer. Saving collects the state with AktuelleSitzung and hands its text to Schreibe; loading
 * reads a Sitzung and lays it back with Uebernimm. After a load, a save or a new session,
 * Gespeichert keeps a comparison text, and Geaendert measures later states against it. Neu,
 * Oeffnen and Zuletzt pass DarfVerwerfen before they replace anything. For printing,
 * WaehleMassstab must run first, since GraphPasst and Male read the scale it leaves in
 * mmJeEinheit_. Dialogs go through rueckfragen_, so another implementation can answer in their
 * place.
 */
#include "dateibefehle.h"

#include "ansicht.h"
#include "befehle.h"
#include "druck.h"
#include "programmzustand.h"

#include "platform/bildexport.h"
#include "platform/bildschirm.h"
#include "platform/ganzschreiben.h"
#include "platform/text.h"
#include "platform/zwischenablage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace kurvilo {
namespace {

const QString Sitzungsfilter = QStringLiteral("Kurvilo-Sitzungen (*.kurv)");

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Empty on success, else the message naming the file and the system's reason.
QString SchreibeDatei(const QString& pfad, std::string_view inhalt) {
    std::string grund;
    if (SchreibeGanz(pfad, inhalt, &grund)) return {};
    return QStringLiteral("Die Datei \u201E") + QFileInfo(pfad).fileName() +
           QStringLiteral("\u201C kann nicht geschrieben werden: ") + QString::fromStdString(grund);
}

QString Name(const QString& pfad) {
    return QStringLiteral("\u201E") + QFileInfo(pfad).fileName() + QStringLiteral("\u201C");
}

// What counts as a change worth a question: the values the dialogs and the
// "Ansicht" menu set. Looking at another view or another a, or reordering the
// list of used terms by opening the function dialog, changes nothing the user
// would miss; saving still keeps them.
std::string Vergleichstext(Sitzung s) {
    // s is a copy, so blanking these fields affects the comparison and not the session itself.
    s.verlauf.clear();
    s.ansicht = Modus::Keine;
    s.a.reset();
    return SchreibeSitzung(s);
}

class Qtfragen final : public Rueckfragen {
public:
    QString OeffnenDatei(QWidget& eltern, const QString& verzeichnis) override {
        return QFileDialog::getOpenFileName(&eltern, QStringLiteral("Sitzung öffnen"), verzeichnis,
                                            Sitzungsfilter + QStringLiteral(";;Alle Dateien (*)"));
    }
    QString SpeichernDatei(QWidget& eltern, const QString& titel, const QStringList& filter,
                           const QString& vorschlag, int& gewaehlt) override {
        QFileDialog dialog(&eltern, titel, vorschlag);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        // indexOf gives -1 for a filter text it does not find; that becomes 0, the first filter.
        // After a cancel gewaehlt keeps the caller's value.
        gewaehlt = std::max<int>(0, static_cast<int>(filter.indexOf(dialog.selectedNameFilter())));
        return dialog.selectedFiles().front();
    }
    Entscheidung Ungespeichert(QWidget& eltern) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kurvilo"),
                        QStringLiteral("Die Sitzung wurde geändert.\nSollen die Änderungen "
                                       "gespeichert werden?"),
                        QMessageBox::NoButton, &eltern);
        QPushButton* speichern =
            box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
        QPushButton* verwerfen =
            box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
        QPushButton* abbrechen =
            box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(speichern);
        // Escape or closing the box counts as Abbrechen, so leaving the question unanswered drops
        // nothing.
        box.setEscapeButton(abbrechen);
        box.exec();
        if (box.clickedButton() == speichern) return Entscheidung::Speichern;
        if (box.clickedButton() == verwerfen) return Entscheidung::Verwerfen;
        return Entscheidung::Abbrechen;
    }
    std::optional<int> Auswahl(QWidget& eltern, const QString& titel, const QString& frage,
                               const QStringList& texte) override {
        bool ok = false;
        const QString t = QInputDialog::getItem(&eltern, titel, frage, texte, 0, false, &ok);
        if (!ok) return std::nullopt;
        // The list is not editable, so t is one of the texts. Two equal texts would both give the
        // index of the first.
        return static_cast<int>(texte.indexOf(t));
    }
    bool Druckdialog(QWidget& eltern, QPrinter& drucker) override {
        QPrintDialog dialog(&drucker, &eltern);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        return dialog.exec() == QDialog::Accepted;
    }
    void Seitenansicht(QWidget& eltern, QPrinter& drucker,
                       const std::function<void(QPrinter&)>& malen) override {
        QPrintPreviewDialog vorschau(&drucker, &eltern);
        vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
        // Qt emits paintRequested whenever the preview needs its pages anew, so malen may run
        // several times. Capturing it by reference works because exec() returns before malen goes
        // out of scope.
        QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested,
                         [&malen](QPrinter* d) { malen(*d); });
        vorschau.exec();
    }
    void Meldung(QWidget& eltern, const QString& text) override {
        QMessageBox::warning(&eltern, QStringLiteral("Kurvilo"), text);
    }
};

QString Endung(Form form) {
    switch (form) {
    case Form::Svg: return QStringLiteral(".svg");
    case Form::Png: return QStringLiteral(".png");
    case Form::Pdf: return QStringLiteral(".pdf");
    case Form::Text: return QStringLiteral(".txt");
    case Form::Csv: return QStringLiteral(".csv");
    case Form::Zellen: break;
    }
    // Form::Zellen has no file ending and yields an empty string, which cannot equal a typed
    // ending, as that starts with a dot.
    return {};
}

// The size matters for PNG alone; SVG and PDF are made from the recording itself. A text form
// gives an empty string, which Exportieren treats as a failure.
std::string Bildinhalt(const Aufzeichnung& bild, Form form, Groesse png) {
    switch (form) {
    case Form::Svg: return AlsSvg(bild);
    case Form::Png: return AlsPng(bild, png);
    case Form::Pdf: return AlsPdf(bild);
    case Form::Text:
    case Form::Csv:
    case Form::Zellen: break;
    }
    return {};
}

} // namespace

std::unique_ptr<Rueckfragen> QtRueckfragen() {
    return std::make_unique<Qtfragen>();
}

QString Dateibefehle::Einstellungsdatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kurvilo/kurvlo.ini");
}

// Takes over the stored list without empty entries and duplicates and cuts it at AnzahlZuletzt, so
// a file edited by hand cannot break the list's rules. gespeichert_ stays empty here, which
// Geaendert reads as "compare with a fresh Sitzung".
Dateibefehle::Dateibefehle(Sitzungsfenster& fenster, Programmzustand& zustand)
    : fenster_(fenster), zustand_(zustand), rueckfragen_(QtRueckfragen()) {
    const QSettings einstellungen(Einstellungsdatei(), QSettings::IniFormat);
    for (const QString& p : einstellungen.value(QStringLiteral("zuletzt")).toStringList())
        if (!p.isEmpty() && !zuletzt_.contains(p) && zuletzt_.size() < AnzahlZuletzt)
            zuletzt_.append(p);
}

Dateibefehle::~Dateibefehle() = default;

// Makes the present state the one that counts as unchanged. Call it after the state has been
// replaced or written, and with datei_ already set, because the title is built from it.
void Dateibefehle::Gespeichert() {
    gespeichert_ = Vergleichstext(AktuelleSitzung());
    ZeigeTitel();
}

QString Dateibefehle::Titel() const {
    // Qt's mark: "[*]" shows as "*" while the window is modified.
    const QString programm = AusCp1252(Produkttitel);
    if (!datei_.isEmpty())
        return QFileInfo(datei_).fileName() + QStringLiteral("[*] \u2013 ") + programm;
    // A session without a file gets the mark only when changed; unchanged, the title is the
    // program's name alone.
    return Geaendert() ? QStringLiteral("Unbenannt[*] \u2013 ") + programm : programm;
}

void Dateibefehle::ZeigeTitel() {
    // The title comes first: Qt warns when a window is set to modified while its title lacks the
    // "[*]" mark.
    fenster_.Fenster().setWindowTitle(Titel());
    fenster_.Fenster().setWindowModified(Geaendert());
}

bool Dateibefehle::Geaendert() const {
    // Before the first look the state is the start-up state.
    if (gespeichert_.empty()) return Vergleichstext(AktuelleSitzung()) != Vergleichstext(Sitzung{});
    // Texts are compared, not edits counted, so a value changed and then set back leaves the
    // session unchanged.
    return Vergleichstext(AktuelleSitzung()) != gespeichert_;
}

Sitzung Dateibefehle::AktuelleSitzung() const {
    const Ansicht* ansicht = fenster_.OffeneAnsicht();
    return SitzungAus(zustand_, ansicht ? ansicht->Art() : Modus::Keine, fenster_.AktuellesA(),
                      fenster_.GemerktesA());
}

// Replaces the state without asking; callers settle unsaved changes through DarfVerwerfen first.
// The old view is closed before the state under it changes, and the new one opens after the state
// is complete.
void Dateibefehle::Uebernimm(const Sitzung& s) {
    fenster_.SchliesseAnsicht();
    // The qualified name is needed: inside the class, the member Uebernimm hides the free
    // function.
    kurvilo::Uebernimm(zustand_, s);
    // The a box, filled with the derivatives as the view opens, selects the
    // remembered a, so that the new view starts at it.
    fenster_.MerkeA(s.a);
    if (s.ansicht != Modus::Keine) fenster_.OeffneAnsicht(s.ansicht);
}

bool Dateibefehle::DarfVerwerfen() {
    if (!Geaendert()) return true;
    switch (rueckfragen_->Ungespeichert(fenster_.Fenster())) {
    // Speichern also returns false when its file dialog is cancelled or writing fails; the calling
    // command then stops and the session stays as it is.
    case Rueckfragen::Entscheidung::Speichern: return Speichern();
    case Rueckfragen::Entscheidung::Verwerfen: return true;
    case Rueckfragen::Entscheidung::Abbrechen: return false;
    }
    return false;
}

void Dateibefehle::Neu() {
    if (!DarfVerwerfen()) return;
    Uebernimm(Sitzung{});
    // Cleared before Gespeichert, which would otherwise put the old file's name in the title.
    datei_.clear();
    Gespeichert();
}

void Dateibefehle::Oeffnen() {
    if (!DarfVerwerfen()) return;
    // The dialog starts in the folder of the current file, else of the most recent one, else in
    // the home directory.
    const QString verzeichnis =
        datei_.isEmpty()
            ? (zuletzt_.isEmpty() ? QDir::homePath() : QFileInfo(zuletzt_.front()).path())
            : QFileInfo(datei_).path();
    const QString pfad = rueckfragen_->OeffnenDatei(fenster_.Fenster(), verzeichnis);
    if (!pfad.isEmpty()) Lade(pfad);
}

// The file is read completely before anything changes, so after a failure the present session and
// its file name remain. It does not ask about unsaved changes; Oeffnen and Zuletzt do that
// beforehand.
bool Dateibefehle::Lade(const QString& pfad) {
    const Sitzungslesung lesung = LiesSitzungsdatei(QFile::encodeName(pfad).toStdString());
    if (!lesung.sitzung) {
        Fehler(QStringLiteral("Die Sitzung ") + Name(pfad) +
               QStringLiteral(" kann nicht geöffnet werden.\n\n") + Utf8(lesung.fehler));
        return false;
    }
    Uebernimm(*lesung.sitzung);
    // An absolute path keeps the recent-file entry valid when the program later starts in another
    // directory.
    datei_ = QFileInfo(pfad).absoluteFilePath();
    Gespeichert();
    MerkeZuletzt(datei_);
    return true;
}

void Dateibefehle::Zuletzt(int i) {
    if (i < 0 || i >= zuletzt_.size()) return;
    // Copied before DarfVerwerfen, because saving there can reorder the list. With A, B and i = 1
    // the user means B; saving an unnamed session as C makes the list C, A, B, and index 1 would
    // then be A.
    const QString pfad = zuletzt_[i];
    if (!DarfVerwerfen()) return;
    // An entry goes only when its file no longer exists; a file that is there but cannot be read
    // keeps its place.
    if (!Lade(pfad) && !QFileInfo::exists(pfad)) {
        zuletzt_.removeAll(pfad);
        ZeigeZuletzt();
    }
}

bool Dateibefehle::Speichern() {
    if (datei_.isEmpty()) return SpeichernUnter();
    return Schreibe(datei_);
}

bool Dateibefehle::SpeichernUnter() {
    int filter = 0;
    const QString vorschlag =
        datei_.isEmpty() ? QDir::homePath() + QStringLiteral("/sitzung.kurv") : datei_;
    QString pfad =
        rueckfragen_->SpeichernDatei(fenster_.Fenster(), QStringLiteral("Sitzung speichern unter"),
                                     {Sitzungsfilter}, vorschlag, filter);
    if (pfad.isEmpty()) return false;
    // "kreis" gets SitzungsEndung appended, while a name that already has an ending, such as
    // "kreis.txt", stays as typed.
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QString::fromLatin1(SitzungsEndung);
    if (!Schreibe(pfad)) return false;
    // Set after the write has succeeded, so a failed attempt leaves the session tied to its former
    // file. Schreibe has shown the title with the old name, hence the second ZeigeTitel.
    datei_ = QFileInfo(pfad).absoluteFilePath();
    ZeigeTitel();
    MerkeZuletzt(datei_);
    return true;
}

bool Dateibefehle::Schreibe(const QString& pfad) {
    const QString fehler = SchreibeDatei(pfad, SchreibeSitzung(AktuelleSitzung()));
    if (!fehler.isEmpty()) {
        Fehler(QStringLiteral("Die Sitzung wurde nicht gespeichert.\n\n") + fehler);
        return false;
    }
    // Reached only after a successful write; after a failure the session still counts as changed.
    Gespeichert();
    return true;
}

void Dateibefehle::MerkeZuletzt(const QString& pfad) {
    // Removing before prepending moves a known path to the front instead of listing it twice: A,
    // B, C with B becomes B, A, C.
    zuletzt_.removeAll(pfad);
    zuletzt_.prepend(pfad);
    while (zuletzt_.size() > AnzahlZuletzt)
        zuletzt_.removeLast();
    ZeigeZuletzt();
}

// Stores the list and hands it to the window together, so that menu and settings file agree after
// each change.
void Dateibefehle::ZeigeZuletzt() {
    QSettings einstellungen(Einstellungsdatei(), QSettings::IniFormat);
    einstellungen.setValue(QStringLiteral("zuletzt"), zuletzt_);
    fenster_.ZeigeZuletzt(zuletzt_);
}

void Dateibefehle::Fehler(const QString& text) {
    rueckfragen_->Meldung(fenster_.Fenster(), text);
}

void Dateibefehle::Exportieren() {
    Ansicht* ansicht = fenster_.OffeneAnsicht();
    if (!ansicht) return;
    const std::vector<Exportart> arten = ansicht->Exportarten();
    if (arten.empty()) return;
    QStringList filter;
    for (const Exportart& a : arten)
        filter.append(a.filter);
    int gewaehlt = 0;
    // The suggested name is the session's without its last ending: "/x/kreis.kurv" gives
    // "/x/kreis". The ending is settled after the dialog.
    const QString basis = datei_.isEmpty() ? QDir::homePath() + QStringLiteral("/kurvilo")
                                           : QFileInfo(datei_).path() + QLatin1Char('/') +
                                                 QFileInfo(datei_).completeBaseName();
    QString pfad = rueckfragen_->SpeichernDatei(fenster_.Fenster(), QStringLiteral("Exportieren"),
                                                filter, basis, gewaehlt);
    if (pfad.isEmpty()) return;
    // The filters were added in the order of arten, so the index fits both. The clamp needs at
    // least one entry, which the check for empty above ensures.
    Exportart art =
        arten.at(static_cast<std::size_t>(std::clamp<int>(gewaehlt, 0, arten.size() - 1)));
    // A name typed with the ending of another form of the same thing gets that
    // form: "graph.pdf" is a PDF also under the SVG filter. An ending that names
    // no form of it is refused: the file's content would belie its name.
    const QString endung = QLatin1Char('.') + QFileInfo(pfad).suffix().toLower();
    // A name without an ending leaves just the dot and gets the ending of the chosen filter's
    // form.
    if (endung == QStringLiteral(".")) {
        pfad += Endung(art.form);
    } else {
        QStringList moeglich;
        bool bekannt = false;
        for (const Exportart& a : arten) {
            // Only forms of the same source compete, so a typed ending can change the format but
            // not what is exported. Assigning art inside the loop keeps this test valid, as the
            // source stays the same.
            if (a.quelle != art.quelle) continue;
            moeglich.append(Endung(a.form));
            if (Endung(a.form) == endung) {
                art = a;
                bekannt = true;
            }
        }
        if (!bekannt) {
            Fehler(QStringLiteral("Nicht exportiert: Die Endung \u201E") + endung +
                   QStringLiteral("\u201C passt zu keiner Form.\n\nM\u00F6glich sind: ") +
                   moeglich.join(QStringLiteral(", ")));
            return;
        }
    }

    std::string inhalt;
    if (art.form == Form::Svg || art.form == Form::Png || art.form == Form::Pdf) {
        // The picture as the copy command puts it on the clipboard.
        Groesse pixel;
        // Bild is called first and supplies the size in pixel that the next lines convert, to
        // hundredths of a millimetre for the picture and to device pixels for PNG. Without a
        // picture inhalt stays empty and the check below reports it.
        if (std::optional<Aufzeichnung> bild = ansicht->Bild(art.quelle, pixel))
            inhalt = Bildinhalt(Ablagebild(std::move(*bild), InHundertstelmm(pixel, Bildschirm())),
                                art.form, Geraetepixel(fenster_.Fenster(), pixel));
    } else {
        inhalt = ansicht->Text(art.quelle, art.form);
    }
    // Must come before the byte order mark is added, or an empty CSV would hold three bytes and
    // pass as a success.
    if (inhalt.empty()) {
        Fehler(QStringLiteral("Die Ansicht konnte nicht exportiert werden."));
        return;
    }
    // Spreadsheets take a CSV file for UTF-8 by its byte order mark, else the
    // umlauts of "Krümmung" come out wrong.
    if (art.form == Form::Csv) inhalt.insert(0, "\xEF\xBB\xBF");
    const QString fehler = SchreibeDatei(pfad, inhalt);
    if (!fehler.isEmpty()) Fehler(QStringLiteral("Nicht exportiert.\n\n") + fehler);
}

void Dateibefehle::KopiereBericht() {
    Ansicht* ansicht = fenster_.OffeneAnsicht();
    if (!ansicht || !Bietet(*ansicht, Quelle::Bericht)) return;
    TextInZwischenablage(ansicht->Text(Quelle::Bericht, Form::Text));
}

void Dateibefehle::KopiereTabelle() {
    Ansicht* ansicht = fenster_.OffeneAnsicht();
    if (!ansicht || !Bietet(*ansicht, Quelle::Tabelle)) return;
    // The clipboard gets the table in two forms, as plain text and as Form::Zellen.
    TextInZwischenablage(ansicht->Text(Quelle::Tabelle, Form::Text),
                         ansicht->Text(Quelle::Tabelle, Form::Zellen));
}

bool Dateibefehle::WaehleMassstab() {
    // Reset first, so that the scale of an earlier print does not carry over. 0 stands for "no
    // scale", and for a view without one the method returns true with that value.
    mmJeEinheit_ = 0;
    const Ansicht* ansicht = fenster_.OffeneAnsicht();
    if (!ansicht || !ansicht->MitMassstab()) return true;
    QStringList texte;
    for (const Massstab& m : Graphmassstaebe)
        texte.append(AusCp1252(m.text));
    const std::optional<int> wahl =
        rueckfragen_->Auswahl(fenster_.Fenster(), QStringLiteral("Drucken"),
                              QStringLiteral("Maßstab des Graphen:"), texte);
    // The range check guards the array access below against an answer such as -1.
    if (!wahl || *wahl < 0 || *wahl >= static_cast<int>(Graphmassstaebe.size())) return false;
    mmJeEinheit_ = Graphmassstaebe[static_cast<std::size_t>(*wahl)].mmJeEinheit;
    return true;
}

bool Dateibefehle::Male(QPrinter& drucker) {
    // Set again although Drucken and Seitenansicht have done so, since the print dialog may have
    // changed the printer's settings in between. The printable area is read after the margins, as
    // it depends on them.
    SetzeMindestraender(drucker);
    const Groesse s = Druckflaeche(drucker);
    Ansicht* ansicht = fenster_.OffeneAnsicht();
    if (!ansicht) return false;
    const std::vector<Druckseite> seiten = ansicht->Seiten(s, mmJeEinheit_, drucker.resolution());
    if (seiten.empty()) return false;
    return DruckeSeiten(drucker, seiten);
}

bool Dateibefehle::GraphPasst(QPrinter& drucker) {
    const Ansicht* ansicht = fenster_.OffeneAnsicht();
    // Views without a scale pass unchecked; the page limit concerns the scaled graph.
    if (!ansicht || !ansicht->MitMassstab() || mmJeEinheit_ <= 0) return true;
    SetzeMindestraender(drucker);
    const std::optional<Groesse> groesse =
        ansicht->Druckgroesse(mmJeEinheit_, drucker.resolution());
    // The graph passes when its size at this scale is known and Seitenraster finds a page grid for
    // it on the area left for the graph. Otherwise the user gets the message below.
    if (groesse && Seitenraster(*groesse, Graphflaeche(Druckflaeche(drucker), Schrift::System())))
        return true;
    Fehler(QStringLiteral("Der Graph ist in diesem Maßstab zu groß zum Drucken (mehr als ") +
           QString::number(MaxDruckseiten) + QStringLiteral(" Seiten)."));
    return false;
}

void Dateibefehle::Drucken() {
    if (!fenster_.OffeneAnsicht() || !WaehleMassstab()) return;
    // At the screen's resolution a page shows texts and lines as the window does.
    QPrinter drucker(QPrinter::ScreenResolution);
    SetzeMindestraender(drucker);
    // The size is checked before the dialog opens, so a graph that is too large does not take the
    // user through the printer settings first. A cancelled dialog ends the command without a
    // message.
    if (!GraphPasst(drucker) || !rueckfragen_->Druckdialog(fenster_.Fenster(), drucker)) return;
    if (!Male(drucker)) Fehler(QStringLiteral("Die Ansicht konnte nicht gedruckt werden."));
}

void Dateibefehle::Seitenansicht() {
    if (!fenster_.OffeneAnsicht() || !WaehleMassstab()) return;
    QPrinter drucker(QPrinter::ScreenResolution);
    SetzeMindestraender(drucker);
    if (!GraphPasst(drucker)) return;
    // Male runs for each repaint of the preview and lays the pages out again for the printer's
    // current settings. The scale is not asked for again; it stays in mmJeEinheit_.
    rueckfragen_->Seitenansicht(fenster_.Fenster(), drucker, [this](QPrinter& d) { Male(d); });
}

} // namespace kurvilo
