// Checked access to files the installer did not just create: the record, the
// group's menu, the profile, what a record names. Such a name may meanwhile be
// a FIFO (an open would block for good), a device, a directory or a link;
// nothing here opens one of those, and nothing blocks.
#pragma once

#include <optional>
#include <string>

namespace kurvilo::installer {

// The content of a regular file, at most grenze bytes; nothing for any other
// kind of file, and with folgen false also for a symbolic link.
std::optional<std::string> LiesGewoehnlich(const std::string& pfad, std::size_t grenze,
                                           bool folgen = false);

// The SHA-256 in hex of a regular file reached without a link at its name;
// empty for anything else.
std::string PruefsummeGewoehnlich(const std::string& pfad);

// A name in a directory that was reached from a trusted folder (one the user
// named, or the XDG base) without following a symbolic link below it. Every
// step below works on the opened directory, so a link planted meanwhile in the
// chain redirects nothing.
class Ort {
public:
    enum class Art { Fehlt, Datei, Ordner, Verknuepft, Anderes };

    // wurzel is followed as given; each component of rest ("a/b/name") is not.
    // A component of the chain that is a link makes the place Verknuepft.
    Ort(const std::string& wurzel, const std::string& rest);
    ~Ort();
    Ort(const Ort&) = delete;
    Ort& operator=(const Ort&) = delete;

    // What stands at the name, seen without following it.
    Art Was() const;
    // The SHA-256 of the regular file there, empty for anything else.
    std::string Pruefsumme() const;
    // Removes the regular file, only while it is the one last hashed.
    bool EntferneDatei();
    // Removes what stands at the name unless it is a directory; a link goes,
    // not what it points to.
    bool EntferneName();
    // Removes the directory when it is empty.
    bool EntferneOrdner();
    // Removes the directory with all it holds, never following a link.
    bool EntferneBaum();

private:
    int ordner_ = -1;
    bool verknuepft_ = false;
    std::string name_;
    mutable unsigned long long geraet_ = 0, knoten_ = 0; // of the file last hashed
};

} // namespace kurvilo::installer
