// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "forecast/forecast_run.h"
#include "forecast/json.h"

namespace creaseby {
namespace {

// Turns the counts of a forecast's runs into chances, margins of error and spreads, and writes
// them as an aligned text table or as JSON. HeaderOf gathers what describes the forecast,
// BuildReport joins that header with a tally into a ForecastReport, and ReportTable and ReportJson
// only read the finished report, so both rest on the same figures. Chances and errors stay
// fractions inside the report and in the JSON; the text table alone shows them as percentages. The
// header and the tally must list the teams in the same order, since they are matched by position.
constexpr int kNameWidth = 24;

// The format must hold exactly one conversion for a double. Output longer than 63 characters is
// cut to fit the buffer.
std::string Format(const char* format, double a) {
    char text[64];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// Characters a reader sees in UTF-8 text, for lining up columns.
size_t DisplayWidth(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
    return n;
}

// A name as wide as the column or wider is kept whole with one space after it, so its row shifts
// right instead of running into the first number.
std::string PadRight(const std::string& text, size_t width) {
    size_t w = DisplayWidth(text);
    return w >= width ? text + " " : text + std::string(width - w, ' ');
}

// Measures bytes, not characters, which suits the ASCII numbers and ordinals it is given. Text
// that is too long gets no space in front.
std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The unit is for counts kept in fractions of a run: 500 at unit 10 over 100 runs is 500 / (10 *
// 100) = 0.5. With no runs the chance is 0, which avoids a division by zero.
double Chance(int64_t count, int64_t runs, int64_t unit = 1) {
    return runs > 0 ? static_cast<double>(count) / (static_cast<double>(unit) * static_cast<double>(runs))
                    : 0.0;
}

// The binomial standard error: a chance of 0.5 over 10,000 runs gives sqrt(0.25 / 10000) = 0.005.
// Rounding can push p just past 1 and the product below zero, hence the max before the root.
double StandardError(double p, int64_t runs) {
    return runs > 0 ? std::sqrt(std::max(0.0, p * (1 - p)) / static_cast<double>(runs)) : 0.0;
}

ChanceLine Line(const std::string& label, double chance, int64_t runs) {
    return {label, chance, StandardError(chance, runs)};
}

// The smallest value reached by at least rank runs.
int64_t ValueAtRank(const Histogram& h, int64_t rank) {
    // Relies on the histogram listing its values in ascending order. With 3 runs at 100, 5 at 150
    // and 2 at 200, rank 4 passes over 100 (3 seen) and stops at 150 (8 seen).
    int64_t seen = 0;
    for (const auto& [value, runs] : h) {
        seen += runs;
        if (seen >= rank) return value;
    }
    return h.empty() ? 0 : h.rbegin()->first;
}

Spread SpreadOf(const Histogram& h) {
    Spread s;
    int64_t n = 0;
    double sum = 0, squares = 0;
    for (const auto& [value, runs] : h) {
        n += runs;
        sum += static_cast<double>(value) * static_cast<double>(runs);
        squares += static_cast<double>(value) * static_cast<double>(value) * static_cast<double>(runs);
    }
    // Without runs the spread keeps its defaults, and the divisions by n below are never reached.
    if (n == 0) return s;
    s.Mean = sum / static_cast<double>(n);
    // Mean of the squares less the square of the mean, over all runs. When every run has the same
    // value, rounding can leave a tiny negative number, which sqrt would turn into NaN.
    s.Sd = std::sqrt(std::max(0.0, squares / static_cast<double>(n) - s.Mean * s.Mean));
    // Adding 99 before dividing rounds the rank up. For 1,000 runs the ranks are 50 and 950; for
    // 10 runs they are 1 and 10, the lowest and highest values seen.
    s.P5 = ValueAtRank(h, std::max<int64_t>(1, (5 * n + 99) / 100));
    s.P95 = ValueAtRank(h, std::max<int64_t>(1, (95 * n + 99) / 100));
    return s;
}

std::string Ordinal(size_t place) {
    const char* suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th", so 11 gives 11th and 112 gives 112th, while 21
    // gives 21st.
    if (place % 100 < 11 || place % 100 > 13) {
        if (place % 10 == 1) suffix = "st";
        if (place % 10 == 2) suffix = "nd";
        if (place % 10 == 3) suffix = "rd";
    }
    return std::to_string(place) + suffix;
}

std::string Title(const ForecastHeader& h) {
    const std::string pair = h.Names.size() >= 2 ? h.Names[0] + " v " + h.Names[1] : "";
    // The noun follows the total, not what is left: "1 of 5 matches", but "1 of 1 match".
    const std::string left = std::to_string(h.MatchesLeft) + " of " + std::to_string(h.MatchesTotal) +
                             (h.MatchesTotal == 1 ? " match" : " matches") + " still to play";
    switch (h.Kind) {
        case ForecastKind::Championship:
            return "Championship forecast: " + left;
        case ForecastKind::Series:
            return "Series forecast: " + pair + ", " + left;
        case ForecastKind::NextMatch:
            break;
    }
    return "Next match forecast: " + pair;
}

std::string SpreadColumns(const Spread& s) {
    // The widths 8, 7, 6 and 6 match the headings typed out in ReportTable, as do the 8 and 7 in
    // ChanceColumns; change them together.
    return PadLeft(Format("%.1f", s.Mean), 8) + PadLeft(Format("%.1f", s.Sd), 7) +
           PadLeft(std::to_string(s.P5), 6) + PadLeft(std::to_string(s.P95), 6);
}

std::string ChanceColumns(double chance, double error) {
    return PadLeft(PercentText(chance), 8) + PadLeft(MarginText(error), 7);
}

std::string ChanceTable(const std::string& heading, const std::vector<ChanceLine>& lines) {
    std::string out = PadRight(heading, kNameWidth) + "  Chance    +/-\n";
    for (const ChanceLine& l : lines)
        out += PadRight(l.Label, kNameWidth) + ChanceColumns(l.Chance, l.Error) + "\n";
    return out;
}

std::string JsonNumber(double v) {
    return Format("%.6f", v);
}

std::string JsonSpread(const Spread& s) {
    return "{\"mean\": " + JsonNumber(s.Mean) + ", \"sd\": " + JsonNumber(s.Sd) +
           ", \"p5\": " + std::to_string(s.P5) + ", \"p95\": " + std::to_string(s.P95) + "}";
}

// Labels are escaped but labelKey is written as it stands, so it must be plain text that needs no
// escaping. No lines gives a bare [].
std::string JsonChances(const std::vector<ChanceLine>& lines, const char* labelKey) {
    std::string out = "[";
    for (size_t i = 0; i < lines.size(); ++i) {
        out += std::string(i == 0 ? "\n    " : ",\n    ") + "{\"" + labelKey +
               "\": " + JsonText(lines[i].Label) + ", \"chance\": " + JsonNumber(lines[i].Chance) +
               ", \"error\": " + JsonNumber(lines[i].Error) + "}";
    }
    return out + (lines.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string PercentText(double chance) {
    return Format("%.1f%%", 100 * chance);
}

// In percentage points without a sign: an error of 0.005 reads 0.50.
std::string MarginText(double error) {
    return Format("%.2f", 100 * error);
}

// Runs is the number asked for across all shards, not what this shard played; the report takes its
// count of runs played from the tally.
ForecastHeader HeaderOf(const ForecastPlan& plan, const ForecastRunOptions& options) {
    ForecastHeader h;
    h.Kind = plan.Kind;
    h.MatchType = plan.MatchType;
    h.Fingerprint = plan.Fingerprint;
    h.Seed = options.Seed;
    h.Runs = options.Runs;
    h.ShardIndex = options.ShardIndex;
    h.ShardCount = options.ShardCount;
    h.MatchesLeft = plan.MatchesLeft;
    h.MatchesTotal = plan.MatchesTotal;
    h.Teams = plan.Teams;
    h.Names = plan.Names;
    return h;
}

ForecastReport BuildReport(const ForecastHeader& header, const ForecastTally& tally) {
    ForecastReport r;
    r.Header = header;
    r.RunsPlayed = tally.Runs;
    const int64_t n = tally.Runs;
    r.Title = Title(header);
    r.RunsLine =
        std::to_string(n) + (n == 1 ? " run" : " runs") + ", base seed " + std::to_string(header.Seed);
    const bool nextMatch = header.Kind == ForecastKind::NextMatch;
    // Stops at the shorter of the two lists, so a tally with fewer teams than the header is not
    // read past its end.
    for (size_t i = 0; i < header.Teams.size() && i < tally.Teams.size(); ++i) {
        const TeamTally& t = tally.Teams[i];
        ForecastTeamLine line;
        line.Team = header.Teams[i];
        line.Name = i < header.Names.size() ? header.Names[i] : "";
        // In a next match the home side is first in the list, so position 0 takes the home wins
        // and the other the away wins. Otherwise the chance is that of first place, counted in
        // shares of kShareUnit to a run.
        line.Chance = nextMatch ? Chance(tally.Results[i == 0 ? HomeWin : AwayWin], n)
                                : Chance(t.Places.empty() ? 0 : t.Places[0], n, kShareUnit);
        line.Error = StandardError(line.Chance, n);
        line.Points = SpreadOf(t.Points);
        line.Wins = SpreadOf(t.Wins);
        if (header.Kind == ForecastKind::Championship)
            for (int64_t share : t.Places) line.Places.push_back(Chance(share, n, kShareUnit));
        r.Teams.push_back(line);
    }
    // Must follow the loop, which pairs header and tally by position. Teams with equal chances
    // keep the header's order.
    std::stable_sort(
        r.Teams.begin(), r.Teams.end(),
        [](const ForecastTeamLine& a, const ForecastTeamLine& b) { return a.Chance > b.Chance; });

    if (header.Kind == ForecastKind::Series && header.Names.size() == 2) {
        r.OutcomesHeading = "Series score";
        // The first side's best scores first.
        std::vector<std::pair<std::pair<int32_t, int32_t>, int64_t>> scores(tally.SeriesScores.begin(),
                                                                            tally.SeriesScores.end());
        // Orders by the first side's lead, then by its wins: 3-0, 3-1, 3-2, 2-1, 2-2, 1-1. Here
        // 3-2 comes before 2-1 because both lead by one.
        std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
            return a.first.first - a.first.second > b.first.first - b.first.second ||
                   (a.first.first - a.first.second == b.first.first - b.first.second &&
                    a.first.first > b.first.first);
        });
        for (const auto& [score, runs] : scores)
            r.Outcomes.push_back(
                Line(std::to_string(score.first) + "-" + std::to_string(score.second), Chance(runs, n), n));
    }
    if (nextMatch && header.Names.size() == 2) {
        r.OutcomesHeading = "Result";
        // All four results are listed in a fixed order, even those with a chance of 0.
        r.Outcomes.push_back(Line(header.Names[0] + " win", Chance(tally.Results[HomeWin], n), n));
        r.Outcomes.push_back(Line(header.Names[1] + " win", Chance(tally.Results[AwayWin], n), n));
        r.Outcomes.push_back(Line("Draw", Chance(tally.Results[Drawn], n), n));
        r.Outcomes.push_back(Line("Tie", Chance(tally.Results[Tied], n), n));
        r.FirstInnings = SpreadOf(tally.FirstInnings);
        std::map<int64_t, int64_t> bands;
        // Division by 50 picks the band: 149 / 50 = 2, labelled 100-149. Negative totals are set
        // apart because integer division rounds toward zero and would put -1 in band 0. The map
        // sorts the bands, and a band no run reached is left out.
        for (const auto& [runs, count] : tally.FirstInnings) bands[runs < 0 ? -1 : runs / 50] += count;
        for (const auto& [band, count] : bands)
            r.FirstInningsBands.push_back(
                Line(std::to_string(band * 50) + "-" + std::to_string(band * 50 + 49), Chance(count, n), n));
    }
    return r;
}

std::string ReportTable(const ForecastReport& r) {
    std::string out = r.Title + "\n" + r.RunsLine + "\n\n";
    if (r.Header.Kind != ForecastKind::NextMatch) {
        out += PadRight("Team", kNameWidth) +
               "  Chance    +/-  Points     sd    5%   95%    Wins     sd    5%   95%\n";
        for (const ForecastTeamLine& t : r.Teams)
            out += PadRight(t.Name, kNameWidth) + ChanceColumns(t.Chance, t.Error) + SpreadColumns(t.Points) +
                   SpreadColumns(t.Wins) + "\n";
    }
    if (r.Header.Kind == ForecastKind::Championship && !r.Teams.empty()) {
        out += "\n" + PadRight("Finishing place", kNameWidth);
        // The first row decides how many places are headed, which the test for empty Teams above
        // makes possible. Headings and chances are both 8 wide so that they line up.
        for (size_t p = 0; p < r.Teams[0].Places.size(); ++p) out += PadLeft(Ordinal(p + 1), 8);
        out += "\n";
        for (const ForecastTeamLine& t : r.Teams) {
            out += PadRight(t.Name, kNameWidth);
            for (double chance : t.Places) out += PadLeft(PercentText(chance), 8);
            out += "\n";
        }
    }
    if (!r.Outcomes.empty()) {
        // The next match prints no team table, so the blank line after the runs line already
        // separates this one.
        if (r.Header.Kind != ForecastKind::NextMatch) out += "\n";
        out += ChanceTable(r.OutcomesHeading, r.Outcomes);
    }
    if (r.Header.Kind == ForecastKind::NextMatch) {
        const Spread& s = r.FirstInnings;
        out += "\nFirst-innings total: mean " + Format("%.1f", s.Mean) + ", sd " + Format("%.1f", s.Sd) +
               ", 5% " + std::to_string(s.P5) + ", 95% " + std::to_string(s.P95) + "\n";
        out += ChanceTable("Runs", r.FirstInningsBands);
    }
    return out;
}

std::string ReportJson(const ForecastReport& r) {
    const ForecastHeader& h = r.Header;
    std::string out =
        "{\n  \"kind\": " + JsonText(ForecastKindName(h.Kind)) + ",\n  \"title\": " + JsonText(r.Title) +
        ",\n  \"runs\": " + std::to_string(r.RunsPlayed) + ",\n  \"seed\": " + std::to_string(h.Seed) +
        ",\n  \"matches_left\": " + std::to_string(h.MatchesLeft) +
        ",\n  \"matches_total\": " + std::to_string(h.MatchesTotal) + ",\n  \"teams\": [";
    for (size_t i = 0; i < r.Teams.size(); ++i) {
        const ForecastTeamLine& t = r.Teams[i];
        // Teams come in the report's order, likeliest first, so a reader should identify one by
        // its "team" index and not by its position.
        out += std::string(i == 0 ? "\n    " : ",\n    ") + "{\"team\": " + std::to_string(t.Team) +
               ", \"name\": " + JsonText(t.Name) + ", \"chance\": " + JsonNumber(t.Chance) +
               ", \"error\": " + JsonNumber(t.Error) + ", \"points\": " + JsonSpread(t.Points) +
               ", \"wins\": " + JsonSpread(t.Wins);
        if (h.Kind == ForecastKind::Championship) {
            out += ", \"places\": [";
            for (size_t p = 0; p < t.Places.size(); ++p)
                out += (p == 0 ? "" : ", ") + JsonNumber(t.Places[p]);
            out += "]";
        }
        out += "}";
    }
    out += r.Teams.empty() ? "]" : "\n  ]";
    // Outcomes holds series scores or match results depending on the kind, so the kind decides the
    // key it is written under. A championship fills neither and gets no such key.
    if (h.Kind == ForecastKind::Series) out += ",\n  \"series_scores\": " + JsonChances(r.Outcomes, "score");
    if (h.Kind == ForecastKind::NextMatch) {
        out += ",\n  \"results\": " + JsonChances(r.Outcomes, "result");
        out += ",\n  \"first_innings\": " + JsonSpread(r.FirstInnings);
        out += ",\n  \"first_innings_bands\": " + JsonChances(r.FirstInningsBands, "runs");
    }
    return out + "\n}\n";
}

}  // namespace creaseby
