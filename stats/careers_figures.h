// SPDX-License-Identifier: GPL-3.0-or-later
// One player's career in the file combined with his season: whole runs, dismissals, balls, wickets and runs
// conceded, and the ten figures written back in the file's own units.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stats/careers_scaling.h"
#include "tables/averages.h"
#include "tables/capacities.h"

namespace creaseby {

using FigureTexts = std::array<std::string, kFigureCount>;

struct CareerRules {
    int32_t Form = OneDay;
    bool CricketNotation = true;  // career overs written 1474.4 for 4 balls, not as a decimal of overs
    CareerScaling Scaling;
};

// A career and its season added up, in whole units and the figures' recorded (unscaled) values.
struct CareerTotals {
    double Runs = 0;
    double Dismissals = 0;
    bool Estimated = false;  // the dismissals come from the matches played, the file holding no career runs
    int64_t Balls = 0;
    int64_t Wickets = 0;
    double Conceded = 0;
    bool Batted = false;  // the season added an innings
    bool Bowled = false;  // the season added balls, runs conceded or wickets
};

CareerTotals CombineCareer(const FigureTexts& file, const PlayerAverages& season, const CareerRules& rules);

// The new file's figures. sideMatches is the side's matches in the season; allStrikeRate the balls per
// wicket of every bowler of the new file, which a bowler without a wicket is rated against.
FigureTexts CarriedFigures(const FigureTexts& file, const PlayerAverages& season, const CareerTotals& totals,
                           int32_t sideMatches, const CareerRules& rules, double allStrikeRate);

// Career overs as balls: "1474.4" is 8848 balls in cricket notation, "840.83" about 5045 as a decimal.
int64_t BallsOfOvers(double overs, bool cricketNotation);
std::string OversText(int64_t balls, bool cricketNotation);

}  // namespace creaseby
