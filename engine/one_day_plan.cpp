// SPDX-License-Identifier: GPL-3.0-or-later
// One-day matches: the bowler of every over of an innings, planned before the first ball.
#include "engine/engine.h"

namespace creaseby {
namespace {

// A search that has not settled after this many rounds is treated as one that cannot settle. Searches that
// can settle do so within a handful of rounds.
constexpr int kSearchRoundsLimit = 1000000;

struct PlanSlots {
    int Size;
    int Quota[kElevenSize];
    int Count[kElevenSize];

    int Left(int j) const { return Quota[j] - Count[j]; }

    int LeftInAttack() const {
        int total = 0;
        for (int j = 0; j < Size; ++j) total += Left(j);
        return total;
    }

    // The slot left holding more than half of what remains: -1 when there is none, -2 when several are (which
    // cannot happen while no slot has gone past its quota). Counts do not change during a search, so it is
    // worked out once per over.
    int Dominant() const {
        const int half = LeftInAttack() / 2;
        int dominant = -1;
        for (int j = 0; j < Size; ++j) {
            if (Left(j) > half) dominant = dominant == -1 ? j : -2;
        }
        return dominant;
    }

    // Nobody other than s may be left holding more than half of what remains.
    static bool Balanced(int s, int dominant) { return dominant == -1 || dominant == s; }

    bool MayBowl(int j, int previous) const { return Count[j] < Quota[j] && j != previous; }

    // Some slot may bowl and passes the balance rule.
    bool SearchCanSettle(int previous, int dominant) const {
        for (int j = 0; j < Size; ++j) {
            if (MayBowl(j, previous) && Balanced(j, dominant)) return true;
        }
        return false;
    }

    // When no slot satisfies every rule: first give up the balance rule (the slot with most overs left),
    // then the rule against two overs running.
    int Fallback(int previous) const {
        int best = -1;
        for (int j = 0; j < Size; ++j) {
            if (MayBowl(j, previous) && (best < 0 || Left(j) > Left(best))) best = j;
        }
        if (best >= 0) return best;
        if (previous >= 0 && previous < Size && Count[previous] < Quota[previous]) return previous;
        // Every allowance is used up, which the quotas of a five-man attack never allow before the last
        // two overs; the least used bowler then bowls.
        for (int j = 0; j < Size; ++j) {
            if (j != previous && (best < 0 || Count[j] < Count[best])) best = j;
        }
        return best >= 0 ? best : 0;
    }
};

}  // namespace

void PlanOneDayBowling(CCreaseby4Doc& doc, int innings) {
    MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const int n = m.OversPerInnings;

    PlanSlots slots{};
    slots.Size = card.AttackSize;
    const int q = (n + 4) / 5;
    for (int j = 0; j < 10; ++j) slots.Quota[j] = q;
    for (int j = 5; j < 10; ++j) {
        if (q > 2) slots.Quota[j] = doc.Random(q - 2) + 2;
    }
    // The openers keep one over each for the finish.
    slots.Quota[0] -= 1;
    slots.Quota[1] -= 1;
    if (slots.Size == kElevenSize) {
        slots.Quota[10] = q;
        if (q > 2) slots.Quota[10] = doc.Random(q - 2) + 2;
    }

    const int l1 = n / 10, l2 = 2 * (n / 10), l3 = 3 * (n / 10), l4 = 4 * (n / 10);
    int previous = -1;
    for (int k = 1; k <= n; ++k) {
        const bool odd = k % 2 == 1;
        int s;
        if (k <= l1) {
            s = odd ? 0 : 1;
        } else if (k <= l2) {
            s = odd ? 2 : 1;
        } else if (k <= l3) {
            s = odd ? 2 : 3;
        } else if (k <= l4) {
            s = odd ? 4 : 3;
        } else if (k < n - 1) {
            const int dominant = slots.Dominant();
            s = slots.SearchCanSettle(previous, dominant) ? -1 : slots.Fallback(previous);
            bool found = s >= 0;
            int tries = 0;
            for (int rounds = 0; !found; ++rounds) {
                if (rounds >= kSearchRoundsLimit) {
                    s = slots.Fallback(previous);
                    break;
                }
                // Every slot due to bowl loses an over from its spell; the last of them bowls.
                for (int j = 0; j < slots.Size; ++j) {
                    if (slots.MayBowl(j, previous) && m.PlanSpell[j] > 0) {
                        found = true;
                        s = j;
                        m.PlanSpell[j] -= 1;
                    }
                }
                if (!found) {
                    const int r = doc.Random(slots.Size);
                    int spell = doc.Random(6);
                    if (spell > slots.Left(r)) spell = slots.Left(r);
                    m.PlanSpell[r] = spell;
                    tries += 1;
                    if (tries > 25) {
                        for (int j = 4; j >= 0; --j) {
                            if (slots.MayBowl(j, previous)) {
                                found = true;
                                s = j;
                                break;
                            }
                        }
                    }
                }
                if (found && !PlanSlots::Balanced(s, dominant)) found = false;
            }
        } else {
            s = previous == 0 ? 1 : 0;
        }
        m.BowlingPlan[(innings - 1) * n + k] = card.Attack[s];
        slots.Count[s] += 1;
        previous = s;
    }
}

}  // namespace creaseby
