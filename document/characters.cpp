// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/characters.h"

#include <cstdint>

namespace creaseby {
namespace {

// Length of the UTF-8 sequence starting at i, or 0 when it is not a well-formed one.
size_t Utf8Length(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    size_t n;
    // The smallest code that needs a sequence of this length; anything below it is an overlong
    // form, refused at the end.
    uint32_t min;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    uint32_t code = lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Well-shaped bytes can still be invalid: C0 80 decodes to 0, below the two-byte minimum, and
    // surrogates and codes past the Unicode range are no characters.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones map to themselves.
const uint16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> chars;
    bool valid = true;
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8Length(text, i);
        if (n == 0) {
            valid = false;
            break;
        }
        chars.push_back(text.substr(i, n));
        i += n;
    }
    if (valid) return chars;
    // One bad sequence discards the characters already collected, so a text is never read half in
    // one encoding and half in the other.
    chars.clear();
    for (char c : text) {
        auto b = static_cast<uint8_t>(c);
        std::string one;
        // Outside 0x80..0x9F a Windows-1252 byte equals its code point: E9 becomes C3 A9. Inside
        // that range the table decides, so 80 becomes 0x20AC and takes three bytes.
        AppendUtf8(one, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
        chars.push_back(one);
    }
    return chars;
}

// Valid UTF-8 comes back byte for byte, so converting a text a second time changes nothing.
std::string ToUtf8(const std::string& text) {
    std::string out;
    for (const std::string& c : SplitCharacters(text)) out += c;
    return out;
}

}  // namespace creaseby
