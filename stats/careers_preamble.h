// SPDX-License-Identifier: GPL-3.0-or-later
// The notes at the head of a file whose careers were carried forward: the source file's own notes (its
// attribution lines among them), then from which file and over which matches it was made, and which batting
// averages are estimates.
#pragma once

#include <string>
#include <vector>

#include "stats/careers.h"

namespace creaseby {

// The import looks for the "$" among the first 2001 characters: the notes before it take at most 2000.
inline constexpr size_t kLongestPreamble = 2000;

// False when even the shortest form of the new lines does not fit beside the source's notes.
bool CarriedPreamble(const std::string& source, const std::string& fileName, const std::string& season,
                     const std::vector<CareerChange>& changes, std::string& preamble);

}  // namespace creaseby
