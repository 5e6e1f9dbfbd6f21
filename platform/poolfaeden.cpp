#include "platform/poolfaeden.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace kurvilo {
namespace {

// Qt names the threads of its pool so; the name stands in the thread's comm
// until the thread has ended entirely.
constexpr const char* Poolname = "Thread (pooled)";

bool PoolfadenLebt() {
    std::error_code fehler;
    for (const auto& faden : std::filesystem::directory_iterator("/proc/self/task", fehler)) {
        std::ifstream comm(faden.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == Poolname) return true;
    }
    return false;
}

} // namespace

Poolfaedenende::~Poolfaedenende() {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (PoolfadenLebt() && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace kurvilo
