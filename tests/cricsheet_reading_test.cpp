// SPDX-License-Identifier: GPL-3.0-or-later
// What the converter reads and says about it: damaged counts and dates, byte-order marks, what a folder holds
// besides match files, the lists' own files, and the lines of the lists that applied to nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cricsheet/conversion.h"
#include "cricsheet/csv_lists.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby::cricsheet {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/" + name;
}

// A one-ball ODI; ball is the delivery's JSON, date the day of play.
std::string OneBallMatch(const std::string& ball, const std::string& date = "2005-05-05") {
    return R"({"info": {"match_type": "ODI", "overs": 50, "gender": "male", "teams": ["Ayton", "Beeby"],
      "dates": [")" +
           date + R"("]}, "innings": [{"team": "Ayton", "overs": [{"over": 0, "deliveries": [)" + ball +
           "]}]}]}";
}

ConversionResult ConvertOne(const testing::TempDir& dir, const std::string& text) {
    std::ofstream(dir.File("match.json"), std::ios::trunc | std::ios::binary) << text;
    ConversionRequest request;
    request.Sources = {dir.File("match.json")};
    request.RealismMatches = 0;
    return ConvertMatchFiles(request);
}

TEST(CricsheetReading, DamagedCountsAndDatesMakeTheFileDamaged) {
    testing::TempDir dir;
    const std::string who = R"("batter": "A One", "non_striker": "A Two", "bowler": "B One", )";
    struct Case {
        std::string Text;
        const char* Why;
    };
    const Case cases[] = {
        {OneBallMatch("{" + who + R"("runs": {"batter": -3, "total": 0}})"), "(runs.batter)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": "four", "total": 4}})"), "(runs.batter)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": 1.5, "total": 1}})"), "(runs.batter)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": 1, "total": -1}})"), "(runs.total)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": 0, "total": 1}, "extras": {"wides": 0.5}})"),
         "(extras.wides)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": 1, "total": 1}})", "9999-99-99"),
         "a date that is not a day written YYYY-MM-DD (9999-99-99)"},
        {OneBallMatch("{" + who + R"("runs": {"batter": 1, "total": 1}})", "2023-02-29"),
         "a date that is not a day written YYYY-MM-DD (2023-02-29)"},
    };
    for (const Case& c : cases) {
        ConversionResult result = ConvertOne(dir, c.Text);
        EXPECT_EQ(result.UnreadFiles, 1u) << c.Text;
        EXPECT_NE(result.Report.find(dir.File("match.json") + ": "), std::string::npos) << result.Report;
        EXPECT_NE(result.Report.find(c.Why), std::string::npos) << result.Report;
    }
    // A count written 4.0 is 4; a byte-order mark before the JSON is no part of it.
    ConversionResult result =
        ConvertOne(dir, "\xEF\xBB\xBF" + OneBallMatch("{" + who + R"("runs": {"batter": 4.0, "total": 4}})"));
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(result.UnreadFiles, 0u);
    EXPECT_NE(result.FileText.find("A One,1,1,4,"), std::string::npos) << result.FileText;
}

TEST(CricsheetReading, AFolderNamesWhatItSkipped) {
    testing::TempDir dir;
    fs::create_directories(dir.File("matches/inner"));
    fs::copy_file(Fixture("odi_worked.json"), dir.File("matches/inner/a.json"));
    fs::create_directory(dir.File("elsewhere"));
    fs::copy_file(Fixture("odi_later.json"), dir.File("elsewhere/b.json"));
    fs::create_directory_symlink(dir.File("elsewhere"), dir.File("matches/link_to_folder"));
    fs::create_symlink(dir.File("nowhere.json"), dir.File("matches/dangling.json"));
    fs::create_symlink(dir.File("matches/loop.json"), dir.File("matches/loop.json"));
    ASSERT_EQ(::mkfifo(dir.File("matches/pipe.json").c_str(), 0600), 0);
    ConversionRequest request;
    request.Sources = {dir.File("matches")};
    request.RealismMatches = 0;
    ConversionResult result = ConvertMatchFiles(request);
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_EQ(result.UnreadFiles, 0u);
    EXPECT_NE(result.Report.find("Match files read: 1 of 1"), std::string::npos) << result.Report;
    EXPECT_NE(result.Report.find("Skipped in the folders:"), std::string::npos);
    for (const std::string& line :
         {dir.File("matches/link_to_folder") + ": a link to a folder, which is not followed",
          dir.File("matches/dangling.json") + ": a link that leads nowhere",
          dir.File("matches/loop.json") + ": a link that leads nowhere",
          dir.File("matches/pipe.json") + ": a named pipe, not a plain file"})
        EXPECT_NE(result.Report.find("  " + line + "\n"), std::string::npos) << line << "\n" << result.Report;
}

TEST(CricsheetReading, TheListsArePlainFilesOfAListsSize) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe.csv").c_str(), 0600), 0);
    std::ofstream(dir.File("big.csv")) << std::string((1 << 20) + 1, 'x');
    std::vector<StyleRow> styles;
    std::vector<KeeperRow> keepers;
    std::string why;
    EXPECT_FALSE(ReadStyles(dir.File("pipe.csv"), styles, why));
    EXPECT_EQ(why, dir.File("pipe.csv") + " is not a plain file");
    EXPECT_FALSE(ReadKeepers("/dev/zero", keepers, why));
    EXPECT_EQ(why, "/dev/zero is not a plain file");
    EXPECT_FALSE(ReadKeepers(dir.File("big.csv"), keepers, why));
    EXPECT_EQ(why, dir.File("big.csv") + " is larger than 1 MiB, more than any list of players");
}

TEST(CricsheetReading, ListLinesThatApplyToNobodyAreNamed) {
    testing::TempDir dir;
    std::ofstream(dir.File("styles.csv")) << "player,style\nS Shaw,spin\nZ Nobody,spin\n";
    std::ofstream(dir.File("keepers.csv")) << "team,player\nNorthland,A Able\nEverywhere,X Ray\n";
    ConversionRequest request;
    request.Sources = {Fixture("odi_worked.json")};
    request.RealismMatches = 0;
    std::string why;
    ASSERT_TRUE(ReadStyles(dir.File("styles.csv"), request.Styles, why)) << why;
    ASSERT_TRUE(ReadKeepers(dir.File("keepers.csv"), request.Keepers, why)) << why;
    ConversionResult result = ConvertMatchFiles(request);
    EXPECT_NE(
        result.Report.find("Lines of the lists not used:\n"
                           "  keepers list line 3 (Everywhere,X Ray): no team of that name among the teams "
                           "written\n"
                           "  styles list line 3 (Z Nobody): no player of that name or identifier among the "
                           "players written\n"),
        std::string::npos)
        << result.Report;
}

TEST(CricsheetReading, ATeamNamedAsTheConverterCutItIsNotUsed) {
    testing::TempDir dir;
    std::string text = testing::ReadWhole(Fixture("odi_worked.json"));
    for (size_t at = text.find("Southport"); at != std::string::npos; at = text.find("Southport", at + 30))
        text.replace(at, 9, "Southport Harbour Rovers");
    std::ofstream(dir.File("long.json")) << text;
    std::ofstream(dir.File("keepers.csv")) << "Southport Harbour Ro,P Pike\n";
    ConversionRequest request;
    request.Sources = {dir.File("long.json")};
    request.RealismMatches = 0;
    std::string why;
    ASSERT_TRUE(ReadKeepers(dir.File("keepers.csv"), request.Keepers, why)) << why;
    ConversionResult result = ConvertMatchFiles(request);
    EXPECT_NE(
        result.Report.find("keepers list line 1 (Southport Harbour Ro,P Pike): no team of that name among "
                           "the teams written (that is how the file writes Southport Harbour Rovers; name it "
                           "as the match files do)"),
        std::string::npos)
        << result.Report;
}

TEST(CricsheetReading, AKeeperFromATieSaysSo) {
    testing::TempDir dir;
    const std::string stumped = R"({"batter": "A One", "non_striker": "A Two", "bowler": "B One",
        "runs": {"batter": 0, "total": 0}, "wickets": [{"player_out": "A One", "kind": "stumped",
        "fielders": [{"name": "B Two"}]}]},
      {"batter": "A Three", "non_striker": "A Two", "bowler": "B One",
        "runs": {"batter": 0, "total": 0}, "wickets": [{"player_out": "A Three", "kind": "stumped",
        "fielders": [{"name": "B Three"}]}]})";
    ConversionResult result = ConvertOne(dir, OneBallMatch(stumped));
    ASSERT_EQ(result.Outcome, ConversionOutcome::Made) << result.Report;
    EXPECT_NE(
        result.Report.find("Wicket-keeper: B Three (1 stumping for Beeby; tied with B Two, taken as the "
                           "one with most matches for the side)"),
        std::string::npos)
        << result.Report;
}

TEST(CricsheetReading, FiltersThatKeepNothingSaySo) {
    ConversionRequest request;
    request.Sources = {Fixture("odi_worked.json")};
    request.From = "2030-01-01";
    ConversionResult result = ConvertMatchFiles(request);
    EXPECT_EQ(result.Outcome, ConversionOutcome::Nothing);
    EXPECT_NE(result.Report.find("Gender: male (no match is left to take it from)"), std::string::npos)
        << result.Report;
    EXPECT_EQ(result.Report.find("no match says"), std::string::npos);
}

// Root reads any folder, so the run is made as the unprivileged user 65534, from a copy of the program in a
// folder that user can enter.
TEST(CricsheetReading, AnUnreadableSubfolderIsNamedAndTheRunEndsWithStatusOne) {
    if (::geteuid() != 0 || std::system("command -v setpriv > /dev/null") != 0)
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    const fs::path dir = testing::ScratchDir("cricsheet-unreadable");
    fs::permissions(dir, fs::perms(0755));
    fs::copy_file(CREASEBY_CLI, dir / "creaseby-cli");
    fs::create_directories(dir / "matches" / "locked");
    fs::copy_file(Fixture("odi_worked.json"), dir / "matches" / "a.json");
    fs::copy_file(Fixture("odi_later.json"), dir / "matches" / "locked" / "b.json");
    fs::create_directory(dir / "out");
    for (const char* path : {"matches", "matches/a.json", "creaseby-cli"})
        fs::permissions(dir / path, fs::perms(0755));
    fs::permissions(dir / "matches" / "locked", fs::perms(0700));
    ASSERT_EQ(::chown((dir / "out").c_str(), 65534, 65534), 0);
    const std::string command =
        "cd '" + dir.string() +
        "' && setpriv --reuid=65534 --regid=65534 --clear-groups ./creaseby-cli cricsheet "
        "matches out=out/p.txt realism=0 > out/report.log 2>&1";
    const int raw = std::system(command.c_str());
    const std::string report = testing::ReadWhole(dir / "out" / "report.log");
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1) << report;
    EXPECT_NE(report.find("  matches/locked: the folder cannot be read (Permission denied)\n"),
              std::string::npos)
        << report;
    EXPECT_TRUE(fs::exists(dir / "out" / "p.txt"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby::cricsheet
