// SPDX-License-Identifier: GPL-3.0-or-later
// Forecast shard files made by hand: one well-formed shard of each kind, and each of them broken one way
// at a time (a field out of range, a number that would overflow a sum, a value of the wrong type, a tally
// that does not agree with the others); every break is refused, naming the field.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "forecast/report.h"
#include "shards/shard_merge.h"
#include "shards/shard_reader.h"
#include "temp_files.h"

namespace creaseby {
namespace {

// Shares of a place are counted in units of 1/26771144400 of a run: 2.5 runs, 1.5 runs and so on.
// The next match, shard 1 of 2 of 8 runs: the home side won 2 of its 4 runs, the touring side 1, and one
// was drawn.
const std::string kNextMatch = R"({
  "creaseby_forecast_shard": 1,
  "kind": "next-match",
  "match_type": 1,
  "state": "0123456789abcdef",
  "seed": 7,
  "runs": 8,
  "shard": 1,
  "shards": 2,
  "matches_left": 1,
  "matches_total": 1,
  "runs_played": 4,
  "teams": [
    {"team": 2, "name": "Carradonia", "places": [66927861000, 40156716600], "points": [[0, 1], [1, 1], [2, 2]], "wins": [[0, 2], [1, 2]]},
    {"team": 5, "name": "Vellmark", "places": [40156716600, 66927861000], "points": [[0, 2], [1, 1], [2, 1]], "wins": [[0, 3], [1, 1]]}
  ],
  "series_scores": [],
  "results": [2, 1, 1, 0],
  "first_innings": [[180, 1], [243, 2], [301, 1]]
}
)";

// A series of five with two matches left, all six runs in one shard: it ends 1-2 twice, 2-2 once and
// 3-1 three times.
const std::string kSeries = R"({
  "creaseby_forecast_shard": 1,
  "kind": "series",
  "match_type": 3,
  "state": "fedcba9876543210",
  "seed": 11,
  "runs": 6,
  "shard": 0,
  "shards": 1,
  "matches_left": 2,
  "matches_total": 5,
  "runs_played": 6,
  "teams": [
    {"team": 0, "name": "Ostmere", "places": [93699005400, 66927861000], "points": [[3, 2], [5, 1], [7, 3]], "wins": [[1, 2], [2, 1], [3, 3]]},
    {"team": 1, "name": "Brackwater", "places": [66927861000, 93699005400], "points": [[5, 3], [6, 3]], "wins": [[1, 3], [2, 3]]}
  ],
  "series_scores": [[1, 2, 2], [2, 2, 1], [3, 1, 3]],
  "results": [0, 0, 0, 0],
  "first_innings": []
}
)";

// A championship of three teams with one fixture left, two runs: team 0 tops the first alone and shares
// the top with team 1 in the second.
const std::string kChampionship = R"({
  "creaseby_forecast_shard": 1,
  "kind": "championship",
  "match_type": 2,
  "state": "00000000000000ff",
  "seed": 3,
  "runs": 2,
  "shard": 0,
  "shards": 1,
  "matches_left": 1,
  "matches_total": 3,
  "runs_played": 2,
  "teams": [
    {"team": 0, "name": "Alpha", "places": [40156716600, 13385572200, 0], "points": [[4, 1], [6, 1]], "wins": [[2, 1], [3, 1]]},
    {"team": 1, "name": "Beta", "places": [13385572200, 40156716600, 0], "points": [[4, 1], [5, 1]], "wins": [[2, 2]]},
    {"team": 2, "name": "Gamma", "places": [0, 0, 53542288800], "points": [[0, 2]], "wins": [[0, 2]]}
  ],
  "series_scores": [],
  "results": [0, 0, 0, 0],
  "first_innings": []
}
)";

// The text with its one occurrence of from replaced by to.
std::string Edited(const std::string& base, const std::string& from, const std::string& to) {
    // Keeps the place of the first match for the checks and the cut below. The search is for exact
    // text, so a case must quote enough of the shard to be found once: "shard": 1 with both its
    // quotes matches neither "shards": 2 nor "creaseby_forecast_shard": 1.
    const size_t at = base.find(from);
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so does
    // not compile in a function that returns a string. The test goes on after a failure here, and
    // the caller still gets a text.
    EXPECT_NE(at, std::string::npos) << from;
    // Starting at at + 1 also finds a second match that overlaps the first. When nothing was
    // found, at + 1 wraps round to 0 and the second search finds nothing either, so a missing text
    // is reported once, by the check above.
    EXPECT_EQ(base.find(from, at + 1), std::string::npos) << from << " is not one place of the shard";
    // With at equal to npos the cut below would still run: npos plus the length of from wraps
    // round to that length less one, giving the whole shard, then to, then most of the shard
    // again. The unedited text is returned instead, which the refusal cases then report as wrongly
    // accepted.
    if (at == std::string::npos) return base;
    return base.substr(0, at) + to + base.substr(at + from.size());
}

// The breaks in the next test prove something only if the unbroken shards are accepted, so this
// test is their baseline. If it fails, look here before looking at any failing case there.
TEST(ShardChecks, HandMadeShardsOfEveryKindAreAccepted) {
    for (const std::string* text : {&kNextMatch, &kSeries, &kChampionship}) {
        std::string problem;
        auto shard = ReadShard(*text, problem);
        // ASSERT ends the test here, because the next line dereferences the result; problem then
        // says which field was refused.
        ASSERT_TRUE(shard) << problem;
        // The shard is written out again and compared with the text it was read from. The literals
        // above must therefore keep the writer's field order, indentation, spaces and closing line
        // feed; reformatting one of them fails here even though it holds the same values.
        EXPECT_EQ(ShardJson(*shard), *text) << "the writer's layout, byte for byte";
    }
    auto next = ParseShard(kNextMatch);
    ASSERT_TRUE(next);
    // Teams holds the team numbers of the file in file order, and Names runs parallel to it: entry
    // 1 is team number 5, Vellmark. A position in these lists is not a team number.
    EXPECT_EQ(next->Header.Teams, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(next->Header.Names[1], "Vellmark");
    // The results are [2, 1, 1, 0] and 2 stands there once, in the first entry, so this also pins
    // HomeWin to that entry.
    EXPECT_EQ(next->Tally.Results[HomeWin], 2);
    // First innings are looked up by score, not by position: the pair [243, 2] means that two of
    // the four runs had a first innings of 243.
    EXPECT_EQ(next->Tally.FirstInnings.at(243), 2);
}

// Each case changes one stretch of a good shard and expects the exact message. Where a break
// upsets several rules, the message also fixes which check speaks first, so reordering the
// reader's checks can fail cases here although every shard is still refused.
TEST(ShardChecks, EveryFieldOutOfItsRangeIsRefusedByName) {
    // From must occur exactly once in the base shard, or Edited reports it. Problem is the whole
    // message, compared for equality, including the path to the field, such as
    // teams[0].points[0][1], with positions counted from 0.
    struct Case {
        const std::string* Base;
        std::string From, To;
        std::string Problem;
    };
    const std::string* next = &kNextMatch;
    const std::string* series = &kSeries;
    const std::string* champ = &kChampionship;
    // Many breaks keep the other sums right, so that one rule alone can catch them. Moving
    // 13385572200 from place 1 to place 2 of Alpha leaves the team's own sum at 53542288800, two
    // runs, but place 1 over all teams falls to 40156716600. Likewise wins of [[1, 2], [2, 4]]
    // still count six runs and differ only from series_scores. The counts of 9223372036854775807
    // must be refused one by one, before adding two of them overflows a signed 64-bit sum.
    const Case cases[] = {
        // What a real shard of the forecast can hold.
        {next, R"("runs_played": 4)", R"("runs_played": 0)",
         "runs_played is 0, but shard 1/2 of 8 runs plays 4"},
        {next, R"("runs_played": 4)", R"("runs_played": 5)",
         "runs_played is 5, but shard 1/2 of 8 runs plays 4"},
        {champ, "[40156716600, 13385572200, 0]", "[9223372036854775807, 13385572200, 0]",
         "teams[0].places[0] is 9223372036854775807, more than 2 runs played can share"},
        {series, "[3, 1, 3]", "[100000, 5, 3]",
         "series_scores holds the score 100000-5, more wins than a series of 5 matches has"},
        {next, R"("shard": 1)", R"("shard": 2)", "shard is 2, not one of the 2 shards"},
        {next, R"("shard": 1)", R"("shard": -1)", "shard is -1, outside 0 to 999999"},
        {next, R"("shards": 2)", R"("shards": 1000001)", "shards is 1000001, outside 1 to 1000000"},
        {next, R"("runs": 8)", R"("runs": 10000001)", "runs is 10000001, outside 1 to 10000000"},
        {next, R"("match_type": 1)", R"("match_type": 7)", "match_type is 7, outside 0 to 3"},
        {next, R"("creaseby_forecast_shard": 1)", R"("creaseby_forecast_shard": 2)",
         "creaseby_forecast_shard must be 1, the layout this program reads"},
        {next, R"("kind": "next-match")", R"("kind": "final")",
         "kind must be championship, series or next-match"},
        {next, "0123456789abcdef", "0123456789abcdeg", "state must be 16 hexadecimal digits"},
        {next, "0123456789abcdef", "0123456789abcde", "state must be 16 hexadecimal digits"},
        {next, R"("matches_total": 1)", R"("matches_total": 2)",
         "matches_total is 2; the next match is one match"},
        {series, R"("matches_left": 2)", R"("matches_left": 6)",
         "matches_left is 6, more than the 5 matches of the series"},
        {champ, R"("matches_total": 3)", R"("matches_total": 4)",
         "matches_total is 4, not the fixtures of a championship"},
        {champ, R"("matches_left": 1)", R"("matches_left": 4)",
         "matches_left is 4, more than the 3 matches of the championship"},
        {next, R"("team": 5)", R"("team": 25)", "teams[1].team is 25, outside 0 to 24"},
        {next, R"("team": 5)", R"("team": 2)", "teams[1].team is the same team as teams[0]"},
        {champ, R"("team": 1)", R"("team": 4)",
         "teams[1].team is 4; a championship lists every team in order, so it must be 1"},
        {next, R"("name": "Carradonia")", "\"name\": \"" + std::string(73, 'x') + "\"",
         "teams[0].name is longer than any team name (72 bytes)"},
        {next, R"("name": "Carradonia")", R"("name": "Carra\u0000donia")",
         "teams[0].name holds a NUL character"},
        // Tallies within the runs and adding up to them.
        {champ, "[40156716600, 13385572200, 0]", "[40156716600, 13385572200]",
         "teams[0].places must be a list of 3 numbers"},
        {champ, "[40156716600, 13385572200, 0]", "[40156716600, 13385572200, -1]",
         "teams[0].places[2] is -1, outside 0 to 9223372036854775807"},
        {next, "[66927861000, 40156716600]", "[66927861000, 40156716601]",
         "teams[0].places add up to 107084577601, not the 4 runs played (107084577600)"},
        {champ, "[40156716600, 13385572200, 0]", "[40156716600, 0, 13385572200]",
         "places[1] of the teams add up to 40156716600, not the 2 runs played (53542288800)"},
        {next, "[[0, 1], [1, 1], [2, 2]]", "[[0, 1], [1, 1], [2, 1]]",
         "teams[0].points counts 3 runs, not the 4 runs played"},
        {next, "[[0, 1], [1, 1], [2, 2]]", "[[0, -1], [1, 1], [2, 2]]",
         "teams[0].points[0][1] is -1, outside 1 to 9223372036854775807"},
        {next, "[[0, 1], [1, 1], [2, 2]]", "[[0, 0], [1, 2], [2, 2]]",
         "teams[0].points[0][1] is 0, outside 1 to 9223372036854775807"},
        {next, "[[0, 1], [1, 1], [2, 2]]", "[[0, 9223372036854775807], [1, 9223372036854775807], [2, 2]]",
         "teams[0].points counts 9223372036854775807 runs for the value 0, more than the 4 runs played"},
        {next, "[[0, 2], [1, 2]]", "[[0, 2], [0, 2]]", "teams[0].wins gives the value 0 twice"},
        {next, "[[0, 3], [1, 1]]", "[[0, 3], [2, 1]]", "teams[1].wins holds the value 2, outside 0 to 1"},
        {next, "[[0, 2], [1, 2]]", "[[0, 1], [1, 3]]", "teams[0].wins do not match results"},
        {next, "[[0, 1], [1, 1], [2, 2]]", "[[0, 1], [1, 1], [3, 2]]",
         "teams[0].points holds the value 3, outside 0 to 2"},
        {next, "[2, 1, 1, 0]", "[2, 1, 1, 1]", "results add up to 5, not the 4 runs played"},
        {next, "[2, 1, 1, 0]", "[2, 1, 1]", "results must be a list of 4 numbers"},
        {next, "[2, 1, 1, 0]", "[2, 1, 9223372036854775807, 0]",
         "results[2] is 9223372036854775807, more than the 4 runs played"},
        {next, "[180, 1]", "[9223372036854775807, 1]",
         "first_innings holds the value 9223372036854775807, outside 0 to 2147483647"},
        {next, "[180, 1]", "[-180, 1]", "first_innings holds the value -180, outside 0 to 2147483647"},
        {next, "[180, 1]", "[180, 1, 2]", "first_innings[0] must be a pair [value, runs]"},
        {next, R"("series_scores": [])", R"("series_scores": [[1, 0, 4]])",
         "series_scores must be empty: only a series has scores"},
        {series, "[0, 0, 0, 0]", "[1, 0, 0, 0]", "results must be all 0: only the next match has results"},
        {series, R"("first_innings": [])", R"("first_innings": [[100, 6]])",
         "first_innings must be empty: only the next match has a first innings"},
        {series, "[[1, 2, 2], [2, 2, 1]", "[[1, 2, 1], [1, 2, 1]", "series_scores gives the score 1-2 twice"},
        {series, "[3, 1, 3]", "[3, 1, 2]", "series_scores counts 5 runs, not the 6 runs played"},
        {series, "[3, 1, 3]", "[3, -1, 3]", "series_scores[2][1] is -1, outside 0 to 2147483647"},
        {series, "[3, 1, 3]", "[3, 2147483648, 3]",
         "series_scores[2][1] is 2147483648, outside 0 to 2147483647"},
        {series, "[[1, 3], [2, 3]]", "[[1, 2], [2, 4]]", "teams[1].wins do not match series_scores"},
        {series,
         R"("places": [93699005400, 66927861000], "points": [[3, 2], [5, 1], [7, 3]], "wins": [[1, 2], [2, 1], [3, 3]]},
    {"team": 1, "name": "Brackwater", "places": [66927861000, 93699005400])",
         R"("places": [66927861000, 93699005400], "points": [[3, 2], [5, 1], [7, 3]], "wins": [[1, 2], [2, 1], [3, 3]]},
    {"team": 1, "name": "Brackwater", "places": [93699005400, 66927861000])",
         "teams[0].places do not match series_scores"},
        {series, "[[3, 2], [5, 1], [7, 3]]", "[[3, 2], [5, 1], [11, 3]]",
         "teams[0].points holds the value 11, outside 0 to 10"},
        {series, R"("matches_left": 2)", R"("matches_left": 0)",
         "teams[0].points holds 3 values, but with no match left every run ends alike"},
        // Values of the wrong type.
        {next, R"("seed": 7)", R"("seed": "7")", "seed must be a whole number"},
        {next, R"("runs": 8)", R"("runs": 8.0)", "runs must be a whole number"},
        {next, R"("runs": 8)", R"("runs": 8e0)", "runs must be a whole number"},
        {next, R"("runs": 8)", R"("runs": null)", "runs must be a whole number"},
        {next, R"("seed": 7)", R"("seed": 4294967296)", "seed is 4294967296, outside 0 to 4294967295"},
        {next, R"("runs": 8)", R"("runs": 18446744073709551615)",
         "runs is 18446744073709551615, outside 1 to 10000000"},
        {next, R"("name": "Carradonia")", R"("name": 12)", "teams[0].name must be a text"},
        {next, "[2, 1, 1, 0]", R"({"home": 2})", "results must be a list"},
        {next, "[180, 1]", "[180, true]", "first_innings[0][1] must be a whole number"},
        {next, R"("series_scores": [])", R"("series_scores": {})", "series_scores must be a list"},
        {champ,
         R"({"team": 2, "name": "Gamma", "places": [0, 0, 53542288800], "points": [[0, 2]], "wins": [[0, 2]]})",
         R"("Gamma")", "teams[2] must be an object"},
        // Fields given twice, missing or not of the layout.
        {next, R"("seed": 7,)", R"("seed": 7, "seed": 7,)", "seed is given twice"},
        {next, "  \"seed\": 7,\n", "", "seed is missing"},
        {next, R"("seed": 7,)", R"("seed": 7, "comment": "mine",)",
         "comment is not a field of a forecast shard"},
        {next, R"(, "wins": [[0, 3], [1, 1]])", "", "teams[1].wins is missing"},
    };
    for (const Case& c : cases) {
        const std::string text = Edited(*c.Base, c.From, c.To);
        // Declared inside the loop, so a message left by the case before cannot pass for this
        // one's.
        std::string problem;
        EXPECT_FALSE(ReadShard(text, problem)) << c.Problem;
        // EXPECT lets the remaining cases run after a mismatch, and the edit is printed because
        // several cases share a field and differ only in the value put in.
        EXPECT_EQ(problem, c.Problem) << c.From << " -> " << c.To;
    }
}

// Works on files, where the test above works on text. It writes two shards that complete each
// other and several spoilt ones, checks what the merge says to each bad set, and last merges the
// good pair and follows its tallies into the report.
TEST(ShardChecks, AMergeNamesTheFileAndTheFieldAndAddsUpOnlyWholeSets) {
    testing::TempDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file. The path is thus returned only once the text has been written out.
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    };
    // Shard 0 of the same next-match forecast: the touring side won two, the home side one, one tied; so
    // each side's tallies are the other's of shard 1.
    const std::string home =
        R"("places": [66927861000, 40156716600], "points": [[0, 1], [1, 1], [2, 2]], "wins": [[0, 2], [1, 2]]},
    {"team": 5, "name": "Vellmark", "places": [40156716600, 66927861000], "points": [[0, 2], [1, 1], [2, 1]], "wins": [[0, 3], [1, 1]]})";
    // The numbers of the two sides change places while team numbers and names stay. For the home
    // side of shard 0, one win, one tie and two defeats give 1.5 shares of first place, 1.5 x
    // 26771144400 = 40156716600, and points 2 once, 1 once and 0 twice.
    const std::string swapped =
        R"("places": [40156716600, 66927861000], "points": [[0, 2], [1, 1], [2, 1]], "wins": [[0, 3], [1, 1]]},
    {"team": 5, "name": "Vellmark", "places": [66927861000, 40156716600], "points": [[0, 1], [1, 1], [2, 2]], "wins": [[0, 2], [1, 2]]})";
    // The edits belong together: with new results and the old wins the shard would be refused,
    // since wins must match results. State, seed and runs stay as they are, so both files belong
    // to one forecast.
    const std::string first = write(
        "first.json",
        Edited(Edited(Edited(kNextMatch, R"("shard": 1)", R"("shard": 0)"), "[2, 1, 1, 0]", "[1, 2, 0, 1]"),
               home, swapped));
    const std::string second = write("second.json", kNextMatch);
    const std::string zero =
        write("zero.json", Edited(kNextMatch, R"("runs_played": 4)", R"("runs_played": 0)"));
    const std::string renamed = write("renamed.json", Edited(kNextMatch, "Vellmark", "Vellmarck"));
    // first is a path, not a text, so the file is read back before the name is changed. This copy
    // stays shard 0, whereas the renamed file above is shard 1.
    const std::string renamedFirst =
        write("renamed-first.json", Edited(testing::ReadWhole(first), "Vellmark", "Vellmarck"));
    // Well-formed JSON, but a list and not an object, so there is no field to name and the refusal
    // ends after "shard file".
    const std::string list = write("list.json", "[1, 2, 3]\n");
    const std::string pipe = dir.File("pipe.json");
    // Mode 0600 lets the owner read and write the FIFO, so its refusal does not come from the
    // permission bits. A merge that did open it for reading would block for want of a writer, and
    // the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << "a FIFO is never opened, so nothing waits on it";

    struct Case {
        std::vector<std::string> Files;
        std::string Refusal;
    };
    // Some sets have two faults and fix which is reported: second given twice also lacks shard 0,
    // yet the repeat is named. The renamed shard keeps its state digits, but its team name differs
    // from the first file's, which is enough to make it another forecast; two files with the same
    // changed name agree, so there the repeat is reported.
    const Case cases[] = {
        {{first, zero},
         zero + " is not a forecast shard file: runs_played is 0, but shard 1/2 of 8 runs plays 4."},
        {{list}, list + " is not a forecast shard file."},
        {{first, renamed}, renamed + " is a shard of a different forecast (another state of play)."},
        {{second, second}, second + " repeats shard 1/2."},
        {{second}, "Shard 0/2 of the forecast is missing."},
        {{renamedFirst, renamedFirst}, renamedFirst + " repeats shard 0/2."},
        {{dir.File("")}, "Cannot read the forecast shard " + dir.File("") + "."},
        {{first, pipe}, "Cannot read the forecast shard " + pipe + "."},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_FALSE(MergeShardFiles(c.Files, refusal)) << c.Refusal;
        EXPECT_EQ(refusal, c.Refusal);
    }
    std::string refusal;
    // The files are given in reverse, shard 1 before shard 0, to show that a whole set may come in
    // any order.
    auto merged = MergeShardFiles({second, first}, refusal);
    ASSERT_TRUE(merged) << refusal;
    // Each shard played four of the eight runs, so a complete set adds up to the runs of the
    // header.
    EXPECT_EQ(merged->Tally.Runs, 8);
    // Three wins for each side in eight runs, one draw and one tie.
    const ForecastReport report = BuildReport(merged->Header, merged->Tally);
    // Fatal, because the lines below index entries 0 to 3.
    ASSERT_EQ(report.Outcomes.size(), 4u);
    // The results [2, 1, 1, 0] and [1, 2, 0, 1] add up to [3, 3, 1, 1] over eight runs. The 3.0
    // matters: 3 / 8 in whole numbers would be 0.
    EXPECT_DOUBLE_EQ(report.Outcomes[0].Chance, 3.0 / 8);
    EXPECT_DOUBLE_EQ(report.Outcomes[1].Chance, 3.0 / 8);
    EXPECT_DOUBLE_EQ(report.Outcomes[2].Chance, 1.0 / 8);
    EXPECT_DOUBLE_EQ(report.Outcomes[3].Chance, 1.0 / 8);
}

}  // namespace
}  // namespace creaseby
