// SPDX-License-Identifier: GPL-3.0-or-later
// Import of player data text files: the values read, the names cleaned up, every refusal and its message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "document/document.h"
#include "document/number_text.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

constexpr char kNotRecognised[] = "Selected file is not recognised by Creaseby";
constexpr char kMayContainErrors[] = "This file may contain errors, please check data.";

// A directory of its own per test, so that records files written beside an imported file land there.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("creaseby_import_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        doc_ = std::make_unique<CCreaseby4Doc>(&prompter_, 1234u);
        OnNewDocument(*doc_);
    }
    void TearDown() override {
        doc_.reset();
        fs::remove_all(dir_);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string CopyFixture(const std::string& name) {
        fs::path from = fs::path(CREASEBY_SOURCE_DIR) / "tests" / "data" / "import" / name;
        fs::copy_file(from, dir_ / name, fs::copy_options::overwrite_existing);
        return (dir_ / name).string();
    }
    void Import(const std::string& path) { ImportPlayerData(*doc_, path.c_str()); }
    void ImportText(const std::string& bytes) { Import(Write("data.txt", bytes)); }

    // The one message box the import showed, as "[caption] text".
    std::string OnlyBox() const {
        // A wrong number of boxes comes back as text rather than as a failure. A comparison with
        // an expected box then fails and prints the count, and the call can also be streamed into
        // another assertion's message when no box was shown.
        if (prompter_.Shown().size() != 1) return "boxes shown: " + std::to_string(prompter_.Shown().size());
        const ShownBox& box = prompter_.Shown()[0];
        EXPECT_EQ(box.ButtonSet, Buttons::Ok);
        EXPECT_EQ(box.IconKind, Icon::None);
        return "[" + box.Caption + "] " + box.Text;
    }

    fs::path dir_;
    // Must stay declared before doc_, which is given its address: members are destroyed in reverse
    // order, so the document goes before the prompter it points to.
    ScriptedPrompter prompter_;
    std::unique_ptr<CCreaseby4Doc> doc_;
};

// The caption is part of the expected text because the two refusals differ in it as well as in
// their message. The form matches what OnlyBox builds.
const std::string kNotRecognisedBox = std::string("[Error] ") + kNotRecognised;
const std::string kMayContainErrorsBox = std::string("[Cannot open file] ") + kMayContainErrors;

TEST_F(ImportTest, SampleFileIsReadTrimmedPaddedAndAdjusted) {
    std::string path = CopyFixture("sample.txt");
    Import(path);
    CCreaseby4Doc& d = *doc_;
    EXPECT_TRUE(prompter_.Shown().empty());
    EXPECT_EQ(d.ImportFailed, 0);
    EXPECT_EQ(d.DataLoaded, 1);
    EXPECT_STREQ(d.DataFilePath, path.c_str());
    EXPECT_EQ(d.MatchType, OneDay);
    EXPECT_EQ(d.TeamCount, 1);
    EXPECT_STREQ(d.TeamName[0], "North");
    EXPECT_EQ(d.PlayerCount[0], 3);
    EXPECT_STREQ(d.PlayerName[0][0], "A Batsman         ");
    EXPECT_STREQ(d.PlayerName[0][2], "C Keeper          ");
    // Rows past the three players of a team that was read are filled with 18 blanks, up to the
    // last row, 24. Rows of a team that was not read stay empty strings, as checked for team 1
    // below.
    EXPECT_STREQ(d.PlayerName[0][3], "                  ");
    EXPECT_STREQ(d.PlayerName[0][24], "                  ");
    EXPECT_STREQ(d.PlayerName[1][0], "") << "teams beyond the count keep empty rows";
    // Each pair of teams meets once, n * (n - 1) / 2 fixtures, so a single team has none.
    EXPECT_EQ(d.FixtureCount, 0);
    EXPECT_EQ(d.Results.FixtureCountCopy, 0);
    EXPECT_EQ(d.BowlersToPick, 5);

    // 42.5 is above 37: 37 + 5.5^0.9 = 41.64, cut to 41. 900 overs in 30 matches, 2.9 an over.
    const double* a = d.CareerFigures[0][0];
    const double* b = d.CareerFigures[0][1];
    const double* c = d.CareerFigures[0][2];
    EXPECT_EQ(a[Matches], 40);
    EXPECT_EQ(a[BattingPosition], 1);
    EXPECT_EQ(a[BattingAverage], 41);
    EXPECT_EQ(a[SelectionWeight], 9);
    EXPECT_DOUBLE_EQ(b[BattingAverage], 13.1);
    EXPECT_EQ(b[Overs], 30);
    EXPECT_EQ(b[StrikeRate], 60.5);
    EXPECT_EQ(b[Economy], 48);
    EXPECT_EQ(b[BowlingOrder], 1);
    EXPECT_EQ(b[BowlingType], 1);
    EXPECT_EQ(c[BattingAverage], 29);
    EXPECT_EQ(c[BowlingOrder], -1);
    EXPECT_EQ(c[SelectionWeight], 6);
}

TEST_F(ImportTest, PitchesAndHomeAndAwaySurviveAnImport) {
    // The test leaves Pitch[1] alone and finds a Pace of 5 there after the import. The 10 given to
    // Pitch[0] differs from it, so an import that set all pitches back to that value would be
    // noticed.
    doc_->Pitch[0] = {10, 0, 2};
    doc_->HomeAndAway = 1;
    Import(CopyFixture("sample.txt"));
    ASSERT_EQ(doc_->DataLoaded, 1);
    EXPECT_EQ(doc_->Pitch[0].Pace, 10);
    EXPECT_EQ(doc_->Pitch[0].Movement, 0);
    EXPECT_EQ(doc_->Pitch[0].Turn, 2);
    EXPECT_EQ(doc_->Pitch[1].Pace, 5);
    EXPECT_EQ(doc_->HomeAndAway, 1);
}

TEST_F(ImportTest, CarriageReturnLineFeedReadsAsOneLineBreak) {
    Import(CopyFixture("sample_crlf.txt"));
    EXPECT_TRUE(prompter_.Shown().empty());
    ASSERT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "North");
    // "B Bowler" has 8 characters and is padded with 10 blanks to the width of 18. A carriage
    // return left over from the line ending would show up in this name.
    EXPECT_STREQ(doc_->PlayerName[0][1], "B Bowler          ");
    EXPECT_EQ(doc_->CareerFigures[0][2][SelectionWeight], 6);
}

TEST_F(ImportTest, LoneCarriageReturnIsAnOrdinaryCharacter) {
    // Not a line break, so TrimName leaves it at the front of the name.
    ImportText("$1,1,\rNorth,0,");
    ASSERT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "\rNorth");
}

TEST_F(ImportTest, NamesLoseLeadingLineBreaksAndOuterBlanksButKeepInnerOnes) {
    Import(CopyFixture("names_on_own_lines.txt"));
    ASSERT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "North");
    // Trimming stops at the first and last character that is not blank, so both blanks inside the
    // name stay: 10 characters, then 8 blanks of padding.
    EXPECT_STREQ(doc_->PlayerName[0][0], "A  Batsman        ");
}

TEST_F(ImportTest, MissingTeamsAtTheEndGetEmptyNamesAndNoPlayers) {
    Import(CopyFixture("fewer_teams_than_announced.txt"));
    CCreaseby4Doc& d = *doc_;
    EXPECT_TRUE(prompter_.Shown().empty());
    ASSERT_EQ(d.DataLoaded, 1);
    EXPECT_EQ(d.MatchType, FirstClass);
    EXPECT_EQ(d.TeamCount, 3);
    EXPECT_STREQ(d.TeamName[0], "North");
    EXPECT_STREQ(d.TeamName[1], "South");
    EXPECT_STREQ(d.TeamName[2], "");
    // A team count larger than the teams in the file is no error, since a missing player count
    // reads as 0. A missing player is refused, because its empty figures are not valid.
    EXPECT_EQ(d.PlayerCount[1], 0);
    EXPECT_EQ(d.PlayerCount[2], 0);
    for (int p = 0; p < kMaxPlayers; ++p) EXPECT_STREQ(d.PlayerName[1][p], "                  ");
    // Three teams are announced, so 3 * 2 / 2 = 3 fixtures, although the third team has no name.
    EXPECT_EQ(d.FixtureCount, 3);
    EXPECT_EQ(d.Results.FixtureCountCopy, 3);
    EXPECT_EQ(d.BowlersToPick, 4);
}

TEST_F(ImportTest, ValueLongerThanItsWidthRunsIntoTheNextValue) {
    // The line break before "Gloucestershire Wanderers" is one of its 22 characters; "rers" is read as
    // the player count (0), and the "0" meant as the count becomes the second team's name.
    Import(CopyFixture("long_team_name.txt"));
    ASSERT_EQ(doc_->DataLoaded, 1);
    // 21 characters remain of the 22 read, because the leading line break is trimmed only after
    // the width has been used up.
    EXPECT_STREQ(doc_->TeamName[0], "Gloucestershire Wande");
    EXPECT_EQ(doc_->PlayerCount[0], 0);
    EXPECT_STREQ(doc_->TeamName[1], "0");
    EXPECT_EQ(doc_->PlayerCount[1], 0);
}

TEST_F(ImportTest, ValueOfExactlyItsWidthIsEndedByItsComma) {
    // A 22-character team name, an 18-character player name and a 9-character figure, each followed by
    // its comma; then a 10-digit figure whose last digit becomes the next figure.
    ImportText("$2,1,Somerset Ramblers Club,1,Abcdefghijklmnopqr,123456789,1,20,0,5,30,4,3,1,1,");
    ASSERT_EQ(doc_->DataLoaded, 1) << OnlyBox();
    EXPECT_STREQ(doc_->TeamName[0], "Somerset Ramblers Club");
    EXPECT_STREQ(doc_->PlayerName[0][0], "Abcdefghijklmnopqr");
    EXPECT_EQ(doc_->CareerFigures[0][0][Matches], 123456789);

    // Nine digits fill the first figure, and the next character is a 0, not a comma, so "0"
    // becomes a value of its own. Everything after it moves one place on: 1 lands in
    // BattingAverage, 20 in Reserved, and BowlingOrder gets the 4 meant for the figure before it.
    // Data is already loaded here, so the replace question comes up; no answer is queued, and the
    // import is expected to go ahead.
    ImportText("$2,1,North,1,Player,1234567890,1,20,0,5,30,4,3,1,1,");
    ASSERT_EQ(doc_->DataLoaded, 1) << OnlyBox();
    EXPECT_EQ(doc_->CareerFigures[0][0][Matches], 123456789);
    EXPECT_EQ(doc_->CareerFigures[0][0][BattingPosition], 0) << "the spilled 0 is exactly \"0\"";
    EXPECT_EQ(doc_->CareerFigures[0][0][BowlingOrder], 4);
    EXPECT_EQ(doc_->CareerFigures[0][0][SelectionWeight], 1) << "the file's last value is left unread";
}

TEST_F(ImportTest, DollarMustBeAmongTheFirst2001Characters) {
    std::string tail = "$1,1,North,0,";
    ImportText(std::string(2000, 'x') + tail);
    EXPECT_EQ(doc_->DataLoaded, 1) << "2001st character";
    prompter_.ClearShown();
    // With data still marked as loaded the import would ask its question first, and OnlyBox would
    // then count more than the refusal.
    doc_->DataLoaded = 0;
    ImportText(std::string(2001, 'x') + tail);
    EXPECT_EQ(OnlyBox(), kNotRecognisedBox) << "2002nd character";
    // A CR LF pair counts as one character: 1000 pairs and 1000 letters put the "$" 2001st.
    prompter_.ClearShown();
    std::string pairs;
    for (int i = 0; i < 1000; ++i) pairs += "\r\n";
    // The "$" stands at byte 3001 of the file, yet it is character 2001 once each pair has become
    // a single line break.
    ImportText(pairs + std::string(1000, 'x') + tail);
    EXPECT_EQ(doc_->DataLoaded, 1) << OnlyBox();
}

// Box holds caption and text in the form OnlyBox returns; What names the case in a failure report.
struct RefusedCase {
    const char* What;
    std::string Bytes;
    std::string Box;
};

TEST_F(ImportTest, RefusedFilesShowTheirMessageAndLeaveTheDataEmpty) {
    // One complete player with ten valid figures. The faulty figure cases below vary this row,
    // most of them in its fourth figure.
    const std::string ok = "A,10,1,30,0,0,0,0,2,1,5,";
    // Which message appears depends on how far reading got. A bad "$", form of cricket, team count
    // or player count gives the first; a bad figure gives the second. A figure that reads as 0
    // passes only when its text is exactly "0", so "0.0", " 0", an empty value and a word are all
    // refused alike.
    const RefusedCase cases[] = {
        {"empty file", "", kNotRecognisedBox},
        {"no dollar", "1,1,North,0,", kNotRecognisedBox},
        {"comma right after the dollar", "$,1,1,North,0,", kNotRecognisedBox},
        {"form of cricket 0", "$0,1,North,0,", kNotRecognisedBox},
        {"form of cricket 4", "$4,1,North,0,", kNotRecognisedBox},
        {"form of cricket missing", "$", kNotRecognisedBox},
        {"26 teams", "$1,26,", kNotRecognisedBox},
        {"negative team count", "$1,-1,", kNotRecognisedBox},
        {"26 players", "$1,1,North,26," + ok, kNotRecognisedBox},
        {"negative player count", "$1,1,North,-2,", kNotRecognisedBox},
        {"figure 0.0", "$1,1,North,1,A,10,1,30,0.0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"figure 00", "$1,1,North,1,A,10,1,30,00,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"figure -0", "$1,1,North,1,A,10,1,30,-0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"blank before a 0", "$1,1,North,1,A,10,1,30, 0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"line break before a 0", "$1,1,North,1,A,10,1,30,\n0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"empty figure", "$1,1,North,1,A,10,1,30,,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"word as figure", "$1,1,North,1,A,10,1,thirty,0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"inf is no number", "$1,1,North,1,A,10,1,inf,0,0,0,0,2,1,5,", kMayContainErrorsBox},
        {"last figure missing", "$1,1,North,1,A,10,1,30,0,0,0,0,2,1,", kMayContainErrorsBox},
        {"line break after a 0 instead of its comma", "$1,1,North,1,A,10,1,30,0,0,0,0,2,1,0\n",
         kMayContainErrorsBox},
        {"player missing", "$1,1,North,2," + ok, kMayContainErrorsBox},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.What);
        prompter_.ClearShown();
        // Cleared so that the 1 expected below comes from this case and not from the one before.
        // DataLoaded needs no reset, as each case leaves it at 0 and so no question is asked.
        doc_->ImportFailed = 0;
        ImportText(c.Bytes);
        EXPECT_EQ(OnlyBox(), c.Box);
        EXPECT_EQ(doc_->ImportFailed, 1);
        EXPECT_EQ(doc_->DataLoaded, 0);
        // The path is stored even though the file was refused. Only a path that is too long leaves
        // the old one in place.
        EXPECT_STREQ(doc_->DataFilePath, (dir_ / "data.txt").c_str());
        // Counts must stay within the tables after a refusal too, because loops over teams and
        // players use them as bounds. The 26 or -1 from the file may not remain.
        EXPECT_GE(doc_->TeamCount, 0);
        EXPECT_LE(doc_->TeamCount, kMaxTeams);
        for (int t = 0; t < kMaxTeams; ++t) {
            EXPECT_GE(doc_->PlayerCount[t], 0);
            EXPECT_LE(doc_->PlayerCount[t], kMaxPlayers);
        }
    }
}

TEST_F(ImportTest, NotRecognisedKeepsTheFormAndCountReadButNoNames) {
    // Fills four teams, so that the checks below can tell what a refusal clears from what it
    // leaves behind.
    testing::LoadFixtureTeams(*doc_, FirstClass, 4);
    doc_->DataLoaded = 0;  // no question asked
    ImportText("$7,3,North,0,");
    EXPECT_EQ(OnlyBox(), kNotRecognisedBox);
    // The form 7 is refused, but the team count after it has been read by then, so both values are
    // kept.
    EXPECT_EQ(doc_->MatchType, 7);
    EXPECT_EQ(doc_->TeamCount, 3);
    EXPECT_STREQ(doc_->TeamName[0], "");
    // Row 3 lies beyond the new count of 3 but held the fourth fixture team, so clearing is not
    // limited to the announced teams.
    EXPECT_STREQ(doc_->TeamName[3], "");
    EXPECT_STREQ(doc_->PlayerName[0][0], "");
    EXPECT_EQ(doc_->CareerFigures[0][0][BattingAverage], 0);
    EXPECT_EQ(doc_->PlayerCount[0], 14) << "player counts are not cleared";

    // A team count beyond the tables is not kept.
    ImportText("$1,30,North,0,");
    EXPECT_EQ(doc_->MatchType, 1);
    EXPECT_EQ(doc_->TeamCount, 0);
}

TEST_F(ImportTest, FaultyFigureKeepsWhatWasReadBeforeIt) {
    Import(CopyFixture("zero_written_as_0.0.txt"));
    CCreaseby4Doc& d = *doc_;
    EXPECT_EQ(OnlyBox(), kMayContainErrorsBox);
    EXPECT_EQ(d.DataLoaded, 0);
    EXPECT_EQ(d.ImportFailed, 1);
    EXPECT_EQ(d.MatchType, TestMatch);
    // Names not trimmed nor padded, figures not adjusted.
    EXPECT_STREQ(d.TeamName[0], "\nNorth");
    EXPECT_STREQ(d.PlayerName[0][0], "\nA Batsman");
    // In the sample file 42.5 becomes 41. Here it stays, because the adjustment comes only after
    // every figure has been accepted.
    EXPECT_EQ(d.CareerFigures[0][0][BattingAverage], 42.5);
    EXPECT_EQ(d.CareerFigures[0][0][SelectionWeight], 9);
    EXPECT_STREQ(d.PlayerName[0][1], "\nB Bowler");
    EXPECT_DOUBLE_EQ(d.CareerFigures[0][1][BattingAverage], 12.1);
    EXPECT_EQ(d.CareerFigures[0][1][Reserved], 0) << "the faulty figure reads as 0";
    EXPECT_EQ(d.CareerFigures[0][1][Overs], 0) << "nothing after it is read";
}

TEST_F(ImportTest, FiguresFollowTheConversionRules) {
    // 3 followed by letters reads as 3; a count may carry line breaks and blanks before it.
    ImportText("$ 1 ,\n 1,North,\n2,A,10,3abc,30,0,0,0,0,2,1,5,B,10,2,30,1e1,-4.5,0,0,2,1,5,");
    ASSERT_EQ(doc_->DataLoaded, 1) << OnlyBox();
    EXPECT_EQ(doc_->PlayerCount[0], 2);
    EXPECT_EQ(doc_->CareerFigures[0][0][BattingPosition], 3);
    // "1e1" is accepted with its exponent and reads as 10. It is not 0, so the rule about the
    // exact text "0" does not apply to it.
    EXPECT_EQ(doc_->CareerFigures[0][1][Reserved], 10);
    EXPECT_EQ(doc_->CareerFigures[0][1][Overs], -4.5) << "no overs above 0: left alone";
}

TEST_F(ImportTest, TeamWithNoPlayersHasEighteenBlankRows) {
    ImportText("$2,1,Empty Side,0,");
    ASSERT_EQ(doc_->DataLoaded, 1);
    EXPECT_EQ(doc_->PlayerCount[0], 0);
    // Eighteen is the number of blanks in a row; the loop covers all kMaxPlayers rows.
    for (int p = 0; p < kMaxPlayers; ++p) EXPECT_STREQ(doc_->PlayerName[0][p], "                  ");
}

TEST_F(ImportTest, FixtureCountForOneAndForTwentyFiveTeams) {
    ImportText("$1,1,Only,0,");
    EXPECT_EQ(doc_->FixtureCount, 0);
    // Fills both tables to their limits, 25 teams of 25 players, so that the last index, 24, is
    // written for each.
    std::string full = "$2,25,";
    for (int t = 0; t < 25; ++t) {
        // Appended piece by piece: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + std::string.
        full.append("Team ").append(std::to_string(t)).append(",25,");
        for (int p = 0; p < 25; ++p)
            full.append("P").append(std::to_string(p)).append(",20,5,30,0,0,0,0,3,1,5,");
    }
    doc_->DataLoaded = 0;
    ImportText(full);
    ASSERT_EQ(doc_->DataLoaded, 1) << OnlyBox();
    // 25 * 24 / 2 = 300, the largest fixture count the team limit allows.
    EXPECT_EQ(doc_->FixtureCount, 300);
    EXPECT_EQ(doc_->Results.FixtureCountCopy, 300);
    EXPECT_STREQ(doc_->TeamName[24], "Team 24");
    EXPECT_STREQ(doc_->PlayerName[24][24], "P24               ");
}

TEST_F(ImportTest, NulByteEndsTheTextOfItsValue) {
    const char raw[] = "$1,1,Nor\0th,1,A\0B,10,1,30,0,0,0,0,2,1,5\0x,";
    // The explicit length keeps the NUL bytes inside the text and drops just the terminator the
    // compiler adds. Built from the bare pointer, the string would end at "Nor".
    ImportText(std::string(raw, sizeof raw - 1));
    ASSERT_EQ(doc_->DataLoaded, 1) << OnlyBox();
    // The characters between the NUL and the comma are read and dropped. If reading stopped at the
    // NUL, "th" would be taken as the player count.
    EXPECT_STREQ(doc_->TeamName[0], "Nor");
    EXPECT_STREQ(doc_->PlayerName[0][0], "A                 ");
    EXPECT_EQ(doc_->CareerFigures[0][0][SelectionWeight], 5);
}

TEST_F(ImportTest, ReplacingLoadedDataAsksFirstAndNoOrCancelChangeNothing) {
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    std::string path = CopyFixture("sample.txt");
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        prompter_.ClearShown();
        prompter_.Queue(answer);
        Import(path);
        ASSERT_EQ(prompter_.Shown().size(), 1u);
        const ShownBox& box = prompter_.Shown()[0];
        EXPECT_EQ(box.Text, "Replace current data and results?");
        EXPECT_EQ(box.Caption, "creaseby4");
        EXPECT_EQ(box.ButtonSet, Buttons::YesNoCancel);
        EXPECT_EQ(box.IconKind, Icon::Question);
        EXPECT_EQ(doc_->DataLoaded, 1);
        // Declining the question is not a failed import, so the flag stays 0 and no further box
        // follows.
        EXPECT_EQ(doc_->ImportFailed, 0);
        EXPECT_STREQ(doc_->DataFilePath, "/nonexistent/fixture.txt");
        EXPECT_STREQ(doc_->TeamName[0], "Northshire");
        EXPECT_EQ(doc_->MatchType, FirstClass);
    }
    prompter_.ClearShown();
    prompter_.Queue(Answer::Yes);
    Import(path);
    // Just the question: a successful import shows no message of its own.
    EXPECT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "North");
    EXPECT_STREQ(doc_->TeamName[1], "") << "the old second team is gone";
}

TEST_F(ImportTest, WithoutAPrompterTheQuestionTakesItsFirstButton) {
    // No box can be shown from here on. The import must still decide, and takes Yes, the first
    // button of Yes, No and Cancel.
    doc_->SetPrompter(nullptr);
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    Import(CopyFixture("sample.txt"));
    EXPECT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "North");
    // Yes again: the second file replaces the first.
    ImportText("$2,1,South,0,");
    EXPECT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->TeamName[0], "South");
}

TEST_F(ImportTest, PathTooLongForTheDataFilePathIsRefusedBeforeAnythingChanges) {
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    // Build an existing file whose full path is exactly 249 characters, and one of 250.
    std::string base = (dir_ / "").string();
    // The length is built up from directories of 60 letters because common file systems limit a
    // single name to 255 bytes. The loop stops early enough to leave room for the file name: a
    // starting directory shorter than 229 characters leaves 16 to 76 letters "f" before ".txt".
    fs::path deep = dir_;
    while (deep.string().size() + 1 + 60 < 249 - 20) deep /= std::string(60, 'd');
    fs::create_directories(deep);
    std::string stem = deep.string() + "/";
    // With a stem of 200 characters this gives 45 letters and the 4 of ".txt", 249 in all.
    std::string ok = stem + std::string(249 - stem.size() - 4, 'f') + ".txt";
    std::string tooLong = stem + std::string(250 - stem.size() - 4, 'f') + ".txt";
    ASSERT_EQ(ok.size(), 249u);
    ASSERT_EQ(tooLong.size(), 250u);
    // Both files have the same valid content, so only the length of the path can decide the
    // outcome.
    std::ofstream(tooLong) << "$1,1,North,0,";
    std::ofstream(ok) << "$1,1,North,0,";

    Import(tooLong);
    EXPECT_EQ(OnlyBox(), kNotRecognisedBox) << "no question first";
    EXPECT_EQ(doc_->ImportFailed, 1);
    // Other refusals empty the data and store the new path. This check comes before all that, so
    // the loaded teams remain usable.
    EXPECT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->DataFilePath, "/nonexistent/fixture.txt");
    EXPECT_STREQ(doc_->TeamName[0], "Northshire");

    prompter_.ClearShown();
    Import(ok);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].Text, "Replace current data and results?");
    EXPECT_EQ(doc_->DataLoaded, 1);
    EXPECT_STREQ(doc_->DataFilePath, ok.c_str());
    EXPECT_STREQ(doc_->TeamName[0], "North");
}

// A refused import shows it best: nothing draws between the seeding and the refusal.
TEST_F(ImportTest, ImportReseedsTheGeneratorBeforeReadingTheFile) {
    // Same seed as the document gets in SetUp, so its first two numbers are the ones a reseeded
    // document must give.
    RandomSource fresh(1234u);
    int32_t first = fresh.Random(1000000), second = fresh.Random(1000000);
    // One refusal from each stage: no "$" at all, a form of cricket out of range, and a faulty
    // figure after names have been read.
    for (const std::string& bytes :
         {std::string(""), std::string("$5,"), std::string("$1,1,North,1,A,0.0,")}) {
        // Moves the generator on by one number. Without reseeding, the first round would already
        // continue from the second number of the sequence.
        doc_->Random(7);
        ImportText(bytes);
        EXPECT_EQ(doc_->Random(1000000), first) << bytes;
        EXPECT_EQ(doc_->Random(1000000), second) << bytes;
    }
}

TEST_F(ImportTest, UnreadableFileIsNotRecognised) {
    Import((dir_ / "no such file.txt").string());
    EXPECT_EQ(OnlyBox(), kNotRecognisedBox);
    prompter_.ClearShown();
    Import(dir_.string());  // a directory opens but reads nothing
    EXPECT_EQ(OnlyBox(), kNotRecognisedBox);
    // The path is stored before the content is judged, so even a directory ends up here.
    EXPECT_STREQ(doc_->DataFilePath, dir_.c_str());
}

// Odd inputs fed to the import under the sanitizers: each must end, quickly, with one message or none.
TEST_F(ImportTest, HostileFilesNeverCrashOrHang) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 bytes(20240611u);
    auto randomBytes = [&](size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(bytes() & 0xff);
        return s;
    };
    auto repeated = [](const std::string& piece, size_t times) {
        std::string s;
        s.reserve(piece.size() * times);
        for (size_t i = 0; i < times; ++i) s += piece;
        return s;
    };
    // Inputs that begin with a valid head get past the early checks, so that the loops over teams
    // and players meet the odd bytes too. In the last one all ten figures are exactly "0", the one
    // spelling of zero that is accepted.
    const std::pair<const char*, std::string> inputs[] = {
        {"empty", ""},
        {"binary", randomBytes(64 * 1024)},
        {"binary after a valid head", "$1,25," + randomBytes(64 * 1024)},
        {"a million commas", std::string(1000000, ',')},
        {"a million commas after the dollar", "$" + std::string(1000000, ',')},
        {"a million commas after a valid head", "$1,25," + std::string(1000000, ',')},
        {"NUL bytes", std::string(100000, '\0')},
        {"NUL bytes after a valid head", "$2,25," + std::string(100000, '\0')},
        {"10 MB of digits", "$1,25," + std::string(10 * 1024 * 1024, '9')},
        {"10 MB without a dollar", std::string(10 * 1024 * 1024, 'x')},
        {"carriage returns", "$1,1," + std::string(100000, '\r')},
        {"huge numbers", "$99999999999999,99999999999,"},
        {"huge figures", "$3,1,N,1,P,9e9999999,-9e999999,1e-999999,1,1e308,1e308,1e308,-1,3,1e308,"},
        {"every team full of zeros",
         "$2,25," + repeated("T,25," + repeated("P,0,0,0,0,0,0,0,0,0,0,", 25), 25)},
    };
    for (const auto& [what, content] : inputs) {
        SCOPED_TRACE(what);
        prompter_.ClearShown();
        // Some inputs may load. Without this reset the next round would ask the replace question,
        // and a box would no longer mean a refusal.
        doc_->DataLoaded = 0;
        auto start = std::chrono::steady_clock::now();
        ImportText(content);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_LE(prompter_.Shown().size(), 1u);
        // A refusal and a message always go together. ImportFailed is not reset in this loop, so
        // an import that succeeds after a refused one has to clear it itself.
        EXPECT_EQ(doc_->ImportFailed == 1, prompter_.Shown().size() == 1);
        EXPECT_EQ(doc_->DataLoaded, 1 - doc_->ImportFailed);
        EXPECT_GE(doc_->TeamCount, 0);
        EXPECT_LE(doc_->TeamCount, kMaxTeams);
        for (int t = 0; t < kMaxTeams; ++t) {
            EXPECT_GE(doc_->PlayerCount[t], 0);
            EXPECT_LE(doc_->PlayerCount[t], kMaxPlayers);
            // At most 22 characters for a team and 18 for a player; a longer result would also
            // point to a missing terminator.
            EXPECT_LT(std::strlen(doc_->TeamName[t]), 23u);
            for (int p = 0; p < kMaxPlayers; ++p) EXPECT_LT(std::strlen(doc_->PlayerName[t][p]), 19u);
        }
    }
}

struct CountCase {
    const char* Text;
    int32_t Value;
};

// Reading skips leading white space, takes one sign and stops at the first character that is no
// digit, so "- 3" gives 0. Values out of range are held at the nearest limit: 2147483648 becomes
// 2147483647. The lower limit is written as -2147483647 - 1 because 2147483648 does not fit a
// 32-bit int.
TEST(NumberText, CountsReadAsAtoiWouldWithinTheIntegerRange) {
    const CountCase cases[] = {
        {"12", 12},
        {"  \n\t12abc", 12},
        {"-3", -3},
        {"+4", 4},
        {"", 0},
        {"abc", 0},
        {"- 3", 0},
        {"3 4", 3},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999", -2147483647 - 1},
    };
    for (const CountCase& c : cases) EXPECT_EQ(CountFromText(c.Text), c.Value) << '"' << c.Text << '"';
}

struct FigureCase {
    const char* Text;
    double Value;
};

// Results stay finite: "1e999" gives the largest double, not infinity, and "0.00001e999" does too,
// since 1e994 is still out of range. An exponent without digits is ignored, so "1e+" is 1, and
// "0x10" stops at the x and gives 0.
TEST(NumberText, FiguresReadAsAtofWouldWithoutWordsOrHexadecimal) {
    const double max = std::numeric_limits<double>::max();
    const FigureCase cases[] = {
        {"42.5", 42.5},  {" \n42.5x", 42.5}, {".5", 0.5},     {"5.", 5.0},      {"-2.5e-1", -0.25},
        {"+7", 7.0},     {"1e3", 1000.0},    {"1E+2", 100.0}, {"1e", 1.0},      {"1e+", 1.0},
        {"3abc", 3.0},   {"", 0.0},          {".", 0.0},      {"-", 0.0},       {"inf", 0.0},
        {"nan", 0.0},    {"0x10", 0.0},      {"1e999", max},  {"-1e999", -max}, {"0.00001e999", max},
        {"1e-999", 0.0},
    };
    // Exact comparison is right here, as every expected value can be represented exactly as a
    // double.
    for (const FigureCase& c : cases) EXPECT_EQ(FigureFromText(c.Text), c.Value) << '"' << c.Text << '"';
}

}  // namespace
}  // namespace creaseby
