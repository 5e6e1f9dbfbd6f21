/*
 * Puts a program into the desktop's menu and takes it out again, by writing icons, a file type
 * description, desktop entries, a group's directory entry and its menu file. The menu file itself
 * holds the list of a group's entries, so each change reads it back, alters the list and writes
 * the whole file anew. FuegeEintragHinzu runs the full path: it writes the files, extends the menu
 * and passes a list of what it wrote to the record beside the program. Directories made on the way
 * collect in one process-wide list until that call moves them into its record, so those made by an
 * earlier ErstelleGruppe are included.
 */
#include "installer/menue.h"

#include "installer/profil.h"
#include "installer/protokoll.h"
#include "installer/zugriff.h"
#include "platform/ganzschreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kurvilo::installer {

namespace {

// File names keep letters, digits, '-' and '_'; the rest could clash with
// the name rules of desktop file ids.
std::string Kennung(std::string_view text) {
    std::string k;
    // Works byte by byte: "Mathe 2" becomes "mathe_2", and an umlaut, two bytes in UTF-8, becomes
    // two underscores.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            k += char(c);
        else if (c >= 'A' && c <= 'Z')
            k += char(c - 'A' + 'a');
        else
            k += '_';
    }
    // An empty text still yields a usable name part.
    return k.empty() ? std::string("_") : k;
}

std::string Dateiname(std::string_view pfad) {
    const auto schraeg = pfad.find_last_of('/');
    return std::string(schraeg == std::string_view::npos ? pfad : pfad.substr(schraeg + 1));
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The directories Schreibe made on the way to its files and no record holds
// yet: the group's files are written before the entry whose record takes them.
std::vector<std::string>& NeueVerzeichnisse() {
    // Static, so the list outlives the single call and carries over from ErstelleGruppe to
    // FuegeEintragHinzu.
    static std::vector<std::string> neu;
    return neu;
}

// Makes the directory with every missing level above it, noting each one made.
bool LegeAn(const QString& verzeichnis) {
    QStringList fehlend;
    // Climbs from the wanted directory to the first path that exists. With only /a present, /a/b/c
    // gives the list /a/b, /a/b/c: prepending puts the outermost first, which mkdir needs because
    // it makes one level at a time.
    for (QString pfad = QDir::cleanPath(verzeichnis); !QFileInfo::exists(pfad);) {
        fehlend.prepend(pfad);
        const QString oben = QFileInfo(pfad).path();
        // The root is its own parent; without this stop the climb would not end there.
        if (oben == pfad) break;
        pfad = oben;
    }
    for (const QString& pfad : fehlend) {
        if (!QDir().mkdir(pfad)) return false;
        NeueVerzeichnisse().push_back(pfad.toStdString());
    }
    // The climb also stops at a plain file of that name, so existence alone does not prove a
    // directory.
    return QFileInfo(verzeichnis).isDir();
}

bool Schreibe(const std::string& pfad, const QByteArray& inhalt) {
    if (!LegeAn(QFileInfo(Q(pfad)).absolutePath())) return false;
    // Whole or not at all, also on a full disk (a buffered QSaveFile can put
    // a cut file in place).
    if (!SchreibeGanz(Q(pfad), std::string_view(inhalt.constData(), std::size_t(inhalt.size()))))
        return false;
    // Readable for everyone, writable for the owner only. A failure here counts as a failed write,
    // although the content is already in place.
    return QFile::setPermissions(Q(pfad), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
}

// A group's menu as the files hold it: its name, its directory entry's file
// name, the desktop entries it includes.
struct Menueinhalt {
    QString name, verzeichnis;
    QStringList eintraege;
};

Menueinhalt LiesMenue(const std::string& menuedatei) {
    Menueinhalt menue;
    // A menu lists a few entries; anything far larger is none.
    const std::optional<std::string> text = LiesGewoehnlich(menuedatei, 1 << 20);
    // The empty result has no name, by which NimmAusMenue tells that there is no menu to change.
    if (!text) return menue;
    QXmlStreamReader xml(QByteArray::fromStdString(*text));
    int tiefe = 0;
    while (!xml.atEnd()) {
        const auto art = xml.readNext();
        // readElementText consumes the end tags of the elements it reads, so the depth changes
        // only with Menu itself. It is 1 in the outer menu and 2 in the group's, which keeps the
        // outer name "Applications" from being taken for the group's.
        if (art == QXmlStreamReader::EndElement && xml.name() == u"Menu") --tiefe;
        if (art != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"Menu") ++tiefe;
        else if (xml.name() == u"Filename") menue.eintraege << xml.readElementText();
        else if (xml.name() == u"Directory") menue.verzeichnis = xml.readElementText();
        else if (xml.name() == u"Name" && tiefe == 2) menue.name = xml.readElementText();
    }
    return menue;
}

// The desktop entries the group's menu includes so far.
QStringList Eintraege(const std::string& menuedatei) {
    return LiesMenue(menuedatei).eintraege;
}

// The nesting has to match what LiesMenue expects: the group's name is found only in a menu inside
// the outer one.
QByteArray Menuetext(const Menueinhalt& menue) {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Menu");
    xml.writeTextElement("Name", "Applications");
    xml.writeStartElement("Menu");
    xml.writeTextElement("Name", menue.name);
    xml.writeTextElement("Directory", menue.verzeichnis);
    xml.writeStartElement("Include");
    for (const QString& e : menue.eintraege)
        xml.writeTextElement("Filename", e);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

bool SchreibeMenue(const std::string& menuedatei, const Menueinhalt& menue) {
    return Schreibe(menuedatei, Menuetext(menue));
}

Menueinhalt Gruppenmenue(const Menueablage& ablage, std::string_view gruppe,
                         const QStringList& eintraege) {
    // The menu refers to its directory entry by bare file name, not by path.
    return {QString::fromUtf8(gruppe.data(), qsizetype(gruppe.size())),
            Q(Dateiname(ablage.Verzeichnisdatei(gruppe))), eintraege};
}

bool SchreibeMenue(const Menueablage& ablage, std::string_view gruppe,
                   const QStringList& eintraege) {
    return SchreibeMenue(ablage.Gruppendatei(gruppe), Gruppenmenue(ablage, gruppe, eintraege));
}

bool IstGueltigesUtf8(std::string_view text) {
    // Decoding replaces malformed bytes with U+FFFD, so they do not survive the way back: a lone
    // byte FF returns as EF BF BD and the comparison fails.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8() ==
           QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

Menueablage Menueablage::AusUmgebung() {
    return {XdgDaten(), XdgKonfiguration()};
}

std::string Menueablage::Gruppendatei(std::string_view gruppe) const {
    // The group "Mathe" gives kurvilo-mathe.menu.
    return konfiguration + "/menus/applications-merged/kurvilo-" + Kennung(gruppe) + ".menu";
}

std::string Menueablage::Verzeichnisdatei(std::string_view gruppe) const {
    return daten + "/desktop-directories/kurvilo-" + Kennung(gruppe) + ".directory";
}

// The file name doubles as the entry's id in the menu's Filename elements, so writing, adding and
// removing must all derive it the same way.
std::string Menueablage::Eintragsdatei(std::string_view gruppe, std::string_view name) const {
    return daten + "/applications/kurvilo-" + Kennung(gruppe) + "-" + Kennung(name) + ".desktop";
}

namespace {

// Pairs each built-in picture with its place in the icon theme. Symboldateien and
// FuegeEintragHinzu both draw on this list, so the reported files are the ones written.
std::vector<std::pair<QString, std::string>> Symbolquellen(const Menueablage& ablage) {
    std::vector<std::pair<QString, std::string>> quellen;
    const std::string thema = ablage.daten + "/icons/hicolor/";
    for (int n : Symbolgroessen)
        quellen.emplace_back(QStringLiteral(":/installer/symbol/%1.png").arg(n),
                             thema + std::to_string(n) + "x" + std::to_string(n) + "/apps/" +
                                 std::string(Symbolname) + ".png");
    quellen.emplace_back(":/installer/symbol/symbol.svg",
                         thema + "scalable/apps/" + std::string(Symbolname) + ".svg");
    return quellen;
}

// A resource that cannot be opened gives the same empty result as an empty one.
QByteArray Ressource(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

std::vector<std::string> Menueablage::Symboldateien() const {
    std::vector<std::string> dateien;
    for (const auto& [quelle, ziel] : Symbolquellen(*this))
        dateien.push_back(ziel);
    return dateien;
}

std::string Menueablage::Typdatei() const {
    return daten + "/mime/packages/" + std::string(Symbolname) + ".xml";
}

bool Darstellbar(std::string_view text) {
    // Only tab, line feed and carriage return pass among the control characters: Wert has escapes
    // for just these, and XML 1.0 cannot hold the others below 0x20.
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
    return IstGueltigesUtf8(text);
}

std::string Wert(std::string_view text) {
    std::string w;
    for (char c : text) {
        switch (c) {
        case '\\': w += "\\\\"; break;
        case '\n': w += "\\n"; break;
        case '\t': w += "\\t"; break;
        case '\r': w += "\\r"; break;
        // Blanks right after the "=" are dropped by readers of desktop entries, so a leading one
        // is escaped. Once w holds something a blank stays as it is: two leading blanks become
        // "\s" and a plain blank.
        case ' ': w += w.empty() ? "\\s" : " "; break;
        default: w += c;
        }
    }
    return w;
}

// Two layers of escaping, in this order: first the quoting of an Exec argument, then the string
// escapes of any desktop entry value. The path /opt/a$b becomes "/opt/a\$b" with its quotes, and
// Wert then doubles the backslash to "/opt/a\\$b".
std::string ExecWert(std::string_view programm) {
    static constexpr std::string_view reserviert = " \t\n\"'\\><~|&;$*?#()`";
    const bool quoten = programm.find_first_of(reserviert) != std::string_view::npos;
    std::string arg;
    if (quoten) arg += '"';
    for (char c : programm) {
        // A single percent sign would start a field code such as %f. It needs no quotes, so a path
        // ending in 50% simply ends in 50%%.
        if (c == '%')
            arg += "%%";
        else if (quoten && (c == '"' || c == '`' || c == '$' || c == '\\'))
            arg += {'\\', c};
        else
            arg += c;
    }
    if (quoten) arg += '"';
    return Wert(arg);
}

bool IstKurvilo(std::string_view programm) {
    // Only the file name counts; the directory does not matter.
    return Dateiname(programm) == KURVILO_DATEI_PROGRAMM;
}

std::string Desktopeintrag(std::string_view programm, std::string_view name) {
    // For this program the built-in template supplies the texts, and the name passed in is not
    // used.
    if (IstKurvilo(programm)) {
        const QByteArray vorlage = Ressource(":/installer/de.kurvilo.Kurvilo.desktop");
        std::string text;
        for (const QByteArray& zeile : vorlage.split('\n')) {
            // Without its categories the entry is not picked up by menus that collect by category;
            // the group's menu includes it by file name.
            if (zeile.isEmpty() || zeile.startsWith("Categories=")) continue;
            // The session to open, as the package's entry passes it.
            text += zeile.startsWith("Exec=") ? "Exec=" + ExecWert(programm) + " %f"
                                               : zeile.toStdString();
            text += '\n';
        }
        return text;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name=" +
           Wert(name) +
           "\n"
           "Exec=" +
           ExecWert(programm) +
           "\n"
           "Icon=" +
           std::string(Symbolname) +
           "\n"
           "Terminal=false\n";
}

std::string Verzeichniseintrag(std::string_view gruppe) {
    return "[Desktop Entry]\n"
           "Type=Directory\n"
           "Version=1.4\n"
           "Name=" +
           Wert(gruppe) +
           "\n"
           "Icon=applications-science\n";
}

std::string LeeresMenue(const Menueablage& ablage, std::string_view gruppe) {
    return Menuetext(Gruppenmenue(ablage, gruppe, {})).toStdString();
}

bool ErstelleGruppe(const Menueablage& ablage, std::string_view gruppe) {
    if (gruppe.empty() || !Darstellbar(gruppe)) return false;
    // The directory entry comes first, as the menu refers to it. Reading the present entries back
    // lets an existing group be created again without losing them.
    return Schreibe(ablage.Verzeichnisdatei(gruppe),
                    QByteArray::fromStdString(Verzeichniseintrag(gruppe))) &&
           SchreibeMenue(ablage, gruppe, Eintraege(ablage.Gruppendatei(gruppe)));
}

bool FuegeEintragHinzu(const Menueablage& ablage, std::string_view gruppe,
                       std::string_view programm, std::string_view name) {
    if (programm.empty() || name.empty() || !Darstellbar(programm) || !Darstellbar(name))
        return false;
    using Art = Protokolleintrag::Art;
    std::vector<Protokolleintrag> geschrieben;
    const auto schreibe = [&](const std::string& pfad, const QByteArray& inhalt) {
        if (!Schreibe(pfad, inhalt)) return false;
        // The checksum is taken from the file as it now lies on disk, after the write.
        geschrieben.push_back({Art::Datei, pfad, PruefsummeGewoehnlich(pfad)});
        return true;
    };
    for (const auto& [quelle, ziel] : Symbolquellen(ablage))
        if (!schreibe(ziel, Ressource(quelle))) return false;
    if (IstKurvilo(programm)) {
        if (!schreibe(ablage.Typdatei(), Ressource(":/installer/de.kurvilo.Kurvilo.mime.xml")))
            return false;
        // The result is ignored on purpose of the flow: a missing or failing tool does not stop
        // the installation.
        AktualisiereTypdatenbank(ablage.daten + "/mime");
    }
    const std::string datei = ablage.Eintragsdatei(gruppe, name);
    if (!schreibe(datei, QByteArray::fromStdString(Desktopeintrag(programm, name)))) return false;
    QStringList eintraege = Eintraege(ablage.Gruppendatei(gruppe));
    const QString kennung = Q(Dateiname(datei));
    // Adding the same program again rewrites its files but leaves a single line in the menu.
    if (!eintraege.contains(kennung)) eintraege << kennung;
    if (!SchreibeMenue(ablage, gruppe, eintraege)) return false;
    geschrieben.push_back({Art::Menueeintrag, ablage.Gruppendatei(gruppe), datei});
    geschrieben.push_back({Art::Gruppe, ablage.Gruppendatei(gruppe), ablage.Verzeichnisdatei(gruppe)});
    // Parents stand before their children here, in the order LegeAn made them.
    for (const std::string& neu : NeueVerzeichnisse())
        geschrieben.push_back({Art::Verzeichnis, neu, ""});
    NeueVerzeichnisse().clear();
    // The record lies beside the program, in the directory the installer filled.
    const auto schraeg = programm.find_last_of('/');
    // For /opt/k/prog this is /opt/k; for a program directly under the root the slash itself is
    // kept, as the text would otherwise be empty.
    const std::string verzeichnis(programm.substr(0, schraeg == 0 ? 1 : schraeg));
    // A program given without a directory, or whose directory does not exist, gets no record, and
    // that still counts as success.
    return schraeg == std::string_view::npos || !QFileInfo(Q(verzeichnis)).isDir() ||
           Verzeichne(verzeichnis, geschrieben);
}

Herausnahme NimmAusMenue(const std::string& menuedatei, const std::string& eintragsdatei) {
    Menueinhalt menue = LiesMenue(menuedatei);
    // Nothing is written unless the file had a group's name and listed the entry, so an unreadable
    // menu is not replaced by an empty one. Taking out the last entry leaves the menu file with an
    // empty list.
    if (menue.name.isEmpty() || menue.eintraege.removeAll(Q(Dateiname(eintragsdatei))) == 0)
        return Herausnahme::NichtEnthalten;
    return SchreibeMenue(menuedatei, menue) ? Herausnahme::Entfernt : Herausnahme::Fehlgeschlagen;
}

bool AktualisiereTypdatenbank(const std::string& verzeichnis) {
    const QString werkzeug = QStandardPaths::findExecutable("update-mime-database");
    // The tool works on a directory whose packages subdirectory holds the descriptions, so without
    // one it is not started.
    if (werkzeug.isEmpty() || !QFileInfo(Q(verzeichnis + "/packages")).isDir()) return false;
    QProcess lauf;
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(werkzeug, {Q(verzeichnis)});
    // Also false when the tool could not be started. After 30 seconds it is killed, and the short
    // second wait lets it end before the QProcess object goes.
    if (!lauf.waitForFinished(30000)) {
        lauf.kill();
        lauf.waitForFinished(1000);
        return false;
    }
    return lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0;
}

} // namespace kurvilo::installer
