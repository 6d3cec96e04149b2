// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seeded matches of every form: the scorecards keep their sums, and every match ends with a result.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "season/season_updates.h"
#include "tests/engine_support.h"
#include "view/match_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::kMatchesPerForm;

struct FormCase {
    const char* Label;
    int MatchType;
    int Overs;  // one-day overs per innings
};

std::string Name(const CCreaseby4Doc& doc, int team, int player) {
    return doc.PlayerName[team][player];
}

bool InEleven(const MatchState& m, int team, int player) {
    for (int s = 0; s < kElevenSize; ++s) {
        if (m.Elevens[team][s] == player) return true;
    }
    return false;
}

// The texts that carry the bowler's name put "b " in column 20 and the name from column 22.
bool NamesBowler(const char* howOut, const std::string& bowler) {
    return std::strlen(howOut) == 22 + bowler.size() && std::strncmp(howOut + 20, "b ", 2) == 0 &&
           bowler == howOut + 22;
}

bool IsFixedText(const char* howOut) {
    for (const char* text : {"             run out                ", "       hit ball twice      ",
                             "        handled ball      ", "     obstructing field    "}) {
        if (std::strcmp(howOut, text) == 0) return true;
    }
    return false;
}

void CheckInnings(const CCreaseby4Doc& doc, int c, const std::string& where) {
    SCOPED_TRACE(where + " innings " + std::to_string(c));
    const MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[c];
    const int batting = m.BattingTeamOf[c];
    const int fielding = m.FieldingTeamOf[c];
    ASSERT_NE(batting, fielding);

    EXPECT_EQ(card.Extras, card.Wides + card.NoBalls + card.Byes + card.LegByes);
    int batRuns = 0, out = 0, balls = 0;
    for (int p = 0; p < kMaxPlayers; ++p) {
        batRuns += card.BatsmanRuns[p];
        balls += card.BallsFaced[p];
        const bool notOut = std::strcmp(card.HowOut[p], kNotOutText) == 0;
        if (!notOut) out += 1;
        if (!InEleven(m, batting, p)) {
            EXPECT_TRUE(notOut) << p;
            EXPECT_EQ(card.BatsmanRuns[p], 0);
            EXPECT_EQ(card.BallsFaced[p], 0);
        }
    }
    EXPECT_EQ(card.Runs, batRuns + card.Extras);
    EXPECT_EQ(card.Wickets, out);
    ASSERT_LE(card.Wickets, 10);
    for (int w = 1; w < card.Wickets; ++w) EXPECT_LE(card.FallOfWicket[w - 1], card.FallOfWicket[w]);
    if (card.Wickets > 0) {
        EXPECT_LE(card.FallOfWicket[card.Wickets - 1], card.Runs);
    }

    int bowlerRuns = 0, completed = 0, partial = 0, partialBalls = 0, credited = 0;
    for (int j = 0; j < card.BowlersUsedCount; ++j) {
        const int b = card.BowlersUsed[j];
        const BowlingFigures& f = card.Figures[b];
        bool inAttack = false;
        for (int a = 0; a < card.AttackSize; ++a) inAttack = inAttack || card.Attack[a] == b;
        EXPECT_TRUE(inAttack) << b;
        bowlerRuns += f.Runs;
        completed += f.Overs;
        credited += f.Wickets;
        EXPECT_LE(f.Maidens, f.Overs);
        EXPECT_GE(f.Balls, 0);
        EXPECT_LE(f.Balls, 5);
        if (f.Balls > 0) {
            partial += 1;
            partialBalls += f.Balls;
        }
        // His wickets are the how-out texts that end with his name.
        int named = 0;
        for (int p = 0; p < kMaxPlayers; ++p)
            named += NamesBowler(card.HowOut[p], Name(doc, fielding, b)) ? 1 : 0;
        EXPECT_EQ(f.Wickets, named) << Name(doc, fielding, b);
        if (MatchTypeValue(doc.MatchType) == OneDay) {
            EXPECT_LE(f.Overs + (f.Balls > 0 ? 1 : 0), (m.OversPerInnings + 4) / 5) << Name(doc, fielding, b);
        }
    }
    EXPECT_EQ(bowlerRuns, card.Runs - card.Byes - card.LegByes);
    EXPECT_LE(partial, 1);
    EXPECT_EQ(completed + partial, card.Overs);
    EXPECT_EQ(balls, 6 * completed + partialBalls);

    // Every other text is a dismissal not credited to the bowler.
    int fixed = 0;
    for (int p = 0; p < kMaxPlayers; ++p) {
        const char* text = card.HowOut[p];
        if (std::strcmp(text, kNotOutText) == 0) continue;
        bool named = false;
        for (int j = 0; j < card.BowlersUsedCount; ++j) {
            named = named || NamesBowler(text, Name(doc, fielding, card.BowlersUsed[j]));
        }
        if (!named) {
            EXPECT_TRUE(IsFixedText(text)) << '"' << text << '"';
            fixed += 1;
        }
    }
    EXPECT_EQ(credited + fixed, card.Wickets);

    if (doc.MatchType == OneDay) {
        EXPECT_LE(card.Overs, m.OversPerInnings);
        EXPECT_EQ(card.Declared, 0);
    } else if (c == 2 && card.Declared) {
        EXPECT_GT(card.Runs, m.Innings[1].Runs) << "innings 2 declared while behind or level";
    }
}

int Number(const std::string& s) {
    return std::stoi(s);
}

void CheckResult(const CCreaseby4Doc& doc, const std::string& where) {
    SCOPED_TRACE(where);
    const MatchState& m = doc.Match;
    const std::string text = m.ResultText;
    const InningsCard& last = m.Innings[m.CurrentInnings];
    const int t = m.Target - 1;
    const std::string bat = doc.TeamName[m.BattingSide];
    const std::string field = doc.TeamName[m.FieldingSide];
    std::smatch g;
    static const std::regex oneDayWin("(\\w+) won by (\\d+) (wickets?|runs?)");
    static const std::regex testWin("(\\w+) won by (an innings and )?(\\d+) (wickets?|runs?)");
    static const std::regex fcWin(
        "(\\w+) (\\d+)pts beat (\\w+) (\\d+)pts by (an innings and )?(\\d+) (wickets?|runs?)");
    static const std::regex fcLevel("Match (Tied|Drawn) \\((\\w+) (\\d+)pts, (\\w+) (\\d+)pts\\)");

    auto checkMargin = [&](const std::string& winner, bool innings, int margin, const std::string& unit) {
        EXPECT_EQ(unit.back() == 's', margin != 1) << text;
        if (innings) {
            EXPECT_EQ(margin, -t);
            EXPECT_EQ(unit.substr(0, 3), "run");
        } else if (unit.substr(0, 3) == "wic") {
            EXPECT_EQ(winner, bat);
            EXPECT_EQ(margin, 10 - last.Wickets);
            EXPECT_GT(last.Runs, t);
        } else {
            EXPECT_EQ(winner, field);
            EXPECT_EQ(margin, t - last.Runs);
            // Only a one-day side can lose by runs without being bowled out: its overs run out.
            if (doc.MatchType == OneDay) {
                EXPECT_TRUE(last.Wickets == 10 || last.Overs == m.OversPerInnings);
            } else {
                EXPECT_EQ(last.Wickets, 10);
            }
        }
        EXPECT_EQ(doc.TeamName[m.Winner], winner);
    };

    if (doc.MatchType == OneDay) {
        EXPECT_EQ(m.CurrentInnings, 2);
        if (text == " Match Tied") {
            EXPECT_EQ(last.Runs, t);
            EXPECT_EQ(m.Winner, -1);
        } else {
            ASSERT_TRUE(std::regex_match(text, g, oneDayWin)) << '"' << text << '"';
            checkMargin(g[1], false, Number(g[2]), g[3]);
        }
        return;
    }
    EXPECT_EQ(m.CurrentInnings, 4);
    if (doc.MatchType == TestMatch) {
        if (text == " Match Tied" || text == "Match Drawn") {
            EXPECT_EQ(m.Winner, -1);
            if (text == " Match Tied") {
                EXPECT_EQ(last.Wickets, 10);
                EXPECT_EQ(last.Runs, t);
            }
        } else {
            ASSERT_TRUE(std::regex_match(text, g, testWin)) << '"' << text << '"';
            checkMargin(g[1], g[2].matched, Number(g[3]), g[4]);
        }
        return;
    }
    if (std::regex_match(text, g, fcLevel)) {
        EXPECT_EQ(m.Winner, -1);
        EXPECT_EQ(g[2], doc.TeamName[m.BattingTeamOf[1]]);
        EXPECT_EQ(g[4], doc.TeamName[m.BattingTeamOf[2]]);
        EXPECT_EQ(Number(g[3]), m.BattingBonus[0] + m.BowlingBonus[1]);
        EXPECT_EQ(Number(g[5]), m.BattingBonus[1] + m.BowlingBonus[0]);
    } else {
        ASSERT_TRUE(std::regex_match(text, g, fcWin)) << '"' << text << '"';
        checkMargin(g[1], g[5].matched, Number(g[6]), g[7]);
        const int winnerPoints = Number(g[2]) - 16;
        const int p1 = m.BattingBonus[0] + m.BowlingBonus[1];
        const int p2 = m.BattingBonus[1] + m.BowlingBonus[0];
        EXPECT_EQ(winnerPoints, m.Winner == m.BattingTeamOf[1] ? p1 : p2);
        EXPECT_EQ(Number(g[4]), m.Winner == m.BattingTeamOf[1] ? p2 : p1);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(m.BattingBonus[i], 0);
        EXPECT_LE(m.BattingBonus[i], 4);
        EXPECT_GE(m.BowlingBonus[i], 0);
        EXPECT_LE(m.BowlingBonus[i], 4);
    }
}

void CheckMatch(const CCreaseby4Doc& doc, const std::string& where) {
    const MatchState& m = doc.Match;
    ASSERT_GE(m.InningsCount, 2) << where;
    ASSERT_LE(m.InningsCount, doc.MatchType == OneDay ? 2 : 4) << where;
    for (int c = 1; c <= m.InningsCount; ++c) CheckInnings(doc, c, where);
    if (doc.MatchType != OneDay) {
        int overs = 0;
        for (int c = 1; c <= m.InningsCount; ++c) overs += m.Innings[c].Overs;
        EXPECT_EQ(overs, m.MatchLength - m.OversLeft) << where;
        EXPECT_GE(m.OversLeft, 1) << where;
        const int margin = doc.MatchType == TestMatch ? 200 : 150;
        if (m.InningsCount >= 3 && m.BattingTeamOf[3] == m.BattingTeamOf[2]) {
            EXPECT_GT(m.InningsTotal[1], m.InningsTotal[2] + margin) << where << ": follow-on not due";
        } else if (m.InningsCount >= 3) {
            EXPECT_LE(m.InningsTotal[1], m.InningsTotal[2] + margin) << where << ": follow-on not enforced";
        }
    }
    CheckResult(doc, where);
}

// Elevens vary with the seed: the first eleven, one with the reserve keeper, and one without any keeper.
void ChooseElevens(CCreaseby4Doc& doc, uint32_t seed, int32_t (&home)[11], int32_t (&away)[11]) {
    for (int s = 0; s < kElevenSize; ++s) home[s] = away[s] = s;
    if (seed % 3 == 1) away[6] = 13;
    if (seed % 7 == 3) home[6] = 11;
    doc.Pitch[seed % 4] = {static_cast<int32_t>(seed % 11), static_cast<int32_t>((seed / 11) % 11),
                           static_cast<int32_t>((seed / 121) % 11)};
}

class SeededMatches : public ::testing::TestWithParam<FormCase> {};

TEST_P(SeededMatches, KeepTheirSumsAndEndWithAResult) {
    const FormCase& form = GetParam();
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
    testing::LoadFixtureTeams(*doc, form.MatchType, 4);
    const int matches = form.MatchType == OneDay && form.Overs != 50 ? kMatchesPerForm / 3 : kMatchesPerForm;
    for (int n = 0; n < matches; ++n) {
        const uint32_t seed = 1000 + n;
        testing::UseSeed(*doc, seed);
        int32_t home[11], away[11];
        ChooseElevens(*doc, seed, home, away);
        PlayMatch(*doc, n % 4, (n + 1 + n / 4) % 4 == n % 4 ? (n + 2) % 4 : (n + 1 + n / 4) % 4, home, away,
                  1, 1, form.Overs);
        CheckMatch(*doc, std::string(form.Label) + " seed " + std::to_string(seed));
        if (HasFatalFailure() || HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SeededMatches,
    ::testing::Values(FormCase{"one-day 50", OneDay, 50}, FormCase{"one-day 10", OneDay, 10},
                      FormCase{"one-day 23", OneDay, 23}, FormCase{"one-day 60", OneDay, 60},
                      FormCase{"first-class", FirstClass, 50}, FormCase{"test", TestMatch, 50}),
    [](const auto& info) {
        std::string name = info.param.Label;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') ch = '_';
        }
        return name;
    });

TEST(SeededMatches, SameSeedPlaysTheSameMatchByteForByte) {
    for (int matchType : {OneDay, FirstClass, TestMatch}) {
        auto a = std::make_unique<CCreaseby4Doc>(nullptr, 77u);
        auto b = std::make_unique<CCreaseby4Doc>(nullptr, 77u);
        testing::LoadFixtureTeams(*a, matchType, 3);
        testing::LoadFixtureTeams(*b, matchType, 3);
        int32_t eleven[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int n = 0; n < 5; ++n) {
            PlayMatch(*a, n % 3, (n + 1) % 3, eleven, eleven, 0, 1, 40);
            PlayMatch(*b, n % 3, (n + 1) % 3, eleven, eleven, 0, 1, 40);
            ASSERT_EQ(std::memcmp(&a->Match, &b->Match, sizeof a->Match), 0) << matchType << " match " << n;
            ViewPorts ports;
            CCreaseby4View viewA(*a, ports), viewB(*b, ports);
            viewA.m_nInningsPlayed = viewB.m_nInningsPlayed = a->Match.InningsCount;
            EXPECT_EQ(BuildMatchText(*a, viewA), BuildMatchText(*b, viewB));
        }
        EXPECT_EQ(a->Rng.Draws(), b->Rng.Draws());

        auto c = std::make_unique<CCreaseby4Doc>(nullptr, 78u);
        testing::LoadFixtureTeams(*c, matchType, 3);
        PlayMatch(*c, 0, 1, eleven, eleven, 0, 1, 40);
        a->Rng.SetFixedSeed(77u);
        a->Rng.Seed();
        PlayMatch(*a, 0, 1, eleven, eleven, 0, 1, 40);
        EXPECT_NE(std::memcmp(&a->Match.Innings, &c->Match.Innings, sizeof a->Match.Innings), 0);
    }
}

}  // namespace
}  // namespace creaseby
