// The records pages: the best of all teams, one team against all teams, or one team against one opposition.
#include <cstdlib>
#include <cstring>
#include <utility>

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

// Draws the lines of the page and keeps the clipboard text in step with them.
class RecordsWriter {
public:
    RecordsWriter(Canvas& canvas, const PageGeometry& g, std::string& text, int32_t y)
        : canvas_(canvas), g_(g), text_(text), y_(y) {}

    void Gap() { y_ += g_.Lines(1.25); }
    void Down() { y_ += g_.h; }

    void Heading(const std::string& heading, const char* before = "") {
        canvas_.SetTextColour(kBlue);
        canvas_.TextOut(2 * g_.u, y_, heading);
        canvas_.SetTextColour(kBlack);
        text_ += before + heading + "\n";
    }
    void Line(const std::string& line, const char* after = "\n") {
        canvas_.TextOut(2 * g_.u, y_, line);
        text_ += line + after;
    }
    void At(double units, const std::string& s) { canvas_.TextOut(g_.At(units), y_, s); }
    void Text(const std::string& s) { text_ += s; }

private:
    Canvas& canvas_;
    const PageGeometry& g_;
    std::string& text_;
    int32_t y_;
};

}  // namespace

void CCreaseby4View::DrawRecords(Canvas& canvas, const PageGeometry& g, PageEffects& fx) const {
    const CCreaseby4Doc& doc = GetDocument();
    const RecordsBook& book = doc.Records;
    const bool overall = !m_bTeamRecords;
    const bool oneDay = doc.MatchType == OneDay;

    // On a per-team page T and O are the view's team and opposition. On the overall page each section picks
    // the holding team from the teams' own records (the lowest index wins a tie) and keeps it in
    // the records opponent, so a section nobody holds shows the team of the section before.
    int32_t T = m_nRecordsTeam;
    int32_t O = fx.RecordsOpponent;
    auto scan = [&](auto start, auto valueOf, auto better) {
        if (!overall) return;
        auto best = start;
        for (int32_t t = 0; t < kMaxTeams; ++t) {
            auto value = valueOf(t);
            if (better(value, best)) {
                best = value;
                fx.RecordsOpponent = t;
            }
        }
        T = O = fx.RecordsOpponent;
    };
    auto greater = [](int32_t a, int32_t b) { return a > b; };
    auto smaller = [](int32_t a, int32_t b) { return a < b; };

    scan(
        0, [&](int32_t t) { return book.HighestTotal[t][t].Runs; }, greater);
    if (!IsTeamIndex(T) || !IsTeamIndex(O) || book.HighestTotal[T][O].Runs <= 0) return;

    auto name = [&](int32_t team) { return TeamNameOf(doc, team); };
    auto versus = [&](int32_t opponent, const char* date, size_t size) {
        return name(T) + " v " + name(opponent) + "  " + FixedText(date, size);
    };

    canvas.TextOut(2 * g.u, g.h, "Creaseby Records");
    fx.PageText = "Creaseby Records\n\n";
    canvas.SelectFont(g.TableFont);
    RecordsWriter out(canvas, g, fx.PageText, g.h + g.Lines(1.25));
    canvas.SetTextColour(kBlue);
    if (!overall) {
        std::string line = "Records for " + name(T);
        if (O != T) line += " against " + name(O);
        canvas.TextOut(2 * g.u, g.h + g.Lines(1.25), line);
        fx.PageText += line + "\n\n";
        out.Gap();
    }

    {
        const TotalRecord& r = book.HighestTotal[T][O];
        int32_t wickets = std::abs(r.Wickets);
        std::string line = Printf("%d ", r.Runs);
        if (wickets == 10) {
            line += "All out ";
        } else {
            line += Printf("- %d ", wickets);
            if (r.Wickets < 0 && !oneDay) line += " declared ";
        }
        out.Heading("Highest total");
        out.Down();
        out.Line(line + versus(r.Opponent, book.HighestTotalDate[T][O], kRecordDateSize));
    }

    out.Gap();
    scan(
        10000, [&](int32_t t) { return book.LowestAllOut[t][t].Runs; }, smaller);
    {
        const RunsRecord& r = book.LowestAllOut[T][O];
        out.Heading("Lowest all out total");
        out.Down();
        if (r.Runs >= 10000) {
            out.Line(name(T) + " have never been all out");
        } else {
            out.Line(Printf("%d ", r.Runs) + "All out " +
                     versus(r.Opponent, book.LowestAllOutDate[T][O], kRecordDateSize));
        }
    }

    if (!oneDay) {
        out.Gap();
        scan(
            0, [&](int32_t t) { return book.HighestWinningChase[t][t].Runs; }, greater);
        const TotalRecord& r = book.HighestWinningChase[T][O];
        out.Heading("Highest Fourth Innings total to win");
        out.Down();
        if (r.Runs <= 0) {
            out.Line(overall ? std::string("No team have ever won a match in the fourth innings")
                             : name(T) + " have never won a match in the fourth innings");
        } else {
            out.Line(Printf("%d ", r.Runs) + Printf("- %d ", std::abs(r.Wickets)) +
                     versus(r.Opponent, book.HighestWinningChaseDate[T][O], kRecordDateSize));
        }
    }

    out.Gap();
    scan(
        0, [&](int32_t t) { return std::abs(book.HighestInnings[t][t].Runs); }, greater);
    {
        const RunsRecord& r = book.HighestInnings[T][O];
        std::string line = Printf("%d", std::abs(r.Runs)) + (r.Runs < 0 ? "*" : "") + " " +
                           FixedText(book.HighestInningsHolder[T][O]) + " " +
                           versus(r.Opponent, book.HighestInningsDate[T][O], kRecordDateSize);
        out.Heading("Highest Individual Innings");
        out.Down();
        out.Line(line);
    }

    out.Gap();
    scan(
        1000, [&](int32_t t) { return book.FastestCentury[t][t].Balls; }, smaller);
    {
        const BallsRecord& r = book.FastestCentury[T][O];
        out.Heading("Fastest Century");
        out.Down();
        if (r.Balls >= 1000) {
            out.Line("No centuries scored", "\n\n");
        } else {
            out.Line(Printf("%d", r.Balls) + " balls " + FixedText(book.FastestCenturyHolder[T][O]) + " " +
                         versus(r.Opponent, book.FastestCenturyDate[T][O], kRecordDateSize),
                     "\n\n");
        }
    }

    out.Gap();
    out.Heading("Record Partnerships");
    for (int32_t w = 1; w <= 10; ++w) {
        scan(
            0, [&](int32_t t) { return std::abs(book.Partnerships[t][t][w - 1].Runs); }, greater);
        const RunsRecord& r = book.Partnerships[T][O][w - 1];
        std::string label = PartnershipLabel(w);
        std::string runs = Printf("%d", std::abs(r.Runs)) + (r.Runs < 0 ? "*" : "");
        out.Down();
        out.At(2, label);
        out.At(8, runs);
        out.Text(label + "  " + runs + "  ");
        if (r.Runs == 0) {
            out.At(14, "No record for this wicket");
            out.Text("No record for this wicket\n");
        } else {
            std::string names = FixedText(book.PartnershipsBatsmen[T][O][w - 1]);
            std::string pair = AbbreviatedTeamName(name(T)) + " v " + AbbreviatedTeamName(name(r.Opponent)) +
                               "  " + FixedText(book.PartnershipsDate[T][O][w - 1]);
            out.At(14, names);
            out.At(57, pair);
            out.Text(names + "  " + pair + "\n");
        }
    }

    auto bowlingLine = [&](const BowlingRecord& r, const char* holder, const char* date) {
        return Printf("%d", r.Wickets) + "-" + Printf("%d ", r.Runs) + FixedText(holder, kPlayerNameSize) +
               " " + versus(r.Opponent, date, kRecordDateSize);
    };

    auto scanFigures = [&](const BowlingRecord(&table)[kMaxTeams][kMaxTeams]) {
        scan(
            Figures{0, 1000},
            [&](int32_t t) {
                return Figures{table[t][t].Wickets, table[t][t].Runs};
            },
            BetterBowling);
    };

    out.Gap();
    scanFigures(book.BestInningsBowling);
    out.Heading("Best bowling in an innings", "\n");
    out.Down();
    out.Line(bowlingLine(book.BestInningsBowling[T][O], book.BestInningsBowlingHolder[T][O],
                         book.BestInningsBowlingDate[T][O]));

    if (!oneDay) {
        out.Gap();
        scanFigures(book.BestMatchBowling);
        out.Heading("Best match bowling figures");
        out.Down();
        // A team's page with no match figures yet shows its best innings there, and the book keeps them.
        if (!overall && book.BestMatchBowling[T][O].Runs == 1000) {
            fx.MatchBowlingTeam = T;
            fx.MatchBowlingOpponent = O;
            out.Line(bowlingLine(book.BestInningsBowling[T][O], book.BestInningsBowlingHolder[T][O],
                                 book.BestInningsBowlingDate[T][O]),
                     "\n\n");
        } else {
            out.Line(bowlingLine(book.BestMatchBowling[T][O], book.BestMatchBowlingHolder[T][O],
                                 book.BestMatchBowlingDate[T][O]),
                     "\n\n");
        }
    }

    if (m_bVersusOpponent) return;

    // "Most runs in a series 512 " and who, against whom and when; or what stands when nobody holds it.
    auto most = [](int32_t value, const char* none, const char* what, const std::string& rest) {
        return value < 1 ? std::string(none) : Printf("Most %s %d ", what, value) + rest;
    };

    out.Gap();
    out.Heading("Series Records");
    out.Down();
    scan(
        0, [&](int32_t t) { return book.SeriesBatting[t].Runs; }, greater);
    {
        const SeriesBattingRecord& r = book.SeriesBatting[T];
        out.Line(most(r.Runs, "No runs scored", "runs in a series",
                      FixedText(book.SeriesBattingHolder[T][0]) + " " +
                          versus(r.RunsOpponent, book.SeriesBattingDate[T][0], kRecordDateSize)));
        out.Down();
    }
    scan(
        0, [&](int32_t t) { return book.SeriesBatting[t].Hundreds; }, greater);
    {
        const SeriesBattingRecord& r = book.SeriesBatting[T];
        out.Line(most(r.Hundreds, "No centuries scored", "centuries in a series",
                      FixedText(book.SeriesBattingHolder[T][1]) + " " +
                          versus(r.HundredsOpponent, book.SeriesBattingDate[T][1], kRecordDateSize)));
        out.Down();
    }
    scan(
        0, [&](int32_t t) { return book.SeriesWickets[t].Wickets; }, greater);
    {
        const SeriesWicketsRecord& r = book.SeriesWickets[T];
        out.Line(most(r.Wickets, "No wickets taken", "wickets in a series",
                      FixedText(book.SeriesWicketsHolder[T]) + " " +
                          versus(r.Opponent, book.SeriesWicketsDate[T], kRecordDateSize)),
                 "\n\n");
        out.Down();
    }

    out.Gap();
    out.Heading("Championship Records");
    out.Down();
    scan(
        0, [&](int32_t t) { return book.ChampionshipBatting[t].Runs; }, greater);
    out.Line(most(book.ChampionshipBatting[T].Runs, "No runs scored", "runs in a championship",
                  FixedText(book.ChampionshipBattingHolder[T][0]) + "  " +
                      FixedText(book.ChampionshipBattingDate[T][0])));
    out.Down();
    scan(
        0, [&](int32_t t) { return book.ChampionshipBatting[t].Hundreds; }, greater);
    out.Line(most(book.ChampionshipBatting[T].Hundreds, "No centuries scored", "centuries in a championship",
                  FixedText(book.ChampionshipBattingHolder[T][1]) + "  " +
                      FixedText(book.ChampionshipBattingDate[T][1])));
    out.Down();
    scan(
        0, [&](int32_t t) { return book.ChampionshipWickets[t]; }, greater);
    out.Line(most(
        book.ChampionshipWickets[T], "No wickets taken", "wickets in a championship",
        FixedText(book.ChampionshipWicketsHolder[T]) + "  " + FixedText(book.ChampionshipWicketsDate[T])));
}

}  // namespace creaseby
