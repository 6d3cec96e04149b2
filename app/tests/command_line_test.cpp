// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: its own options work without a display, and what Qt leaves is at
// most one file.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QStringList>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace creaseby {
namespace {

// Checks the command line in two ways: by running the built program in a child process, and by
// calling TakeFileArgument directly on lists of words. RunProgram hands the exit status and the
// joined output back in an Outcome, so a test can judge both from one run. The direct calls need
// no process and can also look at the list that is left afterwards.
struct Outcome {
    int Status = -1;
    std::string Output;
};

// Runs the real program with no display at all, standard error joined to standard output.
Outcome RunProgram(const std::string& arguments) {
    // The two display variables are removed and QT_QPA_PLATFORM is emptied, so settings of the
    // session running the tests do not reach the program. The arguments go through the shell
    // unquoted.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= " + std::string(CREASEBY_APP) +
                          " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    // Status stays -1 here, which no normal exit gives, so a check for 0 fails.
    if (pipe == nullptr) return outcome;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) outcome.Output += buffer.data();
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code: only WEXITSTATUS turns it into the 2 of
    // exit(2). An end by signal becomes -1.
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(DesktopCommandLine, HelpAndVersionNeedNoDisplay) {
    Outcome help = RunProgram("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Output.rfind(
                  "usage: creaseby [--help] [--version] [FILE.ckt | FILE.txt | --edit FILE.txt]\n", 0),
              0u);
    EXPECT_NE(help.Output.find("CREASEBY_SEED"), std::string::npos);

    Outcome version = RunProgram("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output, "creaseby " CREASEBY_VERSION "\n");

    // Qt's own options are no run of one-letter options: -stylesheet holds an h, and is not -h.
    Outcome styled = RunProgram("-stylesheet none.qss --version");
    EXPECT_EQ(styled.Status, 0);
    EXPECT_EQ(styled.Output, "creaseby " CREASEBY_VERSION "\n");
    Outcome short_help = RunProgram("-h");
    EXPECT_EQ(short_help.Status, 0);
    EXPECT_EQ(short_help.Output, help.Output);
}

TEST(DesktopCommandLine, WhatQtLeavesIsAtMostOneFile) {
    struct Case {
        QStringList Arguments;
        std::optional<int> Status;
        QStringList Left;
    };
    const Case cases[] = {
        {{}, std::nullopt, {}},
        {{"season.ckt"}, std::nullopt, {"season.ckt"}},
        {{"--", "-odd.ckt"}, std::nullopt, {"-odd.ckt"}},
        {{"--colour"}, 2, {"--colour"}},
        {{"-x", "season.ckt"}, 2, {"-x", "season.ckt"}},
        {{"one.ckt", "two.ckt"}, 2, {"one.ckt", "two.ckt"}},
        {{"--edit", "teams.txt"}, std::nullopt, {"--edit", "teams.txt"}},
        {{"--edit"}, 2, {"--edit"}},
        {{"--edit", "a.txt", "b.txt"}, 2, {"--edit", "a.txt", "b.txt"}},
        {{"--edit=teams.txt"}, std::nullopt, {"--edit", "teams.txt"}},
        {{"season.ckt", "--edit", "teams.txt"}, 2, {}},
        {{"--", "--help"}, std::nullopt, {"--help"}},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.Arguments;
        EXPECT_EQ(TakeFileArgument(arguments), c.Status) << c.Arguments.join(' ').toStdString();
        if (!c.Status) {
            EXPECT_EQ(arguments, c.Left) << c.Arguments.join(' ').toStdString();
        }
    }
}

}  // namespace
}  // namespace creaseby
