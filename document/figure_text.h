// SPDX-License-Identifier: GPL-3.0-or-later
// A career figure as the player data file carries it: at most 9 characters, a zero as the one character 0.
// Written so by the converter and by a season carried forward.
#pragma once

#include <string>

namespace creaseby {

inline constexpr int kFigureWidth = 9;

// The value rounded to at most `decimals` places, without trailing zeros ("42.5", "30", "0"); fewer places
// when it would not fit in 9 characters, and clamped to the largest number that fits.
std::string FigureText(double value, int decimals);

}  // namespace creaseby
