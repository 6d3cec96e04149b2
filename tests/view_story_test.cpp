// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the story: the commentary's wording, the commands that show the story, and Copy on them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/how_out.h"
#include "tests/view_harness.h"
#include "view/commentary.h"
#include "view/page_geometry.h"
#include "view/story_page.h"

namespace creaseby {
namespace {

using testing::SetPlayerName;
using testing::ViewHarness;

// Innings 1 of a one-day match, side 0 batting, told by hand: two overs, the second cut short.
struct HandMadeStory : ::testing::Test {
    ViewHarness h{OneDay, 2};

    // Sets up both elevens' roles for two innings but records deliveries for the first only.
    // Scores are running totals written out by hand, so a ball inserted or changed here means
    // adjusting the totals of those after it.
    void SetUp() override {
        CCreaseby4Doc& doc = h.Doc();
        SetPlayerName(doc, 0, 0, "Quillhurst");
        SetPlayerName(doc, 0, 1, "Marlow");
        SetPlayerName(doc, 0, 2, "Tolworth");
        SetPlayerName(doc, 1, 3, "Ambrey");
        SetPlayerName(doc, 1, 6, "Pike");
        SetPlayerName(doc, 1, 9, "Grendle");
        SetPlayerName(doc, 1, 10, "Fitchmere");
        MatchState& m = doc.Match;
        m.HomeTeam = 0;
        m.AwayTeam = 1;
        m.BattingTeamOf[1] = 0;
        m.FieldingTeamOf[1] = 1;
        m.BattingTeamOf[2] = 1;
        m.FieldingTeamOf[2] = 0;
        m.InningsCount = 2;
        m.Story.Begin();
        Ball(0, 1, 10, 0, 0, ExtraKind::None, 0, 0, 0);
        Ball(0, 2, 10, 0, 4, ExtraKind::None, 0, 4, 0);
        // The wide carries no runs and leaves the score at 4/0, but it takes ball number 3, so the
        // over is complete after six records.
        Ball(0, 3, 10, 0, 0, ExtraKind::Wide, 0, 4, 0);
        // Leg byes count for the side but not against the bowler: the over yields 7 runs, while
        // Fitchmere's figures show 4 + 1 = 5.
        Ball(0, 4, 10, 0, 0, ExtraKind::LegBye, 2, 6, 0);
        Wicket(0, 5, 10, 0, Manner::Caught, 3, 6, 1);
        Ball(0, 6, 10, 2, 1, ExtraKind::None, 0, 7, 1);
        // A no ball is charged to the bowler, unlike the leg byes. Grendle concedes 1 + 6 = 7, and
        // it also counts among the three balls of his 0.3.
        Ball(1, 1, 9, 1, 0, ExtraKind::NoBall, 1, 8, 1);
        Ball(1, 2, 9, 1, 6, ExtraKind::None, 0, 14, 1);
        Wicket(1, 3, 9, 1, Manner::Stumped, 6, 14, 2);
    }

    // Appends one record at Story.Count, so calls must come in playing order. runs and wickets are
    // the score after the ball; a wicket of 0 stands for a ball on which nobody fell.
    void Ball(int over, int ball, int bowler, int striker, int bat, ExtraKind extra, int extraRuns, int runs,
              int wickets, int wicket = 0) {
        MatchStory& s = h.Doc().Match.Story;
        s.Deliveries[s.Count++] = DeliveryRecord::Ball(DeliveryRecord::Pack(over, 1, bowler), ball, striker,
                                                       bat, extra, extraRuns, wicket, runs, wickets);
    }
    // Notes the dismissal first, because the delivery has to carry the number that NoteWicket
    // returns. The text is mere filler: the commentary forms "c Ambrey b Fitchmere" from the
    // manner, the fielder and the bowler.
    void Wicket(int over, int ball, int bowler, int striker, Manner manner, int fielder, int runs,
                int wickets) {
        const char text[kHowOutSize] = "how out";
        const int n = h.Doc().Match.Story.NoteWicket(static_cast<int>(manner), fielder, true, text);
        Ball(over, ball, bowler, striker, 0, ExtraKind::None, 0, runs, wickets, n);
    }
};

TEST_F(HandMadeStory, TheCommentaryWordsEachBallAndSumsUpEachOver) {
    const std::vector<std::string> want = {
        "0.1 Fitchmere to Quillhurst, no run, 0/0",
        "0.2 Fitchmere to Quillhurst, FOUR, 4/0",
        "0.3 Fitchmere to Quillhurst, wide, no run, 4/0",
        "0.4 Fitchmere to Quillhurst, 2 leg byes, 6/0",
        "0.5 Fitchmere to Quillhurst, OUT, c Ambrey b Fitchmere, 6/1",
        "0.6 Fitchmere to Tolworth, 1 run, 7/1",
        "End of over 1: 7 runs, 7/1, Fitchmere 1-0-5-1",
        "1.1 Grendle to Marlow, 1 no ball, 8/1",
        "1.2 Grendle to Marlow, SIX, 14/1",
        "1.3 Grendle to Marlow, OUT, st Pike b Grendle, 14/2",
        // The innings ended in mid-over: the bowler shows the balls of his unfinished over.
        "End of over 2: 7 runs, 14/2, Grendle 0.3-0-7-1",
    };
    const std::vector<CommentaryLine> lines = BuildCommentary(h.Doc(), 1);
    // Stops the test on a wrong count, since the loop below indexes lines by the size of want.
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[i].Text, want[i]);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The flag must be set on the two summaries and on no ball.
        EXPECT_EQ(lines[i].OverSummary, want[i].rfind("End of over", 0) == 0);
    }
    // Innings 2 has its teams but no deliveries, and then not even an over summary is produced.
    EXPECT_TRUE(BuildCommentary(h.Doc(), 2).empty());
}

TEST_F(HandMadeStory, ThePageShowsTheInningsAndCopyGivesItsText) {
    h.View().m_bScorecardsAvailable = 1;  // the match text would be copied on a scorecard page
    h.View().OnCommentary(1);
    ASSERT_EQ(h.View().m_nPage, Commentary);
    TextCanvas page = h.Draw();
    EXPECT_EQ(page.Line(1), "  Northshire v Southmoor");
    const PlacedText* title = page.Find("Northshire first innings, ball by ball");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->TextColour, kBlue);
    // Over summaries share the title's blue and single balls are black; the pages rely on the
    // summary flag being right for this.
    EXPECT_EQ(page.Find("End of over 1: 7 runs, 7/1, Fitchmere 1-0-5-1")->TextColour, kBlue);
    EXPECT_EQ(page.Find("0.2 Fitchmere to Quillhurst, FOUR, 4/0")->TextColour, kBlack);
    h.View().OnEditCopy();
    const std::string& text = h.clipboard.Text();
    EXPECT_EQ(text.rfind("Northshire v Southmoor\n\nNorthshire first innings, ball by ball\n"
                         "0.1 Fitchmere to Quillhurst, no run, 0/0\n",
                         0),
              0u);
    // The newlines on both sides make sure that the summary stands on a line of its own in the
    // copied text.
    EXPECT_NE(text.find("\nEnd of over 2: 7 runs, 14/2, Grendle 0.3-0-7-1\n"), std::string::npos);
}

TEST_F(HandMadeStory, AnInningsThatWasNotPlayedIsRefusedWithAMessage) {
    // InningsCount is 2, so 3 is just past the end. The command must leave the page as it was as
    // well as give the message.
    h.View().OnCommentary(3);
    ASSERT_EQ(h.prompter.Shown().size(), 1u);
    EXPECT_EQ(h.prompter.Shown()[0].Text, "The last match had no innings 3.");
    EXPECT_EQ(h.View().m_nPage, Welcome);
}

TEST_F(HandMadeStory, ContinueFromTheStoryPagesShowsTheScorecardItReveals) {
    h.View().m_bScorecardsAvailable = 1;
    h.View().m_nInningsPlayed = 2;
    // The chart stands between the team sheets and the cards without using up an innings: Continue
    // goes to the first scorecard, not the second.
    h.View().OnWormChart();
    h.View().OnContinue();
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_nInningsShown, 1);
}

TEST(StoryCommands, BeforeAnyMatchEachIsRefusedWithAMessage) {
    ViewHarness h(OneDay, 2);
    struct Case {
        const char* Name;
        // A lambda without captures converts to a plain function pointer, so each command fits in
        // the table and takes its view as an argument.
        void (*Run)(CCreaseby4View&);
    };
    const Case cases[] = {
        {"commentary", [](CCreaseby4View& v) { v.OnCommentary(1); }},
        {"worm", [](CCreaseby4View& v) { v.OnWormChart(); }},
        {"manhattan", [](CCreaseby4View& v) { v.OnManhattanChart(); }},
        {"export match", [](CCreaseby4View& v) { v.OnFileExportMatch(); }},
    };
    for (const Case& c : cases) {
        // All cases share one harness. Clearing the messages makes the count of one belong to the
        // current command, whereas the repaint count runs on and must still be 0 after the last.
        h.prompter.ClearShown();
        c.Run(h.View());
        ASSERT_EQ(h.prompter.Shown().size(), 1u) << c.Name;
        EXPECT_EQ(h.prompter.Shown()[0].Text,
                  "No match has been played yet. Play a match to see its commentary and charts.")
            << c.Name;
        EXPECT_EQ(h.prompter.Shown()[0].Caption, "creaseby4") << c.Name;
        EXPECT_EQ(h.View().m_nPage, Welcome) << c.Name;
        EXPECT_EQ(h.repainter.Count, 0) << c.Name;
    }
    // The export must be refused before it asks for a file name.
    EXPECT_TRUE(h.files.Requests().empty());
}

TEST(StoryCommands, AMatchWhoseStoryWasNotKeptIsShownWithoutItAndThePagesSaySo) {
    ViewHarness h(OneDay, 2);
    // A non-zero count makes this a match that was played, which separates it from the case above:
    // the commands go through, and the page itself explains that the story is gone.
    h.Doc().Match.InningsCount = 2;
    h.Doc().Match.Story.Forget(StoryStatus::NotKept);
    for (int32_t page : {Commentary, WormChart, ManhattanChart}) {
        if (page == Commentary) h.View().OnCommentary(1);
        if (page == WormChart) h.View().OnWormChart();
        if (page == ManhattanChart) h.View().OnManhattanChart();
        ASSERT_EQ(h.View().m_nPage, page);
        TextCanvas drawn = h.Draw();
        EXPECT_NE(drawn.Find(kStoryNotKept), nullptr) << page;
        // Neither chart may leave axes or bars behind the notice.
        EXPECT_TRUE(drawn.Shapes().empty()) << page;
    }
    EXPECT_TRUE(h.prompter.Shown().empty());
}

}  // namespace
}  // namespace creaseby
