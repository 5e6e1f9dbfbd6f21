#include "plot/ortskurven.h"

#include "analyse/suche.h"
#include "exakt/lader.h"
#include "plot/graphfenster.h"
#include "plot/kurvenstil.h"
#include "term/auswerten.h"
#include "term/knoten.h"
#include "term/parser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace kurvilo {
namespace {

bool Endlich(double v) {
    return v != undefiniert && std::isfinite(v);
}

// "y=-2*x^3" with "x<0" (or "x=1") as one line; nullopt where a term does
// not read back.
std::optional<Ortskurvenlinie> Linie(const Ortskurve& k) {
    Ortskurvenlinie l;
    const std::string& b = k.bereich;
    if (!b.empty()) {
        const std::size_t n = b.find_first_not_of("<>=", 1);
        if (b[0] != 'x' || n == 1 || n == std::string::npos) return std::nullopt;
        l.vergleich = b.substr(1, n - 1);
        const Term c = ParseTerm(b.substr(n));
        if (!c) return std::nullopt;
        l.grenze = Auswerten(*c, 0, 0);
        if (!Endlich(l.grenze)) return std::nullopt;
    }
    if (k.gleichung.rfind("x=", 0) == 0) {
        const Term c = ParseTerm(k.gleichung.substr(2));
        if (!c) return std::nullopt;
        l.senkrecht = Auswerten(*c, 0, 0);
        if (!Endlich(l.senkrecht)) return std::nullopt;
        return l;
    }
    if (k.gleichung.rfind("y=", 0) != 0) return std::nullopt;
    Term y = ParseTerm(k.gleichung.substr(2));
    if (!y) return std::nullopt;
    l.y = std::move(y);
    return l;
}

// The members' points of one kind joined from member to member: each point
// goes on the line whose last point, of the member before, lies nearest.
std::vector<Ortskurvenlinie> Fallback(const std::vector<Gliedpunkte>& glieder,
                                      std::optional<Punktart> art) {
    std::vector<Ortskurvenlinie> fertig;
    std::vector<Ortskurvenlinie> offen; // ending at the member before
    for (const Gliedpunkte& g : glieder) {
        std::vector<Ortskurvenlinie> weiter;
        for (const Kurvenpunkt& q : g.punkte) {
            if ((art && q.art != *art) || !Endlich(q.x) || !Endlich(q.y)) continue;
            auto naechste = offen.end();
            double abstand = std::numeric_limits<double>::infinity();
            for (auto o = offen.begin(); o != offen.end(); ++o) {
                const auto [x, y] = o->punkte.back();
                const double d = std::hypot(q.x - x, q.y - y);
                if (d < abstand) abstand = d, naechste = o;
            }
            Ortskurvenlinie l;
            if (naechste != offen.end()) {
                l = std::move(*naechste);
                offen.erase(naechste);
            }
            l.punkte.emplace_back(q.x, q.y);
            weiter.push_back(std::move(l));
        }
        for (Ortskurvenlinie& o : offen) fertig.push_back(std::move(o));
        offen = std::move(weiter);
    }
    for (Ortskurvenlinie& o : offen) fertig.push_back(std::move(o));
    // A single point is no line.
    std::erase_if(fertig, [](const Ortskurvenlinie& l) { return l.punkte.size() < 2; });
    return fertig;
}

// The fallback of kind o: maxima and minima among the extrema, or the
// inflection points; none from a search a stop cut short.
std::vector<Ortskurvenlinie> Fallback(const Scharergebnis& s, int o) {
    if (!s.alleGlieder) return {};
    constexpr Punktart arten[] = {Punktart::Hochpunkt, Punktart::Tiefpunkt};
    return Fallback(s.zeilen[o == 2 ? 2 : 1].glieder,
                    o < 2 ? std::optional(arten[o]) : std::nullopt);
}

// The points of kind o as terms in a, where the family's points have a closed
// form; nullopt where they have none or a term does not read back. A point
// that does not move with a is no line.
// With senkrecht, only the points on the vertical line x = senkrecht.
std::optional<std::vector<Ortskurvenlinie>> Parameterlinien(const Scharergebnis& s, int o,
                                                            double senkrecht = undefiniert) {
    const Scharzeile& zeile = s.zeilen[o == 2 ? 2 : 1];
    if (!zeile.geschlossen) return std::nullopt;
    const char name = "HTW"[o];
    std::vector<Ortskurvenlinie> linien;
    for (const Scharpunkt& p : zeile.punkte) {
        if (p.name != name) continue;
        Term x = ParseTerm(p.x), y = ParseTerm(p.y);
        if (!x || !y) return std::nullopt;
        if (!EnthaeltA(x.get()) && !EnthaeltA(y.get())) continue;
        if (Endlich(senkrecht) &&
            (EnthaeltA(x.get()) ||
             std::fabs(Auswerten(*x, 0, 0) - senkrecht) > 1E-12 * (1 + std::fabs(senkrecht))))
            continue;
        Ortskurvenlinie l;
        l.xa = std::move(x);
        l.ya = std::move(y);
        l.bedingung = p.bedingung;
        linien.push_back(std::move(l));
    }
    return linien;
}

} // namespace

bool Ortskurvenlinie::Liegt(double x) const {
    if (vergleich == "<") return x < grenze;
    if (vergleich == "<=") return x <= grenze;
    if (vergleich == ">") return x > grenze;
    if (vergleich == ">=") return x >= grenze;
    if (vergleich == "<>") return x != grenze;
    return vergleich.empty();
}

bool Ortskurvenbild::Veraltet(const Koordinaten& k) const {
    return k != fenster &&
           std::find(durchPunkte.begin(), durchPunkte.end(), true) != durchPunkte.end();
}

Ortskurvenbild Ortskurvenlinien(const Scharergebnis& s, const Koordinaten& k) {
    Ortskurvenbild bild;
    bild.ende = s.ende;
    bild.fenster = k;
    for (int o = 0; o < Ortskurvenarten; ++o) {
        const Ortskurvenzeile& zeile = s.ortskurven[o];
        std::vector<Ortskurvenlinie> linien;
        bool geschlossen = zeile.geschlossen;
        for (const Ortskurve& kurve : zeile.kurven) {
            if (!geschlossen) break;
            std::optional<Ortskurvenlinie> l = Linie(kurve);
            if (l)
                linien.push_back(std::move(*l));
            else
                geschlossen = false;
        }
        // A vertical line drawn from the points on it, which may reach only
        // part of it (x=0 of W(0|e^a)).
        for (std::size_t i = 0; geschlossen && i < linien.size(); ++i) {
            if (!Endlich(linien[i].senkrecht)) continue;
            std::optional<std::vector<Ortskurvenlinie>> auf =
                Parameterlinien(s, o, linien[i].senkrecht);
            if (!auf || auf->empty()) continue;
            linien.erase(linien.begin() + i);
            linien.insert(linien.begin() + i, auf->begin(), auf->end());
            i += auf->size() - 1;
        }
        std::optional<std::vector<Ortskurvenlinie>> parameter;
        if (!geschlossen) parameter = Parameterlinien(s, o);
        if (parameter) linien = std::move(*parameter);
        if (!geschlossen && !parameter) linien = Fallback(s, o);
        bild.durchPunkte[o] = !geschlossen && !parameter;
        for (Ortskurvenlinie& l : linien) {
            l.art = o;
            bild.linien.push_back(std::move(l));
        }
    }
    return bild;
}

Ortskurvenbild OrtskurvenImFenster(const Ortskurvenbild& alt, const Funktionsdaten& daten,
                                   const Koordinaten& k, int p, std::stop_token stop) {
    Ortskurvenbild bild = alt;
    bild.fenster = k;
    if (!alt.Veraltet(k)) return bild;
    std::erase_if(bild.linien, [&](const Ortskurvenlinie& l) { return alt.durchPunkte[l.art]; });
    const Scharergebnis s = NumerischeSchar(daten, k, p, stop);
    if (!s.alleGlieder) bild.ende = exakt::Ende::Abgebrochen;
    for (int o = 0; o < Ortskurvenarten; ++o) {
        if (!alt.durchPunkte[o]) continue;
        for (Ortskurvenlinie& l : Fallback(s, o)) {
            l.art = o;
            bild.linien.push_back(std::move(l));
        }
    }
    // In the order of the kinds, as computed afresh.
    std::stable_sort(
        bild.linien.begin(), bild.linien.end(),
        [](const Ortskurvenlinie& l, const Ortskurvenlinie& r) { return l.art < r.art; });
    return bild;
}

Ortskurvenbild BerechneOrtskurven(const Funktionsdaten& daten, const Koordinaten& k, int p,
                                  std::stop_token stop) {
    if (!daten.f || !daten.f1 || !daten.f2 || !EnthaeltA(daten.f.get())) return {};
    exakt::Rechner* r = exakt::GiacRechner();
    Ortskurvenbild bild = Ortskurvenlinien(
        r ? BerechneSchar(*r, daten, k, p, Scharbudget, stop) : NumerischeSchar(daten, k, p, stop),
        k);
    if (stop.stop_requested()) bild.ende = exakt::Ende::Abgebrochen;
    return bild;
}

void Graphfenster::SetzeOrtskurven(std::shared_ptr<const Ortskurvenbild> bild) {
    ortskurven_ = std::move(bild);
}

namespace {

Stift Ortskurvenstift(bool farbig) {
    return {1, farbig ? Kurvenfarben[0] : Schwarz, false};
}

using Pixel = std::optional<std::pair<double, double>>;

// The line (x(a)|y(a)) in pixels over a = sinh(t), t in even steps (a near 0
// as finely as far out, |a| up to beyond the windows' 10^6): each step halved while its
// ends lie more than two pixels apart (not where both lie beyond the same
// edge of the window); broken where a point is missing and where the halving
// ends with the ends still far apart (a jump or a pole). Where the points
// begin or end within a step, that end is searched for.
template <class Bis, class Luecke>
void Parameterlinie(const std::function<Pixel(double)>& punkt, double breite, double hoehe,
                    Bis&& bis, Luecke&& luecke) {
    constexpr int Schritte = 1024, Tiefe = 10;
    constexpr double T = 15;
    using Stelle = std::pair<double, double>;
    const auto draussen = [&](const Stelle& p, const Stelle& q) {
        return (p.first < 0 && q.first < 0) || (p.first > breite && q.first > breite) ||
               (p.second < 0 && q.second < 0) || (p.second > hoehe && q.second > hoehe);
    };
    const auto bei = [&](double t) { return punkt(std::sinh(t)); };
    const std::function<void(double, Stelle, double, Stelle, int)> teile =
        [&](double t0, Stelle p0, double t1, Stelle p1, int tiefe) {
            const double d = std::hypot(p1.first - p0.first, p1.second - p0.second);
            if (d > 2 && tiefe > 0 && !draussen(p0, p1)) {
                const double m = (t0 + t1) / 2;
                const Pixel pm = bei(m);
                if (pm) {
                    teile(t0, p0, m, *pm, tiefe - 1);
                    teile(m, *pm, t1, p1, tiefe - 1);
                    return;
                }
                luecke();
            } else if (d > 64 && !draussen(p0, p1)) {
                luecke();
            }
            bis(p1.first, p1.second);
        };
    // Between t0 without a point and t1 with one: the t of the point nearest t0.
    const auto rand = [&](double t0, double t1) {
        for (int i = 0; i < 40; ++i) {
            const double m = (t0 + t1) / 2;
            (bei(m) ? t1 : t0) = m;
        }
        return t1;
    };
    double t0 = -T;
    Pixel p0 = bei(t0);
    if (p0) bis(p0->first, p0->second);
    for (int i = 1; i <= Schritte; ++i) {
        const double t1 = i == Schritte ? T : -T + 2 * T * i / Schritte;
        Pixel p1 = bei(t1);
        if (p0 && !p1) {
            const double r = rand(t1, t0);
            if (const Pixel pr = bei(r)) teile(t0, *p0, r, *pr, Tiefe);
            luecke();
        } else if (!p0 && p1) {
            const double r = rand(t0, t1);
            if (const Pixel pr = bei(r)) {
                bis(pr->first, pr->second);
                teile(r, *pr, t1, *p1, Tiefe);
            } else {
                bis(p1->first, p1->second);
            }
        } else if (p0 && p1) {
            teile(t0, *p0, t1, *p1, Tiefe);
        }
        t0 = t1;
        p0 = p1;
    }
}

} // namespace

std::vector<Legendeneintrag> Graphfenster::OrtskurvenLegende() const {
    std::vector<Legendeneintrag> e;
    if (!darstellung_.ortskurven || !ortskurven_) return e;
    for (int o = 0; o < Ortskurvenarten; ++o) {
        if (!ortskurven_->Gezeigt(o, koord_) ||
            std::none_of(ortskurven_->linien.begin(), ortskurven_->linien.end(),
                         [&](const Ortskurvenlinie& l) { return l.art == o; }))
            continue;
        const auto [strich, luecke] = Ortskurvenstriche[o];
        e.push_back({Ortskurvenstift(darstellung_.farbigeKurven),
                     std::string("Ortskurve der ") + Ortskurvennamen[o], true, strich, luecke});
    }
    return e;
}

// Each line dashed in the pen of the asymptotes, its kind's pattern running
// on along it; a term is evaluated at every pixel column of its range, broken where it
// is undefined and where it leaves the window upward on one side and downward
// on the other (a pole between two columns).
void Graphfenster::ZeichneOrtskurven(Zeichenflaeche& dc) {
    if (!ortskurven_ || breite_ <= 0 || hoehe_ <= 0) return;
    const Koordinaten& k = koord_;
    const Stift alt = dc.SelectPen(Ortskurvenstift(darstellung_.farbigeKurven));
    const auto punkt = [](Zeichenflaeche& z, bool ziehen, double x, double y) {
        const int c = static_cast<int>(std::lround(x)), r = static_cast<int>(std::lround(y));
        ziehen ? z.LineTo(c, r) : z.MoveTo(c, r);
    };
    for (const Ortskurvenlinie& l : ortskurven_->linien) {
        if (!ortskurven_->Gezeigt(l.art, k)) continue;
        const auto [lang, luecke] = Ortskurvenstriche[l.art];
        Strichelflaeche strich(dc, lang, luecke);
        bool da = false; // (px, py) is the line's last point
        double px = 0, py = 0;
        const auto bis = [&](double x, double y) {
            double x0 = px, y0 = py, x1 = x, y1 = y;
            const bool pol = (py < 0 && y > hoehe_) || (py > hoehe_ && y < 0);
            if (da && !pol && Beschnitten(x0, y0, x1, y1, breite_, hoehe_)) {
                if (x0 != px || y0 != py) punkt(strich, false, x0, y0);
                punkt(strich, true, x1, y1);
            } else if (!da && x >= 0 && x <= breite_ && y >= 0 && y <= hoehe_) {
                punkt(strich, false, x, y);
            }
            px = x, py = y, da = true;
        };
        if (Endlich(l.senkrecht)) {
            const double c = (l.senkrecht - k.xlinks) / xProPixel_;
            bis(c, 0);
            bis(c, hoehe_);
            continue;
        }
        if (l.y) {
            for (int c = 0; c <= breite_; ++c) {
                const double x = c == breite_ ? k.xrechts : k.xlinks + c * xProPixel_;
                const double y = l.Liegt(x) ? Auswerten(*l.y, x, a_) : undefiniert;
                if (Endlich(y))
                    bis(c, (k.yoben - y) * pixelProY_);
                else
                    da = false;
            }
            continue;
        }
        if (l.xa) {
            const auto punkt = [&](double a) -> Pixel {
                if (!BedingungGilt(l.bedingung, a)) return std::nullopt;
                const double x = Auswerten(*l.xa, 0, a), y = Auswerten(*l.ya, 0, a);
                if (!Endlich(x) || !Endlich(y)) return std::nullopt;
                return std::pair((x - k.xlinks) / xProPixel_, (k.yoben - y) * pixelProY_);
            };
            Parameterlinie(punkt, breite_, hoehe_, bis, [&] { da = false; });
            continue;
        }
        for (const auto& [x, y] : l.punkte) bis((x - k.xlinks) / xProPixel_, (k.yoben - y) * pixelProY_);
    }
    dc.SelectPen(alt);
}

} // namespace kurvilo
