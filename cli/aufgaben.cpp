// kurvlo-cli tangente and steckbrief: the tangent and the normal at a chosen
// point, and a polynomial from its conditions, exact through the engine.
#include "argumente.h"

#include "analyse/steckbrief.h"
#include "analyse/tangente.h"
#include "term/ableitung.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <iostream>

namespace kurvilo::cli {
namespace {

// The engine, or nullptr after its message: the caller goes on with decimals.
exakt::Rechner* Rechner() {
    exakt::Rechner* r = exakt::GiacRechner();
    // Goes to standard error, so standard output carries nothing but result lines.
    if (!r) std::cerr << Cp1252NachUtf8(exakt::Ladefehler()) << '\n';
    return r;
}

constexpr std::string_view TangenteAufruf = "tangente TERM X0 [--a A] [--schar]";

int Tangente(const Argumente& argumente) {
    Aufruf aufruf(TangenteAufruf, 2, 2, {{"--a", 1}, {"--schar", 0}});
    if (const int rc = aufruf.Lies(argumente)) return rc;
    Term f;
    if (const int rc = LiesTerm(aufruf.Position(0), f)) return rc;
    // With --schar a family's X0 may hold a (the inflection point a/3);
    // BerechneTangente takes it at the chosen a.
    const std::string x0roh = Utf8NachCp1252(aufruf.Position(1));
    // Stays null for an overlong or rejected X0; LiesKonstante below then prints the message for
    // it.
    const Term x0Term = x0roh.size() <= 63 ? ParseTerm(x0roh) : nullptr;
    // "a/3" passes here with --schar and an f that contains a; otherwise LiesKonstante refuses it
    // as not constant.
    const bool x0InA = aufruf.Hat("--schar") && EnthaeltA(f.get()) && x0Term &&
                       EnthaeltA(x0Term.get()) && !EnthaeltX(x0Term.get());
    double x0 = 0;
    if (!x0InA)
        if (const int rc = LiesKonstante(aufruf.Position(1), "X0", x0)) return rc;
    std::string atext = ZahlText(Funktionsdaten{}.avon);
    if (const auto wert = aufruf.Wert("--a")) {
        double a = 0;
        // Serves as a check: the number is dropped and the text is passed on, so "1/3" is not
        // rounded to a double here.
        if (const int rc = LiesKonstante(*wert, "--a", a)) return rc;
        atext = Utf8NachCp1252(*wert);
    }
    const Term f1 = Ableiten(*f);
    if (!f1) {
        Fehler("Ableitung zu umfangreich");
        return ExitAbgelehnt;
    }
    const std::string& x0text = x0roh;
    exakt::Rechner* r = Rechner();
    const Tangentenergebnis t = BerechneTangente(*f, *f1, x0text, atext, r);
    if (!t.definiert) {
        Fehler("Tangente in x0 nicht definiert.");
        return ExitAbgelehnt;
    }
    // Written without GibAus and its conversion, so these lines must already be UTF-8.
    for (const std::string& z : Tangentenzeilen(t)) std::cout << z << '\n';
    // The family's lines as terms in a, only when asked for.
    if (!aufruf.Hat("--schar") || !EnthaeltA(f.get()) || !r) return 0;
    // Takes the engine by reference, hence the test for r above. --schar without an engine or
    // without a in f is no error and adds nothing.
    for (const std::string& z : Tangentenscharzeilen(
             BerechneTangentenschar(*r, *f, *f1, x0text, exakt::Standardbudget), x0text, true, true))
        std::cout << "Schar: " << z << '\n';
    return 0;
}

constexpr std::string_view SteckbriefAufruf = "steckbrief --grad N BEDINGUNG...";

int Steckbrief(const Argumente& argumente) {
    Aufruf aufruf(SteckbriefAufruf, 1, 1000, {{"--grad", 1}});
    if (const int rc = aufruf.Lies(argumente)) return rc;
    int grad = 0;
    const auto wert = aufruf.Wert("--grad");
    // An absent, malformed or out-of-range degree shares one message. !wert is tested first, so an
    // empty optional is not dereferenced.
    if (!wert || !LiesGanzzahl(*wert, grad) || grad < 1 || grad > SteckbriefMaxGrad)
        return Fehler("--grad braucht eine ganze Zahl von 1 bis " + std::to_string(SteckbriefMaxGrad));
    std::vector<std::string> bedingungen;
    for (const std::string& b : aufruf.Positionen()) bedingungen.push_back(Utf8NachCp1252(b));
    // Asked directly, without the note Rechner() prints; a null r goes on to LoeseSteckbrief.
    exakt::Rechner* r = exakt::GiacRechner();
    const Steckbriefergebnis e = LoeseSteckbrief(grad, bedingungen, r);
    // An unreadable condition counts as a bad call, while readable ones without a unique solution
    // end in ExitAbgelehnt below.
    if (e.status == Steckbriefstatus::Unlesbar) return Fehler(Cp1252NachUtf8(e.fehler));
    // Printed before the status is judged, so the equations also appear when no unique polynomial
    // results.
    for (const std::string& z : e.system) GibAus(z);
    if (!e.system.empty()) GibAus("");
    if (e.status != Steckbriefstatus::Eindeutig) {
        // Pushes the equations out before the message on standard error, which keeps their order
        // when both streams share a terminal.
        std::cout.flush();
        Fehler(Cp1252NachUtf8(Steckbriefmeldung(e)));
        return ExitAbgelehnt;
    }
    GibAus("f(x)=" + e.term);
    for (const std::string& h : e.hinweise) GibAus(h);
    return 0;
}

// The constexpr usage text is constant-initialised, so it is ready when this constructor runs at
// start-up.
const Befehl tangente("tangente", TangenteAufruf, Tangente);
const Befehl steckbrief("steckbrief", SteckbriefAufruf, Steckbrief);

} // namespace
} // namespace kurvilo::cli
