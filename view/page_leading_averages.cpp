// SPDX-License-Identifier: GPL-3.0-or-later
// The leading batsmen or the leading bowlers of all teams together.
#include "document/document.h"
#include "platform/canvas.h"
#include "view/abbreviate.h"
#include "view/averages_format.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

constexpr int32_t kSlots = kMaxTeams * kMaxPlayers;
constexpr int32_t kListed = 30;

bool IsSlot(int32_t slot) {
    return slot >= 0 && slot < kSlots;
}

// "N Opener One       (Nor)": the padded name keeps the team under the "Team" heading.
std::string NameWithTeam(const CCreaseby4Doc& doc, int32_t slot) {
    int32_t t = slot / kMaxPlayers;
    return PlayerNameOf(doc, t, slot % kMaxPlayers) + " (" + AbbreviatedTeamName(TeamNameOf(doc, t)) + ")";
}

}  // namespace

void CCreaseby4View::DrawLeadingAverages(PageSheet& canvas, const PageGeometry& g) const {
    const CCreaseby4Doc& doc = GetDocument();
    const int32_t u = g.u;
    const bool oneDay = doc.MatchType == OneDay;
    const int32_t step = g.At(6.5);
    const AveragesColumns batting{{32 * u, 38 * u, 45 * u, 52 * u, 60 * u}, 68 * u, {step, 7 * u, step}};
    const AveragesColumns bowling{{32 * u, 39 * u, 46 * u, 54 * u, 61 * u}, 61 * u + g.At(8.5), {step, step}};

    canvas.TextOut(2 * u, g.h, "Creaseby Leading Averages");
    canvas.Copy() = "Creaseby Leading Averages\n\n";
    canvas.SelectFont(g.TableFont);
    canvas.SetTextColour(kBlue);
    int32_t y = g.h + g.Lines(1.25);

    if (m_nLeadingPage == 1) {
        canvas.TextOut(2 * u, y, "Batting");
        canvas.Copy() += "Batting\n";
        y += g.h;
        DrawBattingHeadings(canvas, u, y, "Player             Team", batting, oneDay);
        canvas.Copy() += std::string("Player             Team") + "\t\t\tMat\tInns\tN/O\tRuns\tH/S\t" +
                         (oneDay ? "" : "200+\t") + "100s" + "\t50s\tAve\n";
        canvas.SetTextColour(kBlack);

        // The thirty highest batting keys, best first; players without a match are passed over.
        int32_t row = 0;
        for (int32_t k = kSlots - 1; k >= kSlots - kListed; --k) {
            int32_t slot = doc.Orders.LeadingBatting[k];
            if (!IsSlot(slot)) continue;
            const PlayerAverages& a = doc.OverallAverages[slot / kMaxPlayers][slot % kMaxPlayers];
            if (a.MatchCount <= 0) continue;
            y += g.h;
            ++row;
            AveragesRow values =
                AveragesRow::Begin(canvas, u, y, row, NameWithTeam(doc, slot), "\t", canvas.Copy());
            AddBattingFigures(values, a, batting, oneDay);
            values.End();
        }
    } else if (m_nLeadingPage == 2) {
        // A bowler qualifies with more than q wickets: 3 or more in one-day cricket, 5 or more otherwise.
        const int32_t q = oneDay ? 2 : 4;
        std::string heading = Printf("Bowling (qualification %d wickets)", q + 1);
        canvas.TextOut(2 * u, y, heading);
        canvas.Copy() += heading + "\n\n";
        y += g.h;
        DrawBowlingHeadings(canvas, u, y, "Bowler             Team", bowling, oneDay);
        canvas.Copy() += std::string("Bowler             Team") + "\tOvs\tMdns\tRuns\tWkts\tBest\t" +
                         (oneDay ? "" : "10W\t") + (oneDay ? "4W" : "5W") + "\t" + "Ave" + "\n";
        canvas.SetTextColour(kBlack);

        // Only the thirty lowest bowling keys are looked at; those among them who do not qualify are skipped.
        int32_t row = 0;
        for (int32_t k = 0; k < kListed; ++k) {
            int32_t slot = doc.Orders.LeadingBowling[k];
            if (!IsSlot(slot)) continue;
            const PlayerAverages& a = doc.OverallAverages[slot / kMaxPlayers][slot % kMaxPlayers];
            if (a.OversBowled <= 0 || a.Wickets <= q) continue;
            y += g.h;
            ++row;
            AveragesRow values =
                AveragesRow::Begin(canvas, u, y, row, NameWithTeam(doc, slot), "\t", canvas.Copy());
            AddBowlingFigures(values, a, bowling, oneDay);
            values.End();
        }
    }
}

}  // namespace creaseby
