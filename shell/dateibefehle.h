// The commands of the "Datei" menu and the text copies of the "Kopieren" menu:
// sessions to and from files, the recent-file list, export and printing of
// the open view. They get the program state and, through Sitzungsfenster,
// the window's view and a box.
#pragma once

#include "model/programmzustand.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace kurvilo {

class Ansicht;

// What the file commands need of the window they work in: the view it shows,
// the a of its a box, and the recent sessions in its menu.
class Sitzungsfenster {
public:
    // The dialogs' parent, whose title names the session.
    virtual QWidget& Fenster() = 0;
    virtual Ansicht* OffeneAnsicht() const = 0;
    virtual void OeffneAnsicht(Modus modus) = 0;
    virtual void SchliesseAnsicht() = 0;
    virtual double AktuellesA() const = 0;
    virtual std::optional<double> GemerktesA() const = 0;
    virtual void MerkeA(std::optional<double> a) = 0;
    virtual void ZeigeZuletzt(const QStringList& pfade) = 0;

protected:
    ~Sitzungsfenster() = default;
};

// Every question the commands ask the user. The program asks with Qt's
// dialogs; tests answer from a script.
class Rueckfragen {
public:
    enum class Entscheidung { Speichern, Verwerfen, Abbrechen };

    virtual ~Rueckfragen() = default;
    // A session file to open; empty when cancelled.
    virtual QString OeffnenDatei(QWidget& eltern, const QString& verzeichnis) = 0;
    // A file to write with one of the filters; gewaehlt: the index of the filter
    // chosen. Empty when cancelled.
    virtual QString SpeichernDatei(QWidget& eltern, const QString& titel, const QStringList& filter,
                                   const QString& vorschlag, int& gewaehlt) = 0;
    virtual Entscheidung Ungespeichert(QWidget& eltern) = 0;
    // texte: the choices (UTF-8); nothing when cancelled.
    virtual std::optional<int> Auswahl(QWidget& eltern, const QString& titel, const QString& frage,
                                       const QStringList& texte) = 0;
    virtual bool Druckdialog(QWidget& eltern, QPrinter& drucker) = 0;
    virtual void Seitenansicht(QWidget& eltern, QPrinter& drucker,
                               const std::function<void(QPrinter&)>& malen) = 0;
    virtual void Meldung(QWidget& eltern, const QString& text) = 0;
};

// The questions as Qt's file, message, print and print preview dialogs.
std::unique_ptr<Rueckfragen> QtRueckfragen();

class Dateibefehle {
public:
    Dateibefehle(Sitzungsfenster& fenster, Programmzustand& zustand);
    ~Dateibefehle();

    void SetzeRueckfragen(std::unique_ptr<Rueckfragen> r) { rueckfragen_ = std::move(r); }

    void Neu();
    void Oeffnen();
    bool Speichern();
    bool SpeichernUnter();
    void Exportieren();
    void Drucken();
    void Seitenansicht();
    void Zuletzt(int i); // 0 the most recent
    void KopiereBericht();
    void KopiereTabelle();

    // The session file, or the file of the command line; false after a message.
    bool Lade(const QString& pfad);
    // True when the window may close or a new session may replace this one:
    // nothing unsaved, or the user saved or dropped it.
    bool DarfVerwerfen();
    bool Geaendert() const;
    // The window's title: the session's file name before the program's, with
    // "*" after it while the session has changes; "Kurvilo V2.8" alone for a
    // session without a file and without changes.
    QString Titel() const;
    void ZeigeTitel();

    Sitzung AktuelleSitzung() const;
    void Uebernimm(const Sitzung& s);
    const QString& Datei() const { return datei_; }
    const QStringList& ZuletztListe() const { return zuletzt_; }

    // The recent-file list lives in this settings file.
    static QString Einstellungsdatei();

private:
    bool Schreibe(const QString& pfad);
    void Gespeichert();
    void MerkeZuletzt(const QString& pfad);
    void ZeigeZuletzt();
    // For the graph: the scale to print at; false when cancelled.
    bool WaehleMassstab();
    // False after a message when the graph at that scale would take more than
    // MaxDruckseiten pages of the printer's paper.
    bool GraphPasst(QPrinter& drucker);
    // The open view's pages on the printer.
    bool Male(QPrinter& drucker);
    void Fehler(const QString& text);

    Sitzungsfenster& fenster_;
    Programmzustand& zustand_;
    std::unique_ptr<Rueckfragen> rueckfragen_;
    QString datei_;
    std::string gespeichert_; // the session as last saved, opened or begun
    QStringList zuletzt_;
    double mmJeEinheit_ = 0; // the graph's scale chosen for this print
};

} // namespace kurvilo
