/*
 * Computes tangents and normals at a chosen x0, and polynomials from a list of conditions, in two
 * modal dialogs. In both, Rechne checks the entries, runs the engine on a second thread through
 * Unterbrechbar while Escape is polled, and fills the result box and the status line.
 * KannSchliessen lets OK through when there is a usable result. The program state is shared: bound
 * fields keep their entries there, and an accepted result is written to it for the views. Text
 * from the fields and for the status line is in code page 1252, while the result boxes are filled
 * from UTF-8.
 */
#include "aufgabendlg.h"

#include "zahlfeld.h"

#include "analyse/steckbrief.h"
#include "analyse/tangente.h"
#include "model/pruefung.h"
#include "platform/langearbeit.h"
#include "platform/text.h"
#include "term/ableitung.h"
#include "term/auswerten.h"
#include "term/parser.h"
#include "term/zahltext.h"
#include "term/zeichensatz.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <future>
#include <sstream>
#include <stop_token>
#include <thread>

namespace kurvilo {
namespace {

// Positions and sizes are in dialog units, not pixels. The result box is not part of the template:
// the constructor adds it in the gap between the Rechnen button and the bottom row, so moving
// controls here means adjusting the numbers there.
const Dialogvorlage& Tangentenvorlage() {
    using enum Tangentendialog::Steuer;
    static const Dialogvorlage vorlage{
        "TANGENTEDLG",
        "BorDlg",
        "Tangente und Normale",
        16,
        18,
        230,
        170,
        {
            {-1, Steuerart::Text, "x&0=", stil::Rechts, 6, 10, 20, 9},
            {X0Eingabe, Steuerart::Eingabe, "", stil::AutoHScroll, 30, 8, 80, 12},
            {TangenteKasten, Steuerart::Pruefkasten, "&Tangente", 0, 120, 8, 50, 12},
            {NormaleKasten, Steuerart::Pruefkasten, "&Normale", 0, 172, 8, 50, 12},
            {RechnenKnopf, Steuerart::Knopf, "&Rechnen", 0, 6, 26, 60, 14},
            {KnopfOk, Steuerart::Knopf, "&Ok", 0, 30, 150, 50, 14},
            {KnopfAbbruch, Steuerart::Knopf, "&Abbruch", 0, 150, 150, 50, 14},
        }};
    return vorlage;
}

const Dialogvorlage& Steckbriefvorlage() {
    using enum Steckbriefdialog::Steuer;
    // The label above the conditions has a number of its own, unlike a plain label with -1,
    // because the constructor must find it to give it a buddy.
    static const Dialogvorlage vorlage{
        "STECKBRIEFDLG",
        "BorDlg",
        "Funktion aus Bedingungen",
        16,
        18,
        240,
        230,
        {
            {-1, Steuerart::Text, "&Grad (1 bis 6):", 0, 6, 10, 60, 9},
            {GradEingabe, Steuerart::Eingabe, "", stil::AutoHScroll, 70, 8, 30, 12},
            {BedingungenText, Steuerart::Text, "B&edingungen, eine je Zeile:", 0, 6, 26, 150, 9},
            {RechnenKnopf, Steuerart::Knopf, "&Rechnen", 0, 6, 94, 60, 14},
            {KnopfOk, Steuerart::Knopf, "\xDC" "&bernehmen", 0, 30, 210, 60, 14},
            {KnopfAbbruch, Steuerart::Knopf, "&Abbruch", 0, 150, 210, 60, 14},
        }};
    return vorlage;
}

// Takes dialog units like the templates and converts them with the dialog's base. The dialog is
// the Qt parent and deletes the box, so callers keep a plain pointer.
QPlainTextEdit* Textfeld(Dialog& d, int x, int y, int breite, int hoehe, bool nurLesen) {
    auto* feld = new QPlainTextEdit(&d);
    feld->setGeometry(EinheitenInPixel(d.Basis(), x, y, breite, hoehe));
    feld->setReadOnly(nurLesen);
    // A result box is read by eye and copied after a click: Tab passes it by.
    if (nurLesen) feld->setFocusPolicy(Qt::ClickFocus);
    feld->setLineWrapMode(QPlainTextEdit::NoWrap);
    return feld;
}

// UTF-8 lines for a status line in code page 1252: "≈" as the report writes it.
std::string Statustext(const std::string& utf8) {
    std::string t = utf8;
    // The sign takes three bytes in UTF-8 and has no place in code page 1252, so it must go before
    // the conversion. The loop ends because the replacement does not contain the sign.
    for (std::size_t n; (n = t.find("\u2248")) != std::string::npos;) t.replace(n, 3, "~");
    return Utf8NachCp1252(t);
}

std::vector<Zusatzgerade> GeradenAus(const Tangentenergebnis& e, bool tangente, bool normale) {
    std::vector<Zusatzgerade> g;
    if (!e.definiert) return g;
    if (tangente) g.push_back({false, e.m.wert, e.b.wert});
    // A vertical line has no slope, so it is stored with the flag true and its x as the last
    // value: a vertical normal at x0=2 becomes {true, 0, 2}.
    if (normale)
        g.push_back(e.normaleSenkrecht ? Zusatzgerade{true, 0, e.x0.wert} : Zusatzgerade{false, e.nm.wert, e.nb.wert});
    return g;
}

constexpr std::size_t MaxBedingungenLaenge = 10000;

bool Extremum(char punkt) {
    return punkt == 'H' || punkt == 'T' || punkt == 'E';
}

// The engine may work for its whole budget: it runs on a thread of its own
// while the window stays painted, and Escape requests the stop.
void Unterbrechbar(Abbruchabfrage& abbruch, std::stop_source& stop, const std::function<void()>& arbeit) {
    // An Escape typed with the key that started the work may wait already.
    if (abbruch.EscapeGedrueckt()) stop.request_stop();
    std::promise<void> fertig;
    std::future<void> ergebnis = fertig.get_future();
    // The thread is declared after the promise and the future, so it is joined before they are
    // destroyed. It uses the caller's locals by reference, which is why this function must not
    // return before the work has ended.
    std::jthread lauf([&] {
        try {
            arbeit();
            fertig.set_value();
        } catch (...) {
            // An exception that left the thread's function would end the program. It is stored
            // instead, and get() below throws it again on the calling thread.
            fertig.set_exception(std::current_exception());
        }
    });
    // Looks for Escape about every 5 ms. A stop is a request and not a kill: the loop goes on
    // waiting until the work has noticed the token and returned.
    while (ergebnis.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        if (abbruch.EscapeGedrueckt()) stop.request_stop();
    ergebnis.get();
}

// Ends each line with a line break, the last one too; an empty list gives an empty text.
QString Zeilentext(const std::vector<std::string>& zeilen) {
    std::string alles;
    for (const std::string& z : zeilen) alles += z + "\n";
    return QString::fromUtf8(alles.data(), static_cast<qsizetype>(alles.size()));
}

} // namespace

Tangentendialog::Tangentendialog(QWidget& eltern, Programmzustand& zustand, double a,
                                 std::optional<Tangentenangebot> angebot)
    : Dialog(Tangentenvorlage(), &eltern), zustand_(zustand), a_(a), angebot_(std::move(angebot)) {
    // The limit of 63 characters is the same in the box, in the binding and in the reads through
    // Text(); change them together.
    X0Feld().setMaxLength(63);
    ergebnis_ = Textfeld(*this, 6, 44, 218, 100, true);
    BindeText(X0Eingabe, zustand_.aufgaben.tangenteX0, 63);
    BindePruefzustand(TangenteKasten, zustand_.aufgaben.tangente);
    BindePruefzustand(NormaleKasten, zustand_.aufgaben.normale);
}

// Clears the old lines first, so a failed run leaves none behind for the graph. Returns true when
// the tangent is defined, even if Escape cut the exact work short; abgebrochen_ tells the two
// cases apart.
bool Tangentendialog::Rechne() {
    zeilen_.clear();
    geraden_.clear();
    gerechnet_.reset();
    const std::string x0 = Text(X0Eingabe, 63);
    const Term t = ParseTerm(x0);
    const GeteilterTerm f = zustand_.funktionsdaten.f;
    // A family's x0 may be a term in a: the inflection point x=a/3.
    const bool mitA = f && EnthaeltA(f.get());
    // An x0 with x in it is refused, and one with a is accepted only for a family: a/3 passes for
    // x^3-a*x^2 but not for x^2.
    if (!t || EnthaeltX(t.get()) || (EnthaeltA(t.get()) && !mitA)) {
        zustand_.statuszeile.ZeigeFehler("x0 ist kein konstanter Term");
        Fokus(X0Eingabe);
        return false;
    }
    // 1/0 or ln(-1) is a constant term without a value, as in every number field.
    if (Auswerten(*t, 0, a_) >= undefiniert) {
        zustand_.statuszeile.ZeigeFehler("undefinierte Konstante");
        Fokus(X0Eingabe);
        return false;
    }
    const Term f1 = f ? Ableiten(*f) : nullptr;
    if (!f || !f1) {
        zustand_.statuszeile.ZeigeFehler("Ableitung zu umfangreich");
        return false;
    }
    // Stays empty when SetzeAbbruch has supplied a query. Otherwise it is filled by emplace, and
    // it must live as long as the reference abbruch, which then points into it.
    std::optional<LangeArbeit> eigene;
    Abbruchabfrage& abbruch = abbruch_ ? *abbruch_ : eigene.emplace();
    std::stop_source stop;
    // The worker thread writes e and schar, and they are read after Unterbrechbar has returned.
    // The future orders the two accesses, so no lock is needed.
    Tangentenergebnis e;
    std::optional<Tangentenschar> schar;
    Unterbrechbar(abbruch, stop, [&] {
        e = BerechneTangente(*f, *f1, x0, ATerm(a_), exakt::GiacRechner(), exakt::Standardbudget,
                             stop.get_token());
        // The second computation, with a kept as a letter, is for families. It is left out after
        // Escape or when there is no exact engine.
        if (EnthaeltA(f.get()) && !stop.stop_requested())
            if (exakt::Rechner* r = exakt::GiacRechner())
                schar = BerechneTangentenschar(*r, *f, *f1, x0, exakt::Standardbudget, stop.get_token());
    });
    abgebrochen_ = stop.stop_requested();
    // The offered extremum's x0, unchanged: its tangent is horizontal.
    if (Extremum(Wahl().punkt)) AlsWaagerecht(e);
    // Returning before gerechnet_ is set means that the next OK computes again.
    if (!e.definiert) {
        ergebnis_->setPlainText(QString::fromUtf8("Tangente in x0 nicht definiert."));
        zustand_.statuszeile.ZeigeFehler("Tangente in x0 nicht definiert.");
        return false;
    }
    zeilen_ = Tangentenausgabe(e, Pruefzustand(TangenteKasten), Pruefzustand(NormaleKasten));
    // After Escape the terms in a are dropped even if some came back, and the lines for the
    // current a stay.
    if (schar && !abgebrochen_) {
        const auto terme =
            Tangentenscharzeilen(*schar, x0, Pruefzustand(TangenteKasten), Pruefzustand(NormaleKasten));
        if (!terme.empty()) zeilen_.push_back("Als Term in a:");
        for (const std::string& z : terme) zeilen_.push_back("  " + z);
    }
    const std::vector<std::string> gleichungen = Tangentenzeilen(e);
    geraden_ = GeradenAus(e, Pruefzustand(TangenteKasten), Pruefzustand(NormaleKasten));
    ergebnis_->setPlainText(Zeilentext(zeilen_));
    std::string status;
    for (std::size_t i = 0; i < gleichungen.size(); ++i) {
        // Relies on the order in Tangentenzeilen: index 0 is the tangent, index 1 the normal. With
        // both boxes checked, three spaces separate the equations.
        if ((i == 0 && !Pruefzustand(TangenteKasten)) || (i == 1 && !Pruefzustand(NormaleKasten))) continue;
        status += (status.empty() ? "" : "   ") + gleichungen[i];
    }
    gleichungen_ = Statustext(status);
    zustand_.statuszeile.ZeigeStatus(gleichungen_);
    // Set last, so it stands for a run that went through to the end. Any later change of x0 or of
    // a box makes Wahl() differ from it.
    gerechnet_ = Wahl();
    return true;
}

// The offer is written after the base class has set up the fields, so it wins over what was put
// there. The box for the normal is left as it is.
void Tangentendialog::Einrichten() {
    Dialog::Einrichten();
    if (!angebot_) return;
    SetzeText(X0Eingabe, angebot_->x0);
    SetzePruefzustand(TangenteKasten, 1);
}

Tangentenwahl Tangentendialog::Wahl() const {
    Tangentenwahl w{Text(X0Eingabe, 63), Pruefzustand(TangenteKasten) == 1, Pruefzustand(NormaleKasten) == 1};
    // The point belongs to the offered x0 and is compared as text. With an offer of 1/3, typing
    // 2/6 drops the point although the value is the same, and the tangent is then no longer forced
    // to be horizontal.
    if (angebot_ && angebot_->x0 == w.x0) w.punkt = angebot_->punkt;
    return w;
}

bool Tangentendialog::KannSchliessen() {
    if (gerechnet_ && *gerechnet_ == Wahl()) return true;
    // Escape during OK's computation keeps the dialog open with the decimals;
    // a second OK takes them.
    return Rechne() && !abgebrochen_;
}

void Tangentendialog::Ereignis(int nummer, Meldung meldung) {
    if (nummer == RechnenKnopf && meldung == Meldung::Geklickt) {
        Rechne();
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Tangentendialog::Fokussiert(int nummer) {
    // Offered from the discussion view, the hint names the point.
    if (nummer == X0Eingabe && angebot_)
        zustand_.statuszeile.ZeigeStatus(std::string(angebot_->punkt == 'W' ? "Wendetangente" : "Tangente") +
                                         " in " + angebot_->eintrag);
    else if (nummer == X0Eingabe)
        zustand_.statuszeile.ZeigeStatus("Stelle x0 als konstanter Term: 1/3, sqrt(3), pi/4");
    Dialog::Fokussiert(nummer);
}

Dialogergebnis ZeigeTangentendialog(QWidget& eltern, Programmzustand& zustand, double a,
                                    std::optional<Tangentenangebot> angebot, std::string* gleichungen) {
    Tangentendialog d(eltern, zustand, a, std::move(angebot));
    const Dialogergebnis ergebnis = d.Ausfuehren();
    if (ergebnis != Dialogergebnis::Ok) return ergebnis;
    // The state is touched after OK alone; a cancelled dialog leaves the views' lines and choice
    // as they were.
    zustand.darstellung.geraden = d.Geraden();
    zustand.darstellung.tangentenwahl = d.Wahl();
    // OK with both boxes unchecked removes the tangent: the list of lines is empty as well, and
    // the discussion view gets no choice.
    if (!d.Wahl().tangente && !d.Wahl().normale) zustand.darstellung.tangentenwahl.reset();
    if (gleichungen) *gleichungen = d.Gleichungen();
    return ergebnis;
}

// Works out the dialog's lines again for another a. It passes no exact engine and treats an
// extremum as the dialog does, so the same choice gives the same kind of line. Without a function
// or a derivative the list is empty.
std::vector<Zusatzgerade> Tangentengeraden(const Tangentenwahl& w, const Funktionsdaten& d, double a) {
    if (!d.f) return {};
    const GeteilterTerm f1 = d.f1 ? d.f1 : GeteilterTerm(Ableiten(*d.f));
    if (!f1) return {};
    Tangentenergebnis e = BerechneTangente(*d.f, *f1, w.x0, ATerm(a), nullptr);
    if (Extremum(w.punkt)) AlsWaagerecht(e);
    return GeradenAus(e, w.tangente, w.normale);
}

Steckbriefdialog::Steckbriefdialog(QWidget& eltern, Programmzustand& zustand)
    : Dialog(Steckbriefvorlage(), &eltern), zustand_(zustand) {
    GradFeld().setMaxLength(1);
    bedingungen_ = Textfeld(*this, 6, 36, 228, 54, false);
    // Tab goes from the degree to the conditions and on, as the boxes stand.
    bedingungen_->setTabChangesFocus(true);
    setTabOrder(&GradFeld(), bedingungen_);
    // The label's mnemonic goes to the box, which the template does not hold.
    Element<QLabel>(BedingungenText)->setBuddy(bedingungen_);
    // Its focus reaches Fokussiert (number -1) for the hint.
    bedingungen_->installEventFilter(this);
    bedingungen_->setPlaceholderText(
        QStringLiteral("z. B. f(0)=1\nH(2|1)\nSteigung 2 bei x=1\npunktsymmetrisch"));
    ergebnis_ = Textfeld(*this, 6, 112, 228, 92, true);
    BindeText(GradEingabe, zustand_.aufgaben.grad, 1);
    // The box has no number in the template, so it is bound through two functions: the first loads
    // the kept text into it, the second stores its text in the state.
    BindeFeld([this] { bedingungen_->setPlainText(AusCp1252(zustand_.aufgaben.bedingungen)); },
              [this] { zustand_.aufgaben.bedingungen = NachCp1252(bedingungen_->toPlainText()); });
}

// Returns true only when the conditions fix exactly one function; term_ then holds it. Otherwise
// term_ stays empty, and the reason is in the result box or the status line.
bool Steckbriefdialog::Rechne() {
    term_.clear();
    int grad = 0;
    const std::string g = Text(GradEingabe, 1);
    // A grad of 0 stands for a wrong entry. "4" gives 4, while "0", a letter or an empty box
    // leaves 0. The test on one character holds as long as SteckbriefMaxGrad is at most 9.
    if (g.size() == 1 && g[0] >= '1' && g[0] <= '0' + SteckbriefMaxGrad) grad = g[0] - '0';
    if (!grad) {
        zustand_.statuszeile.ZeigeFehler("Grad: eine ganze Zahl von 1 bis 6");
        Fokus(GradEingabe);
        return false;
    }
    // Returns false so that a failed check can report and leave in one statement.
    const auto melde = [&](const std::string& meldung) {
        ergebnis_->setPlainText(AusCp1252(meldung));
        zustand_.statuszeile.ZeigeFehler(meldung);
        return false;
    };
    const std::string alle = NachCp1252(bedingungen_->toPlainText());
    // The session writes each line as a key of its own and reads back a file
    // only up to its size: so many characters keep it far below that.
    if (alle.size() > MaxBedingungenLaenge)
        return melde("Bedingungen zusammen l\xE4nger als " + std::to_string(MaxBedingungenLaenge) +
                     " Zeichen");
    std::vector<std::string> bedingungen;
    std::istringstream zeilen(alle);
    for (std::string z; std::getline(zeilen, z);) {
        // The session keeps each line as a term's text, which it reads back
        // only up to a term's length.
        if (z.size() > MaxTermLaenge)
            return melde("Bedingung l\xE4nger als " + std::to_string(MaxTermLaenge) + " Zeichen");
        // Lines of blanks alone are skipped, but after the length check, so an overlong blank line
        // is still refused. The lines that are kept are passed on untrimmed.
        if (z.find_first_not_of(" \t\r") != std::string::npos) bedingungen.push_back(z);
    }
    std::optional<LangeArbeit> eigene;
    Abbruchabfrage& abbruch = abbruch_ ? *abbruch_ : eigene.emplace();
    std::stop_source stop;
    Steckbriefergebnis e;
    Unterbrechbar(abbruch, stop, [&] {
        e = LoeseSteckbrief(grad, bedingungen, exakt::GiacRechner(), std::chrono::milliseconds(5000),
                            stop.get_token());
    });
    std::vector<std::string> aus;
    // The system and the steps are shown even when there is no unique solution, so the user can
    // see where it fails.
    if (!e.system.empty()) aus.push_back("Gleichungssystem:");
    for (const std::string& z : e.system) aus.push_back("  " + z);
    if (!e.stufen.empty()) aus.push_back("Nach der Elimination:");
    for (const std::string& z : e.stufen) aus.push_back("  " + z);
    if (e.status == Steckbriefstatus::Eindeutig) {
        aus.push_back("f(x)=" + e.term);
        for (const std::string& h : e.hinweise) aus.push_back(h);
        term_ = e.term;
    } else {
        aus.push_back(Steckbriefmeldung(e));
    }
    // The lines were gathered in code page 1252 and are converted once, here, because Zeilentext
    // expects UTF-8. term_ stays in 1252 for the state and the status line.
    for (std::string& z : aus) z = Cp1252NachUtf8(z);
    ergebnis_->setPlainText(Zeilentext(aus));
    if (term_.empty()) zustand_.statuszeile.ZeigeFehler(Steckbriefmeldung(e));
    else zustand_.statuszeile.ZeigeStatus("f(x)=" + term_);
    return !term_.empty();
}

// Unlike the tangent dialog, this computes anew at each call. The term found must then pass the
// function dialog's checks with the current range of a.
bool Steckbriefdialog::KannSchliessen() {
    if (!Rechne()) return false;
    const Funktionsdaten& d = zustand_.funktionsdaten;
    return Bestanden(PruefeFunktionseingabe(term_, d.avon, d.abis, d.astep), zustand_.statuszeile);
}

void Steckbriefdialog::Ereignis(int nummer, Meldung meldung) {
    if (nummer == RechnenKnopf && meldung == Meldung::Geklickt) {
        Rechne();
        return;
    }
    // OK is handled completely here and does not reach the base class, so the checks, the storing
    // of the fields and the closing must all happen in this block.
    if (nummer == KnopfOk && meldung == Meldung::Geklickt) {
        if (!KannSchliessen()) return;
        FelderLesen();
        Funktionsdaten& d = zustand_.funktionsdaten;
        // The replaced term stays in the list, as the function dialog keeps it.
        zustand_.termverlauf.NachVorne(d.termtext);
        d.termtext = term_;
        d.f = GeteilterTerm(ParseTerm(term_));
        // Entered after the old term, so the new one stands first in the list and the old one
        // behind it. The derivatives are only marked as out of date here, not computed.
        zustand_.termverlauf.NachVorne(term_);
        zustand_.AbleitungenVeraltet = true;
        Beende(Dialogergebnis::Ok);
        return;
    }
    Dialog::Ereignis(nummer, meldung);
}

void Steckbriefdialog::Fokussiert(int nummer) {
    if (nummer == GradEingabe) zustand_.statuszeile.ZeigeStatus("Grad der gesuchten ganzrationalen Funktion");
    else if (bedingungen_->hasFocus())
        zustand_.statuszeile.ZeigeStatus("Eine Bedingung je Zeile: f(2)=1, f\xB4(2)=0, N(3), H(2|1), W(0|0), Sy(0|4)");
    Dialog::Fokussiert(nummer);
}

Dialogergebnis ZeigeSteckbriefdialog(QWidget& eltern, Programmzustand& zustand) {
    return Steckbriefdialog(eltern, zustand).Ausfuehren();
}

} // namespace kurvilo
