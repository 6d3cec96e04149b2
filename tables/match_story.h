// SPDX-License-Identifier: GPL-3.0-or-later
// The story of a match: every delivery as it was bowled, kept beside the scorecards for the commentary and
// the charts. It lives in a fixed buffer of the match state, is written by the over as it is bowled and is
// never stored in a file.
#pragma once

#include <cstdint>
#include <cstring>

#include "tables/capacities.h"

namespace creaseby {

// The longest match the rules allow is a test of 450 overs of six balls; a one-day match has at most 2 x 60
// overs, and an innings that ends in mid-over bowls fewer balls, never more.
inline constexpr int kMaxStoryOvers = 450;
inline constexpr int kMaxDeliveries = kMaxStoryOvers * 6;
inline constexpr int kMaxStoryWickets = 4 * 10;

enum class ExtraKind : int8_t { None = 0, Wide, NoBall, Bye, LegBye };

// Whether the match in the state has its story: none has been played since the data was loaded or cleared,
// it was recorded as it was played, or the state was opened from a file, which holds no story.
enum class StoryStatus : int32_t { NoMatch = 0, Kept, NotKept };

// One delivery in eight bytes, so that a whole test match's story stays small enough to leave the engine's
// own tables in the cache: the over, its ball and the innings, the bowler and the striker (the batsman who
// faced, out or not), the runs off the bat, the extra called and its runs (a wide or a no-ball may be worth
// nothing), the wicket's number in the match's wicket list (0 for none), and the score after the ball.
class DeliveryRecord {
public:
    static constexpr uint64_t Pack(int over, int innings, int bowler) {
        return Field(over, 0, 9) | Field(innings, 12, 3) | Field(bowler, 15, 5);
    }
    // The rest of a ball, added to what its over packed.
    static constexpr DeliveryRecord Ball(uint64_t over, int ball, int striker, int batRuns, ExtraKind extra,
                                         int extraRuns, int wicket, int runsAfter, int wicketsAfter) {
        return DeliveryRecord(over | Field(ball, 9, 3) | Field(striker, 20, 5) | Field(batRuns, 25, 3) |
                              Field(static_cast<int>(extra), 28, 3) | Field(extraRuns, 31, 3) |
                              Field(wicketsAfter, 34, 4) | Field(wicket, 38, 6) | Field(runsAfter, 44, 16));
    }
    DeliveryRecord() = default;

    int32_t Over() const { return Get(0, 9); }  // completed overs of the innings before the ball: 23 for 23.4
    int32_t Ball() const { return Get(9, 3); }  // 1..6 within the over
    int32_t Innings() const { return Get(12, 3); }
    int32_t Bowler() const { return Get(15, 5); }   // player index of the fielding side
    int32_t Striker() const { return Get(20, 5); }  // player index of the batting side
    int32_t BatRuns() const { return Get(25, 3); }
    ExtraKind Extra() const { return static_cast<ExtraKind>(Get(28, 3)); }
    int32_t ExtraRuns() const { return Get(31, 3); }
    int32_t WicketsAfter() const { return Get(34, 4); }
    int32_t Wicket() const { return Get(38, 6); }
    int32_t RunsAfter() const { return Get(44, 16); }

private:
    explicit constexpr DeliveryRecord(uint64_t bits) : bits_(bits) {}
    static constexpr uint64_t Field(int value, int at, int width) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(value)) & ((uint64_t{1} << width) - 1)) << at;
    }
    int32_t Get(int at, int width) const {
        return static_cast<int32_t>((bits_ >> at) & ((uint64_t{1} << width) - 1));
    }

    uint64_t bits_;
};

struct StoryWicket {
    int8_t Manner;           // the engine's Manner
    int8_t Fielder;          // the catcher or the keeper of a stumping, otherwise the keeper of the day
    int8_t BowlersWicket;    // 1 when the bowler is credited with it
    char Text[kHowOutSize];  // the scorecard's how-out text
};

struct MatchStory {
    StoryStatus Status;
    int32_t Count;
    int32_t WicketCount;
    DeliveryRecord Deliveries[kMaxDeliveries];
    StoryWicket Wickets[kMaxStoryWickets];

    // A new match: the story starts empty and is kept.
    void Begin() {
        Status = StoryStatus::Kept;
        Count = 0;
        WicketCount = 0;
    }
    void Forget(StoryStatus status) {
        Status = status;
        Count = 0;
        WicketCount = 0;
    }

    // Called by the dismissal, before the delivery it belongs to is noted; gives the wicket's number.
    int NoteWicket(int manner, int fielder, bool bowlersWicket, const char (&text)[kHowOutSize]) {
        if (WicketCount >= kMaxStoryWickets) return 0;
        StoryWicket& w = Wickets[WicketCount];
        w.Manner = static_cast<int8_t>(manner);
        w.Fielder = static_cast<int8_t>(fielder);
        w.BowlersWicket = bowlersWicket ? 1 : 0;
        std::memcpy(w.Text, text, kHowOutSize);
        w.Text[kHowOutSize - 1] = '\0';
        return ++WicketCount;
    }

    // The over writes its balls straight into the buffer through a cursor, so a delivery costs a few stores
    // and no test. The buffer holds the longest match; an over that would not fit (only a caller that bowls
    // more than the rules allow) writes into a scratch over and is not kept.
    DeliveryRecord* BeginOver() { return Count + 6 <= kMaxDeliveries ? Deliveries + Count : Scratch; }
    void EndOver(const DeliveryRecord* cursor, const DeliveryRecord* start) {
        if (start != Scratch) Count += static_cast<int32_t>(cursor - start);
    }

    DeliveryRecord Scratch[6];
};

}  // namespace creaseby
