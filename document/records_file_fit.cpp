// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/records_file_fit.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "document/record_texts.h"

namespace creaseby {
namespace {

template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether any record of team t against o (o == t: against all) differs from the empty book's.
bool PairHoldsRecords(const RecordsBook& b, const RecordsBook& e, int t, int o) {
    if (!Same(b.HighestTotal[t][o], e.HighestTotal[t][o]) ||
        !Same(b.HighestTotalDate[t][o], e.HighestTotalDate[t][o]) ||
        !Same(b.HighestWinningChase[t][o], e.HighestWinningChase[t][o]) ||
        !Same(b.HighestWinningChaseDate[t][o], e.HighestWinningChaseDate[t][o]) ||
        !Same(b.LowestAllOut[t][o], e.LowestAllOut[t][o]) ||
        !Same(b.LowestAllOutDate[t][o], e.LowestAllOutDate[t][o]) ||
        !Same(b.HighestInnings[t][o], e.HighestInnings[t][o]) ||
        !Same(b.HighestInningsDate[t][o], e.HighestInningsDate[t][o]) ||
        !Same(b.HighestInningsHolder[t][o], e.HighestInningsHolder[t][o]) ||
        !Same(b.FastestCentury[t][o], e.FastestCentury[t][o]) ||
        !Same(b.FastestCenturyDate[t][o], e.FastestCenturyDate[t][o]) ||
        !Same(b.FastestCenturyHolder[t][o], e.FastestCenturyHolder[t][o]) ||
        !Same(b.BestInningsBowling[t][o], e.BestInningsBowling[t][o]) ||
        !Same(b.BestInningsBowlingDate[t][o], e.BestInningsBowlingDate[t][o]) ||
        !Same(b.BestInningsBowlingHolder[t][o], e.BestInningsBowlingHolder[t][o]) ||
        !Same(b.BestMatchBowling[t][o], e.BestMatchBowling[t][o]) ||
        !Same(b.BestMatchBowlingDate[t][o], e.BestMatchBowlingDate[t][o]) ||
        !Same(b.BestMatchBowlingHolder[t][o], e.BestMatchBowlingHolder[t][o]))
        return true;
    // Slots 11 and 12 of the partnerships are never used and say nothing.
    for (int w = 0; w < 10; ++w) {
        if (!Same(b.Partnerships[t][o][w], e.Partnerships[t][o][w]) ||
            !Same(b.PartnershipsDate[t][o][w], e.PartnershipsDate[t][o][w]) ||
            !Same(b.PartnershipsBatsmen[t][o][w], e.PartnershipsBatsmen[t][o][w]))
            return true;
    }
    return false;
}

bool TeamHoldsRecords(const RecordsBook& b, const RecordsBook& e, int t) {
    return !Same(b.ChampionshipBatting[t], e.ChampionshipBatting[t]) ||
           !Same(b.ChampionshipBattingDate[t], e.ChampionshipBattingDate[t]) ||
           !Same(b.ChampionshipBattingHolder[t], e.ChampionshipBattingHolder[t]) ||
           !Same(b.ChampionshipWickets[t], e.ChampionshipWickets[t]) ||
           !Same(b.ChampionshipWicketsDate[t], e.ChampionshipWicketsDate[t]) ||
           !Same(b.ChampionshipWicketsHolder[t], e.ChampionshipWicketsHolder[t]) ||
           !Same(b.SeriesBatting[t], e.SeriesBatting[t]) ||
           !Same(b.SeriesBattingDate[t], e.SeriesBattingDate[t]) ||
           !Same(b.SeriesBattingHolder[t], e.SeriesBattingHolder[t]) ||
           !Same(b.SeriesWickets[t], e.SeriesWickets[t]) ||
           !Same(b.SeriesWicketsDate[t], e.SeriesWicketsDate[t]) ||
           !Same(b.SeriesWicketsHolder[t], e.SeriesWicketsHolder[t]);
}

// An opponent named by a record of team t against o: within the teams, and away from the team's own
// overall row the column's team itself (or the empty book's 0).
bool OpponentFits(int32_t opponent, int t, int o, int teams) {
    if (opponent < 0 || opponent >= teams) return false;
    return o == t || opponent == o || opponent == 0;
}

// Counts the holders' names of one team and how many of them are its players.
class NameCount {
public:
    NameCount(const PlayerData& data, int team) {
        for (int p = 0; p < data.PlayerCount[team] && p < kMaxPlayers; ++p) {
            HolderText cut;
            CutHolderName(data.PlayerName[team][p], cut);
            names_.emplace_back(cut, strnlen(cut, sizeof cut));
        }
    }
    void Holder(const char* text, size_t size) {
        std::string name(text, strnlen(text, size));
        if (name == "-") return;
        ++named;
        for (const std::string& n : names_)
            if (n == name) return void(++matched);
    }
    // "first/ second": both of the team; a second name may have been cut short to fit its field.
    void Pair(const char* text, size_t size) {
        std::string pair(text, strnlen(text, size));
        if (pair == "-") return;
        ++named;
        for (const std::string& first : names_) {
            if (pair.compare(0, first.size() + 2, first + "/ ") != 0) continue;
            std::string rest = pair.substr(first.size() + 2);
            for (const std::string& second : names_) {
                if (rest == second || (pair.size() == size - 1 && second.starts_with(rest)))
                    return void(++matched);
            }
        }
    }
    int named = 0;
    int matched = 0;

private:
    std::vector<std::string> names_;
};

}  // namespace

bool RecordsFitData(const RecordsBook& b, const PlayerData& data) {
    const int teams = TeamsInTables(data.TeamCount);
    auto empty = std::make_unique<RecordsBook>();
    std::memcpy(empty.get(), &b, sizeof b);  // the unused partnership slots as the book has them
    EmptyRecordsBook(*empty);
    const RecordsBook& e = *empty;

    int named = 0;
    int matched = 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int o = 0; o < kMaxTeams; ++o) {
            if (t >= teams || o >= teams) {
                if (PairHoldsRecords(b, e, t, o)) return false;
                continue;
            }
            for (int32_t opponent : {b.HighestTotal[t][o].Opponent, b.HighestWinningChase[t][o].Opponent,
                                     b.LowestAllOut[t][o].Opponent, b.HighestInnings[t][o].Opponent,
                                     b.FastestCentury[t][o].Opponent, b.BestInningsBowling[t][o].Opponent,
                                     b.BestMatchBowling[t][o].Opponent})
                if (!OpponentFits(opponent, t, o, teams)) return false;
            for (int w = 0; w < 10; ++w)
                if (!OpponentFits(b.Partnerships[t][o][w].Opponent, t, o, teams)) return false;
        }
        if (t >= teams) {
            if (TeamHoldsRecords(b, e, t)) return false;
            continue;
        }
        for (int32_t opponent : {b.SeriesBatting[t].RunsOpponent, b.SeriesBatting[t].HundredsOpponent,
                                 b.SeriesWickets[t].Opponent})
            if (opponent < 0 || opponent >= teams) return false;

        NameCount names(data, t);
        for (int o = 0; o < teams; ++o) {
            names.Holder(b.HighestInningsHolder[t][o], kPlayerNameSize);
            names.Holder(b.FastestCenturyHolder[t][o], kPlayerNameSize);
            names.Holder(b.BestInningsBowlingHolder[t][o], kPlayerNameSize);
            names.Holder(b.BestMatchBowlingHolder[t][o], kPlayerNameSize);
            for (int w = 0; w < 10; ++w) names.Pair(b.PartnershipsBatsmen[t][o][w], kPairTextSize);
        }
        for (int k = 0; k < 2; ++k) {
            names.Holder(b.ChampionshipBattingHolder[t][k], kPlayerNameSize);
            names.Holder(b.SeriesBattingHolder[t][k], kPlayerNameSize);
        }
        names.Holder(b.ChampionshipWicketsHolder[t], kPlayerNameSize);
        names.Holder(b.SeriesWicketsHolder[t], kPlayerNameSize);
        named += names.named;
        matched += names.matched;
    }
    return named == 0 || 2 * matched >= named;
}

}  // namespace creaseby
