#include "hauptfenster.h"

#include "aufgabendlg.h"
#include "bilder.h"
#include "dateibefehle.h"
#include "discussion/diskussionsansicht.h"
#include "funkhilfedlg.h"
#include "funktiongdlg.h"
#include "funktionsdlg.h"
#include "integraldlg.h"
#include "koordinatendlg.h"
#include "model/ableitungen.h"
#include "model/schar.h"
#include "optionendlg.h"
#include "platform/aufzeichnung.h"
#include "platform/bildschirm.h"
#include "platform/text.h"
#include "platform/zwischenablage.h"
#include "plot/graphansicht.h"
#include "table/tabellenansicht.h"
#include "term/ableitung.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"
#include "ueberdlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>

namespace kurvilo {
namespace {

// The null message (number 0) that the value table posts after a full paint.
const QEvent::Type Nullnachricht = static_cast<QEvent::Type>(QEvent::registerEventType());

using B = Befehlsnummer;

// One line of a popup. BaueMenue turns it into an action; with abhakbar set the action carries a
// check mark, whose state Navigationspunkte takes from the program state.
struct Menueeintrag {
    std::optional<Befehlsnummer> nummer; // none: a separator
    const char* text = nullptr;
    const char* hinweis = nullptr; // code page 1252
    bool abhakbar = false;
    const char* taste = nullptr; // shortcut, as QKeySequence reads it
};

// The recent sessions of the "Datei" menu, Zuletzt1 to Zuletzt4.
constexpr int ErsteZuletzt = Nummer(B::Zuletzt1);

struct Popup {
    const char* text;
    std::vector<Menueeintrag> punkte;
};

const Popup Menue[] = {
    {"&Datei",
     {{B::Neu, "&Neu", "Neue Sitzung mit den Startwerten", false, "Ctrl+N"},
      {B::Oeffnen, "\xD6&ffnen...", "Sitzung aus einer Datei laden", false, "Ctrl+O"},
      {B::Speichern, "&Speichern", "Sitzung in ihre Datei speichern", false, "Ctrl+S"},
      {B::SpeichernUnter, "Speichern &unter...", "Sitzung in eine neue Datei speichern"},
      {},
      {B::Exportieren, "&Exportieren...", "Ansicht in eine Datei exportieren"},
      {B::Drucken, "&Drucken...", "Ansicht drucken", false, "Ctrl+P"},
      {B::Seitenansicht, "Seiten&ansicht...", "Druckbild der Ansicht zeigen"},
      {},
      {B::Zuletzt1, "", ""},
      {B::Zuletzt2, "", ""},
      {B::Zuletzt3, "", ""},
      {B::Zuletzt4, "", ""},
      {},
      {B::Beenden, "&Beenden", "Kurvilo beenden", false, "Ctrl+Q"}}},
    {"&Eingabe",
     {{B::Funktion, "&Funktion", "Funktionseingabe"},
      {B::Koordinaten, "&Koordinaten", "Koordinateneingabe"}}},
    {"&Funktions-",
     {{B::Graph, "&Graph", "Funktionsgraph zeichnen"},
      {B::Diskussion, "&Diskussion", "Funktion diskutieren"},
      {B::Wertetabelle, "&Wertetabelle", "Wertetabelle"},
      {},
      {B::FunktionG, "&Zweite Funktion g...", "Zweite Funktion g eingeben oder entfernen"},
      {B::Tangente, "&Tangente und Normale...", "Tangente und Normale an f in einer Stelle x0"},
      {B::Steckbrief, "Funktion aus &Bedingungen...",
       "Ganzrationale Funktion aus Bedingungen bestimmen (Steckbrief)"}}},
    // The keys after the tab are only shown; the graph view handles them.
    {"&Ansicht",
     {{B::ZoomZurueck,
       "Zoom &zur\xFC"
       "ck\tR\xFC"
       "cktaste",
       "Voriger Ausschnitt des Graphen"},
      {B::ZoomVor, "Zoom &vor\tAlt+Rechts",
       "N\xE4"
       "chster Ausschnitt des Graphen"},
      {B::Ausschnitt,
       "&Urspr\xFC"
       "nglicher Ausschnitt\tPos1",
       "Ausschnitt aus dem Koordinatendialog"},
      {},
      {B::FarbigeKurven, "&Farbige Kurven", "f, f\xB4 und f\xB4\xB4 in Farben, Scharen abgestuft",
       true},
      {B::Legende, "&Legende", "Kasten mit den Namen der gezeichneten Kurven", true},
      {B::Asymptoten, "&Asymptoten zeigen", "Asymptoten von f gestrichelt zeichnen", true},
      {B::ExakteWerte, "&Exakte Werte",
       "Exakte Werte der Diskussion vom Computeralgebrasystem Giac, von der Suche gepr\xFC" "ft",
       true},
      {B::Ortskurven, "&Ortskurven zeigen",
       "Ortskurven der Hoch-, Tief- und Wendepunkte der Schar gestrichelt zeichnen", true}}},
    {"&Kopieren",
     {{B::KopiereGraph, "&Graph", "Graph -> Zwischenablage"},
      {},
      {B::KopiereF, "Term &f(x)", "Funktionsterm -> Zwischenablage"},
      {B::KopiereF1, "Term f\xB4(&x)", "Term 1.Ableitung -> Zwischenablage"},
      {B::KopiereF2, "&Term f\xB4\xB4(x)", "Term 2.Ableitung -> Zwischenablage"},
      {},
      {B::KopiereBericht, "&Bericht", "Bericht -> Zwischenablage"},
      {B::KopiereTabelle, "&Wertetabelle", "Wertetabelle -> Zwischenablage"}}},
    {"&Hilfe",
     {{B::Hilfe, "&Inhalt", "Inhalt der Kurvilo Hilfe"},
      {B::Funktionsuebersicht, "&Funktionen", "Hilfe zu Funktionen"},
      {},
      {B::Ueber,
       "&\xDC"
       "ber",
       "\xDC"
       "ber Kurvilo"}}},
};

// Searches the table by command number. Null means that no entry has the number or that its entry
// has no hint; Menuehinweis then shows the product title.
const char* Hinweis(int nummer) {
    for (const Popup& p : Menue)
        for (const Menueeintrag& e : p.punkte)
            if (e.nummer && Nummer(*e.nummer) == nummer) return e.hinweis;
    return nullptr;
}

} // namespace

// The client area below the menu: status line, bar and view are placed here.
class Hauptfenster::Clientbereich final : public QWidget {
public:
    explicit Clientbereich(Hauptfenster& fenster) : QWidget(&fenster), fenster_(fenster) {}

protected:
    // The children have no layout manager, so each resize must place them again by hand.
    void resizeEvent(QResizeEvent*) override { fenster_.Anordnen(); }

private:
    Hauptfenster& fenster_;
};

Hauptfenster::Hauptfenster()
    : statuszeile_(new Statuszeile(nullptr)), zustand_(*statuszeile_),
      hilfe_(DateiNebenProgramm(Hilfedatei)) {
    setWindowTitle(AusCp1252(Produkttitel));
    setWindowIcon(Programmsymbol());
    setMinimumSize(500, 310);
    client_ = new Clientbereich(*this);
    setCentralWidget(client_);
    statuszeile_->setParent(client_);
    statuszeile_->show();
    leiste_ = new Buttonzeile(client_, *statuszeile_,
                              [this](int nummer, int parameter) { Befehl(nummer, parameter); });
    BaueMenue();
    datei_ = std::make_unique<Dateibefehle>(*this, zustand_);
    ZeigeZuletzt(datei_->ZuletztListe());
    resize(640, 480);
    qApp->installEventFilter(this);
}

Hauptfenster::~Hauptfenster() {
    // Comes first, so that events raised while the view is torn down no longer enter eventFilter.
    qApp->removeEventFilter(this);
    // The view goes before the status line it writes to.
    ansicht_.reset();
}

// Makes one action per table entry and records it in menuepunkte_ under its number. That map is
// what Punkt and Menuepunkt search, so the state functions called at the end must run after the
// loop.
void Hauptfenster::BaueMenue() {
    for (const Popup& p : Menue) {
        QMenu* popup = menuBar()->addMenu(AusCp1252(p.text));
        for (const Menueeintrag& e : p.punkte) {
            if (!e.nummer) {
                popup->addSeparator();
                continue;
            }
            QAction* punkt = popup->addAction(AusCp1252(e.text));
            const int nummer = Nummer(*e.nummer);
            // Menuehinweis reads the number back from here. Actions without data, such as the
            // titles in the menu bar, yield 0 there and so get no hint.
            punkt->setData(nummer);
            punkt->setCheckable(e.abhakbar);
            if (e.taste) punkt->setShortcut(QKeySequence(QString::fromLatin1(e.taste)));
            connect(punkt, &QAction::triggered, this, [this, nummer] { Befehl(nummer, 0); });
            menuepunkte_[nummer] = punkt;
        }
        connect(popup, &QMenu::hovered, this, &Hauptfenster::Menuehinweis);
        connect(popup, &QMenu::aboutToHide, this,
                [this] { statuszeile_->ZeigeStatus(Produkttitel); });
    }
    connect(menuBar(), &QMenuBar::hovered, this, &Hauptfenster::Menuehinweis);
    // modus_ is still Keine here, so the copy, export and print items start out grayed.
    SetzeMenuezustand();
    // The way back and forward is known only when the menu opens.
    connect(qobject_cast<QMenu*>(Punkt(B::ZoomZurueck)->parent()), &QMenu::aboutToShow, this,
            &Hauptfenster::Navigationspunkte);
    Navigationspunkte();
}

void Hauptfenster::Navigationspunkte() {
    const Graphansicht* graph = Graph();
    Punkt(B::ZoomZurueck)->setEnabled(graph && graph->Rechnung().Verlauf().KannZurueck());
    Punkt(B::ZoomVor)->setEnabled(graph && graph->Rechnung().Verlauf().KannVor());
    Punkt(B::Ausschnitt)->setEnabled(graph != nullptr);
    const Darstellung& d = zustand_.darstellung;
    Punkt(B::FarbigeKurven)->setChecked(d.farbigeKurven);
    Punkt(B::Legende)->setChecked(d.legende);
    Punkt(B::Asymptoten)->setChecked(d.asymptoten);
    Punkt(B::ExakteWerte)->setChecked(d.exakteWerte);
    Punkt(B::Ortskurven)->setChecked(d.ortskurven);
}

void Hauptfenster::Navigation(Befehlsnummer befehl) {
    Graphansicht* graph = Graph();
    if (!graph) return;
    if (befehl == B::ZoomZurueck) graph->ZoomZurueck();
    if (befehl == B::ZoomVor) graph->ZoomVor();
    if (befehl == B::Ausschnitt) graph->UrspruenglicherAusschnitt();
}

void Hauptfenster::Umschalten(Befehlsnummer befehl) {
    Darstellung& d = zustand_.darstellung;
    if (befehl == B::FarbigeKurven) d.farbigeKurven = !d.farbigeKurven;
    if (befehl == B::Legende) d.legende = !d.legende;
    if (befehl == B::Asymptoten) d.asymptoten = !d.asymptoten;
    if (befehl == B::ExakteWerte) d.exakteWerte = !d.exakteWerte;
    if (befehl == B::Ortskurven) d.ortskurven = !d.ortskurven;
    Navigationspunkte();
    if (ansicht_) ansicht_->SetzeDarstellung(d);
}

// Grayed by the open view: each copy and the export and printing need one
// that has what they take.
void Hauptfenster::SetzeMenuezustand() {
    const std::pair<B, Quelle> kopien[] = {
        {B::KopiereGraph, Quelle::Graph},     {B::KopiereF, Quelle::TermF},
        {B::KopiereF1, Quelle::TermF1},       {B::KopiereF2, Quelle::TermF2},
        {B::KopiereBericht, Quelle::Bericht}, {B::KopiereTabelle, Quelle::Tabelle}};
    for (const auto& [nummer, quelle] : kopien)
        Punkt(nummer)->setEnabled(ansicht_ && Bietet(*ansicht_, quelle));
    for (B nummer : {B::Exportieren, B::Drucken, B::Seitenansicht})
        Punkt(nummer)->setEnabled(ansicht_ != nullptr);
}

// Paths beyond AnzahlZuletzt are ignored and items without a path are hidden. The actions must
// already exist, since they are used without a check.
void Hauptfenster::ZeigeZuletzt(const QStringList& pfade) {
    for (int i = 0; i < AnzahlZuletzt; ++i) {
        QAction* punkt = menuepunkte_[ErsteZuletzt + i];
        const bool da = i < pfade.size();
        punkt->setVisible(da);
        if (!da) continue;
        QString name = QFileInfo(pfade[i]).fileName();
        // A single ampersand would be taken as the mark of an access key. A second path ending in
        // "a&b.x" becomes "&2 a&&b.x", shown as "2 a&b.x" with 2 as its key.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        punkt->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + name);
    }
}

// Recent sessions are handled before the table lookup, because their table hint is empty and the
// path is known only at run time.
void Hauptfenster::Menuehinweis(QAction* punkt) {
    const int nummer = punkt ? punkt->data().toInt() : 0;
    if (nummer >= ErsteZuletzt && nummer < ErsteZuletzt + AnzahlZuletzt) {
        // The hint is the session's whole path.
        const int i = nummer - ErsteZuletzt;
        const QStringList& pfade = datei_->ZuletztListe();
        // The list can be shorter than the range of numbers, hence the index check; the status is
        // then empty.
        statuszeile_->ZeigeStatus(i < pfade.size() ? NachCp1252(pfade[i]) : std::string());
        return;
    }
    const char* hinweis = nummer ? Hinweis(nummer) : nullptr;
    statuszeile_->ZeigeStatus(hinweis ? std::string_view(hinweis) : Produkttitel);
}

Graphansicht* Hauptfenster::Graph() const {
    return Offen<Graphansicht>();
}

Diskussionsansicht* Hauptfenster::Diskussion() const {
    return Offen<Diskussionsansicht>();
}

Tabellenansicht* Hauptfenster::Tabelle() const {
    return Offen<Tabellenansicht>();
}

// Null for a command that has no menu item, such as Integral. The callers here use the result
// unchecked, so they may pass only commands that stand in Menue.
QAction* Hauptfenster::Punkt(Befehlsnummer befehl) const {
    return Menuepunkt(Nummer(befehl));
}

// Uses find, because operator[] would add a null action for an unknown number.
QAction* Hauptfenster::Menuepunkt(int nummer) const {
    const auto it = menuepunkte_.find(nummer);
    return it == menuepunkte_.end() ? nullptr : it->second;
}

void Hauptfenster::Anordnen() {
    const int w = client_->width();
    const int h = client_->height();
    statuszeile_->setGeometry(0, h - 20, w, 20);
    leiste_->setGeometry(-1, -1, w + 2, 40);
    if (ansicht_) ansicht_->Fenster().setGeometry(0, 40, w, h - 60);
}

void Hauptfenster::Befehl(int nummer, int parameter) {
    const auto befehl = static_cast<Befehlsnummer>(nummer);
    if (befehl == B::Werkzeug) {
        if (Graph()) Werkzeugwahl(parameter & 0xFFFF);
        return;
    }
    if (befehl == B::NeuesA) {
        NeuesA();
        return;
    }
    if ((parameter & 0xFFFF) != 0) return;
    // A number that names no command does nothing.
    switch (befehl) {
    case B::Werkzeug:
    case B::NeuesA: break;
    case B::Funktion: Funktionseingabe(); break;
    case B::Koordinaten: Koordinateneingabe(); break;
    case B::Graph: Funktionsgraph(); break;
    case B::Diskussion: Funktionsdiskussion(); break;
    case B::Wertetabelle: Wertetabelle(); break;
    case B::FunktionG:
        if (ZeigeFunktionGDialog(*this, zustand_) == Dialogergebnis::Ok) Neuaufbau();
        break;
    case B::Tangente: Tangente(); break;
    case B::Steckbrief:
        if (ZeigeSteckbriefdialog(*this, zustand_) != Dialogergebnis::Ok) break;
        zustand_.darstellung.geraden.clear();
        zustand_.darstellung.tangentenwahl.reset();
        Neuaufbau();
        break;
    case B::KopiereGraph: KopiereBild(Quelle::Graph); break;
    case B::KopiereF: KopiereBild(Quelle::TermF); break;
    case B::KopiereF1: KopiereBild(Quelle::TermF1); break;
    case B::KopiereF2: KopiereBild(Quelle::TermF2); break;
    case B::KopiereBericht: datei_->KopiereBericht(); break;
    case B::KopiereTabelle: datei_->KopiereTabelle(); break;
    case B::Integral: Integral(); break;
    case B::ZoomZurueck:
    case B::ZoomVor:
    case B::Ausschnitt: Navigation(befehl); break;
    case B::FarbigeKurven:
    case B::Legende:
    case B::Asymptoten:
    case B::ExakteWerte:
    case B::Ortskurven: Umschalten(befehl); break;
    case B::Funktionsuebersicht: Funktionsuebersicht(); break;
    case B::Ueber: Ueber(); break;
    case B::Hilfe: OeffneHilfe(); break;
    case B::Neu: datei_->Neu(); break;
    case B::Oeffnen: datei_->Oeffnen(); break;
    case B::Speichern: datei_->Speichern(); break;
    case B::SpeichernUnter: datei_->SpeichernUnter(); break;
    case B::Exportieren: datei_->Exportieren(); break;
    case B::Drucken: datei_->Drucken(); break;
    case B::Seitenansicht: datei_->Seitenansicht(); break;
    case B::Beenden: close(); break;
    case B::Zuletzt1:
    case B::Zuletzt2:
    case B::Zuletzt3:
    case B::Zuletzt4: datei_->Zuletzt(nummer - ErsteZuletzt); break;
    }
    // A dialog's OK or a switch of the "Ansicht" menu may have changed the session.
    datei_->ZeigeTitel();
}

void Hauptfenster::Werkzeugwahl(int werkzeug) {
    // Graph() is used unchecked: Befehl calls this only in graph mode. A number that belongs to no
    // tool is ignored.
    if (const auto w = WerkzeugMitNummer(werkzeug)) Graph()->SetzeWerkzeug(*w);
}

// A family's tangent and normal are drawn for the current a.
bool Hauptfenster::GeradenZumA() {
    Darstellung& darstellung = zustand_.darstellung;
    if (!darstellung.tangentenwahl || !EnthaeltA(zustand_.funktionsdaten.f.get())) return false;
    darstellung.geraden = Tangentengeraden(*darstellung.tangentenwahl, zustand_.funktionsdaten, AktuellesA());
    return true;
}

void Hauptfenster::NeuesA() {
    if (!ansicht_) return;
    if (const std::string_view hinweis = ansicht_->BeiNeuemA(); !hinweis.empty())
        statuszeile_->ZeigeStatus(hinweis);
    // As the discussion view works them out for the member the box chooses.
    if (GeradenZumA()) ansicht_->SetzeDarstellung(zustand_.darstellung);
    ansicht_->SetzeA(AktuellesA());
    ansicht_->Fokus();
}

// After OK the open view shows what was entered: a view left with the old
// function or window would mislead, and its tools would compute on it.
void Hauptfenster::Funktionseingabe() {
    const std::string vorher = zustand_.funktionsdaten.termtext;
    if (ZeigeFunktionsdialog(*this, zustand_) != Dialogergebnis::Ok) return;
    Darstellung& d = zustand_.darstellung;
    // The tangent belongs to f: a new term takes it away; with the same term
    // (only a's range changed, or OK alone) it stays, at the a then chosen.
    if (zustand_.funktionsdaten.termtext != vorher) {
        d.geraden.clear();
        d.tangentenwahl.reset();
    }
    Neuaufbau();
}

void Hauptfenster::Tangente(std::optional<Tangentenangebot> angebot) {
    std::string gleichungen;
    if (ZeigeTangentendialog(*this, zustand_, AFuerTangente(), std::move(angebot), &gleichungen) !=
        Dialogergebnis::Ok)
        return;
    if (ansicht_) ansicht_->SetzeDarstellung(zustand_.darstellung);
    // The graph's paint ends with "Fertig": the lines are drawn first, so that
    // the equations stay in the status line, as the area tool's result does.
    if (Graphansicht* graph = Graph()) graph->ZeichneAusstehendes();
    statuszeile_->ZeigeStatus(gleichungen);
}

void Hauptfenster::Koordinateneingabe() {
    if (ZeigeKoordinatendialog(*this, zustand_) == Dialogergebnis::Ok) Neuaufbau();
}

void Hauptfenster::Neuaufbau() {
    if (ansicht_) OeffneAnsicht(ansicht_->Art());
}

void Hauptfenster::Funktionsgraph() {
    statuszeile_->ZeigeStatus("Plot-Optionen");
    if (ZeigeOptionendialog(*this, zustand_) != Dialogergebnis::Abbruch) OeffneAnsicht(Modus::Graph);
}

void Hauptfenster::Funktionsdiskussion() {
    OeffneAnsicht(Modus::Diskussion);
}

void Hauptfenster::Wertetabelle() {
    OeffneAnsicht(Modus::Tabelle);
}

void Hauptfenster::Integral() {
    if (ZeigeIntegraldialog(*this, zustand_) != Dialogergebnis::Ok) return;
    const Integralgrenzen& g = zustand_.integralgrenzen;
    Graphansicht* graph = Graph();
    if (graph && g.zwischenFundG && graph->Rechnung().Gewaehlt(KurveG)) {
        graph->FlaecheZwischen(g.untereGrenze, g.obereGrenze);
        return;
    }
    if (graph)
        // The dialog asks for the definite integral: the area comes with the
        // signed integral, so that neither is taken for the other.
        graph->Flaeche(zustand_.integralgrenzen.untereGrenze, zustand_.integralgrenzen.obereGrenze,
                       true);
}

void Hauptfenster::Funktionsuebersicht() {
    ZeigeFunktionsuebersicht(*this, *statuszeile_);
}

void Hauptfenster::OeffneAnsicht(Modus modus) {
    BerechneAbleitungen();
    GeradenZumA(); // for the a the view starts at
    if (Graph()) leiste_->PlotwerkzeugeAus();
    ansicht_.reset();
    switch (modus) {
    case Modus::Keine: break;
    case Modus::Graph:
        leiste_->PlotwerkzeugeEin();
        ansicht_ = OeffneGraph();
        break;
    case Modus::Diskussion: ansicht_ = OeffneDiskussion(); break;
    case Modus::Tabelle: ansicht_ = OeffneTabelle(); break;
    }
    SetzeMenuezustand();
    const Funktionsdaten& d = zustand_.funktionsdaten;
    // A graph or discussion starts at ´a´von. With the function unchanged the a
    // box keeps the user's choice, and the fresh view follows it, so the box and
    // the view never show different values of a.
    if (ansicht_ && MitA(d)) ansicht_->SetzeA(AktuellesA());
    zustand_.ableitungshinweis = Ableitungshinweis(d);
    if (ansicht_) {
        ansicht_->Fenster().setGeometry(0, 0, client_->width(), client_->height());
        ansicht_->Fenster().show();
        Anordnen();
        // The graph takes the keys for zoom, pan and tracing, the report those for scrolling.
        ansicht_->Fokus();
    }
    Navigationspunkte();
}

void Hauptfenster::SchliesseAnsicht() {
    if (Graph()) leiste_->PlotwerkzeugeAus();
    ansicht_.reset();
    zustand_.ableitungshinweis.clear();
    leiste_->LeereAListe();
    leiste_->AktiviereAListe(false);
    SetzeMenuezustand();
    Navigationspunkte();
}

std::unique_ptr<kurvilo::Ansicht> Hauptfenster::OeffneGraph() {
    auto graph = std::make_unique<Graphansicht>(
        client_, zustand_.funktionsdaten, zustand_.koordinaten, zustand_.optionen, ansichtsstatus_);
    graph->SetzeDarstellung(zustand_.darstellung);
    return AlsAnsicht(std::move(graph));
}

std::unique_ptr<kurvilo::Ansicht> Hauptfenster::OeffneDiskussion() {
    auto diskussion = std::make_unique<Diskussionsansicht>(
        client_, zustand_.funktionsdaten, zustand_.koordinaten, zustand_.optionen, ansichtsstatus_);
    diskussion->Text().SetzeExakt(zustand_.darstellung.exakteWerte);
    diskussion->Text().SetzeTangente(zustand_.darstellung.tangentenwahl);
    // A chosen entry's tangent: the dialog with its x0, as the menu item opens it.
    diskussion->Text().BeiTangente([this](const Tangentenangebot& angebot) {
        Tangente(angebot);
        datei_->ZeigeTitel();
    });
    // The split between formulas and report, as the user last left it.
    const QSettings einstellungen(Dateibefehle::Einstellungsdatei(), QSettings::IniFormat);
    diskussion->SetzeBerichtsanteil(
        einstellungen.value(QStringLiteral("diskussion/bericht"), 0.5).toDouble());
    diskussion->BeiNeuerAufteilung([](double anteil) {
        QSettings(Dateibefehle::Einstellungsdatei(), QSettings::IniFormat)
            .setValue(QStringLiteral("diskussion/bericht"), anteil);
    });
    return AlsAnsicht(std::move(diskussion));
}

// Only the exact text "Fertig" is replaced, and only while a note exists; progress texts pass
// unchanged. The note is looked up at each call, so a view need not be told when it changes.
void Hauptfenster::Ansichtsstatus::ZeigeStatus(std::string_view text) {
    const std::string& hinweis = fenster_.zustand_.ableitungshinweis;
    fenster_.statuszeile_->ZeigeStatus(text == "Fertig" && !hinweis.empty() ? hinweis : text);
}

void Hauptfenster::Ansichtsstatus::ZeigeFehler(std::string_view text) {
    fenster_.statuszeile_->ZeigeFehler(text);
}

std::unique_ptr<kurvilo::Ansicht> Hauptfenster::OeffneTabelle() {
    return AlsAnsicht(std::make_unique<Tabellenansicht>(client_, zustand_.funktionsdaten,
                                                        zustand_.koordinaten, AktuellesA(),
                                                        [this] { PosteNullnachricht(); }));
}

// Does nothing unless the state marks the derivatives as outdated, so it can be called before
// every opening. The a list is refilled only here, together with the derivatives, and the user's
// choice of a therefore survives a change of view.
void Hauptfenster::BerechneAbleitungen() {
    if (!zustand_.AbleitungenVeraltet) return;
    Funktionsdaten& d = zustand_.funktionsdaten;
    statuszeile_->ZeigeStatus("Berechne Ableitungen");
    // The qualification is needed: the member of the same name hides the free function.
    kurvilo::BerechneAbleitungen(d);
    FuelleAListe();
    const std::string hinweis = Ableitungshinweis(d);
    if (hinweis.empty())
        statuszeile_->ZeigeStatus("Fertig");
    else
        statuszeile_->ZeigeFehler(hinweis);
    // Cleared last, so if the calculation throws, the next call tries again.
    zustand_.AbleitungenVeraltet = false;
}

void Hauptfenster::FuelleAListe() {
    const Funktionsdaten& d = zustand_.funktionsdaten;
    leiste_->LeereAListe();
    leiste_->AktiviereAListe(MitA(d));
    const std::vector<std::string> eintraege = AEintraege(d);
    for (const std::string& eintrag : eintraege)
        leiste_->FuegeAHinzu(eintrag);
    if (const std::optional<double> gemerkt = GemerktesA()) {
        for (std::size_t i = 0; i < eintraege.size(); ++i)
            if (AusAEintrag(eintraege[i]) == *gemerkt) {
                leiste_->WaehleA(static_cast<int>(i));
                break;
            }
    }
    gemerktesA_.reset();
    if (leiste_->AListe().currentIndex() < 0) leiste_->WaehleA(0);
}

// Stores a together with the term and range it was chosen for, so that GemerktesA can tell whether
// it still applies. An empty argument just forgets the old value.
void Hauptfenster::MerkeA(std::optional<double> a) {
    gemerktesA_.reset();
    const Funktionsdaten& d = zustand_.funktionsdaten;
    if (a) gemerktesA_ = AFuerFunktion{d.termtext, d.avon, d.abis, d.astep, *a};
}

// Term and range must all be unchanged: an a remembered for the range 1 to 3 is not returned once
// avon is 2. Exact comparison of the doubles is right, as they are copies of the same fields.
std::optional<double> Hauptfenster::GemerktesA() const {
    const Funktionsdaten& d = zustand_.funktionsdaten;
    if (!gemerktesA_ || gemerktesA_->termtext != d.termtext || gemerktesA_->avon != d.avon ||
        gemerktesA_->abis != d.abis || gemerktesA_->astep != d.astep)
        return std::nullopt;
    return gemerktesA_->a;
}

double Hauptfenster::AktuellesA() const {
    return AusAEintrag(leiste_->GewaehltesA());
}

// Before a view has filled the a box for the current function, the a its
// first view will start at, so that the dialog's lines and equations are
// those of the member that view shows.
double Hauptfenster::AFuerTangente() const {
    const std::vector<std::string> eintraege = AEintraege(zustand_.funktionsdaten);
    if ((leiste_->AListe().count() > 0 && !zustand_.AbleitungenVeraltet) || eintraege.empty())
        return AktuellesA();
    if (const std::optional<double> gemerkt = GemerktesA())
        for (const std::string& e : eintraege)
            if (AusAEintrag(e) == *gemerkt) return *gemerkt;
    return AusAEintrag(eintraege.front());
}

Groesse Hauptfenster::Geraetepixel(Groesse pixel) const {
    return kurvilo::Geraetepixel(*this, pixel);
}

void Hauptfenster::KopiereBild(Quelle quelle) {
    if (!ansicht_) return;
    // A picture too large for the memory is not copied at all: the clipboard
    // keeps what it held, and the program goes on.
    try {
        Groesse groesse;
        std::optional<Aufzeichnung> bild = ansicht_->Bild(quelle, groesse);
        if (!bild) return;
        if (bild->Unvollstaendig()) {
            statuszeile_->ZeigeFehler("Bild zu umfangreich: nicht kopiert");
            return;
        }
        // The clipboard owns the picture; if it cannot be had, nothing is left behind.
        InZwischenablage(std::move(*bild), InHundertstelmm(groesse, Bildschirm()),
                         Geraetepixel(groesse), ansicht_->Text(quelle, Form::Text));
    } catch (const std::bad_alloc&) {
        statuszeile_->ZeigeFehler("Zu wenig Speicher: Bild nicht kopiert");
    }
}

void Hauptfenster::OeffneHilfe() {
    if (hilfe_.Zeige(Hilfestichwort, this)) hilfe_.Fenster()->setWindowIcon(windowIcon());
}

void Hauptfenster::Ueber() {
    ZeigeUeberdialog(*this, *statuszeile_);
}

void Hauptfenster::PosteNullnachricht() {
    // Posted instead of sent, so it is handled only after the running paint has returned to the
    // event loop. The event queue takes ownership of the event.
    QCoreApplication::postEvent(this, new QEvent(Nullnachricht));
}

// Answers the null message by putting the note, or else the title, in the status line. All other
// events must go on to QMainWindow.
bool Hauptfenster::event(QEvent* ereignis) {
    if (ereignis->type() == Nullnachricht) {
        const std::string& hinweis = zustand_.ableitungshinweis;
        statuszeile_->ZeigeStatus(hinweis.empty() ? std::string_view(Produkttitel) : hinweis);
        return true;
    }
    return QMainWindow::event(ereignis);
}

void Hauptfenster::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    // A click into the inactive window may be delivered before its activation;
    // the click's hint (a pressed button) then stays, as when the focus comes first.
    if (ereignis->type() != QEvent::ActivationChange || !isActiveWindow() ||
        QApplication::activeModalWidget())
        return;
    // The title came when the dialog ended; what its command showed since stays.
    if (dialogZu_.isValid() && dialogZu_.elapsed() < 1000) {
        // One closed dialog excuses one activation. If the focus returns after 400 ms the status
        // stays; a second activation at 900 ms brings the title.
        dialogZu_.invalidate();
        return;
    }
    if (!(letzterKlick_.isValid() && letzterKlick_.elapsed() < 300))
        statuszeile_->ZeigeStatus(Produkttitel);
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Every key event reaches its window once before any widget sees it. Like
    // GetKeyState, the F1 state is tracked across keys, so another key pressed
    // while F1 is held opens the help again.
    const auto art = ereignis->type();
    if ((art == QEvent::KeyPress || art == QEvent::KeyRelease) && objekt->isWindowType()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_F1) f1Gedrueckt_ = art == QEvent::KeyPress;
        if (art == QEvent::KeyPress && f1Gedrueckt_ && !QApplication::activeModalWidget())
            OeffneHilfe();
    } else if (art == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape &&
               qobject_cast<QMenu*>(objekt) &&
               menuBar()->actions().contains(static_cast<QMenu*>(objekt)->menuAction())) {
        // Escape in a menu opened from the bar (Alt+H) leaves Qt's bar waiting
        // for keys, and the view gets none until a second Escape: that one is
        // given to the bar once the menu has closed.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget() || !menuBar()->activeAction()) return;
            QKeyEvent zweites(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &zweites);
        });
    } else if (art == QEvent::MouseButtonPress && objekt == windowHandle()) {
        // Only a click into this window: the one that closed a dialog must not
        // keep the dialog's last hint once the focus is back here.
        letzterKlick_.start();
    } else if (art == QEvent::Hide && objekt->isWidgetType()) {
        // A window system gives the focus back some time after a modal dialog has
        // gone, when its command may already have shown a result. The focus
        // returns here now, as it does when the dialog ends.
        const auto* w = static_cast<QWidget*>(objekt);
        if (w->isWindow() && w->isModal() && w->parentWidget() && w->parentWidget()->window() == this) {
            statuszeile_->ZeigeStatus(Produkttitel);
            dialogZu_.start();
        }
    } else if (art == QEvent::ApplicationDeactivate) {
        f1Gedrueckt_ = false;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (!datei_->DarfVerwerfen()) {
        ereignis->ignore();
        return;
    }
    // HELP_QUIT: a help window this program opened goes with it.
    hilfe_.Schliesse();
    MerkeGeometrie();
    ereignis->accept();
}

void Hauptfenster::MerkeGeometrie() const {
    QSettings einstellungen(Dateibefehle::Einstellungsdatei(), QSettings::IniFormat);
    einstellungen.setValue(QStringLiteral("fenster"), saveGeometry());
}

void Hauptfenster::StelleGeometrieHer() {
    const QSettings einstellungen(Dateibefehle::Einstellungsdatei(), QSettings::IniFormat);
    // Qt keeps a window that was on a screen no longer there on one that is.
    restoreGeometry(einstellungen.value(QStringLiteral("fenster")).toByteArray());
}

} // namespace kurvilo
