// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli check: what it prints for each file and the status it ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

// Runs the check subcommand of creaseby-cli through the system shell in a scratch folder and
// compares its exit status, standard output and standard error with the text expected. SetUp fills
// the folder with the data files and two small faulty ones, a test hands an argument string to
// Check, and TearDown deletes the folder. Each Check call overwrites out.txt and err.txt, so their
// text is read into the returned Checked before the next run can replace it.
struct Checked {
    int Status;
    std::string Out, Err;
};

Checked Check(const fs::path& dir, const std::string& args) {
    // The arguments are not quoted, so the shell splits them at spaces: "data/one_day.txt
    // zero.txt" names two files and "" names none. Changing to the folder first lets tests use
    // short relative names, which the expected messages repeat.
    const std::string command =
        "cd '" + dir.string() + "' && '" CREASEBY_CLI "' check " + args + " > out.txt 2> err.txt";
    // std::system gives a wait status, not an exit code, and WEXITSTATUS has meaning only after
    // WIFEXITED. The -1 used otherwise matches no status expected here.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testing::ReadWhole(dir / "out.txt"),
            testing::ReadWhole(dir / "err.txt")};
}

class CheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::copy(fs::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // any run. On the third line "Al,10,1," takes eight characters, which puts the faulty 0.0
        // at column 9, as in 3:9 below.
        std::ofstream(dir_ / "zero.txt") << "Teams$2,1,\nNorth,1,\nAl,10,1,0.0,0,0,0,0,-1,0,0,";
        std::ofstream(dir_ / "short.txt") << "Teams$2,1,\nNorth,0,";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(CheckCommandTest, EveryProblemIsPrintedWithItsPlaceAndTheStatusSaysWhetherAllWouldImport) {
    const Checked good = Check(dir_, "data/one_day.txt data/test.txt");
    EXPECT_EQ(good.Status, 0);
    EXPECT_EQ(good.Out, "");

    const Checked warned = Check(dir_, "short.txt");
    EXPECT_EQ(warned.Status, 0);
    EXPECT_EQ(warned.Out,
              "short.txt:2:1: warning: team 1 (North) has 0 players: a side needs 11, so the team "
              "cannot play\n");
    // The same file gave status 0 above: --strict turns a warning into a failing status, while a
    // file with no warnings still passes.
    EXPECT_EQ(Check(dir_, "--strict short.txt").Status, 1);
    EXPECT_EQ(Check(dir_, "--strict data/one_day.txt").Status, 0);

    // A good, a faulty and a missing file in one run: the good one adds no output, and the error
    // in zero.txt does not keep missing.txt from being reported. All of it belongs on standard
    // output, so standard error must be empty.
    const Checked refused = Check(dir_, "data/one_day.txt zero.txt missing.txt");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(
        refused.Out,
        "zero.txt:2:1: warning: team 1 (North) has 1 player: a side needs 11, so the team cannot play\n"
        "zero.txt:2:1: warning: team 1 (North) has 0 bowlers (players other than the wicket-keeper who "
        "bowl at least one over a match): a side must pick 4\n"
        "zero.txt:3:9: error: figure 3 (batting average) of player 1 (Al) of team 1 (North) is \"0.0\", "
        "which reads as 0: a zero must be written exactly as 0\n"
        "missing.txt: error: cannot be read: No such file or directory\n");
    EXPECT_EQ(refused.Err, "");
}

TEST_F(CheckCommandTest, BadOptionsAndNoFileEndWithStatusTwo) {
    // An unknown option, no arguments at all, and an option without a file. Status 2 keeps these
    // apart from status 1, which means that a file has problems.
    for (const char* args : {"--bogus data/test.txt", "", "--strict"}) {
        const Checked run = Check(dir_, args);
        EXPECT_EQ(run.Status, 2) << args;
        EXPECT_EQ(run.Out, "") << args;
        EXPECT_NE(run.Err.find("usage: creaseby-cli check [--strict] FILE..."), std::string::npos) << args;
    }
    const Checked help = Check(dir_, "--help");
    EXPECT_EQ(help.Status, 0);
    // rfind with position 0 can match only at the very start, so this tests a prefix; more help
    // text may follow.
    EXPECT_EQ(help.Out.rfind("usage: creaseby-cli check [--strict] FILE...\n", 0), 0u);
    // After --, a name that looks like an option is a file.
    EXPECT_EQ(Check(dir_, "-- --strict").Out, "--strict: error: cannot be read: No such file or directory\n");
}

TEST_F(CheckCommandTest, AScriptCalledCheckStillRunsAsAPathOrFromStandardInput) {
    std::ofstream(dir_ / "check") << "import data/one_day.txt\nshow\n";
    // The word check alone would select the subcommand. "./check" and standard input both reach
    // the script of that name, and must give the same output.
    const std::string cli = "cd '" + dir_.string() + "' && '" CREASEBY_CLI "' ";
    const std::string path = cli + "./check > path.txt";
    const std::string piped = cli + "- < check > piped.txt";
    ASSERT_EQ(std::system(path.c_str()), 0);
    ASSERT_EQ(std::system(piped.c_str()), 0);
    const std::string shown = testing::ReadWhole(dir_ / "path.txt");
    EXPECT_NE(shown.find("One Day Cricket"), std::string::npos) << shown;
    EXPECT_EQ(testing::ReadWhole(dir_ / "piped.txt"), shown);
}

}  // namespace
}  // namespace creaseby
