/*
 * Replaces the rounded decimals of the numeric curve discussion by closed forms where the exact
 * engine has one that agrees with them. DezimaleWerte first builds complete rows from the numeric
 * results; Exaktlauf then works through them under a time budget and overwrites single values in
 * place, so whatever it does not reach or cannot confirm stays a decimal. Both sides address the
 * rows by the same fixed indices and find entries again by their text, which is why they must
 * round alike. At the end Exaktzeilenfolge orders the rows and Eintragstext writes each entry.
 */
#include "analyse/exaktewerte.h"

#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <algorithm>
#include <cmath>

namespace kurvilo {

// The position of a name is the index into ExakteWerte::zeilen: 0 to 2 are filled from the
// search's lists, 3 is the y-axis, 4 gaps and poles, 5 asymptotes. A changed order here needs the
// same change in every use of zeilen.
const std::array<const char*, Exaktzeilen> Exaktnamen = {
    "Nullstellen", "Extrema", "Wendestellen", "y-Achse", "L\u00fccken und Pole", "Asymptoten"};

namespace {

constexpr const char* Schnittname = "Schnittpunkte von f und g";

using exakt::Rechner;
using exakt::Status;
using exakt::Variable;

// An undefined number becomes the text "y", which Eintragstext recognises and prints without the
// sign for approximation.
Exaktwert Dezimal(double v) {
    return {v == undefiniert ? "y" : ZahlText(v), false};
}

std::string Zahl(double v) {
    return ZahlText(v);
}

// y = m x + b as the report writes its right side.
std::string Geradenseite(const Gerade& g) {
    // m = -1 and b = 2 give "-x+2". A negative b gets no sign here because its number text brings
    // the minus along. Geraden compares entries with this text, so both uses must go through this
    // function.
    if (g.m == 0) return Zahl(g.b);
    std::string t = g.m == -1 ? "-" : g.m == 1 ? "" : Zahl(g.m) + "*";
    t += "x";
    if (g.b > 0) t += "+" + Zahl(g.b);
    if (g.b < 0) t += Zahl(g.b);
    return t;
}

// How far a decimal the report rounded to the step s may lie from the true
// value: half a unit of its last digit (see RundeAufSchritt), and a trace more
// for the binary form of both.
double Rundungsweite(double v, double s) {
    // A window 20 wide has s = 20/1024 = 0.0195, so 1 - log10(s) = 2.71 and n = 3: the unit is
    // 0.001 and the tolerance about 0.0005. For a step above roughly 32, n turns negative and the
    // unit follows from the size of v instead.
    const double n = std::round(1 - std::log10(std::fabs(s)));
    const double einheit = n >= 0 ? std::pow(10.0, -n) : std::pow(10.0, DezimalExponent(v) - 1);
    return 0.5 * einheit * (1 + 1E-9) + 1E-12 * std::fabs(v);
}

// The limit itself is included, since a value exactly half a unit away can be rounded to the shown
// one.
bool Passt(double exakt, double gezeigt, double weite) {
    return exakt != undefiniert && std::fabs(exakt - gezeigt) <= weite;
}

// A copy with the family parameter replaced by its current value.
Term MitA(const Knoten* t, double a) {
    // The copy is deep and leaves the source tree untouched; a missing child stays missing. Once
    // no A node is left, the later evaluations can pass 0 for a.
    if (!t) return nullptr;
    if (t->Art == Knotenart::A) return NeueZahl(a);
    Term k = NeuerKnoten(t->Art);
    k->Wert = t->Wert;
    k->Code = t->Code;
    k->Links = MitA(t->Links.get(), a);
    k->Rechts = MitA(t->Rechts.get(), a);
    return k;
}

// Takes over both subtrees, so callers hand in copies of any term they still need.
Term Zweistellig(Knotenart art, Term l, Term r) {
    Term k = NeuerKnoten(art);
    k->Links = std::move(l);
    k->Rechts = std::move(r);
    return k;
}

// The value of an answer; undefiniert when it does not read back.
double Wert(const std::string& term, double a) {
    const Term t = ParseTerm(term);
    // Answers are expected to be constants, so x is simply passed as 0.
    return t ? Auswerten(*t, 0, a) : undefiniert;
}

// One solution in two forms: x serves for sorting and comparing, term is the engine's text for the
// same number and is what ends up in the result.
struct Kandidat {
    double x;
    std::string term;
};

// The real solutions of g = 0 inside [von, bis], ascending, each once; none
// when the engine has no closed form. With wechsel, only the points where g
// changes sign (a saddle of f is no extremum, a flat f´´ no inflection).
std::optional<std::vector<Kandidat>> Loesungen(Rechner& r, const Knoten& g, double von, double bis,
                                               double dx, bool wechsel,
                                               std::vector<Kandidat>* ohneWechsel = nullptr) {
    const exakt::Antwort a = r.Loese({&g, nullptr}, Variable::X, exakt::Bereich{von, bis});
    // No value at all means "not solved", while an empty vector means "solved, nothing in the
    // range"; Weg words the two cases differently.
    if (a.status != Status::Ok) return std::nullopt;
    std::vector<Kandidat> k;
    for (const std::string& t : a.terme) {
        const double x = Wert(t, 0);
        // One unreadable answer discards the whole list, because a silently missing solution would
        // spoil the one-to-one pairing with the search's points.
        if (x == undefiniert) return std::nullopt;
        if (x >= von && x <= bis) k.push_back({x, t});
    }
    // Sorting must come first: std::unique merges neighbours only, and the callers pair by
    // ascending x.
    std::sort(k.begin(), k.end(), [](const Kandidat& u, const Kandidat& v) { return u.x < v.x; });
    k.erase(std::unique(k.begin(), k.end(),
                        [](const Kandidat& u, const Kandidat& v) {
                            // Relative above 1 and absolute below: 1E-9 at x = 1000, but 1E-12 at
                            // x = 0.001.
                            return std::fabs(u.x - v.x) <= 1E-12 * std::max(1.0, std::fabs(u.x));
                        }),
            k.end());
    if (wechsel) {
        // An eighth of a 1024th of the window: 0.0024 for a width of 20. dx is negative in a
        // reversed window, hence fabs.
        const double d = std::fabs(dx) / 8;
        std::erase_if(k, [&](const Kandidat& c) {
            const double l = Auswerten(g, c.x - d, 0), rr = Auswerten(g, c.x + d, 0);
            // A point is dropped only on proof, that is two defined values of the same strict
            // sign. For f = x^3, f´ = 3x^2 is positive on both sides of 0, so 0 goes; with an
            // undefined or zero neighbour the point stays.
            const bool bleibt =
                l != undefiniert && rr != undefiniert && ((l > 0 && rr > 0) || (l < 0 && rr < 0));
            // Collecting inside the predicate works because it is applied exactly once to each
            // element.
            if (bleibt && ohneWechsel) ohneWechsel->push_back(c);
            return bleibt;
        });
    }
    return k;
}

// A single pass over rows that DezimaleWerte has already filled from the same e, an, k and
// schnitt; entries are addressed by index, so other inputs would not line up. The object keeps
// references and pointers to its arguments, which must outlive it, but owns its copies of the
// terms.
class Exaktlauf {
public:
    Exaktlauf(Rechner& r, const Funktionsdaten& daten, const Koordinaten& k, double a,
              const Diskussionsergebnis& e, const Kurvenanalyse& an, const Punktliste* schnitt,
              ExakteWerte& w, Rechenweg* weg)
        : r_(r), k_(k), e_(e), an_(an), schnitt_(schnitt), w_(w), weg_(weg) {
        f_ = MitA(daten.f.get(), a);
        f1_ = MitA(daten.f1.get(), a);
        f2_ = MitA(daten.f2.get(), a);
        if (const Zusatzfunktion* g = FunktionG(daten)) g_ = MitA(g->baum.get(), a);
        // The window may run from right to left; von_ and bis_ are ordered, while dx_ and dy_ keep
        // their sign and need fabs where a length is meant.
        von_ = Min(k.xlinks, k.xrechts);
        bis_ = Max(k.xlinks, k.xrechts);
        // The same 1024 parts as in DezimaleWerte. Tolerances and text comparisons rest on this
        // step, so the two must change together.
        dx_ = (k.xrechts - k.xlinks) / 1024;
        dy_ = (k.yoben - k.yunten) / 1024;
    }

    void operator()() {
        if (!f_) return;
        const std::array<const Knoten*, 3> terme{f_.get(), f1_.get(), f2_.get()};
        // A missing derivative skips just its own row, which then keeps its decimals.
        for (int i = 0; i < 3; ++i)
            if (terme[i]) Punkte(i, *terme[i]);
        Schnitte();
        Achsenabschnitt();
        Luecken();
        Geraden();
    }

private:
    Rechner& r_;
    const Koordinaten& k_;
    const Diskussionsergebnis& e_;
    const Kurvenanalyse& an_;
    const Punktliste* schnitt_;
    ExakteWerte& w_;
    // Null when no way to the result is wanted; Weg and Schnittweg then return before calling the
    // engine.
    Rechenweg* weg_;
    Term f_, f1_, f2_, g_;
    double von_ = 0, bis_ = 0, dx_ = 0, dy_ = 0;
    std::vector<Kandidat> ohneWechsel_; // solutions of the current kind where g keeps its sign

    // y = f(x) for an exact x, kept when it matches the shown y. The search
    // took its y at the rounded x (xGezeigt), which moves it by the slope;
    // at the y-axis x is 0 itself (gerundet false).
    std::optional<std::string> Funktionswert(const std::string& x, double xGezeigt, double gezeigt,
                                             bool gerundet = true) {
        const exakt::Antwort y = r_.Einsetzen(*f_, Variable::X, x);
        if (y.status != Status::Ok || y.terme.empty() || gezeigt == undefiniert) return std::nullopt;
        // With units of 0.001 in x and y and a slope of 3, the tolerance is 0.0005 for y plus 3 *
        // 0.0005 * 1.01 = 0.0015 for the rounded x, about 0.002 together. Without the second part,
        // correct values on steep stretches would be rejected.
        double weite = Rundungsweite(gezeigt, dy_);
        if (f1_ && gerundet) {
            const double steigung = Auswerten(*f1_, Wert(x, 0), 0);
            // Without a slope the effect of the rounded x has no bound, so the decimal is kept.
            if (steigung == undefiniert) return std::nullopt;
            weite += std::fabs(steigung) * Rundungsweite(xGezeigt, dx_) * 1.01;
        }
        if (!Passt(Wert(y.terme[0], 0), gezeigt, weite)) return std::nullopt;
        return y.terme[0];
    }

    // Zeros (i 0), extrema (1), inflection points (2): the exact solutions of
    // f, f´ or f´´ = 0 must pair one to one with the search's points.
    void Punkte(int i, const Knoten& g) {
        const Punktliste& liste = e_.listen[i];
        // A list that was cut short cannot be paired with the full set of solutions.
        if (liste.abgeschnitten) return;
        ohneWechsel_.clear();
        // The sign change is asked for extrema and inflection points only; a zero where f merely
        // touches the axis is still a zero.
        const auto kandidaten = Loesungen(r_, g, von_, bis_, dx_, i > 0, &ohneWechsel_);
        if (!kandidaten) return Weg(i, g, nullptr);
        // The points are visited by ascending x through an index list, so the row keeps the
        // search's order. Points at x = 3, 1, 2 give folge = 1, 2, 0, and the smallest solution is
        // written to entry 1.
        std::vector<std::size_t> folge(liste.punkte.size());
        for (std::size_t n = 0; n < folge.size(); ++n) folge[n] = n;
        std::stable_sort(folge.begin(), folge.end(), [&](std::size_t u, std::size_t v) {
            return liste.punkte[u].x < liste.punkte[v].x;
        });
        // Count and positions are checked completely before the first write, so a mismatch leaves
        // the whole row decimal rather than half converted.
        if (kandidaten->size() != folge.size()) return Weg(i, g, nullptr);
        for (std::size_t n = 0; n < folge.size(); ++n) {
            const Kurvenpunkt& p = liste.punkte[folge[n]];
            if (!Passt((*kandidaten)[n].x, p.x, Rundungsweite(p.x, dx_))) return Weg(i, g, nullptr);
        }
        std::vector<Exakteintrag>& zeile = w_.zeilen[i];
        for (std::size_t n = 0; n < folge.size(); ++n) {
            const Kurvenpunkt& p = liste.punkte[folge[n]];
            Exakteintrag& eintrag = zeile[folge[n]];
            eintrag.werte[0] = {(*kandidaten)[n].term, true};
            if (i == 0) continue; // y = 0 is exact already
            // y is confirmed on its own: if that fails, the entry keeps an exact x beside a
            // decimal y.
            if (const auto y = Funktionswert((*kandidaten)[n].term, p.x, p.y)) eintrag.werte[1] = {*y, true};
        }
        // Called after the entries are written, because Weg looks them up by their exact text.
        Weg(i, g, &*kandidaten);
    }

    // The intersections: the solutions of f = g where both are defined must
    // pair one to one with the search's points on f - g, a touch included.
    void Schnitte() {
        if (!schnitt_ || !g_ || w_.schnittAbgeschnitten) return;
        const Term d = Zweistellig(Knotenart::Minus, KopiereTerm(f_.get()), KopiereTerm(g_.get()));
        // No sign change is required, since a point where the curves only touch belongs to the
        // list too.
        auto kandidaten = Loesungen(r_, *d, von_, bis_, dx_, false);
        // As the search, no point where f or g is undefined, should the engine
        // have cancelled a common factor.
        if (kandidaten)
            std::erase_if(*kandidaten, [&](const Kandidat& c) {
                return Auswerten(*f_, c.x, 0) == undefiniert ||
                       Auswerten(*g_, c.x, 0) == undefiniert;
            });
        // Set whenever schnitt_ is, as DezimaleWerte creates the row for the same list, with one
        // entry per point.
        std::vector<Exakteintrag>& zeile = *w_.schnitt;
        const std::vector<Kurvenpunkt>& punkte = schnitt_->punkte;
        // Pairing goes by position here, without an index list: the solutions ascend, so the
        // points must ascend as well to be confirmed.
        bool passt = kandidaten && kandidaten->size() == punkte.size();
        for (std::size_t n = 0; passt && n < punkte.size(); ++n)
            passt = Passt((*kandidaten)[n].x, punkte[n].x, Rundungsweite(punkte[n].x, dx_));
        if (!passt) return Schnittweg(*d, nullptr);
        for (std::size_t n = 0; n < punkte.size(); ++n) {
            const std::string& x = (*kandidaten)[n].term;
            zeile[n].werte[0] = {x, true};
            if (const auto y = Funktionswert(x, punkte[n].x, punkte[n].y))
                zeile[n].werte[1] = {*y, true};
        }
        Schnittweg(*d, &*kandidaten);
    }

    void Achsenabschnitt() {
        // The row is empty when f(0) is undefined.
        if (w_.zeilen[3].empty()) return;
        if (const auto y = Funktionswert("0", 0, an_.y0, false)) w_.zeilen[3][0].werte[1] = {*y, true};
    }

    // Candidates for gaps, poles and the ends of the domain: where a
    // denominator, the argument of a logarithm or a root, a tangent's cosine or
    // a cotangent's sine is 0.
    void Stellenkandidaten(const Knoten* t, std::vector<Kandidat>& aus) {
        // Walks the whole tree, children first, and solves "inner term = 0" at each node that can
        // cause such a place. Surplus candidates do no harm, because Luecken uses only those close
        // to a place the numeric analysis found.
        if (!t) return;
        Stellenkandidaten(t->Links.get(), aus);
        Stellenkandidaten(t->Rechts.get(), aus);
        Term null;
        if (t->Art == Knotenart::Durch) null = KopiereTerm(t->Rechts.get());
        // The base counts whatever the exponent is: x^(-2) has a pole at 0, and for x^2 the
        // candidate 0 just finds no matching place.
        if (t->Art == Knotenart::Hoch) null = KopiereTerm(t->Links.get());
        if (t->Art == Knotenart::Funktion) {
            const Funktionseintrag& fn = Eintrag(t->Code);
            bool beiNull = fn.KehrwertDesArguments;
            for (const Randstelle& r : fn.Raender) {
                if (r.Art == Randart::Wert && r.Wert == 0) beiNull = true;
                if (r.Art == Randart::NullstellenSin || r.Art == Randart::NullstellenCos) {
                    // The boundary lies where the sine or cosine of the same argument vanishes, so
                    // that function is built as a new term and solved instead of the argument.
                    null = NeuerKnoten(Knotenart::Funktion);
                    null->Code = r.Art == Randart::NullstellenSin ? Funktionsart::Sin : Funktionsart::Cos;
                    null->Links = KopiereTerm(t->Links.get());
                }
            }
            if (beiNull) null = KopiereTerm(t->Links.get());
        }
        // A term without x has no places to solve for; this also ends nodes that set nothing.
        if (!null || !EnthaeltX(null.get())) return;
        // A term the engine cannot solve adds no candidates, and the others still count. The
        // collected list is neither sorted nor free of duplicates, which Einziger allows for.
        if (const auto k = Loesungen(r_, *null, von_, bis_, dx_, false))
            aus.insert(aus.end(), k->begin(), k->end());
    }

    std::optional<Kandidat> Einziger(const std::vector<Kandidat>& k, double x) {
        std::optional<Kandidat> treffer;
        // Twice the rounding tolerance: about 0.001 to either side for a window 20 wide.
        const double weite = Rundungsweite(RundeAufSchritt(x, dx_), dx_) * 2;
        for (const Kandidat& c : k) {
            if (std::fabs(c.x - x) > weite) continue;
            // Two subterms may yield the same place, which is no conflict. Two different places
            // within reach are one, and then neither is taken.
            if (treffer && std::fabs(treffer->x - c.x) > 1E-12 * std::max(1.0, std::fabs(c.x)))
                return std::nullopt;
            treffer = c;
        }
        return treffer;
    }

    void Luecken() {
        std::vector<Kandidat> kandidaten;
        Stellenkandidaten(f_.get(), kandidaten);
        std::vector<Exakteintrag>& zeile = w_.zeilen[4];
        for (Exakteintrag& eintrag : zeile) {
            // Intervals and single undefined points share this form; the empty zusatz marks the
            // interval.
            if (eintrag.form == Eintragsform::Unstetig && eintrag.zusatz.empty()) {
                // An interval where f is undefined: the window's ends are the
                // given numbers, the others ends of the domain.
                for (Exaktwert& ende : eintrag.werte) {
                    // The end is read back from its shown text. DezimaleWerte writes a window end
                    // without rounding it to the step, so the comparison with von_ and bis_ can
                    // succeed.
                    const double x = LiesZahl(ende.text).wert;
                    if (x == von_ || x == bis_) ende.exakt = true;
                    else if (const auto c = Einziger(kandidaten, x)) ende = {c->term, true};
                }
                continue;
            }
            const Sonderstelle* s = nullptr;
            // The row was sorted after it was built, so its index says nothing about the place;
            // the equally rounded text leads back to it.
            for (const Sonderstelle& st : an_.luecken.stellen)
                if (ZahlText(RundeAufSchritt(st.x, dx_)) == eintrag.werte[0].text) s = &st;
            if (!s) continue;
            const auto c = Einziger(kandidaten, s->x);
            if (!c) continue;
            eintrag.werte[0] = {c->term, true};
            // A single undefined point is written as an interval whose two ends coincide.
            if (eintrag.form == Eintragsform::Unstetig) eintrag.werte[1] = eintrag.werte[0];
            if (s->art == Stellenart::Luecke) {
                // f has no value in a gap, so the exact y comes from the limit there, and it must
                // agree with the rounded height already shown.
                const exakt::Grenzantwort g = r_.Grenzwert(*f_, Variable::X, c->term, 0);
                const double gezeigt = RundeAufSchritt(s->c, dy_);
                if (g.status == Status::Ok && g.art == exakt::Grenze::Wert &&
                    Passt(Wert(g.wert, 0), gezeigt, Rundungsweite(gezeigt, dy_)))
                    eintrag.werte[1] = {g.wert, true};
            }
            // The vertical asymptote at the same place takes over the solution without solving
            // again. Entries already exact are passed over, as their text is no longer the rounded
            // decimal.
            for (Exakteintrag& as : w_.zeilen[5])
                if (as.form == Eintragsform::Senkrechte && !as.werte[0].exakt &&
                    as.werte[0].text == ZahlText(RundeAufSchritt(s->x, dx_)))
                    as.werte[0] = {c->term, true};
        }
    }

    // y = m x + b from m = lim f(x)/x and b = lim (f(x) - m x) on the side seite.
    std::optional<std::string> Geradenterm(int seite, const Gerade& numerisch) {
        // For f = (2x^2+3x+1)/x the quotient f/x tends to 2, then f - 2x tends to 3, and the line
        // is 2x+3. The order is fixed because b needs the exact m.
        Term quotient = Zweistellig(Knotenart::Durch, KopiereTerm(f_.get()), NeuerKnoten(Knotenart::X));
        const exakt::Grenzantwort m = r_.Grenzwert(*quotient, Variable::X, std::nullopt, seite);
        if (m.status != Status::Ok || m.art != exakt::Grenze::Wert) return std::nullopt;
        // The line's m and b are not rounded to a window step here, so a fixed tolerance replaces
        // Rundungsweite: 1E-7 up to magnitude 1, relative beyond.
        const double weite = 1E-7 * std::max(1.0, std::fabs(numerisch.m));
        if (!Passt(Wert(m.wert, 0), numerisch.m, weite)) return std::nullopt;
        // ParseTerm yields a term here, since Passt has already refused an m.wert that does not
        // read back. It is parsed anew for each tree because a tree owns its nodes.
        Term rest = Zweistellig(Knotenart::Minus, KopiereTerm(f_.get()),
                                Zweistellig(Knotenart::Mal, ParseTerm(m.wert), NeuerKnoten(Knotenart::X)));
        const exakt::Grenzantwort b = r_.Grenzwert(*rest, Variable::X, std::nullopt, seite);
        if (b.status != Status::Ok || b.art != exakt::Grenze::Wert) return std::nullopt;
        if (!Passt(Wert(b.wert, 0), numerisch.b, 1E-7 * std::max(1.0, std::fabs(numerisch.b))))
            return std::nullopt;
        Term gerade = Zweistellig(Knotenart::Plus,
                                  Zweistellig(Knotenart::Mal, ParseTerm(m.wert), NeuerKnoten(Knotenart::X)),
                                  ParseTerm(b.wert));
        // The sum is assembled literally, for instance as 0*x+3, and passes through the engine
        // before it is shown.
        const exakt::Antwort v = r_.Vereinfache(*gerade);
        if (v.status != Status::Ok || v.terme.empty()) return std::nullopt;
        return v.terme[0];
    }

    void Geraden() {
        const Asymptoten& as = an_.asymptoten;
        for (Exakteintrag& eintrag : w_.zeilen[5]) {
            // The vertical lines were handled in Luecken.
            if (eintrag.form != Eintragsform::Gerade) continue;
            // An entry does not record its side, so its text is compared with the left line. A
            // line shared by both ends has one entry and is confirmed at the left end.
            const bool links = as.links && eintrag.werte[0].text == Geradenseite(*as.links);
            const Gerade& g = links ? *as.links : *as.rechts;
            if (const auto t = Geradenterm(links ? -1 : 1, g)) eintrag.werte[0] = {*t, true};
        }
    }

    // ---- the way to the result ----

    static std::string Strichname(int i) {
        return i == 0 ? "f(x)" : i == 1 ? "f\u00b4(x)" : "f\u00b4\u00b4(x)";
    }

    void Weg(int i, const Knoten& g, const std::vector<Kandidat>* loesungen) {
        if (!weg_) return;
        static const char* titel[] = {"Nullstellen", "Extrema", "Wendestellen"};
        if (!weg_->empty()) weg_->push_back("");
        weg_->push_back(titel[i]);
        weg_->push_back(Strichname(i) + "=0");
        // The factored equation is an extra line; if the engine has none, the section goes on
        // without it.
        const exakt::Antwort p = r_.Faktorisiere(g);
        if (p.status == Status::Ok && !p.terme.empty()) weg_->push_back(p.terme[0] + "=0");
        // Null stands for "no confirmed solution"; an empty list is a confirmed result and is
        // treated below.
        if (!loesungen) {
            weg_->push_back("keine exakte L\u00f6sung, die die Suche best\u00e4tigt");
            return;
        }
        for (const Kandidat& c : ohneWechsel_)
            weg_->push_back("x=" + c.term + ": " + (i == 1 ? "f\u00b4" : "f\u00b4\u00b4") +
                            " wechselt das Vorzeichen nicht");
        if (loesungen->empty()) {
            // Said only when no point was dropped, because the lines above already explain an
            // empty result otherwise.
            if (ohneWechsel_.empty()) weg_->push_back("keine L\u00f6sung im Bereich");
            return;
        }
        std::string x;
        // Two solutions -1 and 1 give "x1=-1 ; x2=1".
        for (std::size_t n = 0; n < loesungen->size(); ++n)
            x += (n ? " ; x" : "x") + std::to_string(n + 1) + "=" + (*loesungen)[n].term;
        weg_->push_back(x);
        if (i == 0) return;
        // The test with the next derivative, or where it is 0 the change of sign.
        const Knoten* naechste = i == 1 ? f2_.get() : nullptr;
        // Declared outside the branch because naechste points into this tree and is used until the
        // end of the loop.
        Term f3;
        if (i == 2) {
            // f2_ is set here: the row with i = 2 is entered only if it exists.
            f3 = Ableiten(*f2_);
            naechste = f3.get();
        }
        const std::string name = i == 1 ? "f\u00b4\u00b4" : "f\u00b4\u00b4\u00b4";
        for (std::size_t n = 0; n < loesungen->size(); ++n) {
            const Kandidat& c = (*loesungen)[n];
            const Exakteintrag* eintrag = nullptr;
            // Searched by exact text, since the row follows the search's order while the solutions
            // ascend.
            for (const Exakteintrag& e : w_.zeilen[i])
                if (e.werte[0].exakt && e.werte[0].text == c.term) eintrag = &e;
            const std::string punkt = eintrag ? Eintragstext(*eintrag) : std::string();
            if (!naechste) continue;
            const exakt::Antwort v = r_.Einsetzen(*naechste, Variable::X, c.term);
            // A failed step drops the line of this one point; the remaining points are still
            // written.
            if (v.status != Status::Ok || v.terme.empty()) continue;
            const double wert = Wert(v.terme[0], 0);
            std::string zeile = name + "(" + c.term + ")=" + v.terme[0];
            if (wert == undefiniert) continue;
            // For f = x^3-3x at x = 1 the next derivative is 6, so the line reads "f´´(1)=6>0" and
            // then names the point. For i = 2 it is enough that the value differs from 0.
            if (wert != 0) {
                zeile += i == 1 ? (wert < 0 ? "<0" : ">0") : "\u22600";
            } else {
                // For f = x^4 at 0, f´´ is 0 and decides nothing, but f´ = 4x^3 goes from - to +.
                // The distance is the one Loesungen used for its own sign test.
                const double d = std::fabs(dx_) / 8;
                const double l = Auswerten(g, c.x - d, 0), rr = Auswerten(g, c.x + d, 0);
                const std::string vor = l < 0 ? "-" : "+", nach = rr < 0 ? "-" : "+";
                zeile += std::string(" ; ") + (i == 1 ? "f\u00b4" : "f\u00b4\u00b4") + " wechselt von " +
                         vor + " nach " + nach;
            }
            weg_->push_back(zeile + (punkt.empty() ? "" : " \u21d2 " + punkt));
        }
    }

    // f = g solved as f - g = 0; each point with its y from f, a touch named.
    void Schnittweg(const Knoten& d, const std::vector<Kandidat>* loesungen) {
        if (!weg_) return;
        if (!weg_->empty()) weg_->push_back("");
        weg_->push_back(Schnittname);
        weg_->push_back("f(x)=g(x)");
        const exakt::Antwort p = r_.Faktorisiere(d);
        if (p.status == Status::Ok && !p.terme.empty()) weg_->push_back(p.terme[0] + "=0");
        if (!loesungen) {
            weg_->push_back("keine exakte L\u00f6sung, die die Suche best\u00e4tigt");
            return;
        }
        if (loesungen->empty()) {
            weg_->push_back("keine L\u00f6sung im Bereich");
            return;
        }
        std::string x;
        for (std::size_t n = 0; n < loesungen->size(); ++n)
            x += (n ? " ; x" : "x") + std::to_string(n + 1) + "=" + (*loesungen)[n].term;
        weg_->push_back(x);
        const double h = std::fabs(dx_) / 8;
        for (std::size_t n = 0; n < loesungen->size(); ++n) {
            const Kandidat& c = (*loesungen)[n];
            // The index fits both lists because Schnitte has paired them by position and filled
            // the entries before this call.
            const Exakteintrag& eintrag = (*w_.schnitt)[n];
            std::string zeile = "\u21d2 " + Eintragstext(eintrag);
            if (eintrag.werte[1].exakt)
                zeile = "f(" + c.term + ")=" + eintrag.werte[1].text + " " + zeile;
            const double l = Auswerten(d, c.x - h, 0), r = Auswerten(d, c.x + h, 0);
            // f = x^2 and g = 2x-1 give the difference (x-1)^2, positive on both sides of 1, so
            // the curves touch there.
            if (l != undefiniert && r != undefiniert && ((l > 0 && r > 0) || (l < 0 && r < 0)))
                zeile += " (Ber\u00fchrpunkt)";
            weg_->push_back(zeile);
        }
    }
};

} // namespace

ExakteWerte DezimaleWerte(const Diskussionsergebnis& e, const Kurvenanalyse& an,
                          const Koordinaten& k, const Punktliste* schnitt) {
    ExakteWerte w;
    w.rueckwaerts = e.rueckwaerts;
    // Keep equal to dx_ and dy_ in Exaktlauf, which repeats the rounding to recognise these texts.
    const double dx = (k.xrechts - k.xlinks) / 1024, dy = (k.yoben - k.yunten) / 1024;
    for (int i = 0; i < 3; ++i) {
        w.abgeschnitten[i] = e.listen[i].abgeschnitten;
        // One entry per point in the list's own order, which Punkte relies on when it writes back.
        // The y of a zero is exact from the start.
        for (const Kurvenpunkt& p : e.listen[i].punkte)
            w.zeilen[i].push_back({Eintragsform::Punkt, std::string(1, Buchstabe(p.art)),
                                   {Dezimal(p.x), i == 0 ? Exaktwert{"0", true} : Dezimal(p.y)}, ""});
    }
    if (schnitt) {
        // Created even for an empty list, so that "no intersections" still gets its line, while
        // without a list the line is left out.
        w.schnitt.emplace();
        w.schnittAbgeschnitten = schnitt->abgeschnitten;
        for (const Kurvenpunkt& p : schnitt->punkte)
            w.schnitt->push_back({Eintragsform::Punkt, "S", {Dezimal(p.x), Dezimal(p.y)}, ""});
    }
    // An undefined f(0) leaves the row empty, and Exaktzeilenfolge turns that into its own
    // wording.
    if (an.y0 != undefiniert)
        w.zeilen[3].push_back({Eintragsform::Punkt, "Sy", {{"0", true}, Dezimal(an.y0)}, ""});

    const auto stelle = [&](double x) { return Exaktwert{ZahlText(RundeAufSchritt(x, dx)), false}; };
    // The numeric position is kept beside the entry for sorting, as the entry itself holds only
    // text.
    struct Sortiert {
        double schluessel;
        Exakteintrag eintrag;
    };
    std::vector<Sortiert> luecken;
    for (const Sonderstelle& s : an.luecken.stellen) {
        switch (s.art) {
        case Stellenart::PolMitVZW: luecken.push_back({s.x, {Eintragsform::Pol, "Pol", {stelle(s.x)}, "VZW"}}); break;
        case Stellenart::PolOhneVZW:
            luecken.push_back({s.x, {Eintragsform::Pol, "Pol", {stelle(s.x)}, "ohne VZW"}});
            break;
        case Stellenart::PolEinseitig:
            luecken.push_back({s.x, {Eintragsform::Pol, "Pol", {stelle(s.x)}, "einseitig"}});
            break;
        case Stellenart::Unstetig:
            // The word "Stelle" tells a single point from an interval, both for Luecken and in the
            // data.
            luecken.push_back({s.x, {Eintragsform::Unstetig, "n.def.", {stelle(s.x), stelle(s.x)}, "Stelle"}});
            break;
        case Stellenart::Luecke:
            // The literal is split because the hex escape would otherwise take in the following c.
            // These names are in code page 1252 and are converted on output.
            luecken.push_back({s.x, {Eintragsform::Punkt, "L\xFC" "cke",
                                     {stelle(s.x), Dezimal(RundeAufSchritt(s.c, dy))}, ""}});
            break;
        }
    }
    const double von = Min(k.xlinks, k.xrechts), bis = Max(k.xlinks, k.xrechts);
    // A window end keeps its own digits; rounded to the step it might no longer equal the window's
    // number when Luecken reads it back.
    const auto ende = [&](double x) {
        return Exaktwert{x == von ? ZahlText(von) : x == bis ? ZahlText(bis) : stelle(x).text, false};
    };
    // An interval is sorted by its middle: one from 2 to 4 counts as 3 and follows a pole at 1.
    for (const Luecke& l : an.luecken.intervalle)
        luecken.push_back({(l.von + l.bis) / 2, {Eintragsform::Unstetig, "n.def.", {ende(l.von), ende(l.bis)}, ""}});
    std::stable_sort(luecken.begin(), luecken.end(),
                     [](const Sortiert& u, const Sortiert& v) { return u.schluessel < v.schluessel; });
    for (Sortiert& s : luecken) w.zeilen[4].push_back(std::move(s.eintrag));

    const Asymptoten& as = an.asymptoten;
    for (double x : as.senkrecht) w.zeilen[5].push_back({Eintragsform::Senkrechte, "x", {stelle(x)}, ""});
    if (as.links) w.zeilen[5].push_back({Eintragsform::Gerade, "y", {{Geradenseite(*as.links), false}}, ""});
    // A line that both ends share is listed once.
    if (as.rechts && !(as.links && *as.links == *as.rechts))
        w.zeilen[5].push_back({Eintragsform::Gerade, "y", {{Geradenseite(*as.rechts), false}}, ""});
    return w;
}

ExakteWerte BerechneExakt(exakt::Rechner& r, const Funktionsdaten& daten, const Koordinaten& k,
                          double a, const Diskussionsergebnis& e, const Kurvenanalyse& an,
                          std::chrono::milliseconds budget, std::stop_token stop,
                          Rechenweg* rechenweg, const Punktliste* schnitt) {
    // The decimals are complete before the engine starts, so the result is usable however the run
    // ends.
    ExakteWerte w = DezimaleWerte(e, an, k, schnitt);
    // Collected locally and moved out afterwards, so the caller's object is replaced as a whole,
    // including with a partial way.
    Rechenweg weg;
    Exaktlauf lauf(r, daten, k, a, e, an, schnitt, w, rechenweg ? &weg : nullptr);
    w.ende = exakt::MitBudget(r, budget, stop, [&] { lauf(); });
    if (rechenweg) *rechenweg = std::move(weg);
    return w;
}

std::string Eintragstext(const Exakteintrag& e) {
    // An exact value stands as it is and a decimal gets the sign for approximation; "y" is the
    // mark of an undefined value, not a number.
    const auto wert = [](const Exaktwert& w) {
        if (w.exakt || w.text == "y") return Cp1252NachUtf8(w.text);
        return "\u2248" + Cp1252NachUtf8(w.text);
    };
    const std::string name = Cp1252NachUtf8(e.name);
    switch (e.form) {
    case Eintragsform::Punkt: return name + "(" + wert(e.werte[0]) + "|" + wert(e.werte[1]) + ")";
    case Eintragsform::Pol: return name + "(" + wert(e.werte[0]) + "|" + e.zusatz + ")";
    case Eintragsform::Unstetig: return name + "(" + wert(e.werte[0]) + ";" + wert(e.werte[1]) + ")";
    case Eintragsform::Senkrechte:
    case Eintragsform::Gerade: return name + "=" + wert(e.werte[0]);
    }
    return {};
}

std::vector<Exaktzeile> Exaktzeilenfolge(const ExakteWerte& w) {
    std::vector<Exaktzeile> z;
    for (int i = 0; i < Exaktzeilen; ++i) {
        // Only the first three rows have a flag for a cut list; the intersections bring their own.
        const bool schnitt = i < 3 && w.abgeschnitten[i];
        // They come from the numeric analysis whole, never cut by the budget.
        const char* leer = !w.zeilen[i].empty() ? nullptr
                           : i >= 4             ? " keine"
                           : i == 3             ? " keiner: f(0) n.def."
                                                : nullptr;
        // The result points into w, so w must outlive it and its rows must not be changed
        // meanwhile.
        z.push_back({Exaktnamen[i], &w.zeilen[i], schnitt, schnitt && w.rueckwaerts, leer});
        // The intersections have no index in zeilen; they are slipped in between the inflection
        // points and the y-axis.
        if (i == 2 && w.schnitt)
            z.push_back({Schnittname, &*w.schnitt, w.schnittAbgeschnitten, false});
    }
    return z;
}

std::vector<std::string> Exaktzeilentexte(const ExakteWerte& w) {
    std::vector<std::string> z;
    for (const Exaktzeile& l : Exaktzeilenfolge(w)) {
        std::string t = std::string(l.name) + ":";
        // The dots stand on the side where points are missing: in front when the search ran
        // backwards, otherwise at the end.
        if (l.abgeschnitten && l.vorn) t += " ...";
        for (const Exakteintrag& e : *l.eintraege) t += " " + Eintragstext(e);
        if (l.abgeschnitten && !l.vorn) t += " ...";
        if (l.leer) t += l.leer;
        z.push_back(std::move(t));
    }
    return z;
}

} // namespace kurvilo
