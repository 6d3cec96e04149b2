// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/markup_text.h"

#include <cstdio>

#include "document/characters.h"

namespace creaseby {
namespace {

// C0 and C1 control characters but the tab: XML forbids most of them and HTML checkers flag them all.
bool IsControl(const std::string& c) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(c[k]); };
    if (c.size() == 1) return (byte(0) < 0x20 && c[0] != '\t') || byte(0) == 0x7f;
    return c.size() == 2 && byte(0) == 0xC2 && byte(1) < 0xA0;
}

}  // namespace

std::string EscapeMarkup(const std::string& text) {
    std::string out;
    for (const std::string& c : SplitCharacters(text)) {
        if (c == "&") {
            out += "&amp;";
        } else if (c == "<") {
            out += "&lt;";
        } else if (c == ">") {
            out += "&gt;";
        } else if (c == "\"") {
            out += "&quot;";
        } else if (c == "'") {
            out += "&#39;";
        } else if (IsControl(c)) {
            out += "\xEF\xBF\xBD";
        } else {
            out += c;
        }
    }
    return out;
}

std::string HexColour(uint8_t r, uint8_t g, uint8_t b) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

}  // namespace creaseby
