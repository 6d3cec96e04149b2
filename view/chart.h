// SPDX-License-Identifier: GPL-3.0-or-later
// The worm and the Manhattan of the last match, drawn through the Canvas port so that they show, print and
// export alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace creaseby {

class PageCopy;

class CCreaseby4Doc;
struct PageGeometry;

// The two sides, in colours that stay apart for a reader with red-green colour blindness.
inline constexpr Colour kFirstSideColour{0, 114, 178};  // blue, #0072B2: the side that batted first
inline constexpr Colour kOtherSideColour{230, 159, 0};  // orange, #E69F00
inline constexpr Colour kAxisColour{0, 0, 0};
inline constexpr Colour kWicketColour{0, 0, 0};

struct ChartWicket {
    int32_t Ball;  // balls of the innings bowled, the wicket's ball included
    int32_t Over;  // the over it fell in, from 0
    int32_t Runs;  // the total when it fell
};

// One innings as the charts count it, from the story.
struct InningsFigures {
    int32_t Innings = 0;
    int32_t Team = 0;
    bool FirstSide = true;             // batted first in the match
    bool SecondInnings = false;        // the side's second innings
    std::vector<int32_t> OverRuns;     // runs scored in each over, extras included
    std::vector<int32_t> OverEndBall;  // balls bowled at the end of each over (less than a multiple of six
                                       // for an innings that ended in mid-over)
    std::vector<ChartWicket> Wickets;
    int32_t Total = 0;
    int32_t Balls = 0;
};

std::vector<InningsFigures> ChartFigures(const CCreaseby4Doc& doc);

// "Carradonia first innings"
std::string InningsLabel(const CCreaseby4Doc& doc, const InningsFigures& f);

// A chart's scale: the axis runs from 0 to Max in steps of Step (1, 2 or 5 times a power of ten, no more
// than eight steps).
struct AxisScale {
    int32_t Step = 1;
    int32_t Max = 1;
};
AxisScale ScaleFor(int32_t largest);

// Where a chart's plot stands on the page: the worm's single plot, or one Manhattan panel.
struct PlotArea {
    int32_t Left = 0, Top = 0, Width = 1, Height = 1;
    int32_t Bottom() const { return Top + Height; }
};

// The worm: cumulative runs against overs, one line per innings, wickets marked on the line. Starts at y,
// gives the y below it, and writes the figures to text as a tab-separated table.
int32_t DrawWorm(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, int32_t y, PageCopy& text);

// The Manhattan: the runs of each over as bars, one panel per innings on a common scale, each wicket marked
// above its over's bar.
int32_t DrawManhattan(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, int32_t y,
                      PageCopy& text);

// The layout the drawing uses, for the tests that check where the bars and lines went.
PlotArea WormPlot(const PageGeometry& g, int32_t y, size_t inningsCount);
PlotArea ManhattanPanel(const PageGeometry& g, int32_t y, size_t panel);
// x of a ball of an innings and y of a run total on a plot scaled to overs and runs.
int32_t BallX(const PlotArea& p, int32_t ball, const AxisScale& overs);
int32_t RunsY(const PlotArea& p, int32_t runs, const AxisScale& scale);

}  // namespace creaseby
