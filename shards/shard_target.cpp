#include "shards/shard_target.h"

#include <filesystem>
#include <system_error>

#include "shards/shard_merge.h"
#include "stats/records_file_layout.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

// The same file under both names: one file reached twice (links, "..", a symbolic link), or, where
// nothing is yet, the same name once its folders are resolved.
bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    std::error_code errorA, errorB;
    const fs::path fullA = fs::weakly_canonical(a, errorA), fullB = fs::weakly_canonical(b, errorB);
    if (errorA || errorB) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    return fullA == fullB;
}

}  // namespace

bool MayWriteShardTo(const std::string& path, const std::string& dataPath, int32_t matchType) {
    if (SameFile(path, dataPath)) return false;
    if (SameFile(path, RecordsFileName(dataPath.c_str(), matchType))) return false;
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
