// The dialog "Dialog_1", the installer's only window: its template, the two
// bars drawn over the white rectangles, and the window services the install
// logic (installation.h) asks for.
#pragma once

#include "installer/installation.h"
#include "platform/dialog.h"
#include "platform/langearbeit.h"
#include "platform/malflaeche.h"

#include <QElapsedTimer>
#include <QImage>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kurvilo::installer {

// The template, in dialog units.
Dialogvorlage Dialog1();

class Installationsdialog : public Dialog, public Installationsoberflaeche {
public:
    Installationsdialog(Ddesystem& dde, Pfaddienst& pfade, Dateidienst& dateien,
                        Meldungsdienst& meldungen, QWidget* eltern = nullptr);
    ~Installationsdialog() override;

    Installation& Logik() { return *logik_; }
    QPushButton* Knopf(int id) const;
    QLineEdit* Feld(int id) const;
    // The bars as drawn so far, over the client area.
    const QImage& Balkenbild() const { return balken_; }

    // Installationsoberflaeche
    std::string LiesText(int id) override;
    void SetzeText(int id, std::string_view text) override;
    void AktiviereOk(bool an) override;
    void FokusAufOk() override;
    void FokusAufDialog() override;
    void Piep() override;
    Antwort Meldung(std::string_view text, std::string_view titel, Symbol symbol,
                    Knoepfe knoepfe) override;
    Groesse Clientgroesse() override;
    Zeichenflaeche& HoleDC() override;
    void GibDCFrei() override;
    void VerarbeiteNachrichten() override;
    void Schliesse(bool ok) override;

protected:
    void Einrichten() override;
    // Button 1 installs, button 2 (also Escape and the close box) asks to cancel,
    // button 104 uninstalls.
    void Ereignis(int nummer, kurvilo::Meldung meldung) override;
    void Fokussiert(int nummer) override;

private:
    class Balkenschicht;

    Meldungsdienst& meldungen_;
    QImage balken_;
    Balkenschicht* schicht_ = nullptr;
    std::optional<Malflaeche> dc_;
    std::optional<LangeArbeit> arbeit_;
    QElapsedTimer seitMalen_;
    std::unique_ptr<Installation> logik_;
};

} // namespace kurvilo::installer
