// SPDX-License-Identifier: GPL-3.0-or-later
// What one match file says about each player, boiled down to the counts career figures are built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby::cricsheet {

// The form a match file's match belongs to, as the converter sorts them.
enum class MatchForm { None, OneDay, T20, FirstClass, Test };

struct PlayerInMatch {
    std::string Name;  // as the deliveries spell it
    std::string Id;    // the registry's identifier; empty when the file has no registry entry
    int Side = 0;      // 0 or 1: which of the match's two teams
    // Batting: the place he came in, once for each innings he batted in (first appearance at the crease).
    std::vector<int> Places;
    int64_t Runs = 0;
    int64_t Dismissals = 0;
    // Bowling.
    int64_t Deliveries = 0;  // every ball he bowled, wides and no-balls too
    int64_t LegalBalls = 0;
    int64_t RunsConceded = 0;
    int64_t Wickets = 0;
    // Fielding, for finding the side's wicket-keeper.
    int64_t Stumpings = 0;
    int64_t Catches = 0;  // caught off another bowler, not as a substitute
};

// One innings as the scorers saw it (super overs are not innings here).
struct InningsTally {
    int Side = 0;            // the batting side: 0 or 1
    int64_t Runs = 0;        // every run, extras too
    int64_t LegalBalls = 0;  // wides and no-balls not counted
    int64_t Wickets = 0;     // retired hurt and retired not out are not wickets
};

struct MatchTally {
    std::string MatchType;  // "Test", "ODI", ... as the file has it
    int Overs = 0;          // overs a side when the file says, else 0
    std::string Gender;     // "male", "female" or empty when not recorded
    std::string Teams[2];
    std::string FirstDay;  // YYYY-MM-DD
    std::string Venue;
    bool AnyDelivery = false;
    std::string Result;  // the outcome's "result": "draw", "tie", "no result", or empty for a win
    std::string Method;  // the outcome's "method" ("D/L"...): a rain rule decided it; empty otherwise
    std::vector<InningsTally> Innings;
    std::vector<PlayerInMatch> Players;
};

// The form the converter gives a match: Tests, ODIs and 50-over one-day matches, T20s, multi-day matches.
MatchForm FormOf(const MatchTally& match);

}  // namespace creaseby::cricsheet
