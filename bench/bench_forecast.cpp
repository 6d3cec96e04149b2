// SPDX-License-Identifier: GPL-3.0-or-later
// `creaseby-cli bench forecast`: a forecast of the rest of a test series on one thread and on every core,
// the same matches played through one document directly, without a copy per run, and the machine's own
// ceiling: the one-thread forecast in as many processes at once as there are cores.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "bench/bare_draws.h"
#include "bench/bench.h"
#include "bench/processes_at_once.h"
#include "document/document.h"
#include "forecast/forecast_run.h"
#include "platform/stop_request.h"
#include "season/season_files.h"
#include "season/season_updates.h"
#include "stats/rematch.h"
#include "stats/selection.h"
#include "stats/stats.h"

namespace creaseby {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSessionSeed = 19770317;
constexpr uint32_t kForecastSeed = 2026;
constexpr int64_t kRunsPerCore = 150;
constexpr int kRepetitions = 3;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The rest of each series played on the one document: run i's seed, then Rematch's elevens, the series
// kept and the match, with the standings put back before the next run so every run starts alike.
ForecastTally PlayDirectly(CCreaseby4Doc& doc, const ForecastPlan& plan, int64_t runs) {
    auto start = std::make_unique<Standings>(doc.Results);
    ForecastTally tally(plan.Teams.size());
    RunOutcome outcome;
    for (int64_t i = 0; i < runs && !StopRequested(); ++i) {
        doc.Results = *start;
        doc.Rng.SetFixedSeed(RunSeed(kForecastSeed, i));
        doc.Rng.Seed();
        for (int32_t m = 0; m < plan.MatchesLeft; ++m) {
            int32_t home[kElevenSize], away[kElevenSize];
            std::string refusal;
            SelectRematchElevens(doc, plan.FirstTeam, plan.SecondTeam, home, away, refusal);
            ContinueSeriesForRematch(doc);
            PlayMatch(doc, plan.FirstTeam, plan.SecondTeam, home, away, doc.Match.SelectionMode[0],
                      doc.Match.SelectionMode[1], doc.Match.OversPerInnings);
        }
        tally.Runs += 1;
        tally.SeriesScores[{doc.Results.WonSeries[plan.FirstTeam], doc.Results.WonSeries[plan.SecondTeam]}] +=
            1;
    }
    doc.Results = *start;
    return tally;
}

// A forecast whose runs each look for a stop signal (Ctrl+C) first, as the forecast command's do; nothing
// once one has come.
std::optional<ForecastTally> RunStoppably(const CCreaseby4Doc& doc, const ForecastPlan& plan,
                                          const ForecastSetup& setup, const ForecastRunOptions& options) {
    ForecastProgress progress;
    progress.RunPlayed = [&progress](int64_t) {
        if (StopRequested()) progress.Cancel = true;
    };
    if (StopRequested()) return std::nullopt;
    return RunForecast(doc, plan, setup, options, &progress);
}

}  // namespace

BenchOutcome RunForecastBench(std::ostream& out, const std::vector<RandomSource::Generator>& generators) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, kSessionSeed);
    OnNewDocument(*doc);
    LoadBenchSquads(*doc, TestMatch, 6);
    int32_t home[kElevenSize], away[kElevenSize];
    FirstElevenSelection(*doc, 0, home);
    FirstElevenSelection(*doc, 1, away);
    PlayMatch(*doc, 0, 1, home, away, 1, 1, 50);  // the first match of a five-match series

    ForecastSetup setup;
    setup.SeriesInProgress = 1;
    std::string refusal;
    auto plan = PlanForecast(*doc, setup, refusal);
    if (!plan) {
        out << "forecast: " << refusal << '\n';
        doc->DataLoaded = 0;
        return BenchOutcome::Unsteady;
    }
    const int32_t cores = AllCores();
    const int64_t runs = kRunsPerCore * cores;
    ForecastRunOptions options;
    options.Runs = runs;
    options.Seed = kForecastSeed;

    struct GeneratorTimes {
        RandomSource::Generator Generator;
        std::vector<double> Single, All, Direct;
        // The one-thread forecast in one process alone, and in a process per core at once.
        std::vector<double> Alone, AtOnce;
        std::optional<ForecastTally> First;
        bool Same = true;
        bool CeilingMeasured = true;
    };
    std::vector<GeneratorTimes> times;
    for (RandomSource::Generator generator : generators) {
        times.push_back({generator, {}, {}, {}, {}, {}, {}, true, true});
    }
    for (int r = 0; r < kRepetitions; ++r) {
        // The generators take turns at going first, as in the match benchmark.
        for (size_t k = 0; k < times.size(); ++k) {
            GeneratorTimes& t = times[r % 2 == 0 ? k : times.size() - 1 - k];
            // Every run seeds the generator again, and each worker's copy of the document takes this choice.
            doc->Rng.UseGenerator(t.Generator);
            options.Threads = 1;
            // Stopped (Ctrl+C): what was measured so far is not a benchmark.
            auto stopped = [&] {
                doc->DataLoaded = 0;
                return BenchOutcome::Steady;
            };
            auto start = Clock::now();
            std::optional<ForecastTally> single = RunStoppably(*doc, *plan, setup, options);
            if (!single) return stopped();
            const ForecastTally one = *single;
            t.Single.push_back(Seconds(start));
            options.Threads = cores;
            start = Clock::now();
            std::optional<ForecastTally> all = RunStoppably(*doc, *plan, setup, options);
            if (!all) return stopped();
            const ForecastTally many = *all;
            t.All.push_back(Seconds(start));
            start = Clock::now();
            ForecastTally byHand = PlayDirectly(*doc, *plan, runs);
            if (StopRequested()) return stopped();
            t.Direct.push_back(Seconds(start));
            t.Same = t.Same && one == many && byHand.SeriesScores == one.SeriesScores;
            if (!t.First) t.First = one;
            // Each process plays the very runs of the one-thread forecast and checks it drew the same.
            options.Threads = 1;
            const auto sameForecast = [&] {
                std::optional<ForecastTally> again = RunStoppably(*doc, *plan, setup, options);
                return again && *again == one;
            };
            std::optional<double> alone = SecondsOfProcessesAtOnce(1, sameForecast);
            std::optional<double> atOnce = SecondsOfProcessesAtOnce(cores, sameForecast);
            if (StopRequested()) return stopped();
            t.CeilingMeasured = t.CeilingMeasured && alone && atOnce;
            if (alone && atOnce) {
                t.Alone.push_back(*alone);
                t.AtOnce.push_back(*atOnce);
            }
        }
    }
    doc->DataLoaded = 0;  // the benchmark's records are not kept

    BenchOutcome outcome = BenchOutcome::Steady;
    for (const GeneratorTimes& t : times) {
        const double perSecond1 = runs / Median(t.Single);
        const double perSecondAll = runs / Median(t.All);
        const double perSecondDirect = runs / Median(t.Direct);
        const double speedUp = perSecondAll / perSecond1;
        char line[400];
        std::snprintf(
            line, sizeof line,
            "forecast    %lld runs of the last %d matches of a test series (%s)\n"
            "            1 thread %.0f runs/s, %d threads %.0f runs/s, speed-up %.2f (%.2f x cores)\n"
            "            played directly on one document %.0f runs/s; a forecast run costs %.3f x that\n",
            static_cast<long long>(runs), plan->MatchesLeft, GeneratorLabel(t.Generator), perSecond1, cores,
            perSecondAll, speedUp, speedUp / cores, perSecondDirect, perSecondDirect / perSecond1);
        out << line;
        if (t.CeilingMeasured) {
            // Processes share no memory and no locks: what keeps them from `cores` times the speed of one
            // alone is the machine (shared caches, memory, the clock falling as more cores are busy).
            const double ceiling = cores * Median(t.Alone) / Median(t.AtOnce);
            std::snprintf(
                line, sizeof line,
                "            the machine's ceiling: %d processes of the 1-thread forecast at once %.0f "
                "runs/s, %.2f times one alone (%.2f x cores)\n"
                "            the %d threads' speed-up is %.2f of that ceiling\n",
                cores, cores * runs / Median(t.AtOnce), ceiling, ceiling / cores, cores, speedUp / ceiling);
            out << line;
        } else {
            out << "forecast: the machine's ceiling could not be measured: a process would not start or "
                   "played different matches\n";
            outcome = BenchOutcome::Unsteady;
        }
        if (!t.Same) {
            out << "forecast: the runs played different matches on different threads or directly\n";
            outcome = BenchOutcome::Unsteady;
        }
    }
    for (size_t k = 1; k < times.size(); ++k) {
        const GeneratorTimes& base = times[0];
        const GeneratorTimes& other = times[k];
        if (!(*other.First == *base.First)) {
            out << "forecast: " << GeneratorLabel(other.Generator) << " and "
                << GeneratorLabel(base.Generator) << " gave different forecasts\n";
            if (outcome == BenchOutcome::Steady) outcome = BenchOutcome::GeneratorsDiffer;
        }
        char line[200];
        std::snprintf(
            line, sizeof line,
            "forecast    %s: %.2f times the runs/s of %s on 1 thread, %.2f on %d threads (medians of %d "
            "runs each)\n",
            GeneratorLabel(other.Generator), Median(base.Single) / Median(other.Single),
            GeneratorLabel(base.Generator), Median(base.All) / Median(other.All), cores, kRepetitions);
        out << line;
    }
    return outcome;
}

}  // namespace creaseby
