// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a number typed in an edit box as the standard library's atoi does, without its overflow.
#pragma once

#include <cstdint>
#include <string>

#include "document/number_text.h"

namespace creaseby {

// Leading blanks skipped, an optional sign, then digits up to the first other character; 0 when there
// are none. A number beyond the 32-bit range reads as the nearest end of that range. An edit box's text is
// read as a count of the player data is.
inline int32_t LeadingNumber(const std::string& text) {
    return CountFromText(text.c_str());
}

}  // namespace creaseby
