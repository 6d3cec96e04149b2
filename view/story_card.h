// SPDX-License-Identifier: GPL-3.0-or-later
// An innings' scorecard rebuilt from the story of its deliveries: what the commentary and the charts count,
// and what the scorecard showed after any ball of the innings.
#pragma once

#include <cstdint>
#include <string>

#include "tables/match_state.h"

namespace creaseby {

// The story's deliveries of one innings: [First, End) in the story's order.
struct StorySpan {
    int32_t First = 0;
    int32_t End = 0;
    bool Empty() const { return First >= End; }
};

StorySpan InningsSpan(const MatchStory& story, int32_t innings);

// The scorecard of an innings counted up ball by ball from its story: runs, wickets, overs, extras, the
// batsmen's runs, balls and how-out texts, the fall of wickets, the bowlers in the order they came on and
// their figures. Completed overs count the overs of six balls, and also the over that ended the innings
// once its last ball is added. The attack and the record marks stay empty.
class InningsTally {
public:
    InningsTally();
    // Adds delivery i of the story; lastOfInnings when it is the innings' last ball.
    void Add(const MatchStory& story, int32_t i, bool lastOfInnings);
    const InningsCard& Card() const { return card_; }

private:
    InningsCard card_;
    int32_t overBalls_ = 0;
    bool overSpoilt_ = false;  // runs off the bat, or a wide or no-ball called: no maiden
};

// The innings as it stood after the deliveries [InningsSpan.First, upTo).
void CardFromStory(const MatchStory& story, int32_t innings, int32_t upTo, InningsCard& card);

// The bowler's figures as the scorecard writes them, "17.3-2-54-3" or "5-1-23-2".
std::string FiguresText(const BowlingFigures& f);

}  // namespace creaseby
