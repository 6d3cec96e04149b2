// SPDX-License-Identifier: GPL-3.0-or-later
// The shared reading of the player data file: the verdict, each problem with its place, and the values
// the import takes, checked against faulty files and against the reading the import always made.
#include "document/player_data_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace creaseby {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

PlayerDataText Read(const std::string& text) {
    return ReadPlayerDataText(Bytes(text));
}

// A player of a sound team: bats, bowls 10 overs a match, not the keeper.
std::string Bowler(const std::string& name) {
    return name + ",50,5,30,0,500,40,4.5,2,1,5,\n";
}
std::string Keeper(const std::string& name) {
    return name + ",50,7,25,0,0,0,0,-1,1,5,\n";
}
std::string Batsman(const std::string& name) {
    return name + ",50,2,40,0,0,0,0,0,1,5,\n";
}
// A team that the program can play: 11 players, a keeper and 5 bowlers; its name line is line 2 when it
// is the first team.
std::string SoundTeam(const std::string& name) {
    std::string t = name + ",11,\n" + Keeper("K");
    for (int i = 0; i < 5; ++i) t += Bowler("B" + std::to_string(i));
    for (int i = 0; i < 5; ++i) t += Batsman("T" + std::to_string(i));
    return t;
}

struct Expected {
    ProblemKind Kind;
    ProblemField Field;
    int Line, Column;
    int Team, Player, Figure;
    std::string Says;  // a part of the message
};

struct FaultCase {
    const char* What;
    std::string Text;
    ImportVerdict Verdict;
    std::vector<Expected> Problems;  // every problem, in order
};

constexpr auto R = ProblemKind::Refusal;
constexpr auto W = ProblemKind::Warning;

TEST(PlayerDataText, EachRefusalAndWarningIsFoundWhereItStands) {
    const std::string head = "Teams$1,1,\n";
    const std::string one = "Teams$1,2,\n" + SoundTeam("North");  // a second team follows on line 14
    const FaultCase cases[] = {
        {"a sound file", "Teams$1,1,\n" + SoundTeam("North"), ImportVerdict::Accepted, {}},
        {"empty file",
         "",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::File, 1, 1, -1, -1, -1, "the file is empty"}}},
        {"no dollar",
         "1,1,North,0,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::File, 1, 1, -1, -1, -1, "ends before a \"$\""}}},
        {"dollar too late",
         std::string(2001, 'x') + "$1,0,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::File, 1, 1, -1, -1, -1, "first 2001 characters"}}},
        {"form of cricket 4",
         "Teams\n$4,1,N,0,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::Form, 2, 2, -1, -1, -1, "form of cricket is \"4\": it must be 1"},
          {W, ProblemField::Team, 2, 6, 0, -1, -1, "has 0 players"}}},
        {"comma right after the dollar",
         "$,1,N,0,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::Form, 1, 2, -1, -1, -1, "form of cricket is \"\""},
          {W, ProblemField::Team, 1, 5, 0, -1, -1, "has 0 players"}}},
        {"26 teams",
         "$1,\n26,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::TeamCount, 2, 1, -1, -1, -1, "number of teams is \"\\n26\", which reads as 26"}}},
        {"negative player count",
         head + "North,-2,",
         ImportVerdict::NotRecognised,
         {{R, ProblemField::PlayerCount, 2, 7, 0, -1, -1, "players of team 1 (North) is \"-2\""}}},
        {"zero written 0.0",
         head + "North,1,\nAl,10,1,0.0,0,0,0,0,0,0,0,",
         ImportVerdict::MayContainErrors,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "has 1 player: a side needs 11"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1, "no wicket-keeper"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1, "0 bowlers"},
          {R, ProblemField::Figure, 3, 9, 0, 0, 2,
           "figure 3 (batting average) of player 1 (Al) of team 1 (North) is \"0.0\", which reads as 0"}}},
        {"empty figure, a word, and a line break before a 0: all three listed",
         "Teams$2,1,\n" + std::string("North,11,\n") + Keeper("K") + "Al,10,,x,\n0,0,0,0,0,0,0,\n" +
             Bowler("B1") + Bowler("B2") + Bowler("B3") + Bowler("B4") + Batsman("T1") + Batsman("T2") +
             Batsman("T3") + Batsman("T4") + Batsman("T5"),
         ImportVerdict::MayContainErrors,
         {{R, ProblemField::Figure, 4, 7, 0, 1, 1, "figure 2 (batting position) of player 2 (Al)"},
          {R, ProblemField::Figure, 4, 8, 0, 1, 2, "\"x\", which is not a number"},
          {R, ProblemField::Figure, 5, 1, 0, 1, 3, "line break or blank before its 0"}}},
        {"file ends inside a player",
         head + "North,1,\nAl,10,1,",
         ImportVerdict::MayContainErrors,
         {{R, ProblemField::Figure, 3, 9, 0, 0, 2, "the file ends before figure 3 (batting average)"}}},
        {"fewer teams than announced",
         "Teams$1,3,\n" + SoundTeam("North"),
         ImportVerdict::Accepted,
         {{W, ProblemField::Team, 14, 1, 1, -1, -1,
           "ends at team 2 of the 3 it announces: teams 2 to 3 have no players"}}},
        {"team name of 21 characters",
         one + "Abcdefghij Klmnopqrst,0,",
         ImportVerdict::Accepted,
         {{W, ProblemField::TeamName, 14, 1, 1, -1, -1, "is 21 characters long: the team-selection dialog"},
          {W, ProblemField::Team, 14, 1, 1, -1, -1, "has 0 players"}}},
        {"team name running past its 22 characters",
         one + "Gloucestershire Wanderers,0,",
         ImportVerdict::Accepted,
         {{W, ProblemField::TeamName, 14, 1, 1, -1, -1,
           "the name of team 2 runs 4 characters past the 22 a value of its kind holds (its comma is missing "
           "or too far on): those characters are read as the number of players of team 2 (Gloucestershire "
           "Wande), and every later value as the one after it"},
          {W, ProblemField::TeamName, 14, 1, 1, -1, -1, "is 21 characters long"},
          {W, ProblemField::Team, 14, 1, 1, -1, -1, "has 0 players"},
          {W, ProblemField::PlayerCount, 14, 22, 1, -1, -1, "\"rers\" is not a number: it is read as 0"},
          {W, ProblemField::File, 14, 27, -1, -1, -1, "the text from here on is not read"}}},
        {"a count running past its 9 characters, with nothing after it",
         head + "North,000000000000,",
         ImportVerdict::Accepted,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "has 0 players"},
          {W, ProblemField::PlayerCount, 2, 7, 0, -1, -1,
           "the number of players of team 1 (North) runs 3 characters past the 9 a value of its kind holds "
           "(its comma is missing or too far on): those characters are not read, as nothing follows it"},
          {W, ProblemField::File, 2, 16, -1, -1, -1, "the text from here on is not read"}}},
        {"a count one character too long",
         head + "North,0000000000,",
         ImportVerdict::Accepted,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "has 0 players"},
          {W, ProblemField::PlayerCount, 2, 7, 0, -1, -1,
           "the number of players of team 1 (North) runs 1 character past the 9 a value of its kind holds"},
          {W, ProblemField::File, 2, 16, -1, -1, -1, "the text from here on is not read"}}},
        {"player name running into the first figure, which then refuses the file",
         head + "North,1,\nAbcdefghijklmnopqrstu,10,1,30,0,0,0,0,-1,1,5,",
         ImportVerdict::MayContainErrors,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "has 1 player"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1, "no wicket-keeper"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1, "0 bowlers"},
          {W, ProblemField::PlayerName, 3, 1, 0, 0, -1,
           "the name of player 1 of team 1 (North) runs 4 characters past the 18 a value of its kind holds "
           "(its "
           "comma is missing or too far on): those characters are read as figure 1 (matches) of player 1 "
           "(Abcdefghijklmnopq) of team 1 (North), and every later value as the one after it"},
          {R, ProblemField::Figure, 3, 18, 0, 0, 0, "is \"rstu\", which is not a number"},
          {W, ProblemField::File, 3, 44, -1, -1, -1, "the text from here on is not read"}}},
        {"NUL inside a name",
         head + "North,1,\nAl" + std::string(1, '\0') + "x,10,1,30,0,0,0,0,-1,1,5,",
         ImportVerdict::Accepted,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "has 1 player"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1, "0 bowlers"},
          {W, ProblemField::PlayerName, 3, 1, 0, 0, -1, "holds a NUL character"}}},
        {"no keeper, too few bowlers in one-day data",
         "Teams$1,1,\nNorth,11,\n" + Bowler("B1") + Bowler("B2") + Bowler("B3") + Bowler("B4") +
             std::string("Slow,50,5,30,0,20,40,4.5,2,1,5,\n") + Batsman("T1") + Batsman("T2") +
             Batsman("T3") + Batsman("T4") + Batsman("T5") + Batsman("T6"),
         ImportVerdict::Accepted,
         {{W, ProblemField::Team, 2, 1, 0, -1, -1, "no wicket-keeper"},
          {W, ProblemField::Team, 2, 1, 0, -1, -1,
           "has 4 bowlers (players other than the wicket-keeper who "
           "bowl at least one over a match): a one-day side must pick 5"}}},
        {"four bowlers are enough in first-class data",
         "Teams$2,1,\nNorth,11,\n" + Keeper("K") + Bowler("B1") + Bowler("B2") + Bowler("B3") + Bowler("B4") +
             Batsman("T1") + Batsman("T2") + Batsman("T3") + Batsman("T4") + Batsman("T5") + Batsman("T6"),
         ImportVerdict::Accepted,
         {}},
        {"overs in no matches",
         "Teams$2,1,\nNorth,11,\n" + Keeper("K") + Bowler("B1") + Bowler("B2") + Bowler("B3") + Bowler("B4") +
             std::string("New,0,5,30,0,12,40,4.5,2,1,5,\n") + Batsman("T2") + Batsman("T3") + Batsman("T4") +
             Batsman("T5") + Batsman("T6"),
         ImportVerdict::Accepted,
         {{W, ProblemField::Figure, 8, 14, 0, 5, 4,
           "player 6 (New) of team 1 (North) has bowled 12 overs in 0 "
           "matches: he is taken as not bowling"}}},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.What);
        const PlayerDataText text = Read(c.Text);
        EXPECT_EQ(text.Verdict, c.Verdict);
        EXPECT_EQ(text.Problems.size(), c.Problems.size()) << ProblemDetails(text);
        if (text.Problems.size() != c.Problems.size()) continue;
        for (size_t i = 0; i < c.Problems.size(); ++i) {
            const DataProblem& got = text.Problems[i];
            const Expected& want = c.Problems[i];
            SCOPED_TRACE(got.Message);
            EXPECT_EQ(got.Kind, want.Kind);
            EXPECT_EQ(got.Field, want.Field);
            EXPECT_EQ(got.Place.Line, want.Line);
            EXPECT_EQ(got.Place.Column, want.Column);
            EXPECT_EQ(got.Team, want.Team);
            EXPECT_EQ(got.Player, want.Player);
            EXPECT_EQ(got.Figure, want.Figure);
            EXPECT_NE(got.Message.find(want.Says), std::string::npos);
        }
    }
}

TEST(PlayerDataText, PlacesCountLinesByLineFeedsAndColumnsInBytes) {
    // A CR LF pair ends a line as a line feed does; a lone CR is a character of its line.
    const PlayerDataText text = Read("a\r\nb$1,\r\n2,\rN,0,\nS,0,");
    ASSERT_EQ(text.Teams.size(), 2u);
    EXPECT_EQ(text.Preamble, "a\nb$");
    EXPECT_EQ(text.ValuesOffset, 5u);
    EXPECT_EQ(text.Form.Place.Line, 2);
    EXPECT_EQ(text.Form.Place.Column, 3);
    EXPECT_EQ(text.TeamCount.Place.Column, 5) << "the value begins with the line break";
    EXPECT_EQ(text.TeamCount.Shown.Line, 3);
    EXPECT_EQ(text.TeamCount.Shown.Column, 1);
    EXPECT_EQ(text.Teams[0].Name.Text, "\rN");
    EXPECT_EQ(text.Teams[0].Name.Place.Column, 3);
    EXPECT_EQ(text.Teams[1].Name.Text, "\nS");
    EXPECT_EQ(text.Teams[1].Name.Shown.Line, 4);
    EXPECT_EQ(text.Teams[1].Name.Shown.Column, 1);
}

TEST(PlayerDataText, ValuesTakenStopAtTheImportsRefusal) {
    struct Case {
        std::string Text;
        int Taken;
    } cases[] = {
        {"$1,1,N,0,", 4},
        {"$9,1,N,0,", 2},  // the counts are kept even when the form is refused
        {"x", 2},          // and even without a "$"
        {"$1,30,", 2},
        {"$1,1,N,26,", 4},  // name and refused count
        {"$1,1,N,1,A,1,,3,4,5,6,7,8,9,10,", 7},
        {"$1,2,N,0,", 4 + 2},  // the missing team reads as empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Read(c.Text).ValuesTaken, c.Taken);
    }
}

ValueText Value(const std::string& text) {
    ValueText v;
    v.Text = text;
    return v;
}

TEST(PlayerDataText, ConversionsAreThoseOfTheImport) {
    EXPECT_EQ(CountOf(Value("\n 12abc")), 12);
    EXPECT_EQ(CountOf(Value("-3")), -3);
    EXPECT_EQ(CountOf(Value("x")), 0);
    EXPECT_DOUBLE_EQ(FigureOf(Value(" 2.5e1x")), 25.0);
    EXPECT_EQ(FigureOf(Value("inf")), 0.0);
}

// The reading as the import made it before it had a reading of its own: characters in order, a CR LF as
// one line feed, values of at most their width into a buffer a NUL cuts short. The shared reading must take
// the very same bytes, value for value, so that every table the import fills is as it always was.
class FormerReader {
public:
    explicit FormerReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    int Next() {
        if (pushedCount_ > 0) return pushed_[--pushedCount_];
        if (at_ >= bytes_.size()) return EOF;
        int c = bytes_[at_++];
        if (c != '\r') return c;
        if (at_ >= bytes_.size()) return '\r';
        int after = bytes_[at_++];
        if (after == '\n') return '\n';
        pushed_[pushedCount_++] = after;
        return '\r';
    }
    bool SkipPreamble() {
        for (int read = 0; read < 2001; ++read) {
            int c = Next();
            if (c == EOF) return false;
            if (c == '$') return true;
        }
        return false;
    }
    // The buffer as the import's table row held it: every character taken, a NUL where the text ends.
    std::string Value(int width) {
        char out[32] = {};
        int length = 0, textLength = -1;
        while (length < width) {
            int c = Next();
            if (c == EOF || c == ',') break;
            if (c == '\0' && textLength < 0) textLength = length;
            out[length++] = static_cast<char>(c);
        }
        if (length == width) {
            int c = Next();
            if (c != ',' && c != EOF) pushed_[pushedCount_++] = c;
        }
        out[textLength < 0 ? length : textLength] = '\0';
        return std::string(out, sizeof out);
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
    int pushed_[2] = {};
    int pushedCount_ = 0;
};

std::string Row(const ValueText& v) {
    std::string row(32, '\0');
    const std::string& taken = v.NulCut ? v.Taken : v.Text;
    std::memcpy(row.data(), taken.data(), taken.size());
    return row;
}

// Walks the file as the import did and compares each value it took; returns how many it took.
int CompareWithFormerReading(const std::vector<uint8_t>& bytes) {
    const PlayerDataText text = ReadPlayerDataText(bytes);
    FormerReader former(bytes);
    bool recognised = former.SkipPreamble();
    int taken = 0;
    auto take = [&](const ValueText& v, int width) {
        EXPECT_EQ(former.Value(width), Row(v)) << "value " << taken;
        ++taken;
    };
    take(text.Form, 9);
    take(text.TeamCount, 9);
    const int32_t form = CountOf(text.Form), teams = CountOf(text.TeamCount);
    if (form < 1 || form > 3 || teams < 0 || teams > 25) recognised = false;
    EXPECT_EQ(text.Verdict == ImportVerdict::NotRecognised && text.ValuesTaken == 2, !recognised);
    if (!recognised) {
        EXPECT_EQ(text.ValuesTaken, 2);
        return taken;
    }
    bool refused = false;
    for (int t = 0; t < teams && !refused; ++t) {
        if (t >= static_cast<int>(text.Teams.size())) {
            ADD_FAILURE() << "team " << t << " not read";
            return taken;
        }
        const TeamText& team = text.Teams[t];
        take(team.Name, 22);
        take(team.Count, 9);
        const int32_t players = CountOf(team.Count);
        if (players < 0 || players > 25) {
            EXPECT_EQ(text.Verdict, ImportVerdict::NotRecognised);
            refused = true;
            break;
        }
        for (int p = 0; p < players && !refused; ++p) {
            take(team.Players.at(p).Name, 18);
            for (int f = 0; f < 10 && !refused; ++f) {
                const ValueText& v = team.Players.at(p).Figures[f];
                take(v, 9);
                if (FigureOf(v) == 0.0 && v.Text != "0") {
                    EXPECT_EQ(text.Verdict, ImportVerdict::MayContainErrors);
                    refused = true;
                }
            }
        }
    }
    if (!refused) {
        EXPECT_EQ(text.Verdict, ImportVerdict::Accepted);
    }
    EXPECT_EQ(text.ValuesTaken, taken);
    return taken;
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayerDataText, TakesTheSameValuesAsTheFormerReadingOfEveryKnownFile) {
    const fs::path source = CREASEBY_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"data", "tests/data/import", "fuzz/corpus/import"}) {
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            CompareWithFormerReading(FileBytes(entry.path()));
            ++files;
        }
    }
    EXPECT_GT(files, 10);
}

// Files made of the characters that matter to the reading, in every mix: commas, line breaks, carriage
// returns, NULs, digits, zeros, signs and letters.
TEST(PlayerDataText, TakesTheSameValuesAsTheFormerReadingOfRandomFiles) {
    std::mt19937 random(20261219);
    const std::string alphabet(",,,,\n\r\r\0 0001239.-+eAb$", 23);
    for (int n = 0; n < 3000; ++n) {
        std::string text = n % 2 == 0 ? "$" : "x\r$";
        text += std::to_string(random() % 4) + "," + std::to_string(random() % 4) + ",";
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(n);
        CompareWithFormerReading(Bytes(text));
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(PlayerDataText, FileReadingRefusesWhatIsNoRegularFile) {
    std::vector<uint8_t> bytes;
    std::string reason;
    EXPECT_FALSE(ReadPlayerDataFile("/nonexistent/creaseby/data.txt", bytes, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(ReadPlayerDataFile(fs::temp_directory_path().string(), bytes, reason));
    EXPECT_EQ(reason, "it is a folder");
    EXPECT_TRUE(ReadPlayerDataFile(CREASEBY_SOURCE_DIR "/tests/data/import/sample.txt", bytes, reason));
    EXPECT_EQ(ReadPlayerDataText(bytes).Verdict, ImportVerdict::Accepted);
}

TEST(PlayerDataText, DetailsNameTheRefusalFirstThenTheWarnings) {
    const PlayerDataText text = Read("$1,1,\nNorth,1,\nAl,10,1,0.0,0,0,0,0,0,0,0,");
    const std::string details = ProblemDetails(text);
    EXPECT_EQ(
        details.rfind("Line 3, column 9: figure 3 (batting average) of player 1 (Al) of team 1 (North)", 0),
        0u)
        << details;
    EXPECT_NE(details.find("\nAlso worth a look:\nLine 2, column 1: team 1 (North) has 1 player"),
              std::string::npos)
        << details;
}

}  // namespace
}  // namespace creaseby
