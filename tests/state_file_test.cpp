// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/tally.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "stats/stats.h"
#include "tests/match_setup.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::F64At;
using testing::I32At;
using testing::PutI32;
using testing::ReadBytes;
using testing::TempDir;
using testing::TextAt;
using testing::WriteBytes;

constexpr size_t kBlock = 80012;  // the state block's data in the file

// Field f (0..15) of the record of team t, player p in the overall and the series averages.
constexpr size_t Overall(int t, int p, int f) {
    return 4 + ((t * 25 + p) * 16 + f) * 4;
}
constexpr size_t Series(int t, int p, int f) {
    return 40008 + ((t * 25 + p) * 16 + f) * 4;
}

void PutF64(std::vector<uint8_t>& b, size_t offset, double value) {
    uint64_t v;
    std::memcpy(&v, &value, sizeof v);
    for (int i = 0; i < 8; ++i) b.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
}

// Everything Open may change, as bytes, to show that a refused file changes nothing.
std::vector<uint8_t> Snapshot(const CCreaseby4Doc& d) {
    std::vector<uint8_t> s;
    auto add = [&](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        s.insert(s.end(), b, b + n);
    };
    add(static_cast<const PlayerData*>(&d), sizeof(PlayerData));
    add(d.OverallAverages, sizeof d.OverallAverages);
    add(d.SeriesAverages, sizeof d.SeriesAverages);
    add(&d.Results, sizeof d.Results);
    add(&d.Records, sizeof d.Records);
    add(&d.Match, sizeof d.Match);
    add(d.DataFilePath, sizeof d.DataFilePath);
    for (int32_t v :
         {d.DataLoaded, d.ImportFailed, d.BowlersToPick, d.FixtureCount, d.StateSaved, d.HomeAndAway})
        add(&v, sizeof v);
    return s;
}

struct StateFileTest : ::testing::Test {
    TempDir dir;
    ScriptedPrompter prompts;
    std::unique_ptr<CCreaseby4Doc> doc = testing::MatchDoc(FirstClass);
    std::string statePath = dir.File("season.ckt");

    void SetUp() override {
        doc->SetPrompter(&prompts);
        std::snprintf(doc->DataFilePath, kDataPathSize, "%s", dir.File("county.txt").c_str());
    }
    void TearDown() override { doc->DataLoaded = 0; }

    // A document whose every stored field holds a value of its own.
    void FillDistinctValues() {
        CCreaseby4Doc& d = *doc;
        testing::LoadFixtureTeams(d, TestMatch, 3);
        std::snprintf(d.DataFilePath, kDataPathSize, "%s", dir.File("county.txt").c_str());
        Standings& r = d.Results;
        for (int t = 0; t < kMaxTeams; ++t) {
            r.Played[t] = 100 + t;
            r.PlayedSeries[t] = 200 + t;
            r.Won[t] = 300 + t;
            r.WonSeries[t] = 400 + t;
            r.Drawn[t] = 500 + t;
            r.DrawnSeries[t] = 600 + t;
            r.Tied[t] = 700 + t;
            r.TiedSeries[t] = 800 + t;
            r.BonusPoints[t] = {900 + t, 950 + t};
            r.Points[t] = 1000 + t;
            r.SeriesPoints[t] = 1100 + t;
            r.FixtureOrder[t] = 24 - t;
            r.RunRate[t] = {0.5 + t, 1.5 + t, 2.5 + t, 3.5 + t, 4.5 + t};
        }
        d.Match.LastHomeTeam = 2;
        d.Match.LastAwayTeam = 1;
        r.ChampionshipInProgress = 1;
        r.FixtureOrderFixed = 1;
        r.FixtureOffset = 3;
        r.FixtureIndex = 4;
        r.OffsetStep = -2;
        r.StepSign = -1;
        r.FixtureCountCopy = 33;
        d.HomeAndAway = 1;
        d.BowlersToPick = 4;
        r.ChampionshipMatches = 17;
        d.FixtureCount = 3;
        d.OverallAverages[0][0].Innings = 11;
        d.OverallAverages[0][1].HighScore = -57;
        d.OverallAverages[24][24].MatchCount = 99;
        d.SeriesAverages[0][0].Innings = 12;
        d.SeriesAverages[2][3].BestRuns = 44;
        d.CareerFigures[2][13][9] = 6.25;
    }
};

TEST_F(StateFileTest, EveryTableAndFieldIsAtItsOffset) {
    FillDistinctValues();
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> f = ReadBytes(statePath);
    ASSERT_EQ(f.size(), 146094u);

    const std::pair<size_t, int32_t> lengths[] = {{0, 40000},     {40004, 40000}, {80008, 2816}, {82828, 650},
                                                  {83482, 12500}, {95986, 50000}, {145990, 100}};
    for (auto [offset, length] : lengths) EXPECT_EQ(I32At(f, offset), length) << offset;

    EXPECT_EQ(I32At(f, 4), 11);                               // OverallAverages[0][0].Innings
    EXPECT_EQ(I32At(f, 4 + 64 + 12), -57);                    // [0][1].HighScore, the fourth field
    EXPECT_EQ(I32At(f, 4 + 40000 - 4), 99);                   // [24][24].MatchCount, the last
    EXPECT_EQ(I32At(f, 40008), 12);                           // SeriesAverages[0][0].Innings
    EXPECT_EQ(I32At(f, 40008 + (2 * 25 + 3) * 64 + 36), 44);  // [2][3].BestRuns, the tenth field

    const std::pair<size_t, int32_t> block[] = {
        {0, 100},     {96, 124},    {100, 200},   {200, 300}, {300, 400}, {400, 500}, {500, 600},
        {600, 700},   {700, 800},   {796, 824},   {800, 900}, {804, 950}, {992, 924}, {996, 974},
        {1200, 1000}, {1300, 1100}, {1396, 1124}, {1400, 2},  {1404, 1},  {1408, 3},  {1412, 3},
        {1416, 1},    {1420, 1},    {1424, 3},    {1428, 4},  {1432, -2}, {1436, -1}, {1440, 24},
        {1536, 0},    {2792, 33},   {2796, 1},    {2800, 4},  {2804, 17}, {2808, 3},
    };
    for (auto [offset, value] : block) EXPECT_EQ(I32At(f, kBlock + offset), value) << offset;
    EXPECT_EQ(TextAt(f, kBlock + 1540, 250), dir.File("county.txt"));
    EXPECT_EQ(F64At(f, kBlock + 1792), 0.5);
    EXPECT_EQ(F64At(f, kBlock + 1792 + 32), 4.5);
    EXPECT_EQ(F64At(f, kBlock + 1792 + 40), 1.5);  // team 1's NetRunRate
    EXPECT_EQ(F64At(f, kBlock + 2792 - 8), 28.5);  // team 24's OversAgainst
    for (auto [start, size] : {std::pair<size_t, size_t>{1000, 200}, {1790, 2}, {2812, 4}})
        for (size_t i = 0; i < size; ++i) EXPECT_EQ(f[kBlock + start + i], 0) << start + i;

    EXPECT_EQ(TextAt(f, 82832, 25), "Northshire");
    EXPECT_EQ(TextAt(f, 82832 + 2 * 25, 25), "Eastbridge");
    EXPECT_EQ(TextAt(f, 82832 + 25 * 25, 25), "");  // the 26th row
    EXPECT_EQ(TextAt(f, 83486 + (1 * 25 + 2) * 20, 20), "S First Drop      ");
    EXPECT_EQ(F64At(f, 95990 + ((2 * 25 + 13) * 10 + 9) * 8), 6.25);
    EXPECT_EQ(F64At(f, 95990 + ((0 * 25 + 0) * 10 + 2) * 8), doc->CareerFigures[0][0][BattingAverage]);
    EXPECT_EQ(I32At(f, 145994), 14);
    EXPECT_EQ(I32At(f, 145994 + 2 * 4), 14);
    EXPECT_EQ(I32At(f, 145994 + 3 * 4), 0);
}

TEST_F(StateFileTest, SavingOpeningAndSavingAgainGivesTheSameBytes) {
    FillDistinctValues();
    doc->Pitch[1] = {9, 1, 2};
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    EXPECT_EQ(doc->StateSaved, 1);
    const std::vector<uint8_t> first = ReadBytes(statePath);

    auto other = std::make_unique<CCreaseby4Doc>(&prompts);
    other->Pitch[1] = {3, 3, 3};
    ASSERT_TRUE(other->LoadState(statePath.c_str()));
    EXPECT_EQ(other->DataLoaded, 1);
    EXPECT_EQ(other->StateSaved, 0);  // Open does not change it
    EXPECT_EQ(other->MatchType, TestMatch);
    EXPECT_EQ(other->TeamCount, 3);
    EXPECT_EQ(other->HomeAndAway, 1);
    EXPECT_EQ(other->BowlersToPick, 4);
    EXPECT_EQ(other->FixtureCount, 3);
    EXPECT_EQ(other->Match.LastHomeTeam, 2);
    EXPECT_EQ(other->Match.LastAwayTeam, 1);
    EXPECT_EQ(other->Results.ChampionshipMatches, 17);
    EXPECT_EQ(other->Results.FixtureCountCopy, 33);
    EXPECT_STREQ(other->DataFilePath, doc->DataFilePath);
    EXPECT_STREQ(other->PlayerName[2][4], "E Middle Five     ");
    EXPECT_EQ(std::memcmp(other->OverallAverages, doc->OverallAverages, sizeof doc->OverallAverages), 0);
    EXPECT_EQ(std::memcmp(other->CareerFigures, doc->CareerFigures, sizeof doc->CareerFigures), 0);
    EXPECT_EQ(other->Pitch[1].Pace, 3);  // the pitches are the running program's

    const std::string again = dir.File("again.ckt");
    ASSERT_TRUE(other->SaveState(again.c_str()));
    EXPECT_EQ(ReadBytes(again), first);
    other->DataLoaded = 0;
}

TEST_F(StateFileTest, SavedWithNoDataLoadedOpensAgain) {
    auto empty = std::make_unique<CCreaseby4Doc>(&prompts);
    OnNewDocument(*empty);
    ASSERT_TRUE(empty->SaveState(statePath.c_str()));
    EXPECT_EQ(ReadBytes(statePath).size(), 146094u);
    auto fresh = std::make_unique<CCreaseby4Doc>(&prompts);  // not even New has run
    ASSERT_TRUE(fresh->SaveState(dir.File("fresh.ckt").c_str()));
    ASSERT_TRUE(doc->LoadState(statePath.c_str()));
    ASSERT_TRUE(doc->LoadState(dir.File("fresh.ckt").c_str()));
    EXPECT_EQ(doc->TeamCount, 0);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(StateFileTest, ValuesLeftByARefusedImportAreSavedAsNone) {
    doc->MatchType = 7;
    doc->TeamCount = 40;
    doc->PlayerCount[3] = 99;
    doc->DataLoaded = 0;
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> f = ReadBytes(statePath);
    EXPECT_EQ(I32At(f, kBlock + 1408), 0);
    EXPECT_EQ(I32At(f, kBlock + 1412), 0);
    EXPECT_EQ(I32At(f, 145994 + 3 * 4), 0);
    EXPECT_EQ(I32At(f, 145994), 14);
    auto other = std::make_unique<CCreaseby4Doc>(&prompts);
    EXPECT_TRUE(other->LoadState(statePath.c_str()));
    other->DataLoaded = 0;
}

TEST_F(StateFileTest, CountsAtTheEdgesOfTheirRangeAreAccepted) {
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    std::vector<uint8_t> f = ReadBytes(statePath);
    PutI32(f, kBlock + 1412, 25);
    for (int t = 0; t < 25; ++t) PutI32(f, 145994 + 4 * t, 25);
    PutI32(f, kBlock + 1400, 24);
    PutI32(f, kBlock + 1408, 3);
    WriteBytes(statePath, f);
    EXPECT_TRUE(doc->LoadState(statePath.c_str()));
    EXPECT_EQ(doc->TeamCount, 25);
    EXPECT_EQ(doc->Match.LastHomeTeam, 24);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(StateFileTest, RefusedFilesChangeNothingAndSaySo) {
    FillDistinctValues();
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> good = ReadBytes(statePath);
    std::mt19937 rng(7);

    using Edit = std::function<void(std::vector<uint8_t>&)>;
    auto put = [](size_t offset, int32_t v) -> Edit {
        return [=](std::vector<uint8_t>& b) { PutI32(b, offset, v); };
    };
    auto puts = [](std::vector<std::pair<size_t, int32_t>> values) -> Edit {
        return [=](std::vector<uint8_t>& b) {
            for (auto [offset, v] : values) PutI32(b, offset, v);
        };
    };
    auto putReal = [](size_t offset, double v) -> Edit {
        return [=](std::vector<uint8_t>& b) { PutF64(b, offset, v); };
    };
    auto fill = [](size_t offset, size_t n, uint8_t c) -> Edit {
        return [=](std::vector<uint8_t>& b) { std::memset(b.data() + offset, c, n); };
    };
    struct Case {
        std::string what;
        Edit edit;
    };
    std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"cut after the averages", [](auto& b) { b.resize(80008); }},
        {"one byte long", [](auto& b) { b.push_back(0); }},
        {"twice as long", [](auto& b) { b.insert(b.end(), b.begin(), b.end()); }},
        {"zero-filled", [](auto& b) { std::fill(b.begin(), b.end(), 0); }},
        {"random",
         [&](auto& b) { std::generate(b.begin(), b.end(), [&] { return static_cast<uint8_t>(rng()); }); }},
        {"team count 26", put(kBlock + 1412, 26)},
        {"team count -1", put(kBlock + 1412, -1)},
        {"player count 26", put(145994 + 4 * 7, 26)},
        {"player count -1", put(145994, -1)},
        {"form of the game 4", put(kBlock + 1408, 4)},
        {"form of the game -1", put(kBlock + 1408, -1)},
        {"fixture order 25", put(kBlock + 1440 + 4 * 24, 25)},
        {"fixture order -1", put(kBlock + 1440, -1)},
        {"fixture order naming a team twice", put(kBlock + 1440 + 4 * 3, 24)},
        {"last home team 25", put(kBlock + 1400, 25)},
        {"last touring team -1", put(kBlock + 1404, -1)},
        {"championship flag 2", put(kBlock + 1416, 2)},
        {"fixed order flag -1", put(kBlock + 1420, -1)},
        {"home and away 2", put(kBlock + 2796, 2)},
        {"bowlers to pick 12", put(kBlock + 2800, 12)},
        {"bowlers to pick 3", put(kBlock + 2800, 3)},
        {"unterminated path", fill(kBlock + 1540, 250, 'p')},
        {"unterminated team name", fill(82832 + 24 * 25, 25, 't')},
        {"unterminated player name", fill(83486 + 12480, 20, 'n')},
        {"innings 1 and not-outs INT_MIN", puts({{4, 1}, {8, INT32_MIN}})},
        {"innings -1", put(Overall(0, 0, 0), -1)},
        {"runs beyond the bound", put(Overall(3, 4, 2), kMaxTally + 1)},
        {"series wickets INT_MIN", put(Series(3, 4, 7), INT32_MIN)},
        {"high score INT_MIN", put(Overall(0, 1, 3), INT32_MIN)},
        {"high score beyond the bound not out", put(Series(0, 1, 3), -kMaxTally - 1)},
        {"best wickets 11", put(Overall(2, 2, 8), 11)},
        {"best wickets -1", put(Series(2, 2, 8), -1)},
        {"best runs -1", put(Overall(2, 2, 9), -1)},
        {"match count -1", put(Overall(24, 24, 15), -1)},
        {"played -1", put(kBlock + 0, -1)},
        {"series played INT_MIN", put(kBlock + 100, INT32_MIN)},
        {"tied in the series -1", put(kBlock + 700 + 96, -1)},
        {"batting bonus 2^30", put(kBlock + 800, 1 << 30)},
        {"bowling bonus -1", put(kBlock + 804, -1)},
        {"points -1", put(kBlock + 1200, -1)},
        {"points 2^30 below zero", put(kBlock + 1200 + 96, -(1 << 30))},
        {"championship matches -1", put(kBlock + 2804, -1)},
        {"fixture index 30", put(kBlock + 1428, 30)},
        {"fixture index -5", put(kBlock + 1428, -5)},
        {"fixture offset 1000", put(kBlock + 1424, 1000)},
        {"fixture offset -30", put(kBlock + 1424, -30)},
        {"fixture offset -3 with no step", puts({{kBlock + 1432, 0}, {kBlock + 1424, -3}})},
        {"fixture offset 1000 with no step", puts({{kBlock + 1432, 0}, {kBlock + 1424, 1000}})},
        {"fixture offset 13 with no step", puts({{kBlock + 1432, 0}, {kBlock + 1424, 13}})},
        {"no step and a sign of +1", puts({{kBlock + 1432, 0}, {kBlock + 1436, 1}})},
        {"step sign 0", put(kBlock + 1436, 0)},
        {"step sign 2", put(kBlock + 1436, 2)},
        {"step sign INT_MIN", put(kBlock + 1436, INT32_MIN)},
        {"step INT_MIN", put(kBlock + 1432, INT32_MIN)},
        {"step beyond the matches played", put(kBlock + 1432, -18)},
        {"step against its sign", put(kBlock + 1432, 2)},
        {"fixture count 4", put(kBlock + 2808, 4)},
        {"fixture count 301", put(kBlock + 2808, 301)},
        {"fixture count -1", put(kBlock + 2808, -1)},
        {"net run rate not a number", putReal(kBlock + 1792, std::nan(""))},
        {"runs for infinite", putReal(kBlock + 1792 + 8, HUGE_VAL)},
        {"overs against below zero", putReal(kBlock + 1792 + 40 * 24 + 32, -1.0)},
    };
    const size_t lengthFields[] = {0, 40004, 80008, 82828, 83482, 95986, 145990};
    for (size_t offset : lengthFields) {
        cases.push_back({"length field at " + std::to_string(offset) + " one more",
                         [offset](auto& b) { PutI32(b, offset, I32At(b, offset) + 1); }});
        cases.push_back({"length field at " + std::to_string(offset) + " one less",
                         [offset](auto& b) { PutI32(b, offset, I32At(b, offset) - 1); }});
    }

    // The document being replaced has data loaded and records of its own.
    auto target = testing::MatchDoc(FirstClass);
    target->SetPrompter(&prompts);
    const std::string outgoing = dir.File("old.txt");
    std::snprintf(target->DataFilePath, kDataPathSize, "%s", outgoing.c_str());
    target->Records.HighestTotal[0][1] = {500, -8, 1};
    target->OverallAverages[1][1].Runs = 1234;
    // What the document would save, before and after each refused file.
    const std::string saved = dir.File("saved.ckt");
    ASSERT_TRUE(target->SaveState(saved.c_str()));
    const std::vector<uint8_t> savedBefore = ReadBytes(saved);
    const std::vector<uint8_t> before = Snapshot(*target);
    const std::string bad = dir.File("bad.ckt");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> bytes = good;
        k.edit(bytes);
        WriteBytes(bad, bytes);
        prompts.ClearShown();
        EXPECT_FALSE(target->LoadState(bad.c_str()));
        EXPECT_TRUE(Snapshot(*target) == before);
        ASSERT_TRUE(target->SaveState(saved.c_str()));
        EXPECT_TRUE(ReadBytes(saved) == savedBefore);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].Caption, "Error");
        EXPECT_EQ(
            prompts.Shown()[0].Text,
            "The file " + bad + " is not a state of play file or is damaged. Nothing has been changed.");
        // The outgoing records are written before the file is even opened.
        ASSERT_TRUE(std::filesystem::exists(dir.File("old2.rec")));
        auto check = testing::MatchDoc(FirstClass);
        check->DataLoaded = 0;
        ASSERT_TRUE(check->ReadRecordsFile(outgoing.c_str()));
        EXPECT_EQ(check->Records.HighestTotal[0][1].Runs, 500);
        std::filesystem::remove(dir.File("old2.rec"));
    }
    target->DataLoaded = 0;
}

TEST_F(StateFileTest, DamageAnywhereInTheStateBlockIsEitherReadOrRefusedWhole) {
    FillDistinctValues();
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> good = ReadBytes(statePath);
    auto target = std::make_unique<CCreaseby4Doc>(&prompts);
    std::mt19937 rng(99);
    const std::string path = dir.File("mutated.ckt");
    for (int round = 0; round < 60; ++round) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 3; ++k) bytes[kBlock + rng() % 2816] = static_cast<uint8_t>(rng());
        bytes[82832 + rng() % 650] = static_cast<uint8_t>(rng());
        WriteBytes(path, bytes);
        const std::vector<uint8_t> before = Snapshot(*target);
        prompts.ClearShown();
        if (!target->LoadState(path.c_str())) {
            EXPECT_TRUE(Snapshot(*target) == before) << round;
            EXPECT_EQ(prompts.Shown().size(), 1u) << round;
        } else {
            EXPECT_LE(static_cast<uint32_t>(target->TeamCount), 25u);
            target->DataLoaded = 0;  // a damaged path must not lead to a records file written elsewhere
        }
    }
    target->DataLoaded = 0;
}

TEST_F(StateFileTest, FileThatCannotBeOpenedIsReported) {
    const std::vector<uint8_t> before = Snapshot(*doc);
    const std::string missing = dir.File("missing.ckt");
    EXPECT_FALSE(doc->LoadState(missing.c_str()));
    EXPECT_TRUE(Snapshot(*doc) == before);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].Caption, "Error");
    EXPECT_EQ(prompts.Shown()[0].Text, "The file " + missing + " could not be opened.");
    // The records of the loaded data set have been written all the same.
    EXPECT_EQ(ReadBytes(dir.File("county2.rec")).size(), 603204u);
}

TEST_F(StateFileTest, FailedSaveIsReportedAndLeavesTheStateUnsaved) {
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> earlier = ReadBytes(statePath);
    doc->StateSaved = 0;
    doc->OverallAverages[0][0].Runs = 5;
    const std::string folder = dir.File("folder.ckt");
    std::filesystem::create_directory(folder);
    const struct {
        std::string Path, Reason;
    } kCases[] = {{folder, "Is a directory"}, {dir.File("no/such/place.ckt"), "No such file or directory"}};
    for (const auto& [path, reason] : kCases) {
        prompts.ClearShown();
        EXPECT_FALSE(doc->SaveState(path.c_str()));
        EXPECT_EQ(doc->StateSaved, 0);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].Caption, "Error");
        // With the system's reason, as a records book not written says it.
        EXPECT_EQ(prompts.Shown()[0].Text,
                  "The state of play could not be saved to " + path + ": " + reason + ".");
    }
    EXPECT_EQ(ReadBytes(statePath), earlier);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder.ckt", "season.ckt"}));
}

TEST_F(StateFileTest, OpenKeepsTheOutgoingRecordsAndReadsTheIncomingOnes) {
    // The incoming state belongs to b.txt, test cricket, whose records file holds one record.
    auto incoming = testing::MatchDoc(TestMatch);
    std::snprintf(incoming->DataFilePath, kDataPathSize, "%s", dir.File("b.txt").c_str());
    incoming->Records.HighestInnings[1][0] = {-250, 0};
    ASSERT_TRUE(incoming->WriteRecordsFile(incoming->DataFilePath));
    ASSERT_TRUE(incoming->SaveState(statePath.c_str()));
    incoming->DataLoaded = 0;

    doc->Records.HighestTotal[0][1] = {600, -5, 1};
    doc->Records.HighestInnings[1][0] = {77, 0};
    ASSERT_TRUE(doc->LoadState(statePath.c_str()));
    EXPECT_EQ(doc->Records.HighestInnings[1][0].Runs, -250);
    EXPECT_EQ(doc->Records.HighestTotal[0][1].Runs, 0);
    EXPECT_EQ(doc->MatchType, TestMatch);

    auto check = testing::MatchDoc(FirstClass);
    check->DataLoaded = 0;
    ASSERT_TRUE(check->ReadRecordsFile(dir.File("county.txt").c_str()));
    EXPECT_EQ(check->Records.HighestTotal[0][1].Runs, 600);
}

TEST_F(StateFileTest, OpenWithoutDataLoadedWritesNoRecordsFile) {
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    doc->DataLoaded = 0;
    ASSERT_TRUE(doc->LoadState(statePath.c_str()));
    EXPECT_EQ(doc->DataLoaded, 1);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"season.ckt"});
}

TEST_F(StateFileTest, ValuesAPlayedSeasonCanHoldAreAccepted) {
    FillDistinctValues();
    ASSERT_TRUE(doc->SaveState(statePath.c_str()));
    const std::vector<uint8_t> good = ReadBytes(statePath);
    struct Case {
        std::string what;
        std::vector<std::pair<size_t, int32_t>> values;
    };
    const Case cases[] = {
        {"every count at the bound",
         {{Overall(0, 0, 0), kMaxTally},
          {Overall(0, 0, 1), kMaxTally},
          {Overall(0, 0, 2), kMaxTally},
          {Series(9, 9, 15), kMaxTally},
          {kBlock + 0, kMaxTally},
          {kBlock + 200, kMaxTally},
          {kBlock + 800, kMaxTally},
          {kBlock + 2804, kMaxTally}}},
        {"a not-out high score at the bound", {{Overall(0, 1, 3), -kMaxTally}}},
        {"ten wickets in an innings", {{Overall(1, 1, 8), 10}, {Overall(1, 1, 9), 0}}},
        {"points as large as the counts make them", {{kBlock + 1200, INT32_MAX}}},
        {"25 teams' fixtures", {{kBlock + 2808, 300}}},
        {"the last fixture position", {{kBlock + 1428, 24}}},
        // Eight teams: as the championship leaves the rotation after its 28th match, and after seven more
        // matches played on its pairs past its end (the next fixture then names no team).
        {"a championship just completed",
         {{kBlock + 1424, 1},
          {kBlock + 1428, 0},
          {kBlock + 1432, 7},
          {kBlock + 1436, 1},
          {kBlock + 2804, 28},
          {kBlock + 2808, 28}}},
        {"a championship played past its end",
         {{kBlock + 1424, -7},
          {kBlock + 1428, 0},
          {kBlock + 1432, -8},
          {kBlock + 1436, -1},
          {kBlock + 2804, 35},
          {kBlock + 2808, 28}}},
        {"a rewound rotation of 25 teams", {{kBlock + 1424, 12}, {kBlock + 1428, 0}, {kBlock + 1432, 0}}},
        {"a document New has not reset", {{kBlock + 1424, 0}, {kBlock + 1432, 0}, {kBlock + 1436, 0}}},
    };
    auto target = std::make_unique<CCreaseby4Doc>(&prompts);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> bytes = good;
        for (auto [offset, v] : k.values) PutI32(bytes, offset, v);
        WriteBytes(statePath, bytes);
        prompts.ClearShown();
        target->DataLoaded = 0;
        EXPECT_TRUE(target->LoadState(statePath.c_str()));
        EXPECT_TRUE(prompts.Shown().empty());
        const std::string again = dir.File("again.ckt");
        ASSERT_TRUE(target->SaveState(again.c_str()));
        EXPECT_TRUE(ReadBytes(again) == bytes);
    }
    target->DataLoaded = 0;
}

// Every state the fixture rotation passes through in a championship, to its last fixture and on past it
// for as long as the next fixture names two teams, is saved and opened again.
TEST_F(StateFileTest, EveryRotationAChampionshipReachesOpensAgain) {
    auto target = std::make_unique<CCreaseby4Doc>(&prompts);
    for (int teams : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 24, 25}) {
        SCOPED_TRACE(teams);
        testing::LoadFixtureTeams(*doc, TestMatch, std::min(teams, 10));
        doc->TeamCount = teams;
        doc->FixtureCount = teams * (teams - 1) / 2;
        Standings& r = doc->Results;
        r.RewindFixtures(teams);
        r.ChampionshipMatches = 0;
        int states = 0;
        auto names = [&] {
            return r.FixtureIndex < teams && r.FixtureOffset + r.FixtureIndex >= 0 &&
                   r.FixtureOffset + r.FixtureIndex < teams;
        };
        do {
            ++r.ChampionshipMatches;
            AdvanceFixture(*doc);
            ASSERT_TRUE(doc->SaveState(statePath.c_str()));
            target->DataLoaded = 0;
            ASSERT_TRUE(target->LoadState(statePath.c_str()))
                << "offset " << r.FixtureOffset << " index " << r.FixtureIndex << " step " << r.OffsetStep;
            ++states;
        } while (names() && states < 1000);
        EXPECT_GE(r.ChampionshipMatches, doc->FixtureCount);
    }
    EXPECT_TRUE(prompts.Shown().empty());
    target->DataLoaded = 0;
}

}  // namespace
}  // namespace creaseby
