// SPDX-License-Identifier: GPL-3.0-or-later
// The whole match as plain text: names and how-out texts in fixed columns, figures after tabs.
#include "view/match_text.h"

#include "document/document.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Gives 0 for an index that IsTeamIndex refuses, so the name lookups below stay inside the table.
int ValidTeam(int team) {
    return IsTeamIndex(team) ? team : 0;
}
int ValidPlayer(int player) {
    return IsPlayerIndex(player) ? player : 0;
}

}  // namespace

// Builds one string from top to bottom: the teams, then for each innings its batting, extras,
// total, fall of wickets and bowling, and last the result.
std::string BuildMatchText(const CCreaseby4Doc& doc, const CCreaseby4View& view) {
    const MatchState& m = doc.Match;
    auto teamName = [&](int team) { return doc.TeamName[ValidTeam(team)]; };

    // Team names are at most 24 characters and every other text is cut by its precision, so no piece is long.
    std::string text = Printf("%s versus %s", teamName(m.BattingTeamOf[1]), teamName(m.BattingTeamOf[2]));

    // Innings are numbered 1 to 4 in the match's arrays, so a larger count is cut to 4 and zero
    // leaves only the first and last lines.
    const int played = view.m_nInningsPlayed < 4 ? view.m_nInningsPlayed : 4;
    for (int c = 1; c <= played; ++c) {
        const InningsCard& card = m.Innings[c];
        const int batting = ValidTeam(m.BattingTeamOf[c]);
        const int fielding = ValidTeam(m.FieldingTeamOf[c]);

        text += Printf("\n\n%s", teamName(batting));
        // In a follow-on the side that batted second also bats third.
        if (c == 3 && m.BattingTeamOf[3] == m.BattingTeamOf[2]) text += " (Following on)";

        // The batsmen out plus the two at the crease: 3 wickets give 5 rows. Nine and ten wickets
        // both give all 11.
        const int rows = card.Wickets >= 10 ? 11 : (card.Wickets < 0 ? 0 : card.Wickets + 2);
        for (int k = 0; k < rows && k < kElevenSize; ++k) {
            // The batting order gives the player's number, and the card's batting arrays are read
            // by that number, not by the position k.
            const int p = ValidPlayer(m.Elevens[batting][k]);
            text += Printf("\n %.19s%.47s\t%d (%d)", doc.PlayerName[batting][p], card.HowOut[p],
                           card.BatsmanRuns[p], card.BallsFaced[p]);
        }

        text += "\n Extras\t\t";
        if (card.Extras > 0) {
            text += "( ";
            // Kinds of extras that are zero are left out: 2 wides and 3 leg byes give "( w2 lb3
            // )".
            if (card.Wides > 0) text += Printf("w%d ", card.Wides);
            if (card.NoBalls > 0) text += Printf("nb%d ", card.NoBalls);
            if (card.Byes > 0) text += Printf("b%d ", card.Byes);
            if (card.LegByes > 0) text += Printf("lb%d ", card.LegByes);
            text += ")";
        }
        text += Printf("\t\t%d", card.Extras);

        text += Printf("\n\n\tTotal (from %d overs)\t%d", card.Overs, card.Runs);
        if (card.Wickets == 10) {
            text += " All out";
        } else {
            text += Printf(" - %d", card.Wickets);
            if (card.Declared) text += " declared";
        }

        text += "\nFall of wickets:\n";
        // Wicket w is stored at w - 1, so a first wicket that fell at 34 prints "1-34".
        for (int w = 1; w <= card.Wickets && w <= 10; ++w)
            text += Printf("%d-%d  ", w, card.FallOfWicket[w - 1]);

        text += Printf("\n\nBowling Figures for %s", teamName(fielding));
        text += "\n\n                  O\tM\tR\tW";

        // A bowler whose only bowling is an unfinished over is not counted, so the last one listed drops out.
        int bowlers = 0;
        for (const BowlingFigures& figures : card.Figures) bowlers += figures.Overs > 0 ? 1 : 0;
        for (int j = 0; j < bowlers && j < card.BowlersUsedCount && j < kElevenSize; ++j) {
            const int p = ValidPlayer(card.BowlersUsed[j]);
            // Figures go by player number, while BowlersUsed gives the order of the rows.
            const BowlingFigures& f = card.Figures[p];
            text += Printf("\n%.19s%d\t%d\t%d\t%d\t", doc.PlayerName[fielding][p], f.Overs, f.Maidens, f.Runs,
                           f.Wickets);
        }
    }

    text += Printf("\n\n%.99s\nMan of the match is %.19s", m.ResultText, m.ManOfTheMatch);
    return text;
}

}  // namespace creaseby
