// SPDX-License-Identifier: GPL-3.0-or-later
// Clean-up of imported names: no leading line breaks or blanks, player names blank-padded to a fixed width.
#include <cstring>

#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::TrimName(char* name) {
    size_t start = 0;
    while (name[start] == '\n' || name[start] == ' ') ++start;
    size_t length = std::strlen(name + start);
    std::memmove(name, name + start, length + 1);
    while (length > 0 && name[length - 1] == ' ') name[--length] = '\0';
}

// The buffer must hold kPlayerNameWidth characters and the NUL, as every player-name row does.
void CCreaseby4Doc::PadName(char* name) {
    size_t length = std::strlen(name);
    while (length < static_cast<size_t>(kPlayerNameWidth)) name[length++] = ' ';
    name[length] = '\0';
}

}  // namespace creaseby
