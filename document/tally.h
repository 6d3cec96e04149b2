// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds a saved file's counts and totals are held to: runs, wickets, overs, matches and results that
// grow with play.
#pragma once

#include <cstdint>

namespace creaseby {

// Far beyond anything a lifetime of play reaches (a batsman would need a million matches), and low enough
// that a sum of a score of such values, or a multiple by 16, still fits a 32-bit integer.
inline constexpr int32_t kMaxTally = 100'000'000;

// A count or total: never negative.
constexpr bool IsTally(int32_t v) {
    return v >= 0 && v <= kMaxTally;
}
// A total stored with a sign that marks something (not out, unbroken, declared).
constexpr bool IsSignedTally(int32_t v) {
    return v >= -kMaxTally && v <= kMaxTally;
}

// Absolute value without overflow, for the signed runs of a record.
inline int64_t Magnitude(int32_t v) {
    return v < 0 ? -int64_t{v} : int64_t{v};
}

}  // namespace creaseby
