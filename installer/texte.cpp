/*
 * Text helpers that work on bytes, independent of the locale.
 */
#include "installer/texte.h"

namespace kurvilo::installer {

namespace {
// Folds A to Z and nothing else, so bytes of multi-byte characters such as umlauts must match
// exactly.
char Klein(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
} // namespace

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

std::string ErsteZeichen(std::string_view text, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) do not count, so a cut falls before a lead byte: "äb" with
        // n = 1 stops at i = 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (zeichen == n) return std::string(text.substr(0, i));
            ++zeichen;
        }
    }
    return std::string(text);
}

std::string NameOhneErweiterung(std::string_view pfad) {
    const auto trenner = pfad.find_last_of("/\\:");
    std::string_view name = trenner == std::string_view::npos ? pfad : pfad.substr(trenner + 1);
    const auto punkt = name.find_last_of('.');
    // A leading dot is no extension: ".profile" stays whole.
    if (punkt != std::string_view::npos && punkt > 0) name = name.substr(0, punkt);
    return std::string(name);
}

} // namespace kurvilo::installer
