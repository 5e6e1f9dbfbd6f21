// The file layer of the copy: _lopen, _lcreat, _lread, _lwrite, _lclose over
// POSIX descriptors. Virtual, so that a test can make a write come up short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kurvilo::installer {

inline constexpr int HFILE_ERROR = -1;

class Dateidienst {
public:
    virtual ~Dateidienst() = default;

    // Opens an existing regular file for reading; anything else is an error.
    virtual int Oeffne(const std::string& pfad);
    // Creates the file afresh: whatever stands at the name (a file, a planted
    // symbolic link) is removed first, never written through. The new file
    // gets the run permission of `vorbild` and is writable by its owner only.
    virtual int Erzeuge(const std::string& pfad, unsigned vorbild);
    // Bytes transferred, or HFILE_ERROR.
    virtual long Lies(int datei, char* puffer, std::size_t anzahl);
    virtual long Schreibe(int datei, const char* puffer, std::size_t anzahl);
    virtual void Schliesse(int datei);
    // Writes what the file holds through to the disk; false when that fails.
    virtual bool Sichere(int datei);
    // Puts the file at the new name in one step, replacing what stood there
    // (a link is replaced, not followed).
    virtual bool Umbenenne(const std::string& von, const std::string& nach);
    // Removes the name; true when it is gone.
    virtual bool Loesche(const std::string& pfad);

    // Size of an open file, -1 when unknown.
    virtual std::int64_t Laenge(int datei);
    // Permission bits of an open file.
    virtual unsigned Rechte(int datei);

    // The system's error number of the last call that failed, 0 when unknown.
    int Fehlernummer() const { return fehlernummer_; }

protected:
    // Notes errno when the result of a system call is negative.
    int Merke(int ergebnis);
    int fehlernummer_ = 0;
};

} // namespace kurvilo::installer
