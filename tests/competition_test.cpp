// SPDX-License-Identifier: GPL-3.0-or-later
// Series and championship bookkeeping: resets, the fixture rotation, the match updates and whole
// championships.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/scripted.h"
#include "stats/championship.h"
#include "stats/stats.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

using testing::FakeDialogRunner;
using testing::FakeRules;
using testing::LoadFixtureTeams;
using testing::SelectionLog;

std::unique_ptr<CCreaseby4Doc> MakeDoc(int matchType, int teams, uint32_t seed = 11) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    LoadFixtureTeams(*doc, matchType, teams);
    return doc;
}

void FixOrder(CCreaseby4Doc& doc, std::vector<int> order) {
    for (int t = 0; t < kMaxTeams; ++t) doc.Results.FixtureOrder[t] = t;
    for (size_t i = 0; i < order.size(); ++i) doc.Results.FixtureOrder[i] = order[i];
    doc.Results.FixtureOrderFixed = 1;
}

// The order positions of the next fixture, then the rotation moves on.
std::vector<std::pair<int, int>> RotatePositions(CCreaseby4Doc& doc, int fixtures) {
    std::vector<std::pair<int, int>> seen;
    for (int k = 0; k < fixtures; ++k) {
        seen.push_back({doc.Results.FixtureIndex, doc.Results.FixtureIndex + doc.Results.FixtureOffset});
        AdvanceFixture(doc);
    }
    return seen;
}

TEST(FixtureRotation, SixAndFiveTeamsMeetInTheZigZagOrder) {
    struct Case {
        int Teams;
        std::vector<std::pair<int, int>> Expected;
    };
    const Case cases[] = {
        {6,
         {{0, 3},
          {1, 4},
          {2, 5},
          {0, 4},
          {1, 5},
          {0, 2},
          {1, 3},
          {2, 4},
          {3, 5},
          {0, 5},
          {0, 1},
          {1, 2},
          {2, 3},
          {3, 4},
          {4, 5}}},
        {5, {{0, 2}, {1, 3}, {2, 4}, {0, 3}, {1, 4}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 4}}},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(OneDay, c.Teams);
        ResetResults(*doc);
        EXPECT_EQ(RotatePositions(*doc, c.Teams * (c.Teams - 1) / 2), c.Expected) << c.Teams << " teams";
    }
}

TEST(FixtureRotation, EveryPairMeetsOnceForAnyTeamCount) {
    for (int n = 2; n <= kMaxTeams; ++n) {
        auto doc = MakeDoc(TestMatch, n > 10 ? 10 : n);
        doc->TeamCount = n;
        ResetResults(*doc);
        std::set<std::pair<int, int>> pairs;
        for (auto [a, b] : RotatePositions(*doc, n * (n - 1) / 2)) {
            ASSERT_TRUE(a >= 0 && a < b && b < n) << n << " teams: " << a << "-" << b;
            pairs.insert({a, b});
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), n * (n - 1) / 2) << n << " teams";
    }
}

TEST(ResetResults, ClearsTheStandingsAndStartsTheFixturesAtTheMiddle) {
    auto doc = MakeDoc(FirstClass, 6);
    Standings& s = doc->Results;
    s.Played[2] = s.Won[2] = s.Drawn[3] = s.Tied[4] = s.Points[5] = 7;
    s.PlayedSeries[2] = s.WonSeries[2] = s.DrawnSeries[3] = s.TiedSeries[4] = s.SeriesPoints[1] = 3;
    s.BonusPoints[1] = {4, 5};
    s.RunRate[0] = {1, 2, 3, 4, 5};
    s.ChampionshipInProgress = 1;
    s.ChampionshipMatches = 9;
    s.FixtureOffset = 5;
    s.FixtureIndex = 2;
    s.OffsetStep = -3;
    s.StepSign = 1;
    ResetResults(*doc);
    EXPECT_EQ(s.Played[2] + s.Won[2] + s.Drawn[3] + s.Tied[4] + s.Points[5], 0);
    EXPECT_EQ(s.PlayedSeries[2] + s.WonSeries[2] + s.DrawnSeries[3] + s.TiedSeries[4] + s.SeriesPoints[1], 0);
    EXPECT_EQ(s.BonusPoints[1].Batting + s.BonusPoints[1].Bowling, 0);
    EXPECT_EQ(s.RunRate[0].NetRunRate + s.RunRate[0].RunsFor + s.RunRate[0].OversFor +
                  s.RunRate[0].RunsAgainst + s.RunRate[0].OversAgainst,
              0.0);
    EXPECT_EQ(s.ChampionshipInProgress, 0);
    EXPECT_EQ(s.ChampionshipMatches, 0);
    EXPECT_EQ(s.FixtureOffset, 3);
    EXPECT_EQ(s.FixtureIndex, 0);
    EXPECT_EQ(s.OffsetStep, 0);
    EXPECT_EQ(s.StepSign, -1);
}

TEST(ResetResults, ShufflesTheOrderWithOneDrawPerTeamInTurn) {
    auto doc = MakeDoc(OneDay, 5, 2024);
    RandomSource reference(2024u);
    int expected[5] = {0, 1, 2, 3, 4};
    for (int t = 0; t < 5; ++t) std::swap(expected[t], expected[reference.Random(5)]);
    ResetResults(*doc);
    EXPECT_EQ(doc->Rng.Draws(), 5u);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(doc->Results.FixtureOrder[t], expected[t]) << t;
    for (int t = 5; t < kMaxTeams; ++t) EXPECT_EQ(doc->Results.FixtureOrder[t], t);
}

TEST(ResetResults, AFixedOrderIsKeptWithoutDrawing) {
    auto doc = MakeDoc(OneDay, 6);
    FixOrder(*doc, {4, 2, 0, 5, 1, 3});
    ResetResults(*doc);
    EXPECT_EQ(doc->Rng.Draws(), 0u);
    EXPECT_EQ(std::vector<int>(doc->Results.FixtureOrder, doc->Results.FixtureOrder + 6),
              (std::vector<int>{4, 2, 0, 5, 1, 3}));
    // A later import of as many teams keeps it too.
    LoadFixtureTeams(*doc, OneDay, 6);
    ResetResults(*doc);
    EXPECT_EQ(doc->Results.FixtureOrder[0], 4);
}

// An import with fewer teams cannot keep an order naming teams that are gone: it is drawn afresh (and
// stays fixed from then on); an order that still names each remaining team once is kept.
TEST(ResetResults, AFixedOrderNamingMissingTeamsIsRedrawnAfterAnImportWithFewerTeams) {
    auto doc = MakeDoc(OneDay, 6);
    FixOrder(*doc, {5, 3, 1, 0, 2, 4});
    LoadFixtureTeams(*doc, OneDay, 4);
    ResetResults(*doc);
    EXPECT_EQ(doc->Rng.Draws(), 4u);
    std::set<int> teams(doc->Results.FixtureOrder, doc->Results.FixtureOrder + 4);
    EXPECT_EQ(teams, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(doc->Results.FixtureOrderFixed, 1);

    auto kept = MakeDoc(OneDay, 6);
    FixOrder(*kept, {2, 0, 3, 1, 5, 4});
    LoadFixtureTeams(*kept, OneDay, 4);
    ResetResults(*kept);
    EXPECT_EQ(kept->Rng.Draws(), 0u);
    EXPECT_EQ(std::vector<int>(kept->Results.FixtureOrder, kept->Results.FixtureOrder + 4),
              (std::vector<int>{2, 0, 3, 1}));
}

TEST(ResetSeries, ClearsOnlyTheSeriesColumns) {
    auto doc = MakeDoc(TestMatch, 3);
    ResetResults(*doc);
    CountMatchStart(*doc, 0, 2);
    CountMatchStart(*doc, 0, 2);
    EXPECT_EQ(doc->Results.Played[0], 2);
    EXPECT_EQ(doc->Results.PlayedSeries[2], 2);
    EXPECT_EQ(doc->Results.Played[1], 0);
    doc->Results.WonSeries[0] = doc->Results.DrawnSeries[2] = doc->Results.TiedSeries[0] = 1;
    ResetSeries(*doc);
    EXPECT_EQ(doc->Results.Played[0], 2);
    EXPECT_EQ(doc->Results.PlayedSeries[0] + doc->Results.PlayedSeries[2], 0);
    EXPECT_EQ(doc->Results.WonSeries[0] + doc->Results.DrawnSeries[2] + doc->Results.TiedSeries[0], 0);
}

TEST(RunRate, AnInningsAllOutCountsFiftyOversOtherwiseItsOvers) {
    struct Case {
        const char* What;
        int Runs, Wickets, Overs, AllOut;
        double ExpectedOvers;
    };
    const Case cases[] = {
        {"all out in 32.4 overs", 160, 10, 33, 1, 50},
        {"target reached in 45.2 overs", 251, 4, 46, 0, 46},
        {"all out in a 20-over match", 98, 10, 14, 1, 50},
        {"overs used up", 230, 7, 50, 0, 50},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(OneDay, 3);
        ResetResults(*doc);
        MatchState& m = doc->Match;
        m.CurrentInnings = 2;
        m.BattingSide = 2;
        m.FieldingSide = 0;
        m.AllOut = c.AllOut;
        m.Innings[2].Runs = c.Runs;
        m.Innings[2].Wickets = c.Wickets;
        m.Innings[2].Overs = c.Overs;
        AddInningsRunRate(*doc);
        AddInningsRunRate(*doc);  // adds up innings after innings
        EXPECT_EQ(doc->Results.RunRate[2].RunsFor, 2.0 * c.Runs) << c.What;
        EXPECT_EQ(doc->Results.RunRate[2].OversFor, 2 * c.ExpectedOvers) << c.What;
        EXPECT_EQ(doc->Results.RunRate[0].RunsAgainst, 2.0 * c.Runs) << c.What;
        EXPECT_EQ(doc->Results.RunRate[0].OversAgainst, 2 * c.ExpectedOvers) << c.What;
        EXPECT_EQ(doc->Results.RunRate[2].RunsAgainst + doc->Results.RunRate[0].RunsFor, 0.0) << c.What;
    }
}

TEST(MatchResult, WinTieAndDrawCountForTheRightTeams) {
    auto doc = MakeDoc(TestMatch, 4);
    ResetResults(*doc);
    doc->Match.HomeTeam = 1;
    doc->Match.AwayTeam = 3;
    doc->Match.Winner = 3;
    RecordMatchResult(*doc, MatchOutcome::Win);
    doc->Match.Winner = -1;
    RecordMatchResult(*doc, MatchOutcome::Tie);
    RecordMatchResult(*doc, MatchOutcome::Draw);
    RecordMatchResult(*doc, MatchOutcome::Draw);
    const Standings& s = doc->Results;
    EXPECT_EQ(s.Won[3], 1);
    EXPECT_EQ(s.WonSeries[3], 1);
    EXPECT_EQ(s.Won[1], 0);
    for (int t : {1, 3}) {
        EXPECT_EQ(s.Tied[t], 1);
        EXPECT_EQ(s.TiedSeries[t], 1);
        EXPECT_EQ(s.Drawn[t], 2);
        EXPECT_EQ(s.DrawnSeries[t], 2);
    }
    EXPECT_EQ(s.Drawn[0] + s.Drawn[2] + s.Tied[0] + s.Tied[2], 0);
}

TEST(MatchResult, FirstClassBonusPointsGoToTheSideThatEarnedThem) {
    auto doc = MakeDoc(FirstClass, 4);
    ResetResults(*doc);
    MatchState& m = doc->Match;
    m.HomeTeam = 0;
    m.AwayTeam = 2;
    m.BattingTeamOf[1] = 2;  // the touring side batted first
    m.FieldingTeamOf[1] = 0;
    m.BattingBonus[0] = 3;  // innings 1
    m.BattingBonus[1] = 1;  // innings 2
    m.BowlingBonus[0] = 2;
    m.BowlingBonus[1] = 4;
    m.Winner = -1;
    RecordMatchResult(*doc, MatchOutcome::Draw);
    RecordMatchResult(*doc, MatchOutcome::Draw);
    EXPECT_EQ(doc->Results.BonusPoints[2].Batting, 6);
    EXPECT_EQ(doc->Results.BonusPoints[2].Bowling, 8);
    EXPECT_EQ(doc->Results.BonusPoints[0].Batting, 2);
    EXPECT_EQ(doc->Results.BonusPoints[0].Bowling, 4);
}

TEST(MatchResult, OneDayRecomputesTheNetRunRateOfBothSides) {
    auto doc = MakeDoc(OneDay, 3);
    ResetResults(*doc);
    doc->Match.HomeTeam = 0;
    doc->Match.AwayTeam = 1;
    doc->Match.Winner = 0;
    doc->Results.RunRate[0] = {0, 250, 50, 200, 46};
    doc->Results.RunRate[1] = {0, 200, 46, 250, 50};
    doc->Match.BattingBonus[0] = 4;  // never counted outside first-class data
    RecordMatchResult(*doc, MatchOutcome::Win);
    EXPECT_NEAR(doc->Results.RunRate[0].NetRunRate, 0.652174, 1e-6);
    EXPECT_NEAR(doc->Results.RunRate[1].NetRunRate, -0.652174, 1e-6);
    EXPECT_EQ(doc->Results.BonusPoints[0].Batting, 0);
}

TEST(AdvanceCompetition, ASeriesMatchTakesTheDialogsFixturePositionAndNothingMore) {
    auto doc = MakeDoc(OneDay, 6);
    ResetResults(*doc);
    doc->Results.Played[0] = 4;
    int32_t series = 0;
    CompetitionChoices c;
    c.SeriesFlag = 1;
    c.FixtureOffset = 3;
    c.FixtureIndex = 2;
    AdvanceCompetition(*doc, c, series);
    EXPECT_EQ(series, 1);
    EXPECT_EQ(doc->Results.ChampionshipInProgress, 0);
    EXPECT_EQ(doc->Results.ChampionshipMatches, 1);
    EXPECT_EQ(doc->Results.FixtureIndex, 2);
    EXPECT_EQ(doc->Results.FixtureOffset, 3);
    EXPECT_EQ(doc->Results.FixtureOrderFixed, 0);
    EXPECT_EQ(doc->Results.Played[0], 4);
}

TEST(AdvanceCompetition, AChampionshipAfterASeriesStartsAfresh) {
    auto doc = MakeDoc(OneDay, 6);
    ResetResults(*doc);
    doc->Results.Played[0] = doc->Results.Won[0] = 4;
    doc->Results.ChampionshipMatches = 4;
    int32_t series = 1;
    CompetitionChoices c;
    c.SeriesFlag = 1;
    c.ChampionshipFlag = 1;
    c.FixtureOffset = 3;
    AdvanceCompetition(*doc, c, series);
    EXPECT_EQ(series, 0);
    EXPECT_EQ(doc->Results.Played[0] + doc->Results.Won[0], 0);
    EXPECT_EQ(doc->Results.ChampionshipMatches, 1);
    EXPECT_EQ(doc->Results.ChampionshipInProgress, 1);
    EXPECT_EQ(doc->Results.FixtureOrderFixed, 1);
    EXPECT_EQ(doc->Results.FixtureIndex, 1);  // moved on to the second fixture
    EXPECT_EQ(doc->Results.FixtureOffset, 3);
}

TEST(AdvanceCompetition, TheFirstChampionshipOfARunKeepsResultsAndTheMatchCount) {
    auto doc = MakeDoc(OneDay, 6);
    ResetResults(*doc);
    doc->Results.Played[2] = 1;
    doc->Results.ChampionshipMatches = 2;
    int32_t series = 0;
    CompetitionChoices c;
    c.ChampionshipFlag = 1;
    c.FixtureOffset = 3;
    AdvanceCompetition(*doc, c, series);
    EXPECT_EQ(doc->Results.Played[2], 1);
    EXPECT_EQ(doc->Results.ChampionshipMatches, 3);
    EXPECT_EQ(doc->Rng.Draws(), 6u);  // only the shuffle of the first reset
}

// Plays championship and series matches through the team-selection model and the competition rules, as
// Play Match does, with the toss's count of the match; no match is simulated.
class Season {
public:
    Season(int matchType, int teams, int homeAndAway) : doc_(MakeDoc(matchType, teams)) {
        doc_->HomeAndAway = homeAndAway;
        ResetResults(*doc_);
        SelectionLog::Clear();
    }

    // Opens the dialog; pressChampionship presses its button; home/touring (when >= 0) are picked in the
    // lists.
    bool Play(bool pressChampionship, int home = -1, int touring = -1) {
        TeamSelectionModel m(TeamSelectionInputFrom(*doc_, first_, second_, series_, 1), prompts_, runner_,
                             doc_->Rng, FakeRules());
        if (pressChampionship) m.PressChampionship();
        if (home >= 0) m.SelectTeam(Side::Home, home);
        if (touring >= 0) m.SelectTeam(Side::Touring, touring);
        presented_ = {m.Team(Side::Home), m.Team(Side::Touring)};
        if (!m.PressOk()) return false;
        TeamSelectionResult r = m.Choices();
        ResetSeries(*doc_);
        AdvanceCompetition(*doc_, r.Competition, series_);
        first_ = r.HomeTeam;
        second_ = r.TouringTeam;
        CountMatchStart(*doc_, first_, second_);
        return true;
    }

    CCreaseby4Doc& Doc() { return *doc_; }
    ScriptedPrompter& Prompts() { return prompts_; }
    int32_t Series() const { return series_; }
    std::pair<int, int> Presented() const { return presented_; }
    std::pair<int, int> OrderPair(int i, int j) const {
        return {doc_->Results.FixtureOrder[i], doc_->Results.FixtureOrder[j]};
    }

private:
    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    FakeDialogRunner runner_;
    int32_t series_ = 0;
    int first_ = 0, second_ = 1;
    std::pair<int, int> presented_;
};

TEST(Championship, SixTeamsPlayEveryPairOnceThenTheSixteenthPressOffersANewTournament) {
    Season season(OneDay, 6, 0);
    std::set<std::pair<int, int>> pairs;
    for (int k = 0; k < 15; ++k) {
        ASSERT_TRUE(season.Play(true)) << "match " << k + 1;
        auto [home, touring] = season.Presented();
        pairs.insert({std::min(home, touring), std::max(home, touring)});
    }
    EXPECT_EQ(pairs.size(), 15u);
    EXPECT_TRUE(season.Prompts().Shown().empty());
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 15);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(season.Doc().Results.Played[t], 5);

    season.Prompts().Queue(Answer::Yes);
    ASSERT_TRUE(season.Play(true));
    ASSERT_EQ(season.Prompts().Shown().size(), 1u);
    EXPECT_EQ(season.Prompts().Shown()[0].Text,
              "Commence new tournament? N.B. this will reset results and averages.");
    EXPECT_EQ(season.Prompts().Shown()[0].Caption, "Championship Completed");
    EXPECT_EQ(season.Prompts().Shown()[0].ButtonSet, Buttons::YesNo);
    EXPECT_EQ(season.Presented(), season.OrderPair(0, 3));
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 1);
    auto [home, touring] = season.Presented();
    for (int t = 0; t < 6; ++t) EXPECT_EQ(season.Doc().Results.Played[t], t == home || t == touring ? 1 : 0);
}

TEST(Championship, NoAtTheCompletedPromptLeavesTheListsAsTheyWere) {
    Season season(TestMatch, 3, 0);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(season.Play(true));
    auto before = season.Presented();
    season.Prompts().Queue(Answer::No);
    season.Prompts().Queue(Answer::No);  // and the selection then leaves the fixture: keep the dialog open
    EXPECT_FALSE(season.Play(true));
    EXPECT_EQ(season.Presented(), before);
    ASSERT_EQ(season.Prompts().Shown().size(), 2u);
    EXPECT_EQ(season.Prompts().Shown()[0].Caption, "Championship Completed");
    EXPECT_EQ(season.Prompts().Shown()[1].Caption, "Not Championship Selection");
}

TEST(Championship, FourTeamsHomeAndAwayPlayTheSecondLegReversedKeepingTheResults) {
    Season season(FirstClass, 4, 1);
    std::vector<std::pair<int, int>> firstLeg;
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(season.Play(true));
        firstLeg.push_back(season.Presented());
    }
    ASSERT_TRUE(season.Play(true));
    EXPECT_TRUE(season.Prompts().Shown().empty());
    EXPECT_EQ(season.Presented(), std::make_pair(firstLeg[0].second, firstLeg[0].first));
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 7);
    EXPECT_EQ(season.Doc().Results.Played[firstLeg[0].first], 4);  // results kept: 3 + this one
    for (int k = 1; k < 6; ++k) {
        ASSERT_TRUE(season.Play(true));
        EXPECT_EQ(season.Presented(), std::make_pair(firstLeg[k].second, firstLeg[k].first)) << k;
    }
    for (int t = 0; t < 4; ++t) EXPECT_EQ(season.Doc().Results.Played[t], 6);
    season.Prompts().Queue(Answer::Yes);
    ASSERT_TRUE(season.Play(true));
    ASSERT_EQ(season.Prompts().Shown().size(), 1u);
    EXPECT_EQ(season.Prompts().Shown()[0].Caption, "Championship Completed");
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 1);
}

TEST(Championship, StartingOneAfterASeriesMatchWarnsThenResetsResults) {
    Season season(OneDay, 4, 0);
    ASSERT_TRUE(season.Play(false, 2, 3));  // a series match
    EXPECT_EQ(season.Series(), 1);
    EXPECT_EQ(season.Doc().Results.Played[2], 1);

    season.Prompts().Queue(Answer::Cancel);
    ASSERT_TRUE(season.Play(true));  // cancelled: the lists keep the last sides; another series match
    EXPECT_EQ(season.Presented(), std::make_pair(2, 3));
    EXPECT_EQ(season.Doc().Results.ChampionshipInProgress, 0);
    EXPECT_EQ(season.Doc().Results.Played[2], 2);

    ASSERT_TRUE(season.Play(true));  // OK this time
    const auto& shown = season.Prompts().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Text, "Starting a championship will delete previous results and averages!");
    EXPECT_EQ(shown[1].Caption, "Previous Fixtures Played");
    EXPECT_EQ(shown[1].ButtonSet, Buttons::OkCancel);
    EXPECT_EQ(season.Presented(), season.OrderPair(0, 2));
    EXPECT_EQ(season.Series(), 0);
    EXPECT_EQ(season.Doc().Results.ChampionshipInProgress, 1);
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 1);
    auto [home, touring] = season.Presented();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(season.Doc().Results.Played[t], t == home || t == touring ? 1 : 0);
}

TEST(Championship, LeavingTheFixtureAsksAndYesMakesItASeriesMatch) {
    Season season(TestMatch, 4, 0);
    ASSERT_TRUE(season.Play(true));
    auto next = season.OrderPair(1, 3);  // the fixture after (0, 2)
    int other = next.first == 0 ? 1 : 0;
    season.Prompts().Queue(Answer::No);
    EXPECT_FALSE(season.Play(false, other, next.second == other ? next.first : next.second));
    ASSERT_EQ(season.Prompts().Shown().size(), 1u);
    EXPECT_EQ(season.Prompts().Shown()[0].Text, "This selection will end championship! Continue?");
    EXPECT_EQ(season.Prompts().Shown()[0].Caption, "Not Championship Selection");
    EXPECT_EQ(season.Doc().Results.ChampionshipMatches, 1);

    // Choosing the next fixture without the button passes silently.
    season.Prompts().ClearShown();
    ASSERT_TRUE(season.Play(false, next.first, next.second));
    EXPECT_TRUE(season.Prompts().Shown().empty());
    EXPECT_EQ(season.Doc().Results.ChampionshipInProgress, 1);

    season.Prompts().Queue(Answer::Yes);
    ASSERT_TRUE(season.Play(false, next.second, next.first));  // reversed: not the fixture
    EXPECT_EQ(season.Doc().Results.ChampionshipInProgress, 0);
    EXPECT_EQ(season.Series(), 1);
}

// A completed one-leg championship of 4 teams whose next fixture is order positions (1, 3): teams 0 and 2.
ChampionshipCopy CompletedChampionship() {
    ChampionshipCopy c;
    c.TeamCount = 4;
    c.FixtureCount = 6;
    c.Played = 6;
    c.Championship = 1;
    c.FixtureIndex = 1;
    c.FixtureOffset = 2;
    const int32_t order[] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) c.FixtureOrder[i] = order[i];
    return c;
}

TEST(Championship, OkOrientsTheFixtureByTheButtonsLegChoiceOnceItWasPressed) {
    struct Case {
        const char* name;
        bool press;  // pressed, then No at the completed prompt
        int home, touring;
        bool asks;
    };
    // Next fixture: positions 1 and 3, teams 0 and 2. Without a press the leg rule (all first-leg
    // fixtures played) puts team 2 at home; after a press that presented nothing the leg choice is
    // still the first leg.
    const Case cases[] = {
        {"no press, second-leg order", false, 2, 0, false},
        {"no press, first-leg order", false, 0, 2, true},
        {"pressed, first-leg order", true, 0, 2, false},
        {"pressed, second-leg order", true, 2, 0, true},
    };
    for (const Case& k : cases) {
        ChampionshipCopy c = CompletedChampionship();
        ScriptedPrompter prompts;
        if (k.press) {
            prompts.Queue(Answer::No);
            FixturePair pair;
            EXPECT_FALSE(PresentChampionshipFixture(c, prompts, pair)) << k.name;
            prompts.ClearShown();
        }
        prompts.Queue(Answer::No);
        EXPECT_EQ(CheckChampionshipSelection(c, k.home, k.touring, prompts), !k.asks) << k.name;
        ASSERT_EQ(prompts.Shown().size(), k.asks ? 1u : 0u) << k.name;
        if (k.asks) {
            EXPECT_EQ(prompts.Shown()[0].Caption, "Not Championship Selection") << k.name;
        }
    }
}

}  // namespace
}  // namespace creaseby
