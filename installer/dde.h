// The old system's DDE machinery inside one program: global atoms, shared
// memory blocks, window handles, sent and posted messages. The installer and
// the program manager stand-in talk through it exactly as two programs did.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

using Handle = std::uint16_t; // HWND, HGLOBAL
using Atom = std::uint16_t;
using LParam = std::uint32_t;

inline constexpr Handle HWND_BROADCAST = 0xFFFF;

inline constexpr std::uint16_t WM_DDE_INITIATE = 0x3E0; // 992
inline constexpr std::uint16_t WM_DDE_TERMINATE = 0x3E1;
inline constexpr std::uint16_t WM_DDE_ACK = 0x3E4;
inline constexpr std::uint16_t WM_DDE_EXECUTE = 0x3E8; // 1000

inline constexpr unsigned GMEM_MOVEABLE = 0x0002;
inline constexpr unsigned GMEM_DDESHARE = 0x2000;

// The status word of a WM_DDE_ACK: bit 15 set for a positive answer.
inline constexpr std::uint16_t DDE_FACK = 0x8000;

constexpr LParam MAKELPARAM(std::uint16_t lo, std::uint16_t hi) {
    return LParam(hi) << 16 | lo;
}
constexpr std::uint16_t LOWORD(LParam l) {
    return std::uint16_t(l & 0xFFFF);
}
constexpr std::uint16_t HIWORD(LParam l) {
    return std::uint16_t(l >> 16);
}

// A top-level window as far as DDE sees it.
class Ddefenster {
public:
    virtual ~Ddefenster() = default;
    virtual void Nachricht(std::uint16_t msg, Handle wParam, LParam lParam) = 0;
};

class Ddesystem : public QObject {
public:
    Ddesystem();
    ~Ddesystem() override;

    // Windows. A handle is never 0 nor HWND_BROADCAST and is not handed out
    // again while the system lives.
    Handle Anmelden(Ddefenster& fenster);
    void Abmelden(Handle fenster);
    bool IsWindow(Handle fenster) const;

    // Delivered at once; HWND_BROADCAST reaches every window, in the order
    // they were created. False when the window does not exist.
    bool SendMessage(Handle an, std::uint16_t msg, Handle wParam, LParam lParam);
    // Queued for the event loop; false when the window does not exist. A
    // message for a window gone by the time it is taken is dropped.
    bool PostMessage(Handle an, std::uint16_t msg, Handle wParam, LParam lParam);

    // Atoms: a name and a reference count; names compare without case.
    Atom GlobalAddAtom(std::string_view name);
    Atom GlobalFindAtom(std::string_view name) const;
    void GlobalDeleteAtom(Atom atom);
    std::string GlobalGetAtomName(Atom atom) const;
    std::size_t AnzahlAtome() const { return atome_.size(); }

    // Shared memory blocks. GlobalLock answers nullptr for an unknown handle.
    Handle GlobalAlloc(unsigned flags, std::size_t groesse);
    char* GlobalLock(Handle block);
    void GlobalUnlock(Handle block);
    bool GlobalFree(Handle block);              // false for an unknown handle
    std::size_t GlobalSize(Handle block) const; // 0 for an unknown handle
    std::size_t AnzahlBloecke() const { return bloecke_.size(); }

protected:
    void customEvent(QEvent* ereignis) override;

private:
    struct Atomeintrag {
        std::string name;
        int zaehler = 0;
    };
    struct Block {
        std::vector<char> daten;
        int sperren = 0;
    };

    std::map<Handle, Ddefenster*> fenster_;
    Handle naechstesFenster_ = 0x0100;
    std::map<Atom, Atomeintrag> atome_;
    std::map<Handle, Block> bloecke_;
    Handle naechsterBlock_ = 0x0010;
};

} // namespace kurvilo::installer
