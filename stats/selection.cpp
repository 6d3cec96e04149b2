// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's balanced eleven and the team's marked first eleven.
#include "stats/selection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/fixed_text.h"

namespace creaseby {
namespace {

// A team of the loaded data: the lists only offer teams 0..TeamCount-1.
bool ValidTeam(const PlayerData& d, int team) {
    return IsTeamIndex(team) && team < d.TeamCount;
}

// The squad size the selections work on, kept within the tables whatever the count says.
int SquadSize(const PlayerData& d, int team) {
    return std::clamp<int32_t>(d.PlayerCount[team], 0, kMaxPlayers);
}

// A wicket-keeper: his bowling order, truncated towards zero, is negative (it is -1 in the data).
bool IsKeeper(const double* c) {
    return std::trunc(c[BowlingOrder]) < 0.0;
}

// A sort key with no NaN in it, so that every ordering below is a strict weak one.
double Key(double value, double ifNaN) {
    return std::isnan(value) ? ifNaN : value;
}

double BattingPlace(const double* c) {
    return Key(std::trunc(std::fabs(c[BattingPosition])), std::numeric_limits<double>::infinity());
}

bool HasKeeper(const PlayerData& d, int team) {
    return FirstKeeper(d, team) >= 0;
}

// Stable sort of the eleven ascending by usual batting place.
void SortByBattingPlace(const PlayerData& d, int team, int32_t* first, int32_t* last) {
    std::stable_sort(first, last, [&](int32_t a, int32_t b) {
        return BattingPlace(d.CareerFigures[team][a]) < BattingPlace(d.CareerFigures[team][b]);
    });
}

}  // namespace

int32_t FirstKeeper(const PlayerData& data, int team) {
    for (int p = 0; p < SquadSize(data, team); ++p) {
        if (IsKeeper(data.CareerFigures[team][p])) return p;
    }
    return -1;
}

bool ComputerSelection(const PlayerData& data, int team, int bowlersToPick, RandomSource& rng,
                       int32_t (&eleven)[kElevenSize], int32_t& keeper) {
    // Decided from the squad alone, before any draw, so that a refusal leaves the generator untouched.
    if (!ValidTeam(data, team) || SquadSize(data, team) < kElevenSize || !HasKeeper(data, team)) return false;

    const int n = SquadSize(data, team);
    const auto& figures = data.CareerFigures[team];

    double weight[kMaxPlayers];
    int32_t order[kMaxPlayers];
    for (int p = 0; p < n; ++p) {
        weight[p] = (rng.Random(100) / 100.0) * (figures[p][SelectionWeight] + 5.0);
        order[p] = p;
    }
    const double lowest = -std::numeric_limits<double>::infinity();
    std::stable_sort(order, order + n,
                     [&](int32_t a, int32_t b) { return Key(weight[a], lowest) > Key(weight[b], lowest); });

    bool taken[kMaxPlayers] = {};
    int32_t chosen[kElevenSize];
    int count = 0;
    auto take = [&](int32_t p) {
        taken[p] = true;
        chosen[count++] = p;
    };

    for (int i = 0; i < n; ++i) {
        if (IsKeeper(figures[order[i]])) {
            take(order[i]);
            break;
        }
    }
    const int32_t chosenKeeper = chosen[0];

    // Bowlers: passes over the order with the limit on overs per match lowered by one after each pass. A
    // player first qualifies in the pass whose limit lies just below his overs, so taking the candidates by
    // that pass, and within a pass in order, is the same as walking pass after pass; it also ends when no
    // one is left who could ever qualify (overs not a number, or minus infinity).
    const double startLimit = data.MatchType == OneDay ? 5.0 : 15.0;
    auto passKey = [&](double overs) {
        return overs > startLimit ? std::numeric_limits<double>::infinity() : std::ceil(overs);
    };
    int32_t candidates[kMaxPlayers];
    int candidateCount = 0;
    for (int i = 0; i < n; ++i) {
        double overs = figures[order[i]][Overs];
        if (!taken[order[i]] && !std::isnan(overs) && overs != lowest)
            candidates[candidateCount++] = order[i];
    }
    std::stable_sort(candidates, candidates + candidateCount, [&](int32_t a, int32_t b) {
        return passKey(figures[a][Overs]) > passKey(figures[b][Overs]);
    });
    const int bowlers = std::clamp(bowlersToPick, 0, kElevenSize - 1);
    for (int i = 0; i < candidateCount && i < bowlers; ++i) take(candidates[i]);

    // Openers, then the middle order, then fillers, each walk from the start of the order; a walk that
    // finds too few leaves its places to the next one.
    auto walk = [&](int wanted, auto&& eligible) {
        for (int i = 0; i < n && wanted > 0 && count < kElevenSize; ++i) {
            int32_t p = order[i];
            if (!taken[p] && eligible(figures[p])) {
                take(p);
                --wanted;
            }
        }
    };
    auto fielder = [](const double* c) { return c[BowlingOrder] > -1.0; };
    walk(2, [&](const double* c) { return c[BattingPosition] < 3.0 && fielder(c); });
    walk(3, [&](const double* c) { return c[BattingPosition] < 7.0 && fielder(c); });
    walk(kElevenSize, fielder);
    // A squad whose other players are all keepers (or carry no bowling order) still fields eleven.
    walk(kElevenSize, [](const double*) { return true; });

    SortByBattingPlace(data, team, chosen, chosen + kElevenSize);
    std::copy(chosen, chosen + kElevenSize, eleven);
    keeper = chosenKeeper;
    return true;
}

bool FirstElevenSelection(const PlayerData& data, int team, int32_t (&eleven)[kElevenSize]) {
    if (!ValidTeam(data, team) || SquadSize(data, team) < kElevenSize) return false;

    const int n = SquadSize(data, team);
    const auto& figures = data.CareerFigures[team];
    int32_t chosen[kElevenSize];
    int marked = 0;
    // The first eleven marked in the data, in squad order; marks beyond eleven players are not used.
    for (int p = 0; p < n && marked < kElevenSize; ++p) {
        if (figures[p][BattingPosition] < 0) chosen[marked++] = p;
    }
    // Batting positions -1, -2, -3 ...: descending signed value.
    std::stable_sort(chosen, chosen + marked, [&](int32_t a, int32_t b) {
        return figures[a][BattingPosition] > figures[b][BattingPosition];
    });

    // Too few marked: the first unmarked players of the squad make up the side, batting after the marked
    // ones in their usual places.
    int count = marked;
    for (int p = 0; p < n && count < kElevenSize; ++p) {
        if (!(figures[p][BattingPosition] < 0)) chosen[count++] = p;
    }
    SortByBattingPlace(data, team, chosen + marked, chosen + kElevenSize);

    std::copy(chosen, chosen + kElevenSize, eleven);
    return true;
}

std::string CannotFieldElevenMessage(const PlayerData& data, int team, int mode) {
    if (!ValidTeam(data, team)) return "The team chosen is not in the player data.";
    std::string name = FixedText(data.TeamName[team]);
    int n = SquadSize(data, team);
    if (n < kElevenSize) {
        return name + " cannot field an eleven: its squad has " + std::to_string(n) +
               (n == 1 ? " player." : " players.");
    }
    if (mode == 0 && !HasKeeper(data, team)) {
        return name +
               " has no wicket-keeper (a player with bowling order -1), so the computer cannot pick its "
               "eleven.";
    }
    return {};
}

}  // namespace creaseby
