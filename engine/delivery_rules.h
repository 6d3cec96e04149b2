// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of a delivery's dismissal and scoring tests, shared by the tests and by the over that
// bowls them. The over works out the parts that stay fixed for a batsman and a bowler once, and then
// each delivery does the rest in exactly the same order, so both paths give the same numbers.
#pragma once

#include <cstdint>

#include "document/document.h"
#include "engine/arithmetic.h"

namespace creaseby::delivery {

// Turn above 5 helps a spinner twice as much as movement above 5 helps the others.
inline double AdjustedStrikeRate(const double* bowler, const PitchConditions& pitch, bool spinner) {
    return spinner ? bowler[StrikeRate] - (2 * pitch.Turn - 10) : bowler[StrikeRate] - (pitch.Movement - 5);
}

inline bool IsSpinner(const double* bowler) {
    return bowler[BowlingType] == 3.0;
}

// Multi-innings odds before fatigue, fixed for a batsman against a bowler.
inline int32_t MultiInningsBaseOdds(double avg, double srAdj, int matchType) {
    const double d = matchType == TestMatch ? 55 : 50;
    return TruncateToInt(avg * srAdj * 20 / d);
}

inline int32_t MultiInningsOdds(int32_t base, int balls) {
    const int fatigue = balls > 150 ? balls - 150 : 0;
    const int64_t odds = int64_t{base} - fatigue;
    return odds < 1 ? 5 : static_cast<int32_t>(odds);
}

// One-day odds up to the scaling by the innings length and the wicket divisor.
inline double OneDayBaseOdds(double avg, double srAdj, int n, int wicketDivisor) {
    double t = avg * srAdj;
    if (n >= 20) {
        t = t * (0.4 * n);
    } else {
        t = t * 8;
    }
    return t / wicketDivisor;
}

// What a one-day delivery's tests take from the state of the innings at the start of the over.
struct OneDayOver {
    int Overs;
    int Innings;
    int OversLeftWithThis;  // N + 1 - overs
    float FiveAggression;
    bool Death;         // overs > 0.8 x N - 5
    double DeathOvers;  // overs - 0.8 x N
    int Phase;          // 0 opening overs, 1 middle overs, 2 last fifth
    float SettleBase;   // overs + Aggression, or overs / 2 - 15 + Aggression in the middle overs
};

inline OneDayOver OneDayOverOf(const MatchState& m, const InningsCard& card, int innings) {
    const int n = m.OversPerInnings;
    const int overs = card.Overs;
    OneDayOver o;
    o.Overs = overs;
    o.Innings = innings;
    o.OversLeftWithThis = n + 1 - overs;
    o.FiveAggression = 5.0f * m.Aggression;
    o.Death = overs > 0.8 * n - 5;
    o.DeathOvers = overs - 0.8 * n;
    if (overs < (n - 5) / 3) {
        o.Phase = 0;
        o.SettleBase = overs + m.Aggression;
    } else if (overs < static_cast<int>(0.8 * n)) {
        o.Phase = 1;
        o.SettleBase = (overs / 2 - 15) + m.Aggression;
    } else {
        o.Phase = 2;
        o.SettleBase = overs + m.Aggression;
    }
    return o;
}

// The rest of the one-day odds, given the delivery's Random(25).
inline int32_t OneDayOdds(double base, int draw, const OneDayOver& o, int wickets, int runs, int target) {
    double t = base;
    t = t - o.Overs / 4;
    t = t - draw;
    t = t - o.FiveAggression;
    // Before the last fifth the bracket is negative and lowers the risk; at the death, with wickets in hand,
    // it raises it.
    if (o.Death) t = t - 20 * (o.DeathOvers - wickets);
    if (o.Innings == 2) {
        const float q = static_cast<float>(target - runs) / static_cast<float>(o.OversLeftWithThis);
        t = t - static_cast<float>(o.OversLeftWithThis) * q / 10;
    }
    const int32_t odds = TruncateToInt(t);
    return odds < 1 ? 5 : odds;
}

// 5 x form + bat, where bat is the batting average helped or hindered by the pace of the pitch.
inline double StrokeBase(int form, double avg, int pace) {
    return 5 * form + (avg + (pace - 5));
}

// Runs of a multi-innings stroke from its Random(100): 99 gives 6, 91..98 4, 88..90 3, 81..87 2, 71..80 1,
// and below 71 nothing (a scoring stroke may still produce nothing).
inline constexpr int8_t kMultiInningsStrokeRuns[100] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //  0..24
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 25..49
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,  // 50..74
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 6,  // 75..99
};

inline int MultiInningsStrokeRuns(int s) {
    return kMultiInningsStrokeRuns[s];
}

// A batsman settles in over his first 50 balls.
inline int MultiInningsSettle(int balls) {
    return balls < 50 ? balls / 5 : 10;
}

// The scoring test with its threshold 5 x form + bat + settle already added up.
inline int MultiInningsRunsAgainst(CCreaseby4Doc& doc, double threshold, double economy) {
    if (!(doc.Random(150) < threshold) && !(doc.Random(80) < economy)) return 0;
    return MultiInningsStrokeRuns(doc.Random(100));
}

inline int MultiInningsRuns(CCreaseby4Doc& doc, double strokeBase, double economy, int balls) {
    return MultiInningsRunsAgainst(doc, strokeBase + MultiInningsSettle(balls), economy);
}

// Runs of a one-day stroke from its Random(ShotRange), with B = BoundaryShift: above B / 2 + 96 gives 6,
// above B + 84 4, above B + 80 3, above 2B + 65 2, above 2B + 60 1. For every shift a match can draw
// (-8..6) the thresholds rise in that order, so the runs can be counted; any other shift takes the
// thresholds one by one.
inline int OneDayStrokeRuns(int s, int b) {
    if (b >= -15 && b <= 15) {
        const int band = (s > 2 * b + 60) + (s > 2 * b + 65) + (s > b + 80) + (s > b + 84) + (s > b / 2 + 96);
        return band + (band == 5);
    }
    if (s > b / 2 + 96) return 6;
    if (s > b + 84) return 4;
    if (s > b + 80) return 3;
    if (s > 2 * b + 65) return 2;
    if (s > 2 * b + 60) return 1;
    return 0;
}

// Three phases: the opening overs, the middle overs and the last fifth of the innings, each with its own
// draw and its own settling-in allowance.
inline int OneDayRuns(CCreaseby4Doc& doc, double strokeBase, double economy, int balls, const OneDayOver& o) {
    float settle;
    int draw;
    if (o.Phase == 0) {
        settle = o.SettleBase + static_cast<float>(balls) / 4;
        draw = doc.Random(90);
    } else if (o.Phase == 1) {
        settle = o.SettleBase + static_cast<float>(balls) / 4;
        draw = doc.Random(100);
    } else {
        settle = o.SettleBase + static_cast<float>(balls) / 2;
        draw = doc.Random(80);
    }
    if (!(draw < strokeBase + settle) && !(doc.Random(200) < economy)) return 0;

    return OneDayStrokeRuns(doc.Random(doc.Match.ShotRange), doc.Match.BoundaryShift);
}

}  // namespace creaseby::delivery
