// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a command line into words as a shell does: blanks separate, double quotes group.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace creaseby {

// Nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

}  // namespace creaseby
