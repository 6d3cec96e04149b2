// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the records update after an innings, shared by the files that hold them.
#pragma once

#include "document/document.h"

namespace creaseby::records {

// The finished innings as the records rules see it: B the batting team, F the fielding team.
struct InningsView {
    CCreaseby4Doc& Doc;
    RecordsBook& Book;
    InningsCard& Card;
    int Innings;
    int B;
    int F;
    int Runs;
    int Wickets;  // 0..10
};

void StoreDate(const InningsView& v, DateText& date);
const char* PlayerNameOf(const InningsView& v, int team, int player);

void TeamTotals(const InningsView& v);          // highest total, lowest all-out total
void PartnershipRecords(const InningsView& v);  // partnerships for wickets 1..10
void IndividualInnings(const InningsView& v);   // highest individual innings
void FastestCentury(const InningsView& v);      // fewest balls to a hundred
void InningsBowling(const InningsView& v);      // best bowling in an innings
void MatchBowling(const InningsView& v);        // best bowling in a match, after innings 3 and 4
void WinningChase(const InningsView& v);        // highest fourth-innings total to win
void SeriesAndChampionship(const InningsView& v);

}  // namespace creaseby::records
