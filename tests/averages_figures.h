// SPDX-License-Identifier: GPL-3.0-or-later
// A player's averages set by hand, for tests of the pages and files that show them.
#pragma once

#include "tables/averages.h"

namespace creaseby::testing {

inline PlayerAverages Batting(int matches, int innings, int notOuts, int runs, int high, int hundreds = 0,
                              int fifties = 0, int doubles = 0) {
    PlayerAverages a{};
    a.MatchCount = matches;
    a.Innings = innings;
    a.NotOuts = notOuts;
    a.Runs = runs;
    a.HighScore = high;
    a.Hundreds = hundreds;
    a.Fifties = fifties;
    a.DoubleHundreds = doubles;
    a.BestRuns = 1000;
    return a;
}

inline void Bowling(PlayerAverages& a, int overs, int maidens, int runs, int wickets, int bestW, int bestR,
                    int tens, int hauls) {
    a.OversBowled = overs;
    a.Maidens = maidens;
    a.RunsConceded = runs;
    a.Wickets = wickets;
    a.BestWickets = bestW;
    a.BestRuns = bestR;
    a.TenWicketMatches = tens;
    a.Hauls = hauls;
}

}  // namespace creaseby::testing
