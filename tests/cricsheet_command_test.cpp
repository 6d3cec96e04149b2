// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli cricsheet: its options and exit statuses, and player data that imports without a word and
// plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "bench/cricsheet/match_file_maker.h"
#include "document/document.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "stats/selection.h"
#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

// Runs the program's cricsheet command through the shell inside a scratch directory and checks its
// exit status, its report, its errors and the player data file it leaves. Wrong options end with 2
// before anything is written, while trouble with reading, filtering or writing ends with 1. The
// last test follows the written file further, through an import, a computer selection and a played
// match. Fixture paths start from the source directory because the command first changes into the
// scratch one.
std::string Fixture(const std::string& name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/" + name;
}

testing::CliRun RunCricsheet(const fs::path& dir, const std::string& arguments) {
    std::string command = "cd '" + dir.string() + "' && '" CREASEBY_CLI "' cricsheet " + arguments +
                          " > report.log 2> errors.log";
    return testing::Finished(std::system(command.c_str()), dir / "report.log", dir / "errors.log");
}

class CricsheetCommand : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing::ScratchDir("cricsheet-command"); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(CricsheetCommand, BadOptionsEndWithStatusTwoAndWriteNothing) {
    std::ofstream(dir_ / "notes.txt") << "my own notes, not player data";
    std::ofstream(dir_ / "bad_styles.csv") << "S Shaw,wrist\n";
    const std::string odi = "'" + Fixture("odi_worked.json") + "'";
    struct Case {
        std::string Arguments;
        std::string Message;
    };
    const Case cases[] = {
        {"", "no match files, folders or zip files to read"},
        {odi, "out=FILE.txt is needed"},
        {odi + " out=p.csv", "out= must name a .txt file"},
        {odi + " out=notes.txt",
         "notes.txt is there already and is not a player data file; it is left as it is"},
        {odi + " out=p.txt form=odi", "form= takes one-day, t20, first-class or test, not 'odi'"},
        {odi + " out=p.txt from=2023-02-30", "from= takes a date written YYYY-MM-DD, not '2023-02-30'"},
        {odi + " out=p.txt from=2024-01-01 to=2023-01-01", "from= 2024-01-01 is after to= 2023-01-01"},
        {odi + " out=p.txt gender=mixed", "gender= takes male or female, not 'mixed'"},
        {odi + " out=p.txt teams=A,,B", "teams= has an empty name"},
        {odi + " out=p.txt teams=a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z",
         "teams= names 26 teams; the player data holds 25"},
        {odi + " out=p.txt out=q.txt", "out= is given twice"},
        {odi + " out=p.txt overs=50", "unknown option 'overs='"},
        {odi + " missing.json out=p.txt", "cannot open missing.json"},
        {odi + " out=p.txt styles=bad_styles.csv",
         "bad_styles.csv line 1: the style of S Shaw must be spin or seam"},
        {odi + " out=p.txt keepers=none.csv", "cannot open none.csv"},
        {odi + " out=p.txt keepers=/dev/zero", "/dev/zero is not a plain file"},
        {odi + " out=p.txt figures=raw", "figures= takes recorded or scaled, not 'raw'"},
        {odi + " out=p.txt realism=-1", "realism= takes a number of matches from 0 to 100000, not '-1'"},
        {odi + " out=p.txt realism=100001", "realism= takes a number of matches from 0 to 100000"},
        {odi + " out=p.txt seed=7x", "seed= takes a whole number from 0 to 2147483647, not '7x'"},
        {odi + " '" + Fixture("t20.json") + "' out=p.txt",
         "the matches are of more than one form (1 one-day, 1 t20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        testing::CliRun run = RunCricsheet(dir_, c.Arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("creaseby-cli cricsheet: " + c.Message), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(fs::exists(dir_ / "p.txt"));
    }
    EXPECT_EQ(testing::ReadWhole(dir_ / "notes.txt"), "my own notes, not player data");
}

TEST_F(CricsheetCommand, StatusSaysWhetherTheFileWasWrittenAndEveryFileRead) {
    // Written from good files: 0, and an earlier player data file of that name is replaced.
    std::ofstream(dir_ / "players.txt") << "Old data$1,0,";
    // The old file contains "$1,0," and is accepted as player data, so it is replaced, unlike the
    // plain notes of the test above.
    testing::CliRun run = RunCricsheet(dir_, "'" + Fixture("odi_worked.json") + "' out=players.txt");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("\nPlayer data written to players.txt: 2 teams, 10 players.\n"), std::string::npos)
        << run.Out;
    EXPECT_NE(testing::ReadWhole(dir_ / "players.txt").find("$1,2,\nNorthland,5,\n"), std::string::npos);
    EXPECT_EQ(run.Err, "");

    // Written, but a file could not be read: 1, and the report names it.
    run = RunCricsheet(dir_,
                       "'" + Fixture("odi_worked.json") + "' '" + Fixture("damaged.json") + "' out=two.txt");
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(fs::exists(dir_ / "two.txt"));
    EXPECT_NE(run.Out.find("Files that could not be read:\n  " + Fixture("damaged.json") + ": not JSON ("),
              std::string::npos)
        << run.Out;

    // Nothing to write: 1, and no file.
    run = RunCricsheet(dir_, "'" + Fixture("odi_worked.json") + "' out=none.txt teams=Nowhere");
    // teams=Nowhere is a well-formed option that merely matches no team, so this is status 1 for
    // an empty result and not 2 for a wrong option.
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(fs::exists(dir_ / "none.txt"));
    EXPECT_NE(run.Out.find("No match was kept, so there is no player data to write.\n"), std::string::npos);

    // A folder that cannot take the file: 1, said on both outputs.
    run = RunCricsheet(dir_, "'" + Fixture("odi_worked.json") + "' out=no_such_folder/p.txt");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("cannot write no_such_folder/p.txt"), std::string::npos);

    run = RunCricsheet(dir_, "--help");
    EXPECT_EQ(run.Status, 0);
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the usage line.
    EXPECT_EQ(run.Out.rfind("usage: creaseby-cli cricsheet SOURCE... out=FILE.txt", 0), 0u);
}

// --help explains each option the usage names, as check --help does, and every option it explains is one
// the command takes.
TEST_F(CricsheetCommand, TheHelpExplainsEveryOptionTheCommandTakes) {
    testing::CliRun help = RunCricsheet(dir_, "--help");
    ASSERT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    std::istringstream lines(help.Out);
    std::string line;
    std::set<std::string> usage, explained;
    bool inOptions = false;
    while (std::getline(lines, line)) {
        if (inOptions) {
            EXPECT_LE(line.size(), 79u) << line;
        }
        if (line.starts_with("usage:") || (line.starts_with("       ") && !inOptions)) {
            for (size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1))
                usage.insert(line.substr(at + 1, line.find('=', at) - at - 1));
            if (line.find("out=") != std::string::npos) usage.insert("out");
        }
        if (line == "Options:") inOptions = true;
        if (!inOptions || !line.starts_with("  ") || line[2] == ' ' || line[2] == '-') continue;
        const std::string key = line.substr(2, line.find('=') - 2);
        explained.insert(key);
        // Its text follows on the line or the next one.
        const bool textHere = line.find("  ", 2) != std::string::npos;
        std::string next;
        if (!textHere) {
            ASSERT_TRUE(std::getline(lines, next) && next.starts_with("      ")) << key;
        }
        testing::CliRun taken = RunCricsheet(dir_, key + "=");
        EXPECT_EQ(taken.Status, 2) << key;
        EXPECT_EQ(taken.Err.find("unknown option"), std::string::npos) << key << ": " << taken.Err;
    }
    EXPECT_EQ(explained, usage);
    EXPECT_TRUE(explained.count("out") && explained.count("keepers")) << help.Out;
}

TEST_F(CricsheetCommand, TheFileWrittenImportsWithoutAWordAndAMatchIsPlayedFromIt) {
    fs::create_directories(dir_ / "matches");
    // Six ODIs between two sides of fourteen, eleven a match, a season apart from a Test that is not kept.
    for (int i = 0; i < 6; ++i) {
        bench::MadeMatchShape shape;
        shape.Date = "2023-0" + std::to_string(i + 1) + "-15";
        shape.Squad = 14;
        if (i % 2) std::swap(shape.Teams[0], shape.Teams[1]);
        std::ofstream(dir_ / "matches" / (std::to_string(100 + i) + ".json"))
            << bench::MakeMatchFile(i + 7, shape);
    }
    testing::CliRun run = RunCricsheet(dir_, "matches out=season.txt form=one-day");
    ASSERT_EQ(run.Status, 0) << run.Out << run.Err;

    ScriptedPrompter prompter;
    auto doc = std::make_unique<CCreaseby4Doc>(&prompter, 1u);
    OnNewDocument(*doc);
    ImportPlayerData(*doc, (dir_ / "season.txt").c_str());
    EXPECT_TRUE(prompter.Shown().empty());
    ASSERT_EQ(doc->DataLoaded, 1);
    EXPECT_EQ(doc->MatchType, OneDay);
    ASSERT_EQ(doc->TeamCount, 2);
    for (int t = 0; t < 2; ++t) {
        // The squad is everyone who played: at most fourteen, at least the eleven of a match.
        EXPECT_GE(doc->PlayerCount[t], 11);
        EXPECT_LE(doc->PlayerCount[t], 14);
        int32_t eleven[kElevenSize];
        int32_t keeper = -1;
        ASSERT_TRUE(ComputerSelection(*doc, t, doc->BowlersToPick, doc->Rng, eleven, keeper)) << t;
        // The keeper is the sixth player of the made-up side: he made every stumping.
        EXPECT_EQ(std::string(doc->PlayerName[t][keeper]).substr(1, 9), " Player 6")
            << doc->PlayerName[t][keeper];
    }

    // This session ends, writing nothing, so the run below holds the data's records book alone.
    doc->DataLoaded = 0;
    doc.reset();
    run = testing::RunCli(dir_, "import season.txt\nplay 0 1 overs=20\nreveal\nshow\n", "--seed 3");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // No message box was shown: every box prints as a line starting "[".
    EXPECT_EQ(run.Out.find("\n["), std::string::npos) << run.Out.substr(0, 2000);
    EXPECT_NE(run.Out.find("N Player"), std::string::npos);
}

}  // namespace
}  // namespace creaseby
