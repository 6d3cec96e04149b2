// SPDX-License-Identifier: GPL-3.0-or-later
// Emptying the records book.
#include "document/document.h"
#include "document/record_texts.h"
#include "document/records_file_fit.h"

namespace creaseby {
namespace {

template <size_t N>
void Dash(char (&field)[N]) {
    CopyText("-", field);
}

}  // namespace

void CCreaseby4Doc::ResetRecordsBook() {
    EmptyRecordsBook(Records);
}

void EmptyRecordsBook(RecordsBook& r) {
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int o = 0; o < kMaxTeams; ++o) {
            r.HighestTotal[t][o] = {0, 0, 0};
            Dash(r.HighestTotalDate[t][o]);
            r.HighestWinningChase[t][o] = {0, 0, 0};
            Dash(r.HighestWinningChaseDate[t][o]);
            r.LowestAllOut[t][o] = {10000, 0};
            Dash(r.LowestAllOutDate[t][o]);
            r.HighestInnings[t][o] = {0, 0};
            Dash(r.HighestInningsDate[t][o]);
            Dash(r.HighestInningsHolder[t][o]);
            // Slots 11 and 12 only keep the file layout and are left as they are.
            for (int w = 0; w < 10; ++w) {
                r.Partnerships[t][o][w] = {0, 0};
                Dash(r.PartnershipsDate[t][o][w]);
                Dash(r.PartnershipsBatsmen[t][o][w]);
            }
            r.FastestCentury[t][o] = {1000, 0};
            Dash(r.FastestCenturyDate[t][o]);
            Dash(r.FastestCenturyHolder[t][o]);
            r.BestInningsBowling[t][o] = {0, 1000, 0};
            Dash(r.BestInningsBowlingDate[t][o]);
            Dash(r.BestInningsBowlingHolder[t][o]);
            r.BestMatchBowling[t][o] = {0, 1000, 0};
            Dash(r.BestMatchBowlingDate[t][o]);
            Dash(r.BestMatchBowlingHolder[t][o]);
        }
        r.ChampionshipBatting[t] = {0, 0};
        r.ChampionshipWickets[t] = 0;
        Dash(r.ChampionshipWicketsDate[t]);
        Dash(r.ChampionshipWicketsHolder[t]);
        r.SeriesBatting[t] = {0, 0, 0, 0};
        r.SeriesWickets[t] = {0, 0};
        Dash(r.SeriesWicketsDate[t]);
        Dash(r.SeriesWicketsHolder[t]);
        for (int k = 0; k < 2; ++k) {
            Dash(r.ChampionshipBattingDate[t][k]);
            Dash(r.ChampionshipBattingHolder[t][k]);
            Dash(r.SeriesBattingDate[t][k]);
            Dash(r.SeriesBattingHolder[t][k]);
        }
    }
}

}  // namespace creaseby
