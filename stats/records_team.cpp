// SPDX-License-Identifier: GPL-3.0-or-later
// Team records: highest and lowest totals, partnerships and the highest winning chase.
#include "document/record_texts.h"
#include "stats/records_update.h"

namespace creaseby::records {

void TeamTotals(const InningsView& v) {
    RecordsBook& r = v.Book;
    // A declaration with no wicket down stores 0, which carries no declared mark.
    const int32_t wickets = v.Card.Declared ? -v.Wickets : v.Wickets;
    for (int o : {v.F, v.B}) {
        TotalRecord& best = r.HighestTotal[v.B][o];
        if (Magnitude(best.Runs) < v.Runs) {
            best = {v.Runs, wickets, v.F};
            StoreDate(v, r.HighestTotalDate[v.B][o]);
        }
    }
    if (v.Wickets == 10) {
        for (int o : {v.F, v.B}) {
            RunsRecord& low = r.LowestAllOut[v.B][o];
            if (v.Runs < low.Runs) {
                low = {v.Runs, v.F};
                StoreDate(v, r.LowestAllOutDate[v.B][o]);
            }
        }
    }
}

namespace {

// Partnership w (1..10) against opposition o: replaced when its runs beat the stored runs, broken or not.
// The own entry [B][B] copies the batsmen text from the entry against this opposition.
bool OfferPartnership(const InningsView& v, int o, int w, int32_t runs, bool unbroken) {
    RecordsBook& r = v.Book;
    RunsRecord& rec = r.Partnerships[v.B][o][w - 1];
    if (!(Magnitude(rec.Runs) < runs)) return false;
    rec = {unbroken ? -runs : runs, v.F};
    StoreDate(v, r.PartnershipsDate[v.B][o][w - 1]);
    if (o == v.F) {
        const PartnershipPairEntry& pair = v.Doc.Match.PartnershipPair[w - 1];
        PartnershipText(PlayerNameOf(v, v.B, pair.First), PlayerNameOf(v, v.B, pair.Second),
                        r.PartnershipsBatsmen[v.B][o][w - 1]);
    } else {
        CopyText(r.PartnershipsBatsmen[v.B][v.F][w - 1], r.PartnershipsBatsmen[v.B][o][w - 1]);
    }
    return true;
}

}  // namespace

void PartnershipRecords(const InningsView& v) {
    const int32_t* fow = v.Card.FallOfWicket;
    const int W = v.Wickets;
    // Stands 1..W ended with a wicket; stand W + 1 is the pair still together at the end, which no wicket
    // ended, so nothing is marked for it. Each stand touches only its own slot, so the own entry can follow
    // the entry against this opposition stand by stand.
    for (int w = 1; w <= W + 1 && w <= 10; ++w) {
        const bool unbroken = w == W + 1;
        const int32_t runs = (unbroken ? v.Runs : fow[w - 1]) - (w >= 2 ? fow[w - 2] : 0);
        if (OfferPartnership(v, v.F, w, runs, unbroken) && !unbroken) v.Card.FallOfWicketMark[w - 1] = 1;
        OfferPartnership(v, v.B, w, runs, unbroken);
    }
}

void WinningChase(const InningsView& v) {
    if (v.Innings != 4 || v.Runs < v.Doc.Match.Target) return;
    RecordsBook& r = v.Book;
    TotalRecord& against = r.HighestWinningChase[v.B][v.F];
    if (against.Runs < v.Runs) {
        against = {v.Runs, v.Wickets, v.F};
        StoreDate(v, r.HighestWinningChaseDate[v.B][v.F]);
    }
    TotalRecord& own = r.HighestWinningChase[v.B][v.B];
    if (own.Runs < r.HighestWinningChase[v.B][v.F].Runs) {
        own = {v.Runs, v.Wickets, v.F};
        StoreDate(v, r.HighestWinningChaseDate[v.B][v.B]);
    }
}

}  // namespace creaseby::records
