// SPDX-License-Identifier: GPL-3.0-or-later
// The fielding side's attack for an innings, in order of preference, and its wicket-keeper.
#include <utility>

#include "engine/engine.h"

namespace creaseby {
namespace {

constexpr int kOneDayMinimumAttack = 5;
// Far below any overs-per-match figure: a threshold this low means the figures cannot fill the attack.
constexpr int kLowestThreshold = -1000;

}  // namespace

void ChooseAttack(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    InningsCard& card = m.Innings[m.CurrentInnings];
    const int side = m.FieldingSide;
    const int32_t* eleven = m.Elevens[side];
    auto oversOf = [&](int slot) { return doc.CareerFigures[side][eleven[slot]][Overs]; };

    bool in[kElevenSize] = {};
    int size = 0;
    auto join = [&](int slot) {
        in[slot] = true;
        card.Attack[size++] = eleven[slot];
    };

    if (doc.MatchType == OneDay) {
        for (int s = 0; s < kElevenSize; ++s) {
            if (oversOf(s) + doc.Random(5) > 6) join(s);
        }
        for (int t = 5; size < kOneDayMinimumAttack; --t) {
            if (t < kLowestThreshold) {
                for (int s = 0; s < kElevenSize && size < kOneDayMinimumAttack; ++s) {
                    if (!in[s]) join(s);
                }
                break;
            }
            for (int s = 0; s < kElevenSize; ++s) {
                if (!in[s] && oversOf(s) > t) join(s);
            }
        }
    } else {
        for (int s = 0; s < kElevenSize; ++s) {
            if (oversOf(s) > 1.0) join(s);
        }
        if (size == 0) {
            // Nobody bowls a full over a match: everyone but the wicket-keeper has to turn his arm over.
            for (int s = 0; s < kElevenSize; ++s) {
                if (doc.CareerFigures[side][eleven[s]][BowlingOrder] != -1.0) join(s);
            }
            for (int s = 0; s < kElevenSize && size == 0; ++s) join(s);
        }
    }
    card.AttackSize = size;

    // A stable sort by bowling order, then a chance for equal neighbours to change places.
    auto orderOf = [&](int j) { return doc.CareerFigures[side][card.Attack[j]][BowlingOrder]; };
    for (int j = 1; j < size; ++j) {
        for (int k = j; k > 0 && orderOf(k - 1) > orderOf(k); --k)
            std::swap(card.Attack[k - 1], card.Attack[k]);
    }
    for (int j = 0; j + 1 < size; ++j) {
        if (orderOf(j) == orderOf(j + 1) && doc.Random(100) > 25)
            std::swap(card.Attack[j], card.Attack[j + 1]);
    }
}

void FindKeeper(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const int side = m.FieldingSide;
    const int32_t* eleven = m.Elevens[side];
    for (int s = kElevenSize - 1; s >= 0; --s) {
        if (doc.CareerFigures[side][eleven[s]][BowlingOrder] == -1.0) {
            m.Keeper = eleven[s];
            return;
        }
    }

    // No marked keeper: the gloves go to the last man in the order who is not in the attack, or, when
    // everyone may bowl, to the one who bowls least.
    auto inAttack = [&](int player) {
        for (int j = 0; j < card.AttackSize; ++j) {
            if (card.Attack[j] == player) return true;
        }
        return false;
    };
    for (int s = kElevenSize - 1; s >= 0; --s) {
        if (!inAttack(eleven[s])) {
            m.Keeper = eleven[s];
            return;
        }
    }
    int keeper = eleven[kElevenSize - 1];
    for (int s = kElevenSize - 2; s >= 0; --s) {
        if (doc.CareerFigures[side][eleven[s]][Overs] < doc.CareerFigures[side][keeper][Overs])
            keeper = eleven[s];
    }
    m.Keeper = keeper;
}

}  // namespace creaseby
