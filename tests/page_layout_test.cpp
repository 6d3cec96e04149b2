// SPDX-License-Identifier: GPL-3.0-or-later
// The page kept as data: how far down it reaches (the screen's scroll height) and where a printer cuts it
// into sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bench/bench.h"
#include "season/season_updates.h"
#include "stats/selection.h"
#include "tests/view_harness.h"
#include "view/page_sheet.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

// A one-day match of 20 overs a side between the bench's first two squads, its story kept.
struct PlayedMatch : ViewHarness {
    PlayedMatch() : ViewHarness(OneDay, 4) {
        LoadBenchSquads(Doc(), OneDay, 4);
        Doc().Rng.SetFixedSeed(11);
        Doc().Rng.Seed();
        int32_t a[kElevenSize], b[kElevenSize];
        FirstElevenSelection(Doc(), 0, a);
        FirstElevenSelection(Doc(), 1, b);
        PlayMatch(Doc(), 0, 1, a, b, 1, 1, 20);
        View().m_nFirstTeam = 0;
        View().m_nSecondTeam = 1;
        View().m_nInningsPlayed = Doc().Match.InningsCount;
        View().m_bScorecardsAvailable = 1;
    }
};

int32_t ShapeBottom(const PlacedShape& s) {
    return s.ShapeKind == PlacedShape::Kind::Line ? std::max(s.Area.Top, s.Area.Bottom) + s.Width
                                                  : s.Area.Bottom;
}

// The story's pages run as long as the match: the page kept for the screen reaches exactly to the lowest
// text or shape drawn, whatever the page kind.
TEST(PageBottom, TheStoryAndItsChartsReachTheirLowestTextOrShape) {
    for (int32_t page : {Commentary, WormChart, ManhattanChart}) {
        PlayedMatch m;
        m.View().m_nPage = page;
        m.View().m_nCommentaryInnings = 1;
        TextCanvas canvas = m.Draw();
        int32_t lowest = 0;
        for (const PlacedText& t : canvas.Placed()) lowest = std::max(lowest, t.Y + 16);
        for (const PlacedShape& s : canvas.Shapes()) lowest = std::max(lowest, ShapeBottom(s));
        EXPECT_EQ(m.View().PreparedPage().Bottom(), lowest) << page;
        // Well past the document's page on a commentary of 20 overs (one line a ball, one an over).
        if (page == Commentary) {
            EXPECT_GE(lowest, 16 * 140);
        }
        if (page == ManhattanChart) {
            EXPECT_GT(lowest, canvas.RowCount() * 16);  // a chart's last panel ends below its last text
        }
    }
}

// Texts at every 16 units from 0 to 160, 16 high, and optionally a bar standing from 40 to 90.
Page Lined(bool bar) {
    TextCanvas grid;
    PageSheet sheet(grid);
    for (int32_t y = 0; y <= 160; y += 16) sheet.TextOut(0, y, "line");
    if (bar) sheet.FillRect({0, 40, 10, 90}, Colour{1, 2, 3});
    return sheet.Take();
}

TEST(PageSheets, APageIsCutAtTheTopOfTheLastLineThatStartsOnEachSheet) {
    struct Case {
        const char* Name;
        bool Bar;
        int32_t SheetHeight;
        std::vector<int32_t> Tops;
    } cases[] = {
        // Sheets of 50: the line at 48 would run past 50, so the next sheet starts with it.
        {"lines only", false, 50, {0, 48, 96, 144}},
        // A line starting exactly at the sheet's end goes to the next sheet whole.
        {"a line at the sheet's end", false, 64, {0, 64, 128}},
        // The page fits: one sheet.
        {"one sheet", false, 176, {0}},
        // No cut goes through the bar (40 to 90): the first sheet ends above it, the second below.
        {"no bar", false, 70, {0, 64, 128}},
        {"the bar kept whole", true, 70, {0, 32, 96, 160}},
        // A bar taller than a sheet leaves no line to cut at: the sheet is cut at its end.
        {"a bar taller than a sheet", true, 40, {0, 32, 72, 112, 144}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lined(c.Bar).SheetTops(c.SheetHeight), c.Tops) << c.Name;
    }
}

// A commentary printed on sheets of 20 lines: every ball is on exactly one sheet, whole, and the sheets go
// on to the page's end.
TEST(PageSheets, APrintedCommentaryPutsEveryLineWholeOnOneSheet) {
    PlayedMatch m;
    m.View().m_nPage = Commentary;
    m.View().m_nCommentaryInnings = 1;
    m.View().PreparePage();
    const Page& page = m.View().PreparedPage();
    const int32_t sheet = 20 * 16 + 5;
    const std::vector<int32_t> tops = page.SheetTops(sheet);
    ASSERT_GE(tops.size(), 7u);
    EXPECT_LT(tops.back(), page.Bottom());
    EXPECT_GE(tops.back() + sheet, page.Bottom());
    for (const PageLine& line : page.Lines()) {
        const auto next = std::upper_bound(tops.begin(), tops.end(), line.Y);
        const int32_t end = next == tops.end() ? tops.back() + sheet : std::min(*next, next[-1] + sheet);
        EXPECT_LE(line.Y + 16, end) << line.Cells[0].Text;
    }
    // Each cut is at a line's top: the first sheet holds the heading and 17 balls, every other one 20 lines.
    EXPECT_EQ(tops[1], 2 * 16 + 20 + 17 * 16);
    for (size_t s = 2; s < tops.size(); ++s) EXPECT_EQ(tops[s] - tops[s - 1], 20 * 16) << "sheet " << s;
}

}  // namespace
}  // namespace creaseby
