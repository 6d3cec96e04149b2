// SPDX-License-Identifier: GPL-3.0-or-later
// The match in progress or the last match played, with one scorecard per innings.
#pragma once

#include <cstdint>

#include "tables/capacities.h"
#include "tables/match_story.h"

namespace creaseby {

inline constexpr int kNoTarget = 10000;
inline constexpr char kNotOutText[] = "             not out                ";

struct BowlingFigures {
    int32_t Overs;  // completed overs
    int32_t Maidens;
    int32_t Runs;  // runs conceded
    int32_t Wickets;
    int32_t Balls;  // balls of an unfinished last over, 1..5, or 0
};

struct InningsCard {
    int32_t Runs;
    int32_t Wickets;
    int32_t Overs;
    int32_t Wides, NoBalls, Byes, LegByes;
    int32_t Extras;
    int32_t Declared;
    int32_t Attack[kElevenSize];
    int32_t AttackSize;
    int32_t BowlersUsed[kElevenSize];
    int32_t BowlersUsedCount;
    int32_t FallOfWicket[kElevenSize];
    int32_t BatsmanRuns[kMaxPlayers];
    int32_t BallsFaced[kMaxPlayers];
    char HowOut[kMaxPlayers][kHowOutSize];
    BowlingFigures Figures[kMaxPlayers];
    int32_t ScoreMark[kMaxPlayers];
    int32_t FallOfWicketMark[kElevenSize];
    int32_t FiguresMark[kMaxPlayers];
};

struct PartnershipPairEntry {
    int32_t First, Second;
};

struct MatchState {
    // Settings and sides.
    int32_t HomeTeam;
    int32_t AwayTeam;
    int32_t LastHomeTeam, LastAwayTeam;
    int32_t Elevens[kMaxTeams][kElevenSize];
    int32_t SelectionMode[2];  // home, away: 0 computer, 1 first eleven, 2 by hand
    int32_t OversPerInnings;
    int32_t TeamForm[kMaxTeams];
    char TossText[128];
    int32_t CurrentInnings;
    int32_t BattingSide, FieldingSide;
    int32_t BattingTeamOf[kInningsSlots];
    int32_t FieldingTeamOf[kInningsSlots];
    int32_t InningsCount;
    int32_t InningsTotal[kInningsSlots];
    int32_t Target;
    int32_t MatchLength;
    int32_t OversLeft;
    int32_t FollowOn;
    int32_t AllOut;
    int32_t MatchOver;
    int32_t DeclareAfter[kInningsSlots];
    int32_t BattingBonus[2];  // innings 1, innings 2
    int32_t BowlingBonus[2];
    int32_t Winner;
    char ResultText[100];
    char ManOfTheMatch[kPlayerNameSize];
    int32_t MomScore[kMaxTeams][kMaxPlayers];
    int32_t MatchWickets[kMaxTeams][kMaxPlayers];

    // The delivery in progress.
    int32_t BatsmanA, BatsmanB;
    int32_t Striker;
    int32_t Bowler;
    int32_t PreviousBowler;
    int32_t Keeper;
    PartnershipPairEntry PartnershipPair[kElevenSize];
    int32_t BallsToHundred[kMaxPlayers];

    // The fielding side's bowlers in multi-innings matches.
    int32_t Stamina[kMaxPlayers];
    int32_t Freshness[kMaxPlayers];
    int32_t SpellLeft[kMaxPlayers];

    // One-day matches.
    int32_t BowlingPlan[121];
    int32_t PlanSpell[kElevenSize];
    float Aggression;
    int32_t WicketDivisor;
    int32_t BoundaryShift;
    int32_t ShotRange;

    InningsCard Innings[kInningsSlots];

    // Every delivery of the last match, for the commentary and the charts; never stored in a file.
    MatchStory Story;
};

}  // namespace creaseby
