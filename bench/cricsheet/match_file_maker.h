// SPDX-License-Identifier: GPL-3.0-or-later
// Match files in Cricsheet's layout made from a seed, for the converter's benchmark and tests: whole
// matches of eleven a side, written with the indentation Cricsheet uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby::bench {

struct MadeMatchShape {
    std::string MatchType = "ODI";
    int Overs = 50;   // overs an innings in a limited-overs match; 0 for a Test (90 overs a day)
    int Innings = 2;  // 2, or up to 4 for a Test
    std::string Teams[2] = {"Northland", "Southport"};
    std::string Date = "2023-06-01";
    std::string Gender = "male";
    int Squad = 11;  // players a side; the eleven are drawn from the first ones in turn by the seed
};

// A whole match file. Every side's keeper (its sixth player) makes the stumpings; the last five bowl.
std::string MakeMatchFile(uint32_t seed, const MadeMatchShape& shape);

// A player's name as MakeMatchFile writes it: "<first letter of team> Player <n>", n from 1.
std::string MadePlayerName(const std::string& team, int n);

}  // namespace creaseby::bench
