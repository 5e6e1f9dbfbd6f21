/*
 * Builds CSV lines from cells, quoting just those that need it.
 */
#include "csv.h"

#include <algorithm>

namespace kurvilo {

std::string CsvZelle(std::string_view zelle) {
    if (zelle.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(zelle);
    std::string q = "\"";
    for (const char c : zelle) {
        // The cell a;"b" becomes "a;""b""".
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

std::string CsvZahl(std::string zahl) {
    std::replace(zahl.begin(), zahl.end(), '.', ',');
    return zahl;
}

std::string CsvReihe(std::initializer_list<std::string_view> zellen) {
    std::string r;
    bool erste = true;
    for (std::string_view z : zellen) {
        // A flag, not a test for an empty r: an empty first cell must still be followed by its
        // separator.
        if (!erste) r += ';';
        erste = false;
        r += CsvZelle(z);
    }
    return r + '\n';
}

} // namespace kurvilo
