// SPDX-License-Identifier: GPL-3.0-or-later
// Careers carried forward into the next season's player data: every figure worked by hand from a small file
// and a season set into the overall averages.
#include "stats/careers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/player_data_draft.h"
#include "document/player_data_text.h"
#include "document/player_data_writer.h"
#include "document/records_file_layout.h"
#include "season/season_files.h"
#include "stats/careers_figures.h"
#include "stats/careers_preamble.h"
#include "stats/careers_scaling.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// North plays 4 matches; South none. B Est and S One have no career runs in figure 4.
constexpr char kSeasonFile[] =
    "Careers test data.\nA second line, the attribution.$1,2,\n"
    "North,7,\n"
    "A Bat,40,1,42.5,1275,0,0,0,12,0,9,\n"
    "B Est,20,2,30,0,0,0,0,12,0,8,\n"
    "C Bowl,30,9,12.1,121,900,60,4.5,1,1,7,\n"
    "D Keep,25,7,28,700,0,0,0,-1,0,6,\n"
    "E Nowkt,10,8,5,25,100.3,50,5,2,3,5,\n"
    "F New,2,10,3,6,0,0,0,3,1,4,\n"
    "G Duck,12,11,0,0,0,0,0,12,0,2,\n"
    "South,1,\n"
    "S One,20,3,20,0,0,0,0,1,1,10,\n";

PlayerAverages Season(int matches, int innings, int notOuts, int runs, int overs = 0, int conceded = 0,
                      int wickets = 0) {
    PlayerAverages a{};
    a.MatchCount = matches;
    a.Innings = innings;
    a.NotOuts = notOuts;
    a.Runs = runs;
    a.OversBowled = overs;
    a.RunsConceded = conceded;
    a.Wickets = wickets;
    a.BestRuns = 1000;
    return a;
}

class CareersTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = dir_.File("season.txt");
        std::ofstream(source_, std::ios::binary) << kSeasonFile;
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
        doc_->DataCorrection = 1;
        ASSERT_EQ(ImportPlayerData(*doc_, source_.c_str()), ImportOutcome::Imported);
        doc_->Results.Played[0] = 4;
        doc_->Results.Played[1] = 0;
        doc_->OverallAverages[0][0] = Season(4, 4, 1, 150);
        doc_->OverallAverages[0][1] = Season(2, 2, 0, 40);
        doc_->OverallAverages[0][2] = Season(3, 2, 1, 9, 30, 150, 5);
        doc_->OverallAverages[0][4] = Season(1, 1, 0, 0, 4, 30, 0);
        doc_->OverallAverages[0][5] = Season(1, 1, 1, 4, 2, 20, 0);
        doc_->OverallAverages[0][6] = Season(1, 1, 0, 12);
    }

    std::string Line(const std::vector<uint8_t>& bytes, const std::string& name) {
        const std::string text(bytes.begin(), bytes.end());
        const size_t at = text.find("\n" + name + ",");
        if (at == std::string::npos) return "";
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }

    TempDir dir_;
    std::string source_;
    std::unique_ptr<CCreaseby4Doc> doc_;
};

TEST_F(CareersTest, EveryFigureIsTheFileCombinedWithTheSeason) {
    CareersPlan plan = PlanCareers(*doc_);
    ASSERT_TRUE(plan.Ready) << plan.Refusal;
    const std::vector<uint8_t> bytes = WritePlayerDataText(plan.Draft);
    struct Case {
        const char* Name;
        const char* Line;
    };
    const Case cases[] = {
        // 1275 runs / 42.5 = 30 dismissals; + 150 runs, 3 dismissals: 1425 / 33. He played all 4: weight 10.
        {"A Bat", "A Bat,44,1,43.18,1425,0,0,0,12,0,10,"},
        // No career runs: 20 matches x 1 x 0.85 = 17 dismissals at 30, 510 runs; + 40 for 2: 550 / 19.
        {"B Est", "B Est,22,2,28.95,550,0,0,0,12,0,5,"},
        // 121 / 12.1 = 10 dismissals; + 9 for 1: 130 / 11. 900 overs = 5400 balls, 5400 / 60 = 90 wickets,
        // 4.5 x 900 = 4050 conceded; + 180 balls, 150 runs, 5 wickets: 5580 / 95 = 58.74, 4200 x 6 / 5580 =
        // 4.52 an over. 3 of 4 matches: 7.5, halves up to 8.
        {"C Bowl", "C Bowl,33,9,11.82,130,930,58.74,4.52,1,1,8,"},
        // Did not play: every figure as it was, his share of the side's matches 0.
        {"D Keep", "D Keep,25,7,28,700,0,0,0,-1,0,0,"},
        // 100.3 overs = 603 balls, 603 / 50 = 12 wickets, 5 x 100.5 = 502.5 conceded; + 24 balls and 30
        // runs without a wicket: 627 balls = 104.3, 627 / 12 = 52.25, 532.5 x 6 / 627 = 5.10. Batting
        // 25 / 5 = 5 dismissals, + 0 for 1: 25 / 6. 1 of 4: 2.5, halves up to 3.
        {"E Nowkt", "E Nowkt,11,8,4.17,25,104.3,52.25,5.1,2,3,3,"},
        // No wicket in his career or the season: the converter's rule, max(12 balls, 2 x the strike rate of
        // every wicket: 2 x 6219 / 107 = 116.24). Never out in the season: 6 / 3 = 2 dismissals, 10 / 2.
        {"F New", "F New,3,10,5,10,2,116.24,10,3,1,3,"},
        // No career runs at an average of 0: nothing to weigh, and no estimate; out once for 12.
        {"G Duck", "G Duck,13,11,12,12,0,0,0,12,0,3,"},
        // South did not play: weight kept; the estimated career runs (17 x 20 = 340) are written.
        {"S One", "S One,20,3,20,340,0,0,0,1,1,10,"},
    };
    for (const Case& c : cases) EXPECT_EQ(Line(bytes, c.Name), c.Line) << c.Name;
    EXPECT_EQ(plan.Estimated, 2);
    // Each match counts for both its sides: North's four are two matches of this hand-made season.
    EXPECT_EQ(plan.SeasonMatches, 2);
}

TEST_F(CareersTest, ThePreambleKeepsTheSourceNotesAndSaysWhatWasEstimated) {
    CareersPlan plan = PlanCareers(*doc_);
    ASSERT_TRUE(plan.Ready) << plan.Refusal;
    EXPECT_EQ(
        plan.Draft.Preamble,
        "Careers test data.\nA second line, the attribution.\n"
        "Careers carried forward from season.txt over the 2 matches since the import, the state of play "
        "opened or the last championship began.\n"
        "Estimated batting averages (the file held no career runs; dismissals taken as 0.85 of the "
        "innings of the matches played, 1 a match in one-day cricket and 1.7 otherwise): North: B Est; "
        "South: S One.");
}

TEST_F(CareersTest, TheNewFileImportsWithoutAWordAndRoundTripsThroughTheEditor) {
    const std::string next = dir_.File("next.txt");
    CareersWritten written = WriteCareers(*doc_, PlanCareers(*doc_), next, CareersRecords::New);
    ASSERT_TRUE(written.Ok) << written.Message;
    const std::vector<uint8_t> bytes = ReadBytes(next);
    const PlayerDataText reading = ReadPlayerDataText(bytes);
    EXPECT_EQ(reading.Verdict, ImportVerdict::Accepted);
    EXPECT_TRUE(WritePlayerDataText(DraftOf(reading)) == bytes);
    // The season and its files are as they were.
    EXPECT_EQ(ReadBytes(source_), std::vector<uint8_t>(kSeasonFile, kSeasonFile + std::strlen(kSeasonFile)));
    EXPECT_EQ(doc_->FileFailures(), 0);
}

TEST_F(CareersTest, TheRecordsBookCarriesOnOrStartsEmpty) {
    doc_->Records.HighestTotal[0][1] = {412, 7, 1};
    std::vector<uint8_t> carried;
    WriteRecordsImage(doc_->Records, carried);
    auto fresh = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
    std::vector<uint8_t> empty;
    WriteRecordsImage(fresh->Records, empty);

    const std::string next = dir_.File("next.txt");
    ASSERT_TRUE(WriteCareers(*doc_, PlanCareers(*doc_), next, CareersRecords::Carry).Ok);
    EXPECT_TRUE(ReadBytes(dir_.File("next1.rec")) == carried);
    // A second carry to the same name, records=new: the book the first left there does not come back.
    ASSERT_TRUE(WriteCareers(*doc_, PlanCareers(*doc_), next, CareersRecords::New).Ok);
    EXPECT_TRUE(ReadBytes(dir_.File("next1.rec")) == empty);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("season1.rec")));
}

TEST_F(CareersTest, AFileEditedAfterTheImportIsRefusedNamingWhatDiffers) {
    struct Case {
        const char* From;
        const char* To;
        const char* Says;
    };
    const Case cases[] = {
        {"A Bat,40,1,42.5,", "A Bat,40,1,43.5,",
         "figure 3 (batting average) of A Bat of North is 43.5, which imports as 42, and in the season 41"},
        {"B Est,20,", "B Est,21,", "figure 1 (matches) of B Est of North is 21 and in the season 20"},
        {"C Bowl,", "C Bowls,", "the third player of North is C Bowls and in the season C Bowl"},
        {"$1,2,", "$2,2,", "it holds First Class Cricket and the season is One Day Cricket"},
        {"South,1,\nS One,20,3,20,0,0,0,0,1,1,10,\n", "", "it has 1 teams and the season 2"},
    };
    for (const Case& c : cases) {
        std::string text = kSeasonFile;
        text.replace(text.find(c.From), std::strlen(c.From), c.To);
        if (std::string(c.From).starts_with("South")) text.replace(text.find("$1,2,"), 5, "$1,1,");
        std::ofstream(source_, std::ios::binary | std::ios::trunc) << text;
        CareersPlan plan = PlanCareers(*doc_);
        EXPECT_FALSE(plan.Ready) << c.To;
        EXPECT_EQ(plan.Refusal, source_ + " is not the file this season was played from: " + c.Says +
                                    ". It may have been edited since the import. Nothing has been written.");
        const std::string next = dir_.File("next.txt");
        CareersWritten written = WriteCareers(*doc_, plan, next, CareersRecords::New);
        EXPECT_FALSE(written.Ok);
        EXPECT_EQ(written.Message, plan.Refusal);
        EXPECT_FALSE(std::filesystem::exists(next));
    }
    EXPECT_EQ(doc_->FileFailures(), 5);
}

TEST_F(CareersTest, TheNewPlayerCorrectionMayHaveBeenTurnedOffSinceTheImport) {
    // F New (2 matches) was blended at the import; the preference changed since does not refuse the file.
    doc_->DataCorrection = 0;
    EXPECT_TRUE(PlanCareers(*doc_).Ready);
}

TEST_F(CareersTest, TheSeasonsOwnFilesAndOtherKindsOfFileAreNotWrittenOver) {
    std::ofstream(dir_.File("notes.txt")) << "my notes, not player data\n";
    std::filesystem::create_symlink(source_, dir_.File("link.txt"));
    std::ofstream(dir_.File("season1.rec")) << "book";
    std::ofstream(dir_.File("other1.rec")) << "not a book";
    const std::string seasonFiles =
        " is this season's player data file, or its records book would be this season's. Nothing has been "
        "written; choose another name.";
    struct Case {
        std::string Path, Message;
    };
    const Case cases[] = {
        {source_, source_ + seasonFiles},
        {dir_.File("link.txt"), dir_.File("link.txt") + seasonFiles},
        {dir_.File("season1.rec"), dir_.File("season1.rec") + seasonFiles},
        // Its records book would be season1.rec.
        {dir_.File("season.csv"), dir_.File("season.csv") + seasonFiles},
        {dir_.File("notes.txt"),
         dir_.File("notes.txt") +
             " is not a player data file. Nothing has been written; choose another name."},
        {dir_.File("other.txt"), dir_.File("other1.rec") + ", where the records book of " +
                                     dir_.File("other.txt") +
                                     " would go, is not a records book. Nothing has been written; choose "
                                     "another name."},
    };
    for (const Case& c : cases) {
        CareersWritten written = WriteCareers(*doc_, PlanCareers(*doc_), c.Path, CareersRecords::Carry);
        EXPECT_FALSE(written.Ok) << c.Path;
        EXPECT_EQ(written.Message, c.Message);
    }
    EXPECT_EQ(testing::ReadWhole(dir_.File("notes.txt")), "my notes, not player data\n");
    EXPECT_EQ(testing::ReadWhole(dir_.File("season1.rec")), "book");
    EXPECT_FALSE(std::filesystem::exists(dir_.File("other.txt")));
}

TEST(CareersPreamble, EarlierSeasonsLinesMakeRoomOldestFirstAndTheSourcesNeverDo) {
    std::vector<CareerChange> changes(2);
    changes[0].TeamName = "North";
    changes[0].PlayerName = "A Bat";
    changes[1].TeamName = "North";
    changes[1].PlayerName = "B Est";
    changes[1].Estimated = true;
    const std::string older = "Careers carried forward from a.txt over the 3 matches since the import.";
    const std::string old = "Careers carried forward from b.txt over the 4 matches since the import.";
    const std::string added = "Careers carried forward from c.txt over the 5 matches.";
    const std::string estimated =
        "Estimated batting averages (the file held no career runs; dismissals taken as 0.85 of the innings "
        "of the "
        "matches played, 1 a match in one-day cricket and 1.7 otherwise): ";
    // Notes that leave room for one of the earlier lines beside the new ones, not for both.
    const std::string ours = old + "\n" + added + "\n" + estimated + "North: B Est.";
    const std::string notes(kLongestPreamble - 1 - ours.size(), 'n');
    std::string preamble;
    ASSERT_TRUE(CarriedPreamble("Notes\n" + older + "\n" + old, "c.txt", "the 5 matches", changes, preamble));
    EXPECT_EQ(preamble, "Notes\n" + older + "\n" + old + "\n" + added + "\n" + estimated + "North: B Est.");
    ASSERT_TRUE(
        CarriedPreamble(notes + "\n" + older + "\n" + old, "c.txt", "the 5 matches", changes, preamble));
    EXPECT_EQ(preamble, notes + "\n" + old + "\n" + added + "\n" + estimated + "North: B Est.");
    EXPECT_LE(preamble.size(), kLongestPreamble);
    // The source's own notes stay whole: with no room left beside them, there is no new file.
    EXPECT_FALSE(CarriedPreamble(std::string(1950, 'n'), "c.txt", "the 5 matches", changes, preamble));
}

TEST(CareersScaling, TheConvertersLineIsReadBack) {
    struct Case {
        const char* Preamble;
        bool Read;
        double StrikeRate;
    };
    const Case cases[] = {
        {"Made by hand.", true, 1},
        {"A\nScaled for the one-day rules at 20 overs: strike rate x 2.5\nB", true, 2.5},
        {"A\r\nScaled for the one-day rules at 20 overs: strike rate x 2.5\r\nB", true, 2.5},
        {"Figures as recorded, not scaled for the one-day rules", true, 1},
        {"Scaled for the one-day rules at 20 overs: strike rate x 2.5, batting average x 1.1", false, 1},
        {"Scaled for the one-day rules at 20 overs: run rate x 2", false, 1},
        {"Scaled for the one-day rules at 20 overs: strike rate x two", false, 1},
    };
    for (const Case& c : cases) {
        CareerScaling scaling;
        std::string why;
        EXPECT_EQ(ReadCareerScaling(c.Preamble, scaling, why), c.Read) << c.Preamble;
        if (!c.Read) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(scaling.StrikeRate, c.StrikeRate) << c.Preamble;
    }
}

TEST(CareersFigures, OversInEitherNotation) {
    EXPECT_EQ(BallsOfOvers(1474.4, true), 8848);
    EXPECT_EQ(OversText(8848, true), "1474.4");
    EXPECT_EQ(OversText(8850, true), "1475");
    EXPECT_EQ(BallsOfOvers(840.83, false), 5045);
    EXPECT_EQ(OversText(5105, false), "850.83");
    EXPECT_EQ(OversText(0, false), "0");
    EXPECT_EQ(BallsOfOvers(0, true), 0);
}

TEST(CareersScaled, AT20FileIsUnscaledBeforeTheSeasonAndScaledAgainAfter) {
    TempDir dir;
    const std::string source = dir.File("t20.txt");
    std::ofstream(source, std::ios::binary)
        << "Player data made from Cricsheet match files by creaseby-cli cricsheet: t20.\n"
           "Scaled for the one-day rules at 20 overs: strike rate x 2.5$1,1,\nT20 Side,1,\n"
           "T Quick,30,10,8,80,100.5,50,8,1,1,10,\n";
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    doc->DataCorrection = 0;
    ASSERT_EQ(ImportPlayerData(*doc, source.c_str()), ImportOutcome::Imported);
    doc->Results.Played[0] = 2;
    doc->OverallAverages[0][0] = Season(2, 1, 0, 4, 10, 70, 4);
    CareersPlan plan = PlanCareers(*doc);
    ASSERT_TRUE(plan.Ready) << plan.Refusal;
    // 100.5 decimal overs = 603 balls at a recorded 50 / 2.5 = 20: 30 wickets (30.15), 804 conceded; + 60
    // balls, 70 runs, 4 wickets: 663 / 34 = 19.5 recorded, 48.75 scaled; 874 x 6 / 663 = 7.91; 110.5 overs.
    EXPECT_EQ(plan.Draft.Teams[0].Players[0].Figures,
              (FigureTexts{"32", "10", "7.64", "84", "110.5", "48.75", "7.91", "1", "1", "10"}));
}

// The file imported, a season played on it from the command line, and the file carried forward imported and
// played from in turn.
TEST(CareersCommand, ASeasonPlayedCarriedForwardAndPlayedAgain) {
    auto dir = testing::ScratchDir("careers-command");
    std::filesystem::copy_file(std::string(CREASEBY_SOURCE_DIR) + "/data/one_day.txt", dir / "one_day.txt");
    std::string script = "import one_day.txt\n";
    for (int i = 0; i < 6; ++i) script += "fixture\nreveal\n";
    script += "careers out=next.txt records=carry\n";
    testing::CliRun run = testing::RunCli(dir, script, "--seed 11");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("[Carry Careers Forward] Careers carried forward over the 6 matches since the "
                           "current championship began: 159 players written to " +
                           (dir / "next.txt").string() + ", with this season's records book in " +
                           (dir / "next1.rec").string() + "."),
              std::string::npos)
        << run.Out;
    EXPECT_TRUE(testing::ReadWhole(dir / "next1.rec") == testing::ReadWhole(dir / "one_day1.rec"));

    testing::CliRun next =
        testing::RunCli(dir, "import next.txt\nplay 0 1\nreveal\nleading\nshow\n", "--seed 11");
    EXPECT_EQ(next.Status, 0) << next.Err;
    EXPECT_EQ(next.Out.find("Cannot open file"), std::string::npos) << next.Out;
    EXPECT_NE(next.Out.find("Batting"), std::string::npos) << next.Out;

    testing::CliRun refused = testing::RunCli(dir, "careers out=x.txt\ncareers out=next.txt records=old\n");
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(
        refused.Out,
        "[Carry Careers Forward] There is no season to carry forward: import a player data file first.\n");
    EXPECT_EQ(refused.Err, "creaseby-cli: line 2: usage: careers out=NEXT.txt [records=carry|new]\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
