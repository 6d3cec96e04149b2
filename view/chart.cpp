// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/chart.h"

#include <algorithm>

#include "document/document.h"
#include "view/page_geometry.h"
#include "view/page_sheet.h"
#include "view/page_text.h"
#include "view/story_card.h"

namespace creaseby {
namespace {

constexpr int32_t kPanelLines = 10;      // height of a Manhattan panel, in lines
constexpr int32_t kPanelStepLines = 14;  // a panel with its label and tick labels
constexpr int32_t kWormLines = 24;

int32_t MarkSize(const PageGeometry& g) {
    return std::max(3, g.u * 3 / 4);
}

Colour SideColour(const InningsFigures& f) {
    return f.FirstSide ? kFirstSideColour : kOtherSideColour;
}

int32_t Overs(const InningsFigures& f) {
    return static_cast<int32_t>(f.OverRuns.size());
}

// The overs axis: the one-day allowance, or the longest innings of the match.
AxisScale OversScale(const CCreaseby4Doc& doc, const std::vector<InningsFigures>& all) {
    int32_t longest = doc.MatchType == OneDay ? doc.Match.OversPerInnings : 1;
    for (const InningsFigures& f : all) longest = std::max(longest, Overs(f));
    return ScaleFor(longest);
}

// The two axes with their ticks and labels, in the table font.
void DrawAxes(Canvas& canvas, const PageGeometry& g, const PlotArea& p, const AxisScale& overs,
              const AxisScale& runs, const char* runsTitle) {
    canvas.SetTextColour(kBlack);
    canvas.DrawLine(p.Left, p.Bottom(), p.Left + p.Width, p.Bottom(), kAxisColour, 1);
    canvas.DrawLine(p.Left, p.Top, p.Left, p.Bottom(), kAxisColour, 1);
    for (int32_t r = 0; r <= runs.Max; r += runs.Step) {
        const int32_t y = RunsY(p, r, runs);
        canvas.DrawLine(p.Left - g.u / 2, y, p.Left, y, kAxisColour, 1);
        const std::string label = Printf("%d", r);
        canvas.TextOut(p.Left - g.u - canvas.TextExtent(label).Width, y - g.h / 2, label);
    }
    canvas.SetTextAlign(TextAlign::CentreTop);
    for (int32_t o = 0; o <= overs.Max; o += overs.Step) {
        const int32_t x = BallX(p, o * 6, overs);
        canvas.DrawLine(x, p.Bottom(), x, p.Bottom() + g.u / 2, kAxisColour, 1);
        canvas.TextOut(x, p.Bottom() + g.u / 2, Printf("%d", o));
    }
    canvas.SetTextAlign(TextAlign::LeftTop);
    canvas.TextOut(p.Left + p.Width + g.u, p.Bottom() - g.h / 2, "Overs");
    canvas.TextOut(p.Left - canvas.TextExtent(runsTitle).Width / 2, p.Top - g.Lines(1.25), runsTitle);
}

// A table of one figure per over and innings, for Copy: a heading row and a row per over.
void WriteTable(PageCopy& text, const CCreaseby4Doc& doc, const std::vector<InningsFigures>& all,
                bool cumulative) {
    text += "Over";
    size_t overs = 0;
    for (const InningsFigures& f : all) {
        text += '\t';
        text += InningsLabel(doc, f);
        overs = std::max(overs, f.OverRuns.size());
    }
    text += "\n";
    for (size_t o = 0; o < overs; ++o) {
        text += Printf("%d", static_cast<int32_t>(o + 1));
        for (const InningsFigures& f : all) {
            text += "\t";
            if (o >= f.OverRuns.size()) continue;
            int32_t value = f.OverRuns[o];
            if (cumulative) {
                value = 0;
                for (size_t k = 0; k <= o; ++k) value += f.OverRuns[k];
            }
            text += Printf("%d", value);
        }
        text += "\n";
    }
}

}  // namespace

std::vector<InningsFigures> ChartFigures(const CCreaseby4Doc& doc) {
    std::vector<InningsFigures> all;
    const MatchState& m = doc.Match;
    const MatchStory& story = m.Story;
    if (story.Status != StoryStatus::Kept) return all;
    for (int32_t i = 1; i <= 4; ++i) {
        const StorySpan span = InningsSpan(story, i);
        if (span.Empty()) continue;
        InningsFigures f;
        f.Innings = i;
        f.Team = m.BattingTeamOf[i];
        f.FirstSide = f.Team == m.BattingTeamOf[1];
        for (const InningsFigures& earlier : all) f.SecondInnings = f.SecondInnings || earlier.Team == f.Team;
        int32_t before = 0;
        for (int32_t d = span.First; d < span.End; ++d) {
            const DeliveryRecord& r = story.Deliveries[d];
            const int32_t ball = r.Over() * 6 + r.Ball();
            if (static_cast<int32_t>(f.OverRuns.size()) <= r.Over()) {
                f.OverRuns.resize(r.Over() + 1, 0);
                f.OverEndBall.resize(r.Over() + 1, r.Over() * 6);
            }
            f.OverRuns[r.Over()] += r.RunsAfter() - before;
            f.OverEndBall[r.Over()] = ball;
            before = r.RunsAfter();
            if (r.Wicket() > 0) f.Wickets.push_back({ball, r.Over(), r.RunsAfter()});
            f.Balls = ball;
        }
        f.Total = before;
        all.push_back(std::move(f));
    }
    return all;
}

std::string InningsLabel(const CCreaseby4Doc& doc, const InningsFigures& f) {
    return TeamNameOf(doc, f.Team) + (f.SecondInnings ? " second innings" : " first innings");
}

AxisScale ScaleFor(int32_t largest) {
    if (largest < 1) largest = 1;
    for (int32_t power = 1;; power *= 10) {
        for (int32_t m : {1, 2, 5}) {
            const int32_t step = m * power;
            if ((largest + step - 1) / step <= 8) return {step, (largest + step - 1) / step * step};
        }
    }
}

PlotArea WormPlot(const PageGeometry& g, int32_t y, size_t inningsCount) {
    const int32_t legend = static_cast<int32_t>(inningsCount) * g.h;
    return {10 * g.u, y + g.Lines(1.25) + legend + g.h / 2 + 2 * g.h, 72 * g.u, kWormLines * g.h};
}

PlotArea ManhattanPanel(const PageGeometry& g, int32_t y, size_t panel) {
    const int32_t first = y + g.Lines(1.25) + 2 * g.h + g.h / 2;
    const int32_t label = first + static_cast<int32_t>(panel) * kPanelStepLines * g.h;
    return {10 * g.u, label + g.Lines(2.5), 72 * g.u, kPanelLines * g.h};
}

int32_t BallX(const PlotArea& p, int32_t ball, const AxisScale& overs) {
    return p.Left + static_cast<int32_t>(int64_t{ball} * p.Width / (int64_t{overs.Max} * 6));
}

int32_t RunsY(const PlotArea& p, int32_t runs, const AxisScale& scale) {
    return p.Bottom() - static_cast<int32_t>(int64_t{runs} * p.Height / scale.Max);
}

namespace {

// The chart's heading in blue, and the same line in the page text.
void ChartHeading(Canvas& canvas, const PageGeometry& g, int32_t y, const char* heading, PageCopy& text) {
    canvas.SetTextColour(kBlue);
    canvas.TextOut(2 * g.u, y, heading);
    canvas.SetTextColour(kBlack);
    text += heading;
    text += '\n';
}

}  // namespace

int32_t DrawWorm(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, int32_t y, PageCopy& text) {
    const std::vector<InningsFigures> all = ChartFigures(doc);
    ChartHeading(canvas, g, y, "Worm: the runs of each innings over by over", text);
    int32_t legendY = y + g.Lines(1.25);
    // A side's second innings is drawn with a thinner line than its first.
    auto lineWidth = [&](const InningsFigures& f) {
        return f.SecondInnings ? std::max(1, g.u / 8) : std::max(2, g.u / 3);
    };
    for (const InningsFigures& f : all) {
        canvas.DrawLine(2 * g.u, legendY + g.h / 2, 6 * g.u, legendY + g.h / 2, SideColour(f), lineWidth(f));
        canvas.TextOut(7 * g.u, legendY, InningsLabel(doc, f));
        legendY += g.h;
    }

    const PlotArea p = WormPlot(g, y, all.size());
    const AxisScale overs = OversScale(doc, all);
    int32_t highest = 0;
    for (const InningsFigures& f : all) highest = std::max(highest, f.Total);
    const AxisScale runs = ScaleFor(highest);
    DrawAxes(canvas, g, p, overs, runs, "Runs");

    const int32_t mark = MarkSize(g);
    for (const InningsFigures& f : all) {
        // The line runs through the end of every over and through every wicket, so the marks sit on it.
        int32_t x0 = BallX(p, 0, overs), y0 = RunsY(p, 0, runs), total = 0;
        size_t next = 0;
        auto lineTo = [&](int32_t ball, int32_t score) {
            const int32_t x1 = BallX(p, ball, overs), y1 = RunsY(p, score, runs);
            canvas.DrawLine(x0, y0, x1, y1, SideColour(f), lineWidth(f));
            x0 = x1;
            y0 = y1;
        };
        for (size_t o = 0; o < f.OverRuns.size(); ++o) {
            total += f.OverRuns[o];
            for (; next < f.Wickets.size() && f.Wickets[next].Over == static_cast<int32_t>(o); ++next) {
                lineTo(f.Wickets[next].Ball, f.Wickets[next].Runs);
            }
            lineTo(f.OverEndBall[o], total);
        }
        for (const ChartWicket& w : f.Wickets) {
            const int32_t x = BallX(p, w.Ball, overs), wy = RunsY(p, w.Runs, runs);
            canvas.FillRect({x - mark / 2, wy - mark / 2, x - mark / 2 + mark, wy - mark / 2 + mark},
                            kWicketColour);
        }
    }
    WriteTable(text, doc, all, true);
    return p.Bottom() + 3 * g.h;
}

int32_t DrawManhattan(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, int32_t y,
                      PageCopy& text) {
    const std::vector<InningsFigures> all = ChartFigures(doc);
    ChartHeading(canvas, g, y, "Manhattan: the runs of each over", text);
    const MatchState& m = doc.Match;
    int32_t legendY = y + g.Lines(1.25);
    const int32_t sides[2] = {m.BattingTeamOf[1], m.FieldingTeamOf[1]};
    for (int32_t s = 0; s < 2; ++s) {
        canvas.FillRect({2 * g.u, legendY + g.h / 4, 6 * g.u, legendY + g.h * 3 / 4},
                        s == 0 ? kFirstSideColour : kOtherSideColour);
        canvas.TextOut(7 * g.u, legendY, TeamNameOf(doc, sides[s]));
        legendY += g.h;
    }

    const AxisScale overs = OversScale(doc, all);
    int32_t highest = 0;
    for (const InningsFigures& f : all) {
        for (int32_t r : f.OverRuns) highest = std::max(highest, r);
    }
    const AxisScale runs = ScaleFor(highest);
    const int32_t mark = MarkSize(g);
    int32_t end = legendY;
    for (size_t k = 0; k < all.size(); ++k) {
        const InningsFigures& f = all[k];
        const PlotArea p = ManhattanPanel(g, y, k);
        canvas.TextOut(2 * g.u, p.Top - g.Lines(2.5), InningsLabel(doc, f));
        DrawAxes(canvas, g, p, overs, runs, "Runs");
        for (size_t o = 0; o < f.OverRuns.size(); ++o) {
            const int32_t left = BallX(p, static_cast<int32_t>(o) * 6, overs);
            const int32_t right = BallX(p, static_cast<int32_t>(o + 1) * 6, overs);
            // A gap between neighbouring bars when there is room for one.
            const int32_t gap = right - left >= 3 ? 1 : 0;
            const int32_t top = RunsY(p, f.OverRuns[o], runs);
            if (f.OverRuns[o] > 0) canvas.FillRect({left + gap, top, right - gap, p.Bottom()}, SideColour(f));
            int32_t stacked = 0;
            for (const ChartWicket& w : f.Wickets) {
                if (w.Over != static_cast<int32_t>(o)) continue;
                const int32_t centre = (left + right) / 2;
                const int32_t bottom = top - 2 - stacked * (mark + 2);
                canvas.FillRect({centre - mark / 2, bottom - mark, centre - mark / 2 + mark, bottom},
                                kWicketColour);
                ++stacked;
            }
        }
        end = p.Bottom() + 3 * g.h;
    }
    WriteTable(text, doc, all, false);
    return end;
}

}  // namespace creaseby
