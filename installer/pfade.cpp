/*
 * Turns typed paths, native ones or those with a drive letter, into absolute, normalised native
 * paths, and makes, removes and compares directories. Changing, creating and searching pass their
 * text through Nativ first, where an empty result means there is no usable path and ends them
 * without success. Relative text hangs on aktuell_, which starts as the process's working
 * directory and moves only when Wechsle succeeds; the process's own directory is left alone.
 */
#include "installer/pfade.h"

#include "installer/profil.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvilo::installer {

namespace fs = std::filesystem;

namespace {

// Works on the text alone: "a/link/.." becomes "a" wherever the link points. Trailing slashes go
// because Erstelle cuts off levels at the last slash, but a lone "/" stays.
std::string Normal(const fs::path& pfad) {
    std::string text = pfad.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool IstLaufwerkspfad(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

} // namespace

Laufwerke LaufwerkeAusProfil() {
    Laufwerke laufwerke;
    laufwerke['C'] = Heimverzeichnis();
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string ziel =
            GetPrivateProfileString("Laufwerke", std::string(1, c), "", 255, "system.ini");
        if (!ziel.empty()) laufwerke[c] = ziel;
    }
    return laufwerke;
}

Pfaddienst::Pfaddienst(Laufwerke laufwerke) : laufwerke_(std::move(laufwerke)) {
    std::error_code fehler;
    const fs::path cwd = fs::current_path(fehler);
    aktuell_ = fehler ? std::string("/") : Normal(cwd);
}

std::string Pfaddienst::Nativ(std::string_view text) const {
    if (text.empty()) return {};
    // An absolute text replaces aktuell_ in the join, so "/opt/x" stays itself, while "x" in
    // "/home/u" gives "/home/u/x".
    if (!IstLaufwerkspfad(text)) return Normal(fs::path(aktuell_) / fs::path(std::string(text)));
    char laufwerk = text[0];
    if (laufwerk >= 'a' && laufwerk <= 'z') laufwerk = char(laufwerk - 'a' + 'A');
    const auto wurzel = laufwerke_.find(laufwerk);
    if (wurzel == laufwerke_.end() || wurzel->second.empty()) return {};
    // The rest names a path below the drive's root, whether or not it starts
    // with "\"; as on the old system, ".." at the root stays at the root.
    std::string rest(text.substr(2));
    for (char& c : rest)
        if (c == '\\') c = '/';
    std::vector<std::string> teile;
    // For "C:\A\..\B" the pieces are "", "A", ".." and "B", which leaves only B. Folding ".."
    // here, before the root is prefixed, keeps it from climbing out of the drive's directory.
    for (std::size_t anfang = 0; anfang <= rest.size();) {
        const std::size_t ende = std::min(rest.find('/', anfang), rest.size());
        std::string teil = rest.substr(anfang, ende - anfang);
        if (teil == "..") {
            if (!teile.empty()) teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(std::move(teil));
        }
        anfang = ende + 1;
    }
    fs::path pfad = fs::path(aktuell_) / fs::path(wurzel->second);
    for (const std::string& teil : teile)
        pfad /= fs::path(teil);
    return Normal(pfad);
}

bool Pfaddienst::Wechsle(std::string_view text) {
    const std::string pfad = Nativ(text);
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::access(pfad.c_str(), X_OK) != 0)
        return false;
    aktuell_ = pfad;
    return true;
}

bool Pfaddienst::Erstelle(std::string_view text, std::vector<std::string>* gemacht) {
    const std::string pfad = Nativ(text);
    if (pfad.empty()) return false;
    std::vector<std::string> fehlend;
    struct stat st {};
    // Climbs from the target until a level exists: with only /a present, /a/b/c yields {/a/b,
    // /a/b/c}. With lstat a dangling link counts as present.
    for (std::string p = pfad; ::lstat(p.c_str(), &st) != 0 && errno == ENOENT;) {
        fehlend.insert(fehlend.begin(), p);
        const auto schraeg = p.rfind('/');
        if (schraeg == 0 || schraeg == std::string::npos) break;
        p.resize(schraeg);
    }
    if (fehlend.empty()) return false;
    for (std::size_t i = 0; i < fehlend.size(); ++i) {
        if (::mkdir(fehlend[i].c_str(), 0755) != 0) {
            // Exactly the i levels this call made are taken back; one that somebody else created
            // in the meantime makes mkdir fail and is not among them.
            Entferne({fehlend.begin(), fehlend.begin() + std::ptrdiff_t(i)});
            return false;
        }
    }
    if (gemacht) *gemacht = fehlend;
    return true;
}

void Entferne(const std::vector<std::string>& gemacht) {
    for (auto p = gemacht.rbegin(); p != gemacht.rend(); ++p)
        ::rmdir(p->c_str());
}

std::string Pfaddienst::VollerPfad(std::string_view name) const {
    return name.empty() ? aktuell_ : Nativ(name);
}

std::string Pfaddienst::Suche(std::string_view name, std::string_view verzeichnis) const {
    const std::string ort = Nativ(verzeichnis);
    if (ort.empty() || name.empty()) return {};
    const std::string pfad = Normal(fs::path(ort) / fs::path(std::string(name)));
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return pfad;
}

// Device and inode together identify a directory. Two missing paths are not equal, even when
// spelled alike.
bool GleichesVerzeichnis(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace kurvilo::installer
