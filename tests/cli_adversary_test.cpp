// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli against what an adversary tries: a closed pipe, Ctrl+C and the other stop signals in the
// middle of a long forecast or benchmark, a file-size limit, New, a folder or a closed descriptor for its
// input. Every case ends in a status that says how the run went, the records book written where it can be,
// no temporary file left, and nothing waiting for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>

#include "cli/stop_signals.h"
#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

class CliAdversaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directory(dir_ / "data");
        fs::create_directory(dir_ / "scripts.d");
        fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", dir_ / "data" / "test.txt");
        std::ofstream long_(dir_ / "long.cs");
        long_ << "import data/test.txt\n";
        for (int i = 0; i < 20; ++i) long_ << "play 0 1\nreveal\nshow\n";
        std::ofstream(dir_ / "forecast.cs") << "import data/test.txt\nplay 0 1\nreveal\nshow\nforecast "
                                               "runs=10000000 out=tallies.json\nsave s.ckt\n";
        std::ofstream(dir_ / "bench.cs") << "bench forecast\nsave s.ckt\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a bash script in the scratch folder, with $CLI naming the program; its output and status.
    testing::CliRun Bash(const std::string& script) { return testing::RunBash(dir_, script); }

    // Names left in the folders the program wrote in that are temporaries of a write cut short.
    std::string Temporaries() const {
        std::string left;
        for (const fs::path& folder : {dir_, dir_ / "data"})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().filename().string().find(".tmp") != std::string::npos)
                    left += entry.path().filename().string() + " ";
        return left;
    }

    fs::path dir_;
};

// Starts a script in the background, waits until its forecast or benchmark is under way, sends the signal
// and says how the run ended and whether it ended within a second.
std::string StopWhileRunning(const std::string& script, const std::string& signal, const std::string& busy) {
    return "\"$CLI\" --seed 5 " + script + " > out.txt 2> err.txt &\n" + "pid=$!\n" +
           "for i in $(seq 1200); do " + busy + " && break; sleep 0.05; done\n" + "sleep 0.3\n" +
           "start=$(date +%s%N)\n" + "kill -" + signal + " $pid\n" + "wait $pid; status=$?\n" +
           "took=$(( ($(date +%s%N) - start) / 1000000 ))\n" +
           "echo \"status $status\"; [ $took -lt 1000 ] && echo quick || echo \"took $took ms\"\n";
}

TEST_F(CliAdversaryTest, EveryWayOfCuttingARunShortEndsWithItsStatusAndTheBookWritten) {
    const std::string forecasting = "grep -q 'TOTAL' out.txt";
    const std::string benching = "sleep 1";
    const struct {
        std::string Name;
        std::string Script;
        std::string Out;      // what the bash script echoed
        std::string ErrPart;  // in the program's standard error
        bool BookWritten;
        bool SaveRan;  // the command after the one cut short ran
    } kCases[] = {
        {"a closed pipe",
         "\"$CLI\" --seed 5 -- long.cs 2> err.txt | head -3 > /dev/null\n"
         "echo \"status ${PIPESTATUS[0]}\"\n",
         "status 1\n", "cannot write to standard output", true, false},
        {"Ctrl+C in a forecast", StopWhileRunning("forecast.cs", "INT", forecasting), "status 130\nquick\n",
         "", true, false},
        {"SIGTERM in a forecast", StopWhileRunning("forecast.cs", "TERM", forecasting), "status 0\nquick\n",
         "", true, false},
        {"SIGHUP in a forecast", StopWhileRunning("forecast.cs", "HUP", forecasting), "status 0\nquick\n", "",
         true, false},
        {"Ctrl+C in a benchmark", StopWhileRunning("bench.cs", "INT", benching), "status 130\nquick\n", "",
         false, false},
        {"a file-size limit",
         "(ulimit -f 100; \"$CLI\" --seed 5 data/test.txt - 2> err.txt <<< "
         "$'play 0 1\\nsave s.ckt\\nshow' > /dev/null; echo \"status $?\")\n",
         "status 1\n", "the records book could not be written to", false, false},
        {"New",
         "printf 'import data/test.txt\\nplay 0 1\\nreveal\\nnew\\n' | \"$CLI\" --seed 5 > /dev/null "
         "2> err.txt; echo \"status $?\"\n",
         "status 0\n", "", true, false},
        {"a folder for a script", "\"$CLI\" data/test.txt scripts.d 2> err.txt; echo \"status $?\"\n",
         "status 1\n", "creaseby-cli: scripts.d is a folder, not a script\n", false, false},
        {"a folder on standard input", "\"$CLI\" < scripts.d 2> err.txt; echo \"status $?\"\n", "status 1\n",
         "creaseby-cli: standard input is a folder, not a script\n", false, false},
        {"a closed standard input", "timeout 20 \"$CLI\" data/test.txt <&- 2> err.txt; echo \"status $?\"\n",
         "status 0\n", "", true, false},
        {"a shard without data",
         "echo 'forecast runs=10 shard=0/2 out=x.json' | \"$CLI\" 2> err.txt "
         "> /dev/null; echo \"status $?\"\n",
         "status 1\n", "", false, false},
    };
    for (const auto& c : kCases) {
        fs::remove(dir_ / "data/test3.rec");
        fs::remove(dir_ / "s.ckt");
        fs::remove(dir_ / "err.txt");
        const auto started = std::chrono::steady_clock::now();
        const testing::CliRun run = Bash(c.Script);
        // Nothing waits: every case is over in a few seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.Name;
        EXPECT_EQ(run.Out, c.Out) << c.Name << "\n" << run.Err;
        const std::string err = testing::ReadWhole(dir_ / "err.txt");
        EXPECT_NE(err.find(c.ErrPart), std::string::npos) << c.Name << ": " << err;
        EXPECT_EQ(fs::exists(dir_ / "data/test3.rec"), c.BookWritten) << c.Name << ": " << err;
        if (c.BookWritten) {
            EXPECT_EQ(fs::file_size(dir_ / "data/test3.rec"), 603204u) << c.Name;
        }
        EXPECT_EQ(fs::exists(dir_ / "s.ckt"), c.SaveRan) << c.Name;
        EXPECT_EQ(Temporaries(), "") << c.Name;
        EXPECT_FALSE(fs::exists(dir_ / "tallies.json")) << c.Name;
    }
}

// A read that fails is the input's end, and is told apart from it.
TEST(StoppableInputTest, AReadErrorEndsTheInputWithItsReason) {
    const int fd = ::open(CREASEBY_SOURCE_DIR, O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    StoppableInput input(fd);
    std::istream in(&input);
    std::string line;
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_EQ(input.ReadError(), EISDIR);
    ::close(fd);
}

}  // namespace
}  // namespace creaseby
