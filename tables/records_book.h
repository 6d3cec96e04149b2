// SPDX-License-Identifier: GPL-3.0-or-later
// The records book: 33 arrays, team and individual records overall and per opposition.
#pragma once

#include <cstdint>

#include "tables/capacities.h"

namespace creaseby {

// Lays out the records book as one block of fixed arrays without pointers. A record's figures,
// date and holder sit in separate arrays under the same indexes, so they must be updated together.
// The championship and series tables at the end are indexed by team alone.
inline constexpr int kPartnershipSlots = 12;  // wickets 1..10; slots 11 and 12 only keep the file layout
// Twice kPlayerNameSize, room for two names.
inline constexpr int kPairTextSize = 40;

using DateText = char[kRecordDateSize];
using HolderText = char[kPlayerNameSize];
using PairText = char[kPairTextSize];

struct TotalRecord {
    int32_t Runs, Wickets, Opponent;  // Wickets negative: declared
};
struct RunsRecord {
    int32_t Runs, Opponent;  // Runs negative: not out, or unbroken partnership
};
struct BallsRecord {
    int32_t Balls, Opponent;
};
struct BowlingRecord {
    int32_t Wickets, Runs, Opponent;
};
struct ChampionshipBattingRecord {
    int32_t Runs, Hundreds;
};
// Runs and hundreds each carry their own opponent, because the two records can come from different
// series.
struct SeriesBattingRecord {
    int32_t Runs, Hundreds, RunsOpponent, HundredsOpponent;
};
struct SeriesWicketsRecord {
    int32_t Wickets, Opponent;
};

// Indexing: [team][opposition]; the diagonal [t][t] is team t against all oppositions.
struct RecordsBook {
    TotalRecord HighestTotal[kMaxTeams][kMaxTeams];
    DateText HighestTotalDate[kMaxTeams][kMaxTeams];
    TotalRecord HighestWinningChase[kMaxTeams][kMaxTeams];
    DateText HighestWinningChaseDate[kMaxTeams][kMaxTeams];
    RunsRecord LowestAllOut[kMaxTeams][kMaxTeams];
    DateText LowestAllOutDate[kMaxTeams][kMaxTeams];
    RunsRecord HighestInnings[kMaxTeams][kMaxTeams];
    DateText HighestInningsDate[kMaxTeams][kMaxTeams];
    HolderText HighestInningsHolder[kMaxTeams][kMaxTeams];
    // The three partnership arrays take most of the book: 60 bytes a slot, 12 slots and 625 team
    // pairs make 450000 bytes.
    RunsRecord Partnerships[kMaxTeams][kMaxTeams][kPartnershipSlots];
    DateText PartnershipsDate[kMaxTeams][kMaxTeams][kPartnershipSlots];
    PairText PartnershipsBatsmen[kMaxTeams][kMaxTeams][kPartnershipSlots];
    BallsRecord FastestCentury[kMaxTeams][kMaxTeams];
    DateText FastestCenturyDate[kMaxTeams][kMaxTeams];
    HolderText FastestCenturyHolder[kMaxTeams][kMaxTeams];
    BowlingRecord BestInningsBowling[kMaxTeams][kMaxTeams];
    DateText BestInningsBowlingDate[kMaxTeams][kMaxTeams];
    HolderText BestInningsBowlingHolder[kMaxTeams][kMaxTeams];
    BowlingRecord BestMatchBowling[kMaxTeams][kMaxTeams];
    DateText BestMatchBowlingDate[kMaxTeams][kMaxTeams];
    HolderText BestMatchBowlingHolder[kMaxTeams][kMaxTeams];
    ChampionshipBattingRecord ChampionshipBatting[kMaxTeams];
    DateText ChampionshipBattingDate[kMaxTeams][2];  // runs, hundreds
    // Separate entries for runs and hundreds, as different players may hold them.
    HolderText ChampionshipBattingHolder[kMaxTeams][2];
    int32_t ChampionshipWickets[kMaxTeams];
    DateText ChampionshipWicketsDate[kMaxTeams];
    HolderText ChampionshipWicketsHolder[kMaxTeams];
    SeriesBattingRecord SeriesBatting[kMaxTeams];
    DateText SeriesBattingDate[kMaxTeams][2];
    HolderText SeriesBattingHolder[kMaxTeams][2];
    SeriesWicketsRecord SeriesWickets[kMaxTeams];
    DateText SeriesWicketsDate[kMaxTeams];
    HolderText SeriesWicketsHolder[kMaxTeams];
};

// The size of RecordsBook: 956 bytes for each of 625 team pairs (597500) plus 228 for each of 25
// teams (5700). The text sizes 12, 20 and 40 are multiples of four, so no padding is added;
// changing a field, a capacity or a text size changes this sum.
inline constexpr int kRecordsBookBytes = 603200;

}  // namespace creaseby
