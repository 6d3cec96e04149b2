// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program and creaseby-cli run the same core: the same commands with the same seed give the
// same page text and the same Copy text.
#include <gtest/gtest.h>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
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

}  // namespace
}  // namespace creaseby
