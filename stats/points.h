// SPDX-License-Identifier: GPL-3.0-or-later
// Points for a result in each form of the game, and whether bonus points and net run rate count.
#pragma once

#include <cstdint>

namespace creaseby {

struct PointsRules {
    int32_t Win, Draw, Tie, Loss;
    bool BonusPoints;  // first-class batting and bowling bonus points are added to the total
    bool NetRunRate;   // the net run rate separates teams level on points

    // The rules of a form of the game; any value but first-class and one-day counts as test cricket.
    static const PointsRules& For(int32_t matchType);
};

inline constexpr PointsRules kOneDayPoints{2, 1, 1, 0, false, true};
inline constexpr PointsRules kFirstClassPoints{16, 0, 0, 0, true, false};
inline constexpr PointsRules kTestPoints{2, 1, 1, 0, false, false};

}  // namespace creaseby
