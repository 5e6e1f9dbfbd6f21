// The exact engine on the Giac library. Built as C++17 (Giac 1.9's headers do
// not compile as C++20 with g++ 12) into a library of its own, which the
// loader opens on first use. Terms go to Giac as its input text and come back
// by a walk over Giac's answer that writes the program's syntax; whatever the
// program cannot type (root objects, decimals, functions it lacks, complex
// numbers) makes the answer KeineForm.
#include "exakt/rechner.h"
#include "term/auswerten.h"
#include "term/parser.h"

#include <giac/config.h>
#include <giac/giac.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <sstream>
#include <streambuf>

#include <elf.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kurvilo::exakt {
namespace {

// ---- the program's tree as Giac input ----

// The decimal a number constant stands for (the shortest text that reads back
// as the same double: 0.1 for the double nearest to 1/10), as a fraction.
std::string Bruchtext(double v) {
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::scientific);
    const std::string text(puffer, ende.ptr);
    const std::size_t e = text.find('e');
    std::string mantisse = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    const bool negativ = !mantisse.empty() && mantisse[0] == '-';
    if (negativ) mantisse.erase(0, 1);
    const std::size_t punkt = mantisse.find('.');
    if (punkt != std::string::npos) {
        exponent -= static_cast<int>(mantisse.size() - punkt - 1);
        mantisse.erase(punkt, 1);
    }
    std::string aus = negativ ? "(-" + mantisse : "(" + mantisse;
    if (exponent > 0) aus += "*10^" + std::to_string(exponent);
    if (exponent < 0) aus += "/10^" + std::to_string(-exponent);
    return aus + ")";
}

std::string Giactext(const Knoten* t);

// The row's notation with u for the argument.
std::string Funktionseingabe(Funktionsart art, const std::string& u) {
    const std::string_view form = Eintrag(art).Rechnerform;
    const std::size_t stelle = form.find('#');
    return std::string(form.substr(0, stelle)) + u + std::string(form.substr(stelle + 1));
}

// The function whose notation is plain giacname(#), in the program's name.
std::optional<std::string> EigenerName(const std::string& giacname) {
    for (const Funktionseintrag& f : Funktionstabelle) {
        const std::string_view form = f.Rechnerform;
        if (form.size() == giacname.size() + 3 && form.substr(0, giacname.size()) == giacname &&
            form.substr(giacname.size()) == "(#)") {
            std::string name(f.Name);
            for (char& c : name)
                c = static_cast<char>(c - 'A' + 'a');
            return name;
        }
    }
    return std::nullopt;
}

std::string Giactext(const Knoten* t) {
    if (!t) return "0";
    switch (t->Art) {
    case Knotenart::Zahl: return Bruchtext(t->Wert);
    case Knotenart::X: return "x";
    case Knotenart::A: return "a";
    case Knotenart::E: return "exp(1)";
    case Knotenart::Pi: return "pi";
    case Knotenart::Plus:
    case Knotenart::Minus:
    case Knotenart::Mal:
    case Knotenart::Durch:
        return "(" + Giactext(t->Links.get()) + ")" + static_cast<char>(t->Art) + "(" +
               Giactext(t->Rechts.get()) + ")";
    case Knotenart::Hoch:
    case Knotenart::GanzHoch:
        return "(" + Giactext(t->Links.get()) + ")^(" + Giactext(t->Rechts.get()) + ")";
    case Knotenart::Funktion: return Funktionseingabe(t->Code, Giactext(t->Links.get()));
    }
    return "0";
}

// A term whose exact form would be huge: Giac computes 91^401998 or expands
// (x+1)^100000 in full, for minutes and gigabytes, without looking at a stop.
// Such a term has no form the program could show, so it never goes to Giac.
struct ZuGross {};

bool Konstant(const Knoten* t) {
    if (!t) return true;
    if (t->Art == Knotenart::X || t->Art == Knotenart::A) return false;
    return Konstant(t->Links.get()) && Konstant(t->Rechts.get());
}

// An estimate, from above, of what the term's exact form holds written out:
// the digits of its numbers and the degree of its expansion in x, a, e and pi.
// It grows with the exponents, not with the size of the tree: the program's
// derivatives repeat subterms by the hundred, which Giac handles in their
// normal form. x and a weigh what a value put in for them weighs.
struct Umfang {
    double stellen = 0;
    double grad = 0;
    double Summe() const { return stellen + grad; }
};

Umfang UmfangVon(const Knoten* t, const Umfang& variable = {0, 1}) {
    if (!t) return {};
    const auto teil = [&](const Knoten* k) { return UmfangVon(k, variable); };
    switch (t->Art) {
    case Knotenart::X:
    case Knotenart::A: return variable;
    case Knotenart::E:
    case Knotenart::Pi: return {0, 1};
    case Knotenart::Zahl: {
        const double v = std::fabs(t->Wert);
        if (v == std::floor(v) && v < 0x1p53) return {std::log10(std::max(1.0, v)), 0};
        const std::string bruch = Bruchtext(t->Wert);
        return {static_cast<double>(std::count_if(bruch.begin(), bruch.end(), [](char c) { return c >= '0' && c <= '9'; })), 0};
    }
    case Knotenart::Plus:
    case Knotenart::Minus: {
        const Umfang l = teil(t->Links.get()), r = teil(t->Rechts.get());
        return {l.stellen + r.stellen, std::max(l.grad, r.grad)};
    }
    case Knotenart::Hoch:
    case Knotenart::GanzHoch: {
        const Umfang l = teil(t->Links.get()), r = teil(t->Rechts.get());
        if (!Konstant(t->Rechts.get())) return {l.stellen + r.stellen, l.grad + r.grad};
        // undefiniert also stands for a power beyond the doubles: 3^4^5.
        const double n = std::fabs(Auswerten(*t->Rechts, 0, 0));
        if (n >= undefiniert || !std::isfinite(n)) return {HUGE_VAL, HUGE_VAL};
        const double mal = std::max(1.0, n);
        return {l.stellen * mal + r.stellen, l.grad * mal};
    }
    case Knotenart::Funktion: return teil(t->Links.get());
    default: {
        const Umfang l = teil(t->Links.get()), r = teil(t->Rechts.get());
        return {l.stellen + r.stellen, l.grad + r.grad};
    }
    }
}

// Far above every term of school and its derivatives (2^1000, (x+1)^100), far
// below where Giac takes seconds and gigabytes (91^401998, (x+1)^100000).
constexpr double Umfanggrenze = 10000;

// Beyond what the text itself holds: a term as long as its exact form is no
// harder for Giac than its reading.
bool ZuGrossFuerText(const Umfang& u, std::size_t textlaenge) {
    return u.Summe() > Umfanggrenze + static_cast<double>(textlaenge);
}

std::string Eingabe(const Knoten* t) {
    std::string text = Giactext(t);
    if (ZuGrossFuerText(UmfangVon(t), text.size())) throw ZuGross{};
    return text;
}

// ---- Giac's answer in the program's syntax ----

// Precedence of a written piece: where it may stand without parentheses.
enum Stufe { Summe = 0, Produkt = 1, Potenz = 2, Atom = 3 };
struct Stueck {
    std::string text;
    int stufe = Atom;
};

class Schreiber {
public:
    explicit Schreiber(giac::context* ctx) : ctx_(ctx) {}

    std::optional<Stueck> Schreibe(const giac::gen& g) {
        using namespace giac;
        switch (g.type) {
        case _INT_:
        case _ZINT: return Ganzzahl(g);
        case _FRAC: {
            const auto z = Ganzzahl(g._FRACptr->num);
            const auto n = Ganzzahl(g._FRACptr->den);
            if (!z || !n) return std::nullopt;
            return Stueck{z->text + "/" + n->text, z->text[0] == '-' ? Summe : Produkt};
        }
        case _IDNT: {
            const std::string name = g._IDNTptr->id_name;
            if (name == "x" || name == "a" || name == "pi" || name == "e") return Stueck{name, Atom};
            return std::nullopt;
        }
        case _SYMB: return Symbolisch(g);
        default: return std::nullopt; // decimals, complex numbers, lists, root objects
        }
    }

private:
    giac::context* ctx_;

    std::optional<Stueck> Ganzzahl(const giac::gen& g) {
        if (g.type != giac::_INT_ && g.type != giac::_ZINT) return std::nullopt;
        std::string text = g.print(ctx_);
        // Beyond 15 digits the program's numbers are no longer exact; Giac
        // writes large ones as 1e+20, which the program would read as 1*e*20.
        const std::size_t ziffern = text[0] == '-' ? 1 : 0;
        if (text.size() - ziffern > 15 || text.size() == ziffern ||
            text.find_first_not_of("0123456789", ziffern) != std::string::npos)
            return std::nullopt;
        return Stueck{text, text[0] == '-' ? Summe : Atom};
    }

    static std::string Geklammert(const Stueck& s, int mindestens) {
        return s.stufe >= mindestens ? s.text : "(" + s.text + ")";
    }

    std::optional<Stueck> Symbolisch(const giac::gen& g) {
        using namespace giac;
        const std::string name = g._SYMBptr->sommet.ptr()->s;
        const gen& f = g._SYMBptr->feuille;
        if (name == "+") return Summe_(f);
        if (name == "*") return Produkt_(g);
        if (name == "inv") return Produkt_(g);
        if (name == "-" && f.type != _VECT) {
            const auto u = Schreibe(f);
            if (!u) return std::nullopt;
            return Stueck{"-" + Geklammert(*u, Produkt), Summe};
        }
        if (name == "^") return Potenz_(g);
        if (f.type == _VECT) return std::nullopt;
        if (name == "exp") {
            if (f == gen(1)) return Stueck{"e", Atom};
            const auto u = Schreibe(f);
            if (!u) return std::nullopt;
            return Stueck{"e^" + Hochzahl(*u), Potenz};
        }
        if (const auto eigener = EigenerName(name)) {
            const auto u = Schreibe(f);
            if (!u) return std::nullopt;
            return Stueck{*eigener + "(" + u->text + ")", Atom};
        }
        return std::nullopt;
    }

    static std::string Hochzahl(const Stueck& s) {
        return s.stufe == Atom && s.text[0] != '-' ? s.text : "(" + s.text + ")";
    }

    std::optional<Stueck> Summe_(const giac::gen& f) {
        if (f.type != giac::_VECT) return Schreibe(f);
        std::string text;
        for (const giac::gen& s : *f._VECTptr) {
            const auto t = Schreibe(s);
            if (!t) return std::nullopt;
            if (!text.empty() && t->text[0] != '-') text += '+';
            text += t->text;
        }
        return Stueck{text, Summe};
    }

    // b^e with e = 1/2 is a square root; negative exponents go below the line.
    std::optional<Stueck> Potenz_(const giac::gen& g) {
        using namespace giac;
        const gen& f = g._SYMBptr->feuille;
        if (f.type != _VECT || f._VECTptr->size() != 2) return std::nullopt;
        const gen& b = (*f._VECTptr)[0];
        const gen& e = (*f._VECTptr)[1];
        if (Negativ(e)) return Produkt_(g);
        const auto basis = Schreibe(b);
        if (!basis) return std::nullopt;
        if (e == gen(1) / gen(2)) return Stueck{"sqrt(" + basis->text + ")", Atom};
        const auto hoch = Schreibe(e);
        if (!hoch) return std::nullopt;
        return Stueck{Geklammert(*basis, Atom) + "^" + Hochzahl(*hoch), Potenz};
    }

    static bool Negativ(const giac::gen& e) {
        using namespace giac;
        if (e.type == _INT_) return e.val < 0;
        if (e.type == _ZINT || e.type == _FRAC) return is_strictly_positive(-e, context0);
        return false;
    }

    // A product with its rational factor in front and its denominator after one
    // '/': 1/4*pi is pi/4, -1/3*pi is -pi/3.
    std::optional<Stueck> Produkt_(const giac::gen& g) {
        using namespace giac;
        gen zahl(1);
        std::vector<gen> oben, unten;
        std::vector<std::pair<gen, bool>> offen{{g, true}};
        while (!offen.empty()) {
            auto [h, imZaehler] = offen.back();
            offen.pop_back();
            if (h.type == _INT_ || h.type == _ZINT || h.type == _FRAC) {
                zahl = imZaehler ? zahl * h : zahl / h;
                continue;
            }
            if (h.type == _SYMB) {
                const std::string name = h._SYMBptr->sommet.ptr()->s;
                const gen& f = h._SYMBptr->feuille;
                if (name == "*" && f.type == _VECT) {
                    for (auto it = f._VECTptr->rbegin(); it != f._VECTptr->rend(); ++it)
                        offen.emplace_back(*it, imZaehler);
                    continue;
                }
                if (name == "inv" && f.type != _VECT) {
                    offen.emplace_back(f, !imZaehler);
                    continue;
                }
                if (name == "-" && f.type != _VECT) {
                    zahl = -zahl;
                    offen.emplace_back(f, imZaehler);
                    continue;
                }
                if (name == "^" && f.type == _VECT && f._VECTptr->size() == 2 &&
                    Negativ((*f._VECTptr)[1])) {
                    const gen& b = (*f._VECTptr)[0];
                    const gen e = -(*f._VECTptr)[1];
                    offen.emplace_back(e == gen(1) ? b : symbolic(at_pow, makesequence(b, e)),
                                       !imZaehler);
                    continue;
                }
            }
            (imZaehler ? oben : unten).push_back(h);
        }
        const bool negativ = Negativ(zahl);
        if (negativ) zahl = -zahl;
        const gen z = zahl.type == _FRAC ? zahl._FRACptr->num : zahl;
        const gen n = zahl.type == _FRAC ? zahl._FRACptr->den : gen(1);

        std::vector<std::string> zaehler, nenner;
        int einzelStufe = Atom;
        if (z != gen(1) || oben.empty()) {
            const auto s = Ganzzahl(z);
            if (!s) return std::nullopt;
            zaehler.push_back(s->text);
        }
        for (const gen& h : oben) {
            const auto s = Schreibe(h);
            if (!s) return std::nullopt;
            zaehler.push_back(Geklammert(*s, Produkt));
            einzelStufe = s->stufe;
        }
        if (n != gen(1)) {
            const auto s = Ganzzahl(n);
            if (!s) return std::nullopt;
            nenner.push_back(s->text);
        }
        int nennerStufe = Atom;
        for (const gen& h : unten) {
            const auto s = Schreibe(h);
            if (!s) return std::nullopt;
            nenner.push_back(Geklammert(*s, Produkt));
            nennerStufe = s->stufe;
        }
        std::string text = negativ ? "-" : "";
        for (std::size_t i = 0; i < zaehler.size(); ++i) text += (i ? "*" : "") + zaehler[i];
        if (!nenner.empty()) {
            std::string unter;
            for (std::size_t i = 0; i < nenner.size(); ++i) unter += (i ? "*" : "") + nenner[i];
            // A single sum below the line is in parentheses already.
            const bool klammern = nenner.size() > 1 || nennerStufe == Produkt;
            text += "/" + (klammern ? "(" + unter + ")" : unter);
        }
        int stufe = Produkt;
        if (negativ) stufe = Summe;
        else if (nenner.empty() && zaehler.size() == 1) stufe = oben.empty() ? Atom : einzelStufe;
        return Stueck{text, stufe};
    }
};

// ---- silence and interruption ----

// True on a thread while it is inside a call.
thread_local bool imMotor = false;

// Giac writes notes and warnings to the standard streams; what it writes during
// a call goes nowhere. The streams' buffers are wrapped once, for good, rather
// than swapped for each call: other threads of the program write to the same
// streams while the engine works (a stopped run does not wait for its call).
class Stummpuffer final : public std::streambuf {
public:
    explicit Stummpuffer(std::streambuf* ziel) : ziel_(ziel) {}

protected:
    int overflow(int c) override {
        if (imMotor || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return ziel_->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return imMotor ? n : ziel_->sputn(s, n);
    }
    int sync() override { return imMotor ? 0 : ziel_->pubsync(); }

private:
    std::streambuf* ziel_;
};

// Done while the library is being opened, before any call; the buffers are
// never freed, the streams use them to the end of the process.
void MacheStumm() {
    for (std::ostream* s : {&std::cout, &std::cerr, &std::clog}) s->rdbuf(new Stummpuffer(s->rdbuf()));
}

// Giac's stop flags are plain volatile bools that Giac itself raises from a
// signal handler and reads without synchronisation. A stop from another
// thread therefore does not write them there, which would race with Giac's
// reads: it sends haltsignal to the thread in the call, and the handler,
// running in that thread, raises them, just as Giac's own interrupt does.
// haltGewuenscht (lock-free, so safe in the handler) makes a signal that
// arrives late, after its call has ended, do nothing.
const int haltsignal = SIGRTMIN + 3;
std::atomic<bool> haltGewuenscht{false};

void Haltempfang(int) {
    if (haltGewuenscht.load()) {
        giac::ctrl_c = true;
        giac::interrupted = true;
    }
}

void EmpfangeHalt() {
    struct sigaction aktion {};
    aktion.sa_handler = Haltempfang;
    aktion.sa_flags = SA_RESTART;
    sigemptyset(&aktion.sa_mask);
    sigaction(haltsignal, &aktion, nullptr);
}

// The thread in the call receives haltsignal whatever mask it inherited.
void OeffneFuerHalt() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, haltsignal);
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

// ---- PARI's own functions ----

// PARI (Giac calls it for factorisations over algebraic numbers, for example
// the denominator x^4+1) calls its own exported functions through its
// procedure linkage table, so the process's global scope comes first: a
// library the programs load for Qt defines a function of the same name
// (libbsd's strtoi, which PARI's parser calls for every integer it reads).
// PARI then works on garbage, prints "not enough memory" and the answer is
// lost. Here every such call is bound to PARI's own function, once, before the
// first call, as linking PARI with -Bsymbolic would.
int BindeAnPari(dl_phdr_info* info, size_t, void*) {
    const char* name = info->dlpi_name;
    const char* datei = name ? std::strrchr(name, '/') : nullptr;
    if (!datei || std::strncmp(datei, "/libpari", 8) != 0) return 0;
    const ElfW(Addr) basis = info->dlpi_addr;
    const ElfW(Dyn)* dyn = nullptr;
    ElfW(Addr) schutzVon = 0, schutzBis = 0; // the part made read-only after loading
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type == PT_DYNAMIC) dyn = reinterpret_cast<const ElfW(Dyn)*>(basis + p.p_vaddr);
        if (p.p_type == PT_GNU_RELRO) {
            schutzVon = basis + p.p_vaddr;
            schutzBis = schutzVon + p.p_memsz;
        }
    }
    if (!dyn) return 1;
    // The loader has made the table addresses absolute; a file's own are offsets.
    const auto Adresse = [&](ElfW(Addr) a) { return a < basis ? a + basis : a; };
    const ElfW(Sym)* symbole = nullptr;
    const ElfW(Rela)* tabellen[2] = {nullptr, nullptr};
    std::size_t groessen[2] = {0, 0};
    for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d) {
        switch (d->d_tag) {
        case DT_SYMTAB: symbole = reinterpret_cast<const ElfW(Sym)*>(Adresse(d->d_un.d_ptr)); break;
        case DT_JMPREL: tabellen[0] = reinterpret_cast<const ElfW(Rela)*>(Adresse(d->d_un.d_ptr)); break;
        case DT_PLTRELSZ: groessen[0] = d->d_un.d_val; break;
        case DT_RELA: tabellen[1] = reinterpret_cast<const ElfW(Rela)*>(Adresse(d->d_un.d_ptr)); break;
        case DT_RELASZ: groessen[1] = d->d_un.d_val; break;
        default: break;
        }
    }
    if (!symbole) return 1;
    const long seite = sysconf(_SC_PAGESIZE);
    for (int t = 0; t < 2; ++t) {
        if (!tabellen[t]) continue;
        for (std::size_t i = 0; i < groessen[t] / sizeof(ElfW(Rela)); ++i) {
            const ElfW(Rela)& r = tabellen[t][i];
            const auto art = ELF64_R_TYPE(r.r_info);
            if (art != R_X86_64_JUMP_SLOT && art != R_X86_64_GLOB_DAT) continue;
            const ElfW(Sym)& s = symbole[ELF64_R_SYM(r.r_info)];
            if (s.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(s.st_info) != STT_FUNC) continue;
            auto* platz = reinterpret_cast<ElfW(Addr)*>(basis + r.r_offset);
            const ElfW(Addr) eigen = basis + s.st_value;
            if (*platz == eigen) continue;
            const ElfW(Addr) p = reinterpret_cast<ElfW(Addr)>(platz);
            const bool geschuetzt = p >= schutzVon && p < schutzBis;
            void* anfang = reinterpret_cast<void*>(p & ~static_cast<ElfW(Addr)>(seite - 1));
            if (geschuetzt && mprotect(anfang, seite, PROT_READ | PROT_WRITE) != 0) continue;
            *platz = eigen;
            if (geschuetzt) mprotect(anfang, seite, PROT_READ);
        }
    }
    return 1;
}

struct Unterbrochen {};

class GiacRechner final : public Rechner {
public:
    Antwort Loese(const Gleichung& g, Variable v, std::optional<Bereich> bereich) override {
        return Rufe([&] {
            const std::string gleichung =
                "(" + Eingabe(g.links) + ")-(" + Eingabe(g.rechts) + ")=0";
            const giac::gen loesungen = Werte("solve(" + gleichung + "," + Name(v) + ")");
            Antwort a{Status::Ok, {}};
            if (loesungen.type != giac::_VECT) return Antwort{Status::KeineForm, {}};
            for (const giac::gen& l : *loesungen._VECTptr) {
                if (!Sammle(l, bereich, a.terme)) return Antwort{Status::KeineForm, {}};
            }
            return a;
        });
    }

    Grenzantwort Grenzwert(const Knoten& f, Variable v, std::optional<std::string_view> stelle,
                           int seite) override {
        Grenzantwort aus;
        const Antwort a = Rufe([&] {
            std::string wo;
            if (stelle) {
                const std::optional<std::string> e = AusProgramm(*stelle);
                if (!e) return Antwort{Status::Fehler, {}};
                wo = *e;
            } else {
                wo = seite < 0 ? "-infinity" : "+infinity";
            }
            std::string ruf = "limit(" + Eingabe(&f) + "," + Name(v) + "," + wo;
            if (stelle && seite != 0) ruf += seite < 0 ? ",-1" : ",1";
            const giac::gen g = Werte(ruf + ")");
            // Giac's infinities are declared differently by its headers and its
            // library; their text is stable.
            const std::string text = giac::is_inf(g) ? g.print(ctx_.get()) : std::string();
            if (text == "+infinity" || text == "-infinity") {
                aus.art = text[0] == '+' ? Grenze::PlusUnendlich : Grenze::MinusUnendlich;
                return Antwort{Status::Ok, {}};
            }
            const bool beschraenkt = g.type == giac::_SYMB &&
                                     std::string(g._SYMBptr->sommet.ptr()->s) == "bounded_function";
            if (beschraenkt || giac::is_undef(g) || giac::is_inf(g) || !Frei(g)) {
                aus.art = Grenze::Keine;
                return Antwort{Status::Ok, {}};
            }
            return Einzeln(g);
        });
        aus.status = a.status;
        if (a.status == Status::Ok && !a.terme.empty()) {
            aus.art = Grenze::Wert;
            aus.wert = a.terme.front();
        }
        return aus;
    }

    Antwort Vereinfache(const Knoten& t) override {
        return Rufe([&] { return Vereinfacht(Eingabe(&t)); });
    }

    Antwort Faktorisiere(const Knoten& t) override {
        return Rufe([&] { return Einzeln(Werte("factor(" + Eingabe(&t) + ")")); });
    }

    Antwort Einsetzen(const Knoten& t, Variable v, std::string_view wert) override {
        return Rufe([&] {
            const Term wertbaum = ParseTerm(std::string(wert));
            if (!wertbaum) return Antwort{Status::Fehler, {}};
            const std::string w = Eingabe(wertbaum.get());
            const std::string eingabe = Eingabe(&t);
            // x^9000 at 91 is as huge as 91^9000.
            if (ZuGrossFuerText(UmfangVon(&t, UmfangVon(wertbaum.get())), eingabe.size() + w.size()))
                return Antwort{Status::KeineForm, {}};
            const Antwort s = Vereinfacht("subst(" + eingabe + "," + Name(v) + ",(" + w + "))");
            if (s.status != Status::Ok) return s;
            // The product form where it is shorter: 2*(sqrt(2)+1)*e^(-sqrt(2)-1).
            const std::optional<std::string> p = AusProgramm(s.terme[0]);
            const Antwort f = p ? Einzeln(Werte("factor(" + *p + ")")) : s;
            return f.status == Status::Ok && f.terme[0].size() < s.terme[0].size() ? f : s;
        });
    }

    Antwort Eliminiere(const Knoten& xVonA, const Knoten& yVonA) override {
        return Rufe([&] {
            const giac::gen loesungen = Werte("solve(x=(" + Eingabe(&xVonA) + "),a)");
            if (loesungen.type != giac::_VECT) return Antwort{Status::KeineForm, {}};
            Antwort a{Status::Ok, {}};
            for (const giac::gen& l : *loesungen._VECTptr) {
                const giac::gen y = Werte("simplify(subst(" + Eingabe(&yVonA) + ",a,(" +
                                          l.print(ctx_.get()) + ")))");
                const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(y);
                if (!s) return Antwort{Status::KeineForm, {}};
                a.terme.push_back(s->text);
            }
            return a;
        });
    }

    Antwort LoeseLinear(const std::vector<std::vector<const Knoten*>>& matrix,
                        const std::vector<const Knoten*>& rechts) override {
        return Rufe([&] {
            if (matrix.empty() || matrix.size() != rechts.size()) return Antwort{Status::Fehler, {}};
            const std::size_t n = matrix.front().size();
            std::string gleichungen, unbekannte;
            for (std::size_t j = 0; j < n; ++j)
                unbekannte += (j ? ",u__" : "u__") + std::to_string(j);
            for (std::size_t i = 0; i < matrix.size(); ++i) {
                if (matrix[i].size() != n) return Antwort{Status::Fehler, {}};
                std::string links = "0";
                for (std::size_t j = 0; j < n; ++j)
                    links += "+(" + Eingabe(matrix[i][j]) + ")*u__" + std::to_string(j);
                gleichungen += (i ? "," : "") + links + "=(" + Eingabe(rechts[i]) + ")";
            }
            const giac::gen u =
                Werte("simplify(linsolve([" + gleichungen + "],[" + unbekannte + "]))");
            if (u.type != giac::_VECT || u._VECTptr->size() != n) return Antwort{Status::KeineForm, {}};
            Antwort a{Status::Ok, {}};
            for (const giac::gen& w : *u._VECTptr) {
                const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(w);
                if (!s) return Antwort{Status::KeineForm, {}};
                a.terme.push_back(s->text);
            }
            return a;
        });
    }

    Antwort Stufenform(const std::vector<std::vector<const Knoten*>>& matrix,
                       const std::vector<const Knoten*>& rechts) override {
        return Rufe([&] {
            if (matrix.empty() || matrix.size() != rechts.size()) return Antwort{Status::Fehler, {}};
            const std::size_t n = matrix.front().size();
            std::string zeilen;
            for (std::size_t i = 0; i < matrix.size(); ++i) {
                if (matrix[i].size() != n) return Antwort{Status::Fehler, {}};
                zeilen += i ? ",[" : "[";
                for (std::size_t j = 0; j < n; ++j) zeilen += "(" + Eingabe(matrix[i][j]) + "),";
                zeilen += "(" + Eingabe(rechts[i]) + ")]";
            }
            const giac::gen m = Werte("simplify(rref([" + zeilen + "]))");
            if (m.type != giac::_VECT || m._VECTptr->size() != matrix.size())
                return Antwort{Status::KeineForm, {}};
            Antwort a{Status::Ok, {}};
            for (const giac::gen& zeile : *m._VECTptr) {
                if (zeile.type != giac::_VECT || zeile._VECTptr->size() != n + 1)
                    return Antwort{Status::KeineForm, {}};
                for (const giac::gen& w : *zeile._VECTptr) {
                    const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(w);
                    if (!s) return Antwort{Status::KeineForm, {}};
                    a.terme.push_back(s->text);
                }
            }
            return a;
        });
    }

    Antwort Numerisch(std::string_view term, int stellen) override {
        return Rufe([&] {
            const std::optional<std::string> e = AusProgramm(term);
            if (!e) return Antwort{Status::Fehler, {}};
            const giac::gen g = Werte("evalf(" + *e + "," + std::to_string(stellen) + ")");
            if (g.type != giac::_REAL && g.type != giac::_DOUBLE_ && g.type != giac::_INT_ &&
                g.type != giac::_ZINT)
                return Antwort{Status::KeineForm, {}};
            return Antwort{Status::Ok, {g.print(ctx_.get())}};
        });
    }

    void Binde(Rechenlauf* lauf) override { gebunden = lauf; }

    void Unterbrechen(Rechenlauf& lauf) override {
        std::lock_guard<std::mutex> sperre(zustand_);
        lauf.halt = true;
        // Giac's flags are global: they are raised only while lauf's own call
        // is in the engine, and lowered before the next call goes in.
        if (imMotor_ == &lauf && !haltGewuenscht.exchange(true)) pthread_kill(motorfaden_, haltsignal);
        frei_.notify_all();
    }

private:
    // Giac's state is global: one call at a time. zustand_ is held only to
    // change who is in the engine, never during a call, so that a stop from
    // another thread never waits for Giac.
    std::mutex zustand_;
    std::condition_variable frei_;
    bool belegt_ = false;
    std::deque<const void*> schlange_; // the calls waiting, first in first
    const Rechenlauf* imMotor_ = nullptr;
    pthread_t motorfaden_{}; // the thread in the call
    std::unique_ptr<giac::context> ctx_;

    static thread_local Rechenlauf* gebunden;

    static bool Angehalten() { return gebunden && gebunden->halt; }

    static const char* Name(Variable v) { return v == Variable::X ? "x" : "a"; }

    // Holds the engine for one call of the calling thread's run.
    class Eintritt {
    public:
        explicit Eintritt(GiacRechner& r) : r_(r) {
            std::unique_lock<std::mutex> sperre(r_.zustand_);
            if (Angehalten()) return;
            // In turn, so that a run's stream of calls does not starve another
            // run's; a run waiting gives up at its own stop.
            r_.schlange_.push_back(this);
            r_.frei_.wait(sperre, [&] {
                return (!r_.belegt_ && r_.schlange_.front() == this) || Angehalten();
            });
            if (Angehalten()) {
                r_.schlange_.erase(std::find(r_.schlange_.begin(), r_.schlange_.end(), this));
                r_.frei_.notify_all();
                return;
            }
            r_.schlange_.pop_front();
            r_.belegt_ = true;
            r_.imMotor_ = gebunden;
            r_.motorfaden_ = pthread_self();
            OeffneFuerHalt();
            Senke();
            imMotor = true;
            drin_ = true;
        }
        ~Eintritt() {
            if (!drin_) return;
            std::lock_guard<std::mutex> sperre(r_.zustand_);
            imMotor = false;
            r_.belegt_ = false;
            r_.imMotor_ = nullptr;
            Senke();
            r_.frei_.notify_all();
        }
        Eintritt(const Eintritt&) = delete;
        Eintritt& operator=(const Eintritt&) = delete;
        bool Drin() const { return drin_; }

    private:
        // In this order: a late signal then finds nothing to raise.
        static void Senke() {
            haltGewuenscht = false;
            giac::ctrl_c = false;
            giac::interrupted = false;
        }

        GiacRechner& r_;
        bool drin_ = false;
    };

    template <class F>
    Antwort Rufe(F&& f) {
        const Eintritt eintritt(*this);
        if (!eintritt.Drin()) return Antwort{Status::Unterbrochen, {}};
        Antwort a;
        try {
            if (!ctx_) {
                ctx_ = std::make_unique<giac::context>();
                giac::debug_infolevel = 0;
                // Giac's own threads (the real roots' isolation) would meet the
                // stop's exception where nothing catches it: the process would end.
                giac::threads = 1;
                giac::all_trig_sol(true, ctx_.get());
            }
            a = f();
            if (Angehalten()) a = Antwort{Status::Unterbrochen, {}};
        } catch (const Unterbrochen&) {
            a = Antwort{Status::Unterbrochen, {}};
        } catch (const ZuGross&) {
            a = Antwort{Status::KeineForm, {}};
        } catch (...) {
            a = Antwort{Angehalten() ? Status::Unterbrochen : Status::Fehler, {}};
        }
        // Giac switches modes of the context for parts of its work (complex
        // numbers, in solve) and sets them back at the end; cut off or failed,
        // it leaves them switched, and later answers would come out complex.
        if (a.status == Status::Unterbrochen || a.status == Status::Fehler) ctx_.reset();
        return a;
    }

    giac::gen Werte(const std::string& eingabe) {
        giac::gen g(eingabe, ctx_.get());
        giac::gen r = giac::eval(g, 1, ctx_.get());
        if (Angehalten()) throw Unterbrochen{};
        return r;
    }

    // A term of the program's syntax (every answer of this class is one) as Giac input.
    static std::optional<std::string> AusProgramm(std::string_view text) {
        const Term t = ParseTerm(std::string(text));
        if (!t) return std::nullopt;
        return Eingabe(t.get());
    }

    // Free of identifiers other than x, a, pi and e.
    bool Frei(const giac::gen& g) {
        const giac::gen namen = giac::_lname(g, ctx_.get());
        if (namen.type != giac::_VECT) return true;
        for (const giac::gen& n : *namen._VECTptr) {
            if (n.type != giac::_IDNT) return false;
            const std::string s = n._IDNTptr->id_name;
            if (s != "x" && s != "a") return false;
        }
        return true;
    }

    // Giac's simplify answers some terms with radicals nested in radicals by a
    // root object (rootof, when it solves through PARI); the rational normal
    // form keeps the radicals the program writes.
    Antwort Vereinfacht(const std::string& eingabe) {
        const Antwort a = Einzeln(Werte("simplify(" + eingabe + ")"));
        if (a.status != Status::KeineForm) return a;
        const Antwort n = Einzeln(Werte("ratnormal(" + eingabe + ")"));
        return n.status == Status::Ok ? n : a;
    }

    Antwort Einzeln(const giac::gen& g) {
        const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(g);
        if (!s) return Antwort{Status::KeineForm, {}};
        return Antwort{Status::Ok, {s->text}};
    }

    // One solution, or the members of a family n_k inside the range (at most
    // Familiengrenze of them).
    bool Sammle(const giac::gen& l, const std::optional<Bereich>& bereich,
                std::vector<std::string>& terme) {
        constexpr int Familiengrenze = 400;
        const giac::gen namen = giac::_lname(l, ctx_.get());
        std::vector<giac::gen> parameter;
        if (namen.type == giac::_VECT)
            for (const giac::gen& n : *namen._VECTptr)
                if (n.type == giac::_IDNT && std::string(n._IDNTptr->id_name).rfind("n_", 0) == 0)
                    parameter.push_back(n);
        if (parameter.empty()) {
            const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(l);
            if (!s) return false;
            terme.push_back(s->text);
            return true;
        }
        if (parameter.size() > 1) return false;
        if (!bereich) return true;
        const giac::gen n = parameter.front();
        const auto wert = [&](int k) {
            const giac::gen w = giac::evalf_double(giac::subst(l, n, giac::gen(k), false, ctx_.get()),
                                                   1, ctx_.get());
            return w.type == giac::_DOUBLE_ ? w._DOUBLE_val : std::nan("");
        };
        const double s0 = wert(0);
        const double d = wert(1) - s0;
        if (!std::isfinite(s0) || !std::isfinite(d) || d == 0) return false;
        const double von = std::min(bereich->von, bereich->bis);
        const double bis = std::max(bereich->von, bereich->bis);
        double k0 = std::ceil((d > 0 ? von - s0 : bis - s0) / d) - 1;
        double k1 = std::floor((d > 0 ? bis - s0 : von - s0) / d) + 1;
        if (k1 - k0 > Familiengrenze) return false;
        for (int k = static_cast<int>(k0); k <= static_cast<int>(k1); ++k) {
            const double x = wert(k);
            if (!(x >= von && x <= bis)) continue;
            const giac::gen glied = giac::eval(
                giac::symbolic(giac::at_simplify, giac::subst(l, n, giac::gen(k), false, ctx_.get())),
                1, ctx_.get());
            const std::optional<Stueck> s = Schreiber(ctx_.get()).Schreibe(glied);
            if (!s) return false;
            terme.push_back(s->text);
        }
        return true;
    }
};

thread_local Rechenlauf* GiacRechner::gebunden = nullptr;

} // namespace
} // namespace kurvilo::exakt

extern "C" __attribute__((visibility("default"))) kurvilo::exakt::Rechner*
kurvilo_exakt_rechner(int version) {
    if (version != kurvilo::exakt::Schnittstellenversion) return nullptr;
    // Never destroyed: Giac's own globals may be gone when the process ends.
    static kurvilo::exakt::GiacRechner* rechner = [] {
        kurvilo::exakt::MacheStumm();
        kurvilo::exakt::EmpfangeHalt();
        dl_iterate_phdr(kurvilo::exakt::BindeAnPari, nullptr);
        return new kurvilo::exakt::GiacRechner;
    }();
    return rechner;
}
