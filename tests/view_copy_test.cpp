// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/view_harness.h"
#include "view/match_text.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

// Checks what the copy command puts on the clipboard. Each case sets up a view through the
// harness, calls OnEditCopy and reads the scripted clipboard back. The text starts empty, then
// follows the last drawn page that produces text, and gives way to the match text while the
// scorecards are available.
TEST(CopyCommand, StartsWithAnEmptyText) {
    ViewHarness h;
    h.View().OnEditCopy();
    EXPECT_EQ(h.clipboard.Count(), 1);
    EXPECT_EQ(h.clipboard.Text(), "");
    EXPECT_EQ(h.repainter.Count, 0);
}

TEST(CopyCommand, CopiesTheTextOfTheLastTextPageDrawn) {
    ViewHarness h(TestMatch, 2);
    h.Doc().Results.Played[0] = 1;
    h.Doc().Results.Won[0] = 1;
    h.Doc().Results.Points[0] = 2;
    h.Doc().Results.ResultsOrder[24] = 0;
    // Slot 24 holds team 0 and slots 0 to 23 hold teams 1 to 24. Northshire, team 0, is expected
    // in first place, so the table reads the order from its end.
    for (int k = 0; k < 24; ++k) h.Doc().Results.ResultsOrder[k] = k + 1;
    h.View().m_nPage = ResultsTable;
    h.Draw();
    // An import or the welcome page does not clear it.
    h.View().m_nPage = Welcome;
    h.Draw();
    h.View().OnEditCopy();
    EXPECT_EQ(h.clipboard.Text(),
              "Creaseby Results\n\nTeam\t\t\tPlayed\tWon\tLost\tDrawn\tTied\tTotal\t\n"
              "1  Northshire\t\t1\t1\t0\t0\t0\t2\t\n");
}

TEST(CopyCommand, WhileTheScorecardsAreAvailableTheMatchTextReplacesThePageText) {
    ViewHarness h(FirstClass, 2);
    h.View().m_strPageText = "Creaseby Results\n\n";
    h.View().m_bScorecardsAvailable = 1;
    h.View().m_bNavigationFree = 0;
    h.View().m_nPage = TeamSheets;
    h.View().m_nInningsPlayed = 2;
    // Built before Copy runs, because Copy overwrites the view's page text.
    const std::string match = BuildMatchText(h.Doc(), h.View());
    h.View().OnEditCopy();
    EXPECT_EQ(h.clipboard.Text(), match);
    EXPECT_EQ(h.View().m_strPageText, match);
    EXPECT_EQ(h.View().m_nPage, TeamSheets);
    // Once the scorecards are gone, Copy gives the match text again until another text page is drawn.
    h.View().m_bScorecardsAvailable = 0;
    h.View().OnEditCopy();
    EXPECT_EQ(h.clipboard.Text(), match);
    EXPECT_EQ(h.clipboard.Count(), 2);
}

}  // namespace
}  // namespace creaseby
