// SPDX-License-Identifier: GPL-3.0-or-later
// A forecast's report: what it forecast and from which runs, and per team its chance with the margin of
// error, expected points and wins with their spread; written as a table or as JSON, and drawn as a page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/forecast_plan.h"
#include "forecast/tally.h"

namespace creaseby {

struct ForecastRunOptions;

// Everything that names a forecast besides its tallies; a shard file carries it so shards merge without
// the state they came from.
struct ForecastHeader {
    ForecastKind Kind = ForecastKind::NextMatch;
    int32_t MatchType = 0;
    uint64_t Fingerprint = 0;
    uint32_t Seed = 0;
    int64_t Runs = 0;  // of the whole forecast, every shard together
    int32_t ShardIndex = 0, ShardCount = 1;
    int32_t MatchesLeft = 0, MatchesTotal = 0;
    std::vector<int32_t> Teams;
    std::vector<std::string> Names;
};

ForecastHeader HeaderOf(const ForecastPlan& plan, const ForecastRunOptions& options);

// Mean and standard deviation over the runs, and the 5th and 95th percentiles (nearest rank).
struct Spread {
    double Mean = 0, Sd = 0;
    int64_t P5 = 0, P95 = 0;
};

struct ChanceLine {
    std::string Label;
    double Chance = 0;
    double Error = 0;  // binomial standard error
};

struct ForecastTeamLine {
    int32_t Team = 0;
    std::string Name;
    double Chance = 0, Error = 0;
    Spread Points, Wins;
    std::vector<double> Places;  // championship: chance of each finishing place
};

struct ForecastReport {
    ForecastHeader Header;
    int64_t RunsPlayed = 0;
    std::string Title;
    std::string RunsLine;
    std::vector<ForecastTeamLine> Teams;  // highest chance first, then by team index
    std::string OutcomesHeading;          // series scores, or the next match's results
    std::vector<ChanceLine> Outcomes;
    Spread FirstInnings;  // next match only
    std::vector<ChanceLine> FirstInningsBands;
};

ForecastReport BuildReport(const ForecastHeader& header, const ForecastTally& tally);

// The report for a terminal and for other programs.
std::string ReportTable(const ForecastReport& report);
std::string ReportJson(const ForecastReport& report);

// A chance as the table shows it: "41.2%"; its margin: "0.49".
std::string PercentText(double chance);
std::string MarginText(double error);

}  // namespace creaseby
