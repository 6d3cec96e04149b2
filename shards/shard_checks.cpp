// SPDX-License-Identifier: GPL-3.0-or-later
#include "shards/shard_checks.h"

#include <cstdint>
#include <limits>

#include "tables/capacities.h"
#include "forecast/forecast_run.h"

namespace creaseby {
namespace {

// Decides whether a forecast shard agrees with itself. CheckShardContents first matches the
// tally's vector sizes to the header's teams, so that ShardChecker can index by team and place
// without bounds tests. The checker then runs its checks in a fixed order and stops at the first
// failure, leaving the field and the reason in the caller's string. Some checks look at one tally
// alone, while others rebuild a tally from a second one that describes the same runs and compare
// the two.
constexpr int64_t kMostInt32 = std::numeric_limits<int32_t>::max();

std::string Num(int64_t v) {
    return std::to_string(v);
}

std::string TeamField(size_t team, const char* field) {
    return "teams[" + std::to_string(team) + "]." + field;
}

// A championship's fixtures: each pair of some number of teams the tables hold once, or twice home and
// away.
bool IsChampionshipLength(int64_t matches) {
    // Four teams make 4 * 3 / 2 = 6 fixtures, or 12 when played twice, while no number of teams
    // gives 7. Zero teams and one team both make 0 fixtures, so a length of 0 passes.
    for (int64_t teams = 0; teams <= kMaxTeams; ++teams) {
        const int64_t fixtures = teams * (teams - 1) / 2;
        if (matches == fixtures || matches == 2 * fixtures) return true;
    }
    return false;
}

class ShardChecker {
public:
    ShardChecker(const ForecastShard& shard, std::string& problem)
        : h_(shard.Header), t_(shard.Tally), problem_(problem), runs_(shard.Tally.Runs) {}

    bool Check() {
        // The order matters. Header comes first because later checks index teams 0 and 1,
        // RunsPlayed settles runs_ before the tallies are measured against it, and TwoTeamPlaces
        // comes last because it relies on results and scores already shown to add up to runs_.
        return Header() && RunsPlayed() && Places() && TeamHistograms() && SeriesScores() && Results() &&
               FirstInnings() && TwoTeamPlaces();
    }

private:
    // Returns false so that a check can report and leave in one statement. The field and the text
    // are joined by a space, as in "matches_left is 3; the next match is one match".
    bool Fail(const std::string& field, const std::string& what) {
        problem_ = field + " " + what;
        return false;
    }

    bool NoMatchLeft() const { return h_.Kind != ForecastKind::NextMatch && h_.MatchesLeft == 0; }

    // Settles how many teams there are before anything indexes them: at least two for a
    // championship, exactly two for the other kinds. When a series has no match left, its
    // matches_total is not compared with anything, so a total of 0 or less passes.
    bool Header() {
        const size_t n = h_.Teams.size();
        if (h_.Kind == ForecastKind::Championship) {
            // Only the lower limit is tested here; ReadTeams refuses a list longer than kMaxTeams
            // before a shard it reads gets this far.
            if (n < 2)
                return Fail("teams", "holds " + Num(n) + " teams; a championship forecast reports on 2 to " +
                                         Num(kMaxTeams));
            // Matching each entry to its position rules out gaps and repeats as well: teams 0, 2
            // fail at teams[1].
            for (size_t i = 0; i < n; ++i)
                if (h_.Teams[i] != static_cast<int32_t>(i))
                    return Fail(TeamField(i, "team"), "is " + Num(h_.Teams[i]) +
                                                          "; a championship lists every team in order, so it "
                                                          "must be " +
                                                          Num(i));
            if (!IsChampionshipLength(h_.MatchesTotal))
                return Fail("matches_total",
                            "is " + Num(h_.MatchesTotal) + ", not the fixtures of a championship");
            if (h_.MatchesLeft > h_.MatchesTotal)
                return Fail("matches_left", "is " + Num(h_.MatchesLeft) + ", more than the " +
                                                Num(h_.MatchesTotal) + " matches of the championship");
            return true;
        }
        if (n != 2)
            return Fail("teams",
                        "holds " + Num(n) + " teams; a series or next-match forecast reports on two");
        if (h_.Teams[0] == h_.Teams[1]) return Fail(TeamField(1, "team"), "is the same team as teams[0]");
        if (h_.Kind == ForecastKind::NextMatch) {
            if (h_.MatchesTotal != 1)
                return Fail("matches_total", "is " + Num(h_.MatchesTotal) + "; the next match is one match");
            if (h_.MatchesLeft != 1)
                return Fail("matches_left", "is " + Num(h_.MatchesLeft) + "; the next match is one match");
            return true;
        }
        // A series whose length was lowered below the matches played has none left.
        if (h_.MatchesLeft > 0 && h_.MatchesLeft > h_.MatchesTotal)
            return Fail("matches_left", "is " + Num(h_.MatchesLeft) + ", more than the " +
                                            Num(h_.MatchesTotal) + " matches of the series");
        return true;
    }

    bool RunsPlayed() {
        ForecastRunOptions o;
        o.Runs = h_.Runs;
        o.ShardIndex = h_.ShardIndex;
        o.ShardCount = h_.ShardCount;
        // Tested before ShardRuns is asked, so a share is worked out only for an index below the
        // shard count.
        if (h_.ShardIndex >= h_.ShardCount)
            return Fail("shard",
                        "is " + Num(h_.ShardIndex) + ", not one of the " + Num(h_.ShardCount) + " shards");
        const int64_t share = ShardRuns(o);
        if (runs_ != share)
            return Fail("runs_played", "is " + Num(runs_) + ", but shard " + Num(h_.ShardIndex) + "/" +
                                           Num(h_.ShardCount) + " of " + Num(h_.Runs) + " runs plays " +
                                           Num(share));
        return true;
    }

    // Every run shares each place among the teams level on it, and each team among the places it is
    // level over: a whole run's worth either way.
    bool Places() {
        const int64_t whole = runs_ * kShareUnit;  // at most ten million runs: far within 64 bits
        const size_t n = h_.Teams.size();
        // Take 2 runs, one with the first team ahead and one level. In units of kShareUnit its
        // places are 1.5 and 0.5, and the other team's are 0.5 and 1.5, so each team and each
        // place adds up to 2.
        for (size_t i = 0; i < n; ++i) {
            int64_t sum = 0;
            for (size_t p = 0; p < n; ++p) {
                const int64_t share = t_.Teams[i].Places[p];
                // An entry can be as large as int64_t allows when it is read. Testing it before it
                // is added keeps both sums in this method within the number of teams times whole,
                // so neither overflows.
                if (share > whole)
                    return Fail(TeamField(i, "places") + "[" + Num(p) + "]",
                                "is " + Num(share) + ", more than " + Num(runs_) + " runs played can share");
                sum += share;
            }
            if (sum != whole)
                return Fail(TeamField(i, "places"), "add up to " + Num(sum) + ", not the " + Num(runs_) +
                                                        " runs played (" + Num(whole) + ")");
        }
        // Correct team sums do not prove the place sums. Over 2 runs, two teams that both hold 2
        // shares of first place pass the loop above, yet first place then adds up to 4 shares and
        // second to 0.
        for (size_t p = 0; p < n; ++p) {
            int64_t sum = 0;
            for (size_t i = 0; i < n; ++i) sum += t_.Teams[i].Places[p];
            if (sum != whole)
                return Fail("places[" + Num(p) + "] of the teams", "add up to " + Num(sum) + ", not the " +
                                                                       Num(runs_) + " runs played (" +
                                                                       Num(whole) + ")");
        }
        return true;
    }

    // Values within [lowest, highest], each reached by at most the runs played and all of them by exactly
    // those; a forecast with no match left ends every run alike.
    bool CheckHistogram(const Histogram& h, const std::string& field, int64_t lowest, int64_t highest) {
        int64_t sum = 0;
        for (const auto& [value, runs] : h) {
            if (value < lowest || value > highest)
                return Fail(field, "holds the value " + Num(value) + ", outside " + Num(lowest) + " to " +
                                       Num(highest));
            // Tested before the addition for the same reason as in Places: one huge count could
            // otherwise overflow sum and wrap it to a believable total.
            if (runs > runs_)
                return Fail(field, "counts " + Num(runs) + " runs for the value " + Num(value) +
                                       ", more than the " + Num(runs_) + " runs played");
            sum += runs;
        }
        // An empty histogram passes only when the shard plays no runs.
        if (sum != runs_)
            return Fail(field, "counts " + Num(sum) + " runs, not the " + Num(runs_) + " runs played");
        if (NoMatchLeft() && h.size() > 1)
            return Fail(field,
                        "holds " + Num(h.size()) + " values, but with no match left every run ends alike");
        return true;
    }

    bool TeamHistograms() {
        // The most a team can have: a championship's standings hold 32-bit counts; a series played out has
        // at most its matches won, at two points a win; the next match is one match.
        int64_t mostWins = kMostInt32, mostPoints = kMostInt32;
        if (h_.Kind == ForecastKind::NextMatch) {
            mostWins = 1;
            mostPoints = 2;
        } else if (h_.Kind == ForecastKind::Series && h_.MatchesLeft > 0) {
            // Header has shown that matches_left is no more than matches_total, so this limit is
            // at least 1. A series with none left keeps the int32 limit, because its length may
            // lie below the wins already made.
            mostWins = h_.MatchesTotal;
            // Widened before doubling: a total of 2000000000 matches gives 4000000000 points,
            // which does not fit in 32 bits.
            mostPoints = 2 * int64_t{h_.MatchesTotal};
        }
        for (size_t i = 0; i < h_.Teams.size(); ++i) {
            // The lowest value of 0 matters, since ReadHistogram lets negative values through and
            // leaves them to be refused here.
            if (!CheckHistogram(t_.Teams[i].Points, TeamField(i, "points"), 0, mostPoints) ||
                !CheckHistogram(t_.Teams[i].Wins, TeamField(i, "wins"), 0, mostWins))
                return false;
        }
        return true;
    }

    // Rebuilds each team's wins from its side of the scores and compares them with the histograms
    // given. Scores of 2-1 in 3 runs and 2-0 in 1 run make 2 wins in 4 runs for the first team,
    // and 1 win in 3 runs and 0 wins in 1 run for the second.
    bool SeriesScores() {
        if (h_.Kind != ForecastKind::Series) {
            if (!t_.SeriesScores.empty())
                return Fail("series_scores", "must be empty: only a series has scores");
            return true;
        }
        int64_t sum = 0;
        Histogram first, second;
        for (const auto& [score, runs] : t_.SeriesScores) {
            const std::string text = Num(score.first) + "-" + Num(score.second);
            // The total is a limit only while matches are left. One side is widened first, because
            // two int32 win counts can add up to more than 32 bits hold.
            if (h_.MatchesLeft > 0 && int64_t{score.first} + score.second > h_.MatchesTotal)
                return Fail("series_scores", "holds the score " + text + ", more wins than a series of " +
                                                 Num(h_.MatchesTotal) + " matches has");
            if (runs > runs_)
                return Fail("series_scores", "counts " + Num(runs) + " runs for the score " + text +
                                                 ", more than the " + Num(runs_) + " runs played");
            sum += runs;
            first[score.first] += runs;
            second[score.second] += runs;
        }
        if (sum != runs_)
            return Fail("series_scores",
                        "counts " + Num(sum) + " runs, not the " + Num(runs_) + " runs played");
        // Each run's score is the two teams' wins.
        if (first != t_.Teams[0].Wins) return Fail(TeamField(0, "wins"), "do not match series_scores");
        if (second != t_.Teams[1].Wins) return Fail(TeamField(1, "wins"), "do not match series_scores");
        return true;
    }

    bool Results() {
        int64_t sum = 0;
        for (int r = 0; r < kResultKinds; ++r) {
            if (t_.Results[r] > runs_)
                return Fail("results[" + Num(r) + "]",
                            "is " + Num(t_.Results[r]) + ", more than the " + Num(runs_) + " runs played");
            sum += t_.Results[r];
        }
        if (h_.Kind != ForecastKind::NextMatch) {
            // ReadShard accepts no negative result count, so a sum of 0 means that each count is
            // 0.
            if (sum != 0) return Fail("results", "must be all 0: only the next match has results");
            return true;
        }
        if (sum != runs_)
            return Fail("results", "add up to " + Num(sum) + ", not the " + Num(runs_) + " runs played");
        // One match: the home side won it, or the touring side, or neither.
        const Histogram home = WonOrNot(t_.Results[HomeWin]), away = WonOrNot(t_.Results[AwayWin]);
        // The first team is the home side, so its wins come from HomeWin alone; a run with another
        // result counts as 0 wins for it.
        if (t_.Teams[0].Wins != home) return Fail(TeamField(0, "wins"), "do not match results");
        if (t_.Teams[1].Wins != away) return Fail(TeamField(1, "wins"), "do not match results");
        return true;
    }

    // Leaves out a side with no runs, because the maps are compared whole and ReadHistogram
    // refuses a count of 0. With 10 runs and 4 won it holds 0 for 6 runs and 1 for 4; with all 10
    // won it holds only 1 for 10.
    Histogram WonOrNot(int64_t won) const {
        Histogram h;
        if (runs_ - won > 0) h[0] = runs_ - won;
        if (won > 0) h[1] = won;
        return h;
    }

    bool FirstInnings() {
        if (h_.Kind != ForecastKind::NextMatch) {
            if (!t_.FirstInnings.empty())
                return Fail("first_innings", "must be empty: only the next match has a first innings");
            return true;
        }
        // CheckHistogram also makes the counts add up to runs_, so there is one first-innings
        // value for each run.
        return CheckHistogram(t_.FirstInnings, "first_innings", 0, kMostInt32);
    }

    // Two teams are placed by their wins: the one with more is first, level ones share both places.
    bool TwoTeamPlaces() {
        // A championship must have empty scores and zero results, which leaves nothing here to
        // rebuild its places from.
        if (h_.Kind == ForecastKind::Championship) return true;
        int64_t ahead = 0, level = 0;
        const char* from = "results";
        if (h_.Kind == ForecastKind::NextMatch) {
            ahead = t_.Results[HomeWin];
            // Cannot go below zero, since Results has shown that all the result counts together
            // make runs_.
            level = runs_ - t_.Results[HomeWin] - t_.Results[AwayWin];
        } else {
            from = "series_scores";
            for (const auto& [score, runs] : t_.SeriesScores) {
                if (score.first > score.second) ahead += runs;
                if (score.first == score.second) level += runs;
            }
        }
        // With 6 runs, 3 ahead and 2 level, the first team holds 3 + 2 / 2 = 4 units of first
        // place. One comparison is enough: Places has shown that each team and each place adds up
        // to 6, so the other three entries must be 2, 2 and 4.
        if (t_.Teams[0].Places[0] != ahead * kShareUnit + level * (kShareUnit / 2))
            return Fail(TeamField(0, "places"), std::string("do not match ") + from);
        return true;
    }

    const ForecastHeader& h_;
    const ForecastTally& t_;
    // Written only by Fail, so a shard that passes leaves the caller's string as it was.
    std::string& problem_;
    // Comes from the tally itself, and can be relied on only after RunsPlayed has matched it to
    // the share worked out from the header.
    const int64_t runs_;
};

}  // namespace

bool CheckShardContents(const ForecastShard& shard, std::string& problem) {
    if (shard.Tally.Teams.size() != shard.Header.Teams.size()) {
        problem = "teams must give a tally for every team";
        return false;
    }
    for (const TeamTally& team : shard.Tally.Teams) {
        if (team.Places.size() != shard.Header.Teams.size()) {
            problem = "places must be given for every team";
            return false;
        }
    }
    // The checker lives only for this expression, so its references to the shard and to problem
    // stay valid throughout.
    return ShardChecker(shard, problem).Check();
}

}  // namespace creaseby
