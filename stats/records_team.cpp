// Team records: highest and lowest totals, partnerships and the highest winning chase.
#include "stats/record_texts.h"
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

    // The opening stand: up to the first wicket, or the whole innings when none fell.
    {
        const bool unbroken = W == 0;
        const int32_t runs = unbroken ? v.Runs : fow[0];
        if (OfferPartnership(v, v.F, 1, runs, unbroken) && !unbroken) v.Card.FallOfWicketMark[0] = 1;
        OfferPartnership(v, v.B, 1, runs, unbroken);
    }

    for (int w = 2; w <= W; ++w) {
        if (OfferPartnership(v, v.F, w, fow[w - 1] - fow[w - 2], false)) v.Card.FallOfWicketMark[w - 1] = 1;
    }
    for (int w = 2; w <= W; ++w) OfferPartnership(v, v.B, w, fow[w - 1] - fow[w - 2], false);

    // The pair still together at the end; no wicket ended it, so nothing is marked.
    if (W >= 1 && W <= 9) {
        const int32_t runs = v.Runs - fow[W - 1];
        OfferPartnership(v, v.F, W + 1, runs, true);
        OfferPartnership(v, v.B, W + 1, runs, true);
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
