// SPDX-License-Identifier: GPL-3.0-or-later
// T20 figures written for the one-day rules, and the realism report: real aggregates worked by hand on small
// match files, and a season played from the real Indian Premier League matches held to the real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "bench/cricsheet/match_file_maker.h"
#include "cricsheet/conversion.h"
#include "cricsheet/realism.h"
#include "document/figure_scaling.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby::cricsheet {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/" + name;
}

std::string ReadText(const std::string& path) {
    return testing::ReadWhole(path);
}

// The fixture with text put at the start of its outcome object.
std::string WithOutcome(const std::string& name, const std::string& inserted) {
    std::string text = ReadText(Fixture(name));
    const std::string key = "\"outcome\": {";
    text.insert(text.find(key) + key.size(), inserted);
    return text;
}

ConversionResult Convert(const std::vector<std::string>& sources, MatchForm form, int realism = 0) {
    ConversionRequest request;
    request.Sources = sources;
    request.Form = form;
    request.RealismMatches = realism;
    return ConvertMatchFiles(request);
}

TEST(FigureScalingLine, WrittenAndReadBackInOneFixedForm) {
    EXPECT_EQ(ScaledFiguresLine({kT20Overs, kT20StrikeRateScale}),
              "Scaled for the one-day rules at 20 overs: strike rate x 2.5");
    EXPECT_DOUBLE_EQ(kT20StrikeRateScale, 2.5);
    auto scaled =
        FindFigureScaling("First line\nScaled for the one-day rules at 20 overs: strike rate x 2.5\r\nmore");
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->Overs, 20);
    EXPECT_DOUBLE_EQ(scaled->StrikeRateFactor, 2.5);
    auto recorded = FindFigureScaling("x\nFigures as recorded, not scaled for the one-day rules\n");
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->Overs, 0);
    for (const char* text : {"", "Scaled for the one-day rules at 20 overs: strike rate x",
                             "Scaled for the one-day rules at twenty overs: strike rate x 2.5",
                             "Scaled for the one-day rules at 20 overs: strike rate x 2.5 or so"})
        EXPECT_FALSE(FindFigureScaling(text).has_value()) << text;
}

TEST(T20Figures, StrikeRatesAreScaledAndSaidSoUnlessAskedForAsRecorded) {
    // t20.json: one ball, no wicket; its bowler's strike rate is then max(balls, 2 x all) as recorded.
    ConversionRequest request;
    request.Sources = {Fixture("t20.json"), Fixture("odi_worked.json")};
    request.Form = MatchForm::T20;
    request.RealismMatches = 0;
    const ConversionResult scaled = ConvertMatchFiles(request);
    request.RecordedFigures = true;
    const ConversionResult recorded = ConvertMatchFiles(request);
    ASSERT_EQ(scaled.Outcome, ConversionOutcome::Made) << scaled.Report;
    ASSERT_EQ(recorded.Outcome, ConversionOutcome::Made);
    EXPECT_NE(scaled.FileText.find("\nScaled for the one-day rules at 20 overs: strike rate x 2.5\n"),
              std::string::npos);
    const std::string recordedLine = "\nFigures as recorded, not scaled for the one-day rules\n";
    const size_t at = recorded.FileText.find(recordedLine);
    ASSERT_NE(at, std::string::npos) << recorded.FileText;
    // As recorded, the file is what the converter wrote before T20 figures were scaled, but for that line.
    std::string before = recorded.FileText;
    before.erase(at, recordedLine.size() - 1);
    const std::string body = before.substr(before.find('$'));
    EXPECT_EQ(before.substr(0, before.find('$')).find("Figures as recorded"), std::string::npos);
    // Every strike rate (the sixth figure) is 2.5 times the recorded one and nothing else differs.
    auto figures = [](const std::string& text) {
        std::vector<std::string> values;
        std::string value;
        for (char c : text.substr(text.find('$') + 1)) {
            if (c == ',') {
                values.push_back(value);
                value.clear();
            } else {
                value += c;
            }
        }
        return values;
    };
    const std::vector<std::string> a = figures(scaled.FileText);
    const std::vector<std::string> b = figures(recorded.FileText);
    ASSERT_EQ(a.size(), b.size());
    int strikeRates = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++strikeRates;
        EXPECT_NEAR(std::stod(a[i]), 2.5 * std::stod(b[i]), 0.01) << i;
    }
    EXPECT_GT(strikeRates, 0);
    // t20.json alone, worked by hand: Shaw bowled the one ball, for a run and no wicket: 0.17 overs, 6 an
    // over, and max(1 ball, twice the strike rate of no wicket) = 1 ball a wicket as recorded, 2.5 scaled.
    request.Sources = {Fixture("t20.json")};
    const ConversionResult alone = ConvertMatchFiles(request);
    const std::string recordedBody =
        "$1,2,\n"
        "Northland,5,\n"
        "A Able,1,1,1,1,0,0,0,-1,1,10,\n"
        "B Baker,1,2,0,0,0,0,0,1,1,10,\n"
        "C Cole,1,11,0,0,0,0,0,2,1,10,\n"
        "D Dunn,1,11,0,0,0,0,0,3,1,10,\n"
        "E Eade,1,11,0,0,0,0,0,4,1,10,\n"
        "Southport,5,\n"
        "P Pike,1,11,0,0,0,0,0,-1,1,10,\n"
        "Q Quill,1,11,0,0,0,0,0,2,1,10,\n"
        "R Reed,1,11,0,0,0,0,0,3,1,10,\n"
        "S Shaw,1,11,0,0,0.17,1,6,1,1,10,\n"
        "T Tate,1,11,0,0,0,0,0,4,1,10,\n";
    EXPECT_EQ(alone.FileText.substr(alone.FileText.find('$')), recordedBody);
    EXPECT_EQ(
        alone.FileText.substr(0, alone.FileText.find('\n') + 1),
        "Player data made from Cricsheet match files by creaseby-cli cricsheet: t20, male, 1 match played "
        "from 2023-07-01 to 2023-07-01 (every date asked).\n");
    request.RecordedFigures = false;
    const ConversionResult aloneScaled = ConvertMatchFiles(request);
    EXPECT_NE(aloneScaled.FileText.find("\nS Shaw,1,11,0,0,0.17,2.5,6,1,1,10,\n"), std::string::npos);

    // One-day figures are never scaled, and say so.
    const ConversionResult oneDay = Convert({Fixture("odi_worked.json")}, MatchForm::OneDay);
    EXPECT_NE(oneDay.FileText.find(recordedLine), std::string::npos);
    EXPECT_NE(oneDay.FileText.find("S Shaw,1,4,1,1,1,6,9,1,1,10,"), std::string::npos);
}

TEST(RealismReport, RealAggregatesAreThoseWorkedByHand) {
    // odi_worked: Northland 22 (4, a wide, 1, 0, 2, a leg bye, a no-ball, 0; 6, 1, 0, 4 byes, 1, 0) off 12
    // legal balls with 3 wickets (caught, run out, stumped; the retirement is not one); Southport 13 off 9
    // with 3. 35 runs off 21 balls: 10 an over; 3 wickets an innings; nobody all out.
    ConversionResult odi = Convert({Fixture("odi_worked.json")}, MatchForm::OneDay, 5);
    ASSERT_EQ(odi.Outcome, ConversionOutcome::Made);
    EXPECT_EQ(odi.Figures.Real.Matches, 1);
    EXPECT_EQ(odi.Figures.Real.Innings, 2);
    EXPECT_DOUBLE_EQ(odi.Figures.Real.FirstInningsTotal, 22);
    EXPECT_DOUBLE_EQ(odi.Figures.Real.RunsPerOver, 10);
    EXPECT_DOUBLE_EQ(odi.Figures.Real.WicketsPerInnings, 3);
    EXPECT_DOUBLE_EQ(odi.Figures.Real.AllOutShare, 0);
    EXPECT_EQ(odi.Figures.Overs, 50);
    // Five a side cannot field an eleven: the report says so rather than playing.
    EXPECT_FALSE(odi.Figures.Played);
    EXPECT_NE(odi.Realism.find("no matches played: fewer than two teams can field an eleven"),
              std::string::npos)
        << odi.Realism;

    // test_follow_on: Eastern 13 off 6 balls for 1 wicket and declared; Western 1 off 3 for 2 and, following
    // on, 2 off 3 for 2 (a catch and a run out). 16 runs off 12 balls: 8 an over; 5 wickets in 3 innings.
    ConversionResult test = Convert({Fixture("test_follow_on.json")}, MatchForm::Test, 5);
    ASSERT_EQ(test.Outcome, ConversionOutcome::Made);
    EXPECT_EQ(test.Figures.Real.Innings, 3);
    EXPECT_DOUBLE_EQ(test.Figures.Real.FirstInningsTotal, 13);
    EXPECT_DOUBLE_EQ(test.Figures.Real.RunsPerOver, 8);
    EXPECT_DOUBLE_EQ(test.Figures.Real.WicketsPerInnings, 5.0 / 3);
    EXPECT_DOUBLE_EQ(test.Figures.Real.DrawnShare, 0);
}

TEST(RealismReport, OnlyWholeMatchesCountAmongTheRealOnes) {
    testing::TempDir dir;
    struct Case {
        const char* File;
        const char* Source;
        const char* Outcome;
        int64_t Matches;
        double Drawn;
    };
    const Case cases[] = {
        {"rain.json", "odi_worked.json", "\"method\": \"D/L\", ", 1, 0},
        {"no_result.json", "odi_worked.json", "\"result\": \"no result\", ", 1, 0},
        {"draw.json", "test_follow_on.json", "\"result\": \"draw\", ", 2, 0.5},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.File(c.File)) << WithOutcome(c.Source, c.Outcome);
        // The same match on another day, so that it is not taken for the same match twice.
        std::string other = WithOutcome(c.Source, "");
        const size_t days = other.find("\"dates\"");
        std::smatch date;
        const std::string rest = other.substr(days);
        ASSERT_TRUE(std::regex_search(rest, date, std::regex(R"(\d{4}-\d{2}-\d{2})")));
        other.replace(days + static_cast<size_t>(date.position(0)), 10, "2001-01-01");
        std::ofstream(dir.File(std::string("other_") + c.File)) << other;
        const bool test = std::string(c.Source) == "test_follow_on.json";
        ConversionResult result = Convert({dir.File(c.File), dir.File(std::string("other_") + c.File)},
                                          test ? MatchForm::Test : MatchForm::OneDay, 1);
        ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
        EXPECT_EQ(result.Figures.Real.Matches, c.Matches) << c.File;
        EXPECT_DOUBLE_EQ(result.Figures.Real.DrawnShare, c.Drawn) << c.File;
        EXPECT_DOUBLE_EQ(result.Figures.Real.FirstInningsTotal, test ? 13 : 22) << c.File;
    }
}

// Made-up whole matches of eleven a side, for the report to play.
std::vector<std::string> MadeMatches(const testing::TempDir& dir, const char* type, int overs, int innings) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        bench::MadeMatchShape shape;
        shape.MatchType = type;
        shape.Overs = overs;
        shape.Innings = innings;
        shape.Teams[0] = i % 2 ? "Northland" : "Southport";
        shape.Teams[1] = i % 2 ? "Southport" : "Northland";
        shape.Date = "2023-06-0" + std::to_string(i + 1);
        const std::string path = dir.File(std::string(type) + std::to_string(i) + ".json");
        std::ofstream(path) << bench::MakeMatchFile(static_cast<uint32_t>(i + 1), shape);
        paths.push_back(path);
    }
    return paths;
}

TEST(RealismReport, PlaysOneDayAndTestConversionsAndIsTheSameEveryTime) {
    testing::TempDir dir;
    for (bool test : {false, true}) {
        const std::vector<std::string> files =
            test ? MadeMatches(dir, "Test", 0, 4) : MadeMatches(dir, "ODI", 50, 2);
        const MatchForm form = test ? MatchForm::Test : MatchForm::OneDay;
        ConversionResult first = Convert(files, form, 12);
        ConversionResult again = Convert(files, form, 12);
        ASSERT_EQ(first.Outcome, ConversionOutcome::Made) << first.Report;
        ASSERT_TRUE(first.Figures.Played) << first.Realism;
        EXPECT_EQ(first.Figures.Simulated.Matches, 12);
        EXPECT_EQ(first.Figures.Real.Matches, 6);
        EXPECT_GT(first.Figures.Simulated.FirstInningsTotal, 0);
        EXPECT_EQ(first.Realism, again.Realism);
        EXPECT_EQ(first.FileText, again.FileText);
        EXPECT_NE(first.Realism.find(test ? "whole matches" : "50 overs a side"), std::string::npos);
        EXPECT_EQ(first.Realism.find("Matches drawn") != std::string::npos, test) << first.Realism;
        // Another seed plays other matches from the same file.
        ConversionRequest request;
        request.Sources = files;
        request.Form = form;
        request.RealismMatches = 12;
        request.RealismSeed = 7;
        ConversionResult other = ConvertMatchFiles(request);
        EXPECT_EQ(other.FileText, first.FileText);
        EXPECT_NE(other.Realism, first.Realism);
    }
}

TEST(RealismReport, RankCorrelationTakesTiesAsTheirMeanRank) {
    EXPECT_DOUBLE_EQ(RankCorrelationOf({1, 2, 3, 4}, {10, 20, 30, 40}), 1);
    EXPECT_DOUBLE_EQ(RankCorrelationOf({1, 2, 3, 4}, {4, 3, 2, 1}), -1);
    // Ranks 1, 2.5, 2.5, 4 against 1, 2, 3, 4.
    EXPECT_NEAR(RankCorrelationOf({1, 2, 2, 3}, {1, 2, 3, 4}), 0.9486833, 1e-6);
}

// Heavy: converts the 756 real matches and plays 1,200 plain 20-over matches from them (about 0.1 s; 1.6 s
// under the sanitizers). At 600 the batting averages' rank correlation ranges from 0.74 to 0.82 with the
// seed; twice as many matches hold it between 0.79 and 0.87.
TEST(RealismBounds, RealT20MatchesPlayLikeTheRealOnes) {
    const std::string zip = Fixture("ipl_2008_2019_json.zip");
    if (!std::filesystem::exists(zip)) GTEST_SKIP() << "the real matches are not there: " << zip;
    ConversionResult result = Convert({zip}, MatchForm::T20, 1200);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    const RealismFigures& f = result.Figures;
    ASSERT_TRUE(f.Played);
    EXPECT_EQ(f.Real.Matches, 733);
    EXPECT_NEAR(f.Real.FirstInningsTotal, 161.9, 0.05);
    EXPECT_NEAR(f.Real.RunsPerOver, 8.09, 0.005);
    EXPECT_NEAR(f.Real.WicketsPerInnings, 5.89, 0.005);
    EXPECT_NEAR(f.Real.AllOutShare, 0.089, 0.0005);
    EXPECT_NEAR(f.Simulated.FirstInningsTotal / f.Real.FirstInningsTotal, 1, 0.10);
    EXPECT_NEAR(f.Simulated.RunsPerOver / f.Real.RunsPerOver, 1, 0.10);
    EXPECT_NEAR(f.Simulated.WicketsPerInnings / f.Real.WicketsPerInnings, 1, 0.10);
    EXPECT_NEAR(f.Simulated.AllOutShare, f.Real.AllOutShare, 0.10);
    EXPECT_GE(f.BattingRegular.Players, 30);
    EXPECT_GE(f.BattingRegular.Value, 0.75) << result.Realism;
}

}  // namespace
}  // namespace creaseby::cricsheet
