#include "installer/dateien.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvilo::installer {

int Dateidienst::Merke(int ergebnis) {
    if (ergebnis < 0) fehlernummer_ = errno;
    return ergebnis;
}

int Dateidienst::Oeffne(const std::string& pfad) {
    // The source's files may be links (a library's versioned names), but a
    // FIFO swapped in after the search must not block the copy: the kind is
    // checked on the descriptor, opened without waiting for a writer.
    const int datei = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (datei < 0) return HFILE_ERROR;
    struct stat st {};
    if (::fstat(datei, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(datei);
        return HFILE_ERROR;
    }
    return datei;
}

int Dateidienst::Erzeuge(const std::string& pfad, unsigned vorbild) {
    // Removing the name first means a link planted there cannot redirect the
    // write, and a running copy of the program is replaced rather than
    // overwritten. O_EXCL | O_NOFOLLOW refuses a link planted again meanwhile.
    if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) return Merke(HFILE_ERROR);
    const mode_t rechte = (vorbild & 0755) | 0600;
    return Merke(::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte));
}

// Repeats short reads, so fewer than anzahl bytes means the end of the file. An error after some
// bytes still gives HFILE_ERROR.
long Dateidienst::Lies(int datei, char* puffer, std::size_t anzahl) {
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(datei, puffer + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return HFILE_ERROR;
        if (n == 0) break;
        gelesen += std::size_t(n);
    }
    return long(gelesen);
}

long Dateidienst::Schreibe(int datei, const char* puffer, std::size_t anzahl) {
    std::size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        const ssize_t n = ::write(datei, puffer + geschrieben, anzahl - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehlernummer_ = n < 0 ? errno : ENOSPC;
            break;
        }
        geschrieben += std::size_t(n);
    }
    return long(geschrieben);
}

void Dateidienst::Schliesse(int datei) {
    // The result of a failed open may be passed in.
    if (datei >= 0) ::close(datei);
}

bool Dateidienst::Sichere(int datei) {
    return Merke(::fsync(datei)) == 0;
}

bool Dateidienst::Umbenenne(const std::string& von, const std::string& nach) {
    return Merke(::rename(von.c_str(), nach.c_str())) == 0;
}

bool Dateidienst::Loesche(const std::string& pfad) {
    return ::unlink(pfad.c_str()) == 0 || errno == ENOENT;
}

std::int64_t Dateidienst::Laenge(int datei) {
    struct stat st {};
    return ::fstat(datei, &st) == 0 ? std::int64_t(st.st_size) : -1;
}

unsigned Dateidienst::Rechte(int datei) {
    struct stat st {};
    // Without an answer the file counts as an ordinary, non-executable one.
    return ::fstat(datei, &st) == 0 ? unsigned(st.st_mode & 07777) : 0644u;
}

} // namespace kurvilo::installer
