// Answers to the main window's questions from a script, for the tests that
// drive the "Datei" menu; every question and message is noted.
#pragma once

#include "shell/dateibefehle.h"

#include <QFile>
#include <QPrinter>
#include <deque>
#include <string>
#include <vector>

namespace kurvilo::test {

// Each test starts without recent sessions from an earlier one.
inline void OhneZuletzt() {
    QFile::remove(Dateibefehle::Einstellungsdatei());
}

class Skriptfragen final : public Rueckfragen {
public:
    struct Protokoll {
        std::vector<std::string> fragen;    // "ungespeichert", "oeffnen", "speichern", ...
        std::vector<std::string> meldungen; // UTF-8
        QStringList filter;                 // of the last file to write
    };

    explicit Skriptfragen(Protokoll& p) : p_(p) {}

    std::deque<QString> dateien;             // answers to the file dialogs; empty: cancelled
    std::deque<int> filterwahl;              // the filter chosen with each file to write
    std::deque<Entscheidung> entscheidungen; // none left: Verwerfen
    std::deque<int> auswahl;                 // none left: cancelled
    bool drucken = true;
    QString druckdatei; // the print dialog sends the pages into this PDF

    QString OeffnenDatei(QWidget&, const QString&) override {
        p_.fragen.push_back("oeffnen");
        return Naechste();
    }
    QString SpeichernDatei(QWidget&, const QString&, const QStringList& filter, const QString&,
                           int& gewaehlt) override {
        p_.fragen.push_back("speichern");
        p_.filter = filter;
        gewaehlt = filterwahl.empty() ? 0 : filterwahl.front();
        if (!filterwahl.empty()) filterwahl.pop_front();
        return Naechste();
    }
    Entscheidung Ungespeichert(QWidget&) override {
        p_.fragen.push_back("ungespeichert");
        if (entscheidungen.empty()) return Entscheidung::Verwerfen;
        const Entscheidung e = entscheidungen.front();
        entscheidungen.pop_front();
        return e;
    }
    std::optional<int> Auswahl(QWidget&, const QString&, const QString&,
                               const QStringList&) override {
        p_.fragen.push_back("auswahl");
        if (auswahl.empty()) return std::nullopt;
        const int a = auswahl.front();
        auswahl.pop_front();
        return a;
    }
    bool Druckdialog(QWidget&, QPrinter& drucker) override {
        p_.fragen.push_back("drucken");
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckdatei);
        return drucken;
    }
    void Seitenansicht(QWidget&, QPrinter& drucker,
                       const std::function<void(QPrinter&)>& malen) override {
        p_.fragen.push_back("seitenansicht");
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckdatei);
        malen(drucker);
    }
    void Meldung(QWidget&, const QString& text) override {
        p_.meldungen.push_back(text.toStdString());
    }

private:
    QString Naechste() {
        if (dateien.empty()) return {};
        const QString d = dateien.front();
        dateien.pop_front();
        return d;
    }
    Protokoll& p_;
};

} // namespace kurvilo::test
