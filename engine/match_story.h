// The story of a match: every delivery as it was bowled, kept beside the scorecards for the commentary and
// the charts. It lives in a fixed buffer of the match state, is written by the over as it is bowled and is
// never stored in a file.
#pragma once

#include <cstdint>
#include <cstring>

#include "document/capacities.h"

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

struct DeliveryRecord {
    int16_t Over;       // completed overs of the innings before this ball: 23 for the ball 23.4
    int16_t RunsAfter;  // the innings total after the ball
    int8_t Innings;     // 1..4
    int8_t Ball;        // 1..6 within the over
    int8_t Bowler;      // player index of the fielding side
    int8_t Striker;     // player index of the batting side: the batsman who faced, out or not
    int8_t BatRuns;     // runs off the bat: 0, 1, 2, 3, 4 or 6
    ExtraKind Extra;
    int8_t ExtraRuns;  // 0..4: a wide or a no-ball may be worth nothing and still be called
    int8_t WicketsAfter;
    int8_t Wicket;  // 0, or the wicket's number in the match's wicket list counted from 1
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
