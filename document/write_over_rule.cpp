// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/write_over_rule.h"

#include <filesystem>
#include <system_error>

#include "document/document.h"
#include "document/file_io.h"
#include "document/fixed_text.h"
#include "document/records_place.h"

namespace creaseby {

namespace fs = std::filesystem;

std::string CanonicalTarget(const std::string& path) {
    if (path.empty()) return {};
    // A dangling link is written through to the name it holds, so that name is the one judged.
    const std::string followed = FollowLinks(path).value_or(path);
    std::error_code error;
    fs::path full = fs::absolute(followed, error);
    if (error) full = followed;
    full = full.lexically_normal();
    fs::path leaf = full.filename();
    fs::path folder = full.parent_path();
    if (leaf.empty()) return full.string();  // a folder's own path: no file is written there
    fs::path canonicalFolder = fs::weakly_canonical(folder, error);
    if (error) return full.string();
    return (canonicalFolder / leaf).string();
}

bool WritesOverDataOrRecords(const std::string& target, const std::string& dataPath, int32_t matchType) {
    if (target.empty() || dataPath.empty()) return false;
    const RecordsPlace place = PlaceOfRecords(dataPath.c_str(), matchType);
    const std::string aim = CanonicalTarget(target);
    for (const std::string& guarded : {dataPath, place.Beside, place.Path, place.InUserFolder}) {
        if (guarded.empty()) continue;
        // A hard link reaches the same file by another name; the canonical path catches every other way,
        // a file not made yet included.
        if (SameFile(target, guarded) || CanonicalTarget(guarded) == aim) return true;
    }
    return false;
}

bool WritesOverDataOrRecords(const std::string& target, const CCreaseby4Doc& doc) {
    return WritesOverDataOrRecords(target, FixedText(doc.DataFilePath, kDataPathSize), doc.MatchType);
}

std::string WriteOverRefusal(const std::string& target) {
    return target +
           " is the loaded player data file or its records book. Nothing has been written; choose another "
           "name.";
}

}  // namespace creaseby
