// SPDX-License-Identifier: GPL-3.0-or-later
#include "shards/shard_target.h"

#include <filesystem>
#include <system_error>

#include "document/write_over_rule.h"
#include "shards/shard_merge.h"

namespace creaseby {

namespace fs = std::filesystem;

bool MayWriteShardTo(const std::string& path, const std::string& dataPath, int32_t matchType) {
    if (WritesOverDataOrRecords(path, dataPath, matchType)) return false;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return true;
    // Something is there that cannot be looked at, or is not a file: not a shard to replace.
    if (error || status.type() != fs::file_type::regular) return false;
    std::string refusal;
    return ReadShardFile(path, refusal).has_value();
}

std::string NotAShardMessage(const std::string& path) {
    return path + " is not a forecast shard. Nothing has been written; choose another name.";
}

}  // namespace creaseby
