// SPDX-License-Identifier: GPL-3.0-or-later
// The worm and the Manhattan: their scales, and lines and bars where the figures of the story put them.
#include "view/chart.h"

#include <gtest/gtest.h>

#include <memory>

#include "bench/bench.h"
#include "season/season_updates.h"
#include "stats/selection.h"
#include "tests/view_harness.h"
#include "view/page_geometry.h"
#include "view/page_text.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

TEST(ChartScale, StepsOfOneTwoOrFiveTimesAPowerOfTenAndNoMoreThanEight) {
    struct Case {
        int32_t Largest, Step, Max;
    } cases[] = {{0, 1, 1},      {1, 1, 1},       {8, 1, 8},       {9, 2, 10},   {16, 2, 16},
                 {17, 5, 20},    {40, 5, 40},     {41, 10, 50},    {50, 10, 50}, {169, 50, 200},
                 {400, 50, 400}, {450, 100, 500}, {812, 200, 1000}};
    for (const Case& c : cases) {
        const AxisScale s = ScaleFor(c.Largest);
        EXPECT_EQ(s.Step, c.Step) << c.Largest;
        EXPECT_EQ(s.Max, c.Max) << c.Largest;
    }
}

struct PlayedMatch {
    explicit PlayedMatch(int matchType, uint32_t seed) : h(matchType, 2) {
        LoadBenchSquads(h.Doc(), matchType, 2);
        h.Doc().Rng.SetFixedSeed(seed);
        h.Doc().Rng.Seed();
        int32_t a[kElevenSize], b[kElevenSize];
        FirstElevenSelection(h.Doc(), 0, a);
        FirstElevenSelection(h.Doc(), 1, b);
        PlayMatch(h.Doc(), 0, 1, a, b, 1, 1, 50);
    }
    ViewHarness h;
};

class ChartsOfAMatch : public ::testing::TestWithParam<int> {};

TEST_P(ChartsOfAMatch, TheWormEndsOnEachTotalAndTheManhattanBarsAddUpToIt) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        PlayedMatch played(GetParam(), seed);
        CCreaseby4Doc& doc = played.h.Doc();
        const std::vector<InningsFigures> all = ChartFigures(doc);
        ASSERT_EQ(static_cast<int32_t>(all.size()), doc.Match.InningsCount);
        const PageGeometry g;  // the text canvas: u 8, h 16
        const int32_t top = 2 * g.h;
        int32_t longest = GetParam() == OneDay ? 50 : 1, biggestOver = 0, biggestTotal = 0;
        for (const InningsFigures& f : all) {
            const InningsCard& card = doc.Match.Innings[f.Innings];
            int32_t sum = 0;
            for (int32_t r : f.OverRuns) sum += r;
            EXPECT_EQ(sum, card.Runs);
            EXPECT_EQ(f.Total, card.Runs);
            EXPECT_EQ(static_cast<int32_t>(f.OverRuns.size()), card.Overs);
            EXPECT_EQ(static_cast<int32_t>(f.Wickets.size()), card.Wickets);
            for (size_t w = 0; w < f.Wickets.size(); ++w) EXPECT_EQ(f.Wickets[w].Runs, card.FallOfWicket[w]);
            longest = std::max(longest, card.Overs);
            biggestTotal = std::max(biggestTotal, card.Runs);
            for (int32_t r : f.OverRuns) biggestOver = std::max(biggestOver, r);
        }
        const AxisScale overs = ScaleFor(longest);

        // The worm: each innings' line, in its side's colour, ends at its last ball and its total.
        played.h.View().OnWormChart();
        TextCanvas worm = played.h.Draw();
        const PlotArea plot = WormPlot(g, top, all.size());
        const AxisScale runs = ScaleFor(biggestTotal);
        for (const InningsFigures& f : all) {
            const Colour colour = f.FirstSide ? kFirstSideColour : kOtherSideColour;
            const PlacedShape* last = nullptr;
            int32_t segments = 0;
            for (const PlacedShape& s : worm.Shapes()) {
                if (s.ShapeKind != PlacedShape::Kind::Line || !(s.ShapeColour == colour) ||
                    s.Area.Left < plot.Left)
                    continue;
                if ((s.Width == 1) != f.SecondInnings) continue;
                last = &s;
                ++segments;
            }
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(segments, static_cast<int32_t>(f.OverRuns.size() + f.Wickets.size()));
            EXPECT_EQ(last->Area.Right, BallX(plot, f.Balls, overs));
            EXPECT_EQ(last->Area.Bottom, RunsY(plot, f.Total, runs));
        }

        // The Manhattan: one bar per over that scored, from the panel's floor to the over's runs.
        played.h.View().OnManhattanChart();
        TextCanvas manhattan = played.h.Draw();
        const AxisScale barScale = ScaleFor(biggestOver);
        std::vector<Rect> want[2];
        for (size_t k = 0; k < all.size(); ++k) {
            const InningsFigures& f = all[k];
            const PlotArea p = ManhattanPanel(g, top, k);
            for (size_t o = 0; o < f.OverRuns.size(); ++o) {
                if (f.OverRuns[o] == 0) continue;
                const int32_t left = BallX(p, static_cast<int32_t>(o) * 6, overs);
                const int32_t right = BallX(p, static_cast<int32_t>(o + 1) * 6, overs);
                const int32_t gap = right - left >= 3 ? 1 : 0;
                want[f.FirstSide ? 0 : 1].push_back(
                    {left + gap, RunsY(p, f.OverRuns[o], barScale), right - gap, p.Bottom()});
            }
        }
        std::vector<Rect> got[2];
        for (const PlacedShape& s : manhattan.Shapes()) {
            // The legend's swatches stand left of the plots.
            if (s.ShapeKind != PlacedShape::Kind::FilledRect || s.Area.Left < 10 * g.u) continue;
            if (s.ShapeColour == kFirstSideColour) got[0].push_back(s.Area);
            if (s.ShapeColour == kOtherSideColour) got[1].push_back(s.Area);
        }
        EXPECT_EQ(got[0], want[0]) << "seed " << seed;
        EXPECT_EQ(got[1], want[1]) << "seed " << seed;
        int32_t wicketMarks = 0, wickets = 0;
        for (const PlacedShape& s : manhattan.Shapes()) {
            wicketMarks += s.ShapeKind == PlacedShape::Kind::FilledRect && s.ShapeColour == kWicketColour;
        }
        for (const InningsFigures& f : all) wickets += static_cast<int32_t>(f.Wickets.size());
        EXPECT_EQ(wicketMarks, wickets);
    }
}

INSTANTIATE_TEST_SUITE_P(EachForm, ChartsOfAMatch, ::testing::Values(OneDay, FirstClass, TestMatch));

TEST(ChartLegend, NamesBothSidesInTheirColours) {
    PlayedMatch played(OneDay, 3);
    played.h.View().OnManhattanChart();
    TextCanvas page = played.h.Draw();
    const std::string first = TeamNameOf(played.h.Doc(), played.h.Doc().Match.BattingTeamOf[1]);
    const std::string other = TeamNameOf(played.h.Doc(), played.h.Doc().Match.BattingTeamOf[2]);
    const PlacedText* a = page.Find(first);
    const PlacedText* b = page.Find(other);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each name has its swatch on its line, left of it.
    auto swatch = [&](const PlacedText* name) {
        for (const PlacedShape& s : page.Shapes()) {
            if (s.ShapeKind == PlacedShape::Kind::FilledRect && s.Area.Top >= name->Y &&
                s.Area.Bottom <= name->Y + 16 && s.Area.Right < name->X)
                return s.ShapeColour;
        }
        return Colour{1, 1, 1};
    };
    EXPECT_EQ(swatch(a), kFirstSideColour);
    EXPECT_EQ(swatch(b), kOtherSideColour);
    EXPECT_EQ(kFirstSideColour, (Colour{0x00, 0x72, 0xB2}));
    EXPECT_EQ(kOtherSideColour, (Colour{0xE6, 0x9F, 0x00}));
}

}  // namespace
}  // namespace creaseby
