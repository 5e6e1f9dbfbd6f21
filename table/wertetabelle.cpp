/*
 * Turns a function record and a coordinate window into rows of text, either drawn slot by slot or
 * collected for text and CSV export. Row n stands at xlinks + n * schrittweite_, and both ways
 * take their cells from Zelle, so empty and undefined values look alike. Rounding uses one client
 * pixel's share of each axis range, so the same table gives other digits for another client size.
 * After construction only SetzeA changes the object.
 */
#include "wertetabelle.h"

#include "model/csv.h"

#include "term/auswerten.h"
#include "term/zahltext.h"

#include <cmath>

namespace kurvilo {
namespace {

std::string Gekuerzt(std::string text, std::size_t laenge) {
    if (text.size() > laenge) text.resize(laenge);
    return text;
}

} // namespace

// The step takes its sign from the axis direction: xlinks 5, xrechts -5 and xskal 1 give -0.1. The
// initialisers leave the heading empty, hence the call of SetzeA.
Wertetabelle::Wertetabelle(const Funktionsdaten& daten, const Koordinaten& koord, double a)
    : daten_(daten), koord_(koord),
      schrittweite_(koord.xlinks < koord.xrechts ? koord.xskal / 10 : -koord.xskal / 10), a_(a),
      praefix_(Gekuerzt(
          "Funktionswerte [" + ZahlText(koord.xlinks) + ", " + ZahlText(koord.xrechts) + "]", 50)),
      g_(FunktionG(daten) ? FunktionG(daten)->baum : nullptr) {
    SetzeA(a);
}

// Only the suffix depends on a. Both parts are cut separately, so a long range in the prefix
// cannot push out the value of a.
void Wertetabelle::SetzeA(double a) {
    a_ = a;
    if (MitA(daten_)) suffix_ = Gekuerzt("; a= " + ZahlText(a), 15);
    ueberschrift_ = praefix_ + suffix_;
}

int Wertetabelle::Scrollbereich(int clienthoehe, int zeilenhoehe) const {
    if (zeilenhoehe <= 0 || schrittweite_ == 0) return 0;
    const double v = static_cast<double>(clienthoehe) / zeilenhoehe;
    const double zeilen = (koord_.xrechts - koord_.xlinks) / schrittweite_ - v;
    // A range beyond int would be a window of billions of rows; the dialogs
    // keep the table to a few hundred.
    if (!(zeilen < 1E9)) return 1000000000;
    const int bereich = static_cast<int>(std::trunc(zeilen)) + 2;
    return bereich < 0 ? 0 : bereich;
}

double Wertetabelle::RundesX(int zeile, double accx) const {
    return RundeAufSchritt(zeile * schrittweite_ + koord_.xlinks, accx);
}

std::string Wertetabelle::Zelle(int j, double x, double accy) const {
    const GeteilterTerm& term = j == 1 ? daten_.f : j == 2 ? daten_.f1 : j == 3 ? daten_.f2 : g_;
    if (!term) return {};
    const double v = Auswerten(*term, x, a_);
    // The undefined marker is compared before rounding, which could alter it and let it through as
    // a number.
    if (v == undefiniert) return std::string(NichtDefiniert);
    return ZahlText(RundeAufSchritt(v, accy));
}

bool Wertetabelle::Zeichne(Zeichenflaeche& flaeche, const Bereich& bereich, Groesse client,
                           int position, int zeilenhoehe) const {
    if (zeilenhoehe > 0 && client.breite > 0 && client.hoehe > 0) {
        const int colw = client.breite / Spalten();
        const double x0 = position * schrittweite_ + koord_.xlinks;
        const double accx = (koord_.xrechts - koord_.xlinks) / client.breite;
        const double accy = (koord_.yoben - koord_.yunten) / client.hoehe;
        // Integer division turns pixels into slots: an area from 45 to 85 with lines of 20 covers
        // slots 2 to 4. Slots count from the top of the client, so position enters through x0
        // alone.
        for (int i = bereich.oben / zeilenhoehe; i <= bereich.unten / zeilenhoehe; ++i) {
            const double x = RundeAufSchritt(i * schrittweite_ + x0, accx);
            // Multiplying both sides by the signed step lets one test serve both directions. With
            // step -0.1 and xrechts -5, x = -5 gives 0.5 > 0.5 and is drawn, while -5.1 gives 0.51
            // and ends the loop.
            if (x * schrittweite_ > koord_.xrechts * schrittweite_) break;
            const int y = i * zeilenhoehe;
            if (bereich.links < colw) flaeche.TextOut(0, y, ZahlText(x));
            for (int j = 1; j < Spalten(); ++j) {
                if ((j + 1) * colw >= bereich.links && j * colw <= bereich.rechts) {
                    const std::string text = Zelle(j, x, accy);
                    if (!text.empty()) flaeche.TextOut(j * colw, y, text);
                }
            }
        }
    }
    return bereich == Bereich{0, 0, client.breite, client.hoehe};
}

bool Wertetabelle::Zeile(int zeile, Groesse client, Tabellenzeile& texte) const {
    if (client.breite <= 0 || client.hoehe <= 0) return false;
    const double accx = (koord_.xrechts - koord_.xlinks) / client.breite;
    const double accy = (koord_.yoben - koord_.yunten) / client.hoehe;
    const double x = RundesX(zeile, accx);
    if (x * schrittweite_ > koord_.xrechts * schrittweite_) return false;
    texte.resize(std::size_t(Spalten()));
    texte[0] = ZahlText(x);
    for (int j = 1; j < Spalten(); ++j)
        texte[j] = Zelle(j, x, accy);
    return true;
}

std::vector<Tabellenzeile> Wertetabelle::Zeilen(Groesse client) const {
    std::vector<Tabellenzeile> zeilen;
    Tabellenzeile z;
    for (int i = 0; Zeile(i, client, z); ++i)
        zeilen.push_back(z);
    return zeilen;
}

namespace {

template <class Zelle>
void Reihe(std::string& aus, const Tabellenzeile& zeile, char trenner, Zelle zelle) {
    for (std::size_t j = 0; j < zeile.size(); ++j) {
        if (j) aus += trenner;
        aus += zelle(zeile[j]);
    }
    aus += '\n';
}

Tabellenzeile Koepfe(const Wertetabelle& tabelle) {
    Tabellenzeile k;
    for (int j = 0; j < tabelle.Spalten(); ++j)
        k.emplace_back(Spaltenkoepfe[std::size_t(j)]);
    return k;
}

std::string Roh(const std::string& zelle) {
    return zelle;
}

} // namespace

std::string TabelleAlsText(const Wertetabelle& tabelle, Groesse client, bool mitUeberschrift) {
    std::string aus;
    if (mitUeberschrift) aus = tabelle.Ueberschrift() + '\n';
    Reihe(aus, Koepfe(tabelle), '\t', Roh);
    for (const Tabellenzeile& z : tabelle.Zeilen(client))
        Reihe(aus, z, '\t', Roh);
    return aus;
}

std::string TabelleAlsCsv(const Wertetabelle& tabelle, Groesse client) {
    // A family's rows name their a, so that they stay apart once copied.
    const bool schar = MitA(tabelle.Funktion());
    const std::string a = CsvZahl(ZahlText(tabelle.A()));
    std::string aus = CsvZelle(tabelle.Ueberschrift()) + '\n';
    // Heads and rows both get the extra column here, so their cell counts stay equal.
    const auto reihe = [&](const Tabellenzeile& z, std::string_view letzte) {
        std::string r;
        for (std::size_t j = 0; j < z.size(); ++j)
            r += (j ? ";" : "") + CsvZelle(z[j]);
        if (schar) r += ';' + std::string(letzte);
        aus += r + '\n';
    };
    reihe(Koepfe(tabelle), "a");
    // Each row is a copy because its cells are rewritten in place before CsvZelle sees them.
    for (Tabellenzeile z : tabelle.Zeilen(client)) {
        for (std::string& zelle : z)
            zelle = CsvZahl(zelle);
        reihe(z, a);
    }
    return aus;
}

} // namespace kurvilo
