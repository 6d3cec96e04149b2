// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/championship.h"

#include "platform/prompter.h"

namespace creaseby {
namespace {

// The team index at a position in the fixture order, or -1 when the position or the entry stored
// there is out of range. The position is 64-bit so that NextFixture can add offset and index
// without overflow.
int32_t TeamAt(const ChampionshipCopy& c, int64_t position) {
    if (position < 0 || position >= TeamsInTables(c.TeamCount)) return -1;
    int32_t team = c.FixtureOrder[position];
    return team >= 0 && team < c.TeamCount ? team : -1;
}

// The second leg begins once the first leg's fixtures have all been played.
bool LegRuleSaysSecond(const ChampionshipCopy& c) {
    return c.Played >= c.FixtureCount;
}

// Back to the first fixture of the rotation.
void Rewind(ChampionshipCopy& c) {
    c.FixtureIndex = 0;
    // With 6 teams the offset is 3, so the first fixture pairs order positions 0 and 3.
    c.FixtureOffset = c.TeamCount / 2;
}

}  // namespace

FixturePair NextFixture(const ChampionshipCopy& c, bool secondLeg) {
    int32_t first = TeamAt(c, c.FixtureIndex);
    int32_t second = TeamAt(c, static_cast<int64_t>(c.FixtureOffset) + c.FixtureIndex);
    return secondLeg ? FixturePair{second, first} : FixturePair{first, second};
}

bool PresentChampionshipFixture(ChampionshipCopy& c, Prompter& prompts, FixturePair& pair) {
    c.ButtonPressed = true;
    int32_t legs = c.HomeAndAway == 1 ? 2 : 1;
    // Exactly one leg is done, say 15 of 30 matches. SecondLeg = 1 makes AdvanceCompetition rewind
    // the rotation without resetting the results.
    if (c.HomeAndAway == 1 && c.Played == c.FixtureCount) {
        c.StartTournament = 1;
        c.SecondLeg = 1;
        Rewind(c);
    }
    // With the championship flag off, the count doesn't matter; with it on, only a full count (15
    // * 2 = 30) goes on to the new tournament prompt.
    if (c.Championship == 0 || c.Played != c.FixtureCount * legs) {
        if (c.Series == 1 && c.Championship == 0) {
            Answer a = prompts.Ask("Starting a championship will delete previous results and averages!",
                                   "Previous Fixtures Played", Buttons::OkCancel, Icon::Warning);
            if (a != Answer::Ok) return false;
            c.Championship = 1;
            Rewind(c);
        }
        if (c.Championship == 1 || c.Series == 0) {
            c.Championship = 1;
            bool second = LegRuleSaysSecond(c);
            c.Leg = second ? LegChoice::Second : LegChoice::First;
            pair = NextFixture(c, second);
            return true;
        }
        return false;
    }
    Answer a = prompts.Ask("Commence new tournament? N.B. this will reset results and averages.",
                           "Championship Completed", Buttons::YesNo, Icon::Question);
    if (a != Answer::Yes) return false;
    c.StartTournament = 1;
    c.SecondLeg = 0;
    c.Leg = LegChoice::First;
    c.Championship = 1;
    Rewind(c);
    // Played still holds the finished total, from which LegRuleSaysSecond would answer second, so
    // the first leg is passed outright.
    pair = NextFixture(c, false);
    return true;
}

bool CheckChampionshipSelection(ChampionshipCopy& c, int home, int touring, Prompter& prompts) {
    if (c.Championship != 1) return true;
    // After a press the stored leg decides, since a newly chosen tournament starts on its first
    // leg while Played is still full.
    bool second = c.ButtonPressed ? c.Leg == LegChoice::Second : LegRuleSaysSecond(c);
    FixturePair expected = NextFixture(c, second);
    // The same two teams with home and touring swapped don't match.
    if (expected.Home == home && expected.Touring == touring) return true;
    Answer a = prompts.Ask("This selection will end championship! Continue?", "Not Championship Selection",
                           Buttons::YesNo, Icon::Question);
    if (a != Answer::Yes) return false;
    // With the flag at 0, AdvanceCompetition counts the match but leaves the rotation unadvanced.
    c.Championship = 0;
    return true;
}

}  // namespace creaseby
