// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/view_harness.h"
#include "view/page_geometry.h"
#include "view/render_page.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

// Checks where the view places its text and in which font, using a TextCanvas that records each
// piece of text so that it can be looked up afterwards. MeasurePage turns the device metrics into
// a unit, a line height and three fonts, and the page tests find those same numbers in what OnDraw
// placed. Pages are drawn either on the harness's screen canvas or on the portrait printer
// described here. A test picks its page by setting m_nPage before drawing; a fresh view draws the
// welcome page.
TextCanvasMetrics PortraitPrinter() {
    TextCanvasMetrics m;
    m.DeviceWidth = 4800;
    m.DeviceHeight = 6400;
    m.ColumnWidth = 37;  // 4800 / 128
    m.RowHeight = 100;   // the printer's default font
    m.Client = {0, 0, 800, 600};
    return m;
}

// On a landscape device only the table font scales, as width / 128 truncated: 6600 / 128 gives 51.
// On a portrait device the fonts are multiples of the unit: 4800 / 128 gives 37, so the table font
// is 2 × 37 = 74, the text font 4 × 37 = 148 and the title font 5 × 37 = 185.
TEST(PageDrawing, UnitsAndFontsFollowTheDevice) {
    struct Case {
        int32_t Width, Height, LineHeight;
        int32_t U, Table, Title, Text;
        bool Portrait;
    } cases[] = {
        // A screen: u stays 8 while the table font follows the width.
        {1920, 1080, 16, 8, 15, 32, 20, false},
        {1024, 768, 16, 8, 8, 32, 20, false},
        // A landscape printer lays out with u = 8 device units too.
        {6600, 5100, 120, 8, 51, 32, 20, false},
        // A portrait printer 4800 wide: 128 columns of 37.
        {4800, 6400, 100, 37, 74, 185, 148, true},
    };
    for (const Case& c : cases) {
        TextCanvasMetrics m;
        m.DeviceWidth = c.Width;
        m.DeviceHeight = c.Height;
        m.RowHeight = c.LineHeight;
        // ColumnWidth keeps its default in every case, so a unit of 8 in one and 37 in another
        // must come from the device's size and not from the canvas's own column width.
        TextCanvas canvas(m);
        PageGeometry g = MeasurePage(canvas);
        EXPECT_EQ(g.u, c.U) << c.Width;
        EXPECT_EQ(g.h, c.LineHeight) << c.Width;
        EXPECT_EQ(g.Portrait, c.Portrait) << c.Width;
        EXPECT_EQ(g.TableFont, (FontSpec{"Courier", c.Table, 400, false})) << c.Width;
        EXPECT_EQ(g.TitleFont, (FontSpec{"Times New Roman", c.Title, 400, true})) << c.Width;
        EXPECT_EQ(g.TextFont, (FontSpec{"Times New Roman", c.Text, 400, false})) << c.Width;
    }
}

TEST(WelcomePage, CentredOnTheClientWidthOnScreen) {
    ViewHarness hv;
    TextCanvas canvas = hv.Draw();
    const PlacedText* title = canvas.Find("Welcome to Creaseby 4.2");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 512);
    EXPECT_EQ(title->Y, 10);
    EXPECT_EQ(title->Align, TextAlign::CentreTop);
    // At 8 per character the title is 184 wide and starts at 512 - 92 = 420; 420 / 8 = 52.5 is
    // truncated to column 52.
    EXPECT_EQ(title->Column, 52);  // 23 characters centred on 512: from 420
    EXPECT_EQ(title->Font, (FontSpec{"Times New Roman", 32, 400, true}));
    const char* lines[] = {"Creaseby simulates the outcome of cricket matches",
                           "based upon players' career statistics.",
                           "To begin load player data or read the help file."};
    int32_t rows[] = {4, 6, 8};
    for (int k = 0; k < 3; ++k) {
        const PlacedText* line = canvas.Find(lines[k]);
        ASSERT_NE(line, nullptr) << lines[k];
        EXPECT_EQ(line->X, 512);
        EXPECT_EQ(line->Row, rows[k]);
        EXPECT_EQ(line->Font, (FontSpec{"Times New Roman", 20, 400, false}));
    }
    EXPECT_EQ(canvas.Placed().back().Row, 12);
    // The authorship notice carries the current year.
    EXPECT_NE(canvas.Placed().back().Text.find("2026"), std::string::npos) << canvas.Placed().back().Text;
    EXPECT_EQ(hv.View().m_strPageText, "");
}

TEST(WelcomePage, PortraitPrintoutKeepsLeftAlignmentFromTheMiddleOfTheWindow) {
    ViewHarness hv;
    TextCanvas canvas(PortraitPrinter());
    hv.View().OnDraw(canvas);
    const PlacedText* title = canvas.Find("Welcome to Creaseby 4.2");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Align, TextAlign::LeftTop);
    // Half the client width of 800, not half the device width of 4800, so the printed position
    // depends on the window.
    EXPECT_EQ(title->X, 400);
    EXPECT_EQ(title->Font.Height, 185);
    const PlacedText* first = canvas.Find("Creaseby simulates the outcome of cricket matches");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->X, 400);
    EXPECT_EQ(first->Y, 400);  // top + 4h
    EXPECT_EQ(first->Font.Height, 148);
    // Twelve rows of 100, the same row 12 that the notice takes on screen.
    EXPECT_EQ(canvas.Placed().back().Y, 1200);
}

TEST(ImportSummaryPage, FormTeamCountAndTeamList) {
    ViewHarness hv(OneDay, 3);
    hv.View().m_nPage = ImportSummary;
    TextCanvas canvas = hv.Draw();
    EXPECT_EQ(canvas.Line(1), "  One Day Cricket");
    EXPECT_EQ(canvas.Line(3), "  There are 3 teams to select from:");
    EXPECT_EQ(canvas.Line(5), "  Northshire, Southmoor, Eastbridge");
    EXPECT_EQ(canvas.Find("Eastbridge")->Font, (FontSpec{"Courier", 8, 400, false}));
    EXPECT_EQ(canvas.Find("One Day Cricket")->Font.Face, "Times New Roman");
    // Drawing this page does not set the text that Copy uses.
    EXPECT_EQ(hv.View().m_strPageText, "");
}

TEST(ImportSummaryPage, SingleTeamHasNoComma) {
    ViewHarness hv(TestMatch, 1);
    hv.View().m_nPage = ImportSummary;
    TextCanvas canvas = hv.Draw();
    EXPECT_EQ(canvas.Line(1), "  Test Match Cricket");
    EXPECT_EQ(canvas.Line(5), "  Northshire");
}

TEST(ImportSummaryPage, TeamListWrapsWhenATeamWouldStartWithinTwentyOneColumnsOfTheEdge) {
    ViewHarness hv(FirstClass, 4);
    hv.View().m_nPage = ImportSummary;
    TextCanvasMetrics m;
    // A team needs 21 columns of 8, or 168, before the right edge at 300, so the last possible
    // start is 132. After Southmoor at 112 the next start is 112 + 88 = 200, which is too far. On
    // the new row Westvale starts at 16 + 96 = 112 and fits.
    m.Client = {0, 0, 300, 768};
    TextCanvas canvas(m);
    hv.View().OnDraw(canvas);
    // Southmoor starts at 16 + 96 = 112 (112 + 168 <= 300); Eastbridge would start at 200 and goes down.
    EXPECT_EQ(canvas.Line(5), "  Northshire, Southmoor,");
    EXPECT_EQ(canvas.Line(6), "  Eastbridge, Westvale");
    EXPECT_EQ(canvas.Line(1), "  First Class Cricket");
}

TEST(ImportSummaryPage, PortraitUsesTheDoubleHeightTableFont) {
    ViewHarness hv(FirstClass, 2);
    hv.View().m_nPage = ImportSummary;
    TextCanvas canvas(PortraitPrinter());
    hv.View().OnDraw(canvas);
    // The comma and space are part of the placed text, so a team followed by another is looked up
    // with them.
    EXPECT_EQ(canvas.Find("Northshire, ")->Font, (FontSpec{"Courier", 74, 400, false}));
    // The left margin is two units, 2 × 37.
    EXPECT_EQ(canvas.Find("Northshire, ")->X, 74);
    EXPECT_EQ(canvas.Find("First Class Cricket")->Font.Height, 148);
}

TEST(PageDrawing, PortraitPrinterPlacesColumnsInUnitsOf37WithFractionsTruncated) {
    ViewHarness hv(OneDay, 2);
    hv.Doc().Results.Played[0] = 1;
    hv.Doc().Results.ResultsOrder[24] = 0;
    for (int k = 0; k < 24; ++k) hv.Doc().Results.ResultsOrder[k] = k + 1;
    hv.View().m_nPage = ResultsTable;
    TextCanvas canvas(PortraitPrinter());
    hv.View().OnDraw(canvas);
    const PlacedText* title = canvas.Find("Creaseby Results");
    EXPECT_EQ(title->X, 74);
    EXPECT_EQ(title->Y, 100);
    EXPECT_EQ(title->Font.Face, "");
    EXPECT_EQ(canvas.Find("Team")->Y, 225);         // h + (int)(1.25 × 100)
    // The fraction is cut off, not rounded: 23.5 × 37 = 869.5 counts as 869, so the column is at
    // 943 and not 944. Won follows nine whole units later, at 943 + 333 = 1276.
    EXPECT_EQ(canvas.Find("Played")->X, 74 + 869);  // 2u + (int)(23.5 × 37)
    EXPECT_EQ(canvas.Find("Won")->X, 943 + 9 * 37);
    EXPECT_EQ(canvas.Find("Northshire")->X, 74 + 129);  // 2u + (int)(3.5 × 37)
    EXPECT_EQ(canvas.Find("Northshire")->Font, (FontSpec{"Courier", 74, 400, false}));
}

TEST(RenderPage, PrintsThePageAsDrawnWithOrWithoutColour) {
    ViewHarness hv(FirstClass, 1);
    hv.View().m_nPage = ImportSummary;
    // Row 0 has no text, so the output opens with an empty line. The form, the count and the team
    // list stand on rows 1, 3 and 5, and the margin of two columns becomes two spaces.
    EXPECT_EQ(RenderPage(hv.View(), false),
              "\n  First Class Cricket\n\n  There are 1 teams to select from:\n\n  Northshire\n");
    EXPECT_EQ(RenderPage(hv.View(), true), RenderPage(hv.View(), false));  // all black
}

}  // namespace
}  // namespace creaseby
