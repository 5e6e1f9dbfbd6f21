// Texts cross into Qt here: the program's texts are code page 1252 bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kurvilo {

QString AusCp1252(std::string_view text);
std::string NachCp1252(const QString& text);

} // namespace kurvilo
