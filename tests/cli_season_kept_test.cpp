// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts that import a faulty file over a season, open a saved state, or start afresh: what the pages,
// the matches and the files say afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

class CliSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy(fs::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
        // A zero written 0.0 in the first player's figures, and a file that is no player data at all.
        std::ofstream(dir_ / "faulty.txt") << "Teams$1,1,\nNorth,1,\nA Batsman,40,1,0.0,0,0,0,0,0,0,9,\n";
        std::ofstream(dir_ / "other.txt") << "nothing to see here";
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A fresh copy of the data, so that two runs start from the same records files.
    void FreshData() {
        fs::remove_all(dir_ / "data");
        fs::copy(fs::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
    }
    fs::path dir_;
};

const char kSeason[] =
    "import data/test.txt\nplay 0 1\nreveal\nrematch\nreveal\nresults\nleading\nshow\nsave before.ckt\n";
// Pages and play that follow: the second match of the series goes on as if nothing had happened.
const char kAfter[] = "results\nleading\nshow\nsave after.ckt\nrematch\nreveal\nshow\nteam-records\nshow\n";

TEST_F(CliSeasonTest, ARefusedImportAfterYesKeepsTheSeasonTheSeriesAndTheChances) {
    for (const char* faulty : {"faulty.txt", "other.txt"}) {
        SCOPED_TRACE(faulty);
        FreshData();
        const auto plain = testing::RunCli(dir_, std::string(kSeason) + kAfter, "--seed 41");
        ASSERT_EQ(plain.Status, 0) << plain.Err;
        // The records file of test data: the data file's name and the form of cricket.
        const std::string plainRecords = testing::ReadWhole(dir_ / "data" / "test3.rec");
        ASSERT_FALSE(plainRecords.empty());
        fs::rename(dir_ / "after.ckt", dir_ / "plain.ckt");

        FreshData();
        const auto refused = testing::RunCli(
            dir_, std::string(kSeason) + "answer yes\nimport " + faulty + "\n" + kAfter, "--seed 41");
        // A file that could not be read: the run goes on, and ends with status 1.
        ASSERT_EQ(refused.Status, 1) << refused.Err;
        const std::string box = std::string(faulty) == "faulty.txt"
                                    ? "[Cannot open file] This file may contain errors, please check data.\n"
                                    : "[Error] Selected file is not recognised by Creaseby\n";
        // The same output, with only the question and the refusal added.
        const std::string boxes = "[creaseby4] Replace current data and results?\n" + box;
        std::string output = refused.Out;
        const size_t at = output.find(boxes);
        ASSERT_NE(at, std::string::npos) << output;
        output.erase(at, boxes.size());
        EXPECT_EQ(output, plain.Out);
        EXPECT_GT(plain.Out.find("Creaseby Results", at), at) << "the refusal comes before the later pages";
        EXPECT_EQ(refused.Out.find("You must load player data"), std::string::npos);
        EXPECT_EQ(testing::ReadWhole(dir_ / "before.ckt"), testing::ReadWhole(dir_ / "after.ckt"));
        EXPECT_EQ(testing::ReadWhole(dir_ / "after.ckt"), testing::ReadWhole(dir_ / "plain.ckt"));
        EXPECT_EQ(testing::ReadWhole(dir_ / "data" / "test3.rec"), plainRecords);
    }
}

TEST_F(CliSeasonTest, AFirstImportThatIsRefusedLeavesNoDataAsBefore) {
    const auto run = testing::RunCli(dir_, "import faulty.txt\nplay 0 1\n");
    EXPECT_EQ(run.Out,
              "[Cannot open file] This file may contain errors, please check data.\n"
              "[Warning] You must load player data before starting a match!\n");
}

TEST_F(CliSeasonTest, AfterOpenTheStoryOfTheMatchBeforeIsForgotten) {
    const std::string noMatch =
        "[creaseby4] No match has been played yet. Play a match to see its commentary and charts.\n";
    const auto run = testing::RunCli(dir_,
                                     "import data/one_day.txt\nplay 0 1\nreveal\nsave s.ckt\n"
                                     "import data/test.txt\nanswer yes\nplay 0 1\nreveal\nopen s.ckt\n"
                                     "commentary\nchart worm worm.svg\nworm\nmanhattan\n",
                                     "--seed 3");
    EXPECT_EQ(run.Out.substr(run.Out.size() - 4 * noMatch.size()), noMatch + noMatch + noMatch + noMatch)
        << run.Out;
    EXPECT_FALSE(fs::exists(dir_ / "worm.svg"));
}

TEST_F(CliSeasonTest, NewShowsTheWelcomePage) {
    const auto fresh = testing::RunCli(dir_, "show\n");
    ASSERT_EQ(fresh.Status, 0);
    const auto run =
        testing::RunCli(dir_, "import data/one_day.txt\nplay 0 1\nreveal\nnew\nshow\n", "--seed 3");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, fresh.Out) << "the welcome page, not a scorecard of nobody";
}

}  // namespace
}  // namespace creaseby
