// The main window: menu, button bar, status line and at most one view. It
// owns the program state, dispatches every command and computes the
// derivatives when a view opens after the function changed.
#pragma once

#include "ansicht.h"
#include "befehle.h"
#include "buttonzeile.h"
#include "dateibefehle.h"
#include "platform/hilfe.h"
#include "programmzustand.h"
#include "statuszeile.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace kurvilo {

class Aufzeichnung;

inline constexpr char Hilfedatei[] = "kurvlo.hlp";
inline constexpr char Hilfestichwort[] = "Inhalt";

class Hauptfenster final : public QMainWindow, public Sitzungsfenster {
public:
    Hauptfenster();
    ~Hauptfenster() override;

    Programmzustand& Zustand() { return zustand_; }
    Statuszeile& Status() const { return *statuszeile_; }
    Buttonzeile& Leiste() const { return *leiste_; }
    Hilfe& Hilfefenster() { return hilfe_; }
    Modus AktuellerModus() const { return ansicht_ ? ansicht_->Art() : Modus::Keine; }
    // The open view's window.
    QWidget* Ansicht() const { return ansicht_ ? &ansicht_->Fenster() : nullptr; }
    kurvilo::Ansicht* OffeneAnsicht() const override { return ansicht_.get(); }
    QWidget& Fenster() override { return *this; }
    // The open view, if it is of that kind.
    Graphansicht* Graph() const;
    Diskussionsansicht* Diskussion() const;
    Tabellenansicht* Tabelle() const;
    QAction* Menuepunkt(int nummer) const;
    Dateibefehle& Datei() const { return *datei_; }

    // A command from the menu (parameter 0) or the button bar.
    void Befehl(int nummer, int parameter);

    void OeffneAnsicht(Modus modus) override;
    // Back to no view, as at start: the a box empty and disabled.
    void SchliesseAnsicht() override;
    // The recent sessions in the "Datei" menu, the most recent first.
    void ZeigeZuletzt(const QStringList& pfade) override;
    void BerechneAbleitungen();
    void FuelleAListe();
    double AktuellesA() const override;
    // The a the tangent dialog works at: the a box's, or the first view's.
    double AFuerTangente() const;
    // An a chosen for the current function while no view shows it (a session
    // opened without a view): the a box starts there when it is next filled,
    // and the session keeps it. A new function forgets it.
    void MerkeA(std::optional<double> a) override;
    std::optional<double> GemerktesA() const override;
    // The graph or the term picture of f, f´, f´´ from the open view.
    void KopiereBild(Quelle quelle);
    // A logical size in the screen's device pixels, which a PNG is made with.
    Groesse Geraetepixel(Groesse pixel) const;

    // The help at the keyword "Inhalt"; F1 anywhere outside a modal dialog.
    void OeffneHilfe();
    // The About dialog, modal.
    void Ueber();

    // The window's size and place as the last run left them, kept in the
    // settings file when the window closes; nothing without a last run.
    void StelleGeometrieHer();
    void MerkeGeometrie() const;

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    class Clientbereich;

    // One member per command.
    void Werkzeugwahl(int werkzeug);       // 0
    void NeuesA();                         // 1
    void Funktionseingabe();               // 101
    void Koordinateneingabe();             // 102
    void Neuaufbau(); // the open view afresh from the state
    bool GeradenZumA(); // a family's tangent lines for the current a; false without
    void Funktionsgraph();                 // 201
    void Funktionsdiskussion();            // 202
    void Wertetabelle();                   // 203
    void Integral();                       // 401
    // The tangent dialog from the menu, or with an entry of the discussion view offered.
    void Tangente(std::optional<Tangentenangebot> angebot = std::nullopt);
    void Funktionsuebersicht();            // 901
    void Navigation(Befehlsnummer befehl); // 501 back, 502 forward, 503 the dialog's window
    void Umschalten(Befehlsnummer befehl); // 511 colours, 512 legend, 513 asymptotes
    // The navigation items for the open view, the check items for the state.
    void Navigationspunkte();

    // One member per view: makes it as a child of the client area.
    std::unique_ptr<kurvilo::Ansicht> OeffneGraph();
    std::unique_ptr<kurvilo::Ansicht> OeffneDiskussion();
    std::unique_ptr<kurvilo::Ansicht> OeffneTabelle();

    template <class T> T* Offen() const { return dynamic_cast<T*>(Ansicht()); }
    QAction* Punkt(Befehlsnummer befehl) const;

    void BaueMenue();
    void SetzeMenuezustand();
    void Menuehinweis(QAction* punkt);
    void Anordnen();
    void PosteNullnachricht();

    Statuszeile* statuszeile_ = nullptr; // made first: the state refers to it
    Programmzustand zustand_;
    struct AFuerFunktion {
        std::string termtext;
        double avon, abis, astep, a;
    };
    std::optional<AFuerFunktion> gemerktesA_;
    Hilfe hilfe_;
    Clientbereich* client_ = nullptr;
    Buttonzeile* leiste_ = nullptr;
    // The open view, its window a child of the client area; its one owner.
    std::unique_ptr<kurvilo::Ansicht> ansicht_;
    std::map<int, QAction*> menuepunkte_;
    std::unique_ptr<Dateibefehle> datei_;
    // The status output the views get: their closing "Fertig" gives way to the
    // note on a missing derivative, which would otherwise vanish at once.
    class Ansichtsstatus final : public Statusausgabe {
    public:
        explicit Ansichtsstatus(const Hauptfenster& fenster) : fenster_(fenster) {}
        void ZeigeStatus(std::string_view text) override;
        void ZeigeFehler(std::string_view text) override;

    private:
        const Hauptfenster& fenster_;
    };
    Ansichtsstatus ansichtsstatus_{*this};
    bool f1Gedrueckt_ = false;
    QElapsedTimer letzterKlick_;
    QElapsedTimer dialogZu_; // a modal dialog of this window ended: its focus is still to come
};

} // namespace kurvilo
