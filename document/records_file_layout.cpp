// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/records_file_layout.h"

#include <cstdint>
#include <cstring>

#include "document/binary_io.h"
#include "document/fixed_text.h"
#include "document/tally.h"

namespace creaseby {

namespace {

// What a number of the book may hold: the values the records update can store there.
struct Range {
    int32_t Low, High;
};
constexpr Range kOpponent{0, kMaxTeams - 1};
constexpr Range kTotal{0, kMaxTally};                 // runs, balls, hundreds, wickets over a series
constexpr Range kMarkedTotal{-kMaxTally, kMaxTally};  // negative: not out, or unbroken
constexpr Range kInningsWickets{0, 10};
constexpr Range kMatchWickets{0, 20};
constexpr Range kTotalWickets{-10, 10};  // negative: declared
constexpr Range kAnything{INT32_MIN, INT32_MAX};

// One walk over the book for both directions, so the writer and the reader cannot disagree on the order.
// The visitor is called with each field in file order: Int(int32_t&, range), Text(char*, size, checked).
template <typename Book, typename Visitor>
void VisitBook(Book& b, Visitor& v) {
    constexpr int T = kMaxTeams;
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) {
            v.Int(b.HighestTotal[t][o].Runs, kTotal);
            v.Int(b.HighestTotal[t][o].Wickets, kTotalWickets);
            v.Int(b.HighestTotal[t][o].Opponent, kOpponent);
        }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.HighestTotalDate[t][o], true);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) {
            v.Int(b.HighestWinningChase[t][o].Runs, kTotal);
            v.Int(b.HighestWinningChase[t][o].Wickets, kTotalWickets);
            v.Int(b.HighestWinningChase[t][o].Opponent, kOpponent);
        }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.HighestWinningChaseDate[t][o], true);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) {
            v.Int(b.LowestAllOut[t][o].Runs, kTotal);
            v.Int(b.LowestAllOut[t][o].Opponent, kOpponent);
        }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.LowestAllOutDate[t][o], true);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) {
            v.Int(b.HighestInnings[t][o].Runs, kMarkedTotal);
            v.Int(b.HighestInnings[t][o].Opponent, kOpponent);
        }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.HighestInningsDate[t][o], true);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.HighestInningsHolder[t][o], true);
    // Slots 11 and 12 of the partnerships are never used; they travel unchecked.
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o)
            for (int w = 0; w < kPartnershipSlots; ++w) {
                v.Int(b.Partnerships[t][o][w].Runs, w < 10 ? kMarkedTotal : kAnything);
                v.Int(b.Partnerships[t][o][w].Opponent, w < 10 ? kOpponent : kAnything);
            }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o)
            for (int w = 0; w < kPartnershipSlots; ++w) v.Text(b.PartnershipsDate[t][o][w], w < 10);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o)
            for (int w = 0; w < kPartnershipSlots; ++w) v.Text(b.PartnershipsBatsmen[t][o][w], w < 10);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) {
            v.Int(b.FastestCentury[t][o].Balls, kTotal);
            v.Int(b.FastestCentury[t][o].Opponent, kOpponent);
        }
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.FastestCenturyDate[t][o], true);
    for (int t = 0; t < T; ++t)
        for (int o = 0; o < T; ++o) v.Text(b.FastestCenturyHolder[t][o], true);
    auto bowlingArrays = [&](auto& records, auto& dates, auto& holders, Range wickets) {
        for (int t = 0; t < T; ++t)
            for (int o = 0; o < T; ++o) {
                v.Int(records[t][o].Wickets, wickets);
                v.Int(records[t][o].Runs, kTotal);
                v.Int(records[t][o].Opponent, kOpponent);
            }
        for (int t = 0; t < T; ++t)
            for (int o = 0; o < T; ++o) v.Text(dates[t][o], true);
        for (int t = 0; t < T; ++t)
            for (int o = 0; o < T; ++o) v.Text(holders[t][o], true);
    };
    bowlingArrays(b.BestInningsBowling, b.BestInningsBowlingDate, b.BestInningsBowlingHolder,
                  kInningsWickets);
    bowlingArrays(b.BestMatchBowling, b.BestMatchBowlingDate, b.BestMatchBowlingHolder, kMatchWickets);
    for (int t = 0; t < T; ++t) {
        v.Int(b.ChampionshipBatting[t].Runs, kTotal);
        v.Int(b.ChampionshipBatting[t].Hundreds, kTotal);
    }
    for (int t = 0; t < T; ++t)
        for (int k = 0; k < 2; ++k) v.Text(b.ChampionshipBattingDate[t][k], true);
    for (int t = 0; t < T; ++t)
        for (int k = 0; k < 2; ++k) v.Text(b.ChampionshipBattingHolder[t][k], true);
    for (int t = 0; t < T; ++t) v.Int(b.ChampionshipWickets[t], kTotal);
    for (int t = 0; t < T; ++t) v.Text(b.ChampionshipWicketsDate[t], true);
    for (int t = 0; t < T; ++t) v.Text(b.ChampionshipWicketsHolder[t], true);
    for (int t = 0; t < T; ++t) {
        v.Int(b.SeriesBatting[t].Runs, kTotal);
        v.Int(b.SeriesBatting[t].Hundreds, kTotal);
        v.Int(b.SeriesBatting[t].RunsOpponent, kOpponent);
        v.Int(b.SeriesBatting[t].HundredsOpponent, kOpponent);
    }
    for (int t = 0; t < T; ++t)
        for (int k = 0; k < 2; ++k) v.Text(b.SeriesBattingDate[t][k], true);
    for (int t = 0; t < T; ++t)
        for (int k = 0; k < 2; ++k) v.Text(b.SeriesBattingHolder[t][k], true);
    for (int t = 0; t < T; ++t) {
        v.Int(b.SeriesWickets[t].Wickets, kTotal);
        v.Int(b.SeriesWickets[t].Opponent, kOpponent);
    }
    for (int t = 0; t < T; ++t) v.Text(b.SeriesWicketsDate[t], true);
    for (int t = 0; t < T; ++t) v.Text(b.SeriesWicketsHolder[t], true);
}

struct WritingVisitor {
    LeWriter& W;
    void Int(const int32_t& value, Range) { W.I32(value); }
    template <size_t N>
    void Text(const char (&field)[N], bool) {
        W.Text(field);
    }
};

struct ReadingVisitor {
    LeReader& R;
    bool Valid = true;
    void Int(int32_t& value, Range range) {
        value = R.I32();
        if (value < range.Low || value > range.High) Valid = false;
    }
    template <size_t N>
    void Text(char (&field)[N], bool checked) {
        R.Text(field);
        if (checked && !IsTerminated(field, N)) Valid = false;
    }
};

}  // namespace

void WriteRecordsImage(const RecordsBook& book, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(kRecordsFileBytes);
    LeWriter w(out);
    w.U32(kRecordsBookBytes);
    WritingVisitor visitor{w};
    VisitBook(book, visitor);
}

bool ReadRecordsImage(const std::vector<uint8_t>& image, RecordsBook& book) {
    if (image.size() != kRecordsFileBytes) return false;
    LeReader r(image.data(), image.size());
    r.U32();  // the length field; its value has never been checked
    ReadingVisitor visitor{r};
    VisitBook(book, visitor);
    return visitor.Valid && r.Good() && r.Remaining() == 0;
}

}  // namespace creaseby
