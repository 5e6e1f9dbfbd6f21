/*
 * Keeps windows, atoms and memory blocks in maps under 16-bit numbers and passes messages between
 * the windows. SendMessage calls the receiver directly; PostMessage queues a Qt event to this
 * object, and customEvent delivers it later from the event loop. Messages carry bare numbers, so
 * dropping one releases no atom or block named in it. The maps have no lock, so all calls belong
 * on one thread.
 */
#include "installer/dde.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace kurvilo::installer {

namespace {

// A type of its own lets customEvent tell these events apart before it casts.
const QEvent::Type DdeEreignistyp = static_cast<QEvent::Type>(QEvent::registerEventType());

struct DdeEreignis : QEvent {
    DdeEreignis(Handle an, std::uint16_t msg, Handle w, LParam l)
        : QEvent(DdeEreignistyp), an(an), msg(msg), wParam(w), lParam(l) {}
    // The handle, not the window's address: the window may be gone before delivery.
    Handle an;
    std::uint16_t msg;
    Handle wParam;
    LParam lParam;
};

std::string Klein(std::string_view text) {
    std::string k(text);
    // Folds ASCII letters only; other bytes must match exactly.
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return k;
}

} // namespace

Ddesystem::Ddesystem() = default;
Ddesystem::~Ddesystem() = default;

Handle Ddesystem::Anmelden(Ddefenster& fenster) {
    // Handles count upwards, so the map's order is the order of creation that a broadcast follows.
    // Only the address is kept: the window must call Abmelden before it is destroyed.
    const Handle h = naechstesFenster_++;
    fenster_[h] = &fenster;
    return h;
}

void Ddesystem::Abmelden(Handle fenster) {
    fenster_.erase(fenster);
}

bool Ddesystem::IsWindow(Handle fenster) const {
    return fenster_.count(fenster) != 0;
}

bool Ddesystem::SendMessage(Handle an, std::uint16_t msg, Handle wParam, LParam lParam) {
    if (an == HWND_BROADCAST) {
        // A receiver may create or destroy windows while it answers.
        std::vector<Handle> alle;
        for (const auto& [h, f] : fenster_)
            alle.push_back(h);
        for (Handle h : alle) {
            // Looked up again, since an earlier receiver may have removed this window. Windows
            // created during the broadcast are not reached.
            const auto f = fenster_.find(h);
            if (f != fenster_.end()) f->second->Nachricht(msg, wParam, lParam);
        }
        return true;
    }
    const auto f = fenster_.find(an);
    if (f == fenster_.end()) return false;
    f->second->Nachricht(msg, wParam, lParam);
    return true;
}

bool Ddesystem::PostMessage(Handle an, std::uint16_t msg, Handle wParam, LParam lParam) {
    // HWND_BROADCAST is no registered window, so posting to it is refused.
    if (!IsWindow(an)) return false;
    // Qt takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new DdeEreignis(an, msg, wParam, lParam));
    return true;
}

void Ddesystem::customEvent(QEvent* ereignis) {
    if (ereignis->type() != DdeEreignistyp) return;
    const auto* e = static_cast<DdeEreignis*>(ereignis);
    const auto f = fenster_.find(e->an);
    if (f != fenster_.end()) f->second->Nachricht(e->msg, e->wParam, e->lParam);
}

Atom Ddesystem::GlobalAddAtom(std::string_view name) {
    if (name.empty() || name.size() > 255) return 0;
    if (const Atom vorhanden = GlobalFindAtom(name)) {
        // The first spelling is kept, and each further add needs its own GlobalDeleteAtom.
        ++atome_[vorhanden].zaehler;
        return vorhanden;
    }
    // String atoms live in 0xC000..0xFFFF; the lowest free one is taken.
    for (unsigned a = 0xC000; a <= 0xFFFF; ++a) {
        // The counter is wider than Atom; a 16-bit one would wrap from 0xFFFF to 0 and never end
        // the loop.
        if (atome_.count(Atom(a)) == 0) {
            atome_[Atom(a)] = {std::string(name), 1};
            return Atom(a);
        }
    }
    return 0;
}

Atom Ddesystem::GlobalFindAtom(std::string_view name) const {
    const std::string gesucht = Klein(name);
    for (const auto& [a, eintrag] : atome_)
        if (Klein(eintrag.name) == gesucht) return a;
    return 0;
}

void Ddesystem::GlobalDeleteAtom(Atom atom) {
    const auto a = atome_.find(atom);
    // Once the last reference is gone, the number may be given to another name.
    if (a != atome_.end() && --a->second.zaehler <= 0) atome_.erase(a);
}

std::string Ddesystem::GlobalGetAtomName(Atom atom) const {
    const auto a = atome_.find(atom);
    return a == atome_.end() ? std::string() : a->second.name;
}

Handle Ddesystem::GlobalAlloc(unsigned /*flags*/, std::size_t groesse) {
    // With fewer than 0xFF00 blocks in use a nonzero handle is always free, so the search below
    // ends.
    if (groesse == 0 || bloecke_.size() >= 0xFF00) return 0;
    while (naechsterBlock_ == 0 || bloecke_.count(naechsterBlock_))
        ++naechsterBlock_;
    const Handle h = naechsterBlock_++;
    bloecke_[h].daten.assign(groesse, '\0');
    return h;
}

char* Ddesystem::GlobalLock(Handle block) {
    const auto b = bloecke_.find(block);
    if (b == bloecke_.end()) return nullptr;
    ++b->second.sperren;
    // The address stays valid until GlobalFree, as the data is never resized and map entries do
    // not move.
    return b->second.daten.data();
}

void Ddesystem::GlobalUnlock(Handle block) {
    const auto b = bloecke_.find(block);
    if (b != bloecke_.end() && b->second.sperren > 0) --b->second.sperren;
}

bool Ddesystem::GlobalFree(Handle block) {
    // Frees the block even while it is locked; pointers from GlobalLock are then dead.
    return bloecke_.erase(block) != 0;
}

std::size_t Ddesystem::GlobalSize(Handle block) const {
    const auto b = bloecke_.find(block);
    return b == bloecke_.end() ? 0 : b->second.daten.size();
}

} // namespace kurvilo::installer
