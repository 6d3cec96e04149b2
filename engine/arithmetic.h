// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions of the engine's real-valued odds to whole numbers.
#pragma once

#include <cstdint>
#include <limits>

namespace creaseby {

// Truncates towards zero, as a cast does, but holds values beyond the integer range at its ends and maps
// NaN to 0, so figures from a damaged file cannot make the conversion undefined.
inline int32_t TruncateToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace creaseby
