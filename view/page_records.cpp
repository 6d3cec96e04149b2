// SPDX-License-Identifier: GPL-3.0-or-later
// The records pages: the best of all teams, one team against all teams, or one team against one opposition.
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "document/document.h"
#include "platform/canvas.h"
#include "view/abbreviate.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

using Figures = std::pair<int32_t, int32_t>;  // wickets, runs

// More wickets, or as many for fewer runs.
bool BetterBowling(const Figures& a, const Figures& b) {
    return a.first > b.first || (a.first == b.first && a.second < b.second);
}

std::string PartnershipLabel(int32_t wicket) {
    switch (wicket) {
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            return Printf("%dth", wicket);
    }
}

// The records table: what the record is (a heading, a wicket), its figure, who holds it, in which match and
// when. A record's line is drawn as one text and keeps its parts in their columns.
constexpr int32_t kWhatColumn = 0;
constexpr int32_t kFigureColumn = 1;
constexpr int32_t kHolderColumn = 2;
constexpr int32_t kMatchColumn = 3;
constexpr int32_t kDateColumn = 4;

using Cells = std::vector<std::pair<int32_t, std::string>>;

Cells operator+(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Draws the lines of the page and keeps the clipboard text in step with them.
class RecordsWriter {
public:
    RecordsWriter(PageSheet& canvas, const PageGeometry& g, PageCopy& text, int32_t y)
        : canvas_(canvas), g_(g), text_(text), y_(y) {}

    void Gap() { y_ += g_.Lines(1.25); }
    void Down() { y_ += g_.h; }

    void Heading(const std::string& heading, const char* before = "") {
        canvas_.SetTextColour(kBlue);
        canvas_.TableCell(kWhatColumn, 2 * g_.u, y_, heading);
        canvas_.SetTextColour(kBlack);
        text_ += before + heading + "\n";
    }
    void Line(const Cells& cells, const char* after = "\n") {
        canvas_.TableCells(2 * g_.u, y_, cells);
        for (const auto& cell : cells) text_ += cell.second;
        text_ += after;
    }
    void At(double units, const Cells& cells) { canvas_.TableCells(g_.At(units), y_, cells); }
    void Text(const std::string& s) { text_ += s; }

private:
    PageSheet& canvas_;
    const PageGeometry& g_;
    PageCopy& text_;
    int32_t y_;
};

// One records page as it is laid out, a section at a time. On a per-team page T and O are the view's team
// and opposition. On the overall page each section picks the holding team from the teams' own records (the
// lowest index wins a tie) and keeps it as the records opponent, so a section nobody holds shows the team
// of the section before.
class RecordsLayout {
public:
    RecordsLayout(const CCreaseby4Doc& doc, PageSheet& canvas, const PageGeometry& g, bool overall,
                  int32_t team, PageEffects& fx)
        : doc_(doc),
          book_(doc.Records),
          canvas_(canvas),
          g_(g),
          fx_(fx),
          overall_(overall),
          oneDay_(doc.MatchType == OneDay),
          T(team),
          O(fx.RecordsOpponent),
          out_(canvas, g, canvas.Copy(), g.h + g.Lines(1.25)) {}

    // The title, and whether there is a page: nothing is drawn before a team has a highest total.
    bool Heading() {
        scan(
            0, [&](int32_t t) { return book_.HighestTotal[t][t].Runs; }, Greater);
        if (!IsTeamIndex(T) || !IsTeamIndex(O) || book_.HighestTotal[T][O].Runs <= 0) return false;
        canvas_.TextOut(2 * g_.u, g_.h, "Creaseby Records");
        canvas_.Copy() = "Creaseby Records\n\n";
        canvas_.SelectFont(g_.TableFont);
        canvas_.SetTextColour(kBlue);
        if (!overall_) {
            std::string line = "Records for " + Name(T);
            if (O != T) line += " against " + Name(O);
            canvas_.TextOut(2 * g_.u, g_.h + g_.Lines(1.25), line);
            canvas_.Copy() += line + "\n\n";
            out_.Gap();
        }
        return true;
    }

    void TeamTotals() {
        {
            const TotalRecord& r = book_.HighestTotal[T][O];
            int32_t wickets = std::abs(r.Wickets);
            std::string line = Printf("%d ", r.Runs);
            if (wickets == 10) {
                line += "All out ";
            } else {
                line += Printf("- %d ", wickets);
                if (r.Wickets < 0 && !oneDay_) line += " declared ";
            }
            out_.Heading("Highest total");
            out_.Down();
            out_.Line(Cells{{kFigureColumn, line}} + Versus(r.Opponent, book_.HighestTotalDate[T][O]));
        }

        out_.Gap();
        scan(
            10000, [&](int32_t t) { return book_.LowestAllOut[t][t].Runs; }, Smaller);
        {
            const RunsRecord& r = book_.LowestAllOut[T][O];
            out_.Heading("Lowest all out total");
            out_.Down();
            if (r.Runs >= 10000) {
                out_.Line({{kFigureColumn, Name(T) + " have never been all out"}});
            } else {
                out_.Line(Cells{{kFigureColumn, Printf("%d ", r.Runs) + "All out "}} +
                          Versus(r.Opponent, book_.LowestAllOutDate[T][O]));
            }
        }

        if (!oneDay_) {
            out_.Gap();
            scan(
                0, [&](int32_t t) { return book_.HighestWinningChase[t][t].Runs; }, Greater);
            const TotalRecord& r = book_.HighestWinningChase[T][O];
            out_.Heading("Highest Fourth Innings total to win");
            out_.Down();
            if (r.Runs <= 0) {
                out_.Line({{kFigureColumn,
                            overall_ ? std::string("No team have ever won a match in the fourth innings")
                                     : Name(T) + " have never won a match in the fourth innings"}});
            } else {
                out_.Line(
                    Cells{{kFigureColumn, Printf("%d ", r.Runs) + Printf("- %d ", std::abs(r.Wickets))}} +
                    Versus(r.Opponent, book_.HighestWinningChaseDate[T][O]));
            }
        }
    }

    void Batting() {
        out_.Gap();
        scan(
            0, [&](int32_t t) { return std::abs(book_.HighestInnings[t][t].Runs); }, Greater);
        {
            const RunsRecord& r = book_.HighestInnings[T][O];
            const Cells line =
                Cells{{kFigureColumn, Printf("%d", std::abs(r.Runs)) + (r.Runs < 0 ? "*" : "") + " "},
                      {kHolderColumn, FixedText(book_.HighestInningsHolder[T][O]) + " "}} +
                Versus(r.Opponent, book_.HighestInningsDate[T][O]);
            out_.Heading("Highest Individual Innings");
            out_.Down();
            out_.Line(line);
        }

        out_.Gap();
        scan(
            1000, [&](int32_t t) { return book_.FastestCentury[t][t].Balls; }, Smaller);
        const BallsRecord& r = book_.FastestCentury[T][O];
        out_.Heading("Fastest Century");
        out_.Down();
        if (r.Balls >= 1000) {
            out_.Line({{kFigureColumn, "No centuries scored"}}, "\n\n");
        } else {
            out_.Line(Cells{{kFigureColumn, Printf("%d", r.Balls) + " balls "},
                            {kHolderColumn, FixedText(book_.FastestCenturyHolder[T][O]) + " "}} +
                          Versus(r.Opponent, book_.FastestCenturyDate[T][O]),
                      "\n\n");
        }
    }

    void Partnerships() {
        out_.Gap();
        out_.Heading("Record Partnerships");
        for (int32_t w = 1; w <= 10; ++w) {
            scan(
                0, [&](int32_t t) { return std::abs(book_.Partnerships[t][t][w - 1].Runs); }, Greater);
            const RunsRecord& r = book_.Partnerships[T][O][w - 1];
            std::string label = PartnershipLabel(w);
            std::string runs = Printf("%d", std::abs(r.Runs)) + (r.Runs < 0 ? "*" : "");
            out_.Down();
            out_.At(2, {{kWhatColumn, label}});
            out_.At(8, {{kFigureColumn, runs}});
            out_.Text(label + "  " + runs + "  ");
            if (r.Runs == 0) {
                out_.At(14, {{kHolderColumn, "No record for this wicket"}});
                out_.Text("No record for this wicket\n");
            } else {
                std::string names = FixedText(book_.PartnershipsBatsmen[T][O][w - 1]);
                const std::string match =
                    AbbreviatedTeamName(Name(T)) + " v " + AbbreviatedTeamName(Name(r.Opponent));
                const std::string date = "  " + FixedText(book_.PartnershipsDate[T][O][w - 1]);
                out_.At(14, {{kHolderColumn, names}});
                out_.At(57, {{kMatchColumn, match}, {kDateColumn, date}});
                out_.Text(names + "  " + match + date + "\n");
            }
        }
    }

    void Bowling() {
        out_.Gap();
        ScanFigures(book_.BestInningsBowling);
        out_.Heading("Best bowling in an innings", "\n");
        out_.Down();
        out_.Line(BowlingLine(book_.BestInningsBowling[T][O], book_.BestInningsBowlingHolder[T][O],
                              book_.BestInningsBowlingDate[T][O]));
        if (oneDay_) return;

        out_.Gap();
        ScanFigures(book_.BestMatchBowling);
        out_.Heading("Best match bowling figures");
        out_.Down();
        // A team's page with no match figures yet shows its best innings there, and the book keeps them.
        if (!overall_ && book_.BestMatchBowling[T][O].Runs == 1000) {
            fx_.MatchBowlingTeam = T;
            fx_.MatchBowlingOpponent = O;
            out_.Line(BowlingLine(book_.BestInningsBowling[T][O], book_.BestInningsBowlingHolder[T][O],
                                  book_.BestInningsBowlingDate[T][O]),
                      "\n\n");
        } else {
            out_.Line(BowlingLine(book_.BestMatchBowling[T][O], book_.BestMatchBowlingHolder[T][O],
                                  book_.BestMatchBowlingDate[T][O]),
                      "\n\n");
        }
    }

    void Series() {
        out_.Gap();
        out_.Heading("Series Records");
        out_.Down();
        scan(
            0, [&](int32_t t) { return book_.SeriesBatting[t].Runs; }, Greater);
        {
            const SeriesBattingRecord& r = book_.SeriesBatting[T];
            out_.Line(Most(r.Runs, "No runs scored", "runs in a series",
                           SeriesHolder(FixedText(book_.SeriesBattingHolder[T][0]), r.RunsOpponent,
                                        book_.SeriesBattingDate[T][0])));
            out_.Down();
        }
        scan(
            0, [&](int32_t t) { return book_.SeriesBatting[t].Hundreds; }, Greater);
        {
            const SeriesBattingRecord& r = book_.SeriesBatting[T];
            out_.Line(Most(r.Hundreds, "No centuries scored", "centuries in a series",
                           SeriesHolder(FixedText(book_.SeriesBattingHolder[T][1]), r.HundredsOpponent,
                                        book_.SeriesBattingDate[T][1])));
            out_.Down();
        }
        scan(
            0, [&](int32_t t) { return book_.SeriesWickets[t].Wickets; }, Greater);
        const SeriesWicketsRecord& r = book_.SeriesWickets[T];
        out_.Line(Most(r.Wickets, "No wickets taken", "wickets in a series",
                       SeriesHolder(FixedText(book_.SeriesWicketsHolder[T]), r.Opponent,
                                    book_.SeriesWicketsDate[T])),
                  "\n\n");
        out_.Down();
    }

    void Championship() {
        out_.Gap();
        out_.Heading("Championship Records");
        out_.Down();
        scan(
            0, [&](int32_t t) { return book_.ChampionshipBatting[t].Runs; }, Greater);
        out_.Line(Most(book_.ChampionshipBatting[T].Runs, "No runs scored", "runs in a championship",
                       ChampionshipHolder(FixedText(book_.ChampionshipBattingHolder[T][0]),
                                          FixedText(book_.ChampionshipBattingDate[T][0]))));
        out_.Down();
        scan(
            0, [&](int32_t t) { return book_.ChampionshipBatting[t].Hundreds; }, Greater);
        out_.Line(Most(book_.ChampionshipBatting[T].Hundreds, "No centuries scored",
                       "centuries in a championship",
                       ChampionshipHolder(FixedText(book_.ChampionshipBattingHolder[T][1]),
                                          FixedText(book_.ChampionshipBattingDate[T][1]))));
        out_.Down();
        scan(
            0, [&](int32_t t) { return book_.ChampionshipWickets[t]; }, Greater);
        out_.Line(Most(book_.ChampionshipWickets[T], "No wickets taken", "wickets in a championship",
                       ChampionshipHolder(FixedText(book_.ChampionshipWicketsHolder[T]),
                                          FixedText(book_.ChampionshipWicketsDate[T]))));
    }

private:
    static bool Greater(int32_t a, int32_t b) { return a > b; }
    static bool Smaller(int32_t a, int32_t b) { return a < b; }

    // On the overall page: the team whose own record is best becomes the section's holder.
    template <typename Value, typename ValueOf, typename Better>
    void scan(Value start, ValueOf valueOf, Better better) {
        if (!overall_) return;
        Value best = start;
        for (int32_t t = 0; t < kMaxTeams; ++t) {
            Value value = valueOf(t);
            if (better(value, best)) {
                best = value;
                fx_.RecordsOpponent = t;
            }
        }
        T = O = fx_.RecordsOpponent;
    }
    void ScanFigures(const BowlingRecord (&table)[kMaxTeams][kMaxTeams]) {
        scan(
            Figures{0, 1000},
            [&](int32_t t) {
                return Figures{table[t][t].Wickets, table[t][t].Runs};
            },
            BetterBowling);
    }

    std::string Name(int32_t team) const { return TeamNameOf(doc_, team); }
    // "Northshire v Southshire", "  4/1/27".
    Cells Versus(int32_t opponent, const char* date) const {
        return {{kMatchColumn, Name(T) + " v " + Name(opponent)},
                {kDateColumn, "  " + FixedText(date, kRecordDateSize)}};
    }
    Cells BowlingLine(const BowlingRecord& r, const char* holder, const char* date) const {
        return Cells{{kFigureColumn, Printf("%d", r.Wickets) + "-" + Printf("%d ", r.Runs)},
                     {kHolderColumn, FixedText(holder, kPlayerNameSize) + " "}} +
               Versus(r.Opponent, date);
    }
    // "Most runs in a series 512 " and who, against whom and when; or what stands when nobody holds it.
    static Cells Most(int32_t value, const char* none, const char* what, const Cells& rest) {
        if (value < 1) return {{kFigureColumn, none}};
        return Cells{{kFigureColumn, Printf("Most %s %d ", what, value)}} + rest;
    }
    // Who holds a series record and against whom, or a championship record and when.
    Cells SeriesHolder(const std::string& holder, int32_t opponent, const char* date) const {
        return Cells{{kHolderColumn, holder + " "}} + Versus(opponent, date);
    }
    static Cells ChampionshipHolder(const std::string& holder, const std::string& date) {
        return {{kHolderColumn, holder}, {kDateColumn, "  " + date}};
    }

    const CCreaseby4Doc& doc_;
    const RecordsBook& book_;
    PageSheet& canvas_;
    const PageGeometry& g_;
    PageEffects& fx_;
    const bool overall_;
    const bool oneDay_;
    int32_t T, O;
    RecordsWriter out_;
};

}  // namespace

void CCreaseby4View::DrawRecords(PageSheet& canvas, const PageGeometry& g, PageEffects& fx) const {
    RecordsLayout page(GetDocument(), canvas, g, !m_bTeamRecords, m_nRecordsTeam, fx);
    if (!page.Heading()) return;
    page.TeamTotals();
    page.Batting();
    page.Partnerships();
    page.Bowling();
    if (m_bVersusOpponent) return;
    page.Series();
    page.Championship();
}

}  // namespace creaseby
