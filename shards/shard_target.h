// SPDX-License-Identifier: GPL-3.0-or-later
// Where a forecast may write its tallies: a shard file replaces only an earlier shard file, never the
// player data, its records book or a file of another kind.
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

// False for the loaded data file and its records file (under any name that reaches them), and for an
// existing file that is not a regular file reading as a forecast shard. A name where nothing is yet may
// be written.
bool MayWriteShardTo(const std::string& path, const std::string& dataPath, int32_t matchType);

// The refusal, with the full path.
std::string NotAShardMessage(const std::string& path);

}  // namespace creaseby
