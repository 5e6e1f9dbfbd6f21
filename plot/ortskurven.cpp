#include "plot/ortskurven.h"

#include "analyse/suche.h"
#include "exakt/lader.h"
#include "plot/graphfenster.h"
#include "plot/kurvenstil.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// inflection points.
std::vector<Ortskurvenlinie> Fallback(const Scharergebnis& s, int o) {
    constexpr Punktart arten[] = {Punktart::Hochpunkt, Punktart::Tiefpunkt};
    return Fallback(s.zeilen[o == 2 ? 2 : 1].glieder,
                    o < 2 ? std::optional(arten[o]) : std::nullopt);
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
        if (!geschlossen) linien = Fallback(s, o);
        bild.durchPunkte[o] = !geschlossen;
        for (Ortskurvenlinie& l : linien) {
            l.art = o;
            bild.linien.push_back(std::move(l));
        }
    }
    return bild;
}

Ortskurvenbild OrtskurvenImFenster(const Ortskurvenbild& alt, const Funktionsdaten& daten,
                                   const Koordinaten& k, int p) {
    Ortskurvenbild bild = alt;
    bild.fenster = k;
    if (!alt.Veraltet(k)) return bild;
    std::erase_if(bild.linien, [&](const Ortskurvenlinie& l) { return alt.durchPunkte[l.art]; });
    const Scharergebnis s = NumerischeSchar(daten, k, p);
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
        r ? BerechneSchar(*r, daten, k, p, Scharbudget, stop) : NumerischeSchar(daten, k, p), k);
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

} // namespace

std::vector<Legendeneintrag> Graphfenster::OrtskurvenLegende() const {
    std::vector<Legendeneintrag> e;
    if (!darstellung_.ortskurven || !ortskurven_) return e;
    const bool veraltet = ortskurven_->Veraltet(koord_);
    for (int o = 0; o < Ortskurvenarten; ++o) {
        if (std::none_of(ortskurven_->linien.begin(), ortskurven_->linien.end(),
                         [&](const Ortskurvenlinie& l) {
                             return l.art == o && !(veraltet && ortskurven_->durchPunkte[o]);
                         }))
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
    // Points of another window wait for the view to find them in this one.
    const bool veraltet = ortskurven_->Veraltet(k);
    for (const Ortskurvenlinie& l : ortskurven_->linien) {
        if (veraltet && ortskurven_->durchPunkte[l.art]) continue;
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
        for (const auto& [x, y] : l.punkte) bis((x - k.xlinks) / xProPixel_, (k.yoben - y) * pixelProY_);
    }
    dc.SelectPen(alt);
}

} // namespace kurvilo
