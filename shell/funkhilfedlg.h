// The function overview "FUNKHELPDLG": every name the term syntax knows, with
// its meaning.
#pragma once

#include "platform/dialog.h"
#include "platform/dienste.h"

#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <string_view>

namespace kurvilo {

struct Funktionshilfe {
    std::string_view name;      // UTF-8, as listed
    std::string_view bedeutung; // a single blank for the headings
};

inline constexpr std::array<Funktionshilfe, 37> Funktionsuebersicht{{
    {"Parameter:", " "},
    {"x", "Funktionsparameter"},
    {"a", "Scharparameter"},
    {"Konstanten:", " "},
    {"e", "Euler´sche Zahl e=2,71828..."},
    {"pi", "Kreiskonstante pi=3.14159..."},
    {"triviale Rechenoperationen:", " "},
    {"+", "Addition"},
    {"-", "Subtraktion"},
    {"*", "Multiplikation"},
    {"/", "Division"},
    {"^", "Potenz"},
    {"Funktionen:", " "},
    {"sign(x)", "Vorzeichen von x"},
    {"abs(x)", "Betrag von x"},
    {"sqrt(x)", "(Quadrat-)Wurzel aus x"},
    {"logaritmische Funktionen:", " "},
    {"lg(x)", "10er Logaritmus von x"},
    {"lb(x)", "2er Logaritmus von x"},
    {"ln(x)", "natürlicher Logaritmus von x"},
    {"trigenometrische Funktionen:", " "},
    {"sin(x)", "Sinus von x"},
    {"cos(x)", "Cosinus von x"},
    {"tan(x)", "Tangens von x"},
    {"cot(x)", "Cotangens von x"},
    {"arcsin(x)", "Arcussinus von x"},
    {"arccos(x)", "Arcuscosinus von x"},
    {"arctan(x)", "Arcustangens von x"},
    {"arccot(x)", "Arcuscotangens von x"},
    {"sinh(x)", "Hyperbelsinus von x"},
    {"cosh(x)", "Hyperbelcosinus von x"},
    {"tanh(x)", "Hyperbeltangens von x"},
    {"coth(x)", "Hyperbelcotangens von x"},
    {"arcsinh(x)", "Hyperbelarcussinus von x"},
    {"arccosh(x)", "Hyperbelarcuscosinus von x"},
    {"arctanh(x)", "Hyperbelarcustangens von x"},
    {"arccoth(x)", "Hyperbelarcuscotangens von x"},
}};

// The list of names and the meaning of the selected one. Modal from the help
// menu, modeless from the function dialog.
class Funktionsuebersichtsdialog final : public Dialog {
public:
    // The controls the dialog addresses, by their numbers in the template.
    enum Steuer : int { BedeutungFeld = 101, Funktionsliste = 102 };

    Funktionsuebersichtsdialog(QWidget& eltern, Statusausgabe& status);

    QListWidget& Liste() const { return *Element<QListWidget>(Funktionsliste); }
    QLineEdit& Bedeutung() const { return *Element<QLineEdit>(BedeutungFeld); }

protected:
    void Einrichten() override;
    void Ereignis(int nummer, Meldung meldung) override;
    void Aktiviert(bool aktiv) override;

private:
    Statusausgabe& status_;
};

// Command 901: modal.
void ZeigeFunktionsuebersicht(QWidget& eltern, Statusausgabe& status);

} // namespace kurvilo
