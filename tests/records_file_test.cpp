// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/records_file_layout.h"
#include "document/tally.h"
#include "platform/scripted.h"
#include "tests/match_setup.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::I32At;
using testing::PutI32;
using testing::ReadBytes;
using testing::TempDir;
using testing::TextAt;
using testing::WriteBytes;

TEST(RecordsFile, NameIsBesideTheDataFileWithTheFormOfTheGame) {
    struct Case {
        const char* path;
        int matchType;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\data\\county.txt", 2, "C:\\data\\county2.rec"},
        {"/data/teams.txt", 3, "/data/teams3.rec"},
        {"/data/teams.txt", 1, "/data/teams1.rec"},
        {"teams.txt", 2, "teams2.rec"},
        // Other extensions are stripped whole, and a name without one is kept whole.
        {"/data/teams.data", 2, "/data/teams2.rec"},
        {"/data/teams.js", 2, "/data/teams2.rec"},
        {"/data/teams", 1, "/data/teams1.rec"},
        {"/data.v2/teams", 1, "/data.v2/teams1.rec"},
        {"/data/a.b.txt", 3, "/data/a.b3.rec"},
        {"/data/.teams", 2, "/data/.teams2.rec"},
        {"abc", 2, "abc2.rec"},
        // No data file, no records file.
        {"", 2, ""},
        {"/data/", 2, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(RecordsFileName(k.path, k.matchType), k.name) << k.path;
}

// Every array of the book in file order: its offset in the file, and how to set its first element.
struct ArrayAt {
    size_t offset;
    bool isText;
    std::function<void(RecordsBook&, int32_t)> setInt;
    std::function<void(RecordsBook&, const char*)> setText;
};

template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

std::vector<ArrayAt> BookArrays() {
    auto i = [](size_t off, std::function<void(RecordsBook&, int32_t)> f) {
        return ArrayAt{off + 4, false, f, {}};
    };
    auto t = [](size_t off, std::function<void(RecordsBook&, const char*)> f) {
        return ArrayAt{off + 4, true, {}, f};
    };
    return {
        i(0, [](RecordsBook& b, int32_t v) { b.HighestTotal[0][0].Runs = v; }),
        t(7500, [](RecordsBook& b, const char* s) { Put(b.HighestTotalDate[0][0], s); }),
        i(15000, [](RecordsBook& b, int32_t v) { b.HighestWinningChase[0][0].Runs = v; }),
        t(22500, [](RecordsBook& b, const char* s) { Put(b.HighestWinningChaseDate[0][0], s); }),
        i(30000, [](RecordsBook& b, int32_t v) { b.LowestAllOut[0][0].Runs = v; }),
        t(35000, [](RecordsBook& b, const char* s) { Put(b.LowestAllOutDate[0][0], s); }),
        i(42500, [](RecordsBook& b, int32_t v) { b.HighestInnings[0][0].Runs = v; }),
        t(47500, [](RecordsBook& b, const char* s) { Put(b.HighestInningsDate[0][0], s); }),
        t(55000, [](RecordsBook& b, const char* s) { Put(b.HighestInningsHolder[0][0], s); }),
        i(67500, [](RecordsBook& b, int32_t v) { b.Partnerships[0][0][0].Runs = v; }),
        t(127500, [](RecordsBook& b, const char* s) { Put(b.PartnershipsDate[0][0][0], s); }),
        t(217500, [](RecordsBook& b, const char* s) { Put(b.PartnershipsBatsmen[0][0][0], s); }),
        i(517500, [](RecordsBook& b, int32_t v) { b.FastestCentury[0][0].Balls = v; }),
        t(522500, [](RecordsBook& b, const char* s) { Put(b.FastestCenturyDate[0][0], s); }),
        t(530000, [](RecordsBook& b, const char* s) { Put(b.FastestCenturyHolder[0][0], s); }),
        i(542500, [](RecordsBook& b, int32_t v) { b.BestInningsBowling[0][0].Wickets = v; }),
        t(550000, [](RecordsBook& b, const char* s) { Put(b.BestInningsBowlingDate[0][0], s); }),
        t(557500, [](RecordsBook& b, const char* s) { Put(b.BestInningsBowlingHolder[0][0], s); }),
        i(570000, [](RecordsBook& b, int32_t v) { b.BestMatchBowling[0][0].Wickets = v; }),
        t(577500, [](RecordsBook& b, const char* s) { Put(b.BestMatchBowlingDate[0][0], s); }),
        t(585000, [](RecordsBook& b, const char* s) { Put(b.BestMatchBowlingHolder[0][0], s); }),
        i(597500, [](RecordsBook& b, int32_t v) { b.ChampionshipBatting[0].Runs = v; }),
        t(597700, [](RecordsBook& b, const char* s) { Put(b.ChampionshipBattingDate[0][0], s); }),
        t(598300, [](RecordsBook& b, const char* s) { Put(b.ChampionshipBattingHolder[0][0], s); }),
        i(599300, [](RecordsBook& b, int32_t v) { b.ChampionshipWickets[0] = v; }),
        t(599400, [](RecordsBook& b, const char* s) { Put(b.ChampionshipWicketsDate[0], s); }),
        t(599700, [](RecordsBook& b, const char* s) { Put(b.ChampionshipWicketsHolder[0], s); }),
        i(600200, [](RecordsBook& b, int32_t v) { b.SeriesBatting[0].Runs = v; }),
        t(600600, [](RecordsBook& b, const char* s) { Put(b.SeriesBattingDate[0][0], s); }),
        t(601200, [](RecordsBook& b, const char* s) { Put(b.SeriesBattingHolder[0][0], s); }),
        i(602200, [](RecordsBook& b, int32_t v) { b.SeriesWickets[0].Wickets = v; }),
        t(602400, [](RecordsBook& b, const char* s) { Put(b.SeriesWicketsDate[0], s); }),
        t(602700, [](RecordsBook& b, const char* s) { Put(b.SeriesWicketsHolder[0], s); }),
    };
}

struct RecordsFileTest : ::testing::Test {
    TempDir dir;
    ScriptedPrompter prompts;
    std::unique_ptr<CCreaseby4Doc> doc = testing::MatchDoc(FirstClass);
    std::string dataPath = dir.File("county.txt");
    std::string recordsPath = dir.File("county2.rec");

    void SetUp() override {
        doc->SetPrompter(&prompts);
        std::snprintf(doc->DataFilePath, kDataPathSize, "%s", dataPath.c_str());
    }
    void TearDown() override { doc->DataLoaded = 0; }  // no records file written at the end of the test
};

// "T" and the array's number. Appended rather than written "T" + std::to_string(k), on which GCC 12 at -O2
// gives a false -Wrestrict warning.
std::string ArrayLabel(size_t k) {
    std::string label = "T";
    label += std::to_string(k);
    return label;
}

TEST_F(RecordsFileTest, EveryArrayStartsAtItsOffset) {
    const std::vector<ArrayAt> arrays = BookArrays();
    ASSERT_EQ(arrays.size(), 33u);
    for (size_t k = 0; k < arrays.size(); ++k) {
        const std::string text = ArrayLabel(k);
        if (arrays[k].isText) {
            arrays[k].setText(doc->Records, text.c_str());
        } else {
            arrays[k].setInt(doc->Records, static_cast<int32_t>(7000 + k));
        }
    }
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    const std::vector<uint8_t> bytes = ReadBytes(recordsPath);
    ASSERT_EQ(bytes.size(), 603204u);
    EXPECT_EQ(I32At(bytes, 0), 603200);
    for (size_t k = 0; k < arrays.size(); ++k) {
        if (arrays[k].isText) {
            EXPECT_EQ(TextAt(bytes, arrays[k].offset, 12), ArrayLabel(k)) << k;
        } else {
            EXPECT_EQ(I32At(bytes, arrays[k].offset), static_cast<int32_t>(7000 + k)) << k;
        }
    }
}

TEST_F(RecordsFileTest, ElementsAreInFieldOrderWithTheOppositionVaryingFastest) {
    RecordsBook& b = doc->Records;
    b.HighestTotal[0][1] = {450, -7, 1};
    b.HighestTotal[1][0] = {300, 10, 0};
    b.Partnerships[2][3][4] = {-120, 3};
    Put(b.PartnershipsBatsmen[0][0][1], "A / B ");
    b.BestMatchBowling[24][24] = {11, 99, 23};
    Put(b.ChampionshipBattingHolder[3][1], "Holder ");
    b.SeriesBatting[24] = {500, 2, 7, 8};
    Put(b.SeriesWicketsHolder[24], "Last");
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    const std::vector<uint8_t> f = ReadBytes(recordsPath);
    EXPECT_EQ(I32At(f, 4 + 12), 450);
    EXPECT_EQ(I32At(f, 4 + 16), -7);
    EXPECT_EQ(I32At(f, 4 + 20), 1);
    EXPECT_EQ(I32At(f, 4 + 25 * 12), 300);
    EXPECT_EQ(I32At(f, 4 + 67500 + ((2 * 25 + 3) * 12 + 4) * 8), -120);
    EXPECT_EQ(I32At(f, 4 + 67500 + ((2 * 25 + 3) * 12 + 4) * 8 + 4), 3);
    EXPECT_EQ(TextAt(f, 4 + 217500 + 40, 40), "A / B ");
    EXPECT_EQ(I32At(f, 4 + 570000 + 7500 - 12), 11);
    EXPECT_EQ(I32At(f, 4 + 570000 + 7500 - 8), 99);
    EXPECT_EQ(I32At(f, 4 + 570000 + 7500 - 4), 23);
    EXPECT_EQ(TextAt(f, 4 + 598300 + (3 * 2 + 1) * 20, 20), "Holder ");
    EXPECT_EQ(I32At(f, 4 + 600200 + 24 * 16 + 8), 7);
    EXPECT_EQ(I32At(f, 4 + 600200 + 24 * 16 + 12), 8);
    EXPECT_EQ(TextAt(f, 603204 - 20, 20), "Last");
    // The empty book's texts are "-" with the rest of the field zero.
    EXPECT_EQ(f[4 + 7500], '-');
    EXPECT_EQ(f[4 + 7501], 0);
    EXPECT_EQ(I32At(f, 4 + 30000 + 8), 10000);  // LowestAllOut[0][1]
}

TEST_F(RecordsFileTest, WrittenBookReadsBackByteForByte) {
    doc->Records.HighestInnings[0][1] = {-201, 1};
    Put(doc->Records.HighestInningsHolder[0][1], "N Middle Four ");
    doc->Records.Partnerships[4][5][11] = {55, 66};  // an unused slot travels as it is
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    auto other = testing::MatchDoc(FirstClass);
    std::snprintf(other->DataFilePath, kDataPathSize, "%s", dataPath.c_str());
    other->DataLoaded = 0;
    ASSERT_TRUE(other->ReadRecordsFile(other->DataFilePath));
    EXPECT_EQ(std::memcmp(&other->Records, &doc->Records, sizeof(RecordsBook)), 0);
    // Written again, the file is the same.
    const std::vector<uint8_t> first = ReadBytes(recordsPath);
    ASSERT_TRUE(other->WriteRecordsFile(other->DataFilePath));
    EXPECT_EQ(ReadBytes(recordsPath), first);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"county2.rec"});  // no temporary file left behind
}

TEST_F(RecordsFileTest, EachFormOfTheGameHasItsOwnFile) {
    doc->MatchType = TestMatch;
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"county3.rec"});
    doc->MatchType = OneDay;
    EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));  // county1.rec does not exist: not an error
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(RecordsFileTest, LengthFieldIsNotChecked) {
    doc->Records.SeriesWickets[2] = {17, 4};
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    std::vector<uint8_t> bytes = ReadBytes(recordsPath);
    PutI32(bytes, 0, 12345);
    WriteBytes(recordsPath, bytes);
    doc->ResetRecordsBook();
    EXPECT_TRUE(doc->ReadRecordsFile(doc->DataFilePath));
    EXPECT_EQ(doc->Records.SeriesWickets[2].Wickets, 17);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(RecordsFileTest, MissingFileLeavesTheBookAsItIs) {
    doc->Records.HighestTotal[3][4] = {1, 2, 3};
    auto before = std::make_unique<RecordsBook>(doc->Records);
    EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));
    EXPECT_EQ(std::memcmp(before.get(), &doc->Records, sizeof(RecordsBook)), 0);
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(RecordsFileTest, DamagedFileIsKeptAsideAndTheBookStaysEmpty) {
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    const std::vector<uint8_t> good = ReadBytes(recordsPath);
    std::mt19937 rng(20240601);
    std::vector<uint8_t> random(good.size());
    for (auto& b : random) b = static_cast<uint8_t>(rng());

    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> make;
    };
    std::vector<Case> cases = {
        {"empty", [] { return std::vector<uint8_t>{}; }},
        {"length field only", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + 4); }},
        {"one byte short", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 1); }},
        {"half", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2); }},
        {"one byte long",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }},
        {"random", [&] { return random; }},
        {"unterminated date",
         [&] {
             auto b = good;
             std::memset(b.data() + 4 + 7500, 'x', 12);
             return b;
         }},
        {"unterminated holder",
         [&] {
             auto b = good;
             std::memset(b.data() + 4 + 602700 + 480, 'x', 20);
             return b;
         }},
        {"opponent beyond the teams",
         [&] {
             auto b = good;
             PutI32(b, 4 + 8, 25);
             return b;
         }},
        {"negative opponent",
         [&] {
             auto b = good;
             PutI32(b, 4 + 602200 + 4, -1);
             return b;
         }},
    };
    // Numbers the records update never stores: file offset and value.
    const std::pair<const char*, std::pair<size_t, int32_t>> numbers[] = {
        {"highest total of -1", {4 + 0, -1}},
        {"highest total with 11 wickets", {4 + 4, 11}},
        {"highest total declared at -11", {4 + 12 * 7 + 4, -11}},
        {"winning chase beyond the bound", {4 + 15000, kMaxTally + 1}},
        {"lowest all-out total INT_MIN", {4 + 30000 + 8 * 3, INT32_MIN}},
        {"highest innings INT_MIN", {4 + 42500, INT32_MIN}},
        {"highest innings not out beyond the bound", {4 + 42500 + 8, -kMaxTally - 1}},
        {"partnership INT_MIN", {4 + 67500 + 8 * 9, INT32_MIN}},
        {"fastest hundred in -1 balls", {4 + 517500, -1}},
        {"11 wickets in an innings", {4 + 542500, 11}},
        {"best innings bowling for -1 runs", {4 + 542500 + 4, -1}},
        {"21 wickets in a match", {4 + 570000 + 12, 21}},
        {"championship runs -1", {4 + 597500, -1}},
        {"championship hundreds INT_MIN", {4 + 597500 + 4, INT32_MIN}},
        {"championship wickets -1", {4 + 599300 + 4 * 24, -1}},
        {"series runs beyond the bound", {4 + 600200, kMaxTally + 1}},
        {"series hundreds -1", {4 + 600200 + 4, -1}},
        {"series wickets -1", {4 + 602200, -1}},
    };
    for (const auto& [what, at] : numbers) {
        cases.push_back({what, [&good, at = at] {
                             auto b = good;
                             PutI32(b, at.first, at.second);
                             return b;
                         }});
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const auto& name : dir.Names()) std::filesystem::remove(dir.File(name));
        const std::vector<uint8_t> damaged = k.make();
        WriteBytes(recordsPath, damaged);
        doc->ResetRecordsBook();
        auto before = std::make_unique<RecordsBook>(doc->Records);
        prompts.ClearShown();

        EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));
        EXPECT_EQ(std::memcmp(before.get(), &doc->Records, sizeof(RecordsBook)), 0);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"county2.rec.bad"});
        EXPECT_EQ(ReadBytes(recordsPath + ".bad"), damaged);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].Caption, "Warning");
        EXPECT_EQ(prompts.Shown()[0].Text, "The records file " + recordsPath +
                                               " could not be read; it has been kept as " + recordsPath +
                                               ".bad and the records book starts empty.");
    }
}

TEST_F(RecordsFileTest, RecordsAtTheEdgesOfWhatPlayStoresAreRead) {
    RecordsBook& r = doc->Records;
    r.HighestTotal[0][1] = {kMaxTally, -10, 1};
    r.HighestWinningChase[1][0] = {0, 10, 0};
    r.HighestInnings[2][2] = {-kMaxTally, 2};
    r.Partnerships[3][4][9] = {-kMaxTally, 4};
    r.FastestCentury[5][5] = {0, 5};
    r.BestInningsBowling[6][7] = {10, 0, 7};
    r.BestMatchBowling[7][6] = {20, kMaxTally, 6};
    r.ChampionshipBatting[8] = {kMaxTally, kMaxTally};
    r.SeriesWickets[9] = {kMaxTally, 24};
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    auto other = testing::MatchDoc(FirstClass);
    other->DataLoaded = 0;
    EXPECT_TRUE(other->ReadRecordsFile(doc->DataFilePath));
    EXPECT_EQ(std::memcmp(&other->Records, &doc->Records, sizeof(RecordsBook)), 0);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(RecordsFileTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptAside) {
    WriteBytes(recordsPath, {1, 2, 3});
    EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));
    WriteBytes(recordsPath, {4, 5});
    EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"county2.rec.bad", "county2.rec.bad2"}));
    EXPECT_EQ(ReadBytes(recordsPath + ".bad"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(recordsPath + ".bad2"), (std::vector<uint8_t>{4, 5}));
}

TEST_F(RecordsFileTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(recordsPath);
    EXPECT_FALSE(doc->ReadRecordsFile(doc->DataFilePath));
    EXPECT_TRUE(std::filesystem::is_directory(recordsPath));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"county2.rec"});
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].Text,
              "The records file " + recordsPath +
                  " could not be read and could not be moved aside; the records book "
                  "starts empty.");
}

TEST_F(RecordsFileTest, UnusedPartnershipSlotsAreNotChecked) {
    doc->Records.Partnerships[0][0][10] = {1, 99};
    std::memset(doc->Records.PartnershipsBatsmen[0][0][11], 'x', kPairTextSize);
    std::memset(doc->Records.PartnershipsDate[24][24][10], 'y', kRecordDateSize);
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    auto other = testing::MatchDoc(FirstClass);
    other->DataLoaded = 0;
    EXPECT_TRUE(other->ReadRecordsFile(doc->DataFilePath));
    EXPECT_EQ(other->Records.Partnerships[0][0][10].Opponent, 99);
    EXPECT_EQ(std::memcmp(&other->Records, &doc->Records, sizeof(RecordsBook)), 0);
}

TEST_F(RecordsFileTest, FailedWriteLeavesTheEarlierFileWhole) {
    doc->Records.HighestTotal[0][1] = {321, 4, 1};
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    const std::vector<uint8_t> before = ReadBytes(recordsPath);
    // A folder cannot be replaced by a file, so the rename fails once everything was written.
    std::filesystem::create_directory(dir.File("other2.rec"));
    std::string otherPath = dir.File("other.txt");
    EXPECT_FALSE(doc->WriteRecordsFile(otherPath.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("other2.rec")));
    EXPECT_EQ((std::vector<std::string>{"county2.rec", "other2.rec"}), dir.Names());
    // A folder that does not exist.
    EXPECT_FALSE(doc->WriteRecordsFile(dir.File("missing/teams.txt").c_str()));
    EXPECT_EQ(ReadBytes(recordsPath), before);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(RecordsFileTest, NoDataFileNoRecordsFile) {
    EXPECT_FALSE(doc->WriteRecordsFile(""));
    EXPECT_FALSE(doc->ReadRecordsFile(""));
    EXPECT_FALSE(std::filesystem::exists("2.rec"));
}

}  // namespace
}  // namespace creaseby
