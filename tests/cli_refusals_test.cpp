// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that cannot act: creaseby-cli says why on standard error, and prints and ends as a command that
// did nothing; and every command of the table has something that runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/shell.h"
#include "tests/cli_runner.h"
#include "view/command_table.h"

namespace creaseby {
namespace {

class CliRefusalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Each script on fresh data, so that no records book of an earlier one is read.
    testing::CliRun RunOnFreshData(const std::string& script) {
        std::filesystem::remove_all(dir_ / "data");
        std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
        return testing::RunCli(dir_, script, "--seed 7");
    }

    std::filesystem::path dir_;
};

constexpr char kPlayed[] = "import data/one_day.txt\nplay 0 1\n";
constexpr char kSeen[] = "import data/one_day.txt\nplay 0 1\nreveal\n";

TEST_F(CliRefusalsTest, ACommandThatCannotActSaysWhyOnStandardErrorAlone) {
    const struct Case {
        std::string Script;
        const char* Err;  // after "creaseby-cli: line N: "
        int Line;
    } cases[] = {
        {"continue\n", "No match has been played yet: press Play Match to play one.", 1},
        {"reveal\n", "No match has been played yet: press Play Match to play one.", 1},
        {"records\n", "No player data is loaded: import a team data file or open a saved state of play.", 1},
        {"import data/one_day.txt\nleading\n", "No match has been played yet: press Play Match to play one.",
         2},
        {"import data/one_day.txt\nteam-records\n", "No records have been set yet: play a match first.", 2},
        {"import data/one_day.txt\nrematch\n", "No series is in progress: start one with Play Match.", 2},
        {"import data/one_day.txt\ncurrent-averages\n",
         "Current averages are those of the series in progress, and none is.", 2},
        {std::string(kPlayed) + "results\n",
         "The match is not over yet: press Continue to see its next innings.", 3},
        {std::string(kPlayed) + "play 0 1\n",
         "The match is not over yet: press Continue to see its next innings.", 3},
        {std::string(kPlayed) + "preferences series=3\n",
         "The match is not over yet: press Continue to see its next innings.", 3},
        {std::string(kSeen) + "continue\n", "The match is over: play another match or look at the averages.",
         4},
        {std::string(kSeen) + "reveal\n", "The match is over: play another match or look at the averages.",
         4},
        {std::string(kSeen) + "innings 3\n", "The last match had no third innings.", 4},
        {std::string(kSeen) + "innings 4\n", "The last match had no fourth innings.", 4},
        {std::string(kSeen) + "next-opposition\n",
         "Opposition pages belong to a team's records: show Records For Each Team first.", 4},
        {std::string(kSeen) + "results\nnext\n", "There is no next page to turn to.", 5},
        {std::string(kSeen) + "results\nprevious\n", "There is no previous page to turn to.", 5},
        {std::string(kSeen) + "results\ninnings 1\n",
         "The scorecards of the last match are put away once another page is shown: play another match to "
         "see "
         "new ones.",
         5},
    };
    for (const Case& c : cases) {
        const testing::CliRun run = RunOnFreshData(c.Script);
        EXPECT_EQ(run.Status, 0) << c.Script;
        EXPECT_EQ(run.Err, "creaseby-cli: line " + std::to_string(c.Line) + ": " + c.Err + "\n") << c.Script;
        // What the run printed is what it prints without the refused line.
        const std::string without = c.Script.substr(0, c.Script.rfind('\n', c.Script.size() - 2) + 1);
        const testing::CliRun before = RunOnFreshData(c.Line == 1 ? "" : without);
        EXPECT_EQ(run.Out, before.Out) << c.Script;
    }
}

// A command that speaks for itself (the rules' message box) or whose work is done adds nothing on standard
// error.
TEST_F(CliRefusalsTest, AMessageBoxOrACommandThatActsAddsNoReason) {
    const testing::CliRun run =
        RunOnFreshData("play 0 1\ncommentary\n" + std::string(kSeen) + "results\nleading\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out,
              "[Warning] You must load player data before starting a match!\n"
              "[creaseby4] No match has been played yet. Play a match to see its commentary and charts.\n");
    EXPECT_EQ(run.Err, "");
}

TEST(CommandTable, EveryCommandOfAScriptHasAHandler) {
    for (const CommandSpec& row : CommandTable()) {
        if (row.Place != CommandPlace::Script) continue;
        EXPECT_TRUE(Shell::HasOwnHandler(row.Word) || row.Run != nullptr) << row.Word;
        EXPECT_TRUE(Shell::IsCommand(row.Word)) << row.Word;
    }
    // Ids name one row each.
    for (const CommandSpec& row : CommandTable()) {
        if (row.Id != 0) {
            EXPECT_EQ(CommandById(row.Id), &row) << row.Word << " " << row.Id;
        }
    }
}

}  // namespace
}  // namespace creaseby
