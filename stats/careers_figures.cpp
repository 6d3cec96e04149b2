// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/careers_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/figure_text.h"
#include "document/number_text.h"

namespace creaseby {
namespace {

// Innings a career's match gives a batsman, and the share of them that end in a dismissal: what a career
// without its runs is estimated from.
constexpr double kOneDayInningsPerMatch = 1.0;
constexpr double kLongFormInningsPerMatch = 1.7;
constexpr double kDismissedShare = 0.85;
// A bowler without a wicket is rated no better than this many times the strike rate of all the wickets, as
// the converter rates him.
constexpr double kWicketlessFactor = 2.0;

double FileFigure(const FigureTexts& file, int figure) {
    return FigureFromText(file[figure].c_str());
}

}  // namespace

int64_t BallsOfOvers(double overs, bool cricketNotation) {
    if (!(overs > 0)) return 0;
    if (!cricketNotation) return std::llround(overs * 6);
    const double whole = std::trunc(overs);
    return static_cast<int64_t>(whole) * 6 + std::llround((overs - whole) * 10);
}

std::string OversText(int64_t balls, bool cricketNotation) {
    if (!cricketNotation) return FigureText(static_cast<double>(balls) / 6, 2);
    std::string text = std::to_string(balls / 6);
    if (balls % 6 != 0) text += "." + std::to_string(balls % 6);
    return text;
}

CareerTotals CombineCareer(const FigureTexts& file, const PlayerAverages& season, const CareerRules& rules) {
    CareerTotals t;
    const double average = FileFigure(file, BattingAverage);
    const double careerRuns = FileFigure(file, Reserved);
    if (careerRuns > 0 && average > 0) {
        // A never-out career is written as its runs over one dismissal.
        t.Runs = careerRuns;
        t.Dismissals = std::max(1.0, std::round(careerRuns / average));
    } else if (average <= 0) {
        // No runs to an average of 0: whether he was out for nothing or never batted, the career has nothing
        // to weigh against the season.
        t.Runs = std::max(0.0, careerRuns);
    } else {
        const double perMatch = rules.Form == OneDay ? kOneDayInningsPerMatch : kLongFormInningsPerMatch;
        t.Estimated = true;
        t.Dismissals = std::round(std::max(0.0, FileFigure(file, Matches)) * perMatch * kDismissedShare);
        t.Runs = average * t.Dismissals;
    }
    t.Batted = season.Innings > 0;
    t.Runs += season.Runs;
    t.Dismissals += season.Innings - season.NotOuts;

    const int64_t balls = BallsOfOvers(FileFigure(file, Overs), rules.CricketNotation);
    const double strikeRate = FileFigure(file, StrikeRate) / rules.Scaling.StrikeRate;
    const double economy = FileFigure(file, Economy);
    const int64_t wickets = balls > 0 && strikeRate > 0 ? std::llround(balls / strikeRate) : 0;
    const double conceded = balls > 0 ? economy * static_cast<double>(balls) / 6 : 0;
    // The averages count completed overs only, while the runs and wickets include an unfinished last over.
    const int64_t seasonBalls = static_cast<int64_t>(season.OversBowled) * 6;
    t.Bowled = seasonBalls > 0 || season.Wickets > 0 || season.RunsConceded > 0;
    t.Balls = balls + seasonBalls;
    t.Wickets = wickets + season.Wickets;
    t.Conceded = conceded + season.RunsConceded;
    return t;
}

FigureTexts CarriedFigures(const FigureTexts& file, const PlayerAverages& season, const CareerTotals& t,
                           int32_t sideMatches, const CareerRules& rules, double allStrikeRate) {
    FigureTexts out = file;
    if (season.MatchCount > 0) out[Matches] = FigureText(FileFigure(file, Matches) + season.MatchCount, 2);

    if (t.Batted) {
        const double average = t.Dismissals > 0 ? t.Runs / t.Dismissals : t.Runs;
        out[BattingAverage] = FigureText(average, 2);
    }
    if (t.Batted || t.Estimated) out[Reserved] = FigureText(std::round(t.Runs), 0);

    if (t.Bowled) {
        out[Overs] = OversText(t.Balls, rules.CricketNotation);
        const double balls = static_cast<double>(t.Balls);
        const double strikeRate = t.Wickets > 0 ? balls / static_cast<double>(t.Wickets)
                                                : std::max(balls, kWicketlessFactor * allStrikeRate);
        out[StrikeRate] = FigureText(strikeRate * rules.Scaling.StrikeRate, 2);
        if (t.Balls > 0) out[Economy] = FigureText(t.Conceded * 6 / balls, 2);
    }

    // Ten times his share of the side's matches, halves up, in integers so that no share lands on the
    // wrong side.
    if (sideMatches > 0) {
        const int64_t his = season.MatchCount;
        out[SelectionWeight] =
            std::to_string((20 * his + sideMatches) / (2 * static_cast<int64_t>(sideMatches)));
    }
    return out;
}

}  // namespace creaseby
