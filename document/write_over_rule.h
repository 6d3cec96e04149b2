// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule every writer of a file follows before it writes: the loaded player data file and its records
// book (beside the data or in the user's folder) are never written over, by any name that reaches them,
// whether or not the file is there yet. Each writer then applies its own checks (Save replaces only a
// state of play, a forecast only a shard...).
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

class CCreaseby4Doc;

// The path a write to path lands on: symbolic links followed, then the canonical path of the folder it is
// in and the file's name. The path made absolute and tidied when its folder cannot be resolved.
std::string CanonicalTarget(const std::string& path);

// Whether writing to target would replace the data file at dataPath (of the form matchType) or its records
// file in either place. False when dataPath is empty.
bool WritesOverDataOrRecords(const std::string& target, const std::string& dataPath, int32_t matchType);

// The same for the document's loaded data file (its DataFilePath and MatchType).
bool WritesOverDataOrRecords(const std::string& target, const CCreaseby4Doc& doc);

// What a writer shows when it refuses: "PATH is the loaded player data file or its records book. Nothing
// has been written; choose another name."
std::string WriteOverRefusal(const std::string& target);

}  // namespace creaseby
