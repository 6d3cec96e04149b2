// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program and creaseby-cli run the same core: the same commands with the same seed give the
// same page text and the same Copy text, and a command that cannot act gives both the same reason.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <sstream>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "cli/shell.h"
#include "view/command_table.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::RunCli;

TEST(CliParity, AMatchPlayedBothWaysGivesTheSameMatchTextAndPageText) {
    QTemporaryDir desktopScratch, cliScratch;
    const int seed = 11;
    QString cliData = QString::fromStdString(testing::ScratchCopy(cliScratch, "one_day.txt"));

    ScriptedSession session(seed);
    session.Frame().show();
    session.Import(testing::ScratchCopy(desktopScratch, "one_day.txt"));
    session.Play("play 2 0 overs=20");
    session.Trigger(kCopyId);  // Copy: the whole match
    std::string matchText = session.Clip().Text();
    EXPECT_EQ(session.Frame().View().m_strPageText, matchText);
    EXPECT_EQ(RunCli("import " + cliData + "\nplay 2 0 overs=20\ncopy\n", seed), matchText + "\n");

    session.Reveal();
    session.Trigger(kShowResultsTableId);  // Show Results Table
    session.Trigger(kCopyId);
    std::string resultsText = session.Clip().Text();
    ASSERT_FALSE(resultsText.empty());
    EXPECT_EQ(session.Frame().View().m_strPageText, resultsText);
    EXPECT_EQ(RunCli("import " + cliData + "\nplay 2 0 overs=20\nreveal\nresults\ncopy\n", seed),
              resultsText + "\n");
}

// Every command of the core's table with a handler of its own, in a state where most cannot act: the
// status bar shows what creaseby-cli writes on standard error.
TEST(CliParity, ACommandThatCannotActGivesTheSameReasonInBothPrograms) {
    const char* const states[] = {"", "import DATA\n", "import DATA\nplay 0 1\n"};
    int refused = 0;
    for (const char* state : states) {
        for (const CommandSpec& row : CommandTable()) {
            if (row.Place != CommandPlace::Script || row.Id == 0 || !row.Run) continue;
            QTemporaryDir desktopScratch, cliScratch;
            ScriptedSession session(3);
            std::ostringstream out, err;
            Shell shell(out, err, 3);
            std::string script = state;
            if (const size_t at = script.find("DATA"); at != std::string::npos) {
                session.Import(testing::ScratchCopy(desktopScratch, "one_day.txt"));
                script.replace(at, 4, testing::ScratchCopy(cliScratch, "one_day.txt"));
            }
            if (script.find("play") != std::string::npos) session.Play("play 0 1");
            std::istringstream lines(script + row.Word + "\n");
            ASSERT_EQ(shell.Run(lines, false), 0) << script << row.Word;
            session.Frame().statusBar()->clearMessage();
            session.Trigger(row.Id);
            const std::string shown = session.Frame().statusBar()->currentMessage().toStdString();
            std::string written = err.str();
            if (!written.empty()) {
                ++refused;
                written = written.substr(written.find(": ", written.find("line ")) + 2);
                written.pop_back();
            }
            EXPECT_EQ(shown, written) << state << row.Word;
        }
    }
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace creaseby
