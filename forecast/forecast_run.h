// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a forecast's runs: each run on its own copy of the document with its own generator, on as many
// threads as asked, the tallies added up at the end.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "forecast/forecast_plan.h"
#include "forecast/tally.h"

namespace creaseby {

class CCreaseby4Doc;

inline constexpr int64_t kDefaultForecastRuns = 10000;
inline constexpr int64_t kMostForecastRuns = 10000000;

struct ForecastRunOptions {
    int64_t Runs = kDefaultForecastRuns;
    int32_t Threads = 1;
    uint32_t Seed = 0;
    // The runs i with i mod ShardCount = ShardIndex.
    int32_t ShardIndex = 0;
    int32_t ShardCount = 1;
};

// Read by another thread while the runs go on (a progress bar), and set by it to stop them.
struct ForecastProgress {
    std::atomic<int64_t> Done{0};
    std::atomic<bool> Cancel{false};
    // When set, told the runs done after each run, on the thread that played it.
    std::function<void(int64_t done)> RunPlayed;
};

// The generator seed of run i: a mix of the base seed and i alone, so a run replays the same on any thread.
uint32_t RunSeed(uint32_t baseSeed, int64_t run);

// The runs of this shard, how many there are.
int64_t ShardRuns(const ForecastRunOptions& options);

// A copy of the whole document for a forecast to run from while the original goes on being used, one
// that never writes the data set's records file.
struct DocumentCopyDeleter {
    void operator()(CCreaseby4Doc* doc) const;
};
using DocumentCopy = std::unique_ptr<CCreaseby4Doc, DocumentCopyDeleter>;
DocumentCopy CopyOfDocument(const CCreaseby4Doc& doc);

// One worker's own copy of the document, reused run after run: the tables a match writes are put back
// before every run (all but the records book, which no rule that decides a match reads).
class ForecastWorker {
public:
    explicit ForecastWorker(const CCreaseby4Doc& base);

    // Plays run i from the base document and adds it to the tally.
    void PlayRun(const CCreaseby4Doc& base, const ForecastPlan& plan, const ForecastSetup& setup,
                 uint32_t baseSeed, int64_t run, ForecastTally& tally);

    const CCreaseby4Doc& Document() const { return *doc_; }

private:
    DocumentCopy doc_;
    RunOutcome outcome_;
};

// Every run of the shard, or nothing when cancelled. The base document is only read.
std::optional<ForecastTally> RunForecast(const CCreaseby4Doc& base, const ForecastPlan& plan,
                                         const ForecastSetup& setup, const ForecastRunOptions& options,
                                         ForecastProgress* progress = nullptr);

// The worker threads used when none are asked for: one per core.
int32_t AllCores();

}  // namespace creaseby
