// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/player_data.h"

namespace creaseby {

// Turns a match type into fixed display text; the strings are literals, so callers may keep the
// pointer and must not free it.
const char* MatchTypeName(int32_t matchType) {
    switch (matchType) {
        case OneDay:
            return "One Day Cricket";
        case FirstClass:
            return "First Class Cricket";
        case TestMatch:
            return "Test Match Cricket";
        default:
            return "";
    }
}

}  // namespace creaseby
