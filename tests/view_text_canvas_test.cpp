// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "document/characters.h"
#include "view/text_canvas.h"

namespace creaseby {
namespace {

const Colour kBlueText{0, 0, 255};
const Colour kRedText{255, 0, 0};

TEST(TextCanvas, PlacesTextOnTheGridOfColumnUnitsAndLineHeights) {
    TextCanvas canvas;
    canvas.TextOut(16, 16, "Total");  // column 2, row 1
    canvas.TextOut(23, 47, "ab");     // 23 / 8 = 2, 47 / 16 = 2
    canvas.TextOut(28, 20, "X");      // (int)(3.5 × 8) = 28 falls in column 3; row 1 again
    EXPECT_EQ(canvas.Render(false), "\n  TXtal\n  ab\n");
    EXPECT_EQ(canvas.Line(1), "  TXtal");
    EXPECT_EQ(canvas.Placed()[1].Column, 2);
    EXPECT_EQ(canvas.Placed()[1].Row, 2);
    EXPECT_EQ(canvas.TextExtent("Total").Width, 40);
    EXPECT_EQ(canvas.DefaultLineHeight(), 16);
}

TEST(TextCanvas, RecordsColourAndFontOfEachText) {
    TextCanvas canvas;
    canvas.SetTextColour(kBlueText);
    canvas.SelectFont({"Courier", 8, 400, false});
    canvas.TextOut(0, 0, "ab");
    canvas.SetTextColour(kRedText);
    canvas.TextOut(32, 0, "c");
    canvas.SelectDefaultFont();
    canvas.SetTextColour({});
    canvas.TextOut(48, 0, "d ");
    EXPECT_EQ(canvas.ColourAt(1, 0), kBlueText);
    EXPECT_EQ(canvas.ColourAt(4, 0), kRedText);
    EXPECT_EQ(canvas.ColourAt(6, 0), Colour{});
    EXPECT_EQ(canvas.Find("ab")->Font.Face, "Courier");
    EXPECT_EQ(canvas.Find("d ")->Font.Face, "");
    // Blue and red as ANSI colours; an empty cell keeps the colour before it; back to the default before
    // black text and at the end of a line.
    EXPECT_EQ(canvas.Render(true), "\x1b[34mab  \x1b[31mc \x1b[0md\n");
    EXPECT_EQ(canvas.Render(false), "ab  c d\n");
}

TEST(TextCanvas, CentredTextStandsAroundItsPoint) {
    TextCanvas canvas;
    canvas.SetTextAlign(TextAlign::CentreTop);
    canvas.TextOut(80, 0, "abcd");    // 32 units wide: starts at 64, column 8
    canvas.TextOut(4, 16, "abcdef");  // starts at -20: the first three characters fall off the page
    EXPECT_EQ(canvas.Line(0), "        abcd");
    EXPECT_EQ(canvas.Line(1), "def");
}

TEST(TextCanvas, ClearForgetsThePageAndTheSelections) {
    TextCanvas canvas;
    canvas.SetTextColour(kRedText);
    canvas.SetTextAlign(TextAlign::CentreTop);
    canvas.TextOut(0, 0, "x");
    canvas.Clear();
    canvas.TextOut(0, 0, "y");
    EXPECT_EQ(canvas.Render(true), "y\n");
    EXPECT_EQ(canvas.Placed().size(), 1u);
}

TEST(TextCanvas, AccentedNamesTakeOneColumnPerCharacter) {
    // UTF-8 when the text is valid UTF-8, otherwise Windows-1252.
    EXPECT_EQ(SplitCharacters("Jos\xC3\xA9").size(), 4u);
    EXPECT_EQ(SplitCharacters("Jos\xE9").back(), "\xC3\xA9");
    EXPECT_EQ(SplitCharacters("\x80").back(), "\xE2\x82\xAC");
    TextCanvas canvas;
    canvas.TextOut(0, 0, "Jos\xE9 X");
    EXPECT_EQ(canvas.Line(0), "Jos\xC3\xA9 X");
    EXPECT_EQ(canvas.TextExtent("Jos\xC3\xA9").Width, 32);
}

TEST(TextCanvas, PortraitMetricsAreThoseGiven) {
    TextCanvasMetrics m;
    m.DeviceWidth = 4800;
    m.DeviceHeight = 6400;
    m.ColumnWidth = 37;
    m.RowHeight = 100;
    m.Client = {0, 0, 800, 600};
    TextCanvas canvas(m);
    EXPECT_TRUE(canvas.IsPortrait());
    canvas.TextOut(74, 250, "ab");
    EXPECT_EQ(canvas.Placed()[0].Column, 2);
    EXPECT_EQ(canvas.Placed()[0].Row, 2);
    EXPECT_EQ(canvas.TextExtent("ab").Width, 74);
}

}  // namespace
}  // namespace creaseby
