// SPDX-License-Identifier: GPL-3.0-or-later
// Short team names for summary lines and tables: "West Indies" gives "WI", "England" gives "Eng".
#pragma once

#include <string>

namespace creaseby {

// Rewrites the NUL-terminated name in its buffer; the short name is never longer than the name.
void AbbreviateTeamName(char* name);

std::string AbbreviatedTeamName(const std::string& name);

}  // namespace creaseby
