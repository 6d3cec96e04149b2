// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/match_watch.h"

#include "document/document.h"
#include "view/commentary.h"
#include "view/story_card.h"
#include "view/view.h"

namespace creaseby {

// The page is set before Show, whose repaint then draws the scorecard. An empty story is refused
// here, so Show(0) cannot run straight into Finish.
bool MatchWatch::Start() {
    const MatchStory& story = view_.GetDocument().Match.Story;
    if (story.Status != StoryStatus::Kept || story.Count <= 0) return false;
    view_.m_nPage = Scorecard;
    Show(0);
    return true;
}

// Zero is a running watch before the first ball; only a negative count means no watch.
bool MatchWatch::Watching() const {
    return view_.m_nWatchBalls >= 0;
}

int32_t MatchWatch::Shown() const {
    return Watching() ? view_.m_nWatchBalls : view_.GetDocument().Match.Story.Count;
}

// The index is held within the stored deliveries, and an empty story counts as innings 1.
int32_t MatchWatch::InningsAt(int32_t delivery) const {
    const MatchStory& story = view_.GetDocument().Match.Story;
    if (story.Count <= 0) return 1;
    if (delivery >= story.Count) delivery = story.Count - 1;
    return story.Deliveries[delivery < 0 ? 0 : delivery].Innings();
}

void MatchWatch::Show(int32_t balls) {
    const MatchStory& story = view_.GetDocument().Match.Story;
    // Showing the last ball ends the watch, so a running watch has a ball left to show.
    if (balls >= story.Count) return Finish();
    view_.m_nWatchBalls = balls;
    // At an innings' last ball its scorecard stays up; the next ball brings on the next innings.
    view_.m_nInningsShown = InningsAt(balls > 0 ? balls - 1 : 0);
    if (view_.m_nPage == Commentary) view_.m_nCommentaryInnings = view_.m_nInningsShown;
    view_.Repaint();
}

void MatchWatch::Step(int32_t balls) {
    if (!Watching()) return;
    const int32_t now = view_.m_nWatchBalls;
    const MatchStory& story = view_.GetDocument().Match.Story;
    // If the first innings ends at 300, a step of 6 from 296 stops at 300. The next step finds 300
    // >= End, takes the innings of delivery 300, which is the second, and may run to that one's
    // end.
    const StorySpan span = InningsSpan(story, view_.m_nInningsShown);
    // An innings finished on screen: go on into the next one.
    const int32_t end = now >= span.End ? InningsSpan(story, InningsAt(now)).End : span.End;
    Show(now + balls < end ? now + balls : end);
}

void MatchWatch::SkipInnings() {
    if (!Watching()) return;
    Show(InningsSpan(view_.GetDocument().Match.Story, view_.m_nInningsShown).End);
}

void MatchWatch::Finish() {
    if (!Watching()) return;
    // With the count at -1, Shown gives the whole story again.
    view_.m_nWatchBalls = -1;
    view_.m_nInningsShown = view_.m_nInningsPlayed;
    if (view_.m_nPage == Commentary) view_.m_nCommentaryInnings = view_.m_nInningsShown;
    view_.Repaint();
}

std::vector<std::string> MatchWatch::CommentaryLines() const {
    std::vector<std::string> lines;
    for (const CommentaryLine& line : BuildCommentary(view_.GetDocument(), view_.m_nInningsShown, Shown())) {
        lines.push_back(line.Text);
    }
    return lines;
}

}  // namespace creaseby
