/*
 * Converts text between code page 1252 and UTF-8, one character at a time by way of its code
 * point. Both directions share one table for the bytes 0x80 to 0x9F, indexed one way and searched
 * the other; other bytes equal their code points. What has no counterpart becomes a question mark,
 * and conversion goes on.
 */
#include "zeichensatz.h"

#include <array>
#include <cstdint>

namespace kurvilo {
namespace {

// 0x80..0x9F differ from Latin-1; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> Obere{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Zeichen(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return Obere[byte - 0x80] ? Obere[byte - 0x80] : U'?';
    return byte;
}

// Three bytes suffice, as Zeichen yields nothing above 0x2122: 0x20AC becomes E2 82 AC.
void HaengeAn(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char Byte(char32_t c) {
    // Zero returns here, so it never matches the table's unassigned entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Obere.size(); ++i)
        if (Obere[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252NachUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) HaengeAn(aus, Zeichen(static_cast<unsigned char>(c)));
    return aus;
}

std::string Utf8NachCp1252(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int folge = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before its missing bytes are
        // read.
        if (folge < 0 || i + folge >= text.size() + (folge == 0 ? 1 : 0)) {
            aus += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's 5, 4 or 3 payload bits.
        char32_t c = folge == 0 ? b : b & (0x3F >> folge);
        bool gueltig = true;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) gueltig = false;
            c = (c << 6) | (f & 0x3F);
        }
        if (!gueltig) {
            aus += '?';
            // Skips only the lead byte, so intact characters after it survive: E2 41 42 gives ?AB.
            ++i;
            continue;
        }
        aus += Byte(c);
        i += folge + 1;
    }
    return aus;
}

}  // namespace kurvilo
