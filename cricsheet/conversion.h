// SPDX-License-Identifier: GPL-3.0-or-later
// Turns Cricsheet match files into a player data file and a report of how every figure was reached.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cricsheet/match_tally.h"
#include "cricsheet/realism_figures.h"

namespace creaseby::cricsheet {

// A line of styles=FILE.csv: the player (name as the match files spell it, or registry identifier) bowls
// spin.
struct StyleRow {
    std::string Player;
    bool Spin = false;
    int Line = 0;  // in the list's file, for the report
};

// A line of keepers=FILE.csv: the team's wicket-keeper (team and player as the match files spell them).
struct KeeperRow {
    std::string Team;
    std::string Player;
    int Line = 0;  // in the list's file, for the report
};

inline constexpr int kDefaultRealismMatches = 300;
inline constexpr int kMostRealismMatches = 100000;
// Fixed, so that the report of a conversion is the same every time.
inline constexpr uint32_t kDefaultRealismSeed = 20080418;

struct ConversionRequest {
    std::vector<std::string> Sources;
    MatchForm Form = MatchForm::None;  // None: the form of the matches, when they are all of one
    std::string From;                  // YYYY-MM-DD, first day of play on or after; empty for no limit
    std::string To;                    // YYYY-MM-DD, first day of play on or before; empty for no limit
    std::vector<std::string> Teams;    // empty: the 25 teams with most matches
    std::string Gender;                // "male", "female", or empty for the gender of most matches
    std::vector<StyleRow> Styles;
    std::vector<KeeperRow> Keepers;
    // T20 strike rates are written for the one-day rules (x 50/20) unless the figures are asked for as
    // recorded.
    bool RecordedFigures = false;
    // Factors in place of the derived ones, for the realism benchmark's search: a strike-rate factor above 0
    // replaces the derived one; the batting average and the economy are multiplied by theirs.
    double StrikeRateScale = 0;
    double AverageScale = 1;
    double EconomyScale = 1;
    // Plain matches played from the file written, for the realism report; 0 for no report.
    int RealismMatches = kDefaultRealismMatches;
    uint32_t RealismSeed = kDefaultRealismSeed;
    // What made the file, as its first line names it.
    std::string MadeBy = "creaseby-cli cricsheet";
};

// Shared with a thread that shows progress: files looked at so far out of Total, and a request to stop.
struct ConversionProgress {
    std::atomic<size_t> Done{0};
    std::atomic<size_t> Total{0};
    std::atomic<bool> Cancel{false};
    // Called on the converting thread after each file, when set: how many of how many are done.
    std::function<void(size_t done, size_t total)> FileRead;
};

enum class ConversionOutcome {
    Made,       // FileText holds player data
    Nothing,    // no match to make player data from (the report says why)
    Refused,    // the request cannot be met as given (Refusal says why): a bad option
    Cancelled,  // stopped on request
};

struct ConversionResult {
    ConversionOutcome Outcome = ConversionOutcome::Nothing;
    std::string FileText;  // the player data file, when Made
    std::string Report;    // what was read, kept and inferred; every name changed; every file not read
    std::string Realism;   // the realism report: matches played from the file against the real ones
    RealismFigures Figures;
    std::string Refusal;
    size_t UnreadFiles = 0;  // match files, folders and archives that could not be read
    int TeamCount = 0;
    int PlayerCount = 0;
};

ConversionResult ConvertMatchFiles(const ConversionRequest& request, ConversionProgress* progress = nullptr);

// The words of the form option and the forms they name.
const char* FormWord(MatchForm form);
MatchForm FormFromWord(const std::string& word);

}  // namespace creaseby::cricsheet
