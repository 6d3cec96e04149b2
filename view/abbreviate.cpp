// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/abbreviate.h"

#include <cstring>

namespace creaseby {

// A name with a blank gives its first character and the character after its last blank (none when the
// name ends in a blank); a name without one gives its first three characters.
void AbbreviateTeamName(char* name) {
    const char* lastBlank = std::strrchr(name, ' ');
    if (lastBlank != nullptr) {
        char second = lastBlank[1];
        name[1] = second;
        if (second != '\0') name[2] = '\0';
        return;
    }
    if (std::strlen(name) > 3) name[3] = '\0';
}

std::string AbbreviatedTeamName(const std::string& name) {
    std::string buffer = name.substr(0, name.find('\0'));
    buffer.push_back('\0');
    AbbreviateTeamName(buffer.data());
    return std::string(buffer.c_str());
}

}  // namespace creaseby
