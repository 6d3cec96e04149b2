// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's line saying which figures of a file it scaled for the one-day rules, read back so that a
// season can be combined with the figures as recorded.
#pragma once

#include <string>

namespace creaseby {

struct FigureScaling {
    double BattingAverage = 1.0;
    double StrikeRate = 1.0;
    double Economy = 1.0;
};

// Reads "Scaled for the one-day rules at N overs: strike rate x F[, batting average x G...]" from a
// preamble; every factor 1 when there is no such line. False, with the reason, when the line names a figure
// or a factor that cannot be read.
bool ReadFigureScaling(const std::string& preamble, FigureScaling& scaling, std::string& why);

}  // namespace creaseby
