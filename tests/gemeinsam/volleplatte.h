// A full disk for a test: a folder on a tiny file system of its own, filled to
// the last byte, mounted in a mount namespace of this test process only, so
// that nothing outside sees it and it goes with the process. Empty when the
// system allows none (no root, no namespaces); the test then skips.
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace kurvilo::test {

inline std::string VollerOrdner(const std::string& ordner) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return {};
    std::filesystem::create_directories(ordner);
    if (::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=64k") != 0) return {};
    const std::string fuellung = ordner + "/.fuellung";
    const int fd = ::open(fuellung.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    const bool voll = errno == ENOSPC;
    ::close(fd);
    return voll ? ordner : std::string();
}

} // namespace kurvilo::test
