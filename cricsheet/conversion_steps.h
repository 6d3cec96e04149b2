// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a conversion between reading the files and writing the report: which matches are kept, and
// the teams and figures made from them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cricsheet/conversion.h"
#include "cricsheet/match_tally.h"

namespace creaseby::cricsheet {

// Counts of matches by the reason they were not kept, in the order the reasons first came up.
using ReasonCounts = std::vector<std::pair<std::string, size_t>>;

struct MatchSelection {
    MatchForm Form = MatchForm::None;
    std::string FormNote;            // how the form was settled
    std::string Gender;              // "male" or "female"
    std::string GenderNote;          // how the gender was settled
    std::vector<std::string> Teams;  // as the match files spell them, in the order they are written
    std::string TeamsNote;
    std::vector<std::string> TeamsWithoutMatches;  // asked for, but in no match kept
    std::vector<const MatchTally*> Kept;
    ReasonCounts NotKept;
    std::string Refusal;  // the request cannot be met as given
};

MatchSelection SelectMatches(const std::vector<MatchTally>& matches, const ConversionRequest& request);

// A player's record in the matches kept, as the matches have it (nothing scaled).
struct RecordedCareer {
    int64_t Matches = 0;
    int64_t MatchesForSide = 0;  // those for the side he is written in
    int64_t Runs = 0;
    int64_t Dismissals = 0;
    int64_t Innings = 0;
    int64_t Balls = 0;  // legal balls bowled
    int64_t Wickets = 0;
    double Position = 11;  // the median place he came in
};

// One player as he is written.
struct WrittenPlayer {
    std::string Name;      // as written
    std::string Original;  // as the match files spell him
    std::string Figures[10];
    RecordedCareer Record;
};

struct WrittenTeam {
    std::string Name;
    std::string Original;
    size_t Matches = 0;
    std::vector<WrittenPlayer> Players;
    std::string KeeperNote;                   // who keeps wicket and why
    std::vector<std::string> Spinners;        // spin, from the styles list
    std::vector<std::string> AssumedSeamers;  // bowlers the styles list does not name
    std::vector<std::string> Notes;           // list entries that did not apply
};

// listNotes gets a line for every line of the styles and keepers lists that applied to nobody written.
std::vector<WrittenTeam> MakeTeams(const MatchSelection& selection, const ConversionRequest& request,
                                   std::vector<std::string>& listNotes);

// What the recorded strike rates are multiplied by when written: 50 / 20 for T20 unless the figures are
// asked for as recorded, 1 otherwise.
double StrikeRateFactor(MatchForm form, const ConversionRequest& request);

// Day number of a YYYY-MM-DD date (days since 1970-01-01).
int64_t DayNumber(const std::string& date);

}  // namespace creaseby::cricsheet
