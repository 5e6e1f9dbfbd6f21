#include "termprogramm.h"

#include "auswerten.h"
#include "rechenregeln.h"

#include <algorithm>
#include <bit>

namespace kurvilo {

namespace {

// A signalling NaN: no computation yields it, so it marks an empty column.
constexpr std::uint64_t Leer = 0x7FF0000000000001ull;

} // namespace

Termprogramm::Termprogramm(const Knoten& t) {
    Register(NurX); // RegX
    Register(NurA); // RegA
    ergebnis = Uebersetze(t);
    bekannt.clear();
    xGanz = xTeil;
    xGanz.insert(xGanz.end(), xaTeil.begin(), xaTeil.end());
    WaehleGemerkte();
}

std::size_t Termprogramm::Streuung::operator()(const Schluessel& s) const {
    std::size_t h = std::hash<double>()(s.wert);
    for (std::size_t teil : {std::size_t(s.art), std::size_t(s.code), std::size_t(s.links + 1),
                             std::size_t(s.rechts + 1)})
        h = h * 1000003 ^ teil;
    return h;
}

void Termprogramm::WaehleGemerkte() {
    // Keeping pays only where the x part calls functions or powers.
    const bool teuer = std::any_of(xTeil.begin(), xTeil.end(), [](const Befehl& b) {
        return b.op != Op::Plus && b.op != Op::Minus;
    });
    if (!teuer) return;
    std::vector<bool> gebraucht(reg.size());
    for (const Befehl& b : xaTeil) {
        gebraucht[b.links] = true;
        gebraucht[b.rechts] = true;
    }
    gebraucht[ergebnis] = true;
    for (const Befehl& b : xTeil)
        if (gebraucht[b.ziel]) xRegister.push_back(b.ziel);
}

void Termprogramm::Spalten(int von_, int bis_) {
    von = von_;
    bis = xRegister.empty() ? von_ - 1 : bis_;
    const std::size_t spalten = bis >= von ? std::size_t(bis - von + 1) : 0;
    xSchluessel.assign(spalten, Leer);
    xWerte.assign(spalten * xRegister.size(), 0);
}

int Termprogramm::Register(Abhaengigkeit abh, double wert) {
    abhaengigkeit.push_back(abh);
    reg.push_back(wert);
    return static_cast<int>(reg.size()) - 1;
}

inline double Termprogramm::Rechne(const Befehl& b, const double* r) {
    const double l = r[b.links];
    switch (b.op) {
    case Op::Funktion: return regel::Funktionswert(b.funktion, l);
    case Op::Plus: return regel::Summe(l, r[b.rechts]);
    case Op::Minus: return regel::Differenz(l, r[b.rechts]);
    case Op::Mal: return regel::Produkt(l, r[b.rechts]);
    case Op::Durch: return regel::Quotient(l, r[b.rechts]);
    case Op::Hoch: return regel::AllgemeinePotenz(l, r[b.rechts]);
    case Op::GanzHoch: return regel::GanzPotenz(l, r[b.rechts]);
    }
    return undefiniert;
}

int Termprogramm::Uebersetze(const Knoten& t) {
    Schluessel s{t.Art, t.Code, -1, -1, 0};
    Befehl b{Op::Plus, 0, 0, 0};
    switch (t.Art) {
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi: s.wert = t.Wert; break;
    case Knotenart::X: return RegX;
    case Knotenart::A: return RegA;
    case Knotenart::Funktion:
        s.links = Uebersetze(*t.Links);
        b = {Op::Funktion, 0, s.links, 0, Eintrag(t.Code).Auswertung};
        break;
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Hoch:
    case Knotenart::Mal:
    case Knotenart::Durch:
    case Knotenart::GanzHoch:
        s.links = Uebersetze(*t.Links);
        s.rechts = Uebersetze(*t.Rechts);
        b = {t.Art == Knotenart::Plus    ? Op::Plus
             : t.Art == Knotenart::Minus ? Op::Minus
             : t.Art == Knotenart::Mal   ? Op::Mal
             : t.Art == Knotenart::Durch ? Op::Durch
             : t.Art == Knotenart::Hoch  ? Op::Hoch
                                         : Op::GanzHoch,
             0, s.links, s.rechts};
        break;
    }
    // Equal subtrees have equal keys, since their children have equal registers.
    if (const auto it = bekannt.find(s); it != bekannt.end()) return it->second;

    int r = 0;
    if (s.links < 0) {
        r = Register(Konstant, t.Wert);
    } else {
        Abhaengigkeit abh = abhaengigkeit[s.links];
        if (s.rechts >= 0) abh = Abhaengigkeit(abh | abhaengigkeit[s.rechts]);
        r = Register(abh);
        b.ziel = r;
        switch (abh) {
        case Konstant: reg[r] = Rechne(b, reg.data()); break;
        case NurA: aTeil.push_back(b); break;
        case NurX: xTeil.push_back(b); break;
        case MitXA: xaTeil.push_back(b); break;
        }
    }
    bekannt.emplace(s, r);
    return r;
}

double Termprogramm::Auswerten(double x, double a, int spalte) const {
    double* r = reg.data();
    if (!aGueltig || a != letztesA) {
        r[RegA] = a;
        for (const Befehl& b : aTeil)
            r[b.ziel] = Rechne(b, r);
        letztesA = a;
        aGueltig = a == a;
    }
    r[RegX] = x;
    if (spalte < von || spalte > bis) {
        for (const Befehl& b : xGanz)
            r[b.ziel] = Rechne(b, r);
        return r[ergebnis];
    }
    {
        const auto k = std::bit_cast<std::uint64_t>(x);
        const auto platz = static_cast<std::size_t>(spalte - von);
        double* werte = &xWerte[platz * xRegister.size()];
        if (xSchluessel[platz] == k && k != Leer) {
            for (std::size_t i = 0; i < xRegister.size(); ++i)
                r[xRegister[i]] = werte[i];
        } else {
            for (const Befehl& b : xTeil)
                r[b.ziel] = Rechne(b, r);
            for (std::size_t i = 0; i < xRegister.size(); ++i)
                werte[i] = r[xRegister[i]];
            xSchluessel[platz] = k;
        }
    }
    for (const Befehl& b : xaTeil)
        r[b.ziel] = Rechne(b, r);
    return r[ergebnis];
}

} // namespace kurvilo
