// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/story_card.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "view/page_text.h"

namespace creaseby {

// Replays a match story into a scorecard. InningsSpan finds the innings' deliveries, CardFromStory
// feeds them one by one to an InningsTally and copies out its card, and FiguresText formats a
// bowler's line. The tally carries the state of the current over between calls, so deliveries must
// be added in story order from the start of the innings.
StorySpan InningsSpan(const MatchStory& story, int32_t innings) {
    StorySpan span;
    const int32_t count = story.Count < 0 ? 0 : (story.Count > kMaxDeliveries ? kMaxDeliveries : story.Count);
    int32_t d = 0;
    while (d < count && story.Deliveries[d].Innings() != innings) ++d;
    // If no delivery matches, d has already reached count, so First equals End and the span is
    // empty.
    span.First = d;
    while (d < count && story.Deliveries[d].Innings() == innings) ++d;
    span.End = d;
    return span;
}

InningsTally::InningsTally() {
    std::memset(&card_, 0, sizeof card_);
    // Every batsman starts as not out; only a wicket replaces the text.
    for (auto& text : card_.HowOut) std::snprintf(text, kHowOutSize, "%s", kNotOutText);
}

void InningsTally::Add(const MatchStory& story, int32_t i, bool lastOfInnings) {
    InningsCard& card = card_;
    const DeliveryRecord& d = story.Deliveries[i];
    // Both indexes subscript the card's arrays, so a delivery with an invalid one is dropped
    // whole, before anything is counted.
    if (!IsPlayerIndex(d.Bowler()) || !IsPlayerIndex(d.Striker())) return;
    BowlingFigures& f = card.Figures[d.Bowler()];
    // Ball 1 starts an over and resets its state. The bowler is listed only if not there yet, so a
    // second spell keeps the first position.
    if (d.Ball() == 1) {
        overBalls_ = 0;
        overSpoilt_ = false;
        bool used = false;
        for (int32_t b = 0; b < card.BowlersUsedCount; ++b) used = used || card.BowlersUsed[b] == d.Bowler();
        if (!used && card.BowlersUsedCount < kElevenSize)
            card.BowlersUsed[card.BowlersUsedCount++] = d.Bowler();
    }
    overBalls_ += 1;
    card.BallsFaced[d.Striker()] += 1;
    card.BatsmanRuns[d.Striker()] += d.BatRuns();
    f.Runs += d.BatRuns();
    if (d.BatRuns() > 0) overSpoilt_ = true;
    switch (d.Extra()) {
        case ExtraKind::Wide:
            card.Wides += d.ExtraRuns();
            f.Runs += d.ExtraRuns();
            overSpoilt_ = true;
            break;
        case ExtraKind::NoBall:
            card.NoBalls += d.ExtraRuns();
            f.Runs += d.ExtraRuns();
            overSpoilt_ = true;
            break;
        case ExtraKind::Bye:
            // Byes and leg byes are not charged to the bowler and don't spoil a maiden.
            card.Byes += d.ExtraRuns();
            break;
        case ExtraKind::LegBye:
            card.LegByes += d.ExtraRuns();
            break;
        case ExtraKind::None:
            break;
    }
    card.Extras = card.Wides + card.NoBalls + card.Byes + card.LegByes;
    // Wicket numbers count from 1, so number 1 reads Wickets[0], and 0 means no wicket fell.
    if (d.Wicket() > 0 && d.Wicket() <= story.WicketCount) {
        const StoryWicket& w = story.Wickets[d.Wicket() - 1];
        if (card.Wickets < kElevenSize) card.FallOfWicket[card.Wickets] = d.RunsAfter();
        card.Wickets += 1;
        if (w.BowlersWicket) f.Wickets += 1;
        std::memcpy(card.HowOut[d.Striker()], w.Text, kHowOutSize);
    }
    // The total is taken from the delivery's own running score, not summed here.
    card.Runs = d.RunsAfter();
    // Testing for six balls first means an innings that ends on an over's sixth ball counts that
    // over once.
    if (overBalls_ == 6) {
        f.Overs += 1;
        if (!overSpoilt_) f.Maidens += 1;
        f.Balls = 0;
        card.Overs += 1;
    } else if (lastOfInnings) {
        // The innings ended in mid-over: the bowler shows the balls, the innings counts the over.
        f.Balls = overBalls_;
        card.Overs += 1;
    }
}

void CardFromStory(const MatchStory& story, int32_t innings, int32_t upTo, InningsCard& card) {
    const StorySpan span = InningsSpan(story, innings);
    const int32_t end = upTo < span.End ? upTo : span.End;
    auto tally = std::make_unique<InningsTally>();
    // The last ball is judged by span.End, not end: with a span of 0 to 100 and upTo 50, no
    // delivery is marked last, so an over cut short there isn't counted.
    for (int32_t i = span.First; i < end; ++i) tally->Add(story, i, i + 1 == span.End);
    card = tally->Card();
}

std::string FiguresText(const BowlingFigures& f) {
    std::string overs = Printf("%d", f.Overs);
    if (f.Balls > 0) overs += Printf(".%d", f.Balls);
    return overs + Printf("-%d-%d-%d", f.Maidens, f.Runs, f.Wickets);
}

}  // namespace creaseby
