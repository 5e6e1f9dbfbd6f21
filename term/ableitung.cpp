// Symbolic differentiation: the classical rules, node by node, each new node
// simplified once its children are in place. The derivatives of the elementary
// functions are the formula texts in x of the function table, parsed when they
// are needed.
#include "ableitung.h"
#include "parser.h"
#include "vereinfache.h"
#include "vereinfache_intern.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kurvilo {
namespace {

using enum Knotenart;

Term Kopie(const Knoten* t) {
    return KopiereVereinfacht(t);
}

bool IstSumme(const Knoten* t) {
    return t && (t->Art == Plus || t->Art == Minus);
}
bool IstPotenz(const Knoten* t) {
    return t && (t->Art == Hoch || t->Art == GanzHoch);
}

// The tree of a formula text, built by the parser's three passes the first time
// the text is asked for and copied from then on: the same tree each time, for a
// fraction of the cost.
const Knoten& Vorlage(std::string_view text) {
    std::vector<Termkontext::Vorlage>& vorlagen = kontext.vorlagen;
    for (const Termkontext::Vorlage& e : vorlagen)
        if (e.text == text) return *e.baum;
    // The texts are fixed and valid; the check only brings them into canonical form.
    std::string arbeitstext(text);
    PruefeTerm(arbeitstext);
    NormiereTerm(arbeitstext);
    Term baum = NeuerKnoten(Zahl);
    BaueTerm(*baum, arbeitstext);
    vorlagen.push_back({std::string(text), std::move(baum)});
    return *vorlagen.back().baum;
}

// Post-order: every x becomes a simplified copy of t, every other node is
// simplified after its children.
void SetzeEin(Term& s, const Knoten& t) {
    Schritt schritt;
    if (!schritt || !s) return;
    if (s->Art == X) {
        s = Kopie(&t);
        return;
    }
    SetzeEin(s->Links, t);
    SetzeEin(s->Rechts, t);
    VereinfacheOben(s);
}

Term Quotient(const Knoten& t) {
    const Knoten& u = *t.Links;
    const Knoten& v = *t.Rechts;
    const bool potenzEinerSumme = IstPotenz(&v) && IstSumme(v.Links.get());
    if (!IstSumme(&v) && !potenzEinerSumme) {
        // u/v as u * v^(-1)
        Term zaehler = Kopie(&u);
        Term kehrwert = Einsetzen("x^(-1)", v);
        Term q = Paar(Mal, std::move(zaehler), std::move(kehrwert));
        VereinfacheOben(q);
        return Ableitung(*q);
    }
    if (potenzEinerSumme && v.Rechts->Art == Zahl) {
        // u/w^c: the common factor w^(c-1) cancelled, (u´*w - w´*c*u) / w^(c+1)
        Term links = Produktglied(u, v, Produktvariante::BasisStattPotenz);
        Term rechts = Produktglied(v, u, Produktvariante::OhnePotenzfaktor);
        Term zaehler = Paar(Minus, std::move(links), std::move(rechts));
        VereinfacheOben(zaehler);
        Term nenner = KopiereTerm(&v);
        nenner->Rechts = Einsetzen("x+1", *v.Rechts);
        return Paar(Durch, std::move(zaehler), std::move(nenner));
    }
    Term links = Produktglied(u, v, Produktvariante::Voll);
    Term rechts = Produktglied(v, u, Produktvariante::Voll);
    Term zaehler = Paar(Minus, std::move(links), std::move(rechts));
    VereinfacheOben(zaehler);
    Term nenner = Paar(Hoch, Kopie(&v), NeueZahl(2));
    return Paar(Durch, std::move(zaehler), std::move(nenner));
}

// (u^v)´ = v´*ln(u)*u^v + u´*v*u^(v-1)
Term Potenzregel(const Knoten& t) {
    const Knoten& u = *t.Links;
    const Knoten& v = *t.Rechts;
    Term dv = Ableitung(v);
    // With a constant exponent the zero factor rule removes the whole left term;
    // ln(u) and u^v need not be built.
    Term faktor;
    if (IstNull(dv)) {
        faktor = std::move(dv);
    } else {
        Term lnu = Einsetzen("ln(x)", u);
        faktor = Paar(Mal, std::move(dv), std::move(lnu));
        VereinfacheOben(faktor);
    }
    Term links;
    if (IstNull(faktor)) {
        links = std::move(faktor);
    } else {
        Term basis = Kopie(&u);
        Term exponent = Kopie(&v);
        Term potenz = Paar(Hoch, std::move(basis), std::move(exponent));
        VereinfacheOben(potenz);
        links = Paar(Mal, std::move(faktor), std::move(potenz));
        VereinfacheOben(links);
    }
    Term du = Ableitung(u);
    Term rechts;
    if (IstNull(du)) {
        rechts = std::move(du);
    } else {
        Term exponent = Kopie(&v);
        Term faktor2 = Paar(Mal, std::move(du), std::move(exponent));
        VereinfacheOben(faktor2);
        Term basis = Kopie(&u);
        Term kleiner = Einsetzen("x-1", v);
        Term potenz = Paar(Hoch, std::move(basis), std::move(kleiner));
        VereinfacheOben(potenz);
        rechts = Paar(Mal, std::move(faktor2), std::move(potenz));
        VereinfacheOben(rechts);
    }
    return Paar(Plus, std::move(links), std::move(rechts));
}

} // namespace

Term Einsetzen(std::string_view text, const Knoten& t) {
    if (Erschoepft()) return NeueZahl(0);
    Term wurzel = KopiereTerm(&Vorlage(text));
    SetzeEin(wurzel, t);
    VereinfacheOben(wurzel);
    return wurzel;
}

Term Produktglied(const Knoten& a, const Knoten& b, Produktvariante variante) {
    Schritt schritt;
    if (!schritt) return NeueZahl(0);
    Term links = variante == Produktvariante::OhnePotenzfaktor && IstPotenz(&a)
                     ? Produktglied(*a.Links, *a.Rechts, Produktvariante::OhnePotenzfaktor)
                     : Ableitung(a);
    // A factor 0 makes the whole term 0 in the zero rules; the copy is not needed.
    if (IstNull(links)) return links;
    Term rechts = variante == Produktvariante::BasisStattPotenz && IstPotenz(&b)
                      ? Kopie(b.Links.get())
                      : Kopie(&b);
    Term glied = Paar(Mal, std::move(links), std::move(rechts));
    VereinfacheOben(glied);
    return glied;
}

Term Ableitung(const Knoten& t) {
    Schritt schritt;
    if (!schritt) return NeueZahl(0);
    Term d;
    switch (t.Art) {
    case Zahl:
    case E:
    case A:
    case Pi: d = NeueZahl(0); break;
    case X: d = NeueZahl(1); break;
    case Plus:
    case Minus: {
        Term du = Ableitung(*t.Links);
        Term dv = Ableitung(*t.Rechts);
        d = Paar(t.Art, std::move(du), std::move(dv));
        break;
    }
    case Mal: {
        Term links = Produktglied(*t.Links, *t.Rechts, Produktvariante::Voll);
        Term rechts = Produktglied(*t.Rechts, *t.Links, Produktvariante::Voll);
        d = Paar(Plus, std::move(links), std::move(rechts));
        break;
    }
    case Durch: d = Quotient(t); break;
    case Hoch:
    case GanzHoch: d = Potenzregel(t); break;
    case Funktion: {
        Term du = Ableitung(*t.Links);
        // An empty template (sign) is the derivative 0.
        const std::string_view text = Eintrag(t.Code).Ableitung;
        Term faktor = !text.empty() && !IstNull(du) ? Einsetzen(text, *t.Links) : NeueZahl(0);
        d = Paar(Mal, std::move(du), std::move(faktor));
        break;
    }
    }
    // Every rule but the quotient's builds on simplified parts; the quotient
    // rule's denominator is a plain copy.
    if (t.Art == Durch)
        Vereinfache(d);
    else
        VereinfacheOben(d);
    return d;
}

namespace {

// The copies of f's parts, and of the parts built on the way, kept while its
// derivative is taken.
class Kopienspeicher {
public:
    explicit Kopienspeicher(const Knoten& f)
        : vorher_(kontext.kopien), vorherInhalt_(kontext.inhaltskopien) {
        std::vector<const Knoten*> offen = {&f};
        while (!offen.empty()) {
            const Knoten* t = offen.back();
            offen.pop_back();
            kopien_.emplace(t, nullptr);
            for (const Knoten* kind : {t->Links.get(), t->Rechts.get()})
                if (kind) offen.push_back(kind);
        }
        kontext.kopien = &kopien_;
        kontext.inhaltskopien = &inhaltskopien_;
    }
    ~Kopienspeicher() {
        kontext.kopien = vorher_;
        kontext.inhaltskopien = vorherInhalt_;
    }
    Kopienspeicher(const Kopienspeicher&) = delete;
    Kopienspeicher& operator=(const Kopienspeicher&) = delete;

private:
    std::unordered_map<const Knoten*, Term> kopien_;
    std::unordered_map<const Knoten*, Term>* vorher_;
    Termkontext::Inhaltskopien inhaltskopien_;
    Termkontext::Inhaltskopien* vorherInhalt_;
};

} // namespace

Term Ableiten(const Knoten& f) {
    Arbeitsgrenze grenze;
    Kopienspeicher kopien(f);
    Term t = Ableitung(f);
    if (!grenze.Erschoepft()) Ordne(t, true);
    if (!grenze.Erschoepft()) EntferneEinsen(t, false);
    if (!grenze.Erschoepft()) Nullregeln(t);
    if (grenze.Erschoepft()) return nullptr;
    return t;
}

} // namespace kurvilo
