// SPDX-License-Identifier: GPL-3.0-or-later
// Player data made from Cricsheet match files: every figure worked by hand from small match files.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cricsheet/conversion.h"
#include "cricsheet/csv_lists.h"
#include "cricsheet/fitted_names.h"
#include "document/document.h"
#include "document/figure_text.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby::cricsheet {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/" + name;
}

// The file after its preamble: the form, the team count and every team.
std::string Body(const ConversionResult& result) {
    size_t dollar = result.FileText.find('$');
    return dollar == std::string::npos ? "" : result.FileText.substr(dollar + 1);
}

ConversionResult Convert(std::vector<std::string> files, MatchForm form = MatchForm::None) {
    ConversionRequest request;
    for (const std::string& file : files) request.Sources.push_back(Fixture(file));
    request.Form = form;
    return ConvertMatchFiles(request);
}

TEST(CricsheetFigures, OneDayMatchGivesTheFiguresWorkedByHand) {
    // Northland: Able 4+1+6+1 off the bat and retired hurt (never out: 12 over one dismissal); Baker caught
    // for 0; Cole 2, run out; Dunn stumped for 0, then bowled 6 legal balls for 9 (4 + 1 + 1 + 2 wides... see
    // the file) and 2 wickets; Eade 1 not out, 3 balls for 4 and a wicket. No Northland stumpings, so the
    // keeper is Able, the one catch by a player who did not bowl. Southport: Quill made the one stumping;
    // Shaw and Tate bowled 6 legal balls each (a wide and a no-ball not counted, byes and leg byes not
    // conceded).
    ConversionResult result = Convert({"odi_worked.json"});
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(Body(result),
              "1,2,\n"
              "Northland,5,\n"
              "A Able,1,1,12,12,0,0,0,-1,1,10,\n"
              "B Baker,1,2,0,0,0,0,0,3,1,10,\n"
              "C Cole,1,3,2,2,0,0,0,4,1,10,\n"
              "D Dunn,1,4,0,0,1,3,9,1,1,10,\n"
              "E Eade,1,5,1,1,0.5,3,8,2,1,10,\n"
              "Southport,5,\n"
              "P Pike,1,1,2,2,0,0,0,3,1,10,\n"
              "Q Quill,1,2,1,1,0,0,0,-1,1,10,\n"
              "R Reed,1,3,4,4,0,0,0,4,1,10,\n"
              "S Shaw,1,4,1,1,1,6,9,1,1,10,\n"
              "T Tate,1,5,3,3,1,6,8,2,1,10,\n");
    EXPECT_EQ(result.UnreadFiles, 0u);
    EXPECT_EQ(result.TeamCount, 2);
    EXPECT_EQ(result.PlayerCount, 10);
}

TEST(CricsheetFigures, RunOutsAndRetirementsAreNoBowlersWickets) {
    ConversionResult result = Convert({"odi_worked.json"});
    // Tate's over: a run out (Cole) and a stumping (Dunn): one wicket in 6 balls, strike rate 6, not 3.
    EXPECT_NE(Body(result).find("T Tate,1,5,3,3,1,6,8,2,1,10,\n"), std::string::npos);
    // Able retired hurt: not a dismissal, so his 12 runs stand over one dismissal.
    EXPECT_NE(Body(result).find("A Able,1,1,12,"), std::string::npos);
}

TEST(CricsheetFigures, TestMatchWithDeclarationAndFollowOn) {
    // Eastern declare after one over; Western follow on, so bat in innings 2 and 3 and come in at new places:
    // W One 1st then 3rd (median 2), W Two 2nd then 1st (1.5), W Three 3rd then 2nd (2.5). W One is out lbw
    // and run out (0 over 2), W Two caught twice (2 over 2). E Two's wicket in innings 3 is a catch; the
    // run out of W One is not his: 1 wicket in 3 balls. Nobody stumps: Eastern's keeper is E One (two
    // catches, never bowled); Western caught nothing, so its keeper is a guess: W One, its first player who
    // does not bowl.
    ConversionResult result = Convert({"test_follow_on.json"});
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(Body(result),
              "3,2,\n"
              "Eastern,3,\n"
              "E One,1,1,11,11,0,0,0,-1,1,10,\n"
              "E Three,1,3,2,2,0.5,1.5,2,1,1,10,\n"
              "E Two,1,2,0,0,0.5,3,4,2,1,10,\n"
              "Western,3,\n"
              "W One,1,2,0,0,0,0,0,-1,1,10,\n"
              "W Three,1,2.5,1,1,1,6,13,1,1,10,\n"
              "W Two,1,1.5,1,2,0,0,0,2,1,10,\n");
    EXPECT_NE(result.Report.find("Wicket-keeper: W One (a guess"), std::string::npos) << result.Report;
    EXPECT_NE(result.Report.find("Wicket-keeper: E One (no stumpings in the side; the most catches while not "
                                 "bowling: 2 for Eastern)"),
              std::string::npos);
}

TEST(CricsheetFigures, CareerOverTwoMatchesWithABowlerWithoutAWicket) {
    // Over both ODIs 28 legal balls brought 6 bowlers' wickets: 4.67 balls a wicket. Vane bowled 6 balls
    // without a wicket: max(6, 2 x 28 / 6) = 9.33. Dunn: 7 balls, 9 runs, 3 wickets: 1.17 overs, 2.33, 7.71.
    // Northland's last year runs from 2023-07-11 to 2024-07-10 and holds one match: Cole and Eade, who
    // played only in 2023-06, weigh 0.
    ConversionResult result = Convert({"odi_worked.json", "odi_later.json"});
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(Body(result),
              "1,3,\n"
              "Northland,5,\n"
              "A Able,2,1,15,15,0,0,0,-1,1,10,\n"
              "B Baker,2,2,2,2,0,0,0,3,1,10,\n"
              "D Dunn,2,4,0,0,1.17,2.33,7.71,1,1,10,\n"
              "C Cole,1,3,2,2,0,0,0,4,1,0,\n"
              "E Eade,1,5,1,1,0.5,3,8,2,1,0,\n"
              "Southport,5,\n"
              "P Pike,1,1,2,2,0,0,0,3,1,10,\n"
              "Q Quill,1,2,1,1,0,0,0,-1,1,10,\n"
              "R Reed,1,3,4,4,0,0,0,4,1,10,\n"
              "S Shaw,1,4,1,1,1,6,9,1,1,10,\n"
              "T Tate,1,5,3,3,1,6,8,2,1,10,\n"
              "Westvale,2,\n"
              "V Vane,1,2,0,0,1,9.33,5,1,1,10,\n"
              "W Wood,1,1,0,0,0,0,0,-1,1,10,\n");
}

TEST(CricsheetFigures, StylesAndKeepersListsOverrideTheInferences) {
    testing::TempDir dir;
    std::ofstream(dir.File("styles.csv")) << "player,style\nS Shaw,spin\nT Tate,seam\n";
    std::ofstream(dir.File("keepers.csv")) << "team,player\nnorthland,D Dunn\nSouthport,Nobody\n";
    ConversionRequest request;
    request.Sources = {Fixture("odi_worked.json")};
    std::string why;
    ASSERT_TRUE(ReadStyles(dir.File("styles.csv"), request.Styles, why)) << why;
    ASSERT_TRUE(ReadKeepers(dir.File("keepers.csv"), request.Keepers, why)) << why;
    ConversionResult result = ConvertMatchFiles(request);
    // Dunn keeps, so Able, Baker, Cole and Eade take the bowling places: Eade (3 balls) first.
    EXPECT_NE(Body(result).find("A Able,1,1,12,12,0,0,0,2,1,10,\nB Baker,1,2,0,0,0,0,0,3,1,10,\n"
                                "C Cole,1,3,2,2,0,0,0,4,1,10,\nD Dunn,1,4,0,0,1,3,9,-1,1,10,\n"
                                "E Eade,1,5,1,1,0.5,3,8,1,1,10,\n"),
              std::string::npos)
        << Body(result);
    EXPECT_NE(Body(result).find("S Shaw,1,4,1,1,1,6,9,1,3,10,\nT Tate,1,5,3,3,1,6,8,2,1,10,\n"),
              std::string::npos);
    EXPECT_NE(result.Report.find("Wicket-keeper: D Dunn (from the keepers list)"), std::string::npos);
    EXPECT_NE(result.Report.find(
                  "Note: the keepers list names Nobody (line 3), who is not among the players of Southport"),
              std::string::npos);
    EXPECT_NE(result.Report.find("Spin, from the styles list: S Shaw"), std::string::npos);
    EXPECT_NE(result.Report.find("Seam, as the styles list does not name them: D Dunn, E Eade"),
              std::string::npos);
}

TEST(CricsheetLists, FaultsNameTheLine) {
    testing::TempDir dir;
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"player,style\nS Shaw,leg-spin\n", "line 2: the style of S Shaw must be spin or seam, not leg-spin"},
        {"S Shaw\n", "line 1: expected two fields, player,style"},
        {"\"Shaw, S\",spin,extra\n", "line 1: expected two fields"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.File("styles.csv"), std::ios::trunc) << c.Text;
        std::vector<StyleRow> rows;
        std::string why;
        EXPECT_FALSE(ReadStyles(dir.File("styles.csv"), rows, why)) << c.Text;
        EXPECT_NE(why.find(c.Message), std::string::npos) << why;
    }
    std::ofstream(dir.File("styles.csv"), std::ios::trunc)
        << "\xEF\xBB\xBF\"Shaw, S\",SPIN\r\n\r\nT Tate,seam\n";
    std::vector<StyleRow> rows;
    std::string why;
    ASSERT_TRUE(ReadStyles(dir.File("styles.csv"), rows, why)) << why;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Player, "Shaw, S");
    EXPECT_TRUE(rows[0].Spin);
    EXPECT_FALSE(rows[1].Spin);
    std::vector<KeeperRow> keepers;
    EXPECT_FALSE(ReadKeepers(dir.File("missing.csv"), keepers, why));
    EXPECT_EQ(why, "cannot open " + dir.File("missing.csv"));
}

TEST(CricsheetMatches, FiltersKeepTheMatchesAskedFor) {
    struct Case {
        const char* Name;
        MatchForm Form;
        const char* From;
        const char* To;
        std::vector<std::string> Teams;
        const char* Gender;
        std::string Heading;  // the first team line and its player count
        size_t Kept;
        std::vector<std::string> ReportLines;
    };
    const std::vector<std::string> all = {"odi_worked.json", "odi_later.json",    "odi_women.json",
                                          "t20.json",        "odm_40_overs.json", "test_follow_on.json"};
    const Case cases[] = {
        {"one-day",
         MatchForm::OneDay,
         "",
         "",
         {},
         "",
         "1,3,\nNorthland,5,\n",
         2,
         {"Gender: male (most of the matches: 2 of 3)", "  1 of another form (T20 of 20 overs)",
          "  1 of another form (ODM of 40 overs)", "  1 of another form (Test)",
          "  1 of the other gender (female)"}},
        {"from",
         MatchForm::OneDay,
         "2024-01-01",
         "",
         {},
         "",
         "1,2,\nNorthland,3,\n",
         1,
         {"Dates: from 2024-01-01", "  2 played before 2024-01-01"}},
        {"to",
         MatchForm::OneDay,
         "",
         "2023-12-31",
         {},
         "",
         "1,2,\nNorthland,5,\n",
         1,
         {"  1 played after 2023-12-31"}},
        {"teams",
         MatchForm::OneDay,
         "",
         "",
         {"southport", "Nowhere"},
         "",
         "1,1,\nSouthport,5,\n",
         1,
         {"Teams: as asked", "  1 none of the teams chosen",
          "Teams asked for without a match kept: Nowhere"}},
        {"gender",
         MatchForm::OneDay,
         "",
         "",
         {},
         "female",
         "1,2,\nNorthland Women,2,\n",
         1,
         {"Gender: female (as asked)", "  2 of the other gender (male)"}},
        {"t20", MatchForm::T20, "", "", {}, "", "1,2,\nNorthland,5,\n", 1, {"Form: t20 (as asked)"}},
        {"first-class",
         MatchForm::FirstClass,
         "",
         "",
         {},
         "",
         "",
         0,
         {"Matches kept: 0", "No match was kept, so there is no player data to write."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ConversionRequest request;
        for (const std::string& file : all) request.Sources.push_back(Fixture(file));
        request.Form = c.Form;
        request.From = c.From;
        request.To = c.To;
        request.Teams = c.Teams;
        request.Gender = c.Gender;
        ConversionResult result = ConvertMatchFiles(request);
        EXPECT_EQ(Body(result).substr(0, c.Heading.size()), c.Heading) << result.Report;
        EXPECT_NE(result.Report.find("Matches kept: " + std::to_string(c.Kept) + "\n"), std::string::npos)
            << result.Report;
        for (const std::string& line : c.ReportLines)
            EXPECT_NE(result.Report.find(line + "\n"), std::string::npos) << line << "\n" << result.Report;
        EXPECT_EQ(result.Outcome, c.Kept > 0 ? ConversionOutcome::Made : ConversionOutcome::Nothing);
    }
}

TEST(CricsheetMatches, SeveralFormsNeedTheFormToBeNamed) {
    ConversionResult result =
        Convert({"odi_worked.json", "t20.json", "test_follow_on.json", "odm_40_overs.json"});
    EXPECT_EQ(result.Outcome, ConversionOutcome::Refused);
    EXPECT_EQ(
        result.Refusal,
        "the matches are of more than one form (1 one-day, 1 t20, 1 test): choose one with form=one-day, "
        "t20, first-class or test");
}

TEST(CricsheetMatches, ADamagedFileIsNamedAndTheRestAreRead) {
    testing::TempDir dir;
    for (const char* name : {"odi_worked.json", "damaged.json", "odi_later.json"})
        std::filesystem::copy_file(Fixture(name), dir.File(name));
    std::ofstream(dir.File("notes.txt")) << "not a match file, and not looked at";
    std::ofstream(dir.File("empty.json"));
    std::ofstream(dir.File("list.json")) << "[1, 2, 3]";
    std::ofstream(dir.File("no_teams.json")) << R"({"info": {"match_type": "ODI", "teams": ["A"]}})";
    ConversionRequest request;
    request.Sources = {dir.File("")};
    ConversionResult result = ConvertMatchFiles(request);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(result.UnreadFiles, 4u);
    EXPECT_NE(result.Report.find("Match files read: 2 of 6 (4 files could not be read)\n"), std::string::npos)
        << result.Report;
    EXPECT_NE(result.Report.find("Matches kept: 2\n"), std::string::npos);
    for (const std::string& line :
         {dir.File("damaged.json") + ": not JSON (", dir.File("empty.json") + ": not JSON (",
          dir.File("list.json") + ": not a match file (no info)",
          dir.File("no_teams.json") + ": no pair of teams"})
        EXPECT_NE(result.Report.find("  " + line), std::string::npos) << line << "\n" << result.Report;
    // The good files give what they give on their own.
    EXPECT_EQ(Body(result), Body(Convert({"odi_worked.json", "odi_later.json"})));
}

TEST(CricsheetMatches, AZipIsReadAsCricsheetHandsItOut) {
    testing::TempDir dir;
    const std::string zipPath = dir.File("odis_json.zip");
    int error = 0;
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    std::vector<std::vector<uint8_t>> contents;
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        contents.push_back(std::move(bytes));
        zip_source_t* source = zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, 0), 0);
    };
    contents.reserve(8);
    std::string readme = "The matches in this zip file\n";
    add("README.txt", std::vector<uint8_t>(readme.begin(), readme.end()));
    add("1001.json", testing::ReadBytes(Fixture("odi_worked.json")));
    add("1002.json", testing::ReadBytes(Fixture("odi_later.json")));
    add("1003.json", testing::ReadBytes(Fixture("damaged.json")));
    // The same match twice (a folder that holds a zip and what was taken out of it) counts once.
    add("copies/1001.json", testing::ReadBytes(Fixture("odi_worked.json")));
    ASSERT_EQ(zip_close(zip), 0);

    ConversionRequest request;
    request.Sources = {zipPath};
    ConversionResult result = ConvertMatchFiles(request);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(Body(result), Body(Convert({"odi_worked.json", "odi_later.json"})));
    EXPECT_EQ(result.UnreadFiles, 1u);
    EXPECT_NE(result.Report.find("  " + zipPath + ":1003.json: not JSON ("), std::string::npos)
        << result.Report;
    EXPECT_NE(result.Report.find("  1 the same match as another file\n"), std::string::npos) << result.Report;

    // A file that is not a zip, named as one, is reported and stops nothing else.
    std::ofstream(dir.File("broken.zip")) << "PK not really";
    request.Sources = {dir.File("broken.zip"), Fixture("odi_worked.json")};
    result = ConvertMatchFiles(request);
    EXPECT_EQ(result.Outcome, ConversionOutcome::Made);
    EXPECT_EQ(result.UnreadFiles, 1u);
    EXPECT_NE(result.Report.find("  " + dir.File("broken.zip") + ": not a zip file that can be read ("),
              std::string::npos)
        << result.Report;
}

TEST(CricsheetMatches, CancellingStopsTheConversion) {
    ConversionRequest request;
    request.Sources = {Fixture("odi_worked.json")};
    ConversionProgress progress;
    progress.Cancel = true;
    EXPECT_EQ(ConvertMatchFiles(request, &progress).Outcome, ConversionOutcome::Cancelled);
    ConversionProgress counted;
    request.Sources.push_back(Fixture("odi_later.json"));
    ConvertMatchFiles(request, &counted);
    EXPECT_EQ(counted.Total.load(), 2u);
    EXPECT_EQ(counted.Done.load(), 2u);
}

TEST(CricsheetNames, NamesAreCutAtAWholeCharacterWithoutCommasAndKeptDistinct) {
    struct Case {
        const char* Name;
        size_t Width;
        const char* Fitted;
    };
    const Case cases[] = {
        {"Royal Challengers Bangalore", kTeamNameBytes, "Royal Challengers Ba"},
        {"Muhammad Abdul Ra\xC3\xBA"
         "f",
         kPlayerNameBytes, "Muhammad Abdul Ra"},  // the cut falls inside ú
        {"Jos\xC3\xA9 \xC3\x91"
         "u\xC3\xB1"
         "ez Rod",
         kPlayerNameBytes,
         "Jos\xC3\xA9 \xC3\x91u\xC3\xB1"
         "ez Rod"},
        {"Smith, John", kPlayerNameBytes, "Smith  John"},
        {"  Spaced Out  ", kPlayerNameBytes, "Spaced Out"},
        {"Line\nBreak", kPlayerNameBytes, "Line Break"},
        {"Sixteen letters x y", kPlayerNameBytes, "Sixteen letters x"},  // no trailing space after the cut
        {",,,", kPlayerNameBytes, "Unnamed"},
    };
    for (const Case& c : cases) EXPECT_EQ(FitName(c.Name, c.Width), c.Fitted) << c.Name;

    std::vector<std::string> fitted =
        FitNames({"Christopher Smithson-Jones", "Christopher Smithson-Brown", "M Khan", "M Khan", "M Khan"},
                 kPlayerNameBytes);
    EXPECT_EQ(fitted, (std::vector<std::string>{"Christopher Smiths", "Christopher Smit 2", "M Khan",
                                                "M Khan 2", "M Khan 3"}));
}

TEST(CricsheetNames, TheReportListsEveryNameChanged) {
    testing::TempDir dir;
    // Two teams whose names clash once cut, and two men of one name told apart by the registry.
    std::string text = testing::ReadWhole(Fixture("odi_worked.json"));
    auto replace = [&](const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replace("\"Northland\"", "\"Royal Challengers Bangalore\"");
    replace("\"Southport\"", "\"Royal Challengers Bangalore XI\"");
    replace("\"B Baker\"", "\"Christopher Smithson-Jones\"");
    replace("\"C Cole\"", "\"Christopher Smithson-Brown\"");
    replace("\"E Eade\"", "\"Smith, John\"");
    std::ofstream(dir.File("names.json")) << text;
    ConversionRequest request;
    request.Sources = {dir.File("names.json")};
    ConversionResult result = ConvertMatchFiles(request);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_NE(Body(result).find("Royal Challengers Ba,5,\nA Able,"), std::string::npos) << Body(result);
    EXPECT_NE(Body(result).find("Royal Challengers 2,5,\n"), std::string::npos);
    for (const char* line : {"Names changed to fit the player data file:\n",
                             "  team \"Royal Challengers Bangalore\" is written \"Royal Challengers Ba\"\n",
                             "  team \"Royal Challengers Bangalore XI\" is written \"Royal Challengers 2\"\n",
                             "  player \"Christopher Smithson-Brown\" of Royal Challengers Ba is written "
                             "\"Christopher Smiths\"\n",
                             "  player \"Christopher Smithson-Jones\" of Royal Challengers Ba is written "
                             "\"Christopher Smit 2\"\n",
                             "  player \"Smith, John\" of Royal Challengers Ba is written \"Smith  John\"\n"})
        EXPECT_NE(result.Report.find(line), std::string::npos) << line << result.Report;

    // Names of the full 18 bytes and 20-byte team names import as they are, without a word.
    testing::WriteBytes(dir.File("names.txt"),
                        std::vector<uint8_t>(result.FileText.begin(), result.FileText.end()));
    ScriptedPrompter prompter;
    auto doc = std::make_unique<CCreaseby4Doc>(&prompter, 1u);
    OnNewDocument(*doc);
    ImportPlayerData(*doc, dir.File("names.txt").c_str());
    EXPECT_TRUE(prompter.Shown().empty());
    ASSERT_EQ(doc->DataLoaded, 1);
    EXPECT_STREQ(doc->TeamName[0], "Royal Challengers Ba");
    EXPECT_STREQ(doc->PlayerName[0][1], "Christopher Smiths");
    EXPECT_STREQ(doc->PlayerName[0][2], "Christopher Smit 2");
    EXPECT_STREQ(doc->PlayerName[0][4], "Smith  John       ");
}

TEST(CricsheetNames, FiguresFitNineCharactersAndZeroIsWrittenZero) {
    struct Case {
        double Value;
        int Decimals;
        const char* Text;
    };
    const Case cases[] = {
        {0.0, 2, "0"},
        {-0.0, 2, "0"},
        {0.001, 2, "0"},
        {42.5, 2, "42.5"},
        {30.0, 2, "30"},
        {7.0 / 6, 2, "1.17"},
        {2.5, 1, "2.5"},
        {123456.789, 2, "123456.79"},
        {1234567.891, 2, "1234567.9"},
        {1e12, 2, "999999999"},
        {-1, 0, "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FigureText(c.Value, c.Decimals), c.Text) << c.Value;
}

}  // namespace
}  // namespace creaseby::cricsheet

namespace creaseby::cricsheet {
namespace {

TEST(CricsheetMatches, AnOlderFileWithoutPlayersOrRegistryIsReadFromItsDeliveries) {
    // No players list, registry, gender or overs; a count written 4.0; a super over that is no part of
    // anyone's figures.
    const char* text =
        R"({"info": {"match_type": "ODI", "teams": ["Ayton", "Beeby"], "dates": ["2005-05-05"]},
      "innings": [
        {"team": "Ayton", "overs": [{"over": 0, "deliveries": [
          {"batter": "A One", "non_striker": "A Two", "bowler": "B One", "runs": {"batter": 4.0, "total": 4}},
          {"batter": "A One", "non_striker": "A Two", "bowler": "B One", "runs": {"batter": 0, "total": 0},
           "wickets": [{"player_out": "A One", "kind": "caught", "fielders": [{"name": "B Two"},
                        {"name": "B Sub", "substitute": true}]}]}]}]},
        {"team": "Beeby", "overs": [{"over": 0, "deliveries": [
          {"batter": "B One", "non_striker": "B Two", "bowler": "A Two", "runs": {"batter": 1, "total": 1}}]}]},
        {"team": "Ayton", "super_over": true, "overs": [{"over": 0, "deliveries": [
          {"batter": "A Two", "non_striker": "A One", "bowler": "B Two", "runs": {"batter": 6, "total": 6}}]}]}
      ]})";
    testing::TempDir dir;
    std::ofstream(dir.File("old.json")) << text;
    ConversionRequest request;
    request.Sources = {dir.File("old.json")};
    ConversionResult result = ConvertMatchFiles(request);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    // A One made 4. The substitute's catch is no one's and B Two's is his, so with
    // no stumping B Two keeps wicket for Beeby. A Two's one ball took no wicket: twice the match's 3 balls a
    // wicket, 6.
    EXPECT_EQ(Body(result),
              "1,2,\n"
              "Ayton,2,\n"
              "A One,1,1,4,4,0,0,0,-1,1,10,\n"
              "A Two,1,2,0,0,0.17,6,6,1,1,10,\n"
              "Beeby,2,\n"
              "B One,1,1,1,1,0.33,2,12,1,1,10,\n"
              "B Two,1,2,0,0,0,0,0,-1,1,10,\n");
    EXPECT_NE(result.Report.find("Gender: male (no match says; every match is kept)"), std::string::npos)
        << result.Report;
}

}  // namespace
}  // namespace creaseby::cricsheet
