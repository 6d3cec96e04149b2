// SPDX-License-Identifier: GPL-3.0-or-later
// What a real shard of a forecast can hold: the runs played are the shard's share, every tally is within
// them and adds up to them, places are shared among the teams, scores fit the series, and the tallies that
// describe the same runs agree with one another.
#pragma once

#include <string>

#include "forecast/shard_file.h"

namespace creaseby {

// True when the shard (its fields already within the ranges of their types) could have come from a run
// of its forecast; otherwise false with the field at fault and why in problem.
bool CheckShardContents(const ForecastShard& shard, std::string& problem);

}  // namespace creaseby
