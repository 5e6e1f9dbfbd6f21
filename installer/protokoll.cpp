#include "installer/protokoll.h"

#include "installer/menue.h"
#include "platform/ganzschreiben.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>

namespace kurvilo::installer {

namespace {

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

constexpr std::pair<Protokolleintrag::Art, std::string_view> Artnamen[] = {
    {Protokolleintrag::Art::Datei, "datei"},
    {Protokolleintrag::Art::Menueeintrag, "eintrag"},
    {Protokolleintrag::Art::Gruppe, "gruppe"},
    {Protokolleintrag::Art::Verzeichnis, "verzeichnis"},
};

std::string_view Artname(Protokolleintrag::Art art) {
    for (const auto& [a, name] : Artnamen)
        if (a == art) return name;
    return {};
}

// Two entries name the same thing: a file by its path, a menu entry by menu
// and entry, a group by its menu.
bool Gleiches(const Protokolleintrag& a, const Protokolleintrag& b) {
    if (a.art != b.art || a.pfad != b.pfad) return false;
    return a.art != Protokolleintrag::Art::Menueeintrag || a.wert == b.wert;
}

bool Existiert(const std::string& pfad) {
    return QFileInfo(Q(pfad)).exists() || QFileInfo(Q(pfad)).isSymLink();
}

} // namespace

std::string Pruefsumme(const std::string& pfad) {
    QFile datei(Q(pfad));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash summe(QCryptographicHash::Sha256);
    if (!summe.addData(&datei)) return {};
    return summe.result().toHex().toStdString();
}

std::vector<Protokolleintrag> LiesProtokoll(const std::string& verzeichnis) {
    QFile datei(Q(Protokolldatei(verzeichnis)));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    // A record lists a few dozen lines; anything far larger is none.
    const QByteArray inhalt = datei.read(1 << 20);
    const QList<QByteArray> zeilen = inhalt.split('\n');
    if (zeilen.isEmpty() || zeilen.front().toStdString() != Kopfzeile) return {};
    std::vector<Protokolleintrag> eintraege;
    for (qsizetype n = 1; n < zeilen.size(); ++n) {
        const QList<QByteArray> felder = zeilen[n].split('\t');
        if (felder.size() != 3) continue;
        Protokolleintrag e{};
        bool bekannt = false;
        for (const auto& [art, name] : Artnamen)
            if (felder[0].toStdString() == name) {
                e.art = art;
                bekannt = true;
            }
        if (bekannt && Demaskiert(felder[1].toStdString(), e.pfad) &&
            Demaskiert(felder[2].toStdString(), e.wert) && !e.pfad.empty())
            eintraege.push_back(std::move(e));
    }
    return eintraege;
}

bool Verzeichne(const std::string& verzeichnis, const std::vector<Protokolleintrag>& neu) {
    std::vector<Protokolleintrag> eintraege = LiesProtokoll(verzeichnis);
    for (const Protokolleintrag& e : neu) {
        std::erase_if(eintraege, [&](const Protokolleintrag& alt) { return Gleiches(alt, e); });
        eintraege.push_back(e);
    }
    std::string text = std::string(Kopfzeile) + "\n";
    for (const Protokolleintrag& e : eintraege)
        text += std::string(Artname(e.art)) + "\t" + Maskiert(e.pfad) + "\t" + Maskiert(e.wert) + "\n";
    return SchreibeGanz(Q(Protokolldatei(verzeichnis)), text);
}

bool VerzeichneDatei(const std::string& verzeichnis, const std::string& pfad) {
    const std::string summe = Pruefsumme(pfad);
    return !summe.empty() &&
           Verzeichne(verzeichnis, {{Protokolleintrag::Art::Datei, pfad, summe}});
}

Entfernung EntferneInstallation(const std::string& verzeichnis) {
    using Art = Protokolleintrag::Art;
    const std::vector<Protokolleintrag> eintraege = LiesProtokoll(verzeichnis);
    Entfernung bericht;
    std::set<std::string> typdatenbanken;

    for (const Protokolleintrag& e : eintraege) {
        if (e.art != Art::Datei || !Existiert(e.pfad)) continue;
        // A file changed since (a newer install elsewhere, the user's own
        // edit) is no longer what was written: it stays.
        if (Pruefsumme(e.pfad) != e.wert) {
            bericht.behalten.push_back(e.pfad);
        } else if (QFile::remove(Q(e.pfad))) {
            bericht.entfernt.push_back(e.pfad);
            const QDir oben = QFileInfo(Q(e.pfad)).dir();
            if (oben.dirName() == "packages" && QFileInfo(oben.absolutePath()).dir().dirName() == "mime")
                typdatenbanken.insert(QFileInfo(oben.absolutePath()).absolutePath().toStdString());
        } else {
            bericht.behalten.push_back(e.pfad);
        }
    }
    // A menu keeps an entry whose desktop entry is still there: it is not ours
    // any more, or it could not go.
    for (const Protokolleintrag& e : eintraege) {
        if (e.art != Art::Menueeintrag || Existiert(e.wert)) continue;
        if (NimmAusMenue(e.pfad, e.wert)) bericht.entfernt.push_back(e.pfad + ": " + e.wert);
    }
    for (const Protokolleintrag& e : eintraege) {
        if (e.art != Art::Gruppe || !Existiert(e.pfad) || !MenueLeer(e.pfad)) continue;
        for (const std::string& datei : {e.pfad, e.wert})
            if (Existiert(datei) && QFile::remove(Q(datei))) bericht.entfernt.push_back(datei);
    }
    for (const std::string& datenbank : typdatenbanken) AktualisiereTypdatenbank(datenbank);

    QFile::remove(Q(Protokolldatei(verzeichnis)));
    // Directories go deepest first, in the reverse order they were made, and
    // only when empty. A MIME database the installer started holds nothing but
    // what the tool generated once its packages are gone.
    for (auto e = eintraege.rbegin(); e != eintraege.rend(); ++e) {
        if (e->art != Art::Verzeichnis) continue;
        QDir d(Q(e->pfad));
        const bool datenbank = d.dirName() == "mime" && !QFileInfo::exists(d.filePath("packages"));
        if (datenbank ? d.removeRecursively() : QDir().rmdir(Q(e->pfad)))
            bericht.entfernt.push_back(e->pfad);
    }
    return bericht;
}

} // namespace kurvilo::installer
