// SPDX-License-Identifier: GPL-3.0-or-later
// The team sheets of the last match and the scorecard of one of its innings.
#include <memory>

#include "document/document.h"
#include "platform/canvas.h"
#include "view/abbreviate.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/story_card.h"
#include "view/view.h"

namespace creaseby {
namespace {

// The scorecard's table: the names (and every line of its own below the heading), then the batting figures
// or, under the bowling headings, the bowling figures.
constexpr int32_t kNameColumn = 0;
constexpr int32_t kHowOutColumn = 1;
constexpr int32_t kRunsColumn = 2;
constexpr int32_t kBallsColumn = 3;
constexpr int32_t kOversColumn = 1;
constexpr int32_t kMaidensColumn = 2;
constexpr int32_t kConcededColumn = 3;
constexpr int32_t kWicketsColumn = 4;

std::string MatchHeading(const CCreaseby4Doc& doc) {
    return TeamNameOf(doc, doc.Match.HomeTeam) + " v " + TeamNameOf(doc, doc.Match.AwayTeam);
}

// " 345 All out", " 210-5 dec": one innings of a summary line, and the tail of the total line.
std::string InningsSummary(const InningsCard& card, const char* declared) {
    std::string text = Printf(" %d", card.Runs);
    if (card.Wickets == 10) return text + " All out";
    text += Printf("-%d", card.Wickets);
    if (card.Declared) text += declared;
    return text;
}

// Batsmen listed: the whole eleven after ten wickets, otherwise those out and the two at the crease.
int32_t BattingRows(const InningsCard& card) {
    int32_t rows = card.Wickets == 10 ? 11 : card.Wickets + 2;
    if (rows < 0) return 0;
    return rows > kElevenSize ? kElevenSize : rows;
}

int32_t ClampCount(int32_t n, int32_t max) {
    return n < 0 ? 0 : (n > max ? max : n);
}

// The earlier innings above a scorecard, one line per side; a follow-on innings goes on the line of the side
// that followed on. Gives the y below them.
int32_t DrawEarlierInnings(PageSheet& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, int32_t i,
                           int32_t y) {
    const MatchState& m = doc.Match;
    const bool followedOn = m.BattingTeamOf[3] == m.BattingTeamOf[2];
    if (i >= 2) {
        std::string line =
            AbbreviatedTeamName(TeamNameOf(doc, m.BattingTeamOf[1])) + InningsSummary(m.Innings[1], " dec");
        if (i == 4 && !followedOn) line += " & " + InningsSummary(m.Innings[3], " dec");
        canvas.TableCell(kNameColumn, 2 * g.u, y, line);
        y += g.h;
    }
    if (i >= 3) {
        std::string line =
            AbbreviatedTeamName(TeamNameOf(doc, m.BattingTeamOf[2])) + InningsSummary(m.Innings[2], " dec.");
        if (i == 4 && followedOn) line += " & " + InningsSummary(m.Innings[3], " dec");
        canvas.TableCell(kNameColumn, 2 * g.u, y, line);
        y += g.h;
    }
    return y;
}

// The batsmen listed, each with how he was out, his runs and balls: blue when not out, red for a record.
int32_t DrawBatsmen(PageSheet& canvas, const PageGeometry& g, const CCreaseby4Doc& doc,
                    const InningsCard& card, int32_t batting, int32_t y) {
    const int32_t u = g.u;
    const int32_t rows = BattingRows(card);
    for (int32_t k = 0; k < rows; ++k) {
        int32_t p = IsTeamIndex(batting) ? doc.Match.Elevens[batting][k] : -1;
        if (IsPlayerIndex(p)) {
            if (FixedText(card.HowOut[p]) == kNotOutText) canvas.SetTextColour(kBlue);
            if (card.ScoreMark[p]) canvas.SetTextColour(kRed);
            canvas.TableCell(kNameColumn, 2 * u, y, PlayerNameOf(doc, batting, p));
            canvas.TableCell(kHowOutColumn, 21 * u, y, FixedText(card.HowOut[p]));
            canvas.TableCell(kRunsColumn, 64 * u, y, Printf("%d", card.BatsmanRuns[p]));
            canvas.TableCell(kBallsColumn, 68 * u, y, Printf("(%d)", card.BallsFaced[p]));
        }
        y += g.h;
        canvas.SetTextColour(kBlack);
    }
    return y;
}

// Extras with their kinds, the total, and the fall of wickets with record stands in red.
int32_t DrawExtrasTotalAndWickets(PageSheet& canvas, const PageGeometry& g, const InningsCard& card,
                                  int32_t y) {
    const int32_t u = g.u;
    y += g.h / 3;
    std::string extras = "Extras";
    if (card.Extras > 0) {
        extras += "     ( ";
        if (card.Wides > 0) extras += Printf("%dw ", card.Wides);
        if (card.NoBalls > 0) extras += Printf("%dnb ", card.NoBalls);
        if (card.Byes > 0) extras += Printf("%db ", card.Byes);
        if (card.LegByes > 0) extras += Printf("%dlb ", card.LegByes);
        extras += ")";
    }
    canvas.TableCell(kNameColumn, 2 * u, y, extras);
    canvas.TableCell(kRunsColumn, 43 * u, y, Printf("%d", card.Extras));

    y += g.Lines(1.25);
    canvas.TableCells(2 * u, y,
                      {{kNameColumn, Printf("TOTAL    (from %d overs)   ", card.Overs)},
                       {kRunsColumn, InningsSummary(card, " declared")}});

    y += g.Lines(1.25);
    canvas.TableCell(kNameColumn, 2 * u, y, "Fall of wickets:-");
    y += g.h;
    // The wickets are a table of their own, a column for each, and the bowling another.
    canvas.StartTable();
    int32_t x = 2 * u;
    const int32_t wickets = ClampCount(card.Wickets, 10);
    for (int32_t w = 1; w <= wickets; ++w) {
        int32_t score = card.FallOfWicket[w - 1];
        if (card.FallOfWicketMark[w - 1]) canvas.SetTextColour(kRed);
        canvas.TableCell(w - 1, x, y, Printf("%d-%d ", w, score));
        canvas.SetTextColour(kBlack);
        x += score < 10 ? 6 * u : (score < 100 ? 7 * u : 8 * u);
    }
    return y;
}

// The bowling figures of the fielding side, in the order the bowlers came on, records in red.
int32_t DrawBowlers(PageSheet& canvas, const PageGeometry& g, const CCreaseby4Doc& doc,
                    const InningsCard& card, int32_t fielding, int32_t y) {
    const int32_t u = g.u;
    y += g.Lines(1.25);
    canvas.StartTable();
    canvas.TableCell(kNameColumn, 2 * u, y, "Bowling figures for " + TeamNameOf(doc, fielding));
    y += g.Lines(1.25);
    canvas.TableCell(kOversColumn, 21 * u, y, "Ovs");
    canvas.TableCell(kMaidensColumn, 28 * u, y, "Mdns");
    canvas.TableCell(kConcededColumn, 35 * u, y, "Runs");
    canvas.TableCell(kWicketsColumn, 42 * u, y, "Wkts");
    const int32_t bowlers = ClampCount(card.BowlersUsedCount, kElevenSize);
    for (int32_t j = 0; j < bowlers; ++j) {
        int32_t b = card.BowlersUsed[j];
        y += g.h;
        if (!IsPlayerIndex(b)) continue;
        const BowlingFigures& f = card.Figures[b];
        if (card.FiguresMark[b]) canvas.SetTextColour(kRed);
        canvas.TableCell(kNameColumn, 2 * u, y, PlayerNameOf(doc, fielding, b));
        std::string overs = Printf("%d", f.Overs);
        if (f.Balls > 0) overs += Printf(".%d", f.Balls);
        canvas.TableCell(kOversColumn, 21 * u, y, overs);
        canvas.TableCell(kMaidensColumn, 28 * u, y, Printf("%d", f.Maidens));
        canvas.TableCell(kConcededColumn, 35 * u, y, Printf("%d", f.Runs));
        canvas.TableCell(kWicketsColumn, 42 * u, y, Printf("%d", f.Wickets));
        canvas.SetTextColour(kBlack);
    }
    return y;
}

}  // namespace

void CCreaseby4View::DrawTeamSheets(PageSheet& canvas, const PageGeometry& g) const {
    const CCreaseby4Doc& doc = GetDocument();
    const MatchState& m = doc.Match;
    canvas.TextOut(2 * g.u, g.h, MatchHeading(doc));
    canvas.TextOut(2 * g.u, 2 * g.h, FixedText(m.TossText));
    canvas.TableCell(0, 2 * g.u, 5 * g.h, TeamNameOf(doc, m.HomeTeam));
    canvas.TableCell(1, 29 * g.u, 5 * g.h, TeamNameOf(doc, m.AwayTeam));
    canvas.SelectFont(g.TableFont);
    int32_t y = g.Lines(5.5);
    for (int32_t slot = 0; slot < kElevenSize; ++slot) {
        y += g.h;
        if (IsTeamIndex(m_nFirstTeam)) {
            canvas.TableCell(0, 2 * g.u, y, PlayerNameOf(doc, m_nFirstTeam, m.Elevens[m_nFirstTeam][slot]));
        }
        if (IsTeamIndex(m_nSecondTeam)) {
            canvas.TableCell(1, 29 * g.u, y,
                             PlayerNameOf(doc, m_nSecondTeam, m.Elevens[m_nSecondTeam][slot]));
        }
    }
}

void CCreaseby4View::DrawScorecard(PageSheet& canvas, const PageGeometry& g, int32_t innings,
                                   PageEffects& fx) const {
    const CCreaseby4Doc& doc = GetDocument();
    const MatchState& m = doc.Match;
    const int32_t i = innings;
    const int32_t u = g.u;
    canvas.TextOut(2 * u, g.h, MatchHeading(doc));
    if (i < 1 || i > 4) return;
    canvas.SelectFont(g.TableFont);
    int32_t y = DrawEarlierInnings(canvas, g, doc, i, 2 * g.h);

    // While the match is watched the innings stands as it did after the last ball shown.
    std::unique_ptr<InningsCard> watched;
    if (m_nWatchBalls >= 0) {
        watched = std::make_unique<InningsCard>();
        CardFromStory(m.Story, i, m_nWatchBalls, *watched);
    }
    const InningsCard& card = watched ? *watched : m.Innings[i];
    std::string title = TeamNameOf(doc, m.BattingTeamOf[i]) + (i <= 2 ? " first innings" : " second innings");
    if (i == 3 && m.BattingTeamOf[3] == m.BattingTeamOf[2]) title += " (following on)";
    canvas.SetTextColour(kBlue);
    canvas.TableCell(kNameColumn, 2 * u, y, title);
    canvas.SetTextColour(kBlack);
    y += g.Lines(1.25);

    y = DrawBatsmen(canvas, g, doc, card, m.BattingTeamOf[i], y);
    y = DrawExtrasTotalAndWickets(canvas, g, card, y);
    y = DrawBowlers(canvas, g, doc, card, m.FieldingTeamOf[i], y);

    if (watched) {
        // The result and what the last innings needs are not told before the match has been watched.
    } else if (i == m_nInningsPlayed || (i == 2 && doc.MatchType == OneDay)) {
        y += g.Lines(1.25);
        canvas.TableCell(kNameColumn, 2 * u, y, FixedText(m.ResultText));
        y += g.Lines(1.25);
        canvas.TableCell(kNameColumn, 2 * u, y, "Man of the match is " + FixedText(m.ManOfTheMatch));
        // The last innings has been seen: the other pages and the next match may be chosen again.
        fx.NavigationFree = 1;
    } else if (i == 3 && m_nInningsPlayed == 4) {
        y += 2 * g.h;
        int32_t oversLeft =
            m.MatchLength - 1 - (m.Innings[1].Overs + m.Innings[2].Overs + m.Innings[3].Overs);
        canvas.TableCell(kNameColumn, 2 * u, y,
                         Printf("%s require %d runs from a minimum of %d overs",
                                TeamNameOf(doc, m.BattingTeamOf[4]).c_str(), m.Target, oversLeft));
    }
}

}  // namespace creaseby
