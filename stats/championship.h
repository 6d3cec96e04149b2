// SPDX-License-Identifier: GPL-3.0-or-later
// The championship rules of the team-selection dialog, applied to the dialog's copies of the competition.
#pragma once

#include <cstdint>

#include "tables/capacities.h"

namespace creaseby {

class Prompter;

// Which leg the Championship button last presented in this dialog; None (read as the first leg) until it
// presents a fixture.
enum class LegChoice { None, First, Second };

struct ChampionshipCopy {
    int32_t TeamCount = 0;
    int32_t FixtureCount = 0;
    int32_t HomeAndAway = 0;
    int32_t Played = 0;  // ChampionshipMatches
    int32_t FixtureOffset = 0;
    int32_t FixtureIndex = 0;
    int32_t FixtureOrder[kMaxTeams] = {};
    int32_t Championship = 0;  // the dialog's championship flag
    int32_t Series = 0;        // the dialog's series flag
    int32_t StartTournament = 0;
    int32_t SecondLeg = 0;
    LegChoice Leg = LegChoice::None;
    // Once the button has been pressed in this dialog, OK orients the fixture by the leg choice even when
    // the press presented nothing (a No at the completed-championship prompt leaves it on the first leg).
    bool ButtonPressed = false;
};

// Team indexes, -1 where the fixture names no team of the data.
struct FixturePair {
    int32_t Home = -1, Touring = -1;
};

// The next fixture with its home side for the given leg (the first team is at home in the first leg).
FixturePair NextFixture(const ChampionshipCopy& c, bool secondLeg);

// The Championship button. True when it chose a fixture for the two team lists (in pair).
bool PresentChampionshipFixture(ChampionshipCopy& c, Prompter& prompts, FixturePair& pair);

// On OK: false when the user would rather keep the championship than play this pair (the dialog stays open).
bool CheckChampionshipSelection(ChampionshipCopy& c, int home, int touring, Prompter& prompts);

}  // namespace creaseby
