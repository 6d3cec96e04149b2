// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's fixed run: the matches a seed plays are part of the engine's behaviour, so a change made
// for speed must leave every scorecard of the run as it was.
#include "bench/bench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/document.h"

namespace creaseby {
namespace {

struct PinnedRun {
    int MatchType;
    int Matches;
    uint64_t Signature;
    int64_t Deliveries;
    uint64_t Draws;
};

// Taken from the engine whose rules the other engine tests check; a change of behaviour that is meant
// updates them, and says so in its commit.
TEST(BenchReplay, TheSeededRunPlaysTheSameMatches) {
    setenv("CREASEBY_DATA_DIR", (std::string(CREASEBY_SOURCE_DIR) + "/data").c_str(), 1);
    const PinnedRun runs[] = {
        {OneDay, 600, 0xafcdf505b9a6ab93ull, 315937, 1667141},
        {FirstClass, 150, 0x5f21842288fb65adull, 298837, 1284699},
        {TestMatch, 150, 0x044dba431d4ff495ull, 297517, 1276830},
    };
    for (const PinnedRun& pinned : runs) {
        const BenchReplay replay = ReplayBenchForm(pinned.MatchType, pinned.Matches);
        EXPECT_EQ(replay.Matches, pinned.Matches);
        EXPECT_EQ(replay.Signature, pinned.Signature) << "match type " << pinned.MatchType;
        EXPECT_EQ(replay.Deliveries, pinned.Deliveries) << "match type " << pinned.MatchType;
        EXPECT_EQ(replay.Draws, pinned.Draws) << "match type " << pinned.MatchType;
    }
}

}  // namespace
}  // namespace creaseby
