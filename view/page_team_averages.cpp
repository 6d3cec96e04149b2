// SPDX-License-Identifier: GPL-3.0-or-later
// One team's batting and bowling averages, over all matches or over the current series.
#include "document/document.h"
#include "platform/canvas.h"
#include "view/averages_format.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::DrawTeamAverages(PageSheet& canvas, const PageGeometry& g) const {
    const CCreaseby4Doc& doc = GetDocument();
    const int32_t u = g.u;
    const int32_t T = m_nAveragesTeam;
    const bool oneDay = doc.MatchType == OneDay;
    const int32_t step = g.At(6.5);
    const AveragesColumns batting{{26 * u, 32 * u, 39 * u, 46 * u, 54 * u}, 61 * u, {step, step, step}};
    const AveragesColumns bowling{{26 * u, 34 * u, 42 * u, 50 * u, 58 * u}, 67 * u, {step, 7 * u}};

    canvas.TextOut(2 * u, g.h, "Creaseby Averages");
    canvas.Copy() = "Creaseby Averages\n\n";
    canvas.SelectFont(g.TableFont);
    canvas.SetTextColour(kBlue);
    if (!IsTeamIndex(T)) return;
    const PlayerAverages(&table)[kMaxPlayers] =
        m_bCurrentAverages ? doc.SeriesAverages[T] : doc.OverallAverages[T];

    int32_t y = g.h + g.Lines(1.25);
    std::string title = TeamNameOf(doc, T);
    if (m_bCurrentAverages) {
        int32_t other = title == TeamNameOf(doc, m_nFirstTeam) ? m_nSecondTeam : m_nFirstTeam;
        title += " v " + TeamNameOf(doc, other);
    }
    canvas.TextOut(2 * u, y, title);
    canvas.Copy() += title + "\n";

    y += g.Lines(1.25);
    canvas.TextOut(2 * u, y, "Batting");
    canvas.Copy() += "Batting\n";

    y += g.h;
    DrawBattingHeadings(canvas, u, y, "Player", batting, oneDay);
    canvas.Copy() += std::string("Player") + "\t\t\tMat\tInns\tN/O\tRuns\tH/S" + (oneDay ? "" : "\t200+") +
                     "\t100s\t50s\tAve\n";
    canvas.SetTextColour(kBlack);

    // Best batting average first: the order is ascending, so it is read from its end.
    int32_t row = 0;
    for (int32_t k = kMaxPlayers - 1; k >= 0; --k) {
        int32_t p = doc.Orders.TeamBatting[k];
        if (!IsPlayerIndex(p) || table[p].MatchCount <= 0) continue;
        const PlayerAverages& a = table[p];
        y += g.h;
        ++row;
        AveragesRow values =
            AveragesRow::Begin(canvas, u, y, row, PlayerNameOf(doc, T, p), "\t\t", canvas.Copy());
        AddBattingFigures(values, a, batting, oneDay);
        values.End();
    }

    const int32_t y0 = y + g.Lines(1.25);
    y = y0 + 2 * g.h;
    canvas.Copy() += std::string("\nBowler\t\t\tOvs\tMdn\tRuns\tWkts\tBest") +
                     (oneDay ? "\t4w\tAve\n" : "\t10w\t5w\tAve\n");

    // Lowest bowling average first: the order is read from its start.
    row = 0;
    for (int32_t k = 0; k < kMaxPlayers; ++k) {
        int32_t p = doc.Orders.TeamBowling[k];
        if (!IsPlayerIndex(p) || table[p].OversBowled <= 0) continue;
        const PlayerAverages& a = table[p];
        y += g.h;
        ++row;
        AveragesRow values =
            AveragesRow::Begin(canvas, u, y, row, PlayerNameOf(doc, T, p), "\t\t", canvas.Copy());
        AddBowlingFigures(values, a, bowling, oneDay);
        values.End();
    }

    canvas.SetTextColour(kBlue);
    canvas.TextOut(2 * u, y0 + g.h, "Bowling");
    y = y0 + 2 * g.h;
    DrawBowlingHeadings(canvas, u, y, "Bowler", bowling, oneDay);
}

}  // namespace creaseby
