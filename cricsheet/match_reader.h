// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one Cricsheet match file (JSON) into the counts of its players.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "cricsheet/match_tally.h"

namespace creaseby::cricsheet {

// Bytes that must be readable after a match file's last byte: the JSON parser reads ahead in blocks.
inline constexpr size_t kReadPadding = 64;

class MatchReader {
public:
    MatchReader();
    ~MatchReader();
    MatchReader(const MatchReader&) = delete;
    MatchReader& operator=(const MatchReader&) = delete;

    // Reads size bytes at data (followed by kReadPadding more readable bytes). On failure gives false and
    // says why in one plain phrase ("not JSON: ...", "no teams").
    bool Read(const char* data, size_t size, MatchTally& match, std::string& why);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace creaseby::cricsheet
