/*
 * Keeps the installation record as a text file: a fixed first line, then one line per entry with
 * kind, path and value. Changes follow one pattern: LiesProtokoll loads the entries, the list is
 * altered in memory, and SchreibeProtokoll writes the entire file anew. No lock spans reading and
 * writing, so changes to one record have to run one after another.
 */
#include "installer/protokoll.h"

#include "installer/pfade.h"
#include "installer/zugriff.h"
#include "platform/ganzschreiben.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace kurvilo::installer {

namespace {

// Has to match the first line of a record byte for byte; otherwise LiesProtokoll takes the file
// for no record and returns no entries.
constexpr std::string_view Kopfzeile = "Kurvilo-Installation 1";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Protokolldatei(const std::string& verzeichnis) {
    return verzeichnis + "/" + std::string(Protokollname);
}

// Paths may hold any byte but the zero; the record is one entry a line with
// tab-separated fields, so backslash, tab and line breaks are escaped.
std::string Maskiert(std::string_view text) {
    // A single pass, so the backslashes written here are not escaped again. A real tab or line
    // feed in the file is therefore always a separator.
    std::string m;
    for (char c : text) {
        switch (c) {
        case '\\': m += "\\\\"; break;
        case '\t': m += "\\t"; break;
        case '\n': m += "\\n"; break;
        case '\r': m += "\\r"; break;
        default: m += c;
        }
    }
    return m;
}

// The inverse of Maskiert. A backslash at the very end or before an unknown letter gives false,
// and aus then holds only the part decoded so far.
bool Demaskiert(std::string_view text, std::string& aus) {
    aus.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            aus += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': aus += '\\'; break;
        case 't': aus += '\t'; break;
        case 'n': aus += '\n'; break;
        case 'r': aus += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// Serves both directions, writing through Artname and reading in LiesProtokoll. Changing a word
// here would make entries already on disk unreadable.
constexpr std::pair<Protokolleintrag::Art, std::string_view> Artnamen[] = {
    {Protokolleintrag::Art::Datei, "datei"},
    {Protokolleintrag::Art::Menueeintrag, "eintrag"},
    {Protokolleintrag::Art::Gruppe, "gruppe"},
    {Protokolleintrag::Art::Verzeichnis, "verzeichnis"},
};

} // namespace

std::string_view Artname(Protokolleintrag::Art art) {
    for (const auto& [a, name] : Artnamen)
        if (a == art) return name;
    return {};
}

namespace {

// Two entries name the same thing: a file by its path, a menu entry by menu
// and entry, a group by its menu.
bool Gleiches(const Protokolleintrag& a, const Protokolleintrag& b) {
    // The value is left out except for menu entries: a file's checksum changes when it is written
    // again, and the new entry must still replace the old one.
    if (a.art != b.art || a.pfad != b.pfad) return false;
    return a.art != Protokolleintrag::Art::Menueeintrag || a.wert == b.wert;
}

} // namespace

std::vector<Protokolleintrag> LiesProtokoll(const std::string& verzeichnis,
                                            std::vector<std::string>* unlesbar) {
    // A record lists a few dozen lines; anything far larger is none.
    const std::optional<std::string> inhalt =
        LiesGewoehnlich(Protokolldatei(verzeichnis), 1 << 20);
    if (!inhalt) return {};
    const QList<QByteArray> zeilen = QByteArray::fromStdString(*inhalt).split('\n');
    if (zeilen.isEmpty() || zeilen.front().toStdString() != Kopfzeile) return {};
    std::vector<Protokolleintrag> eintraege;
    for (qsizetype n = 1; n < zeilen.size(); ++n) {
        // The line feed that ends the last entry leaves an empty piece after the split, which is
        // no entry. An empty line further up is reported as unreadable.
        if (zeilen[n].isEmpty() && n == zeilen.size() - 1) break;
        const QList<QByteArray> felder = zeilen[n].split('\t');
        Protokolleintrag e{};
        bool bekannt = false;
        // Three fields are required even when the value is empty: "verzeichnis", tab, path, tab
        // still splits into three.
        for (const auto& [art, name] : Artnamen)
            if (felder.size() == 3 && felder[0].toStdString() == name) {
                e.art = art;
                bekannt = true;
            }
        if (bekannt && Demaskiert(felder[1].toStdString(), e.pfad) &&
            Demaskiert(felder[2].toStdString(), e.wert) && !e.pfad.empty())
            eintraege.push_back(std::move(e));
        else if (unlesbar)
            unlesbar->push_back(zeilen[n].toStdString());
    }
    return eintraege;
}

bool SchreibeProtokoll(const std::string& verzeichnis,
                      const std::vector<Protokolleintrag>& eintraege) {
    std::string text = std::string(Kopfzeile) + "\n";
    for (const Protokolleintrag& e : eintraege)
        text += std::string(Artname(e.art)) + "\t" + Maskiert(e.pfad) + "\t" + Maskiert(e.wert) + "\n";
    return SchreibeGanz(Q(Protokolldatei(verzeichnis)), text);
}

namespace {

// An entry for the file of that name directly in the directory.
bool NenntDatei(const Protokolleintrag& e, const std::string& verzeichnis, const std::string& name) {
    // The name is compared as text, but the directory by identity, so an entry recorded through a
    // link still matches. The cheap comparisons come first and spare the file system calls.
    const auto schraeg = e.pfad.rfind('/');
    return e.art == Protokolleintrag::Art::Datei && schraeg != std::string::npos && schraeg > 0 &&
           e.pfad.substr(schraeg + 1) == name &&
           GleichesVerzeichnis(e.pfad.substr(0, schraeg), verzeichnis);
}

} // namespace

bool Verzeichne(const std::string& verzeichnis, const std::vector<Protokolleintrag>& neu) {
    std::vector<Protokolleintrag> eintraege = LiesProtokoll(verzeichnis);
    for (const Protokolleintrag& e : neu) {
        // A replaced entry moves to the end of the list. If neu names the same thing twice, the
        // later one stays.
        std::erase_if(eintraege, [&](const Protokolleintrag& alt) { return Gleiches(alt, e); });
        eintraege.push_back(e);
    }
    return SchreibeProtokoll(verzeichnis, eintraege);
}

bool VerzeichneDatei(const std::string& verzeichnis, const std::string& pfad) {
    // The sum is taken from the file on disk, so the file must be completely written before this
    // call. An empty sum means it could not be formed, and nothing is recorded.
    const std::string summe = PruefsummeGewoehnlich(pfad);
    return !summe.empty() &&
           Verzeichne(verzeichnis, {{Protokolleintrag::Art::Datei, pfad, summe}});
}

std::vector<std::string> VerzeichneteSummen(const std::string& verzeichnis,
                                            const std::string& name) {
    // There may be several: Gleiches compares paths as text, so one file recorded under two
    // spellings of its directory has two entries.
    std::vector<std::string> summen;
    for (const Protokolleintrag& e : LiesProtokoll(verzeichnis))
        if (NenntDatei(e, verzeichnis, name)) summen.push_back(e.wert);
    return summen;
}

bool StreicheDatei(const std::string& verzeichnis, const std::string& name) {
    std::vector<Protokolleintrag> eintraege = LiesProtokoll(verzeichnis);
    // With nothing to drop, the record is not rewritten, so a directory without one does not gain
    // an empty record.
    if (std::erase_if(eintraege, [&](const Protokolleintrag& e) {
            return NenntDatei(e, verzeichnis, name);
        }) == 0)
        return true;
    return SchreibeProtokoll(verzeichnis, eintraege);
}

} // namespace kurvilo::installer
