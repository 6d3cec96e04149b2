// SPDX-License-Identifier: GPL-3.0-or-later
// Turns imported career figures into working figures: per-match overs, runs per 100 balls, reshaped batting
// averages, and newcomers' figures pulled towards those of comparable players.
#include <cmath>

#include "document/document.h"

namespace creaseby {
namespace {

enum GroupKind { kBatsmen = 0, kTailEnders = 1, kBowlersStrikeRate = 2, kBowlersEconomy = 3 };

struct GroupTotal {
    double Sum = 0.0;
    int Members = 0;
};

bool IsBatsman(const double* c) {
    return std::trunc(std::fabs(c[BattingPosition])) < 8.0;
}

GroupTotal SumGroup(const PlayerData& d, int kind) {
    GroupTotal total;
    for (int t = 0; t < TeamsInTables(d.TeamCount); ++t) {
        for (int p = 0; p < d.PlayerCount[t] && p < kMaxPlayers; ++p) {
            const double* c = d.CareerFigures[t][p];
            bool bowler = c[Overs] > 0.0;
            bool member = kind == kBatsmen             ? IsBatsman(c)
                          : kind == kTailEnders        ? !IsBatsman(c)
                          : kind == kBowlersStrikeRate ? bowler
                          : kind == kBowlersEconomy    ? bowler
                                                       : false;
            if (!member) continue;
            total.Sum += kind == kBowlersStrikeRate ? c[StrikeRate]
                         : kind == kBowlersEconomy  ? c[Economy]
                                                    : c[BattingAverage];
            ++total.Members;
        }
    }
    return total;
}

// A group's reference value, or nothing when the group has no members to take a mean of.
struct Reference {
    double Value = 0.0;
    bool Known = false;
};

}  // namespace

// The mean of a group (0 batsmen, 1 tail-enders, 2 bowlers' strike rate, 3 bowlers' economy); 0 for a group
// without members.
double CCreaseby4Doc::GroupMean(int kind) const {
    GroupTotal total = SumGroup(*this, kind);
    return total.Members > 0 ? total.Sum / total.Members : 0.0;
}

void CCreaseby4Doc::AdjustCareerFigures() {
    // Every reference comes from the figures as read, before any player is changed. A group without
    // members has no mean; the newcomers of that kind then keep that figure as it stands.
    auto reference = [this](int kind) {
        const GroupTotal total = SumGroup(*this, kind);
        Reference r;
        r.Known = total.Members > 0;
        if (r.Known) r.Value = total.Sum / total.Members;
        return r;
    };
    Reference batsman = reference(kBatsmen);
    if (batsman.Known) batsman.Value = batsman.Value * 9 / 10;
    Reference tail = reference(kTailEnders);
    if (tail.Known) tail.Value = tail.Value * 9 / 10;
    Reference strikeRate = reference(kBowlersStrikeRate);
    if (strikeRate.Known) strikeRate.Value = strikeRate.Value * 10 / 9;
    Reference economy = reference(kBowlersEconomy);
    if (economy.Known) economy.Value = economy.Value * 10 / 9 * 16;

    for (int t = 0; t < kMaxTeams; ++t) {
        for (int p = 0; p < kMaxPlayers; ++p) {
            double* c = CareerFigures[t][p];

            if (c[BattingAverage] > 37) {
                c[BattingAverage] = std::trunc(37 + std::pow(c[BattingAverage] - 37, 0.9));
            } else {
                c[BattingAverage] += 1;
            }

            if (c[Overs] > 0) {
                if (c[Matches] == 0) {
                    // Overs bowled in no matches give no overs per match: he is taken as not bowling.
                    c[Overs] = 0;
                } else {
                    c[Overs] = std::trunc(c[Overs] / c[Matches]);
                    c[Economy] = std::trunc(c[Economy] * 100 / 6);
                }
            }

            double m = c[Matches];
            if (DataCorrection && m < 11) {
                const Reference& batting = IsBatsman(c) ? batsman : tail;
                if (batting.Known)
                    c[BattingAverage] = ((10 - m) * batting.Value + m * c[BattingAverage]) / 10;
                if (economy.Known) c[Economy] = ((10 - m) * economy.Value + m * c[Economy]) / 10;
                if (strikeRate.Known) c[StrikeRate] = ((10 - m) * strikeRate.Value + m * c[StrikeRate]) / 10;
            }
        }
    }
}

}  // namespace creaseby
