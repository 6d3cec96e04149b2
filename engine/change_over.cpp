// SPDX-License-Identifier: GPL-3.0-or-later
// Between innings: which side bats next, and whether another innings will be played.
#include <utility>

#include "engine/engine.h"

namespace creaseby {

bool FollowOnDue(const CCreaseby4Doc& doc) {
    const int margin = doc.MatchType == TestMatch ? 200 : 150;
    return doc.Match.InningsTotal[1] > doc.Match.InningsTotal[2] + margin;
}

int FourthInningsTarget(const CCreaseby4Doc& doc) {
    const int32_t* total = doc.Match.InningsTotal;
    // After a follow-on the side that batted first bats last.
    if (doc.Match.FollowOn) return total[2] + total[3] - total[1] + 1;
    return total[1] + total[3] - total[2] + 1;
}

void ChangeOver(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const int i = m.CurrentInnings;
    const int32_t* total = m.InningsTotal;

    // The side following on bats again while it is still short of making the other side bat.
    bool sameSideBats = m.FollowOn && (i == 2 || (i == 3 && total[2] + total[3] < total[1]));
    if (!sameSideBats) std::swap(m.BattingSide, m.FieldingSide);

    if (i + 1 < kInningsSlots) {
        m.BattingTeamOf[i + 1] = m.BattingSide;
        m.FieldingTeamOf[i + 1] = m.FieldingSide;
    }
    m.AllOut = 0;

    bool another = !m.MatchOver && (i != 3 || FourthInningsTarget(doc) > 0);
    if (another) m.InningsCount += 1;
}

}  // namespace creaseby
