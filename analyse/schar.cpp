/*
 * Finds the zeros, extrema and inflection points of a family as terms in a, and the curves those
 * points trace as a varies. NumerischeSchar first searches the members one by one; BerechneSchar
 * then lets Scharlauf solve with the engine and compare its terms with those numeric points. The
 * three Zeile calls must precede the Ortskurven calls, which read their points from lines already
 * marked geschlossen. Both build their result in local variables and return at the first doubt, so
 * a line is either closed completely or keeps its numeric points. Scharzeilentexte turns either
 * outcome into text.
 */
#include "analyse/schar.h"

#include "model/schar.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kurvilo {

// The order is shared with the index o in Ortskurven, its letters "HTW" and the lists
// NumerischeSchar fills; all have to change together.
const std::array<const char*, Ortskurvenarten> Ortskurvennamen = {"Hochpunkte", "Tiefpunkte",
                                                                   "Wendepunkte"};

namespace {

using exakt::Rechner;
using exakt::Status;
using exakt::Variable;

// Values of a where a solution's existence and kind are read: both signs at
// several sizes, and 0, where a family typically changes its shape.
constexpr double Proben[] = {-5, -3, -2, -1, -0.5, -0.25, 0, 0.25, 0.5, 1, 2, 3, 5};

// The evaluator's marker for "no value" is tested apart from infinity and NaN, so that neither
// kind enters a comparison.
bool Endlich(double v) {
    return v != undefiniert && std::isfinite(v);
}

// A term from the engine in two forms: the text goes into the result and back to the engine, the
// tree is for evaluating. Solutions for x contain no x, so callers pass 0 for it; curve equations
// contain no a, so there a is 0.
struct Loesung {
    std::string text;
    Term baum;
    double Wert(double x, double a) const { return baum ? Auswerten(*baum, x, a) : undefiniert; }
};

// Gives nullopt for engine output the program's own syntax cannot read; the caller then gives up
// the line, tries the next candidate or keeps the term it had.
std::optional<Loesung> Lies(const std::string& text) {
    Term t = ParseTerm(text);
    if (!t) return std::nullopt;
    return Loesung{text, std::move(t)};
}

// One exact pass over a family. It holds references to the engine, the functions, the window and
// the result, so these must outlive it.
class Scharlauf {
public:
    Scharlauf(Rechner& r, const Funktionsdaten& d, const Koordinaten& k, int p, Scharergebnis& s)
        : r_(r), d_(d), k_(k), s_(s) {
        const double schritt = std::fabs(k.xrechts - k.xlinks) * p / 1024;
        toleranzX_ = 1.5 * schritt;
        toleranzY_ = 1.5 * std::fabs(k.yoben - k.yunten) * p / 1024;
        von_ = std::min(k.xlinks, k.xrechts);
        bis_ = std::max(k.xlinks, k.xrechts);
        for (const Gliedpunkte& g : s.zeilen[0].glieder) glieder_.push_back(g.a);
        proben_.assign(std::begin(Proben), std::end(Proben));
        proben_.insert(proben_.end(), glieder_.begin(), glieder_.end());
    }

    // Closes line z, the zeros of f, f´ or f´´ for z = 0, 1, 2. Any return before the last two
    // statements leaves the line open with its numeric points, because a list lacking one solution
    // would look complete.
    void Zeile(int z) {
        const Knoten* g = z == 0 ? d_.f.get() : z == 1 ? d_.f1.get() : d_.f2.get();
        if (!g || !d_.f) return;
        const exakt::Antwort a = r_.Loese({g, nullptr}, Variable::X, std::nullopt);
        if (a.status != Status::Ok) return;
        std::vector<Scharpunkt> punkte;
        std::vector<std::pair<Loesung, char>> geprueft; // for the members' check
        std::vector<std::string> gesehen;
        for (const std::string& t : a.terme) {
            if (std::find(gesehen.begin(), gesehen.end(), t) != gesehen.end()) continue;
            gesehen.push_back(t);
            std::optional<Loesung> x = Lies(t);
            if (!x) return;
            // Shortened before f(x) is formed, so that y too is built from the simpler term.
            Kuerzer(x);
            std::string y = "0";
            if (z != 0) {
                const exakt::Antwort w = r_.Einsetzen(*d_.f, Variable::X, x->text);
                if (w.status != Status::Ok || w.terme.empty()) return;
                y = w.terme.front();
            }
            // The kind on each side of a = 0; a kind that changes within one
            // side is a condition this section cannot write.
            char seite[3] = {0, 0, 0}; // a<0, a=0, a>0
            // Needed beside seite, where 0 already means "no point here": without it, a side not
            // yet sampled would look like one where the point does not exist.
            bool gesetzt[3] = {false, false, false};
            for (const double pa : proben_) {
                // Tests that the term really solves the equation at this a, before its kind is
                // read from the signs around it.
                if (!Loest(g, *x, pa)) return;
                const int i = pa < 0 ? 0 : pa == 0 ? 1 : 2;
                const char art = Art(z, *x, pa);
                // Kind 0 counts like the letters. A zero that exists for a > 1 alone gives 0 at a
                // = 0.25 and 'N' at a = 2, which no condition on the sign of a can express, so the
                // line stays open.
                if (gesetzt[i] && seite[i] != art) return;
                seite[i] = art;
                gesetzt[i] = true;
            }
            // One solution can yield several entries. For f = a*x^2, x = 0 is 'H' on a < 0,
            // nothing at a = 0 and 'T' on a > 0, so it is written once with "a<0" and once with
            // "a>0".
            for (const char art : {'N', 'H', 'T', 'W'}) {
                const bool bei[3] = {seite[0] == art, seite[1] == art, seite[2] == art};
                if (!bei[0] && !bei[1] && !bei[2]) continue;
                punkte.push_back({art, x->text, y, Bedingung(bei)});
            }
            // Moving is possible only now, after the points have copied the text.
            geprueft.emplace_back(std::move(*x), 0);
        }
        // The last hurdle: at each member, terms and search must agree. Index m is valid here
        // because NumerischeSchar appends to all three lines for each member.
        for (std::size_t m = 0; m < glieder_.size(); ++m)
            if (!PasstZuGlied(z, geprueft, s_.zeilen[z].glieder[m])) return;
        s_.zeilen[z].punkte = std::move(punkte);
        s_.zeilen[z].geschlossen = true;
    }

    // Closes the curve of the maxima (o = 0), minima (1) or inflection points (2). It needs the
    // closed line the points come from; as in Zeile, an early return leaves the numeric points
    // standing.
    void Ortskurven(int o) {
        const int z = o == 2 ? 2 : 1;
        const char art = "HTW"[o];
        Ortskurvenzeile& zeile = s_.ortskurven[o];
        if (!s_.zeilen[z].geschlossen) return;
        std::vector<Ortskurve> kurven;
        std::vector<Scharpunkt> fest;
        for (const Scharpunkt& p : s_.zeilen[z].punkte) {
            if (p.name != art) continue;
            const std::optional<Loesung> x = Lies(p.x), y = Lies(p.y);
            if (!x || !y) return;
            // The samples at which this point exists with this kind. All checks below use these
            // alone, since elsewhere the terms may be undefined or belong to another kind.
            std::vector<double> as;
            for (const double pa : proben_)
                if (Gilt(p.bedingung, pa)) as.push_back(pa);
            if (as.empty()) continue;
            const double x0 = x->Wert(0, as.front()), y0 = y->Wert(0, as.front());
            // A constant x leaves nothing to eliminate a from. For f = x^2+a the minimum (0|a)
            // runs along the vertical line x=0; for a*x^2 the point (0|0) does not move at all and
            // goes to fest. A point under the condition "a=0" has a single value of a and so ends
            // up in fest as well.
            const bool xFest = std::all_of(as.begin(), as.end(), [&](double pa) {
                return Gleich(x->Wert(0, pa), x0);
            });
            if (xFest) {
                const bool yFest = std::all_of(as.begin(), as.end(), [&](double pa) {
                    return Gleich(y->Wert(0, pa), y0);
                });
                if (yFest)
                    fest.push_back(p);
                else
                    kurven.push_back({"x=" + p.x, ""});
                continue;
            }
            // Elimination turns x(a), y(a) into y as a function of x. For x = a, y = -a^2 this is
            // -x^2. Where a root is involved there can be several candidates, one per branch.
            const exakt::Antwort e = r_.Eliminiere(*x->baum, *y->baum);
            if (e.status != Status::Ok) return;
            std::optional<std::string> passend;
            for (const std::string& c : e.terme) {
                const std::optional<Loesung> yx = Lies(c);
                if (!yx || EnthaeltA(yx->baum.get())) continue;
                // Accepts the first candidate that returns y(a) when given x(a), at all samples of
                // this point; this picks the right branch.
                const bool gut = std::all_of(as.begin(), as.end(), [&](double pa) {
                    return Gleich(yx->Wert(x->Wert(0, pa), 0), y->Wert(0, pa));
                });
                if (gut) {
                    passend = c;
                    break;
                }
            }
            if (!passend) return;
            // The signs of x seen over the samples give a first range: x = a^2 for all a has zero
            // and positive values, hence "x>=0". Both signs without zero give no restriction here;
            // Reichweite can still turn that into "x<>0".
            bool negativ = false, null = false, positiv = false;
            for (const double pa : as) {
                const double xv = x->Wert(0, pa);
                (xv < 0 ? negativ : xv > 0 ? positiv : null) = true;
            }
            const std::string zeichen = negativ && !null && !positiv   ? "x<0"
                                        : positiv && !null && !negativ ? "x>0"
                                        : !positiv                     ? "x<=0"
                                        : !negativ                     ? "x>=0"
                                                                       : "";
            const std::optional<std::string> ende = Reichweite(*x, p.bedingung, as);
            // OhneBetrag gets the range of signs, not the sharper one, because the sign of x alone
            // decides what abs(x) becomes. The range shown prefers Reichweite's answer.
            Fuege({"y=" + OhneBetrag(*passend, zeichen, *x, as), ende ? *ende : zeichen}, kurven);
        }
        zeile.kurven = std::move(kurven);
        zeile.fest = std::move(fest);
        zeile.geschlossen = true;
    }

private:
    Rechner& r_;
    const Funktionsdaten& d_;
    const Koordinaten& k_;
    Scharergebnis& s_;
    double toleranzX_, toleranzY_, von_, bis_;
    std::vector<double> glieder_, proben_;

    // Absolute tolerance up to size 1, relative beyond: 1000 and 1000.00005 are equal, as 1E-4 is
    // allowed there. An undefined or infinite value equals nothing, not even itself, so a failed
    // evaluation counts as a mismatch.
    static bool Gleich(double u, double v) {
        return Endlich(u) && Endlich(v) && std::fabs(u - v) <= 1E-7 * std::max(1.0, std::fabs(v));
    }

    // The kind of the point x(a) at a: 'N', 'H', 'T', 'W', or 0 where it does
    // not exist (x or f undefined there, f´ or f´´ without change of sign).
    char Art(int z, const Loesung& x, double a) const {
        const double xv = x.Wert(0, a);
        if (!Endlich(xv)) return 0;
        const double yv = Auswerten(*d_.f, xv, a);
        if (!Endlich(yv)) return 0;
        // On the line of zeros, f(x) has to vanish up to rounding; a sign change is not asked for,
        // so a touching zero counts.
        if (z == 0) return std::fabs(yv) <= 1E-9 * std::max(1.0, std::fabs(xv)) ? 'N' : 0;
        const Knoten* g = z == 1 ? d_.f1.get() : d_.f2.get();
        // The kind is read a small step to either side, scaled with x so that the step does not
        // drown in rounding far out. The signs must be strictly opposite: x^3 has f´ > 0 on both
        // sides of 0 and gives no extremum there.
        const double h = 1E-4 * std::max(1.0, std::fabs(xv));
        const double l = Auswerten(*g, xv - h, a), r = Auswerten(*g, xv + h, a);
        if (!Endlich(l) || !Endlich(r)) return 0;
        if (z == 2) return (l < 0 && r > 0) || (l > 0 && r < 0) ? 'W' : 0;
        return l > 0 && r < 0 ? 'H' : l < 0 && r > 0 ? 'T' : 0;
    }

    // A solution the engine gives solves g = 0 wherever x(a) and g are defined.
    static bool Loest(const Knoten* g, const Loesung& x, double a) {
        const double xv = x.Wert(0, a);
        // No value means nothing to contradict, so the term passes here; whether there is a point
        // is left to Art.
        if (!Endlich(xv)) return true;
        const double v = Auswerten(*g, xv, a);
        if (!Endlich(v)) return true;
        const double h = 1E-4 * std::max(1.0, std::fabs(xv));
        // The allowed error grows with the size of g close by, since rounding does too: neighbours
        // of size 1E5 allow a remainder of 0.01. It never falls below 1E-7.
        double mass = 1;
        for (const double n : {Auswerten(*g, xv - h, a), Auswerten(*g, xv + h, a)})
            if (Endlich(n)) mass = std::max(mass, std::fabs(n));
        return std::fabs(v) <= 1E-7 * mass;
    }

    // Expects at least one flag set, since the last case is taken as "a=0" without a test.
    // BedingungGilt reads the same strings back, so a new wording must be added in both.
    static std::string Bedingung(const bool bei[3]) {
        if (bei[0] && bei[1] && bei[2]) return "";
        if (bei[0] && bei[2]) return "a<>0";
        if (bei[0] && bei[1]) return "a<=0";
        if (bei[1] && bei[2]) return "a>=0";
        return bei[0] ? "a<0" : bei[2] ? "a>0" : "a=0";
    }

    static bool Gilt(const std::string& b, double a) { return BedingungGilt(b, a); }

    // The term points at member a are the numeric search's points there,
    // both ways, within the search's resolution; near the range's ends a term
    // point may be missing from the search.
    bool PasstZuGlied(int z, const std::vector<std::pair<Loesung, char>>& terme,
                      const Gliedpunkte& glied) const {
        struct Punkt {
            double x, y;
            char art;
        };
        // The points the terms predict at this member, inside the window widened by the tolerance,
        // so that a search point right at the edge still finds its partner.
        std::vector<Punkt> soll;
        for (const auto& [x, _] : terme) {
            const char art = Art(z, x, glied.a);
            if (!art) continue;
            const double xv = x.Wert(0, glied.a);
            if (xv < von_ - toleranzX_ || xv > bis_ + toleranzX_) continue;
            // Solutions that meet at this a count once: for x^2-a the terms sqrt(a) and -sqrt(a)
            // both give 0 at a = 0.
            const bool doppelt = std::any_of(soll.begin(), soll.end(), [&](const Punkt& p) {
                return std::fabs(p.x - xv) <= 1E-9 * std::max(1.0, std::fabs(xv));
            });
            if (!doppelt) soll.push_back({xv, Auswerten(*d_.f, xv, glied.a), art});
        }
        // A search point marked 'E' fits a maximum as well as a minimum. A search point without a
        // y value is compared by kind and x alone, and the relative share in the y tolerance
        // allows for rounding of large values.
        const auto trifft = [&](const Punkt& s, const Kurvenpunkt& n) {
            const char an = Buchstabe(n.art);
            const bool artGleich = an == s.art || (an == 'E' && (s.art == 'H' || s.art == 'T'));
            const bool yGleich = n.y == undefiniert ||
                                 std::fabs(n.y - s.y) <= toleranzY_ + 1E-9 * std::fabs(s.y);
            return artGleich && std::fabs(n.x - s.x) <= toleranzX_ && yGleich;
        };
        // A search point that no term explains means the engine's list lacks a solution. Points
        // are not paired off, so two search points close together may match the same term.
        for (const Kurvenpunkt& n : glied.punkte)
            if (std::none_of(soll.begin(), soll.end(), [&](const Punkt& s) { return trifft(s, n); }))
                return false;
        for (const Punkt& s : soll) {
            // With the window from -8 to 8 and a tolerance of 0.09375, a predicted point beyond
            // 7.90625 on either side may be absent from the search.
            const bool amRand = s.x < von_ + toleranzX_ || s.x > bis_ - toleranzX_;
            if (amRand) continue;
            if (std::none_of(glied.punkte.begin(), glied.punkte.end(),
                             [&](const Kurvenpunkt& n) { return trifft(s, n); }))
                return false;
        }
        return true;
    }

    // The engine's solutions come as solve writes them: a-(sqrt(3)*sqrt(-a)/3)^2
    // is 4*a/3. The simpler form is kept where it is shorter and has the same values.
    void Kuerzer(std::optional<Loesung>& x) {
        // Whatever fails here leaves x as it was; a longer spelling is no reason to give up the
        // line.
        const exakt::Antwort v = r_.Vereinfache(*x->baum);
        if (v.status != Status::Ok || v.terme.empty() || v.terme.front().size() >= x->text.size())
            return;
        std::optional<Loesung> neu = Lies(v.terme.front());
        if (!neu) return;
        // Compared where the old term has a value. The new one may be defined at more samples, but
        // must not lose any, since an undefined value equals nothing.
        for (const double pa : proben_) {
            const double alt = x->Wert(0, pa), w = neu->Wert(0, pa);
            if (Endlich(alt) && !Gleich(w, alt)) return;
        }
        x = std::move(neu);
    }

    // The x that one solution's points reach, as a half-line with an end
    // other than 0 ("x>1", "x<=-1/2"): on each side of a = 0 its condition
    // allows, x(a) is monotonic over the samples and runs from a finite limit
    // to an infinite one (the engine's limits at 0 and at infinity); both
    // sides give the same half-line. Where they give the two halves beside one
    // end, every x but that one ("x<>0": x = -2/a reaches 0 only at a = ∞).
    // Else nullopt, and the signs' range stays.
    std::optional<std::string> Reichweite(const Loesung& x, const std::string& bedingung,
                                          const std::vector<double>& as) {
        std::optional<std::string> text;
        double c = 0;
        int richtung = 0; // +1: x > c, -1: x < c
        bool luecke = false; // one side x < c, the other x > c
        // seite does double duty: as a sample value of a for the condition, and as the side from
        // which the limits are taken.
        for (const int seite : {-1, 1}) {
            if (!Gilt(bedingung, seite)) continue;
            std::vector<double> werte;
            std::vector<double> seitig;
            for (const double pa : as)
                if (pa * seite > 0) seitig.push_back(pa);
            std::sort(seitig.begin(), seitig.end());
            // Members may repeat a fixed sample; the strict monotony test below would take the
            // equal neighbours for a standstill and reject the range.
            seitig.erase(std::unique(seitig.begin(), seitig.end()), seitig.end());
            for (const double pa : seitig) werte.push_back(x.Wert(0, pa));
            if (werte.size() < 2 || !std::all_of(werte.begin(), werte.end(), Endlich)) return std::nullopt;
            // The first pair sets the direction that the remaining samples must keep strictly.
            // With fewer than two values there is no direction to read, which is why that case
            // returned above.
            const bool steigt = werte[1] > werte[0];
            for (std::size_t i = 1; i < werte.size(); ++i)
                if ((werte[i] > werte[i - 1]) != steigt || werte[i] == werte[i - 1]) return std::nullopt;
            const exakt::Grenzantwort null = r_.Grenzwert(*x.baum, Variable::A, "0", seite);
            const exakt::Grenzantwort fern = r_.Grenzwert(*x.baum, Variable::A, std::nullopt, seite);
            if (null.status != Status::Ok || fern.status != Status::Ok) return std::nullopt;
            const bool nullEndlich = null.art == exakt::Grenze::Wert;
            // Exactly one of the two limits must be finite to give a half-line. For x = 1/(a^2+1)
            // they are 1 and 0, a bounded stretch, so the range of signs "x>0" stays.
            if (nullEndlich == (fern.art == exakt::Grenze::Wert)) return std::nullopt;
            const exakt::Grenzantwort& endlich = nullEndlich ? null : fern;
            const exakt::Grenze unendlich = nullEndlich ? fern.art : null.art;
            if (unendlich == exakt::Grenze::Keine) return std::nullopt;
            const std::optional<Loesung> grenze = Lies(endlich.wert);
            if (!grenze) return std::nullopt;
            const double g = grenze->Wert(0, 0);
            const int r = unendlich == exakt::Grenze::PlusUnendlich ? 1 : -1;
            // The samples must all lie strictly on the side of the end towards which x runs off;
            // otherwise the half-line would leave out points that exist.
            if (!Endlich(g) || std::any_of(werte.begin(), werte.end(), [&](double v) {
                    return (v - g) * r <= 0;
                }))
                return std::nullopt;
            // The second side of a = 0 must have the same end as the first. If it runs the other
            // way, the two are the halves beside that end.
            if (text && !Gleich(g, c)) return std::nullopt;
            if (text && r != richtung) luecke = true;
            if (!text) text = endlich.wert, c = g, richtung = r;
        }
        if (luecke) {
            // If a = 0 itself puts the point on the end, that x is not missing after all and "x<>"
            // would be wrong.
            const double x0 = Gilt(bedingung, 0) ? x.Wert(0, 0) : undefiniert;
            if (Endlich(x0) && Gleich(x0, c)) return std::nullopt;
            return "x<>" + *text;
        }
        // A half-line ending at 0 is already described by the range of signs. text is empty when
        // the condition allows neither side of a = 0.
        if (!text || Gleich(c, 0)) return std::nullopt;
        bool mit = false; // a = 0 reaches the end itself
        if (Gilt(bedingung, 0)) {
            const double x0 = x.Wert(0, 0);
            if (Endlich(x0) && (x0 - c) * richtung < 0 && !Gleich(x0, c)) return std::nullopt;
            mit = Endlich(x0) && Gleich(x0, c);
        }
        // For x = a^2+1 both sides fall to 1 at a = 0 and grow without bound, and a = 0 gives x =
        // 1 itself, so the result is "x>=1".
        return std::string(richtung > 0 ? "x>" : "x<") + (mit ? "=" : "") + *text;
    }

    // Eliminating a through a square root leaves abs(x) where the curve
    // lies on one side of the y axis: y=2*x^2*abs(x) for x<0 is y=-2*x^3.
    std::string OhneBetrag(const std::string& y, const std::string& bereich, const Loesung& x,
                           const std::vector<double>& as) {
        // With both signs possible, abs(x) has no single replacement. "x<>0" must be sorted out
        // here, because its second character would pass for that of "x<0" below.
        if (y.find("abs(x)") == std::string::npos || bereich.empty() || bereich == "x<>0")
            return y;
        const bool links = bereich[1] == '<';
        // Works on the text; the brackets around -x keep products and powers right. The loop ends
        // because neither replacement contains "abs(x)" again.
        std::string t = y;
        for (std::size_t i; (i = t.find("abs(x)")) != std::string::npos;)
            t.replace(i, 6, links ? "(-x)" : "x");
        const std::optional<Loesung> roh = Lies(t);
        if (!roh) return y;
        const exakt::Antwort v = r_.Vereinfache(*roh->baum);
        if (v.status != Status::Ok || v.terme.empty()) return y;
        const std::optional<Loesung> neu = Lies(v.terme.front());
        if (!neu) return y;
        // The simplified form must agree with the unsimplified one at the x the samples reach. If
        // it does not, or a step before it fails, the equation keeps its abs(x).
        const bool gleich = std::all_of(as.begin(), as.end(), [&](double pa) {
            const double xv = x.Wert(0, pa);
            return Gleich(neu->Wert(xv, 0), roh->Wert(xv, 0));
        });
        return gleich ? v.terme.front() : y;
    }

    // One curve per equation: the halves x<c and x>c of one are x<>c, ranges
    // of signs join (x<0 and x<>0 are x<>0); two ranges with other ends than
    // 0 that are no halves stay apart.
    static void Fuege(Ortskurve k, std::vector<Ortskurve>& kurven) {
        // The signs of x a range allows: 1 x<0, 2 x=0, 4 x>0; 0 for another range.
        static const char* const zeichen[] = {"", "x<0", "", "x<=0", "x>0", "x<>0", "x>=0", ""};
        // The index into zeichen is the set of allowed signs as bits, so joining two ranges is a
        // bitwise or. An empty range allows all three signs and is 7; a range with another end
        // than 0 is 0 and cannot be joined this way.
        const auto seiten = [](const std::string& b) {
            if (b.empty()) return 7;
            for (int i = 1; i < 7; ++i)
                if (*zeichen[i] && b == zeichen[i]) return i;
            return 0;
        };
        // c of "x<c" (seite '<') or "x>c" (seite '>'), else empty.
        const auto ende = [](const std::string& b, char seite) {
            // The third character tells "x<c" from "x<=c" and "x<>c", which are not open halves
            // and give an empty end.
            return b.size() > 2 && b[1] == seite && b[2] != '=' && b[2] != '>' ? b.substr(2)
                                                                             : std::string();
        };
        for (Ortskurve& v : kurven) {
            if (v.gleichung != k.gleichung) continue;
            // The curve listed already covers the new range, so nothing is added.
            if (v.bereich == k.bereich || v.bereich.empty()) return;
            // Tries the halves both ways round, as either may have been listed first: "x<1" and
            // "x>1" become "x<>1". The ends are compared as text, so the same number written
            // differently does not match.
            std::string c = ende(v.bereich, '<');
            if (c.empty() || c != ende(k.bereich, '>')) {
                c = ende(k.bereich, '<');
                if (c != ende(v.bereich, '>')) c.clear();
            }
            if (!c.empty()) {
                v.bereich = "x<>" + c;
                return;
            }
            if (seiten(v.bereich) && seiten(k.bereich)) {
                // "x<=0" is 3 and "x>0" is 4; together they are 7, whose text is empty: the curve
                // is reached for all x.
                v.bereich = zeichen[seiten(v.bereich) | seiten(k.bereich)];
                return;
            }
            // Reached when the listed range has another end, such as "x>1", and the new one has no
            // restriction; the wider one wins.
            if (k.bereich.empty()) {
                v.bereich = "";
                return;
            }
        }
        kurven.push_back(std::move(k));
    }
};

// Appends to z. A point without a y value shows the letter y in its place, so the x found is not
// lost.
void Punktebeschriftung(std::string& z, const Kurvenpunkt& p) {
    z += std::string(1, Buchstabe(p.art)) + "(" + ZahlText(p.x) + "|" +
         (p.y != undefiniert ? ZahlText(p.y) : std::string("y")) + ")";
}

// The text for a line without closed form: the search's points grouped by member, leaving out
// members that have none.
std::string Keine(const Scharzeile& z) {
    std::string t = " keine geschlossene Form";
    for (const Gliedpunkte& g : z.glieder) {
        if (g.punkte.empty()) continue;
        t += " ; a=" + ZahlText(g.a) + ":";
        for (const Kurvenpunkt& p : g.punkte) {
            t += ' ';
            Punktebeschriftung(t, p);
        }
    }
    return t;
}

// Whether the fixed point p lies on the curve k, within k's range.
bool AufKurve(const Scharpunkt& p, const Ortskurve& k) {
    // A fixed point has the same coordinates at all its samples, so they are read at a = 0. If a
    // term has no value there the answer is false, and the point is listed on its own rather than
    // dropped.
    const std::optional<Loesung> px = Lies(p.x), py = Lies(p.y);
    if (!px || !py) return false;
    const double x = px->Wert(0, 0), y = py->Wert(0, 0);
    if (!Endlich(x) || !Endlich(y)) return false;
    const auto gleich = [](double u, double v) {
        return Endlich(u) && std::fabs(u - v) <= 1E-9 * std::max(1.0, std::fabs(v));
    };
    const std::string& b = k.bereich;
    if (!b.empty()) {
        // Splits the range into comparison and end: in "x<=-1/2" the first character that is no
        // comparison sign is at index 3, which gives "<=" and the term -1/2.
        const std::size_t n = b.find_first_not_of("<>=", 1);
        if (b[0] != 'x' || n == 1 || n == std::string::npos) return false;
        const std::string vergleich = b.substr(1, n - 1);
        const std::optional<Loesung> c = Lies(b.substr(n));
        if (!c) return false;
        const double g = c->Wert(0, 0);
        if (!Endlich(g)) return false;
        // A point equal to the end up to rounding counts as lying on it, so the open ranges
        // exclude it and the closed ones include it.
        const bool liegt = vergleich == "<"    ? x < g && !gleich(x, g)
                           : vergleich == ">"  ? x > g && !gleich(x, g)
                           : vergleich == "<=" ? x <= g || gleich(x, g)
                           : vergleich == ">=" ? x >= g || gleich(x, g)
                           : vergleich == "<>" && !gleich(x, g);
        if (!liegt) return false;
    }
    // The two forms Ortskurven writes. A vertical line is met by any y, so there x alone is
    // compared.
    const bool senkrecht = k.gleichung.rfind("x=", 0) == 0;
    if (!senkrecht && k.gleichung.rfind("y=", 0) != 0) return false;
    const std::optional<Loesung> t = Lies(k.gleichung.substr(2));
    if (!t) return false;
    return senkrecht ? gleich(t->Wert(0, 0), x) : gleich(t->Wert(x, 0), y);
}

// Swallows the search's messages, since the search runs here once per member and its results go
// into the family's lines.
class OhneStatus final : public Statusausgabe {
public:
    void ZeigeStatus(std::string_view) override {}
    void ZeigeFehler(std::string_view) override {}
};

} // namespace

Scharergebnis NumerischeSchar(const Funktionsdaten& daten, const Koordinaten& k, int p,
                              std::stop_token stop) {
    Scharergebnis s;
    const int n = Scharglieder(daten);
    for (int m = 0; m < n && daten.f; ++m) {
        // stop is looked at between members, not handed to the search, so a member already begun
        // is finished. The members done so far are kept, and alleGlieder = false makes the text
        // end in "...".
        if (stop.stop_requested()) {
            s.ende = exakt::Ende::Abgebrochen;
            s.alleGlieder = false;
            break;
        }
        const double a = Scharwert(daten, m);
        OhneStatus status;
        KeinAbbruch nie;
        const Diskussionsergebnis e =
            Diskutiere({daten.f.get(), daten.f1.get(), daten.f2.get()}, k, p, a,
                       [](const Kurvenpunkt& q) {
                           std::string t;
                           Punktebeschriftung(t, q);
                           return t + ' ';
                       },
                       status, nie);
        // Appended even when the list is empty, so that index m means the same member in all three
        // lines; Scharlauf relies on it.
        for (int z = 0; z < 3; ++z) s.zeilen[z].glieder.push_back({a, e.listen[z].punkte});
        // The curves for maxima and minima take points the search has classified as one or the
        // other; extrema of another kind stay in the member list alone.
        for (const Kurvenpunkt& q : e.listen[1].punkte) {
            if (q.art == Punktart::Hochpunkt) s.ortskurven[0].punkte.emplace_back(q.x, q.y);
            if (q.art == Punktart::Tiefpunkt) s.ortskurven[1].punkte.emplace_back(q.x, q.y);
        }
        for (const Kurvenpunkt& q : e.listen[2].punkte) s.ortskurven[2].punkte.emplace_back(q.x, q.y);
    }
    return s;
}

Scharergebnis BerechneSchar(exakt::Rechner& r, const Funktionsdaten& daten, const Koordinaten& k,
                            int p, std::chrono::milliseconds budget, std::stop_token stop) {
    Scharergebnis s = NumerischeSchar(daten, k, p, stop);
    // Without all members the comparison with the terms would be incomplete, so the engine is not
    // started.
    if (!s.alleGlieder) return s;
    // The pass below writes into s line by line, so one cut short could leave some lines closed
    // and others not. The copy holds the state from before and replaces s in that case.
    Scharergebnis fertig = s;
    s.ende = exakt::MitBudget(r, budget, stop, [&] {
        Scharlauf lauf(r, daten, k, p, s);
        for (int z = 0; z < 3; ++z) lauf.Zeile(z);
        for (int o = 0; o < Ortskurvenarten; ++o) lauf.Ortskurven(o);
    });
    // What the engine did not finish keeps the numeric points only.
    if (s.ende != exakt::Ende::Fertig) {
        fertig.ende = s.ende;
        return fertig;
    }
    return s;
}

bool BedingungGilt(const std::string& b, double a) {
    if (b.empty()) return true;
    if (b == "a<>0") return a != 0;
    if (b == "a<=0") return a <= 0;
    if (b == "a>=0") return a >= 0;
    if (b == "a<0") return a < 0;
    if (b == "a>0") return a > 0;
    // Any other string is treated as "a=0", so pass nothing but what Bedingung writes.
    return a == 0;
}

// Entries 0 to 2 are the point lines, 3 to 5 the curves in the order of Ortskurvennamen. An open
// line falls back to its numeric points, with "..." where members were left out.
std::array<std::string, 6> Scharzeilentexte(const Scharergebnis& s) {
    static const char* const namen[] = {"Nullstellen", "Extrema", "Wendestellen"};
    std::array<std::string, 6> t;
    for (int z = 0; z < 3; ++z) {
        const Scharzeile& zeile = s.zeilen[z];
        t[z] = std::string(namen[z]) + ":";
        if (!zeile.geschlossen) {
            t[z] += Keine(zeile) + (s.alleGlieder ? "" : " ...");
            continue;
        }
        for (std::size_t i = 0; i < zeile.punkte.size(); ++i) {
            const Scharpunkt& p = zeile.punkte[i];
            t[z] += std::string(i ? " ; " : " ") + p.name + "(" + p.x + "|" + p.y + ")";
            if (!p.bedingung.empty()) t[z] += " f\u00fcr " + p.bedingung;
        }
    }
    for (int o = 0; o < Ortskurvenarten; ++o) {
        const Ortskurvenzeile& zeile = s.ortskurven[o];
        std::string& z = t[3 + o];
        z = std::string("Ortskurve der ") + Ortskurvennamen[o] + ":";
        if (!zeile.geschlossen) {
            z += " keine geschlossene Form";
            if (!zeile.punkte.empty()) z += " ;";
            for (const auto& [x, y] : zeile.punkte)
                z += " (" + ZahlText(x) + "|" + (y != undefiniert ? ZahlText(y) : "y") + ")";
            if (!s.alleGlieder) z += " ...";
            continue;
        }
        // Each part is added with " ; " in front; cutting the first two characters at the end
        // leaves the one space that follows the colon.
        std::string teile;
        for (const Ortskurve& k : zeile.kurven) {
            teile += " ; " + k.gleichung;
            if (!k.bereich.empty()) teile += " f\u00fcr " + k.bereich;
        }
        // A point that stays put is no curve but belongs to the line all the
        // same, unless a curve passes through it.
        for (const Scharpunkt& p : zeile.fest) {
            if (std::any_of(zeile.kurven.begin(), zeile.kurven.end(),
                            [&](const Ortskurve& k) { return AufKurve(p, k); }))
                continue;
            // An empty condition is spelled out here as "alle a", because a lone point in a line
            // of curves would not show that it belongs to the whole family.
            teile += std::string(" ; ") + p.name + "(" + p.x + "|" + p.y + ") f\u00fcr " +
                     (p.bedingung.empty() ? "alle a" : p.bedingung);
        }
        // An empty line would read as not worked out: say what was found.
        z += teile.empty() ? " keine" : teile.substr(2);
    }
    return t;
}

} // namespace kurvilo
