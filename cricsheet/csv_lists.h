// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists a user gives for what match files do not say: bowling styles and wicket-keepers.
#pragma once

#include <string>
#include <vector>

#include "cricsheet/conversion.h"

namespace creaseby::cricsheet {

// Reads player,style lines (style spin or seam; a first line "player,style" is a heading). On a fault gives
// false and a message naming the line.
bool ReadStyles(const std::string& path, std::vector<StyleRow>& rows, std::string& why);

// Reads team,player lines (a first line "team,player" is a heading).
bool ReadKeepers(const std::string& path, std::vector<KeeperRow>& rows, std::string& why);

// One CSV line split into fields: double quotes may enclose a field, "" stands for a quote inside one.
std::vector<std::string> SplitCsvLine(const std::string& line);

}  // namespace creaseby::cricsheet
