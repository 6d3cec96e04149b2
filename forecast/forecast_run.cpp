// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/forecast_run.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "document/document.h"
#include "platform/prompter.h"
#include "season/season_updates.h"
#include "stats/championship.h"
#include "stats/eleven_rules.h"
#include "stats/points.h"
#include "stats/selection.h"
#include "stats/stats.h"

namespace creaseby {
namespace {

// The fixtures of a running championship ask nothing; should a box come up, nobody is there to answer it.
class NobodyThere : public Prompter {
public:
    Answer Ask(const std::string&, const std::string&, Buttons buttons, Icon) override {
        return FirstButton(buttons);
    }
};

// What a match writes: put back before every run, so each run starts from the state of play.
void CopyMatchTables(const CCreaseby4Doc& from, CCreaseby4Doc& to) {
    to.StateSaved = from.StateSaved;
    to.Match = from.Match;
    std::memcpy(to.OverallAverages, from.OverallAverages, sizeof to.OverallAverages);
    std::memcpy(to.SeriesAverages, from.SeriesAverages, sizeof to.SeriesAverages);
    to.Results = from.Results;
}

// Everything else a match reads, copied once per worker. The records book is written by every innings but
// read by no rule that decides a match, so it too is copied only once.
void CopyDocument(const CCreaseby4Doc& from, CCreaseby4Doc& to) {
    static_cast<PlayerData&>(to) = static_cast<const PlayerData&>(from);
    std::memcpy(to.DataFilePath, from.DataFilePath, sizeof to.DataFilePath);
    to.DataLoaded = from.DataLoaded;
    to.ImportFailed = from.ImportFailed;
    to.BowlersToPick = from.BowlersToPick;
    to.FixtureCount = from.FixtureCount;
    std::memcpy(to.RecordDate, from.RecordDate, sizeof to.RecordDate);
    std::copy(std::begin(from.Pitch), std::end(from.Pitch), std::begin(to.Pitch));
    to.HomeAndAway = from.HomeAndAway;
    to.DataCorrection = from.DataCorrection;
    to.Orders = from.Orders;
    to.Records = from.Records;
    CopyMatchTables(from, to);
}

// A side picked by the plan's mode, drawing from the run's generator as the dialog or Rematch would.
void PickEleven(CCreaseby4Doc& doc, const ForecastPlan& plan, int team, int32_t (&eleven)[kElevenSize]) {
    if (plan.Mode[team] == ModeManual) {
        std::memcpy(eleven, plan.HandEleven[team], sizeof eleven);
    } else if (plan.Mode[team] == ModeFirstEleven) {
        FirstElevenSelection(doc, team, eleven);
    } else {
        int32_t keeper = 0;
        ComputerSelection(doc, team, doc.BowlersToPick, doc.Rng, eleven, keeper);
    }
}

// Play Match with the Championship button and then OK, as the team-selection dialog would run them.
void PlayNextFixture(CCreaseby4Doc& doc, const ForecastPlan& plan, int32_t& seriesFlag) {
    const Standings& s = doc.Results;
    ChampionshipCopy c;
    c.TeamCount = TeamsInTables(doc.TeamCount);
    c.FixtureCount = doc.FixtureCount;
    c.HomeAndAway = doc.HomeAndAway;
    c.Played = s.ChampionshipMatches;
    c.FixtureOffset = s.FixtureOffset;
    c.FixtureIndex = s.FixtureIndex;
    std::copy_n(s.FixtureOrder, c.TeamCount, c.FixtureOrder);
    c.Championship = s.ChampionshipInProgress;
    c.Series = seriesFlag;
    NobodyThere nobody;
    FixturePair pair;
    if (!PresentChampionshipFixture(c, nobody, pair) || !IsTeamIndex(pair.Home) || !IsTeamIndex(pair.Touring))
        return;
    int32_t homeEleven[kElevenSize], awayEleven[kElevenSize];
    PickEleven(doc, plan, pair.Home, homeEleven);
    PickEleven(doc, plan, pair.Touring, awayEleven);
    CheckChampionshipSelection(c, pair.Home, pair.Touring, nobody);
    ResetSeries(doc);
    CompetitionChoices choices{c.Series,       c.Championship,    c.FixtureOffset,
                               c.FixtureIndex, c.StartTournament, c.SecondLeg};
    AdvanceCompetition(doc, choices, seriesFlag);
    PlayMatch(doc, pair.Home, pair.Touring, homeEleven, awayEleven, plan.Mode[pair.Home],
              plan.Mode[pair.Touring], plan.Overs);
}

// The results table's ranking key: points, and in one-day data the net run rate to two decimals; teams
// with equal keys are level.
int64_t RankingKey(const CCreaseby4Doc& doc, int team, int64_t points) {
    if (!PointsRules::For(doc.MatchType).NetRunRate) return points;
    double k = static_cast<double>(points) * 10000 + doc.Results.RunRate[team].NetRunRate * 100;
    return std::isfinite(k) ? static_cast<int64_t>(std::clamp(k, -2.0e9, 2.0e9)) : points * 10000;
}

void ReadOutcome(CCreaseby4Doc& doc, const ForecastPlan& plan, RunOutcome& out) {
    const Standings& s = doc.Results;
    const size_t n = plan.Teams.size();
    out.Key.resize(n);
    out.Points.resize(n);
    out.Wins.resize(n);
    // The points as the results table works them out, on the run's own copy.
    if (plan.Kind == ForecastKind::Championship) SortResultsTable(doc);
    for (size_t i = 0; i < n; ++i) {
        const int t = plan.Teams[i];
        if (plan.Kind == ForecastKind::Championship) {
            const int64_t points = s.Points[t];
            out.Points[i] = points;
            out.Wins[i] = s.Won[t];
            out.Key[i] = RankingKey(doc, t, points);
        } else {
            // A series is won on series wins; its points are those of the results page's series table.
            out.Points[i] = 2 * s.WonSeries[t] + s.DrawnSeries[t] + s.TiedSeries[t];
            out.Wins[i] = s.WonSeries[t];
            out.Key[i] = s.WonSeries[t];
        }
    }
    if (plan.Kind == ForecastKind::NextMatch) {
        const int home = plan.FirstTeam, away = plan.SecondTeam;
        out.Result = s.WonSeries[home] > 0    ? HomeWin
                     : s.WonSeries[away] > 0  ? AwayWin
                     : s.TiedSeries[home] > 0 ? Tied
                                              : Drawn;
        out.FirstInningsTotal = doc.Match.Innings[1].Runs;
    }
}

}  // namespace

uint32_t RunSeed(uint32_t baseSeed, int64_t run) {
    // SplitMix64's finaliser over the base seed and the run number side by side.
    uint64_t z = (static_cast<uint64_t>(baseSeed) << 32) ^ static_cast<uint64_t>(run);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 32);
}

int64_t ShardRuns(const ForecastRunOptions& o) {
    if (o.ShardCount <= 0 || o.ShardIndex < 0 || o.ShardIndex >= o.ShardCount || o.Runs <= o.ShardIndex)
        return 0;
    return (o.Runs - o.ShardIndex + o.ShardCount - 1) / o.ShardCount;
}

int32_t AllCores() {
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int32_t>(n);
}

void DocumentCopyDeleter::operator()(CCreaseby4Doc* doc) const {
    doc->DataLoaded = 0;
    delete doc;
}

DocumentCopy CopyOfDocument(const CCreaseby4Doc& doc) {
    DocumentCopy copy(new CCreaseby4Doc(nullptr, doc.Rng.FixedSeed()));
    copy->Rng.UseGenerator(doc.Rng.UsedGenerator());
    CopyDocument(doc, *copy);
    return copy;
}

ForecastWorker::ForecastWorker(const CCreaseby4Doc& base) : doc_(CopyOfDocument(base)) {}

void ForecastWorker::PlayRun(const CCreaseby4Doc& base, const ForecastPlan& plan, const ForecastSetup& setup,
                             uint32_t baseSeed, int64_t run, ForecastTally& tally) {
    CCreaseby4Doc& doc = *doc_;
    CopyMatchTables(base, doc);
    doc.Rng.SetFixedSeed(RunSeed(baseSeed, run));
    doc.Rng.Seed();
    switch (plan.Kind) {
        case ForecastKind::Series:
            // Rematch after Rematch: the sides by their modes, the series kept, then the toss and the match.
            for (int32_t k = 0; k < plan.MatchesLeft; ++k) {
                int32_t homeEleven[kElevenSize], awayEleven[kElevenSize];
                PickEleven(doc, plan, plan.FirstTeam, homeEleven);
                PickEleven(doc, plan, plan.SecondTeam, awayEleven);
                ContinueSeriesForRematch(doc);
                PlayMatch(doc, plan.FirstTeam, plan.SecondTeam, homeEleven, awayEleven,
                          plan.Mode[plan.FirstTeam], plan.Mode[plan.SecondTeam], plan.Overs);
            }
            break;
        case ForecastKind::Championship: {
            int32_t seriesFlag = setup.SeriesInProgress;
            for (int32_t k = 0; k < plan.MatchesLeft; ++k) PlayNextFixture(doc, plan, seriesFlag);
            break;
        }
        case ForecastKind::NextMatch: {
            // Play Match for the two teams last chosen, outside any championship: a new series of one.
            int32_t homeEleven[kElevenSize], awayEleven[kElevenSize];
            PickEleven(doc, plan, plan.FirstTeam, homeEleven);
            PickEleven(doc, plan, plan.SecondTeam, awayEleven);
            ResetSeries(doc);
            int32_t seriesFlag = setup.SeriesInProgress;
            CompetitionChoices choices{1, 0, doc.Results.FixtureOffset, doc.Results.FixtureIndex, 0, 0};
            AdvanceCompetition(doc, choices, seriesFlag);
            PlayMatch(doc, plan.FirstTeam, plan.SecondTeam, homeEleven, awayEleven, plan.Mode[plan.FirstTeam],
                      plan.Mode[plan.SecondTeam], plan.Overs);
            break;
        }
    }
    ReadOutcome(doc, plan, outcome_);
    AddRun(tally, outcome_, plan.Kind == ForecastKind::Series, plan.Kind == ForecastKind::NextMatch);
}

std::optional<ForecastTally> RunForecast(const CCreaseby4Doc& base, const ForecastPlan& plan,
                                         const ForecastSetup& setup, const ForecastRunOptions& options,
                                         ForecastProgress* progress) {
    const int64_t runs = ShardRuns(options);
    const int32_t threads =
        static_cast<int32_t>(std::clamp<int64_t>(options.Threads, 1, std::max<int64_t>(runs, 1)));
    std::atomic<int64_t> next{0};
    std::vector<ForecastTally> tallies(threads, ForecastTally(plan.Teams.size()));
    auto work = [&](ForecastTally& tally) {
        ForecastWorker worker(base);
        for (int64_t k = next++; k < runs; k = next++) {
            if (progress != nullptr && progress->Cancel.load(std::memory_order_relaxed)) return;
            worker.PlayRun(base, plan, setup, options.Seed, options.ShardIndex + k * options.ShardCount,
                           tally);
            if (progress == nullptr) continue;
            const int64_t done = progress->Done.fetch_add(1, std::memory_order_relaxed) + 1;
            if (progress->RunPlayed) progress->RunPlayed(done);
        }
    };
    {
        std::vector<std::jthread> pool;
        for (int32_t t = 1; t < threads; ++t) pool.emplace_back(work, std::ref(tallies[t]));
        work(tallies[0]);
    }
    if (progress != nullptr && progress->Cancel.load()) return std::nullopt;
    // Counts add up the same in any order, so which thread played which run does not show.
    ForecastTally total(plan.Teams.size());
    for (const ForecastTally& t : tallies) total.Add(t);
    return total;
}

}  // namespace creaseby
