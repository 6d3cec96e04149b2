// SPDX-License-Identifier: GPL-3.0-or-later
#include "shards/shard_target.h"

#include <filesystem>
#include <system_error>

#include "document/file_io.h"
#include "shards/shard_merge.h"
#include "document/records_place.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

// One file reached by both names (links, "..", a symbolic link), or, where nothing is yet, the same name
// once its folders are resolved.
bool SameFileOrName(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (SameFile(a, b)) return true;
    std::error_code errorA, errorB;
    const fs::path fullA = fs::weakly_canonical(a, errorA), fullB = fs::weakly_canonical(b, errorB);
    if (errorA || errorB) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    return fullA == fullB;
}

}  // namespace

bool MayWriteShardTo(const std::string& path, const std::string& dataPath, int32_t matchType) {
    if (SameFileOrName(path, dataPath)) return false;
    // The records book beside the data, or in the user's folder when the data's folder cannot be written.
    const RecordsPlace records = PlaceOfRecords(dataPath.c_str(), matchType);
    if (SameFileOrName(path, records.Beside) || SameFileOrName(path, records.Path)) return false;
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
