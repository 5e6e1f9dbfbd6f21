#include "platform/ganzschreiben.h"

#include <QSaveFile>
#include <QString>

namespace kurvilo {

bool SchreibeGanz(const QString& pfad, std::string_view inhalt, std::string* fehler) {
    QSaveFile datei(pfad);
    // Never fall back to writing the target in place, not even where the
    // directory forbids a temporary file: that is the half-written file this
    // avoids.
    datei.setDirectWriteFallback(false);
    // Unbuffered, so that a short write is seen here: a buffered flush that
    // came up short was seen nowhere, and commit() put the cut file in place.
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (std::size_t geschrieben = 0; ok && geschrieben < inhalt.size();) {
        const qint64 n =
            datei.write(inhalt.data() + geschrieben, qint64(inhalt.size() - geschrieben));
        ok = n > 0;
        if (ok) geschrieben += std::size_t(n);
    }
    ok = ok && datei.error() == QFileDevice::NoError && datei.size() == qint64(inhalt.size());
    // commit() syncs to the disk and renames.
    if (ok) ok = datei.commit();
    else datei.cancelWriting();
    if (!ok && fehler) *fehler = datei.errorString().toStdString();
    return ok;
}

bool SchreibeGanz(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
    return SchreibeGanz(QString::fromStdString(pfad), inhalt, fehler);
}

} // namespace kurvilo
