/*
 * Serves DDE conversations that create menu groups and entries. A client that initiates is
 * remembered in partner_; its execute block is split into commands by ZerlegeBefehle, and
 * Ausfuehren carries them out in order through the menu functions. The outcome goes back in the
 * acknowledgement, and a terminate ends the partnership. The active group is kept between execute
 * messages and shared by the clients, so an AddItem needs a successful CreateGroup before it.
 */
#include "installer/programmmanager.h"

#include "installer/texte.h"

#include <cstring>

namespace kurvilo::installer {

namespace {

bool IstLeer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Beschnitten(std::string_view t) {
    while (!t.empty() && IstLeer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IstLeer(t.back()))
        t.remove_suffix(1);
    return t;
}

} // namespace

bool ZerlegeBefehle(std::string_view text, std::vector<Ddebefehl>& befehle) {
    // Commands read before a syntax error stay in the list, so the content counts only when the
    // result is true. An empty or blank text is well formed and gives no commands.
    befehle.clear();
    std::size_t i = 0;
    auto leer = [&] {
        while (i < text.size() && IstLeer(text[i]))
            ++i;
    };
    for (leer(); i < text.size(); leer()) {
        if (text[i] != '[') return false;
        ++i;
        const std::size_t anfang = i;
        // The name ends at "(" or "]": "[Name]" has no arguments, while "[Name()]" has one, an
        // empty text.
        while (i < text.size() && text[i] != '(' && text[i] != ']')
            ++i;
        if (i == text.size()) return false;
        Ddebefehl befehl{std::string(Beschnitten(text.substr(anfang, i - anfang))), {}};
        if (befehl.name.empty()) return false;
        if (text[i] == '(') {
            ++i;
            for (;;) {
                leer();
                std::string arg;
                if (i < text.size() && text[i] == '"') {
                    ++i;
                    for (;;) {
                        if (i == text.size()) return false;
                        // A doubled quote adds one quote and reading goes on; a single one closes
                        // the argument. So "say ""hi""" in its quotes gives say "hi". Blanks
                        // inside the quotes are kept, unlike those around an unquoted argument.
                        if (text[i] == '"') {
                            if (i + 1 < text.size() && text[i + 1] == '"') {
                                arg += '"';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        arg += text[i++];
                    }
                    leer();
                } else {
                    const std::size_t a = i;
                    // Stopping at a quote makes a quote in the middle of an unquoted argument an
                    // error, as the character found is then neither "," nor ")".
                    while (i < text.size() && text[i] != ',' && text[i] != ')' && text[i] != '"')
                        ++i;
                    arg = std::string(Beschnitten(text.substr(a, i - a)));
                }
                if (i == text.size()) return false;
                befehl.argumente.push_back(std::move(arg));
                if (text[i] == ',') {
                    ++i;
                    continue;
                }
                if (text[i] != ')') return false;
                ++i;
                break;
            }
            leer();
        }
        if (i == text.size() || text[i] != ']') return false;
        ++i;
        befehle.push_back(std::move(befehl));
    }
    return true;
}

std::string DdeArgument(std::string_view text) {
    // The counterpart of the parser: an empty text or one with blanks at its ends is quoted too,
    // because unquoted blanks would be trimmed away. A text a"b becomes "a""b".
    const bool eindeutig = !text.empty() && !IstLeer(text.front()) && !IstLeer(text.back()) &&
                           text.find_first_of("\"(),[]") == std::string_view::npos;
    if (eindeutig) return std::string(text);
    std::string arg = "\"";
    for (char c : text) {
        if (c == '"') arg += '"';
        arg += c;
    }
    return arg + '"';
}

Programmmanager::Programmmanager(Ddesystem& dde, Menueablage ablage)
    : dde_(dde), ablage_(std::move(ablage)), fenster_(dde.Anmelden(*this)) {}

Programmmanager::~Programmmanager() {
    // Gives back the window handle that the constructor got from Anmelden.
    dde_.Abmelden(fenster_);
}

void Programmmanager::Nachricht(std::uint16_t msg, Handle wParam, LParam lParam) {
    switch (msg) {
    case WM_DDE_INITIATE: {
        const Atom anwendung = LOWORD(lParam), thema = HIWORD(lParam);
        // Atom 0 asks for any application or topic.
        const bool passt =
            (anwendung == 0 || GleichOhneFall(dde_.GlobalGetAtomName(anwendung), "progman")) &&
            (thema == 0 || GleichOhneFall(dde_.GlobalGetAtomName(thema), "PROGMAN"));
        // The server's own initiate and a sender that is no window get no answer and do not become
        // partners.
        if (!passt || wParam == fenster_ || !dde_.IsWindow(wParam)) return;
        // Entered before the answer goes out, so an execute that the client sends while handling
        // the acknowledgement is already accepted.
        partner_.insert(wParam);
        // The client deletes the atoms of the answer.
        dde_.SendMessage(wParam, WM_DDE_ACK, fenster_,
                         MAKELPARAM(dde_.GlobalAddAtom("PROGMAN"), dde_.GlobalAddAtom("PROGMAN")));
        return;
    }
    case WM_DDE_EXECUTE: {
        const Handle block = HIWORD(lParam);
        bool erfolg = false;
        if (partner_.count(wParam) != 0) {
            if (const char* text = dde_.GlobalLock(block)) {
                // The length is bounded by the size of the block, so a text without a closing zero
                // is not read past its end.
                erfolg =
                    Ausfuehren(std::string_view(text, ::strnlen(text, dde_.GlobalSize(block))));
                dde_.GlobalUnlock(block);
            }
        }
        // A refused, unreadable or failed execute is acknowledged as well, with status 0 instead
        // of DDE_FACK; the block handle goes back to the client in either case.
        dde_.PostMessage(wParam, WM_DDE_ACK, fenster_, MAKELPARAM(erfolg ? DDE_FACK : 0, block));
        return;
    }
    case WM_DDE_TERMINATE:
        // A terminate from a partner is answered; one answering ours is not.
        if (partner_.erase(wParam) != 0) dde_.PostMessage(wParam, WM_DDE_TERMINATE, fenster_, 0);
        return;
    default: return;
    }
}

bool Programmmanager::Ausfuehren(std::string_view text) {
    std::vector<Ddebefehl> befehle;
    // The whole text is parsed before the first command runs, so a syntax error changes nothing. A
    // command that fails later ends the run, but the groups and entries made before it remain.
    if (!ZerlegeBefehle(text, befehle)) return false;
    for (const Ddebefehl& b : befehle) {
        if (GleichOhneFall(b.name, "CreateGroup") && !b.argumente.empty()) {
            if (!ErstelleGruppe(ablage_, b.argumente[0])) return false;
            // Set after the group was written; when that fails, the previously active group stays
            // in force.
            gruppe_ = b.argumente[0];
        } else if (GleichOhneFall(b.name, "AddItem") && !b.argumente.empty() && !gruppe_.empty()) {
            const std::string& programm = b.argumente[0];
            // Without a second argument, or with an empty one, the name is derived from the
            // program: "[AddItem(/opt/a/prog)]" passes that path to NameOhneErweiterung. Arguments
            // after the second are ignored.
            const std::string name = b.argumente.size() > 1 && !b.argumente[1].empty()
                                         ? b.argumente[1]
                                         : NameOhneErweiterung(programm);
            if (!FuegeEintragHinzu(ablage_, gruppe_, programm, name)) return false;
        } else {
            // Reached by an unknown command, by one without arguments and by an AddItem while no
            // group is active.
            return false;
        }
    }
    return true;
}

} // namespace kurvilo::installer
