// SPDX-License-Identifier: GPL-3.0-or-later
// What every innings does before its first ball: a clean card and the openers at the crease.
#include <cstring>

#include "engine/engine.h"

namespace creaseby {

void StartInningsCard(CCreaseby4Doc& doc, int innings) {
    MatchState& m = doc.Match;
    InningsCard& card = m.Innings[innings];
    for (auto& text : card.HowOut) std::memcpy(text, kNotOutText, sizeof kNotOutText);
    std::memset(m.BallsToHundred, 0, sizeof m.BallsToHundred);

    const int32_t* eleven = m.Elevens[m.BattingSide];
    m.BatsmanA = eleven[0];
    m.BatsmanB = eleven[1];
    m.PartnershipPair[0] = {m.BatsmanA, m.BatsmanB};
    m.Striker = m.BatsmanA;

    card.Runs = card.Extras = card.Byes = card.Wides = card.LegByes = card.NoBalls = 0;
    card.Wickets = card.Overs = card.Declared = 0;
}

}  // namespace creaseby
