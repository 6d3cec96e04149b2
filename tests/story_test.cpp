// SPDX-License-Identifier: GPL-3.0-or-later
// The story of a match: every delivery is kept, and counted up it gives the scorecard the engine wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "document/document.h"
#include "season/season_files.h"
#include "season/season_updates.h"
#include "stats/selection.h"
#include "tests/cli_runner.h"
#include "tests/engine_support.h"
#include "tests/fixtures.h"
#include "view/commentary.h"
#include "view/page_text.h"
#include "view/story_card.h"

namespace creaseby::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kStoryMatches = 200;
#else
constexpr int kStoryMatches = 400;
#endif

void PlayBetween(CCreaseby4Doc& doc, int home, int away, int overs = 50) {
    int32_t homeEleven[kElevenSize], awayEleven[kElevenSize];
    ASSERT_TRUE(FirstElevenSelection(doc, home, homeEleven));
    ASSERT_TRUE(FirstElevenSelection(doc, away, awayEleven));
    PlayMatch(doc, home, away, homeEleven, awayEleven, 1, 1, overs);
}

// Compares the innings counted up from the story with the scorecard; "" when they agree.
std::string Disagreement(const CCreaseby4Doc& doc, int innings) {
    const InningsCard& want = doc.Match.Innings[innings];
    InningsCard got;
    CardFromStory(doc.Match.Story, innings, kMaxDeliveries, got);
    const std::string where = "innings " + std::to_string(innings) + ": ";
    if (got.Runs != want.Runs) return where + "total";
    if (got.Wickets != want.Wickets) return where + "wickets";
    if (got.Overs != want.Overs) return where + "overs";
    if (got.Wides != want.Wides || got.NoBalls != want.NoBalls || got.Byes != want.Byes ||
        got.LegByes != want.LegByes || got.Extras != want.Extras)
        return where + "extras";
    for (int w = 0; w < want.Wickets && w < 10; ++w) {
        if (got.FallOfWicket[w] != want.FallOfWicket[w])
            return where + "fall of wicket " + std::to_string(w + 1);
    }
    for (int p = 0; p < kMaxPlayers; ++p) {
        if (got.BatsmanRuns[p] != want.BatsmanRuns[p] || got.BallsFaced[p] != want.BallsFaced[p])
            return where + "batsman " + std::to_string(p);
        if (std::strcmp(got.HowOut[p], want.HowOut[p]) != 0) return where + "how out " + std::to_string(p);
        const BowlingFigures& a = got.Figures[p];
        const BowlingFigures& b = want.Figures[p];
        if (a.Overs != b.Overs || a.Maidens != b.Maidens || a.Runs != b.Runs || a.Wickets != b.Wickets ||
            a.Balls != b.Balls)
            return where + "bowler " + std::to_string(p) + " " + FiguresText(a) + " against " +
                   FiguresText(b);
    }
    if (got.BowlersUsedCount != want.BowlersUsedCount) return where + "bowlers used";
    for (int b = 0; b < want.BowlersUsedCount; ++b) {
        if (got.BowlersUsed[b] != want.BowlersUsed[b]) return where + "bowling order";
    }
    return "";
}

struct FormCase {
    int MatchType;
    int Overs;
};

class StoryAddsUp : public ::testing::TestWithParam<FormCase> {};

TEST_P(StoryAddsUp, EveryInningsOfSeededMatchesCountsUpToItsScorecard) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 4242u);
    OnNewDocument(*doc);
    LoadBenchSquads(*doc, GetParam().MatchType, 6);
    for (int n = 0; n < kStoryMatches; ++n) {
        const int home = n % 6;
        PlayBetween(*doc, home, (home + 1 + (n / 6) % 5) % 6, GetParam().Overs);
        const MatchState& m = doc->Match;
        ASSERT_EQ(m.Story.Status, StoryStatus::Kept);
        ASSERT_GT(m.Story.Count, 0);
        int balls = 0;
        for (int i = 1; i <= m.InningsCount; ++i) {
            ASSERT_EQ(Disagreement(*doc, i), "") << "match " << n;
            // The commentary closes on the innings' score, with a line for every ball and one for every over.
            const std::vector<CommentaryLine> lines = BuildCommentary(*doc, i);
            const InningsCard& card = m.Innings[i];
            ASSERT_FALSE(lines.empty());
            const std::string& closing = lines.back().Text;
            EXPECT_TRUE(lines.back().OverSummary);
            EXPECT_EQ(closing.rfind(Printf("End of over %d: ", card.Overs), 0), 0u) << closing;
            EXPECT_NE(closing.find(", " + ScoreText(card.Runs, card.Wickets) + ", "), std::string::npos)
                << closing;
            const StorySpan span = InningsSpan(m.Story, i);
            EXPECT_EQ(static_cast<int>(lines.size()), span.End - span.First + card.Overs);
            for (int p = 0; p < kMaxPlayers; ++p) balls += m.Innings[i].BallsFaced[p];
        }
        // Nothing is recorded beyond the innings played, and every ball faced is a delivery of the story.
        for (int i = m.InningsCount + 1; i <= 4; ++i) EXPECT_TRUE(InningsSpan(m.Story, i).Empty());
        ASSERT_EQ(m.Story.Count, balls) << "match " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(EachForm, StoryAddsUp,
                         ::testing::Values(FormCase{OneDay, 50}, FormCase{OneDay, 20},
                                           FormCase{FirstClass, 50}, FormCase{TestMatch, 50}));

// A test match in which nobody can be out and no stroke scores runs the whole 450 overs: the story holds
// every ball of the longest match the rules allow.
TEST(MatchStory, TheLongestMatchFits) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 99u);
    OnNewDocument(*doc);
    LoadFixtureTeams(*doc, TestMatch, 2);
    for (int t = 0; t < 2; ++t) {
        for (int p = 0; p < kMaxPlayers; ++p) {
            double* c = doc->CareerFigures[t][p];
            c[BattingAverage] = -100;  // never plays a scoring stroke
            c[StrikeRate] = -1e7;      // odds beyond any draw: never out
            c[Economy] = 0;
        }
    }
    PlayBetween(*doc, 0, 1);
    const MatchState& m = doc->Match;
    int overs = 0;
    for (int i = 1; i <= 4; ++i) overs += m.Innings[i].Overs;
    ASSERT_EQ(overs, kMaxStoryOvers);
    EXPECT_EQ(m.Story.Count, kMaxDeliveries);
    for (int i = 1; i <= m.InningsCount; ++i) EXPECT_EQ(Disagreement(*doc, i), "");
    const DeliveryRecord& last = m.Story.Deliveries[kMaxDeliveries - 1];
    EXPECT_EQ(last.Ball(), 6);
    EXPECT_EQ(last.RunsAfter(), m.Innings[last.Innings()].Runs);
}

TEST(MatchStory, AnOverBeyondTheBufferIsNotKeptAndOverwritesNothing) {
    MatchStory story{};
    story.Begin();
    story.Count = kMaxDeliveries - 3;
    DeliveryRecord* start = story.BeginOver();
    EXPECT_EQ(start, story.Scratch);
    story.EndOver(start + 6, start);
    EXPECT_EQ(story.Count, kMaxDeliveries - 3);
}

TEST(MatchStory, OpenForgetsTheStoryOfAMatchPlayedBeforeIt) {
    const std::filesystem::path dir = ScratchDir("story-open");
    const std::string state = (dir / "state.ckt").string();
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    OnNewDocument(*doc);
    LoadBenchSquads(*doc, OneDay, 2);
    std::snprintf(doc->DataFilePath, kDataPathSize, "%s", (dir / "squads.txt").string().c_str());
    ASSERT_TRUE(doc->SaveState(state.c_str()));
    // No match yet: there is still none after Open.
    ASSERT_TRUE(doc->LoadState(state.c_str()));
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::NoMatch);
    PlayBetween(*doc, 0, 1);
    ASSERT_TRUE(doc->LoadState(state.c_str()));
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::NoMatch);
    EXPECT_EQ(doc->Match.Story.Count, 0);
    doc->DataLoaded = 0;
    std::filesystem::remove_all(dir);
}

TEST(MatchStory, NewAndImportLeaveNoStoryToTell) {
    const std::filesystem::path dir = ScratchDir("story-new");
    std::filesystem::copy_file(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data" / "one_day.txt",
                               dir / "one_day.txt");
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    OnNewDocument(*doc);
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::NoMatch);
    LoadBenchSquads(*doc, OneDay, 2);
    PlayBetween(*doc, 0, 1);
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::Kept);
    EXPECT_GT(doc->Match.Story.Count, 0);
    OnNewDocument(*doc);
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::NoMatch);
    EXPECT_EQ(doc->Match.Story.Count, 0);

    // New players: the last match's story would name them, so there is none.
    LoadBenchSquads(*doc, OneDay, 2);
    PlayBetween(*doc, 0, 1);
    ImportPlayerData(*doc, (dir / "one_day.txt").string().c_str());
    ASSERT_EQ(doc->ImportFailed, 0);
    EXPECT_EQ(doc->Match.Story.Status, StoryStatus::NoMatch);
    doc->DataLoaded = 0;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace creaseby::testing
