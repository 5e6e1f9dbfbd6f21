// The program manager of this desktop: a DDE server for the application
// "progman" and the topic "PROGMAN" that carries out CreateGroup and AddItem
// on the freedesktop menu (menue.h). It answers as the old program manager
// did: an acknowledgement of the initiate with its own atoms, of an execute
// with the command block, a terminate with a terminate.
#pragma once

#include "installer/dde.h"
#include "installer/menue.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kurvilo::installer {

// One command of an execute string: "[Name(arg1,arg2)]". An argument in
// double quotes may hold commas, brackets and parentheses; "" stands for ".
struct Ddebefehl {
    std::string name;
    std::vector<std::string> argumente;
};

// The commands of an execute string; false when it is not well formed.
bool ZerlegeBefehle(std::string_view text, std::vector<Ddebefehl>& befehle);

// An argument as a command string carries it: as it is when that is
// unambiguous, else in double quotes with inner quotes doubled.
std::string DdeArgument(std::string_view text);

class Programmmanager final : public Ddefenster {
public:
    Programmmanager(Ddesystem& dde, Menueablage ablage);
    ~Programmmanager() override;
    Programmmanager(const Programmmanager&) = delete;
    Programmmanager& operator=(const Programmmanager&) = delete;

    Handle Fenster() const { return fenster_; }
    void Nachricht(std::uint16_t msg, Handle wParam, LParam lParam) override;

private:
    bool Ausfuehren(std::string_view text);

    Ddesystem& dde_;
    Menueablage ablage_;
    Handle fenster_;
    std::set<Handle> partner_;
    std::string gruppe_; // the group the last CreateGroup made active
};

} // namespace kurvilo::installer
