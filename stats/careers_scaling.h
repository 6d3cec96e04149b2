// SPDX-License-Identifier: GPL-3.0-or-later
// What a season carried forward must undo before it adds the season to a career: the converter's scaling,
// read back from the file's notes by the one reader of that line.
#pragma once

#include <string>

namespace creaseby {

// The factor each figure of the file was written multiplied by: 1 where the file has it as recorded.
struct CareerScaling {
    double StrikeRate = 1.0;
};

// Reads the converter's "Scaled for the one-day rules at N overs: strike rate x F" from a preamble; a factor
// of 1 when there is no such line. False, with the reason, when a line of that start cannot be read, since
// figures scaled in a way we cannot undo would be carried forward wrong.
bool ReadCareerScaling(const std::string& preamble, CareerScaling& scaling, std::string& why);

}  // namespace creaseby
