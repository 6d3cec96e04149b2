// The whole match as plain text: names and how-out texts in fixed columns, figures after tabs.
#include "view/match_text.h"

#include <cstdarg>
#include <cstdio>

#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Append(std::string& out, const char* format, ...) {
    char buffer[160];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0)
        out.append(buffer,
                   static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

int ValidTeam(int team) {
    return IsTeamIndex(team) ? team : 0;
}
int ValidPlayer(int player) {
    return IsPlayerIndex(player) ? player : 0;
}

}  // namespace

std::string BuildMatchText(const CCreaseby4Doc& doc, const CCreaseby4View& view) {
    const MatchState& m = doc.Match;
    auto teamName = [&](int team) { return doc.TeamName[ValidTeam(team)]; };

    std::string text;
    Append(text, "%s versus %s", teamName(m.BattingTeamOf[1]), teamName(m.BattingTeamOf[2]));

    const int played = view.m_nInningsPlayed < 4 ? view.m_nInningsPlayed : 4;
    for (int c = 1; c <= played; ++c) {
        const InningsCard& card = m.Innings[c];
        const int batting = ValidTeam(m.BattingTeamOf[c]);
        const int fielding = ValidTeam(m.FieldingTeamOf[c]);

        Append(text, "\n\n%s", teamName(batting));
        if (c == 3 && m.BattingTeamOf[3] == m.BattingTeamOf[2]) text += " (Following on)";

        const int rows = card.Wickets >= 10 ? 11 : (card.Wickets < 0 ? 0 : card.Wickets + 2);
        for (int k = 0; k < rows && k < kElevenSize; ++k) {
            const int p = ValidPlayer(m.Elevens[batting][k]);
            Append(text, "\n %.19s%.47s\t%d (%d)", doc.PlayerName[batting][p], card.HowOut[p],
                   card.BatsmanRuns[p], card.BallsFaced[p]);
        }

        text += "\n Extras\t\t";
        if (card.Extras > 0) {
            text += "( ";
            if (card.Wides > 0) Append(text, "w%d ", card.Wides);
            if (card.NoBalls > 0) Append(text, "nb%d ", card.NoBalls);
            if (card.Byes > 0) Append(text, "b%d ", card.Byes);
            if (card.LegByes > 0) Append(text, "lb%d ", card.LegByes);
            text += ")";
        }
        Append(text, "\t\t%d", card.Extras);

        if (card.Wickets == 10) {
            Append(text, "\n\n\tTotal (from %d overs)\t%d All out", card.Overs, card.Runs);
        } else if (card.Declared) {
            Append(text, "\n\n\tTotal (from %d overs)\t%d - %d declared", card.Overs, card.Runs,
                   card.Wickets);
        } else {
            Append(text, "\n\n\tTotal (from %d overs)\t%d - %d", card.Overs, card.Runs, card.Wickets);
        }

        text += "\nFall of wickets:\n";
        for (int w = 1; w <= card.Wickets && w <= 10; ++w)
            Append(text, "%d-%d  ", w, card.FallOfWicket[w - 1]);

        Append(text, "\n\nBowling Figures for %s", teamName(fielding));
        text += "\n\n                  O\tM\tR\tW";

        // A bowler whose only bowling is an unfinished over is not counted, so the last one listed drops out.
        int bowlers = 0;
        for (const BowlingFigures& figures : card.Figures) bowlers += figures.Overs > 0 ? 1 : 0;
        for (int j = 0; j < bowlers && j < card.BowlersUsedCount && j < kElevenSize; ++j) {
            const int p = ValidPlayer(card.BowlersUsed[j]);
            const BowlingFigures& f = card.Figures[p];
            Append(text, "\n%.19s%d\t%d\t%d\t%d\t", doc.PlayerName[fielding][p], f.Overs, f.Maidens, f.Runs,
                   f.Wickets);
        }
    }

    Append(text, "\n\n%.99s\nMan of the match is %.19s", m.ResultText, m.ManOfTheMatch);
    return text;
}

}  // namespace creaseby
