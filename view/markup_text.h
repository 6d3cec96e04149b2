// Texts written for other programs: player data bytes as UTF-8, and escaped for HTML and SVG.
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

// As the pages show it: UTF-8 when the text is valid UTF-8, otherwise read as Windows-1252.
std::string ToUtf8(const std::string& text);

// UTF-8 with &, <, >, " and ' escaped, and control characters (which XML does not allow) shown as U+FFFD.
std::string EscapeMarkup(const std::string& text);

// "#0072b2"
std::string HexColour(uint8_t r, uint8_t g, uint8_t b);

}  // namespace creaseby
