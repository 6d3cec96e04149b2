// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sessions of commands, as a user might click through the program: nothing may crash, hang or
// trip the sanitizers, whatever order the commands come in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/shell.h"
#include "document/document.h"
#include "tests/cli_runner.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Feeds one shell 1500 command lines drawn from a seeded generator, in a scratch folder holding a
// copy of the data files. About one line in four is a "play" with drawn teams, overs and modes;
// the rest come from a fixed list. The shell is kept for the whole walk, so each line meets
// whatever state the earlier ones left. After every line the innings shown must lie in 0 to 4, and
// at the end enough match lines must have left navigation locked.
TEST(ShellRandomWalk, AnyOrderOfCommandsKeepsTheProgramWhole) {
    auto dir = testing::ScratchDir("random-walk");
    // Imports run on the copy, so files the program writes beside its data land in the scratch
    // folder and not in the source tree.
    std::filesystem::copy(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data", dir / "data");
    // The temporary stream creates a file of zero bytes and closes it at once, giving "open" a
    // file too short to hold a state.
    std::ofstream(dir / "empty.ckt");
    const std::string data = (dir / "data").string() + "/";
    // Each of the 35 entries comes up on about 1 step in 47 (3/4 divided by 35), some 32 times in
    // the walk. The order is left to chance: "open" may name a.ckt before any "save" has written
    // it.
    const std::vector<std::string> fixed = {"import " + data + "one_day.txt",
                                            "import " + data + "first_class.txt",
                                            "import " + data + "test.txt",
                                            "import " + data + "missing.txt",
                                            "save " + (dir / "a.ckt").string(),
                                            "open " + (dir / "a.ckt").string(),
                                            "open " + (dir / "empty.ckt").string(),
                                            "new",
                                            "rematch",
                                            "continue",
                                            "reveal",
                                            "innings 1",
                                            "innings 2",
                                            "innings 3",
                                            "innings 4",
                                            "leading",
                                            "team-averages",
                                            "current-averages",
                                            "next",
                                            "previous",
                                            "records",
                                            "team-records",
                                            "next-opposition",
                                            "previous-opposition",
                                            "results",
                                            "copy",
                                            "show",
                                            "fixture",
                                            "answer no",
                                            "answer yes",
                                            "answer cancel",
                                            "preferences home-and-away=1",
                                            "preferences series=1",
                                            "preferences venue=0 pace=10 movement=0 turn=10",
                                            "fixture overs=10"};
    const char* modes[] = {"computer", "first", "manual:0,1,2,3,4,5,6,7,8,9,10"};

    // The seed is fixed, so a failing step comes back when the same build is run again.
    std::mt19937 pick(20261218);
    std::ostringstream out, err;
    auto shell = std::make_unique<Shell>(out, err, 77u);
    int matchesPlayed = 0;
    for (int step = 0; step < 1500; ++step) {
        std::string line;
        if (pick() % 4 == 0) {
            // Overs run from 5 to 64. The two team numbers are drawn separately, so a team may be
            // set against itself.
            line = "play " + std::to_string(pick() % 10) + " " + std::to_string(pick() % 10) +
                   " overs=" + std::to_string(5 + pick() % 60) + " home=" + modes[pick() % 3] +
                   " away=" + modes[pick() % 3];
        } else {
            line = fixed[pick() % fixed.size()];
        }
        SCOPED_TRACE(line);
        // A line may be refused (a player index outside a squad, say), but never with a crash.
        if (!shell->RunLine(line)) err.str("");
        if (line.rfind("play", 0) == 0 || line == "rematch" || line.rfind("fixture", 0) == 0) {
            matchesPlayed += shell->View().m_bNavigationFree == 0;  // a new match locks navigation
        }
        const CCreaseby4View& view = shell->View();
        ASSERT_GE(view.m_nInningsShown, 0);
        ASSERT_LE(view.m_nInningsShown, 4);
    }
    // The walk must really play: matches lock navigation until revealed.
    EXPECT_GT(matchesPlayed, 20);
    // The shell goes before its folder, so nothing it does while being destroyed can meet a folder
    // already removed.
    shell.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
