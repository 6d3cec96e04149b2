// SPDX-License-Identifier: GPL-3.0-or-later
// Names made to fit the player data file: no commas (its separator), no control characters, cut to a width
// in bytes at a whole UTF-8 character, and distinct within their list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace creaseby::cricsheet {

inline constexpr size_t kTeamNameBytes = 20;    // what the team-selection dialog accepts
inline constexpr size_t kPlayerNameBytes = 18;  // the width of a player name in the file

// A comma or control character becomes a space; leading and trailing spaces go; the rest is cut to at most
// width bytes without splitting a character. An empty result is "Unnamed".
std::string FitName(const std::string& name, size_t width);

// Fits every name of a list; a name equal to one earlier in the list once fitted gets a distinguishing
// number (" 2", " 3", ...), cutting it further to make room.
std::vector<std::string> FitNames(const std::vector<std::string>& names, size_t width);

}  // namespace creaseby::cricsheet
