// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/cli_runner.h"

namespace creaseby {
namespace {

// Feeds scripts of commands to testing::RunCli and checks the exit status and the exact text on
// both outputs. Each test works in its own scratch directory holding a copy of the data folder, so
// imports, saved states and records files stay inside it until TearDown deletes them. A clean run
// ends with 0, a refused import with 1, and a line that cannot be understood with 2. Message boxes
// come out as "[Caption] text" lines, and answers are queued in the script ahead of the command
// that asks.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Without a recursive option, copy takes the files directly inside data and creates the
        // target folder itself. It throws on failure, so a missing source folder fails the test
        // here and not later with a puzzling import message.
        std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(CliTest, SkipsBlankAndCommentLinesAndPrintsNothingElse) {
    auto run = testing::RunCli(dir_, "\n# a comment\n   \n  # indented comment\nnew\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
}

TEST_F(CliTest, LinesThatCannotBeUnderstoodStopTheRunWithStatusTwo) {
    struct Case {
        const char* Script;
        const char* ErrorPart;
    };
    // Each script holds one faulty line. The first has a valid command after it, so status 2 there
    // also shows that the run does not end on the success of a later line.
    const Case cases[] = {
        {"frobnicate\nnew\n", "unknown command 'frobnicate'"},
        {"answer maybe\n", "unknown answer 'maybe'"},
        {"import\n", "usage: import PATH"},
        {"innings 5\n", "usage: innings N"},
        {"new extra\n", "takes no arguments"},
        {"import \"unterminated\n", "unterminated quote"},
    };
    for (const Case& c : cases) {
        auto run = testing::RunCli(dir_, c.Script);
        EXPECT_EQ(run.Status, 2) << c.Script;
        EXPECT_NE(run.Err.find(c.ErrorPart), std::string::npos) << c.Script << " gave: " << run.Err;
    }
}

TEST_F(CliTest, RefusedImportPrintsTheMessageBoxAsCaptionAndText) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // run starts.
    std::ofstream(dir_ / "bad.txt") << "no dollar sign here,1,2,";
    auto run = testing::RunCli(dir_, "import bad.txt\n");
    EXPECT_EQ(run.Status, 1);  // a file that could not be read
    EXPECT_EQ(run.Out, "[Error] Selected file is not recognised by Creaseby\n");
}

TEST_F(CliTest, QuotedPathsKeepTheirBlanks) {
    std::ofstream(dir_ / "my teams.txt") << "no dollar sign here";
    // Status 1 with the refusal box means the line was parsed and the file was judged; a quoting
    // mistake would have ended with status 2.
    auto run = testing::RunCli(dir_, "import \"my teams.txt\"\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "[Error] Selected file is not recognised by Creaseby\n");
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

// The scripts import copies, so the records files the runs write stay out of the source tree.
std::string DataFile(const char* name) {
    return std::string("data/") + name;
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" in
    // "aaa" is found at 0 and 1 and gives 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(CliTest, HomeAndAwayOneDayChampionshipPlaysToCompletion) {
    // Ten teams meet home and away: 90 fixtures, then the Championship button offers a new tournament.
    std::string script = "import " + DataFile("one_day.txt") + "\npreferences home-and-away=1\n";
    // 10 teams make 10 * 9 / 2 = 45 pairs, and home-and-away doubles that to 90. The "answer no"
    // added below is queued before the 91st press, the one that finds the championship complete.
    for (int match = 0; match < 90; ++match) script += "fixture\nreveal\n";
    script += "answer no\nfixture\n";
    auto run = testing::RunCli(dir_, script, "--seed 11");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string completed =
        "[Championship Completed] Commence new tournament? N.B. this will reset results and averages.\n";
    // Exactly one hit rules out an early prompt as well as a missing one. The position check below
    // also holds when the stray box never appears, because npos is larger than any position.
    EXPECT_EQ(CountOf(run.Out, completed), 1u) << run.Out;
    // No match of the championship strays from the fixture list: the only stray box may follow the last.
    EXPECT_GT(run.Out.find("[Not Championship Selection]"), run.Out.find(completed));
}

TEST_F(CliTest, TestSeriesAsksForANewSeriesAfterFiveMatches) {
    std::string script = "import " + DataFile("test.txt") + "\nplay 0 1\nreveal\n";
    for (int match = 0; match < 4; ++match) script += "rematch\nreveal\n";
    // The play and four rematches are five matches; this sixth start raises the question.
    // Comparing the whole output also proves that the first five passed without a box.
    script += "answer no\nrematch\nreveal\n";
    auto run = testing::RunCli(dir_, script, "--seed 5");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "[Current series completed] Start a new series?\n");
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

// Every page command with a copy after each, over matches of every form, saves and opens, replaying exactly.
TEST_F(CliTest, ScriptedSeasonVisitsEveryPageAndReplaysExactly) {
    std::string pages;
    for (const char* page : {"leading", "next", "previous", "team-averages", "next", "previous",
                             "current-averages", "next", "previous", "records", "team-records", "next",
                             "next-opposition", "previous-opposition", "previous", "results", "show"}) {
        pages += std::string(page) + "\ncopy\n";
    }
    std::string script = "preferences series=2 venue=0 pace=8 turn=9\n";
    for (const char* file : {"one_day.txt", "first_class.txt", "test.txt"}) {
        script += "answer yes\nimport " + DataFile(file) + "\nshow\n";
        script += "play 0 1 overs=20 home=first\ncopy\nshow\ninnings 2\ncopy\nreveal\nshow\ncopy\n" + pages;
        script += "rematch\nreveal\n" + pages;
        script += "answer yes\nrematch\nreveal\nplay 2 3\nreveal\nfixture\nreveal\n" + pages;
        script += "save state.ckt\nopen state.ckt\nshow\n" + pages;
    }
    script += "new\nshow\ncopy\n" + pages;
    auto first = testing::RunCli(dir_, script, "--seed 99");
    ASSERT_EQ(first.Status, 0) << first.Err;
    // Page commands with no page to turn to say why, each on a line of its own.
    std::istringstream reasons(first.Err);
    for (std::string line; std::getline(reasons, line);)
        EXPECT_TRUE(line.starts_with("creaseby-cli: line ")) << line;
    EXPECT_NE(first.Out.find("Man of the match is "), std::string::npos);
    EXPECT_NE(first.Out.find("Creaseby Results"), std::string::npos);
    std::filesystem::remove_all(dir_ / "data");
    std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
    auto second = testing::RunCli(dir_, script, "--seed 99");
    EXPECT_EQ(second.Out, first.Out);
    EXPECT_EQ(second.Err, first.Err);
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

TEST_F(CliTest, DecliningOpenLeavesNoPathForTheNextDialog) {
    // With data loaded and nothing saved, Open asks first; after No the next import must read its own file.
    std::ofstream(dir_ / "bad.txt") << "no dollar sign here";
    // One answer serves two questions: the first box takes the no, and the second, with nothing
    // queued, still lets the import go on. No state.ckt exists here, so the last line can only
    // come from reading bad.txt.
    auto run = testing::RunCli(dir_, "import data/test.txt\nanswer no\nopen state.ckt\nimport bad.txt\n");
    ASSERT_EQ(run.Status, 1) << run.Err;  // the refused import
    EXPECT_EQ(run.Out,
              "[Warning] Replace current results and averages?\n"
              "[creaseby4] Replace current data and results?\n"
              "[Error] Selected file is not recognised by Creaseby\n");
}

}  // namespace
}  // namespace creaseby
