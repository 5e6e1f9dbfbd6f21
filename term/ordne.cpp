// Display order: number factors first, sums as left chains falling in the
// degree of x, negative terms as subtractions, negative powers of x as quotients.
#include "vereinfache.h"
#include "vereinfache_intern.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kurvilo {
namespace {

using enum Knotenart;

// The sum skeleton holds its terms directly, so the walk stays on the
// skeleton's nodes.
Term AbtrennenAusSumme(Term& s, const Knoten* t) {
    Schritt schritt;
    if (!schritt || !s) return nullptr;
    if (s.get() == t) return std::move(s);
    if (s->Art != Plus) return nullptr;
    if (Term gefunden = AbtrennenAusSumme(s->Links, t)) return gefunden;
    return AbtrennenAusSumme(s->Rechts, t);
}

// The degree of a node as a factor, without looking into products (Grad's
// part): 1 for x, c for x^c, else 0.
double GradOhneProdukt(const Knoten* s) {
    switch (s->Art) {
    case X: return 1;
    case Hoch:
        if (s->Links && s->Links->Art == X && s->Rechts && s->Rechts->Art == Zahl)
            return s->Rechts->Wert;
        return 0;
    case Mal:
    case Zahl:
    case A:
    case E:
    case Pi:
    case Plus:
    case Minus:
    case Durch:
    case GanzHoch:
    case Funktion: return 0;
    }
    return 0;
}

// Grad without its rewriting: false where Grad would rewrite a negative power
// of x below a product, or the degree is no number.
bool GradOhneUmbau(const Knoten* s, double& grad) {
    grad = 0;
    if (!s) return true;
    if (s->Art == Mal) {
        double d1 = 0, d2 = 0;
        if (!GradOhneUmbau(s->Links.get(), d1) || !GradOhneUmbau(s->Rechts.get(), d2)) return false;
        if (d1 < 0 || d2 < 0) return false;
        grad = d1 + d2;
    } else {
        grad = GradOhneProdukt(s);
    }
    return !std::isnan(grad);
}

void SammleSummanden(Term& s, std::vector<Term*>& glieder) {
    if (!s) return;
    if (s->Art != Plus) {
        glieder.push_back(&s);
        return;
    }
    SammleSummanden(s->Links, glieder);
    SammleSummanden(s->Rechts, glieder);
}

// From this many terms on SortiereSumme tries SortiereRuhigeSumme.
constexpr std::size_t LangeSumme = 8;

Term SortiereAb(Term& s, bool ganz);

// The chain of SortiereSumme at once, once its first NiedrigstesGlied has
// rewritten the terms: where Grad changes none of them any more, taking the
// lowest term again and again (the later one on equal degrees) is a stable
// sort falling in the degree. nullptr, with s unchanged, where a term would
// still change.
// Whether the sum has at least n terms.
bool HatGlieder(const Knoten* s, std::size_t& n) {
    if (!s || n == 0) return n == 0;
    if (s->Art != Plus) return --n == 0;
    return HatGlieder(s->Links.get(), n) || HatGlieder(s->Rechts.get(), n);
}

Term SortiereRuhigeSumme(Term& s) {
    std::size_t mindestens = LangeSumme;
    if (!HatGlieder(s.get(), mindestens)) return nullptr;
    std::vector<Term*> glieder;
    SammleSummanden(s, glieder);
    std::vector<std::pair<double, Term*>> nachGrad;
    nachGrad.reserve(glieder.size());
    for (Term* g : glieder) {
        double grad = 0;
        if (!GradOhneUmbau(g->get(), grad)) return nullptr;
        nachGrad.push_back({grad, g});
    }
    std::stable_sort(nachGrad.begin(), nachGrad.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Term kette;
    for (auto& [grad, slot] : nachGrad) {
        Schritt schritt;
        if (!schritt) return kette;
        Term t = std::move(*slot);
        Knotenart op = Plus;
        if (Knoten* c = Zahlfaktor(t.get()); c && c->Wert < 0) {
            c->Wert = -c->Wert;
            op = Minus;
        }
        if (!kette) {
            if (op == Plus) {
                kette = std::move(t);
                continue;
            }
            kette = NeueZahl(0);
        }
        kette = Paar(op, std::move(kette), std::move(t));
    }
    return kette;
}

} // namespace

void Ordne(Term& s, bool oben) {
    if (!kontext.arbeit.aktiv) {
        Arbeitsgrenze grenze;
        Ordne(s, oben);
        return;
    }
    Schritt schritt;
    if (!schritt || !s) return;
    KoeffizientNachVorn(s.get(), Zahlfaktor(s.get()));
    if (oben) {
        Term kette = SortiereSumme(s);
        s = std::move(kette); // releases the emptied skeleton
        if (!s) return;
    }
    switch (s->Art) {
    case Durch:
    case Hoch:
        Ordne(s->Links, true);
        Ordne(s->Rechts, true);
        break;
    case Funktion: Ordne(s->Links, true); break;
    case Zahl:
    case X:
    case A:
    case E:
    case Pi:
    case Plus:
    case Minus:
    case Mal:
    case GanzHoch:
        Ordne(s->Links, false);
        Ordne(s->Rechts, false);
        break;
    }
}

void KoeffizientNachVorn(Knoten* t, Knoten* c) {
    if (!t || !c) return;
    Knoten* w = t;
    while ((w->Art == Mal || w->Art == Durch) && w->Links)
        w = w->Links.get();
    if (w == c) return;
    std::swap(w->Art, c->Art);
    std::swap(w->Links, c->Links);
    std::swap(w->Rechts, c->Rechts);
    std::swap(w->Wert, c->Wert);
    std::swap(w->Code, c->Code);
}

Term SortiereSumme(Term& s) {
    return SortiereAb(s, true);
}

namespace {

// SortiereSumme; ganz for the whole sum, not the rest after its lowest terms.
Term SortiereAb(Term& s, bool ganz) {
    Schritt schritt;
    if (!schritt) return nullptr;
    Term* niedrigstes = NiedrigstesGlied(s);
    if (!niedrigstes) return nullptr;
    if (ganz && !kontext.wortgetreu)
        if (Term kette = SortiereRuhigeSumme(s)) return kette;
    Term t = Abtrennen(s, niedrigstes->get());
    if (!t) return nullptr;
    Knoten* c = Zahlfaktor(t.get());
    Term rest = SortiereAb(s, false);
    Knotenart op = Plus;
    if (c && c->Wert < 0) {
        c->Wert = -c->Wert;
        op = Minus;
    }
    if (!rest) {
        if (op == Plus) return t;
        rest = NeueZahl(0);
    }
    Term kette = NeuerKnoten(op);
    kette->Links = std::move(rest);
    kette->Rechts = std::move(t);
    return kette;
}

} // namespace

Term* NiedrigstesGlied(Term& s) {
    Schritt schritt;
    if (!schritt || !s) return nullptr;
    Grad(s); // rewrites negative powers of x in products
    if (!s) return nullptr;
    if (s->Art != Plus) return &s;
    Term* l = NiedrigstesGlied(s->Links);
    Term* r = NiedrigstesGlied(s->Rechts);
    if (!l) return r;
    if (!r) return l;
    // On equal degrees the later term counts as lower, so such terms keep their order.
    const double gradL = Grad(*l);
    const double gradR = Grad(*r);
    return gradL >= gradR ? r : l;
}

double Grad(Term& s) {
    Schritt schritt;
    if (!schritt || !s) return 0;
    if (s->Art == Mal) {
        const double d1 = Grad(s->Links);
        const double d2 = Grad(s->Rechts);
        // x^(-n) becomes 1/x^n; the simplifier then makes c*(1/x^n) into c/x^n.
        if (d1 < 0 && s->Links) {
            Term neu = Einsetzen("1/x^(-1)", *s->Links);
            s->Links = std::move(neu);
        }
        if (d2 < 0 && s->Rechts) {
            Term neu = Einsetzen("1/x^(-1)", *s->Rechts);
            s->Rechts = std::move(neu);
        }
        if (d1 < 0 || d2 < 0) Vereinfache(s);
        return std::fabs(d1) + std::fabs(d2);
    }
    return GradOhneProdukt(s.get());
}

Term Abtrennen(Term& s, const Knoten* t) {
    return AbtrennenAusSumme(s, t);
}

} // namespace kurvilo
