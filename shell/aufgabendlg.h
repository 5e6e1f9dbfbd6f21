// The dialogs of the Funktions- menu's two tasks: the tangent and the normal
// at a chosen x0, and a polynomial from its conditions (Steckbrief). Both
// work through the exact engine and keep their entries in the program state.
#pragma once

#include "programmzustand.h"

#include "platform/dialog.h"
#include "platform/dienste.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>
#include <string>
#include <vector>

namespace kurvilo {

class Tangentendialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int {
        X0Eingabe = 101,
        TangenteKasten = 102,
        NormaleKasten = 103,
        RechnenKnopf = 104,
    };

    // a: the value of the family parameter the views show.
    Tangentendialog(QWidget& eltern, Programmzustand& zustand, double a,
                    std::optional<Tangentenangebot> angebot = std::nullopt);

    QLineEdit& X0Feld() const { return *Element<QLineEdit>(X0Eingabe); }
    QPlainTextEdit& Ausgabe() const { return *ergebnis_; }
    // The lines of the last computation (UTF-8), empty before.
    const std::vector<std::string>& Zeilen() const { return zeilen_; }
    // The checked lines of the last computation, for the graph.
    const std::vector<Zusatzgerade>& Geraden() const { return geraden_; }

    // What the discussion view shows after OK.
    Tangentenwahl Wahl() const;
    // The equations the last computation put into the status line, code page 1252.
    const std::string& Gleichungen() const { return gleichungen_; }
    // Where Escape is polled while the engine works; without one, a LangeArbeit.
    void SetzeAbbruch(Abbruchabfrage* abbruch) { abbruch_ = abbruch; }

protected:
    void Einrichten() override;
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    bool Rechne();

    Programmzustand& zustand_;
    double a_;
    std::optional<Tangentenangebot> angebot_;
    QPlainTextEdit* ergebnis_;
    std::vector<std::string> zeilen_;
    std::vector<Zusatzgerade> geraden_;
    std::string gleichungen_;
    // The entries the lines above were computed for: OK does not compute them
    // again, which for a family can take the exact engine seconds.
    std::optional<Tangentenwahl> gerechnet_;
    Abbruchabfrage* abbruch_ = nullptr;
    bool abgebrochen_ = false; // the last computation was stopped by Escape
};

// "Tangente und Normale...": modal; Ok or Abbruch. On OK the state has the
// lines for the graph and the choice for the discussion view, and
// gleichungen the equations for the status line. An offer from the
// discussion view's entry sets x0 and checks "Tangente" instead of the kept
// entries.
Dialogergebnis ZeigeTangentendialog(QWidget& eltern, Programmzustand& zustand, double a,
                                    std::optional<Tangentenangebot> angebot = std::nullopt,
                                    std::string* gleichungen = nullptr);

// The lines the graph draws for the choice w of the tangent dialog at the
// family's a, in decimals; none where the tangent is undefined there.
std::vector<Zusatzgerade> Tangentengeraden(const Tangentenwahl& w, const Funktionsdaten& d, double a);

class Steckbriefdialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int { GradEingabe = 101, RechnenKnopf = 104, BedingungenText = 105 };

    Steckbriefdialog(QWidget& eltern, Programmzustand& zustand);

    QLineEdit& GradFeld() const { return *Element<QLineEdit>(GradEingabe); }
    QPlainTextEdit& Bedingungen() const { return *bedingungen_; }
    QPlainTextEdit& Ausgabe() const { return *ergebnis_; }
    // The term found by the last computation, code page 1252; empty when none.
    const std::string& Term() const { return term_; }
    // Where Escape is polled while the engine works; without one, a LangeArbeit.
    void SetzeAbbruch(Abbruchabfrage* abbruch) { abbruch_ = abbruch; }

protected:
    bool KannSchliessen() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    bool Rechne();

    Programmzustand& zustand_;
    QPlainTextEdit* bedingungen_;
    QPlainTextEdit* ergebnis_;
    std::string term_;
    Abbruchabfrage* abbruch_ = nullptr;
};

// "Funktion aus Bedingungen...": modal; 1 Übernehmen (the term is f, through
// the function dialog's checks), 2 Cancel.
Dialogergebnis ZeigeSteckbriefdialog(QWidget& eltern, Programmzustand& zustand);

} // namespace kurvilo
