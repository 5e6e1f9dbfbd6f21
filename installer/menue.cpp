#include "installer/menue.h"

#include "installer/profil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kurvilo::installer {

namespace {

// File names keep letters, digits, '-' and '_'; the rest could clash with
// the name rules of desktop file ids.
std::string Kennung(std::string_view text) {
    std::string k;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            k += char(c);
        else if (c >= 'A' && c <= 'Z')
            k += char(c - 'A' + 'a');
        else
            k += '_';
    }
    return k.empty() ? std::string("_") : k;
}

std::string Dateiname(std::string_view pfad) {
    const auto schraeg = pfad.find_last_of('/');
    return std::string(schraeg == std::string_view::npos ? pfad : pfad.substr(schraeg + 1));
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool Schreibe(const std::string& pfad, const QByteArray& inhalt) {
    if (!QDir().mkpath(QFileInfo(Q(pfad)).absolutePath())) return false;
    QSaveFile datei(Q(pfad));
    if (!datei.open(QIODevice::WriteOnly)) return false;
    datei.write(inhalt);
    if (!datei.commit()) return false;
    return QFile::setPermissions(Q(pfad), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
}

// The desktop entries the group's menu includes so far.
QStringList Eintraege(const std::string& menuedatei) {
    QStringList eintraege;
    QFile datei(Q(menuedatei));
    if (!datei.open(QIODevice::ReadOnly)) return eintraege;
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Filename")
            eintraege << xml.readElementText();
    }
    return eintraege;
}

bool SchreibeMenue(const Menueablage& ablage, std::string_view gruppe,
                   const QStringList& eintraege) {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Menu");
    xml.writeTextElement("Name", "Applications");
    xml.writeStartElement("Menu");
    xml.writeTextElement("Name", QString::fromUtf8(gruppe.data(), qsizetype(gruppe.size())));
    xml.writeTextElement("Directory", Q(Dateiname(ablage.Verzeichnisdatei(gruppe))));
    xml.writeStartElement("Include");
    for (const QString& e : eintraege)
        xml.writeTextElement("Filename", e);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return Schreibe(ablage.Gruppendatei(gruppe), text);
}

bool IstGueltigesUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8() ==
           QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

Menueablage Menueablage::AusUmgebung() {
    return {XdgDaten(), XdgKonfiguration()};
}

std::string Menueablage::Gruppendatei(std::string_view gruppe) const {
    return konfiguration + "/menus/applications-merged/kurvilo-" + Kennung(gruppe) + ".menu";
}

std::string Menueablage::Verzeichnisdatei(std::string_view gruppe) const {
    return daten + "/desktop-directories/kurvilo-" + Kennung(gruppe) + ".directory";
}

std::string Menueablage::Eintragsdatei(std::string_view gruppe, std::string_view name) const {
    return daten + "/applications/kurvilo-" + Kennung(gruppe) + "-" + Kennung(name) + ".desktop";
}

std::string Menueablage::Symboldatei() const {
    return daten + "/icons/hicolor/32x32/apps/" + std::string(Symbolname) + ".png";
}

bool Darstellbar(std::string_view text) {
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
        case ' ': w += w.empty() ? "\\s" : " "; break;
        default: w += c;
        }
    }
    return w;
}

std::string ExecWert(std::string_view programm) {
    static constexpr std::string_view reserviert = " \t\n\"'\\><~|&;$*?#()`";
    const bool quoten = programm.find_first_of(reserviert) != std::string_view::npos;
    std::string arg;
    if (quoten) arg += '"';
    for (char c : programm) {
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

std::string Desktopeintrag(std::string_view programm, std::string_view name) {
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
           "Terminal=false\n"
           "Categories=Education;Math;\n";
}

bool ErstelleGruppe(const Menueablage& ablage, std::string_view gruppe) {
    if (gruppe.empty() || !Darstellbar(gruppe)) return false;
    const std::string verzeichnis = "[Desktop Entry]\n"
                                    "Type=Directory\n"
                                    "Version=1.4\n"
                                    "Name=" +
                                    Wert(gruppe) +
                                    "\n"
                                    "Icon=applications-science\n";
    return Schreibe(ablage.Verzeichnisdatei(gruppe), QByteArray::fromStdString(verzeichnis)) &&
           SchreibeMenue(ablage, gruppe, Eintraege(ablage.Gruppendatei(gruppe)));
}

bool FuegeEintragHinzu(const Menueablage& ablage, std::string_view gruppe,
                       std::string_view programm, std::string_view name) {
    if (programm.empty() || name.empty() || !Darstellbar(programm) || !Darstellbar(name))
        return false;
    const std::string datei = ablage.Eintragsdatei(gruppe, name);
    QByteArray png;
    QBuffer puffer(&png);
    if (!QImage(":/installer/logo.xpm").save(&puffer, "PNG") ||
        !Schreibe(ablage.Symboldatei(), png))
        return false;
    if (!Schreibe(datei, QByteArray::fromStdString(Desktopeintrag(programm, name)))) return false;
    QStringList eintraege = Eintraege(ablage.Gruppendatei(gruppe));
    const QString kennung = Q(Dateiname(datei));
    if (!eintraege.contains(kennung)) eintraege << kennung;
    return SchreibeMenue(ablage, gruppe, eintraege);
}

} // namespace kurvilo::installer
