// The cells of the CSV exports, as German spreadsheets read them: ';' between
// the cells (the comma is the decimal sign there), RFC 4180 quoting.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kurvilo {

// A cell with a ';', a quote or a line end is quoted, its quotes doubled.
std::string CsvZelle(std::string_view zelle);
// A number as the program writes it, with a decimal comma instead of the point.
std::string CsvZahl(std::string zahl);
// The cells as one line, each quoted as needed.
std::string CsvReihe(std::initializer_list<std::string_view> zellen);

} // namespace kurvilo
