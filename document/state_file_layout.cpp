// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/state_file_layout.h"

#include <cmath>
#include <cstring>

#include "document/binary_io.h"
#include "document/document.h"
#include "document/tally.h"

namespace creaseby {
namespace {

// One walk over the file for both directions, so the writer and the reader cannot disagree on the order.
template <typename Image, typename Visitor>
void VisitState(Image& s, Visitor& v) {
    auto averages = [&](auto& table) {
        for (auto& team : table)
            for (auto& a : team)
                for (auto* field :
                     {&a.Innings, &a.NotOuts, &a.Runs, &a.HighScore, &a.OversBowled, &a.Maidens,
                      &a.RunsConceded, &a.Wickets, &a.BestWickets, &a.BestRuns, &a.Hundreds, &a.Hauls,
                      &a.Fifties, &a.DoubleHundreds, &a.TenWicketMatches, &a.MatchCount})
                    v.Int(*field);
    };
    auto ints = [&](auto& array) {
        for (auto& x : array) v.Int(x);
    };
    auto& r = s.Results;

    v.Length(0);
    averages(s.OverallAverages);
    v.Length(1);
    averages(s.SeriesAverages);

    v.Length(2);
    for (auto* counts :
         {&r.Played, &r.PlayedSeries, &r.Won, &r.WonSeries, &r.Drawn, &r.DrawnSeries, &r.Tied, &r.TiedSeries})
        ints(*counts);
    for (auto& bonus : r.BonusPoints) {
        v.Int(bonus.Batting);
        v.Int(bonus.Bowling);
    }
    v.Reserved(200);
    ints(r.Points);
    ints(r.SeriesPoints);
    for (auto* field :
         {&s.LastHomeTeam, &s.LastAwayTeam, &s.MatchType, &s.TeamCount, &r.ChampionshipInProgress,
          &r.FixtureOrderFixed, &r.FixtureOffset, &r.FixtureIndex, &r.OffsetStep, &r.StepSign})
        v.Int(*field);
    ints(r.FixtureOrder);
    v.Text(s.DataFilePath);
    v.Reserved(2);
    for (auto& rate : r.RunRate)
        for (auto* field :
             {&rate.NetRunRate, &rate.RunsFor, &rate.OversFor, &rate.RunsAgainst, &rate.OversAgainst})
            v.Real(*field);
    for (auto* field :
         {&r.FixtureCountCopy, &s.HomeAndAway, &s.BowlersToPick, &r.ChampionshipMatches, &s.FixtureCount})
        v.Int(*field);
    v.Reserved(4);

    v.Length(3);
    for (auto& row : s.TeamName) v.Text(row);
    v.Length(4);
    for (auto& team : s.PlayerName)
        for (auto& row : team) v.Text(row);
    v.Length(5);
    for (auto& team : s.CareerFigures)
        for (auto& player : team)
            for (auto& figure : player) v.Real(figure);
    v.Length(6);
    ints(s.PlayerCount);
}

struct WritingVisitor {
    LeWriter& W;
    void Length(int chunk) { W.U32(kStateChunkSizes[chunk]); }
    void Int(const int32_t& x) { W.I32(x); }
    void Real(const double& x) { W.F64(x); }
    template <size_t N>
    void Text(const char (&field)[N]) {
        W.Text(field);
    }
    void Reserved(size_t n) { W.Zeros(n); }
};

struct ReadingVisitor {
    LeReader& R;
    bool Valid = true;
    void Length(int chunk) {
        if (R.U32() != kStateChunkSizes[chunk]) Valid = false;
    }
    void Int(int32_t& x) { x = R.I32(); }
    void Real(double& x) { x = R.F64(); }
    template <size_t N>
    void Text(char (&field)[N]) {
        R.Text(field);
    }
    void Reserved(size_t n) { R.Skip(n); }
};

bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}
bool IsFlag(int32_t v) {
    return v == 0 || v == 1;
}

// Every count of a player's record; the high score and the best bowling are checked on their own.
bool HasValidAverages(const AveragesTable& table) {
    for (auto& team : table)
        for (auto& a : team) {
            for (int32_t count : {a.Innings, a.NotOuts, a.Runs, a.OversBowled, a.Maidens, a.RunsConceded,
                                  a.Wickets, a.BestRuns, a.Hundreds, a.Hauls, a.Fifties, a.DoubleHundreds,
                                  a.TenWicketMatches, a.MatchCount})
                if (!IsTally(count)) return false;
            // Negative for a not-out score.
            if (!IsSignedTally(a.HighScore)) return false;
            // The wickets of one innings.
            if (!InRange(a.BestWickets, 0, 10)) return false;
        }
    return true;
}

bool HasValidResults(const Standings& r) {
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int32_t count :
             {r.Played[t], r.PlayedSeries[t], r.Won[t], r.WonSeries[t], r.Drawn[t], r.DrawnSeries[t],
              r.Tied[t], r.TiedSeries[t], r.BonusPoints[t].Batting, r.BonusPoints[t].Bowling})
            if (!IsTally(count)) return false;
        // Worked out from the counts each time the results are shown, so it may exceed any one of them.
        if (r.Points[t] < 0) return false;
        const RunRateRecord& rate = r.RunRate[t];
        if (!std::isfinite(rate.NetRunRate)) return false;
        for (double total : {rate.RunsFor, rate.OversFor, rate.RunsAgainst, rate.OversAgainst})
            if (!std::isfinite(total) || total < 0) return false;
    }
    return IsTally(r.ChampionshipMatches);
}

// The fixture rotation as the championship rules leave it. A rewind puts the offset at half a team count
// (0..12) with the first position; each fixture moves the position on, and a rotation changes the step's
// size by one (so it never exceeds the matches counted since the last reset), flips its sign and adds it
// to an offset that named a fixture (within -24..24). Played on past the last fixture, the offsets run
// beyond the teams; those are kept, and the next fixture then names no team.
bool HasValidRotation(const Standings& r) {
    if (!InRange(r.FixtureIndex, 0, kMaxTeams - 1)) return false;
    // A sign of 0 with no step is the rotation of a document that New has not yet reset.
    if (r.OffsetStep == 0)
        return r.StepSign <= 0 && r.StepSign >= -1 && InRange(r.FixtureOffset, 0, kMaxTeams / 2);
    if (r.StepSign != 1 && r.StepSign != -1) return false;
    if ((r.OffsetStep > 0 ? 1 : -1) != r.StepSign) return false;
    if (Magnitude(r.OffsetStep) > r.ChampionshipMatches) return false;
    return InRange(r.FixtureOffset, 0, kMaxTeams / 2) ||
           (int64_t{r.FixtureOffset} - r.OffsetStep >= -(kMaxTeams - 1) &&
            int64_t{r.FixtureOffset} - r.OffsetStep <= kMaxTeams - 1);
}

// Every team index once: the order is shuffled among the teams in use and the rest keep their places.
// All zeros is the order of a document that New has not yet reset.
bool IsFixtureOrder(const int32_t (&order)[kMaxTeams]) {
    bool seen[kMaxTeams] = {};
    bool allZero = true;
    bool permutation = true;
    for (int32_t team : order) {
        if (team != 0) allZero = false;
        if (!IsTeamIndex(team) || seen[team]) {
            permutation = false;
        } else {
            seen[team] = true;
        }
    }
    return permutation || allZero;
}

// The fixtures of a championship of some number of teams that the tables hold.
bool IsFixtureCount(int32_t count) {
    for (int32_t teams = 0; teams <= kMaxTeams; ++teams)
        if (count == teams * (teams - 1) / 2) return true;
    return false;
}

bool HasValidValues(const StateImage& s) {
    const Standings& r = s.Results;
    if (!InRange(s.MatchType, 0, 3) || !InRange(s.TeamCount, 0, kMaxTeams)) return false;
    if (!IsTeamIndex(s.LastHomeTeam) || !IsTeamIndex(s.LastAwayTeam)) return false;
    if (!IsFlag(r.ChampionshipInProgress) || !IsFlag(r.FixtureOrderFixed) || !IsFlag(s.HomeAndAway))
        return false;
    // 5 for one-day data and 4 otherwise, set by each import; 0 before the first.
    if (s.BowlersToPick != 0 && s.BowlersToPick != 4 && s.BowlersToPick != 5) return false;
    if (!IsFixtureCount(s.FixtureCount)) return false;
    if (!IsFixtureOrder(r.FixtureOrder)) return false;
    for (int t = 0; t < kMaxTeams; ++t)
        if (!InRange(s.PlayerCount[t], 0, kMaxPlayers)) return false;
    if (!HasValidAverages(s.OverallAverages) || !HasValidAverages(s.SeriesAverages)) return false;
    if (!HasValidResults(r) || !HasValidRotation(r)) return false;
    if (!IsTerminated(s.DataFilePath, kDataPathSize)) return false;
    // The 26th team-name row carries nothing and is not read.
    for (int t = 0; t < kMaxTeams; ++t)
        if (!IsTerminated(s.TeamName[t], kTeamNameSize)) return false;
    for (auto& team : s.PlayerName)
        for (auto& row : team)
            if (!IsTerminated(row, kPlayerNameSize)) return false;
    return true;
}

template <size_t N>
void Terminate(char (&field)[N]) {
    if (!IsTerminated(field, N)) field[N - 1] = '\0';
}

}  // namespace

void CaptureState(const CCreaseby4Doc& doc, StateImage& s) {
    static_cast<PlayerData&>(s) = doc;
    std::memcpy(s.OverallAverages, doc.OverallAverages, sizeof s.OverallAverages);
    std::memcpy(s.SeriesAverages, doc.SeriesAverages, sizeof s.SeriesAverages);
    s.Results = doc.Results;
    s.LastHomeTeam = doc.Match.LastHomeTeam;
    s.LastAwayTeam = doc.Match.LastAwayTeam;
    // A refused import leaves the form of the game and the counts it read, which may be anything; no
    // player data goes with them, so they are stored as none.
    s.MatchType = InRange(doc.MatchType, 0, 3) ? doc.MatchType : 0;
    s.TeamCount = InRange(doc.TeamCount, 0, kMaxTeams) ? doc.TeamCount : 0;
    for (int t = 0; t < kMaxTeams; ++t)
        s.PlayerCount[t] = InRange(doc.PlayerCount[t], 0, kMaxPlayers) ? doc.PlayerCount[t] : 0;
    std::memcpy(s.DataFilePath, doc.DataFilePath, sizeof s.DataFilePath);
    s.HomeAndAway = doc.HomeAndAway;
    s.BowlersToPick = doc.BowlersToPick;
    s.FixtureCount = doc.FixtureCount;
    Terminate(s.DataFilePath);
    for (auto& row : s.TeamName) Terminate(row);
    for (auto& team : s.PlayerName)
        for (auto& row : team) Terminate(row);
}

void RestoreState(const StateImage& s, CCreaseby4Doc& doc) {
    static_cast<PlayerData&>(doc) = s;
    std::memcpy(doc.OverallAverages, s.OverallAverages, sizeof s.OverallAverages);
    std::memcpy(doc.SeriesAverages, s.SeriesAverages, sizeof s.SeriesAverages);
    doc.Results = s.Results;
    doc.Match.LastHomeTeam = s.LastHomeTeam;
    doc.Match.LastAwayTeam = s.LastAwayTeam;
    std::memcpy(doc.DataFilePath, s.DataFilePath, sizeof s.DataFilePath);
    doc.HomeAndAway = s.HomeAndAway;
    doc.BowlersToPick = s.BowlersToPick;
    doc.FixtureCount = s.FixtureCount;
}

void WriteStateImage(const StateImage& image, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(kStateFileBytes);
    LeWriter w(out);
    WritingVisitor visitor{w};
    VisitState(image, visitor);
}

bool ReadStateImage(const std::vector<uint8_t>& bytes, StateImage& image) {
    if (bytes.size() != kStateFileBytes) return false;
    LeReader r(bytes.data(), bytes.size());
    ReadingVisitor visitor{r};
    VisitState(image, visitor);
    return visitor.Valid && r.Good() && r.Remaining() == 0 && HasValidValues(image);
}

bool HasStateFileShape(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != kStateFileBytes) return false;
    size_t at = 0;
    for (uint32_t size : kStateChunkSizes) {
        LeReader r(bytes.data() + at, 4);
        if (r.U32() != size) return false;
        at += 4 + size;
    }
    return at == bytes.size();
}

}  // namespace creaseby
