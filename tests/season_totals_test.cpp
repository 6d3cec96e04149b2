// SPDX-License-Identifier: GPL-3.0-or-later
// After a scripted run of matches, the averages and standings agree with totals taken independently over the
// scorecards of the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "cli/shell.h"
#include "document/document.h"
#include "tests/cli_runner.h"
#include "view/view.h"

namespace creaseby {
namespace {

// One player's independent totals for the season. High keeps the sign convention of the averages
// it is compared with: a not-out best score is stored negative. BestRuns starts at 1000 so that
// any realistic first spell beats it, even a wicketless one: 0 for 30 turns 0/1000 into 0/30.
struct Tally {
    int Innings = 0, NotOuts = 0, Runs = 0, High = 0, Hundreds = 0, Fifties = 0, Doubles = 0;
    int Overs = 0, Maidens = 0, Conceded = 0, Wickets = 0, BestWickets = 0, BestRuns = 1000, Matches = 0;
};

// One side's totals. Unlike a player's High, HighestInnings carries no not-out sign, so the
// records entry goes through abs before the two are compared.
struct TeamTally {
    int Played = 0, Won = 0, Drawn = 0, Tied = 0;
    int HighestTotal = 0, HighestInnings = 0, BestWickets = 0;
    double RunsFor = 0, OversFor = 0, RunsAgainst = 0, OversAgainst = 0;
};

// Indexed by team and then by squad index, the same indices the document uses, so the two can be
// compared slot by slot.
struct SeasonTally {
    Tally Players[kMaxTeams][kMaxPlayers];
    TeamTally Teams[kMaxTeams];
};

// Only an exact match with the not-out text counts; any other wording on the card is taken as a
// dismissal.
bool NotOut(const char* howOut) {
    return std::strcmp(howOut, kNotOutText) == 0;
}

// Adds the match just played, read from its scorecards alone.
void AddMatch(const CCreaseby4Doc& doc, SeasonTally& season) {
    const MatchState& m = doc.Match;
    for (int side : {m.HomeTeam, m.AwayTeam}) {
        // Elevens maps a batting slot to a squad index. All eleven players are credited with the
        // match, including those who neither bat nor bowl in it.
        for (int slot = 0; slot < kElevenSize; ++slot) ++season.Players[side][m.Elevens[side][slot]].Matches;
        ++season.Teams[side].Played;
    }
    // Innings are numbered from 1, so InningsCount itself is a valid index.
    for (int i = 1; i <= m.InningsCount; ++i) {
        const InningsCard& card = m.Innings[i];
        const int bat = m.BattingTeamOf[i];
        const int field = m.FieldingTeamOf[i];
        // Two batsmen are in at the start and each wicket brings in one more: 3 wickets means 5
        // batted. At 10 wickets the sum is 12, so it is capped at the eleven.
        const int batted = std::min(kElevenSize, card.Wickets + 2);
        for (int slot = 0; slot < batted; ++slot) {
            const int p = m.Elevens[bat][slot];
            Tally& t = season.Players[bat][p];
            // The card's batting arrays are indexed by squad index, not by batting slot.
            const int r = card.BatsmanRuns[p];
            ++t.Innings;
            t.Runs += r;
            if (NotOut(card.HowOut[p])) ++t.NotOuts;
            // Only a strictly higher score replaces the best, compared without its sign. After 45
            // not out (stored as -45), a dismissal for 45 changes nothing, while one for 46 stores
            // 46.
            if (r > std::abs(t.High)) t.High = NotOut(card.HowOut[p]) ? -r : r;
            season.Teams[bat].HighestInnings = std::max(season.Teams[bat].HighestInnings, r);
            // A double hundred counts as a hundred too, but a hundred never counts as a fifty: 215
            // adds one to Doubles and one to Hundreds.
            if (r >= 200) ++t.Doubles;
            if (r >= 100)
                ++t.Hundreds;
            else if (r >= 50)
                ++t.Fifties;
        }
        for (int k = 0; k < card.AttackSize; ++k) {
            const int p = card.Attack[k];
            const BowlingFigures& f = card.Figures[p];
            Tally& t = season.Players[field][p];
            t.Overs += f.Overs;
            t.Maidens += f.Maidens;
            t.Conceded += f.Runs;
            t.Wickets += f.Wickets;
            season.Teams[field].BestWickets = std::max(season.Teams[field].BestWickets, f.Wickets);
            // More wickets win whatever they cost, and fewer runs decide between equal wickets:
            // 2/50 gives way to 2/41, and that to 3/90. The overs test keeps a listed bowler who
            // has not completed an over from turning an untouched 0/1000 into 0/0.
            if (f.Wickets > t.BestWickets) {
                t.BestWickets = f.Wickets;
                t.BestRuns = f.Runs;
            } else if (f.Wickets == t.BestWickets && f.Runs < t.BestRuns && f.Overs > 0) {
                t.BestRuns = f.Runs;
            }
        }
        season.Teams[bat].HighestTotal = std::max(season.Teams[bat].HighestTotal, card.Runs);
        // A side that is all out is charged 50 overs however quickly it fell, and this is applied
        // in every form of match. Out in 38 overs counts as 50; 4 wickets down after 38 counts as
        // 38. The same figure goes to the batting side's OversFor and the fielding side's
        // OversAgainst.
        const double overs = card.Wickets == 10 ? 50 : card.Overs;
        season.Teams[bat].RunsFor += card.Runs;
        season.Teams[bat].OversFor += overs;
        season.Teams[field].RunsAgainst += card.Runs;
        season.Teams[field].OversAgainst += overs;
    }
    if (m.Winner >= 0) {
        ++season.Teams[m.Winner].Won;
    } else {
        // Winner is negative for ties and draws alike, so only the result text separates them.
        // Either outcome is credited to both sides.
        const bool tied = std::strstr(m.ResultText, "Tied") != nullptr;
        for (int side : {m.HomeTeam, m.AwayTeam})
            ++(tied ? season.Teams[side].Tied : season.Teams[side].Drawn);
    }
}

// Every squad slot is compared, not just those who played. A player who never bowled must
// therefore still show the starting 0 wickets for 1000 runs in the document's averages.
void ExpectAgrees(const CCreaseby4Doc& doc, const SeasonTally& season) {
    for (int team = 0; team < doc.TeamCount; ++team) {
        const TeamTally& tt = season.Teams[team];
        EXPECT_EQ(doc.Results.Played[team], tt.Played) << team;
        EXPECT_EQ(doc.Results.Won[team], tt.Won) << team;
        EXPECT_EQ(doc.Results.Drawn[team], tt.Drawn) << team;
        EXPECT_EQ(doc.Results.Tied[team], tt.Tied) << team;
        EXPECT_EQ(doc.Results.RunRate[team].RunsFor, tt.RunsFor) << team;
        EXPECT_EQ(doc.Results.RunRate[team].OversFor, tt.OversFor) << team;
        EXPECT_EQ(doc.Results.RunRate[team].RunsAgainst, tt.RunsAgainst) << team;
        EXPECT_EQ(doc.Results.RunRate[team].OversAgainst, tt.OversAgainst) << team;
        // Without this, a team that never played would pass by comparing zeros with zeros.
        EXPECT_GT(tt.Played, 0) << team;
        // The records book starts empty at the import, so its own entries are the run's best.
        EXPECT_EQ(doc.Records.HighestTotal[team][team].Runs, tt.HighestTotal) << team;
        EXPECT_EQ(std::abs(doc.Records.HighestInnings[team][team].Runs), tt.HighestInnings) << team;
        EXPECT_EQ(doc.Records.BestInningsBowling[team][team].Wickets, tt.BestWickets) << team;
        for (int p = 0; p < kMaxPlayers; ++p) {
            SCOPED_TRACE(std::string(doc.PlayerName[team][p]));
            const Tally& t = season.Players[team][p];
            const PlayerAverages& a = doc.OverallAverages[team][p];
            EXPECT_EQ(a.MatchCount, t.Matches);
            EXPECT_EQ(a.Innings, t.Innings);
            EXPECT_EQ(a.NotOuts, t.NotOuts);
            EXPECT_EQ(a.Runs, t.Runs);
            EXPECT_EQ(a.HighScore, t.High);
            EXPECT_EQ(a.Hundreds, t.Hundreds);
            EXPECT_EQ(a.Fifties, t.Fifties);
            EXPECT_EQ(a.DoubleHundreds, t.Doubles);
            EXPECT_EQ(a.OversBowled, t.Overs);
            EXPECT_EQ(a.Maidens, t.Maidens);
            EXPECT_EQ(a.RunsConceded, t.Conceded);
            EXPECT_EQ(a.Wickets, t.Wickets);
            EXPECT_EQ(a.BestWickets, t.BestWickets);
            EXPECT_EQ(a.BestRuns, t.BestRuns);
        }
    }
}

class SeasonTotals : public ::testing::TestWithParam<const char*> {};

// Each team is at home once, for a match and its rematch, so every side has results to compare.
// The tally is added after each of the two, because AddMatch reads the document's current match
// and the next one takes its place.
TEST_P(SeasonTotals, AveragesAndStandingsAgreeWithTheScorecards) {
    auto dir = testing::ScratchDir(std::string("season-") + GetParam());
    std::filesystem::copy_file(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data" / GetParam(),
                               dir / GetParam());
    std::ostringstream out, err;
    auto shell = std::make_unique<Shell>(out, err, 2024u);
    ASSERT_TRUE(shell->RunLine("import " + (dir / GetParam()).string()));
    // Value-initialised on the heap, since the table holds a tally for every possible player of
    // every possible team.
    auto season = std::make_unique<SeasonTally>();
    const CCreaseby4Doc& doc = shell->Document();
    int matches = 0;
    for (int home = 0; home < doc.TeamCount; ++home) {
        // Spreads the opponents while keeping a team from meeting itself. With 25 teams, home 12
        // gives 37 % 25 = 12, so the opponent becomes 13. An even team count never needs the
        // fallback.
        const int away = (home * 3 + 1) % doc.TeamCount == home ? (home + 1) % doc.TeamCount
                                                                : (home * 3 + 1) % doc.TeamCount;
        const char* modes[] = {"computer", "first"};
        std::string line = "play " + std::to_string(home) + " " + std::to_string(away) +
                           " home=" + modes[home % 2] + " away=" + modes[(home / 2) % 2];
        ASSERT_TRUE(shell->RunLine(line)) << err.str();
        ASSERT_EQ(shell->View().m_bScorecardsAvailable, 1) << line << out.str();
        AddMatch(doc, *season);
        ASSERT_TRUE(shell->RunLine("reveal"));
        ASSERT_TRUE(shell->RunLine("rematch"));
        AddMatch(doc, *season);
        ASSERT_TRUE(shell->RunLine("reveal"));
        matches += 2;
    }
    EXPECT_EQ(matches, 2 * doc.TeamCount);
    ExpectAgrees(doc, *season);
    // The shell owns the document that doc refers to, so doc must not be used after this.
    // Destroying it before the directory goes lets any file written at close be removed as well.
    shell.reset();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Forms, SeasonTotals, ::testing::Values("one_day.txt", "first_class.txt", "test.txt"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension is cut off: "one_day.txt" becomes
                             // "one_day".
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace creaseby
