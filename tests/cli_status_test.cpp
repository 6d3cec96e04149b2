// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli's exit statuses when files fail, what it says on standard error about the records book, and
// how it ends on a stop signal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

class CliStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directory(dir_ / "data");
        fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir_ / "data" / "test.txt");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a bash script in the scratch folder, with $CLI naming the program; its output and status.
    testing::CliRun Bash(const std::string& script) { return testing::RunBash(dir_, script); }

    std::string Full(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(CliStatusTest, AFileCommandThatFailsLetsTheRunGoOnAndEndsItWithStatusOne) {
    fs::create_directory(dir_ / "folder.html");
    struct Case {
        const char* Script;
        int Status;
        std::string OutPart;
    };
    const Case cases[] = {
        {"import data/test.txt\nplay 0 1\nsave season.ckt\nexport page page.html\nshow\n", 0, "Carradonia"},
        {"import data/test.txt\nsave data/test.txt\nshow\n", 1,
         "[creaseby4] " + Full("data/test.txt") +
             " is not a state of play file. Nothing has been written; choose another name.\n"},
        {"import data/test.txt\nsave data/test3.rec\nshow\n", 1, " is not a state of play file."},
        {"open missing.ckt\nshow\n", 1,
         "[Error] The file " + Full("missing.ckt") + " could not be opened.\n"},
        {"import missing.txt\nshow\n", 1, "[Error] Selected file is not recognised by Creaseby\n"},
        {"import data/test.txt\nplay 0 1\nexport page folder.html\nshow\n", 1, " could not be written."},
        {"import data/test.txt\nplay 0 1\nchart worm folder.html\nshow\n", 1, " could not be written."},
        {"import data/test.txt\nchart worm worm.svg\nshow\n", 1, "No match has been played yet."},
    };
    const std::string before = testing::ReadWhole(dir_ / "data/test.txt");
    for (const Case& c : cases) {
        fs::remove(dir_ / "data/test3.rec");
        auto run = testing::RunCli(dir_, c.Script, "--seed 3");
        EXPECT_EQ(run.Status, c.Status) << c.Script << run.Err;
        EXPECT_NE(run.Out.find(c.OutPart), std::string::npos) << c.Script << " gave: " << run.Out;
        // The run went on to its last line: the page shown comes after the message.
        EXPECT_TRUE(run.Out.ends_with("\n")) << c.Script;
        EXPECT_EQ(testing::ReadWhole(dir_ / "data/test.txt"), before) << c.Script;
        EXPECT_EQ(run.Err, "") << c.Script;
    }
}

TEST_F(CliStatusTest, ARecordsBookThatCannotBeWrittenIsToldOnStandardError) {
    // A folder in the book's place: it cannot be read, set aside or written over.
    fs::create_directory(dir_ / "data/test3.rec");
    auto run = testing::RunCli(dir_, "import data/test.txt\nplay 0 1\n", "--seed 3");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "creaseby-cli: the records book could not be written to " + Full("data/test3.rec") +
                           ": Is a directory\n");
    EXPECT_NE(run.Out.find("[Warning] The records file " + Full("data/test3.rec") + " could not be read"),
              std::string::npos);
}

TEST_F(CliStatusTest, AWriteErrorOnStandardOutputEndsWithStatusOne) {
    auto run = Bash(
        "\"$CLI\" --help > /dev/full; echo \"help $?\"\n"
        "echo show | \"$CLI\" > /dev/full; echo \"show $?\"\n");
    EXPECT_EQ(run.Out, "help 1\nshow 1\n");
    EXPECT_EQ(run.Err,
              "creaseby-cli: cannot write to standard output\n"
              "creaseby-cli: cannot write to standard output\n");
}

// A session killed politely in the middle of its input writes its records book as its end would.
TEST_F(CliStatusTest, StopSignalsEndTheRunAndTheRecordsBookIsWritten) {
    for (const char* signal : {"TERM", "HUP"}) {
        fs::remove(dir_ / "data/test3.rec");
        auto run = Bash(
            std::string("mkfifo in.fifo\n"
                        "\"$CLI\" --seed 3 < in.fifo > out.txt 2> err.txt &\n"
                        "pid=$!\n"
                        "exec 3> in.fifo\n"
                        "printf 'import data/test.txt\\nplay 0 1\\nshow\\n' >&3\n"
                        "for i in $(seq 600); do grep -q 'won the toss' out.txt && break; sleep 0.05; done\n"
                        "kill -") +
            signal +
            " $pid\n"
            "wait $pid; echo \"status $?\"\n"
            "exec 3>&-\n"
            "rm in.fifo\n");
        EXPECT_EQ(run.Out, "status 0\n") << signal << run.Err;
        EXPECT_EQ(fs::file_size(dir_ / "data/test3.rec"), 603204u) << signal;
    }
}

// Two sessions on one data file: the second says so in one line, leaves the first's book alone, and its
// status does not change.
TEST_F(CliStatusTest, ASecondSessionLeavesTheFirstsBookAndKeepsItsStatus) {
    ASSERT_EQ(testing::RunCli(dir_, "import data/test.txt\nplay 0 1\n", "--seed 3").Status, 0);
    fs::copy_file(dir_ / "data/test3.rec", dir_ / "book.copy");
    auto run = Bash(
        "mkfifo in.fifo\n"
        "\"$CLI\" --seed 3 < in.fifo > first.txt 2> first.err &\n"
        "pid=$!\n"
        "exec 3> in.fifo\n"
        "printf 'import data/test.txt\\nshow\\n' >&3\n"
        "for i in $(seq 600); do grep -q 'Carradonia' first.txt && break; sleep 0.05; done\n"
        "printf 'import data/test.txt\\nplay 1 2\\nplay 2 3\\n' | \"$CLI\" --seed 4 > second.txt\n"
        "echo \"second $?\"\n"
        "cmp -s data/test3.rec book.copy; echo \"same $?\"\n"
        "exec 3>&-\n"
        "wait $pid; echo \"first $?\"\n"
        "rm in.fifo\n");
    EXPECT_EQ(run.Err, "creaseby-cli: another session is using the records book " + Full("data/test3.rec") +
                           "; this run's records are not written to it\n"
                           "creaseby-cli: line 3: The match is not over yet: press Continue to see its next "
                           "innings.\n");
    EXPECT_NE(run.Out.find("second 0\nsame 0\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("first 0\n"), std::string::npos) << run.Out;
}

// --records=off: the book beside the data is neither read (the records page is this run's alone, as on
// data without a book), locked (another session may take it meanwhile) nor written, and no book is made
// where there was none.
TEST_F(CliStatusTest, WithRecordsOffTheBookIsNeitherReadLockedNorWritten) {
    const std::string script = "import data/test.txt\nplay 0 1\nreveal\nrecords\nshow\n";
    std::ofstream(dir_ / "script.cs") << script;
    // The records locks are kept in the runtime folder: one of the test's own, so that it sees every lock.
    const std::string runtime = "export XDG_RUNTIME_DIR=\"$PWD/runtime\"\nmkdir -p -m 700 runtime\n";
    auto fresh = Bash(runtime +
                      "\"$CLI\" --seed 5 --records=off script.cs > fresh.txt\necho \"fresh $?\"\n"
                      "ls runtime\n");
    EXPECT_EQ(fresh.Out, "fresh 0\n") << "a lock was taken or the run failed: " << fresh.Out;
    EXPECT_EQ(fresh.Err, "");
    EXPECT_FALSE(fs::exists(dir_ / "data/test3.rec"));

    // A book of other matches, and its lock: free while the run with --records=off plays, and that run plays
    // the same while another session holds the lock.
    auto run = Bash(runtime +
                    "printf 'import data/test.txt\\nplay 2 3\\nplay 4 5\\n' | \"$CLI\" --seed 3 > /dev/null\n"
                    "lock=$(ls runtime/creaseby/*.lock)\n"
                    "cp data/test3.rec book.copy\n"
                    "written=$(stat -c %y data/test3.rec)\n"
                    "mkfifo in.fifo\n"
                    "\"$CLI\" --records=off --seed 5 < in.fifo > off.txt 2> off.err &\n"
                    "pid=$!\n"
                    "exec 3> in.fifo\n"
                    "printf 'import data/test.txt\\nshow\\n' >&3\n"
                    "for i in $(seq 600); do grep -q 'Carradonia' off.txt && break; sleep 0.05; done\n"
                    "flock -n \"$lock\" true; echo \"unlocked $?\"\n"
                    "exec 3>&-\n"
                    "wait $pid; echo \"off $?\"\n"
                    "rm in.fifo\n"
                    "flock -n \"$lock\" \"$CLI\" --records=off --seed 5 script.cs > held.txt 2> held.err\n"
                    "echo \"held $?\"\n"
                    "cmp -s data/test3.rec book.copy; echo \"same book $?\"\n"
                    "[ \"$(stat -c %y data/test3.rec)\" = \"$written\" ]; echo \"same time $?\"\n");
    EXPECT_EQ(run.Out, "unlocked 0\noff 0\nheld 0\nsame book 0\nsame time 0\n") << run.Err;
    EXPECT_EQ(testing::ReadWhole(dir_ / "off.err") + testing::ReadWhole(dir_ / "held.err"), "");
    EXPECT_EQ(testing::ReadWhole(dir_ / "held.txt"), testing::ReadWhole(dir_ / "fresh.txt"));

    // The same run keeping its book reads the older records into its page.
    auto kept = testing::RunCli(dir_, script, "--seed 5");
    EXPECT_NE(kept.Out, testing::ReadWhole(dir_ / "fresh.txt"));

    auto bad = testing::RunCli(dir_, "new\n", "--records=maybe");
    EXPECT_EQ(bad.Status, 2);
    EXPECT_TRUE(
        bad.Err.starts_with("creaseby-cli: --records takes on or off, as --records=off, not "
                            "'--records=maybe'\n"))
        << bad.Err;
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

// "Cannot write" is what the running user cannot write; the tests run as root, who can write anything, so
// these run creaseby-cli as the unprivileged user 65534 through setpriv (util-linux).
class CliUnprivilegedTest : public CliStatusTest {
protected:
    void SetUp() override {
        if (std::getenv("CREASEBY_PACKAGE_BUILD") != nullptr)
            GTEST_SKIP() << "a package build does not change users (it may run as root or not at all)";
        if (::geteuid() != 0 || std::system("command -v setpriv > /dev/null") != 0)
            GTEST_SKIP() << "needs root and setpriv to run as another user";
        CliStatusTest::SetUp();
        // The data folder stays root's; the user's own folder is theirs.
        fs::create_directory(dir_ / "home");
        fs::permissions(dir_, fs::perms(0755));
        fs::permissions(dir_ / "data", fs::perms(0755));
        ASSERT_EQ(::chown((dir_ / "home").c_str(), 65534, 65534), 0);
        // The build may be in a folder the user cannot enter (root's home, a mktemp -d folder): the program
        // runs from a copy in the test's own folder.
        fs::create_directory(dir_ / "bin");
        fs::permissions(dir_ / "bin", fs::perms(0755));
        fs::copy_file(CREASEBY_CLI, dir_ / "bin/creaseby-cli");
        fs::permissions(dir_ / "bin/creaseby-cli", fs::perms(0755));
        if (Bash("setpriv --reuid=65534 --regid=65534 --clear-groups test -x bin/creaseby-cli\n").Status != 0)
            GTEST_SKIP() << "user 65534 cannot reach " << dir_ << " (a folder above it is private)";
    }

    // Runs creaseby-cli as user 65534 on the script, with its data folder under home/xdg.
    testing::CliRun AsUser(const std::string& script, const std::string& xdg = "home/xdg") {
        std::ofstream(dir_ / "script.cs") << script;
        auto run = Bash(
            "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=\"$PWD/home\" "
            "XDG_DATA_HOME=\"$PWD/" +
            xdg + "\" bin/creaseby-cli --seed 3 script.cs\necho \"status $?\"\n");
        return run;
    }
};

TEST_F(CliUnprivilegedTest, TheBookOfDataInAFolderTheUserCannotWriteIsKeptInTheirDataFolder) {
    // The folder is named from the data file's whole path, every '/' written %2F.
    std::string folder;
    for (char c : Full("data/test.txt")) folder += c == '/' ? std::string("%2F") : std::string(1, c);
    const std::string kept = Full("home/xdg/creaseby/records/") + folder + "/test3.rec";
    const std::string told = "creaseby-cli: the folder of " + Full("data/test.txt") +
                             " cannot be written; its records book is kept in " + kept + "\n";

    auto first = AsUser("import data/test.txt\nplay 0 1\n");
    EXPECT_TRUE(first.Out.ends_with("status 0\n")) << first.Out << first.Err;
    EXPECT_EQ(first.Err, told);
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(fs::file_size(kept), 603204u);
    EXPECT_EQ(fs::status(fs::path(kept).parent_path()).permissions(), fs::perms(0700));
    EXPECT_FALSE(fs::exists(dir_ / "data/test3.rec"));
    // Read from there the next time: the records of that match are on the page, as a fresh book's are not.
    auto second = AsUser("import data/test.txt\nrecords\ncopy\n");
    EXPECT_EQ(second.Err, told);
    auto fresh = AsUser("import data/test.txt\nrecords\ncopy\n", "home/other");
    EXPECT_TRUE(fresh.Out.ends_with("status 0\n")) << fresh.Out;
    EXPECT_NE(second.Out, fresh.Out);
}

// A data folder the user could write when the data was imported, and cannot by the time the book is written:
// the book goes to the user's folder and that is said then, not at the next run.
TEST_F(CliUnprivilegedTest, ABookMovedToTheUsersFolderDuringTheRunIsToldWhenItMoves) {
    fs::create_directory(dir_ / "own");
    fs::copy_file(dir_ / "data/test.txt", dir_ / "own/test.txt");
    ASSERT_EQ(::chown((dir_ / "own").c_str(), 65534, 65534), 0);
    std::string folder;
    for (char c : Full("own/test.txt")) folder += c == '/' ? std::string("%2F") : std::string(1, c);
    const std::string kept = Full("home/xdg/creaseby/records/") + folder + "/test3.rec";
    // The folder is taken from the user once the import and the match have been read and done.
    auto run = Bash(
        "{ printf 'import own/test.txt\\nplay 0 1\\n'; sleep 1; chown root own; chmod 0755 own; sleep 0.2; } "
        "| "
        "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=\"$PWD/home\" "
        "XDG_DATA_HOME=\"$PWD/home/xdg\" \"$CLI\" --seed 3 -\necho \"status $?\"\n");
    EXPECT_TRUE(run.Out.ends_with("status 0\n")) << run.Out << run.Err;
    EXPECT_EQ(run.Err, "creaseby-cli: the folder of " + Full("own/test.txt") +
                           " cannot be written; its records book is kept in " + kept + "\n");
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(dir_ / "own/test3.rec"));
}

TEST_F(CliUnprivilegedTest, ARecordsBookThatCannotBeWrittenAnywhereEndsWithStatusOne) {
    // The user's data folder is in root's own folder too.
    auto run = AsUser("import data/test.txt\nplay 0 1\n", "data/xdg");
    EXPECT_TRUE(run.Out.ends_with("status 1\n")) << run.Out;
    EXPECT_NE(run.Err.find("creaseby-cli: the records book could not be written to " +
                           Full("data/xdg/creaseby/records/")),
              std::string::npos)
        << run.Err;
    EXPECT_TRUE(run.Err.ends_with("/test3.rec: Permission denied\n")) << run.Err;
}

TEST_F(CliUnprivilegedTest, AFileTheUserMadeReadOnlyIsNotReplaced) {
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir_ / "home" / "test.txt");
    std::ofstream(dir_ / "home" / "page.html") << "mine";
    ASSERT_EQ(::chown((dir_ / "home" / "page.html").c_str(), 65534, 65534), 0);
    fs::permissions(dir_ / "home" / "page.html", fs::perms(0444));
    auto run = AsUser("import home/test.txt\nexport page home/page.html\n");
    EXPECT_TRUE(run.Out.ends_with("status 1\n")) << run.Out;
    EXPECT_NE(run.Out.find("[Error] The file " + Full("home/page.html") + " could not be written."),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(testing::ReadWhole(dir_ / "home" / "page.html"), "mine");
    EXPECT_EQ(fs::status(dir_ / "home" / "page.html").permissions(), fs::perms(0444));
}

}  // namespace
}  // namespace creaseby
