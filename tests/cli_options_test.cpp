// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli's command line: --help, --version, bad options, files named as arguments, line numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/shell.h"
#include "cli/usage.h"
#include "tests/cli_runner.h"

namespace creaseby {
namespace {

const char kUsage[] = "usage: creaseby-cli [--seed N] [FILE.ckt | FILE.txt]... [SCRIPT | -]\n";

class CliOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs creaseby-cli in the scratch folder with these arguments and this text on standard input.
    testing::CliRun Run(const std::string& args, const std::string& input = "") {
        std::ofstream(dir_ / "input.txt") << input;
        std::string command =
            "cd '" + dir_.string() + "' && '" CREASEBY_CLI "' " + args + " < input.txt > out.txt 2> err.txt";
        return testing::Finished(std::system(command.c_str()), dir_ / "out.txt", dir_ / "err.txt");
    }

    std::filesystem::path dir_;
};

TEST_F(CliOptionsTest, HelpAndVersionPrintOnStandardOutputAndExitZero) {
    for (const char* option : {"--help", "-h", "--seed 3 --help"}) {
        auto run = Run(option);
        EXPECT_EQ(run.Status, 0) << option;
        EXPECT_EQ(run.Err, "") << option;
        EXPECT_TRUE(run.Out.starts_with(kUsage)) << option << " gave: " << run.Out;
    }
    auto version = Run("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "creaseby-cli 4.2.1\n");
    EXPECT_EQ(version.Err, "");
}

// Every command the help lists is one the shell knows. Each is given words it cannot take, so that it
// fails with its own complaint instead of running (bench would play, save would write a file).
TEST_F(CliOptionsTest, EveryCommandTheHelpListsIsKnownToTheShell) {
    std::istringstream help{std::string(CliHelp())};
    std::string line;
    while (std::getline(help, line) &&
           line != "Commands, one to a line (blank lines and lines starting with # are skipped;") {
    }
    int listed = 0;
    while (std::getline(help, line) && !line.empty()) {
        if (!line.starts_with("  ") || line[2] == ' ') continue;  // continuation lines
        std::string command = line.substr(2, line.find(' ', 2) - 2);
        std::ostringstream out;
        std::ostringstream err;
        Shell shell(out, err, 1);
        EXPECT_FALSE(shell.RunLine(command + " x1 x2 x3 x4 x5 x6 x7 x8")) << command;
        EXPECT_EQ(err.str().find("unknown command"), std::string::npos) << command << ": " << err.str();
        EXPECT_TRUE(Shell::IsCommand(command)) << command;
        ++listed;
    }
    EXPECT_GT(listed, 0) << "the Commands section of the help was not found";
}

TEST_F(CliOptionsTest, ArgumentsItCannotTakeGiveTheShortUsageOnStandardErrorAndExitTwo) {
    struct Case {
        const char* Args;
        const char* Message;
    };
    const Case cases[] = {
        {"--frobnicate", "creaseby-cli: unknown option '--frobnicate'\n"},
        {"-x", "creaseby-cli: unknown option '-x'\n"},
        {"--help=yes", "creaseby-cli: unknown option '--help=yes'\n"},
        {"--seed", "creaseby-cli: --seed needs a number\n"},
        {"--seed abc", "creaseby-cli: --seed needs a number from 0 to 4294967295, not 'abc'\n"},
        {"--seed=", "creaseby-cli: --seed needs a number from 0 to 4294967295, not ''\n"},
        {"--seed 4294967296", "creaseby-cli: --seed needs a number from 0 to 4294967295, not '4294967296'\n"},
        {"--seed -1", "creaseby-cli: --seed needs a number from 0 to 4294967295, not '-1'\n"},
        {"one.cs two.cs", "creaseby-cli: one script at a time: 'one.cs' and 'two.cs'\n"},
    };
    for (const Case& c : cases) {
        auto run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Args;
        EXPECT_EQ(run.Out, "") << c.Args;
        EXPECT_EQ(run.Err, std::string(c.Message) + kUsage) << c.Args;
    }
}

TEST_F(CliOptionsTest, FilesThatCannotBeReadStopBeforeAnythingRuns) {
    for (const char* file : {"missing.txt", "missing.ckt", "missing.cs"}) {
        auto run = Run(file, "new\n");
        EXPECT_EQ(run.Status, 1) << file;
        EXPECT_EQ(run.Out, "") << file;
        EXPECT_EQ(run.Err, std::string("creaseby-cli: cannot open ") + file + "\n");
    }
}

TEST_F(CliOptionsTest, AScriptStoppedByALineNamesThatLine) {
    std::ofstream(dir_ / "season.cs") << "new\n\n# a comment counts as a line\nplay\nnew\n";
    auto run = Run("season.cs");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err,
              "creaseby-cli: line 4: usage: play HOME AWAY [overs=N] [home=computer|first|manual:P,...] "
              "[away=...]\n");

    auto piped = Run("", "show\nshow\nfrobnicate\nshow\n");
    EXPECT_EQ(piped.Status, 2);
    EXPECT_EQ(piped.Err, "creaseby-cli: line 3: unknown command 'frobnicate'\n");
}

// A .txt argument is imported and a .ckt argument opened, as the import and open lines would, before the
// commands of the script or of standard input.
TEST_F(CliOptionsTest, DataFileArgumentsAreImportedOrOpenedBeforeTheCommands) {
    const std::string match = "play 0 1\nreveal\ncopy\n";
    auto byLine = Run("--seed 4", "import data/test.txt\n" + match + "save saved.ckt\n");
    ASSERT_EQ(byLine.Status, 0) << byLine.Err;
    ASSERT_NE(byLine.Out.find("Man of the match is "), std::string::npos);
    std::filesystem::remove_all(dir_ / "data");
    std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir_ / "data");
    auto byArgument = Run("--seed 4 data/test.txt", match);
    EXPECT_EQ(byArgument.Status, 0) << byArgument.Err;
    EXPECT_EQ(byArgument.Out, byLine.Out);

    const std::string pages = "results\ncopy\nteam-averages\ncopy\n";
    std::ofstream(dir_ / "pages.cs") << pages;
    auto opened = Run("saved.ckt pages.cs");
    auto openedByLine = Run("", "open saved.ckt\n" + pages);
    EXPECT_EQ(opened.Status, 0) << opened.Err;
    EXPECT_EQ(opened.Out, openedByLine.Out);
    EXPECT_NE(opened.Out.find("Carradonia"), std::string::npos) << opened.Out;

    std::filesystem::copy_file(dir_ / "saved.ckt", dir_ / "SAVED.CKT");
    auto upperCase = Run("SAVED.CKT pages.cs");
    EXPECT_EQ(upperCase.Out, opened.Out);
}

// A refused data file shows its message as the import line does, and stops the run before the script.
TEST_F(CliOptionsTest, ARefusedDataFileArgumentShowsItsMessageAndStopsTheRun) {
    std::ofstream(dir_ / "bad.txt") << "no dollar sign here,1,2,";
    std::ofstream(dir_ / "bad.ckt") << "not a state of play";
    auto run = Run("bad.txt", "show\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "[Error] Selected file is not recognised by Creaseby\n");
    EXPECT_EQ(run.Err, "");
    auto opened = Run("data/test.txt bad.ckt", "show\n");
    EXPECT_EQ(opened.Status, 1);
    EXPECT_EQ(opened.Out, "[Warning] Replace current results and averages?\n[Error] The file " +
                              (dir_ / "bad.ckt").string() +
                              " is not a state of play file or is damaged. Nothing has been changed.\n");
}

// A script named .txt is taken for player data; the message says how to run it, and "--" does.
TEST_F(CliOptionsTest, AScriptNamedTxtIsRunAfterADoubleDash) {
    std::ofstream(dir_ / "games.txt") << "# my games\n\nimport data/test.txt\nshow\n";
    auto run = Run("games.txt");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "[Error] Selected file is not recognised by Creaseby\n");
    EXPECT_EQ(run.Err,
              "creaseby-cli: games.txt is not player data; to run it as a script, give it on standard input "
              "(creaseby-cli - < games.txt) or after -- (creaseby-cli -- games.txt)\n");
    auto dashed = Run("-- games.txt");
    auto piped = Run("-", "# my games\n\nimport data/test.txt\nshow\n");
    EXPECT_EQ(dashed.Status, 0) << dashed.Err;
    EXPECT_EQ(dashed.Out, piped.Out);
    EXPECT_NE(dashed.Out.find("Carradonia"), std::string::npos) << dashed.Out;
    // Data that is not a script gets no such advice.
    std::ofstream(dir_ / "bad.txt") << "no dollar sign here,1,2,";
    EXPECT_EQ(Run("bad.txt").Err, "");
}

}  // namespace
}  // namespace creaseby
