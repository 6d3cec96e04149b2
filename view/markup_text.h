// SPDX-License-Identifier: GPL-3.0-or-later
// Texts written for other programs: player data bytes escaped for HTML and SVG.
#pragma once

#include <cstdint>
#include <string>

#include "document/characters.h"  // ToUtf8

namespace creaseby {

// UTF-8 with &, <, >, " and ' escaped, and control characters (which XML does not allow) shown as U+FFFD.
std::string EscapeMarkup(const std::string& text);

// "#0072b2"
std::string HexColour(uint8_t r, uint8_t g, uint8_t b);

}  // namespace creaseby
