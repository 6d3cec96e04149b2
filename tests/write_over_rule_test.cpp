// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of what a writer may write over: never the loaded data file or its records book, by any name
// that reaches them, made yet or not; and every command that writes a file keeps to it.
#include "document/write_over_rule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/records_place.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The user's data folder moved into the scratch folder for the test's length.
class UserFolderHere {
public:
    explicit UserFolderHere(const std::string& folder) {
        if (const char* was = std::getenv("XDG_DATA_HOME")) saved_ = was;
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~UserFolderHere() {
        if (saved_.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

TEST(WriteOverRuleTest, RefusesTheDataAndItsRecordsByEveryNameMadeOrNot) {
    TempDir dir;
    UserFolderHere xdg(dir.File("xdg"));
    fs::create_directories(dir.File("data/sub"));
    const std::string data = dir.File("data/teams.txt");
    testing::WriteBytes(data, {'x'});
    fs::create_directory_symlink(dir.File("data"), dir.File("d"));
    fs::create_hard_link(data, dir.File("hard.txt"));
    fs::create_symlink(dir.File("data/teams3.rec"), dir.File("dangling.ckt"));  // the book is not made yet
    fs::create_symlink(dir.File("elsewhere.txt"), dir.File("dangling-other.ckt"));
    const RecordsPlace place = PlaceOfRecords(data.c_str(), 3);
    ASSERT_FALSE(place.InUserFolder.empty());

    const struct {
        std::string Target;
        bool Refused;
    } kCases[] = {
        {data, true},
        {dir.File("data/sub/../teams.txt"), true},
        {dir.File("d/teams.txt"), true},
        {dir.File("hard.txt"), true},
        {dir.File("data/teams3.rec"), true},
        {dir.File("d/teams3.rec"), true},
        {dir.File("d/./sub/../teams3.rec"), true},
        {dir.File("dangling.ckt"), true},
        {place.InUserFolder, true},  // in either place, whichever is used
        {dir.File("data/teams1.rec"), false},
        {dir.File("data/teams.csv"), false},
        {dir.File("d/other.txt"), false},
        {dir.File("dangling-other.ckt"), false},
        {dir.File("nowhere/teams.txt"), false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(WritesOverDataOrRecords(c.Target, data, 3), c.Refused) << c.Target;
        // Reached by a relative name from the data's folder too.
        const fs::path was = fs::current_path();
        fs::current_path(dir.File("data"));
        EXPECT_EQ(WritesOverDataOrRecords(c.Target, "teams.txt", 3), c.Refused) << c.Target;
        fs::current_path(was);
    }
    EXPECT_FALSE(WritesOverDataOrRecords(data, "", 3));
    EXPECT_EQ(WriteOverRefusal("/a/b.csv"),
              "/a/b.csv is the loaded player data file or its records book. Nothing has been written; choose "
              "another name.");
}

// Every writer of the command line refuses the data and its book, and writes the same name elsewhere.
TEST(WriteOverRuleTest, EveryCommandThatWritesAFileKeepsToIt) {
    const fs::path dir = testing::ScratchDir("write-over");
    fs::create_directory(dir / "data");
    fs::copy_file(std::string(CREASEBY_SOURCE_DIR) + "/data/test.txt", dir / "data/mine.csv");
    fs::create_directory_symlink(dir / "data", dir / "d");
    fs::create_symlink("data/mine3.rec", dir / "link.ckt");
    const std::string start = "import data/mine.csv\nplay 0 1\nreveal\nresults\n";
    const struct {
        std::string Command;
        std::string Target;  // the file refused, as named
    } kCases[] = {
        {"export page data/mine.csv", "data/mine.csv"},
        {"export page d/mine3.rec.csv", ""},  // another name: written
        {"save d/mine3.rec", "d/mine3.rec"},
        {"save link.ckt", "link.ckt"},  // a dangling link to the book's name
        {"forecast runs=4 shard=0/2 out=d/mine3.rec", "d/mine3.rec"},
    };
    for (const auto& c : kCases) {
        fs::remove(dir / "data/mine3.rec");
        const std::string before = testing::ReadWhole(dir / "data/mine.csv");
        // The book is written at the run's end, so a refused write is seen by the file not being there
        // before it: the run stops at the command.
        const testing::CliRun run = testing::RunCli(dir, start + c.Command + "\n", "--seed 5");
        EXPECT_EQ(testing::ReadWhole(dir / "data/mine.csv"), before) << c.Command;
        if (c.Target.empty()) continue;
        EXPECT_EQ(run.Status, 1) << c.Command << run.Err;
        const bool told = run.Out.find((dir / c.Target).string() + " is ") != std::string::npos;
        EXPECT_TRUE(told) << c.Command << "\n" << run.Out.substr(run.Out.size() - 300);
        // The book written at the end is the book, not what the command would have put there.
        EXPECT_EQ(fs::file_size(dir / "data/mine3.rec"), 603204u) << c.Command;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
