/*
 * Reads, hashes and removes files by way of open descriptors instead of looking the same path up
 * again. An Ort walks from its root folder down to the directory holding the last name and keeps
 * that directory open; its methods then act on the name relative to it. Pruefsumme notes which
 * file it hashed and EntferneDatei removes no other, so the hash has to come first. The free
 * functions at the end do the same reading and hashing for a plain path.
 */
#include "installer/zugriff.h"

#include <QCryptographicHash>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace kurvilo::installer {

namespace {

// O_NONBLOCK: a FIFO opened for reading would otherwise wait for a writer;
// the kind is checked on the open descriptor, so a swap after a look at the
// name changes nothing.
int OeffneGewoehnlich(int ordner, const char* name, bool folgen) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (folgen ? 0 : O_NOFOLLOW);
    const int fd = ::openat(ordner, name, flags);
    if (fd < 0) return -1;
    struct stat st {};
    // The kind is asked of the descriptor, not of the name; a directory, which opens for reading
    // without an error, is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool LiesAlles(int fd, std::size_t grenze, std::string& inhalt) {
    char puffer[16384];
    while (inhalt.size() < grenze) {
        // The request shrinks near the bound, so inhalt never exceeds it: with grenze 20000 the
        // second read after a full first one asks for 3616 bytes. A longer file is cut there and
        // still counts as success.
        const ssize_t n = ::read(fd, puffer, std::min(sizeof puffer, grenze - inhalt.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        inhalt.append(puffer, std::size_t(n));
    }
    return true;
}

std::string Summe(int fd) {
    QCryptographicHash summe(QCryptographicHash::Sha256);
    char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        // A read error gives the empty text, so a sum over part of a file is never returned.
        if (n < 0) return {};
        if (n == 0) break;
        summe.addData(QByteArrayView(puffer, n));
    }
    return summe.result().toHex().toStdString();
}

bool EntferneInhalt(int ordner) {
    // fdopendir takes the descriptor over and closedir closes it with the stream; only when it
    // fails does it have to be closed here. The caller must not close ordner in either case.
    DIR* liste = ::fdopendir(ordner);
    if (!liste) {
        ::close(ordner);
        return false;
    }
    // The names are collected before anything is removed, because readdir need not behave
    // predictably on a directory that changes while it is being read.
    std::vector<std::pair<std::string, bool>> eintraege;
    while (const dirent* e = ::readdir(liste)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        eintraege.emplace_back(name, S_ISDIR(st.st_mode));
    }
    bool ok = true;
    for (const auto& [name, istOrdner] : eintraege) {
        if (istOrdner) {
            const int unter = ::openat(ordner, name.c_str(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // ok stands last so that the recursion still runs after an earlier failure; one
            // stubborn entry does not keep the others from being removed.
            ok = unter >= 0 && EntferneInhalt(unter) && ok;
        }
        ok = ::unlinkat(ordner, name.c_str(), istOrdner ? AT_REMOVEDIR : 0) == 0 && ok;
    }
    ::closedir(liste);
    return ok;
}

} // namespace

std::optional<std::string> LiesGewoehnlich(const std::string& pfad, std::size_t grenze,
                                           bool folgen) {
    const int fd = OeffneGewoehnlich(AT_FDCWD, pfad.c_str(), folgen);
    if (fd < 0) return std::nullopt;
    std::string inhalt;
    const bool ok = LiesAlles(fd, grenze, inhalt);
    ::close(fd);
    if (!ok) return std::nullopt;
    return inhalt;
}

std::string PruefsummeGewoehnlich(const std::string& pfad) {
    const int fd = OeffneGewoehnlich(AT_FDCWD, pfad.c_str(), false);
    if (fd < 0) return {};
    std::string summe = Summe(fd);
    ::close(fd);
    return summe;
}

Ort::Ort(const std::string& wurzel, const std::string& rest) {
    ordner_ = ::open(wurzel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::size_t anfang = 0;
    // For rest "a/b/name" this opens a, then b relative to a, and leaves "name" for name_. The
    // first component that cannot be opened ends the loop.
    for (std::size_t ende; ordner_ >= 0 && (ende = rest.find('/', anfang)) != std::string::npos;
         anfang = ende + 1) {
        const std::string teil = rest.substr(anfang, ende - anfang);
        const int naechster =
            ::openat(ordner_, teil.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // ELOOP: the component is a link; ENOTDIR also covers a link to a
        // file, which O_NOFOLLOW does not open either.
        if (naechster < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            struct stat st {};
            verknuepft_ = ::fstatat(ordner_, teil.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(st.st_mode);
        }
        ::close(ordner_);
        // On failure this stores -1, which the methods take as a place that is missing, unless
        // verknuepft_ says that a link was the reason.
        ordner_ = naechster;
    }
    name_ = rest.substr(anfang);
}

Ort::~Ort() {
    if (ordner_ >= 0) ::close(ordner_);
}

Ort::Art Ort::Was() const {
    if (verknuepft_) return Art::Verknuepft;
    struct stat st {};
    if (ordner_ < 0 || ::fstatat(ordner_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Art::Fehlt;
    if (S_ISLNK(st.st_mode)) return Art::Verknuepft;
    if (S_ISREG(st.st_mode)) return Art::Datei;
    if (S_ISDIR(st.st_mode)) return Art::Ordner;
    return Art::Anderes;
}

std::string Ort::Pruefsumme() const {
    if (ordner_ < 0 || verknuepft_) return {};
    const int fd = OeffneGewoehnlich(ordner_, name_.c_str(), false);
    if (fd < 0) return {};
    struct stat st {};
    ::fstat(fd, &st);
    // Device and inode come from the descriptor being hashed, so they belong to the file whose
    // bytes are read and not to whatever the name means later.
    geraet_ = st.st_dev;
    knoten_ = st.st_ino;
    std::string summe = Summe(fd);
    ::close(fd);
    return summe;
}

bool Ort::EntferneDatei() {
    struct stat st {};
    // A file put at the name after the hash has another inode and stays.
    if (ordner_ < 0 || verknuepft_ ||
        ::fstatat(ordner_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_dev != geraet_ || st.st_ino != knoten_)
        return false;
    return ::unlinkat(ordner_, name_.c_str(), 0) == 0;
}

bool Ort::EntferneName() {
    // Was gives Verknuepft both for a link at the name and for one in the chain. Only the first
    // may be removed here, hence the extra look at verknuepft_.
    const Art art = Was();
    return art != Art::Fehlt && art != Art::Ordner && !verknuepft_ &&
           ::unlinkat(ordner_, name_.c_str(), 0) == 0;
}

bool Ort::EntferneOrdner() {
    return ordner_ >= 0 && !verknuepft_ && Was() == Art::Ordner &&
           ::unlinkat(ordner_, name_.c_str(), AT_REMOVEDIR) == 0;
}

bool Ort::EntferneBaum() {
    if (ordner_ < 0 || verknuepft_) return false;
    const int baum = ::openat(ordner_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // EntferneInhalt closes baum itself. The directory goes last, since unlinkat removes only an
    // empty one.
    return baum >= 0 && EntferneInhalt(baum) &&
           ::unlinkat(ordner_, name_.c_str(), AT_REMOVEDIR) == 0;
}

} // namespace kurvilo::installer
