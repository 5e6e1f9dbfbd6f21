#include "platform/ganzschreiben.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

namespace kurvilo {

std::string Schreibgrund(int fehlernummer) {
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT: return "kein Platz auf dem Datenträger";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    case EISDIR: return "ist ein Ordner";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENOENT: return "den Ordner gibt es nicht";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case ELOOP: return "zu viele symbolische Verknüpfungen im Pfad";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EFBIG: return "die Datei wird zu groß";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case 0: return "Schreibfehler";
    default: return std::strerror(fehlernummer);
    }
}

bool SchreibeGanz(const QString& pfad, std::string_view inhalt, std::string* fehler) {
    // QSaveFile refuses a folder at the name without a system error.
    if (QFileInfo(pfad).isDir()) {
        if (fehler) *fehler = Schreibgrund(EISDIR);
        return false;
    }
    // The cause is the error number of the first call that failed; read later,
    // it names the clean-up's result ("cancelled by the application").
    int nummer = 0;
    const auto merke = [&](bool ok) {
        if (!ok && nummer == 0) nummer = errno;
        return ok;
    };
    QSaveFile datei(pfad);
    // Never fall back to writing the target in place, not even where the
    // directory forbids a temporary file: that is the half-written file this
    // avoids.
    datei.setDirectWriteFallback(false);
    // Unbuffered, so that a short write is seen here: a buffered flush that
    // came up short was seen nowhere, and commit() put the cut file in place.
    errno = 0;
    bool ok = merke(datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    for (std::size_t geschrieben = 0; ok && geschrieben < inhalt.size();) {
        const qint64 n =
            datei.write(inhalt.data() + geschrieben, qint64(inhalt.size() - geschrieben));
        ok = merke(n > 0);
        if (ok) geschrieben += std::size_t(n);
    }
    ok = ok && datei.error() == QFileDevice::NoError && datei.size() == qint64(inhalt.size());
    // commit() syncs to the disk and renames.
    if (ok) ok = merke(datei.commit());
    else datei.cancelWriting();
    if (!ok && fehler) *fehler = Schreibgrund(nummer);
    return ok;
}

bool SchreibeGanz(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
    return SchreibeGanz(QString::fromStdString(pfad), inhalt, fehler);
}

} // namespace kurvilo
