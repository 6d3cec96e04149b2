// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "document/document.h"

namespace creaseby {

// Builds strings for the pages: Printf measures its output before writing it to a buffer of that
// size, and the name lookups test each index before reading the document's fixed buffers.
std::string Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real
    // write.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One extra byte for the terminator, which assign then leaves out.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

std::string TeamNameOf(const CCreaseby4Doc& doc, int32_t team) {
    return IsTeamIndex(team) ? FixedText(doc.TeamName[team]) : std::string();
}

std::string PlayerNameOf(const CCreaseby4Doc& doc, int32_t team, int32_t player) {
    return IsTeamIndex(team) && IsPlayerIndex(player) ? FixedText(doc.PlayerName[team][player])
                                                      : std::string();
}

}  // namespace creaseby
