// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a match unfold: the scorecard and commentary show it ball by ball, and nothing else changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "bench/bench.h"
#include "season/season_updates.h"
#include "stats/selection.h"
#include "tests/view_harness.h"
#include "view/match_watch.h"
#include "view/page_text.h"
#include "view/story_card.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

struct Watched : ::testing::Test {
    ViewHarness h{OneDay, 2};
    MatchWatch watch{h.View()};

    void SetUp() override {
        LoadBenchSquads(h.Doc(), OneDay, 2);
        h.Doc().Rng.SetFixedSeed(21);
        h.Doc().Rng.Seed();
        int32_t a[kElevenSize], b[kElevenSize];
        FirstElevenSelection(h.Doc(), 0, a);
        FirstElevenSelection(h.Doc(), 1, b);
        PlayMatch(h.Doc(), 0, 1, a, b, 1, 1, 20);
        // As Play Match leaves the view.
        CCreaseby4View& v = h.View();
        v.m_nPage = TeamSheets;
        v.m_nInningsShown = 0;
        v.m_nInningsPlayed = h.Doc().Match.InningsCount;
        v.m_bScorecardsAvailable = 1;
        v.m_bNavigationFree = 0;
    }
    std::string TotalLine() {
        TextCanvas page = h.Draw();
        for (const PlacedText& p : page.Placed()) {
            if (p.Text.rfind("TOTAL", 0) == 0) return p.Text;
        }
        return "";
    }
    const MatchStory& Story() { return h.Doc().Match.Story; }
};

TEST_F(Watched, TheScorecardAdvancesBallByBallAndStopsAtTheEndOfEachInnings) {
    ASSERT_TRUE(watch.Start());
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_nInningsShown, 1);
    EXPECT_EQ(TotalLine(), "TOTAL    (from 0 overs)    0-0");

    watch.Step(7);
    const DeliveryRecord& seventh = Story().Deliveries[6];
    EXPECT_EQ(TotalLine(),
              Printf("TOTAL    (from 1 overs)    %d-%d", seventh.RunsAfter(), seventh.WicketsAfter()));
    EXPECT_EQ(h.View().m_bNavigationFree, 0);

    // However fast it goes, an innings ends on screen before the next begins.
    const StorySpan first = InningsSpan(Story(), 1);
    watch.Step(100000);
    EXPECT_EQ(watch.Shown(), first.End);
    EXPECT_EQ(h.View().m_nInningsShown, 1);
    const InningsCard& one = h.Doc().Match.Innings[1];
    EXPECT_EQ(TotalLine(), Printf("TOTAL    (from %d overs)    %d", one.Overs, one.Runs) +
                               (one.Wickets == 10 ? " All out" : Printf("-%d", one.Wickets)));

    watch.Step(1);
    EXPECT_EQ(h.View().m_nInningsShown, 2);
    EXPECT_EQ(watch.Shown(), first.End + 1);

    // The last ball of the match shows the whole of it, result and all, and frees the other pages.
    watch.SkipInnings();
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(h.View().m_nInningsShown, 2);
    TextCanvas last = h.Draw();
    EXPECT_NE(last.Find("Man of the match is " + FixedText(h.Doc().Match.ManOfTheMatch)), nullptr);
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
}

TEST_F(Watched, NoResultIsShownBeforeTheLastBall) {
    ASSERT_TRUE(watch.Start());
    watch.Step(1);
    watch.SkipInnings();
    watch.Step(1);
    watch.Step(InningsSpan(Story(), 2).End - watch.Shown() - 1);
    ASSERT_TRUE(watch.Watching());
    TextCanvas page = h.Draw();
    EXPECT_EQ(page.Find("Man of the match is " + FixedText(h.Doc().Match.ManOfTheMatch)), nullptr);
    EXPECT_EQ(h.View().m_bNavigationFree, 0);
}

TEST_F(Watched, TheCommentaryKeepsPaceWithTheScorecard) {
    ASSERT_TRUE(watch.Start());
    watch.Step(8);
    const std::vector<std::string> lines = watch.CommentaryLines();
    // Eight balls and the summary of the first over.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6].rfind("End of over 1: ", 0), 0u);
    EXPECT_EQ(lines[8].rfind("1.2 ", 0), 0u);
    h.View().OnCommentary(1);
    TextCanvas page = h.Draw();
    EXPECT_NE(page.Find(lines[8]), nullptr);
    for (const PlacedText& p : page.Placed()) EXPECT_NE(p.Text.rfind("1.3 ", 0), 0u) << p.Text;
}

TEST_F(Watched, WatchingChangesNothingButWhatIsShown) {
    auto before = std::make_unique<MatchState>(h.Doc().Match);
    const uint64_t draws = h.Doc().Rng.Draws();
    ASSERT_TRUE(watch.Start());
    watch.Step(30);
    watch.SkipInnings();
    watch.Step(3);
    watch.Finish();
    EXPECT_EQ(std::memcmp(before.get(), &h.Doc().Match, sizeof(MatchState)), 0);
    EXPECT_EQ(h.Doc().Rng.Draws(), draws);
    EXPECT_EQ(h.View().m_nWatchBalls, -1);
    EXPECT_EQ(h.View().m_nInningsShown, h.View().m_nInningsPlayed);
}

TEST(MatchWatchStart, WithoutAStoryThereIsNothingToWatch) {
    ViewHarness h(OneDay, 2);
    MatchWatch watch(h.View());
    EXPECT_FALSE(watch.Start());
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(h.View().m_nPage, Welcome);
}

}  // namespace
}  // namespace creaseby
