// SPDX-License-Identifier: GPL-3.0-or-later
// What the realism report measures: the aggregates of real and simulated matches, and the leading players'
// real and simulated figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby::cricsheet {

struct MatchAggregates {
    int64_t Matches = 0;
    int64_t Innings = 0;
    double FirstInningsTotal = 0;  // mean
    double RunsPerOver = 0;        // runs over legal balls bowled / 6
    double WicketsPerInnings = 0;
    double AllOutShare = 0;  // 0..1
    double DrawnShare = 0;   // 0..1
};

// A player of the report's table: real figures as the matches kept have them, simulated ones from the
// plain matches played.
struct RealismPlayer {
    std::string Team;
    std::string Name;
    int64_t RealInnings = 0;
    double RealAverage = 0;      // runs over dismissals (over one when never out)
    double RealStrikeRate = -1;  // balls per wicket; -1 without a wicket
    int64_t SimInnings = 0;
    int64_t SimDismissals = 0;
    double SimAverage = -1;  // -1 when never out in the simulation
    int64_t SimBalls = 0;
    int64_t SimWickets = 0;
    double SimStrikeRate = -1;
};

// A rank correlation and how many players it was taken over; Players below 3 leaves it undefined.
struct RankCorrelation {
    double Value = 0;
    int Players = 0;
};

struct RealismFigures {
    bool Played = false;
    int MatchesPlayed = 0;
    int TeamsPlaying = 0;
    uint32_t Seed = 0;
    int Overs = 0;  // a side, for one-day matches; 0 for whole multi-day matches
    MatchAggregates Real;
    MatchAggregates Simulated;
    std::vector<RealismPlayer> Batsmen;
    std::vector<RealismPlayer> Bowlers;
    RankCorrelation Batting;         // every batsman with a simulated average
    RankCorrelation BattingRegular;  // those with at least kRegularInnings simulated innings
    RankCorrelation Bowling;         // every bowler with real and simulated strike rates
    RankCorrelation BowlingRegular;  // those with at least kRegularWickets simulated wickets
};

inline constexpr int64_t kRegularInnings = 30;
inline constexpr int64_t kRegularWickets = 30;

}  // namespace creaseby::cricsheet
