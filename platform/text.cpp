/*
 * Converts in two steps through UTF-8, so the code page mapping stays in Cp1252NachUtf8 and
 * Utf8NachCp1252.
 */
#include "platform/text.h"

#include "term/zeichensatz.h"

namespace kurvilo {

QString AusCp1252(std::string_view text) {
    return QString::fromStdString(Cp1252NachUtf8(text));
}

std::string NachCp1252(const QString& text) {
    return Utf8NachCp1252(text.toStdString());
}

} // namespace kurvilo
