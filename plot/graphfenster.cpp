// Lifecycle of the graph view: construction from the state's records, size,
// paint.
#include "plot/graphfenster.h"
#include "model/pruefung.h"
#include "plot/kurvenstil.h"
#include "plot/termprogramm.h"
#include "term/auswerten.h"

namespace kurvilo {

namespace {

class LeereFlaeche final : public Zeichenflaeche {
public:
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, Farbe) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void SetTextAlign(Ausrichtung) override {}
    Groesse GetTextExtent(std::string_view) override { return {}; }
    Textmasse GetTextMetrics() override { return {}; }
    int GetTextCharacterExtra() override { return 0; }
    void SetBkMode(Hintergrund) override {}
    void SetROP2(Rasterop) override {}
    void DrawFocusRect(int, int, int, int) override {}
    Stift SelectPen(const Stift&) override { return StandardStift; }
    Pinsel SelectBrush(const Pinsel&) override { return WeisserPinsel; }
    void BitBlt(int, int, int, int, const Bitmap&, int, int) override {}
};

} // namespace

std::unique_ptr<Zeichenflaeche> KeineUmgebung::Fensterflaeche() {
    return std::make_unique<LeereFlaeche>();
}

Graphfenster::Graphfenster(const Funktionsdaten& F, const Koordinaten& K, const Optionen& O,
                           Statusausgabe& S, Abbruchabfrage& abbruch, Graphumgebung& umgebung)
    : Terme{F.f.get(), F.f1.get(), F.f2.get()}, Funktion(F), Koord(K), Opt(O), Statusfeld(S),
      abbruch(abbruch), umgebung(umgebung),
      verlauf_(K, [this](const Koordinaten& k) {
          const Fehlermeldung meldung = PruefeKoordinaten(k);
          if (meldung) Statusfeld.ZeigeFehler(*meldung);
          return !meldung;
      }) {
    Mausmodus = 0;
    Werkzeug = WerkzeugWerte;
    aWerkzeug = F.avon;
    for (int i = 0; i < 3; ++i)
        if (Terme[i]) programme[i] = std::make_unique<Termprogramm>(*Terme[i]);
}

Graphfenster::~Graphfenster() = default;

double Graphfenster::Wert(int i, double x, double a, int spalte) const {
    ++auswertungen;
    const Termprogramm* p = programme[i].get();
    return p ? p->Auswerten(x, a, spalte) : undefiniert;
}

void Graphfenster::Faktoren() {
    xProPixel = (Koord.xrechts - Koord.xlinks) / Breite;
    PixelProY = Hoehe / (Koord.yoben - Koord.yunten);
    // Samples lie between one step left of column 0 and column Breite; the
    // store counts half columns.
    for (auto& p : programme)
        if (p) p->Spalten(-64, 2 * Breite + 1);
}

void Graphfenster::GroesseGeaendert(int breite, int hoehe) {
    Breite = breite;
    Hoehe = hoehe;
    Faktoren();
}

void Graphfenster::Zeichnen(Zeichenflaeche& dc, const Rechteck16& rechteck) {
    Statusfeld.ZeigeStatus("Zeichne Koordinatensystem");
    ZeichneKoordinatensystem(dc);
    ZeichneKurven(dc, rechteck.links, rechteck.rechts);
    if (darstellung_.legende) ZeichneLegende(dc, Legende(), Breite);
}

bool Graphfenster::Zeige(bool neu) {
    if (!neu) return false;
    Koord = verlauf_.Aktuell();
    umgebung.AllesNeuZeichnen();
    GroesseGeaendert(Breite, Hoehe);
    return true;
}

bool Graphfenster::Zoome(double px, double py, double fx, double fy) {
    if (Mausmodus != 0 || Breite <= 0 || Hoehe <= 0) return false;
    return Zeige(verlauf_.Neu(Gezoomt(Koord, Breite, Hoehe, px, py, fx, fy)));
}

bool Graphfenster::Verschiebe(int dx, int dy) {
    if (Mausmodus != 0 || Breite <= 0 || Hoehe <= 0) return false;
    return Zeige(verlauf_.Neu(Verschoben(Koord, Breite, Hoehe, dx, dy)));
}

bool Graphfenster::ZoomZurueck() {
    return Mausmodus == 0 && Zeige(verlauf_.Zurueck());
}

bool Graphfenster::ZoomVor() {
    return Mausmodus == 0 && Zeige(verlauf_.Vor());
}

bool Graphfenster::UrspruenglicherAusschnitt() {
    return Mausmodus == 0 && Zeige(verlauf_.Neu(verlauf_.Ursprung()));
}

Aufzeichnung Graphfenster::Bild(const Schrift& schrift) {
    Aufzeichnung m(schrift);
    m.SetMapMode(Abbildung::Anisotrop);
    m.SetWindowExt(Breite, Hoehe);
    Zeichnen(m, {0, 0, Breite, Hoehe});
    return m;
}

} // namespace kurvilo
