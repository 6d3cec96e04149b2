// SPDX-License-Identifier: GPL-3.0-or-later
// Individual records: highest innings, fastest hundred, best bowling, series and championship bests.
#include <cstring>

#include "document/record_texts.h"
#include "stats/records_update.h"

namespace creaseby::records {

void IndividualInnings(const InningsView& v) {
    RecordsBook& r = v.Book;
    RunsRecord& against = r.HighestInnings[v.B][v.F];
    int holder = -1;
    // Strictly greater, so among equal top scores the lower squad index keeps the record.
    for (int p = 0; p < kMaxPlayers; ++p) {
        const int32_t runs = v.Card.BatsmanRuns[p];
        if (!(Magnitude(against.Runs) < runs)) continue;
        const bool notOut = std::strcmp(v.Card.HowOut[p], kNotOutText) == 0;
        against = {notOut ? -runs : runs, v.F};
        CutHolderName(PlayerNameOf(v, v.B, p), r.HighestInningsHolder[v.B][v.F]);
        StoreDate(v, r.HighestInningsDate[v.B][v.F]);
        holder = p;
    }
    if (holder < 0) return;
    v.Card.ScoreMark[holder] = 1;
    RunsRecord& own = r.HighestInnings[v.B][v.B];
    if (Magnitude(own.Runs) < Magnitude(against.Runs)) {
        own = against;
        CopyText(r.HighestInningsHolder[v.B][v.F], r.HighestInningsHolder[v.B][v.B]);
        StoreDate(v, r.HighestInningsDate[v.B][v.B]);
    }
}

void FastestCentury(const InningsView& v) {
    RecordsBook& r = v.Book;
    const int32_t* balls = v.Doc.Match.BallsToHundred;
    int holder = -1;
    for (int p = 0; p < kMaxPlayers; ++p) {
        BallsRecord& against = r.FastestCentury[v.B][v.F];
        if (balls[p] > 0 && balls[p] < against.Balls) {
            against = {balls[p], v.F};
            CutHolderName(PlayerNameOf(v, v.B, p), r.FastestCenturyHolder[v.B][v.F]);
            StoreDate(v, r.FastestCenturyDate[v.B][v.F]);
            holder = p;
        }
    }
    // A score marked for the highest innings as well simply stays marked.
    if (holder >= 0) v.Card.ScoreMark[holder] = 1;
    for (int p = 0; p < kMaxPlayers; ++p) {
        BallsRecord& own = r.FastestCentury[v.B][v.B];
        if (balls[p] > 0 && balls[p] < own.Balls) {
            own = {balls[p], v.F};
            StoreDate(v, r.FastestCenturyDate[v.B][v.B]);
            CopyText(r.FastestCenturyHolder[v.B][v.F], r.FastestCenturyHolder[v.B][v.B]);
        }
    }
}

namespace {

// More wickets, or as many for fewer runs; for an innings the bowler must also have finished an over.
bool Beats(int32_t wickets, int32_t runs, bool bowledAnOver, const BowlingRecord& rec) {
    if (wickets > rec.Wickets) return true;
    return wickets == rec.Wickets && runs < rec.Runs && bowledAnOver;
}

// Scans the innings' attack against the bowling record [F][o]; gives the last bowler stored, or -1.
int ScanAttack(const InningsView& v, int o) {
    RecordsBook& r = v.Book;
    int holder = -1;
    int size = v.Card.AttackSize > kElevenSize ? kElevenSize : v.Card.AttackSize;
    for (int k = 0; k < size; ++k) {
        const int p = v.Card.Attack[k];
        if (!IsPlayerIndex(p)) continue;
        const BowlingFigures& f = v.Card.Figures[p];
        BowlingRecord& rec = r.BestInningsBowling[v.F][o];
        if (!Beats(f.Wickets, f.Runs, f.Overs > 0, rec)) continue;
        // On equal wickets only the runs change; the wickets stored are already these.
        rec = {f.Wickets, f.Runs, v.B};
        if (o == v.B) {
            CutHolderName(PlayerNameOf(v, v.F, p), r.BestInningsBowlingHolder[v.F][o]);
        } else {
            CopyText(r.BestInningsBowlingHolder[v.F][v.B], r.BestInningsBowlingHolder[v.F][o]);
        }
        StoreDate(v, r.BestInningsBowlingDate[v.F][o]);
        holder = p;
    }
    return holder;
}

// The other innings in which the fielding side bowled. The follow-on flag is cleared before the fourth
// innings, so it is found from who fielded when: after a follow-on the side fielding in innings 4 also
// fielded in innings 1, and the side fielding in innings 3 in innings 2.
int OtherBowlingInnings(const InningsView& v) {
    const MatchState& m = v.Doc.Match;
    for (int j = 1; j <= 2; ++j)
        if (j != v.Innings && m.FieldingTeamOf[j] == v.F) return j;
    if (m.FollowOn) return v.Innings == 3 ? 2 : 1;
    return v.Innings == 3 ? 1 : 2;
}

}  // namespace

void InningsBowling(const InningsView& v) {
    int holder = ScanAttack(v, v.B);
    if (holder >= 0) v.Card.FiguresMark[holder] = 1;
    ScanAttack(v, v.F);
}

void MatchBowling(const InningsView& v) {
    if (v.Innings != 3 && v.Innings != 4) return;
    RecordsBook& r = v.Book;
    const InningsCard& other = v.Doc.Match.Innings[OtherBowlingInnings(v)];
    BowlingRecord& against = r.BestMatchBowling[v.F][v.B];
    // Every squad slot takes part, so a side without a wicket-taker is held by a 0 for 0.
    for (int p = 0; p < kMaxPlayers; ++p) {
        const int32_t wickets = v.Card.Figures[p].Wickets + other.Figures[p].Wickets;
        const int32_t runs = v.Card.Figures[p].Runs + other.Figures[p].Runs;
        if (!Beats(wickets, runs, true, against)) continue;
        against = {wickets, runs, v.B};
        CutHolderName(PlayerNameOf(v, v.F, p), r.BestMatchBowlingHolder[v.F][v.B]);
        StoreDate(v, r.BestMatchBowlingDate[v.F][v.B]);
    }
    BowlingRecord& own = r.BestMatchBowling[v.F][v.F];
    if (Beats(against.Wickets, against.Runs, true, own)) {
        own = against;
        CopyText(r.BestMatchBowlingHolder[v.F][v.B], r.BestMatchBowlingHolder[v.F][v.F]);
        StoreDate(v, r.BestMatchBowlingDate[v.F][v.F]);
    }
}

namespace {

// A series or championship best: raised when the player's total beats it, with his name and the date.
bool Improve(const InningsView& v, int32_t& best, int32_t value, int team, int p, HolderText& holder,
             DateText& date) {
    if (!(best < value)) return false;
    best = value;
    CutHolderName(PlayerNameOf(v, team, p), holder);
    StoreDate(v, date);
    return true;
}

}  // namespace

void SeriesAndChampionship(const InningsView& v) {
    CCreaseby4Doc& d = v.Doc;
    RecordsBook& r = v.Book;
    // A series keeps the opponent of each best; a championship is against everyone and keeps none.
    const bool championship = d.Results.ChampionshipInProgress != 0;
    const AveragesTable& table = championship ? d.OverallAverages : d.SeriesAverages;
    for (int p = 0; p < kMaxPlayers; ++p) {
        const PlayerAverages& batsman = table[v.B][p];
        const PlayerAverages& bowler = table[v.F][p];
        if (!championship) {
            SeriesBattingRecord& bat = r.SeriesBatting[v.B];
            if (Improve(v, bat.Runs, batsman.Runs, v.B, p, r.SeriesBattingHolder[v.B][0],
                        r.SeriesBattingDate[v.B][0])) {
                bat.RunsOpponent = v.F;
            }
            if (Improve(v, bat.Hundreds, batsman.Hundreds, v.B, p, r.SeriesBattingHolder[v.B][1],
                        r.SeriesBattingDate[v.B][1])) {
                bat.HundredsOpponent = v.F;
            }
            SeriesWicketsRecord& wkts = r.SeriesWickets[v.F];
            if (Improve(v, wkts.Wickets, bowler.Wickets, v.F, p, r.SeriesWicketsHolder[v.F],
                        r.SeriesWicketsDate[v.F])) {
                wkts.Opponent = v.B;
            }
        } else {
            ChampionshipBattingRecord& bat = r.ChampionshipBatting[v.B];
            Improve(v, bat.Runs, batsman.Runs, v.B, p, r.ChampionshipBattingHolder[v.B][0],
                    r.ChampionshipBattingDate[v.B][0]);
            Improve(v, bat.Hundreds, batsman.Hundreds, v.B, p, r.ChampionshipBattingHolder[v.B][1],
                    r.ChampionshipBattingDate[v.B][1]);
            Improve(v, r.ChampionshipWickets[v.F], bowler.Wickets, v.F, p, r.ChampionshipWicketsHolder[v.F],
                    r.ChampionshipWicketsDate[v.F]);
        }
    }
}

}  // namespace creaseby::records
