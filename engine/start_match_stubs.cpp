// Temporary bodies until the match engine's own start of a match is merged; deleted at the merge.
#include <cstring>

#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::StartMatch(int home, int away, const int32_t (&homeEleven)[11],
                               const int32_t (&awayEleven)[11], int homeMode, int awayMode, int) {
    Match.HomeTeam = home;
    Match.AwayTeam = away;
    Match.SelectionMode[0] = homeMode;
    Match.SelectionMode[1] = awayMode;
    std::memcpy(Match.Elevens[home], homeEleven, sizeof homeEleven);
    std::memcpy(Match.Elevens[away], awayEleven, sizeof awayEleven);
}

void CCreaseby4Doc::TossAndPlay(int oversPerInnings) {
    Match.CurrentInnings = 0;
    Toss();
    if (MatchType == OneDay) {
        Match.OversPerInnings = oversPerInnings;
        PlayOneDayMatch();
    } else {
        PlayMultiInningsMatch();
    }
}

}  // namespace creaseby
