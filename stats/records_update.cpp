// SPDX-License-Identifier: GPL-3.0-or-later
// The records update after every innings: the steps in the order the rules give them.
#include "stats/records_update.h"

#include "document/record_texts.h"
#include "stats/stats.h"

namespace creaseby {
namespace records {

void StoreDate(const InningsView& v, DateText& date) {
    CopyText(v.Doc.RecordDate, date);
}

const char* PlayerNameOf(const InningsView& v, int team, int player) {
    if (!IsPlayerIndex(player)) return "";
    return v.Doc.PlayerName[team][player];
}

}  // namespace records

void UpdateRecordsAfterInnings(CCreaseby4Doc& doc) {
    const int innings = doc.Match.CurrentInnings;
    const int bat = doc.Match.BattingSide;
    const int field = doc.Match.FieldingSide;
    if (innings < 1 || innings > 4) return;
    if (!IsTeamIndex(bat) || !IsTeamIndex(field)) return;
    InningsCard& card = doc.Match.Innings[innings];
    int wickets = card.Wickets < 0 ? 0 : (card.Wickets > 10 ? 10 : card.Wickets);
    records::InningsView v{doc, doc.Records, card, innings, bat, field, card.Runs, wickets};

    records::TeamTotals(v);
    records::PartnershipRecords(v);
    records::IndividualInnings(v);
    records::FastestCentury(v);
    records::InningsBowling(v);
    records::MatchBowling(v);
    records::WinningChase(v);
    records::SeriesAndChampionship(v);
}

}  // namespace creaseby
