#include "hauptfenster.h"

#include "bilder.h"
#include "dateibefehle.h"
#include "discussion/diskwin.h"
#include "funkhilfedlg.h"
#include "funktionsdlg.h"
#include "integraldlg.h"
#include "koordinatendlg.h"
#include "optionendlg.h"
#include "platform/aufzeichnung.h"
#include "platform/bildschirm.h"
#include "platform/text.h"
#include "platform/zwischenablage.h"
#include "plot/graphansicht.h"
#include "table/tabellenfenster.h"
#include "term/ableitung.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "ueberdlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTextBrowser>
#include <QWindow>
#include <cctype>
#include <new>

namespace kurvilo {
namespace {

// The null message (number 0) that the value table posts after a full paint.
const QEvent::Type Nullnachricht = static_cast<QEvent::Type>(QEvent::registerEventType());

struct Menueeintrag {
    int nummer; // 0: a separator
    const char* text;
    const char* hinweis; // code page 1252
    bool abhakbar = false;
    const char* taste = nullptr; // shortcut, as QKeySequence reads it
};

// The "Datei" menu's numbers; the four recent sessions follow ErsteZuletzt.
constexpr int BefehlNeu = 1001, BefehlOeffnen = 1002, BefehlSpeichern = 1003,
              BefehlSpeichernUnter = 1004, BefehlExportieren = 1005, BefehlDrucken = 1006,
              BefehlSeitenansicht = 1007, BefehlBeenden = 1008, ErsteZuletzt = 1011,
              AnzahlZuletzt = 4;
constexpr int BefehlBericht = 305, BefehlTabelle = 306;

struct Popup {
    const char* text;
    std::vector<Menueeintrag> punkte;
};

const Popup Menue[] = {
    {"&Datei",
     {{BefehlNeu, "&Neu", "Neue Sitzung mit den Startwerten", false, "Ctrl+N"},
      {BefehlOeffnen, "\xD6&ffnen...", "Sitzung aus einer Datei laden", false, "Ctrl+O"},
      {BefehlSpeichern, "&Speichern", "Sitzung in ihre Datei speichern", false, "Ctrl+S"},
      {BefehlSpeichernUnter, "Speichern &unter...", "Sitzung in eine neue Datei speichern"},
      {0, nullptr, nullptr},
      {BefehlExportieren, "&Exportieren...", "Ansicht in eine Datei exportieren"},
      {BefehlDrucken, "&Drucken...", "Ansicht drucken", false, "Ctrl+P"},
      {BefehlSeitenansicht, "Seiten&ansicht...", "Druckbild der Ansicht zeigen"},
      {0, nullptr, nullptr},
      {ErsteZuletzt, "", ""},
      {ErsteZuletzt + 1, "", ""},
      {ErsteZuletzt + 2, "", ""},
      {ErsteZuletzt + 3, "", ""},
      {0, nullptr, nullptr},
      {BefehlBeenden, "&Beenden", "Kurvilo beenden", false, "Ctrl+Q"}}},
    {"&Eingabe",
     {{101, "&Funktion", "Funktionseingabe"}, {102, "&Koordinaten", "Koordinateneingabe"}}},
    {"&Funktions-",
     {{201, "&Graph", "Funktionsgraph zeichnen"},
      {202, "&Diskussion", "Funktion diskutieren"},
      {203, "&Wertetabelle", "Wertetabelle"}}},
    // The keys after the tab are only shown; the graph view handles them.
    {"&Ansicht",
     {{501, "Zoom &zur\xFC" "ck\tR\xFC" "cktaste", "Voriger Ausschnitt des Graphen"},
      {502, "Zoom &vor\tAlt+Rechts", "N\xE4" "chster Ausschnitt des Graphen"},
      {503, "&Urspr\xFC" "nglicher Ausschnitt\tPos1", "Ausschnitt aus dem Koordinatendialog"},
      {0, nullptr, nullptr},
      {511, "&Farbige Kurven", "f, f\xB4 und f\xB4\xB4 in Farben, Scharen abgestuft", true},
      {512, "&Legende", "Kasten mit den Namen der gezeichneten Kurven", true},
      {513, "&Asymptoten zeigen", "Asymptoten von f gestrichelt zeichnen", true}}},
    {"&Kopieren",
     {{301, "&Graph", "Graph -> Zwischenablage"},
      {0, nullptr, nullptr},
      {302, "Term &f(x)", "Funktionsterm -> Zwischenablage"},
      {303, "Term f\xB4(&x)", "Term 1.Ableitung -> Zwischenablage"},
      {304, "&Term f\xB4\xB4(x)", "Term 2.Ableitung -> Zwischenablage"},
      {0, nullptr, nullptr},
      {BefehlBericht, "&Bericht", "Bericht -> Zwischenablage"},
      {BefehlTabelle, "&Wertetabelle", "Wertetabelle -> Zwischenablage"}}},
    {"&Hilfe",
     {{903, "&Inhalt", "Inhalt der Kurvilo Hilfe"},
      {901, "&Funktionen", "Hilfe zu Funktionen"},
      {0, nullptr, nullptr},
      {902,
       "&\xDC"
       "ber",
       "\xDC"
       "ber Kurvilo"}}},
};

const char* Hinweis(int nummer) {
    for (const Popup& p : Menue)
        for (const Menueeintrag& e : p.punkte)
            if (e.nummer == nummer && e.nummer != 0) return e.hinweis;
    return nullptr;
}

} // namespace

// The client area below the menu: status line, bar and view are placed here.
class Hauptfenster::Klientbereich final : public QWidget {
public:
    explicit Klientbereich(Hauptfenster& fenster) : QWidget(&fenster), fenster_(fenster) {}

protected:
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
    klient_ = new Klientbereich(*this);
    setCentralWidget(klient_);
    statuszeile_->setParent(klient_);
    statuszeile_->show();
    leiste_ = new Buttonzeile(klient_, *statuszeile_,
                              [this](int nummer, int parameter) { Befehl(nummer, parameter); });
    BaueMenue();
    datei_ = std::make_unique<Dateibefehle>(*this);
    ZeigeZuletzt(datei_->ZuletztListe());
    resize(640, 480);
    qApp->installEventFilter(this);
}

Hauptfenster::~Hauptfenster() {
    qApp->removeEventFilter(this);
    // The view goes before the status line it writes to.
    delete ansicht_;
}

void Hauptfenster::BaueMenue() {
    for (const Popup& p : Menue) {
        QMenu* popup = menuBar()->addMenu(AusCp1252(p.text));
        for (const Menueeintrag& e : p.punkte) {
            if (e.nummer == 0) {
                popup->addSeparator();
                continue;
            }
            QAction* punkt = popup->addAction(AusCp1252(e.text));
            punkt->setData(e.nummer);
            punkt->setCheckable(e.abhakbar);
            if (e.taste) punkt->setShortcut(QKeySequence(QString::fromLatin1(e.taste)));
            const int nummer = e.nummer;
            connect(punkt, &QAction::triggered, this, [this, nummer] { Befehl(nummer, 0); });
            menuepunkte_[nummer] = punkt;
        }
        connect(popup, &QMenu::hovered, this, &Hauptfenster::Menuehinweis);
        connect(popup, &QMenu::aboutToHide, this,
                [this] { statuszeile_->ZeigeStatus(Produkttitel); });
    }
    connect(menuBar(), &QMenuBar::hovered, this, &Hauptfenster::Menuehinweis);
    SetzeMenuezustand();
    // The way back and forward is known only when the menu opens.
    connect(qobject_cast<QMenu*>(menuepunkte_[501]->parent()), &QMenu::aboutToShow, this,
            &Hauptfenster::Navigationspunkte);
    Navigationspunkte();
}

void Hauptfenster::Navigationspunkte() {
    menuepunkte_[501]->setEnabled(graph_ && graph_->Rechnung().Verlauf().KannZurueck());
    menuepunkte_[502]->setEnabled(graph_ && graph_->Rechnung().Verlauf().KannVor());
    menuepunkte_[503]->setEnabled(graph_ != nullptr);
    const Darstellung& d = zustand_.darstellung;
    menuepunkte_[511]->setChecked(d.farbigeKurven);
    menuepunkte_[512]->setChecked(d.legende);
    menuepunkte_[513]->setChecked(d.asymptoten);
}

void Hauptfenster::Navigation(int nummer) {
    if (!graph_) return;
    switch (nummer) {
    case 501: graph_->ZoomZurueck(); break;
    case 502: graph_->ZoomVor(); break;
    case 503: graph_->UrspruenglicherAusschnitt(); break;
    }
}

void Hauptfenster::Umschalten(int nummer) {
    Darstellung& d = zustand_.darstellung;
    if (nummer == 511) d.farbigeKurven = !d.farbigeKurven;
    if (nummer == 512) d.legende = !d.legende;
    if (nummer == 513) d.asymptoten = !d.asymptoten;
    Navigationspunkte();
    if (graph_) graph_->SetzeDarstellung(d);
}

// Grayed by the open view: each copy and the export and printing need one
// that has what they take.
void Hauptfenster::SetzeMenuezustand() {
    menuepunkte_[301]->setEnabled(modus_ == Modus::Graph);
    for (int nummer : {302, 303, 304, BefehlBericht})
        menuepunkte_[nummer]->setEnabled(modus_ == Modus::Diskussion);
    menuepunkte_[BefehlTabelle]->setEnabled(modus_ == Modus::Tabelle);
    for (int nummer : {BefehlExportieren, BefehlDrucken, BefehlSeitenansicht})
        menuepunkte_[nummer]->setEnabled(modus_ != Modus::Keine);
}

void Hauptfenster::ZeigeZuletzt(const QStringList& pfade) {
    zuletztHinweise_.assign(AnzahlZuletzt, std::string());
    for (int i = 0; i < AnzahlZuletzt; ++i) {
        QAction* punkt = menuepunkte_[ErsteZuletzt + i];
        const bool da = i < pfade.size();
        punkt->setVisible(da);
        if (!da) continue;
        QString name = QFileInfo(pfade[i]).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        punkt->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + name);
        zuletztHinweise_[static_cast<std::size_t>(i)] = NachCp1252(pfade[i]);
    }
}

void Hauptfenster::Menuehinweis(QAction* punkt) {
    const int nummer = punkt ? punkt->data().toInt() : 0;
    if (nummer >= ErsteZuletzt && nummer < ErsteZuletzt + AnzahlZuletzt) {
        statuszeile_->ZeigeStatus(zuletztHinweise_[static_cast<std::size_t>(nummer - ErsteZuletzt)]);
        return;
    }
    const char* hinweis = nummer ? Hinweis(nummer) : nullptr;
    statuszeile_->ZeigeStatus(hinweis ? std::string_view(hinweis) : Produkttitel);
}

QAction* Hauptfenster::Menuepunkt(int nummer) const {
    const auto it = menuepunkte_.find(nummer);
    return it == menuepunkte_.end() ? nullptr : it->second;
}

void Hauptfenster::Anordnen() {
    const int w = klient_->width();
    const int h = klient_->height();
    statuszeile_->setGeometry(0, h - 20, w, 20);
    leiste_->setGeometry(-1, -1, w + 2, 40);
    if (ansicht_) ansicht_->setGeometry(0, 40, w, h - 60);
}

void Hauptfenster::Befehl(int nummer, int parameter) {
    if (nummer == 0) {
        if (modus_ == Modus::Graph) Werkzeugwahl(parameter & 0xFFFF);
        return;
    }
    if (nummer == 1) {
        NeuesA();
        return;
    }
    if ((parameter & 0xFFFF) != 0) return;
    switch (nummer) {
    case 101: Funktionseingabe(); break;
    case 102: Koordinateneingabe(); break;
    case 201: Funktionsgraph(); break;
    case 202: Funktionsdiskussion(); break;
    case 203: Wertetabelle(); break;
    case 301: KopiereBild(3); break;
    case 302: KopiereBild(0); break;
    case 303: KopiereBild(1); break;
    case 304: KopiereBild(2); break;
    case 401: Integral(); break;
    case 501:
    case 502:
    case 503: Navigation(nummer); break;
    case 511:
    case 512:
    case 513: Umschalten(nummer); break;
    case 901: Funktionsuebersicht(); break;
    case 902: Ueber(); break;
    case 903: OeffneHilfe(); break;
    case BefehlBericht: datei_->KopiereBericht(); break;
    case BefehlTabelle: datei_->KopiereTabelle(); break;
    case BefehlNeu: datei_->Neu(); break;
    case BefehlOeffnen: datei_->Oeffnen(); break;
    case BefehlSpeichern: datei_->Speichern(); break;
    case BefehlSpeichernUnter: datei_->SpeichernUnter(); break;
    case BefehlExportieren: datei_->Exportieren(); break;
    case BefehlDrucken: datei_->Drucken(); break;
    case BefehlSeitenansicht: datei_->Seitenansicht(); break;
    case BefehlBeenden: close(); break;
    default:
        if (nummer >= ErsteZuletzt && nummer < ErsteZuletzt + AnzahlZuletzt)
            datei_->Zuletzt(nummer - ErsteZuletzt);
        break;
    }
}

void Hauptfenster::Werkzeugwahl(int werkzeug) {
    if (const auto w = WerkzeugMitNummer(werkzeug)) graph_->SetzeWerkzeug(*w);
}

void Hauptfenster::NeuesA() {
    switch (modus_) {
    case Modus::Keine: break;
    case Modus::Graph: graph_->SetzeA(AktuellesA()); break;
    case Modus::Diskussion:
        statuszeile_->ZeigeStatus("Diskutiere Funktion");
        diskussion_->SetzeA(AktuellesA());
        break;
    case Modus::Tabelle:
        statuszeile_->ZeigeStatus("Berechne Wertetabelle");
        tabelle_->SetzeA(AktuellesA());
        break;
    }
}

void Hauptfenster::Funktionseingabe() {
    ZeigeFunktionsdialog(*this, zustand_);
}

void Hauptfenster::Koordinateneingabe() {
    ZeigeKoordinatendialog(*this, zustand_);
}

void Hauptfenster::Funktionsgraph() {
    statuszeile_->ZeigeStatus("Plot-Optionen");
    if (ZeigeOptionendialog(*this, zustand_) != 2) OeffneAnsicht(Modus::Graph);
}

void Hauptfenster::Funktionsdiskussion() {
    OeffneAnsicht(Modus::Diskussion);
}

void Hauptfenster::Wertetabelle() {
    OeffneAnsicht(Modus::Tabelle);
}

void Hauptfenster::Integral() {
    if (ZeigeIntegraldialog(*this, zustand_) != 1 || !graph_) return;
    graph_->Flaeche(zustand_.integralgrenzen.untereGrenze, zustand_.integralgrenzen.obereGrenze);
}

void Hauptfenster::Funktionsuebersicht() {
    ZeigeFunktionsuebersicht(*this, *statuszeile_);
}

void Hauptfenster::OeffneAnsicht(Modus modus) {
    BerechneAbleitungen();
    if (modus_ == Modus::Graph) leiste_->PlotwerkzeugeAus();
    if (modus_ != Modus::Keine) {
        delete ansicht_;
        ansicht_ = nullptr;
        tabelle_ = nullptr;
        diskussion_ = nullptr;
        graph_ = nullptr;
    }
    modus_ = modus;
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
    if (d.f && EnthaeltA(d.f.get())) {
        if (graph_) graph_->SetzeA(AktuellesA());
        if (diskussion_) diskussion_->SetzeA(AktuellesA());
    }
    ableitungsHinweis_.clear();
    if (!d.f1)
        ableitungsHinweis_ = "Ableitung zu umfangreich: f\xB4 und f\xB4\xB4 nicht berechnet";
    else if (!d.f2)
        ableitungsHinweis_ = "Ableitung zu umfangreich: f\xB4\xB4 nicht berechnet";
    if (ansicht_) {
        ansicht_->setGeometry(0, 0, klient_->width(), klient_->height());
        ansicht_->show();
        Anordnen();
    }
    // The graph takes the keys for zoom, pan and tracing.
    if (graph_) graph_->setFocus();
    Navigationspunkte();
}

void Hauptfenster::SchliesseAnsicht() {
    if (modus_ == Modus::Graph) leiste_->PlotwerkzeugeAus();
    delete ansicht_;
    ansicht_ = nullptr;
    tabelle_ = nullptr;
    diskussion_ = nullptr;
    graph_ = nullptr;
    modus_ = Modus::Keine;
    ableitungsHinweis_.clear();
    leiste_->LeereAListe();
    leiste_->AktiviereAListe(false);
    SetzeMenuezustand();
    Navigationspunkte();
}

QWidget* Hauptfenster::OeffneGraph() {
    graph_ = new Graphansicht(klient_, zustand_.funktionsdaten, zustand_.koordinaten,
                              zustand_.optionen, ansichtsstatus_);
    graph_->SetzeDarstellung(zustand_.darstellung);
    return graph_;
}

QWidget* Hauptfenster::OeffneDiskussion() {
    diskussion_ = new Diskwin(klient_, zustand_.funktionsdaten, zustand_.koordinaten,
                              zustand_.optionen, ansichtsstatus_);
    return diskussion_;
}

void Hauptfenster::Ansichtsstatus::ZeigeStatus(std::string_view text) {
    const std::string& hinweis = fenster_.ableitungsHinweis_;
    fenster_.statuszeile_->ZeigeStatus(text == "Fertig" && !hinweis.empty() ? hinweis : text);
}

void Hauptfenster::Ansichtsstatus::ZeigeFehler(std::string_view text) {
    fenster_.statuszeile_->ZeigeFehler(text);
}

QWidget* Hauptfenster::OeffneTabelle() {
    tabelle_ = new Tabellenfenster(klient_, zustand_.funktionsdaten, zustand_.koordinaten,
                                   AktuellesA(), [this] { PosteNullnachricht(); });
    return tabelle_;
}

void Hauptfenster::BerechneAbleitungen() {
    if (!zustand_.AbleitungenVeraltet) return;
    Funktionsdaten& d = zustand_.funktionsdaten;
    statuszeile_->ZeigeStatus("Berechne Ableitungen");
    // Views that still draw with the old derivatives hold their own share.
    d.f1.reset();
    d.f2.reset();
    if (d.f) d.f1 = Ableiten(*d.f);
    if (d.f1) d.f2 = Ableiten(*d.f1);
    FuelleAListe();
    if (!d.f1)
        statuszeile_->ZeigeFehler("Ableitung zu umfangreich: f\xB4 und f\xB4\xB4 nicht berechnet");
    else if (!d.f2)
        statuszeile_->ZeigeFehler("Ableitung zu umfangreich: f\xB4\xB4 nicht berechnet");
    else
        statuszeile_->ZeigeStatus("Fertig");
    zustand_.AbleitungenVeraltet = false;
}

void Hauptfenster::FuelleAListe() {
    const Funktionsdaten& d = zustand_.funktionsdaten;
    leiste_->LeereAListe();
    if (!d.f || !EnthaeltA(d.f.get())) {
        leiste_->FuegeAHinzu("kein \xB4"
                             "a\xB4");
        leiste_->AktiviereAListe(false);
    } else {
        leiste_->AktiviereAListe(true);
        for (const std::string& eintrag : AListe(d.avon, d.abis, d.astep))
            leiste_->FuegeAHinzu(eintrag);
    }
    if (leiste_->AListe().currentIndex() < 0) leiste_->WaehleA(0);
}

double Hauptfenster::AktuellesA() const {
    // The whole entry is read: cutting a long number text short would change
    // its value, not only its precision.
    std::string text = leiste_->GewaehltesA();
    text.erase(0, text.find_first_not_of(' '));
    const Zahlgelesen z = LiesZahl(text);
    return z.ok ? z.wert : 0;
}

std::optional<Aufzeichnung> Hauptfenster::Graphbild() {
    if (!graph_) return std::nullopt;
    return graph_->Bild();
}

std::optional<Aufzeichnung> Hauptfenster::Formelbild(int art, Groesse& groesse) {
    if (!diskussion_) return std::nullopt;
    std::optional<kurvilo::Formelbild> formel = diskussion_->Bild(art);
    if (!formel) return std::nullopt;
    groesse = formel->ausdehnung;
    return std::move(formel->bild);
}

void Hauptfenster::KopiereBild(int art) {
    // A picture too large for the memory is not copied at all: the clipboard
    // keeps what it held, and the program goes on.
    try {
        Groesse groesse{klient_->width(), klient_->height()};
        std::optional<Aufzeichnung> bild = art == 3 ? Graphbild() : Formelbild(art, groesse);
        if (!bild) return;
        if (bild->Unvollstaendig()) {
            statuszeile_->ZeigeFehler("Bild zu umfangreich: nicht kopiert");
            return;
        }
        // The clipboard owns the picture; if it cannot be had, nothing is left behind.
        InZwischenablage(std::move(*bild), InHundertstelmm(groesse, Bildschirm()));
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
    QCoreApplication::postEvent(this, new QEvent(Nullnachricht));
}

bool Hauptfenster::event(QEvent* ereignis) {
    if (ereignis->type() == Nullnachricht) {
        statuszeile_->ZeigeStatus(ableitungsHinweis_.empty() ? std::string_view(Produkttitel)
                                                             : ableitungsHinweis_);
        return true;
    }
    return QMainWindow::event(ereignis);
}

void Hauptfenster::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    // A click into the inactive window may be delivered before its activation;
    // the click's hint (a pressed button) then stays, as when the focus comes first.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() &&
        !QApplication::activeModalWidget() &&
        !(letzterKlick_.isValid() && letzterKlick_.elapsed() < 300))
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
    } else if (art == QEvent::MouseButtonPress && objekt == windowHandle()) {
        // Only a click into this window: the one that closed a dialog must not
        // keep the dialog's last hint once the focus is back here.
        letzterKlick_.start();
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
    ereignis->accept();
}

} // namespace kurvilo
