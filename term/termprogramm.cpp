/*
 * Turns a term tree once into short lists of steps over numbered registers, so that evaluating it
 * for many x and a needs no walk of the tree. Uebersetze gives equal subtrees one register,
 * computes constants at once and sorts the other operations by whether they depend on a, on x or
 * on both. Uebertrage makes runs of these parts, with Verschmelze joining a few patterns, and Lauf
 * executes them. Evaluations change the registers, the remembered a and the column store, so calls
 * on one object must not overlap. Spalten must set the range before AuswertenInSpalte is used.
 */
#include "termprogramm.h"

#include "auswerten.h"
#include "rechenregeln.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace kurvilo {

namespace {

// A signalling NaN: no computation yields it, so it marks an empty column.
constexpr std::uint64_t Leer = 0x7FF0000000000001ull;

} // namespace

Termprogramm::Termprogramm(const Knoten& t) {
    // x and a must be registered first and in this order: RegX and RegA serve as fixed indices
    // into reg from here on.
    Register(NurX); // RegX
    Register(NurA); // RegA
    ergebnis = Uebersetze(t);
    // The keys serve just the search for equal subtrees; the register numbers found with them are
    // already in the steps.
    bekannt.clear();
    // The choice must stand before the runs are built, because the x run may drop the store of a
    // register that is not marked as kept.
    WaehleGemerkte();
    const std::vector<bool> alle(reg.size(), true), keine(reg.size(), false);
    std::vector<bool> gemerkt = keine;
    for (int i : xRegister)
        gemerkt[i] = true;
    // All registers count as kept here: the later runs read a's results from them, and a dropped
    // store would leave them an old value. The run starts with a in the accumulator, hence RegA.
    aLauf = Uebertrage(aTeil, RegA, alle, false);
    xLauf = Uebertrage(xTeil, RegX, gemerkt, false);
    // This run relies on the kept registers being filled beforehand, by xLauf or from a column. No
    // later run reads its own results, so none is kept.
    xaLauf = Uebertrage(xaTeil, RegX, keine, true);
    // The x steps come first, since an xa step may read an x result but never the reverse. In one
    // joined run an x result can also pass to the next xa step through the accumulator.
    std::vector<Befehl> ganz = xTeil;
    ganz.insert(ganz.end(), xaTeil.begin(), xaTeil.end());
    ganzLauf = Uebertrage(ganz, RegX, keine, true);
    // The part for a = 0, so that a call need only compare the bits of a.
    SetzeA(0);
}

// Works in three stages: pick each step's kind and constant, join patterns, then replace register
// reads and stores by the accumulator where possible. start is the register whose value the caller
// of Lauf passes as akku, bleibend marks the registers read after the run, and liefert says that
// the run's return value is the term's value.
Termprogramm::Ablauf Termprogramm::Uebertrage(const std::vector<Befehl>& befehle, int start,
                                              const std::vector<bool>& bleibend,
                                              bool liefert) const {
    // A constant operand is taken into the step when it is defined, so that its
    // guard passes; an undefined one stays a register and its guard applies.
    const auto fest = [this](int i) { return abhaengigkeit[i] == Konstant && reg[i] < regel::U; };
    Ablauf ablauf;
    for (const Befehl& b : befehle) {
        Schritt s{};
        // The cast relies on the values of Op being the first values of Art, in the same order.
        s.art = static_cast<Art>(b.op);
        s.ziel = b.ziel;
        s.links = b.links;
        s.rechts = b.rechts;
        const bool links = b.op != Op::Funktion && fest(b.links);
        const bool rechts = b.op != Op::Funktion && fest(b.rechts);
        // Both values are read even where an operand varies, but they are used only under links or
        // rechts, when the register already holds its final constant.
        const double kl = reg[b.links], kr = b.op != Op::Funktion ? reg[b.rechts] : 0;
        // Sums and products of a defined constant and a value are exact to swap,
        // and their range rule is symmetric.
        const auto mitK = [&](Art art, int wert, double k) {
            // The varying operand becomes links whichever side it stood on. rechts keeps its old
            // number, which the kinds with a constant do not read.
            s.art = art;
            s.links = wert;
            s.k = k;
        };
        switch (b.op) {
        case Op::Funktion: s.funktion = b.funktion; break;
        case Op::Plus:
            if (rechts) mitK(Art::PlusK, b.links, kr);
            else if (links) mitK(Art::PlusK, b.rechts, kl);
            break;
        case Op::Mal:
            if (rechts) mitK(Art::MalK, b.links, kr);
            else if (links) mitK(Art::MalK, b.rechts, kl);
            break;
        // The side of the constant matters here: x - 3 becomes MinusK with k = 3, while 3 - x
        // becomes KMinus with k = 3.
        case Op::Minus:
            if (rechts) mitK(Art::MinusK, b.links, kr);
            else if (links) mitK(Art::KMinus, b.rechts, kl);
            break;
        // A constant divisor 0 keeps the plain Durch, whose rule gives the undefined value,
        // because QuotientK needs k not 0. A constant dividend gets KDurch, which still applies
        // the full Quotient, since the divisor may become 0 during a run.
        case Op::Durch:
            if (rechts && kr != 0) mitK(Art::DurchK, b.links, kr);
            else if (links) mitK(Art::KDurch, b.rechts, kl);
            break;
        // Base 1 works too: ln 1 = 0 makes the bound infinite, Schranke caps it at the undefined
        // value, and exp(0) gives 1. A base of 0 or below stays with the full rule.
        case Op::Hoch:
            // A positive base: its logarithm once, as Potenz takes it.
            if (links && kl > 0) mitK(Art::KHoch, b.rechts, std::log(std::fabs(kl)));
            break;
        case Op::GanzHoch:
            // The exponent counts truncated, so 2.7 squares as 2 does; k keeps the 2.7 for
            // GanzPotenz, which takes over from a magnitude of 1000. Below 2 and from 5 on,
            // GanzHochK applies the full rule.
            if (rechts)
                mitK(kr >= 2 && kr < 3   ? Art::Quadrat
                     : kr >= 3 && kr < 4 ? Art::Kubik
                     : kr >= 4 && kr < 5 ? Art::Biquadrat
                                         : Art::GanzHochK,
                     b.links, kr);
            break;
        }
        // The bound is worked out once per step instead of once per x. For MalK with k = 2 it lies
        // just under 5E19, or is the undefined value if that is smaller; for k = 0 the division
        // gives infinity and the cap applies.
        switch (s.art) {
        case Art::MalK: s.schranke = regel::Produktschranke(s.k); break;
        case Art::DurchK: s.schranke = regel::Quotientschranke(s.k); break;
        case Art::KHoch: s.schranke = regel::Potenzschranke(s.k); break;
        default: break;
        }
        ablauf.push_back(s);
    }
    // The end step names the result as links as well as ziel, so that the accumulator pass below
    // treats it like any other reader and can turn it into EndeA.
    Schritt ende{};
    ende.art = Art::Ende;
    ende.ziel = ergebnis;
    ende.links = ergebnis;
    ablauf.push_back(ende);
    // Joining must come before the accumulator forms are assigned, since it compares the plain
    // kinds and register numbers.
    Verschmelze(ablauf, bleibend);
    // An operand that is the previous result is taken from the accumulator;
    // the others are read from their registers.
    std::vector<bool> gelesen = bleibend;
    // vorher is the register whose value akku holds before the step at hand; at the start that is
    // the caller's x or a.
    int vorher = start;
    for (Schritt& s : ablauf) {
        const int art = int(s.art);
        const bool zweistellig = art >= int(Art::Plus) && art <= int(Art::GanzHoch);
        // Just one operand can come from the accumulator. In x * x at the start both match, the
        // left one wins, and the right one is read from its register, which is therefore marked as
        // read.
        const bool linksAkku = s.links == vorher;
        const bool rechtsAkku = !linksAkku && zweistellig && s.rechts == vorher;
        if (linksAkku) s.art = Art(art + Akku);
        if (rechtsAkku) s.art = Art(art + RechtsAkku);
        if (!linksAkku) gelesen[s.links] = true;
        if (zweistellig && !rechtsAkku) gelesen[s.rechts] = true;
        vorher = s.ziel;
    }
    // The step that computes the term's value returns it.
    if (liefert && ablauf.size() >= 2 && ablauf[ablauf.size() - 2].ziel == ergebnis) {
        // The end step behind it is then not reached. For the bare term x the run holds the end
        // step alone, which has become EndeA and returns akku.
        Schritt& letzter = ablauf[ablauf.size() - 2];
        letzter.art = Art(int(letzter.art) + Schluss);
    }
    // A result that no step reads from its register, and no later run, is not stored.
    for (Schritt& s : ablauf)
        if (int(s.art) < Schluss && s.art != Art::Ende && s.art != Art::EndeA && !gelesen[s.ziel])
            s.art = Art(int(s.art) + Ohne);
    return ablauf;
}

// Replaces v^2 - k, v * v - k, v / (v + k) and v^3 - k * v by one step each, which applies the
// same rules in the same order. The intermediate results vanish with it, so the pattern must be
// their sole reader.
void Termprogramm::Verschmelze(Ablauf& ablauf, const std::vector<bool>& bleibend) {
    // How often each register is read, the end step and the later runs included:
    // a result read only by the pattern's next step need not exist.
    std::vector<int> lesen(bleibend.size());
    // A kept register starts at 1, so the pattern's own read makes it 2 and nurHier(s, 1) refuses
    // to join it away.
    for (std::size_t i = 0; i < bleibend.size(); ++i)
        lesen[i] = bleibend[i];
    for (const Schritt& s : ablauf) {
        ++lesen[s.links];
        if (s.art >= Art::Plus && s.art <= Art::GanzHoch) ++lesen[s.rechts];
    }
    const auto nurHier = [&](const Schritt& s, int mal) { return lesen[s.ziel] == mal; };
    Ablauf neu;
    for (std::size_t i = 0; i < ablauf.size(); ++i) {
        const Schritt& s1 = ablauf[i];
        const std::size_t rest = ablauf.size() - i;
        Schritt f = s1;
        std::size_t laenge = 1;
        // rest includes the end step, so 3 means that two real steps are left to compare.
        if (rest >= 3) {
            const Schritt& s2 = ablauf[i + 1];
            // The exponent must be exactly 2, because the joined step has one field k and needs it
            // for the subtrahend; its code passes the 2 to KleinePotenz itself. For x^2 - 3 at x =
            // 2 it computes 4 - 3 = 1.
            if (nurHier(s1, 1) && s2.links == s1.ziel && s2.art == Art::MinusK &&
                ((s1.art == Art::Quadrat && s1.k == 2) ||
                 (s1.art == Art::Mal && s1.links == s1.rechts))) {
                f.art = s1.art == Art::Quadrat ? Art::QuadratMinusK : Art::SelbstMalMinusK;
                f.k = s2.k;
                laenge = 2;
            } else if (nurHier(s1, 1) && s1.art == Art::PlusK && s2.art == Art::Durch &&
                       s2.links == s1.links && s2.rechts == s1.ziel) {
                // f still has v and k from the sum. x / (x + 3) at x = 1 becomes 1 / 4; 3 + x
                // matches as well, since PlusK has already moved the constant.
                f.art = Art::DurchPlusK;
                laenge = 2;
            }
            if (laenge == 2) f.ziel = s2.ziel;
        }
        if (rest >= 4 && laenge == 1) {
            const Schritt& s2 = ablauf[i + 1];
            const Schritt& s3 = ablauf[i + 2];
            // f is taken from the product step, so it brings v, k and the matching bound along;
            // the exponent 3 is fixed in the joined step's code. x^3 - 2 * x at x = 3 gives 27 - 6
            // = 21.
            if (s1.art == Art::Kubik && s1.k == 3 && s2.art == Art::MalK &&
                s2.links == s1.links && s3.art == Art::Minus && s3.links == s1.ziel &&
                s3.rechts == s2.ziel && s1.ziel != s2.ziel && nurHier(s1, 1) && nurHier(s2, 1)) {
                f = s2;
                f.art = Art::KubikMinusMalK;
                f.ziel = s3.ziel;
                laenge = 3;
            }
        }
        neu.push_back(f);
        // Steps already joined are skipped, so that no step enters two patterns.
        i += laenge - 1;
    }
    ablauf = std::move(neu);
}

// Direct-threaded: each step ends in a jump of its own to the next one's code.
// Every step leaves its result in akku as well as in its register; a last step
// returns it. The run is also written out in Auswerten itself, so that one x
// without a column costs one call: code with label addresses is never inlined.
// clang-format off
#define KURVILO_WEITER goto* marken[static_cast<unsigned char>((++s)->art)]
// A kind in its forms: operand l (the left or only one) and rr (the right one).
#define KURVILO_EINSTELLIG(name, ausdruck)                                                         \
    name : {                                                                                       \
        const double l = r[s->links];                                                              \
        akku = (ausdruck);                                                                         \
        r[s->ziel] = akku;                                                                         \
    }                                                                                              \
    KURVILO_WEITER;                                                                                \
    name##A : {                                                                                    \
        const double l = akku;                                                                     \
        akku = (ausdruck);                                                                         \
        r[s->ziel] = akku;                                                                         \
    }                                                                                              \
    KURVILO_WEITER;                                                                                \
    name##E : {                                                                                    \
        const double l = r[s->links];                                                              \
        return (ausdruck);                                                                         \
    }                                                                                              \
    name##AE : {                                                                                   \
        const double l = akku;                                                                     \
        return (ausdruck);                                                                         \
    }                                                                                              \
    name##N : {                                                                                    \
        const double l = r[s->links];                                                              \
        akku = (ausdruck);                                                                         \
    }                                                                                              \
    KURVILO_WEITER;                                                                                \
    name##AN : {                                                                                   \
        const double l = akku;                                                                     \
        akku = (ausdruck);                                                                         \
    }                                                                                              \
    KURVILO_WEITER;
// Adds the forms with the right operand in the accumulator. The suffixes read: A takes the left
// operand from akku, R the right one, E returns the result, N leaves out the store, and no suffix
// reads and writes registers.
#define KURVILO_ZWEISTELLIG(name, regel)                                                           \
    KURVILO_EINSTELLIG(name, regel(l, r[s->rechts]))                                               \
    name##R : akku = regel(r[s->links], akku);                                                     \
    r[s->ziel] = akku;                                                                             \
    KURVILO_WEITER;                                                                                \
    name##RE : return regel(r[s->links], akku);                                                    \
    name##RN : akku = regel(r[s->links], akku);                                                    \
    KURVILO_WEITER;
// The labels of a row of kinds with the suffix f, and of the three rows.
#define KURVILO_ARTEN(f, ende)                                                                     \
    &&Funktion##f, &&Plus##f, &&Minus##f, &&Mal##f, &&Durch##f, &&Hoch##f, &&GanzHoch##f,          \
        &&PlusK##f, &&KMinus##f, &&MinusK##f, &&MalK##f, &&KDurch##f, &&DurchK##f, &&KHoch##f,     \
        &&Quadrat##f, &&Kubik##f, &&Biquadrat##f, &&GanzHochK##f, &&QuadratMinusK##f,             \
        &&SelbstMalMinusK##f, &&DurchPlusK##f, &&KubikMinusMalK##f, ende
// The order must follow the values of Art and its offsets: 23 plain labels, 23 with the left
// operand in akku, 6 with the right one, so 52 in a row and 156 in three rows, which fits the
// unsigned char index. The static_assert below compares the number of labels, not their order.
#define KURVILO_FORMEN(f)                                                                          \
    KURVILO_ARTEN(f, &&Ende), KURVILO_ARTEN(A##f, &&EndeA), &&PlusR##f, &&MinusR##f, &&MalR##f,    \
        &&DurchR##f, &&HochR##f, &&GanzHochR##f
// Runs the steps from s on registers r, akku the previous result.
#define KURVILO_LAUF                                                                               \
    static const void* const marken[] = {KURVILO_FORMEN(), KURVILO_FORMEN(E), KURVILO_FORMEN(N)};  \
    static_assert(std::size(marken) == std::size_t(Arten));                                        \
    goto* marken[static_cast<unsigned char>(s->art)];                                              \
    KURVILO_EINSTELLIG(Funktion, regel::Funktionswert(s->funktion, l))                             \
    KURVILO_ZWEISTELLIG(Plus, regel::Summe)                                                        \
    KURVILO_ZWEISTELLIG(Minus, regel::Differenz)                                                   \
    KURVILO_ZWEISTELLIG(Mal, regel::Produkt)                                                       \
    KURVILO_ZWEISTELLIG(Durch, regel::Quotient)                                                    \
    KURVILO_ZWEISTELLIG(Hoch, regel::AllgemeinePotenz)                                             \
    KURVILO_ZWEISTELLIG(GanzHoch, regel::GanzPotenz)                                               \
    KURVILO_EINSTELLIG(PlusK, regel::SummeK(l, s->k))                                              \
    KURVILO_EINSTELLIG(KMinus, regel::KMinus(s->k, l))                                             \
    KURVILO_EINSTELLIG(MinusK, regel::MinusK(l, s->k))                                             \
    KURVILO_EINSTELLIG(MalK, regel::ProduktK(l, s->k, s->schranke))                                \
    KURVILO_EINSTELLIG(KDurch, regel::Quotient(s->k, l))                                           \
    KURVILO_EINSTELLIG(DurchK, regel::QuotientK(l, s->k, s->schranke))                             \
    KURVILO_EINSTELLIG(KHoch, regel::PotenzMitLog(l, s->k, s->schranke))                           \
    KURVILO_EINSTELLIG(Quadrat, regel::KleinePotenz<2>(l, s->k))                                   \
    KURVILO_EINSTELLIG(Kubik, regel::KleinePotenz<3>(l, s->k))                                     \
    KURVILO_EINSTELLIG(Biquadrat, regel::KleinePotenz<4>(l, s->k))                                 \
    KURVILO_EINSTELLIG(GanzHochK, regel::GanzPotenz(l, s->k))                                      \
    KURVILO_EINSTELLIG(QuadratMinusK, regel::MinusK(regel::KleinePotenz<2>(l, 2), s->k))           \
    KURVILO_EINSTELLIG(SelbstMalMinusK, regel::MinusK(regel::Produkt(l, l), s->k))                 \
    KURVILO_EINSTELLIG(DurchPlusK, regel::Quotient(l, regel::SummeK(l, s->k)))                     \
    KURVILO_EINSTELLIG(KubikMinusMalK, regel::Differenz(regel::KleinePotenz<3>(l, 3),              \
                                                        regel::ProduktK(l, s->k, s->schranke)))    \
Ende:                                                                                              \
    return r[s->ziel];                                                                             \
EndeA:                                                                                             \
    return akku;
// clang-format on

double Termprogramm::Lauf(const Schritt* s, double* r, double akku) {
    // No step checks for the end of the list: the jumps stop at a returning form or at the end
    // step. akku must equal the start register's value on entry, because the first step may read
    // it instead of the register.
    KURVILO_LAUF
}

std::size_t Termprogramm::Streuung::operator()(const Schluessel& s) const {
    std::size_t h = std::hash<double>()(s.wert);
    // Adding 1 turns the -1 of a missing child into 0. The parts are mixed in one after another,
    // so swapped children, as in x - a and a - x, enter the hash differently.
    for (std::size_t teil : {std::size_t(s.art), std::size_t(s.code), std::size_t(s.links + 1),
                             std::size_t(s.rechts + 1)})
        h = h * 1000003 ^ teil;
    return h;
}

// Picks the x results worth storing per column: those an xa step reads, and the term's own value.
// For a * sin(x^2) that is sin(x^2) but not x^2, which only the x part needs.
void Termprogramm::WaehleGemerkte() {
    // Keeping pays only where the x part calls functions or powers.
    const bool teuer = std::any_of(xTeil.begin(), xTeil.end(), [](const Befehl& b) {
        // Products and quotients count here as well. If the x part has just sums and differences,
        // xRegister stays empty and Spalten sets up no columns.
        return b.op != Op::Plus && b.op != Op::Minus;
    });
    if (!teuer) return;
    std::vector<bool> gebraucht(reg.size());
    for (const Befehl& b : xaTeil) {
        gebraucht[b.links] = true;
        // A function step has 0 as rechts and so marks RegX. That has no effect, since no x step
        // has RegX as its target.
        gebraucht[b.rechts] = true;
    }
    // A term of x alone, such as sin(x), has no xa steps; the end step of xaLauf still reads its
    // value.
    gebraucht[ergebnis] = true;
    // Going through xTeil leaves out marked registers that hold a constant or depend on a alone.
    for (const Befehl& b : xTeil)
        if (gebraucht[b.ziel]) xRegister.push_back(b.ziel);
}

// Sets up an empty store for the columns von_ to bis_, both included, and drops what was stored
// before. The unsigned difference avoids signed overflow: -3 to 2 gives 6 columns. A reversed
// range gives none.
void Termprogramm::Spalten(int von_, int bis_) {
    von = von_;
    spaltenzahl = !xRegister.empty() && bis_ >= von_ ? unsigned(bis_) - unsigned(von_) + 1 : 0;
    xSchluessel.assign(spaltenzahl, Leer);
    // Each column owns a block of xRegister.size() values in the order of xRegister. The zeros are
    // not read, since an empty key forces a computation first.
    xWerte.assign(std::size_t(spaltenzahl) * xRegister.size(), 0);
}

// Both vectors grow together, so that one index serves a register's value and its dependence.
int Termprogramm::Register(Abhaengigkeit abh, double wert) {
    abhaengigkeit.push_back(abh);
    reg.push_back(wert);
    return static_cast<int>(reg.size()) - 1;
}

// Computes a single operation during translation, by the same rules as the runs, so that a
// constant folded in advance keeps the guards.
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

// Returns the register that holds the subtree's value. Children are translated before their
// parent, so each part lists its steps in an order in which operands are ready.
int Termprogramm::Uebersetze(const Knoten& t) {
    // -1 marks a missing child; links still being -1 later tells a number from an operation.
    Schluessel s{t.Art, Buchstabe(t.Code), -1, -1, 0};
    Befehl b{Op::Plus, 0, 0, 0};
    switch (t.Art) {
    case Knotenart::Zahl:
    case Knotenart::E:
    case Knotenart::Pi: s.wert = t.Wert; break;
    // x and a have their registers from the constructor and skip the search.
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
        // The dependences combine as bits: a constant adds nothing, and NurX with NurA gives
        // MitXA.
        if (s.rechts >= 0) abh = Abhaengigkeit(abh | abhaengigkeit[s.rechts]);
        r = Register(abh);
        b.ziel = r;
        switch (abh) {
        // Constant operands have their values already, so 2 * 3 is stored as 6 and leaves no step.
        // reg.data() is fetched after Register, which may have moved the vector.
        case Konstant: reg[r] = Rechne(b, reg.data()); break;
        case NurA: aTeil.push_back(b); break;
        case NurX: xTeil.push_back(b); break;
        case MitXA: xaTeil.push_back(b); break;
        }
    }
    bekannt.emplace(s, r);
    return r;
}

double Termprogramm::Auswerten(double x, double a) const {
    // Comparing bits keeps 0 and -0 apart and lets a NaN match itself, where a comparison of
    // doubles would rerun the a part for it on each call.
    if (std::bit_cast<std::uint64_t>(a) != aBits) [[unlikely]] {
        SetzeA(a);
        reg[RegX] = x;
        return Lauf(ganzLauf.data(), reg.data(), x);
    }
    double* const r = reg.data();
    r[RegX] = x;
    const Schritt* s = ganzLauf.data();
    // ganzLauf was built with RegX as its start, so akku must begin as x. The macro uses the names
    // s, r and akku.
    double akku = x;
    KURVILO_LAUF
}

[[gnu::noinline]] void Termprogramm::SetzeA(double a) const {
    // The register must be set before the run, whose steps may read a from it. The run's return
    // value is not needed, only the registers it fills.
    reg[RegA] = a;
    Lauf(aLauf.data(), reg.data(), a);
    aBits = std::bit_cast<std::uint64_t>(a);
}

// Evaluates at x and reuses the column's x results if its last x had the same bits. Drawing
// several a at one x thus computes the x part once. Requires a column inside the range given to
// Spalten and at least one kept register.
double Termprogramm::AuswertenInSpalte(double x, double a, int spalte) const {
    // A new a leaves the columns valid, since they hold values that depend on x alone.
    if (std::bit_cast<std::uint64_t>(a) != aBits) SetzeA(a);
    double* const r = reg.data();
    r[RegX] = x;
    const auto k = std::bit_cast<std::uint64_t>(x);
    const auto platz = static_cast<std::size_t>(spalte - von);
    double* werte = &xWerte[platz * xRegister.size()];
    // An x whose bits equal Leer would match an empty column, so it is computed each time.
    if (xSchluessel[platz] == k && k != Leer) {
        for (std::size_t i = 0; i < xRegister.size(); ++i)
            r[xRegister[i]] = werte[i];
    } else {
        // The kept registers are filled by this run and then copied to the column. On a hit only
        // they are restored, and other x registers may be out of date, which is why WaehleGemerkte
        // must cover what xaLauf reads.
        Lauf(xLauf.data(), r, x);
        for (std::size_t i = 0; i < xRegister.size(); ++i)
            werte[i] = r[xRegister[i]];
        // The key is written after the values, so it describes a filled block.
        xSchluessel[platz] = k;
    }
    // The accumulator starts as x again, not as the x run's result, because xaLauf was built with
    // RegX as its start.
    return Lauf(xaLauf.data(), r, x);
}

#undef KURVILO_LAUF
#undef KURVILO_FORMEN
#undef KURVILO_ARTEN
#undef KURVILO_ZWEISTELLIG
#undef KURVILO_EINSTELLIG
#undef KURVILO_WEITER

} // namespace kurvilo
