// SPDX-License-Identifier: GPL-3.0-or-later
// Forecasts: the same answer on any number of threads and from merged shards, agreement with playing the
// rest of a series by hand, the chances the rules fix, and every refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/shell.h"
#include "cli_runner.h"
#include "document/document.h"
#include "forecast/forecast_request.h"
#include "forecast/json.h"
#include "forecast/report.h"
#include "forecast/shard_file.h"
#include "season/season_files.h"
#include "shards/shard_merge.h"
#include "shards/shard_reader.h"
#include "temp_files.h"
#include "view/view.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

// A command-line session in this process, on a copy of a bundled data file so its records file stays in
// the scratch folder.
class Session {
public:
    Session(const testing::TempDir& dir, const char* dataFile, uint32_t seed,
            const std::string& copyName = "")
        : shell_(std::make_unique<Shell>(out_, err_, seed)) {
        const std::string copy = dir.File(copyName.empty() ? dataFile : copyName);
        if (!fs::exists(copy)) fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / dataFile, copy);
        Run("import " + copy);
    }
    void Run(const std::string& line) { ASSERT_TRUE(shell_->RunLine(line)) << line << ": " << err_.str(); }
    CCreaseby4Doc& Doc() { return shell_->Document(); }
    CCreaseby4View& View() { return shell_->View(); }
    std::string Out() const { return out_.str(); }
    std::string Err() const { return err_.str(); }
    void ClearOut() { out_.str(""); }
    Shell& Cli() { return *shell_; }

private:
    std::ostringstream out_, err_;
    std::unique_ptr<Shell> shell_;
};

ForecastShard Forecast(Session& s, int64_t runs, int32_t threads, uint32_t seed, int32_t shard = 0,
                       int32_t shards = 1) {
    ForecastRunOptions o;
    o.Runs = runs;
    o.Threads = threads;
    o.Seed = seed;
    o.ShardIndex = shard;
    o.ShardCount = shards;
    std::string refusal;
    auto result = PlayForecast(s.Doc(), s.View().ForecastSetupNow(), o, refusal);
    EXPECT_TRUE(result) << refusal;
    return result ? *result : ForecastShard{ForecastHeader{}, ForecastTally(0)};
}

std::string Table(const ForecastShard& s) {
    return ReportTable(BuildReport(s.Header, s.Tally));
}

TEST(ForecastRuns, ThreadCountAndShardsDoNotChangeTheReport) {
    testing::TempDir dir;
    Session s(dir, "one_day.txt", 11);
    s.Run("preferences home-and-away=1");
    s.Run("fixture");
    s.Run("reveal");
    s.Run("fixture");
    s.Run("reveal");
    const ForecastShard one = Forecast(s, 60, 1, 5);
    ASSERT_EQ(one.Header.Kind, ForecastKind::Championship);
    const std::string table = Table(one);
    EXPECT_EQ(Table(Forecast(s, 60, 2, 5)), table);
    EXPECT_EQ(Table(Forecast(s, 60, AllCores(), 5)), table);
    EXPECT_EQ(Forecast(s, 60, 3, 5).Tally, one.Tally);
    EXPECT_NE(Table(Forecast(s, 60, 2, 6)), table) << "another base seed plays other matches";

    std::vector<std::string> files;
    for (int k = 0; k < 4; ++k) {
        files.push_back(dir.File("part-" + std::to_string(k) + ".json"));
        std::ofstream(files.back()) << ShardJson(Forecast(s, 60, 2, 5, k, 4));
    }
    std::string refusal;
    auto merged = MergeShardFiles({files[2], files[0], files[3], files[1]}, refusal);
    ASSERT_TRUE(merged) << refusal;
    EXPECT_EQ(Table(*merged), table);
    EXPECT_EQ(ReportJson(BuildReport(merged->Header, merged->Tally)),
              ReportJson(BuildReport(one.Header, one.Tally)));
}

TEST(ForecastRuns, LeaveTheDocumentAsItWas) {
    testing::TempDir dir;
    Session s(dir, "test.txt", 4);
    s.Run("play 0 1");
    s.Run("reveal");
    const uint64_t draws = s.Doc().Rng.Draws();
    auto results = std::make_unique<Standings>(s.Doc().Results);
    auto match = std::make_unique<MatchState>(s.Doc().Match);
    auto records = std::make_unique<RecordsBook>(s.Doc().Records);
    Forecast(s, 20, 2, 1);
    EXPECT_EQ(s.Doc().Rng.Draws(), draws);
    EXPECT_EQ(std::memcmp(results.get(), &s.Doc().Results, sizeof *results), 0);
    EXPECT_EQ(std::memcmp(match.get(), &s.Doc().Match, sizeof *match), 0);
    EXPECT_EQ(std::memcmp(records.get(), &s.Doc().Records, sizeof *records), 0);
}

// Run i of a forecast is the rest of the series played with Rematch after seeding the generator with run
// i's seed: the forecast's tally must be the tally of those series played by hand.
TEST(ForecastRuns, AgreeWithTheRestOfATestSeriesPlayedByRematch) {
    testing::TempDir dir;
    constexpr uint32_t kSessionSeed = 8, kBase = 2024;
    constexpr int kRuns = 300;
    Session base(dir, "test.txt", kSessionSeed);
    base.Run("play 2 5 home=first away=computer");
    base.Run("reveal");
    const ForecastShard forecast = Forecast(base, kRuns, 4, kBase);
    ASSERT_EQ(forecast.Header.Kind, ForecastKind::Series);
    ASSERT_EQ(forecast.Header.MatchesLeft, 4);

    // The runs by hand are many whole sessions: they are shared out over a few threads.
    constexpr int kHands = 4;
    std::map<std::pair<int32_t, int32_t>, int64_t> handScores[kHands];
    Histogram handWins[kHands];
    {
        std::vector<std::jthread> hands;
        for (int h = 0; h < kHands; ++h) {
            hands.emplace_back([&, h] {
                for (int i = h; i < kRuns; i += kHands) {
                    // Each hand its own data file, so the records files are not written by two at once.
                    Session s(dir, "test.txt", kSessionSeed, "hand" + std::to_string(h) + ".txt");
                    s.Run("play 2 5 home=first away=computer");
                    s.Run("reveal");
                    s.Doc().Rng.SetFixedSeed(RunSeed(kBase, i));
                    s.Doc().Rng.Seed();
                    for (int m = 0; m < 4; ++m) {
                        s.Run("rematch");
                        s.Run("reveal");
                    }
                    const Standings& r = s.Doc().Results;
                    EXPECT_EQ(r.PlayedSeries[2], 5);
                    handScores[h][{r.WonSeries[2], r.WonSeries[5]}] += 1;
                    handWins[h][r.WonSeries[2]] += 1;
                }
            });
        }
    }
    std::map<std::pair<int32_t, int32_t>, int64_t> scores;
    Histogram homeWins;
    for (int h = 0; h < kHands; ++h) {
        for (const auto& [score, n] : handScores[h]) scores[score] += n;
        for (const auto& [wins, n] : handWins[h]) homeWins[wins] += n;
    }
    EXPECT_EQ(forecast.Tally.SeriesScores, scores);
    EXPECT_EQ(forecast.Tally.Teams[0].Wins, homeWins);
}

// The same for the rest of a home-and-away championship played fixture by fixture, second leg included.
TEST(ForecastRuns, AgreeWithTheRestOfAChampionshipPlayedFixtureByFixture) {
    testing::TempDir dir;
    constexpr uint32_t kSessionSeed = 12, kBase = 77;
    constexpr int kRuns = 12;
    auto start = [&](Session& s) {
        s.Run("preferences home-and-away=1");
        for (int m = 0; m < 2; ++m) {
            s.Run("fixture home=first away=first");
            s.Run("reveal");
        }
    };
    Session base(dir, "one_day.txt", kSessionSeed);
    start(base);
    const ForecastShard forecast = Forecast(base, kRuns, 3, kBase);
    ASSERT_EQ(forecast.Header.Kind, ForecastKind::Championship);
    const int teams = base.Doc().TeamCount;
    const int left = teams * (teams - 1) - 2;
    ASSERT_EQ(forecast.Header.MatchesLeft, left);

    constexpr int kHands = 4;
    std::vector<std::vector<Histogram>> wins(kHands, std::vector<Histogram>(teams));
    std::vector<std::vector<Histogram>> points(kHands, std::vector<Histogram>(teams));
    {
        std::vector<std::jthread> hands;
        for (int h = 0; h < kHands; ++h) {
            hands.emplace_back([&, h] {
                for (int i = h; i < kRuns; i += kHands) {
                    Session s(dir, "one_day.txt", kSessionSeed, "hand" + std::to_string(h) + ".txt");
                    start(s);
                    s.Doc().Rng.SetFixedSeed(RunSeed(kBase, i));
                    s.Doc().Rng.Seed();
                    for (int m = 0; m < left; ++m) {
                        s.Run("fixture home=first away=first");
                        s.Run("reveal");
                    }
                    const Standings& r = s.Doc().Results;
                    EXPECT_EQ(r.ChampionshipMatches, teams * (teams - 1));
                    for (int t = 0; t < teams; ++t) {
                        wins[h][t][r.Won[t]] += 1;
                        points[h][t][2 * r.Won[t] + r.Tied[t]] += 1;
                    }
                }
            });
        }
    }
    for (int t = 0; t < teams; ++t) {
        Histogram w, p;
        for (int h = 0; h < kHands; ++h) {
            for (const auto& [v, n] : wins[h][t]) w[v] += n;
            for (const auto& [v, n] : points[h][t]) p[v] += n;
        }
        EXPECT_EQ(forecast.Tally.Teams[t].Wins, w) << t;
        EXPECT_EQ(forecast.Tally.Teams[t].Points, p) << t;
    }
}

TEST(ForecastRuns, ASeriesAlreadyWonIsCertain) {
    testing::TempDir dir;
    Session s(dir, "test.txt", 3);
    s.Run("play 0 1");
    s.Run("reveal");
    // Three wins out of three in a five-match series, however the last two go.
    Standings& r = s.Doc().Results;
    r.PlayedSeries[0] = r.PlayedSeries[1] = 3;
    r.WonSeries[0] = 3;
    r.WonSeries[1] = r.DrawnSeries[0] = r.DrawnSeries[1] = r.TiedSeries[0] = r.TiedSeries[1] = 0;
    const ForecastReport report = BuildReport(Forecast(s, 50, 2, 9).Header, Forecast(s, 50, 2, 9).Tally);
    ASSERT_EQ(report.Teams.size(), 2u);
    EXPECT_EQ(report.Teams[0].Team, 0);
    EXPECT_EQ(report.Teams[0].Chance, 1.0);
    EXPECT_EQ(report.Teams[0].Error, 0.0);
    EXPECT_EQ(report.Teams[1].Chance, 0.0);
    EXPECT_NE(ReportTable(report).find("100.0%   0.00"), std::string::npos);
}

TEST(ForecastRuns, ATeamThatCannotReachTheLeaderHasNoChance) {
    testing::TempDir dir;
    Session s(dir, "test.txt", 3);
    s.Run("fixture");
    s.Run("reveal");
    ASSERT_EQ(s.Doc().Results.ChampionshipInProgress, 1);
    // 27 fixtures are left and no team plays more than 7 of them (14 points): nine more wins put the leader
    // beyond anyone's reach, while the places below stay open.
    Standings& r = s.Doc().Results;
    const int leader = r.FixtureOrder[3];
    r.Won[leader] += 9;
    const ForecastReport report = BuildReport(Forecast(s, 30, 4, 2).Header, Forecast(s, 30, 4, 2).Tally);
    ASSERT_EQ(report.Teams.size(), 8u);
    EXPECT_EQ(report.Teams[0].Team, leader);
    EXPECT_EQ(report.Teams[0].Chance, 1.0);
    EXPECT_EQ(report.Teams[0].Places[0], 1.0);
    for (size_t i = 1; i < report.Teams.size(); ++i) {
        EXPECT_EQ(report.Teams[i].Chance, 0.0) << report.Teams[i].Name;
        EXPECT_EQ(report.Teams[i].Places[0], 0.0);
    }
}

TEST(ForecastRuns, WithNoSeriesRunningForecastTheNextMatchOfTheLastTwoTeams) {
    testing::TempDir dir;
    Session s(dir, "first_class.txt", 3);
    const ForecastShard f = Forecast(s, 40, 2, 3);
    EXPECT_EQ(f.Header.Kind, ForecastKind::NextMatch);
    EXPECT_EQ(f.Header.Teams, (std::vector<int32_t>{0, 1}));
    int64_t results = 0;
    for (int64_t n : f.Tally.Results) results += n;
    EXPECT_EQ(results, 40);
    int64_t totals = 0;
    for (const auto& [runs, n] : f.Tally.FirstInnings) totals += n;
    EXPECT_EQ(totals, 40);
    const std::string table = Table(f);
    EXPECT_EQ(table.rfind("Next match forecast: ", 0), 0u) << table;
    EXPECT_NE(table.find("\nDraw "), std::string::npos);
    EXPECT_NE(table.find("\nFirst-innings total: mean "), std::string::npos);
}

TEST(ForecastReports, ChancesSpreadsAndSharedPlacesHaveTheirWorkedValues) {
    ForecastHeader h;
    h.Kind = ForecastKind::Championship;
    h.Teams = {0, 1, 2};
    h.Names = {"Alpha", "Beta", "Gamma"};
    h.MatchesLeft = 1;
    h.MatchesTotal = 3;
    h.Seed = 4;
    ForecastTally t(3);
    // Four runs: Alpha and Beta level on top twice, Alpha alone twice.
    AddRun(t, {{5, 5, 3}, {4, 4, 2}, {2, 2, 1}}, false, false);
    AddRun(t, {{5, 5, 3}, {4, 4, 2}, {2, 2, 1}}, false, false);
    AddRun(t, {{9, 5, 3}, {8, 4, 2}, {4, 2, 1}}, false, false);
    AddRun(t, {{9, 1, 3}, {8, 0, 2}, {4, 0, 1}}, false, false);
    const ForecastReport r = BuildReport(h, t);
    ASSERT_EQ(r.Teams.size(), 3u);
    EXPECT_EQ(r.Teams[0].Name, "Alpha");
    EXPECT_DOUBLE_EQ(r.Teams[0].Chance, 0.75);  // 1/2 + 1/2 + 1 + 1 over 4
    EXPECT_DOUBLE_EQ(r.Teams[0].Error, std::sqrt(0.75 * 0.25 / 4));
    EXPECT_DOUBLE_EQ(r.Teams[1].Chance, 0.25);
    EXPECT_EQ(r.Teams[1].Places, (std::vector<double>{0.25, 0.5, 0.25}));
    EXPECT_EQ(r.Teams[2].Places, (std::vector<double>{0.0, 0.25, 0.75}));
    // Alpha's points 4, 4, 8, 8: mean 6, sd 2, 5th percentile 4, 95th 8.
    EXPECT_DOUBLE_EQ(r.Teams[0].Points.Mean, 6.0);
    EXPECT_DOUBLE_EQ(r.Teams[0].Points.Sd, 2.0);
    EXPECT_EQ(r.Teams[0].Points.P5, 4);
    EXPECT_EQ(r.Teams[0].Points.P95, 8);
    const std::string table = ReportTable(r);
    EXPECT_EQ(table.substr(0, table.find('\n', table.find('\n') + 1)),
              "Championship forecast: 1 of 3 matches still to play\n4 runs, base seed 4");
    EXPECT_NE(table.find("\nAlpha                      75.0%  21.65     6.0    2.0     4     8     3.0    "
                         "1.0     2     4\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("\nBeta                       25.0%   50.0%   25.0%\n"), std::string::npos) << table;
}

TEST(ForecastShards, RoundTripAndRefuseWhatDoesNotBelong) {
    testing::TempDir dir;
    Session s(dir, "test.txt", 6);
    s.Run("play 0 1");
    s.Run("reveal");
    const ForecastShard a = Forecast(s, 10, 1, 3, 0, 2);
    auto back = ParseShard(ShardJson(a));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Tally, a.Tally);
    EXPECT_EQ(ShardJson(*back), ShardJson(a));

    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    };
    const std::string first = write("a.json", ShardJson(a));
    s.Run("results");  // rewrites the points from the counts: still the same state
    const std::string second = write("b.json", ShardJson(Forecast(s, 10, 1, 3, 1, 2)));
    const std::string otherSeed = write("c.json", ShardJson(Forecast(s, 10, 1, 4, 1, 2)));
    const std::string otherRuns = write("d.json", ShardJson(Forecast(s, 12, 1, 3, 1, 2)));
    const std::string broken = write("e.json", ShardJson(a).substr(0, 80));
    s.Run("rematch");
    s.Run("reveal");
    const std::string otherState = write("f.json", ShardJson(Forecast(s, 10, 1, 3, 1, 2)));

    struct Case {
        std::vector<std::string> Files;
        std::string Refusal;
    };
    const Case cases[] = {
        {{first, otherSeed}, otherSeed + " is a shard of a different forecast (another base seed)."},
        {{first, otherRuns}, otherRuns + " is a shard of a different forecast (another number of runs)."},
        {{first, otherState}, otherState + " is a shard of a different forecast (another state of play)."},
        {{first, broken}, broken + " is not a forecast shard file: it is not JSON ("},
        {{first, first}, first + " repeats shard 0/2."},
        {{first}, "Shard 1/2 of the forecast is missing."},
        {{first, dir.File("none.json")}, "Cannot read the forecast shard " + dir.File("none.json") + "."},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_FALSE(MergeShardFiles(c.Files, refusal));
        // simdjson's own words for what is wrong with the broken one follow its refusal.
        EXPECT_EQ(refusal.substr(0, c.Refusal.size()), c.Refusal);
        EXPECT_TRUE(refusal.ends_with(".")) << refusal;
    }
    std::string refusal;
    auto merged = MergeShardFiles({second, first}, refusal);
    ASSERT_TRUE(merged) << refusal;
    EXPECT_EQ(merged->Tally.Runs, 10);
}

TEST(ForecastShards, TheReaderTakesOnlyWellFormedJson) {
    const char* refused[] = {
        "",
        "{",
        "{\"a\": }",
        "[1, 2,]",
        "{\"a\": 1} x",
        "\"open",
        "[\"\\q\"]",
        "99999999999999999999",
        "-",
        "[01x]",
        "{\"creaseby_forecast_shard\": 1,}",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    };
    for (const char* text : refused) {
        std::string problem = "unchanged";
        EXPECT_FALSE(ReadShard(text, problem)) << text;
        // Not JSON is no shard at all, and says so; the deep list is JSON, of no shard's shape.
        if (text[0] != '[' || text[1] != '[') {
            EXPECT_TRUE(problem.starts_with("it is not JSON (") || problem == "the file is empty")
                << text << ": " << problem;
        }
    }
    EXPECT_EQ(JsonText("Caf\xc3\xa9 \"XI\"\n"), "\"Caf\xc3\xa9 \\\"XI\\\"\\u000a\"");
}

TEST(ForecastRequests, BadSettingsAreRefusedWithTheirMessage) {
    struct Case {
        std::vector<std::string> Words;
        std::string Error;
    };
    const std::string runs = "The number of runs must be a whole number from 1 to 10,000,000.";
    const std::string shard =
        "A shard is written K/N, with N from 1 to 1000000 and K from 0 to N-1 (shard=0/4 is the first of "
        "four).";
    const Case cases[] = {
        {{"runs=0"}, runs},
        {{"runs=10000001"}, runs},
        {{"runs=-5"}, runs},
        {{"runs=1e3"}, runs},
        {{"threads=0"}, "The number of threads must be a whole number from 1 to 256."},
        {{"threads=257"}, "The number of threads must be a whole number from 1 to 256."},
        {{"seed=4294967296"}, "The base seed must be a whole number from 0 to 4294967295."},
        {{"shard=4/4", "out=x.json"}, shard},
        {{"shard=1", "out=x.json"}, shard},
        {{"shard=a/b", "out=x.json"}, shard},
        {{"shard=0/0", "out=x.json"}, shard},
        {{"shard=1/4"}, "A shard writes its tallies to a file: give out=FILE with shard=K/N."},
        {{"laps=3"},
         "'laps=3' is not a forecast setting (runs=N threads=N seed=S shard=K/N out=FILE format=json)."},
    };
    for (const Case& c : cases) {
        ForecastRequest r;
        std::string error;
        EXPECT_FALSE(ParseForecastRequest(c.Words, r, error)) << c.Words[0];
        EXPECT_EQ(error, c.Error);
    }
    ForecastRequest r;
    std::string error;
    ASSERT_TRUE(ParseForecastRequest(
        {"runs=10000000", "threads=3", "seed=0", "shard=3/4", "out=p.json", "format=json"}, r, error));
    EXPECT_EQ(r.Runs, 10000000);
    EXPECT_EQ(r.ShardIndex, 3);
    EXPECT_EQ(r.ShardCount, 4);
    EXPECT_TRUE(r.Json);
    EXPECT_EQ(ForecastRequest{}.Runs, 10000);
}

TEST(ForecastRequests, StatesThatCannotBeForecastAreRefused) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
    OnNewDocument(*doc);
    std::string refusal;
    EXPECT_FALSE(PlanForecast(*doc, {}, refusal));
    EXPECT_EQ(refusal, "A forecast needs player data: import a team data file or open a saved state first.");

    testing::TempDir dir;
    Session s(dir, "test.txt", 1);
    // Only team 3 keeps a squad big enough for an eleven.
    for (int t = 0; t < s.Doc().TeamCount; ++t)
        if (t != 3) s.Doc().PlayerCount[t] = 9;
    EXPECT_FALSE(PlanForecast(s.Doc(), s.View().ForecastSetupNow(), refusal));
    EXPECT_EQ(refusal, "A forecast needs at least two teams that can field an eleven.");
}

TEST(ForecastCommand, PrintsTheReportShowsItsPageAndRefusesWithAMessage) {
    testing::TempDir dir;
    Session s(dir, "test.txt", 5);
    s.ClearOut();
    s.Run("new");
    s.Run("forecast runs=5");
    EXPECT_EQ(
        s.Out(),
        "[Forecast] A forecast needs player data: import a team data file or open a saved state first.\n");
    EXPECT_FALSE(s.Cli().RunLine("forecast runs=0"));
    EXPECT_EQ(s.Err(), "creaseby-cli: The number of runs must be a whole number from 1 to 10,000,000.\n");

    Session t(dir, "test.txt", 5);
    t.Run("play 0 1");
    t.Run("reveal");
    t.ClearOut();
    t.Run("forecast runs=20 threads=2 seed=3");
    EXPECT_EQ(t.Out(), Table(Forecast(t, 20, 1, 3)));
    EXPECT_EQ(t.View().m_nPage, ForecastPage);
    t.ClearOut();
    t.Run("forecast runs=20 seed=3 shard=1/2 out=" + dir.File("half.json"));
    EXPECT_EQ(t.Out(), "") << "a shard writes only its file";
    const std::vector<uint8_t> bytes = testing::ReadBytes(dir.File("half.json"));
    auto shard = ParseShard(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(shard);
    EXPECT_EQ(shard->Tally.Runs, 10);
}

// The batch flow of the README through the program itself: shards written by separate sessions merge into
// the report of one forecast, which threads=1, 2 and every core print alike.
TEST(ForecastCommand, ShardsOfSeparateSessionsMergeIntoTheWholeReport) {
    const fs::path dir = testing::ScratchDir("forecast-shards");
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir / "test.txt");
    const std::string season = "import test.txt\nplay 0 1 home=first\nreveal\n";
    const testing::CliRun whole =
        testing::RunCli(dir, season + "forecast runs=120 seed=42 threads=1\n", "--seed 7");
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    EXPECT_EQ(whole.Out.rfind("Series forecast: ", 0), 0u) << whole.Out;
    for (const char* threads : {"2", "3"}) {
        auto run =
            testing::RunCli(dir, season + "forecast runs=120 seed=42 threads=" + threads + "\n", "--seed 7");
        EXPECT_EQ(run.Out, whole.Out) << threads;
    }
    EXPECT_EQ(testing::RunCli(dir, season + "forecast runs=120 seed=42\n", "--seed 7").Out, whole.Out);
    for (int k = 0; k < 4; ++k) {
        const std::string line = "forecast runs=120 seed=42 shard=" + std::to_string(k) + "/4 out=part-" +
                                 std::to_string(k) + ".json\n";
        const testing::CliRun shard = testing::RunCli(dir, season + line, "--seed 7");
        ASSERT_EQ(shard.Status, 0) << shard.Err;
        EXPECT_EQ(shard.Out, "");
    }
    const testing::CliRun merged =
        testing::RunCli(dir, "forecast-merge part-3.json part-1.json part-0.json part-2.json\n");
    EXPECT_EQ(merged.Status, 0) << merged.Err;
    EXPECT_EQ(merged.Out, whole.Out);

    const testing::CliRun refused = testing::RunCli(dir, "forecast-merge part-1.json part-0.json\n");
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err, "creaseby-cli: line 1: Shard 2/4 of the forecast is missing.\n");
    const testing::CliRun badShard =
        testing::RunCli(dir, season + "forecast shard=2/x out=p.json\n", "--seed 7");
    EXPECT_EQ(badShard.Status, 2);
    EXPECT_NE(badShard.Err.find("A shard is written K/N"), std::string::npos);
    fs::remove_all(dir);
}

// out=FILE writes over an earlier shard only: never over the player data, its records book or a file of
// another kind. The run goes on and ends with status 1, as after any file that could not be written.
TEST(ForecastCommand, OutWritesOverNothingButAnEarlierShard) {
    const fs::path dir = testing::ScratchDir("forecast-out");
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir / "test.txt");
    const std::string data = testing::ReadWhole(dir / "test.txt");
    std::ofstream(dir / "notes.txt") << "my notes\n";
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "test.txt", dir / "link.json");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0)
        << "a FIFO is never opened, so nothing waits on it";
    const std::string season = "import test.txt\nplay 0 1 home=first\nreveal\n";
    const std::string after = "forecast runs=4 seed=1 threads=1\n";
    const testing::CliRun report = testing::RunCli(dir, season + after, "--seed 7");
    ASSERT_EQ(report.Status, 0) << report.Err;

    // Test data keeps its records in test3.rec, written when the session ends.
    for (const char* target :
         {"test.txt", "./test.txt", "link.json", "test3.rec", "notes.txt", "folder", "pipe.json"}) {
        const std::string line = std::string("forecast runs=4 seed=1 shard=0/2 out=") + target + "\n";
        const testing::CliRun run = testing::RunCli(dir, season + line + after, "--seed 7");
        EXPECT_EQ(run.Status, 1) << target << run.Err;
        EXPECT_EQ(run.Out, "[creaseby4] " + dir.string() + "/" + target +
                               " is not a forecast shard. Nothing has been written; choose another name.\n" +
                               report.Out)
            << target;
        EXPECT_EQ(run.Err, "") << target;
    }
    EXPECT_EQ(testing::ReadWhole(dir / "test.txt"), data);
    EXPECT_EQ(testing::ReadWhole(dir / "notes.txt"), "my notes\n");
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    // The records book was written at the end of the session, over no shard.
    EXPECT_EQ(fs::file_size(dir / "test3.rec"), 603204u);

    // Out= alone is refused before the runs, so no report is printed either.
    const testing::CliRun whole =
        testing::RunCli(dir, season + "forecast runs=4 seed=1 out=notes.txt\n", "--seed 7");
    EXPECT_EQ(whole.Status, 1);
    EXPECT_EQ(whole.Out,
              "[creaseby4] " + dir.string() +
                  "/notes.txt is not a forecast shard. Nothing has been written; choose another name.\n");

    // A new name, then the same name again: a shard replaces a shard.
    for (int pass = 0; pass < 2; ++pass) {
        const testing::CliRun run =
            testing::RunCli(dir, season + "forecast runs=4 seed=1 shard=0/2 out=part.json\n", "--seed 7");
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, "");
        std::string problem;
        EXPECT_TRUE(ReadShard(testing::ReadWhole(dir / "part.json"), problem)) << problem;
    }
    // A forecast that cannot be played says why, whatever the file, and the tallies not written are a
    // failure.
    const testing::CliRun noData = testing::RunCli(dir, "forecast runs=4 shard=0/2 out=notes.txt\n");
    EXPECT_EQ(noData.Status, 1);
    EXPECT_EQ(
        noData.Out,
        "[Forecast] A forecast needs player data: import a team data file or open a saved state first.\n");
    fs::remove_all(dir);
}

// A shard that is well formed but holds what no forecast can is refused by forecast-merge with status 2,
// naming the file and the field.
TEST(ForecastCommand, MergeRefusesAShardThatCannotBeAndStops) {
    const fs::path dir = testing::ScratchDir("forecast-bad-shard");
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir / "test.txt");
    const std::string season = "import test.txt\nplay 0 1 home=first\nreveal\n";
    for (int k = 0; k < 2; ++k) {
        const testing::CliRun run =
            testing::RunCli(dir,
                            season + "forecast runs=10 seed=3 shard=" + std::to_string(k) + "/2 out=p" +
                                std::to_string(k) + ".json\n",
                            "--seed 7");
        ASSERT_EQ(run.Status, 0) << run.Err;
    }
    std::string text = testing::ReadWhole(dir / "p1.json");
    const size_t at = text.find("\"runs_played\": 5");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string("\"runs_played\": 5").size(), "\"runs_played\": 0");
    std::ofstream(dir / "p1.json", std::ios::trunc) << text;
    const testing::CliRun merged = testing::RunCli(dir, "forecast-merge p0.json p1.json\nresults\n");
    EXPECT_EQ(merged.Status, 2);
    EXPECT_EQ(merged.Out, "");
    EXPECT_EQ(merged.Err,
              "creaseby-cli: line 1: " + dir.string() +
                  "/p1.json is not a forecast shard file: runs_played is 0, but shard 1/2 of 10 runs "
                  "plays 5.\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
